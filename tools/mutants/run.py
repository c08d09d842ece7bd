#!/usr/bin/env python3
"""Runs the kept fault list (faults.txt) against the test suite.

Each fault is a one-line change to the production code. For each, the run applies it to a
scratch copy of the working tree, builds that copy (g++, incrementally) and runs every test with
CTest; a fault is caught when the build's tests fail, missed when they all pass. The faults are
shared out over several scratch copies that run side by side.

    tools/mutants/run.py                 every fault, two copies side by side
    tools/mutants/run.py --jobs 3        three copies
    tools/mutants/run.py walk-wrap-top   only the faults named

It prints one line a fault, then caught/total per area and in all, and exits with status 1 when
a fault is missed, a fault no longer applies (its old text is not in its file exactly once), or
a fault does not build. Needs the packages tools/setup.sh installs.
"""
import argparse
import concurrent.futures
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
FIELDS = ("area", "file", "old", "new", "breaks")


def read_faults(path):
    """The faults of the list, in its order: dicts with an id and the FIELDS."""
    faults, fault = [], None
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            fault = {"id": line[1:-1], "line": number}
            faults.append(fault)
            continue
        key, sep, value = line.partition(": ")
        if fault is None or not sep or key not in FIELDS or key in fault:
            sys.exit(f"{path}:{number}: expected '[id]' or one of {', '.join(FIELDS)}")
        fault[key] = value
    for fault in faults:
        missing = [field for field in FIELDS if field not in fault]
        if missing:
            sys.exit(f"{path}:{fault['line']}: fault {fault['id']} lacks {', '.join(missing)}")
    ids = [fault["id"] for fault in faults]
    if len(set(ids)) != len(ids):
        sys.exit(f"{path}: a fault id is used twice")
    return faults


def copy_tree(target):
    """The working tree as git sees it (committed or not, ignored files left out)."""
    files = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                           cwd=ROOT, check=True, capture_output=True).stdout.split(b"\0")
    for name in filter(None, files):
        source = ROOT / os.fsdecode(name)
        if source.is_file():
            destination = target / os.fsdecode(name)
            destination.parent.mkdir(parents=True, exist_ok=True)
            shutil.copy2(source, destination)


class Copy:
    """A scratch copy of the tree with a build of its own."""

    def __init__(self, folder, test_jobs):
        self.source = folder / "src"
        self.build = folder / "build"
        self.test_jobs = test_jobs
        self.log = folder / "log.txt"
        copy_tree(self.source)

    def run(self, command, timeout):
        with open(self.log, "a", encoding="utf-8") as log:
            try:
                return subprocess.run(command, stdout=log, stderr=subprocess.STDOUT,
                                      timeout=timeout).returncode
            except subprocess.TimeoutExpired:
                return -1

    def build_and_test(self):
        """'built' plus whether every test passed, or 'broken' when the build failed."""
        if self.run(["cmake", "--build", str(self.build), "--parallel", str(os.cpu_count())],
                    1800) != 0:
            return "broken", False
        passed = self.run(["ctest", "--test-dir", str(self.build), "--parallel",
                           str(self.test_jobs), "--timeout", "300", "--stop-on-failure"],
                          1800) == 0
        return "built", passed

    def configure(self):
        return self.run(["cmake", "-S", str(self.source), "-B", str(self.build),
                         "-DCMAKE_CXX_COMPILER=g++", "-DZIFFERON_WERROR=ON",
                         "-DZIFFERON_BENCHMARKS=OFF"], 600) == 0

    def try_fault(self, fault):
        path = self.source / fault["file"]
        text = path.read_text(encoding="utf-8")
        if text.count(fault["old"]) != 1:
            return "stale"
        path.write_text(text.replace(fault["old"], fault["new"]), encoding="utf-8")
        try:
            state, passed = self.build_and_test()
        finally:
            path.write_text(text, encoding="utf-8")
        if state == "broken":
            return "broken"
        return "missed" if passed else "caught"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ids", nargs="*", help="only these faults")
    parser.add_argument("--jobs", type=int, default=2, help="scratch copies side by side")
    parser.add_argument("--list", default=str(ROOT / "tools/mutants/faults.txt"))
    args = parser.parse_args()

    faults = read_faults(pathlib.Path(args.list))
    if args.ids:
        unknown = set(args.ids) - {fault["id"] for fault in faults}
        if unknown:
            sys.exit(f"unknown faults: {', '.join(sorted(unknown))}")
        faults = [fault for fault in faults if fault["id"] in args.ids]
    jobs = max(1, min(args.jobs, len(faults)))
    env_runtime = tempfile.mkdtemp(prefix="zifferon-mutants-runtime-")
    os.environ.setdefault("XDG_RUNTIME_DIR", env_runtime)
    scratch = pathlib.Path(tempfile.mkdtemp(prefix="zifferon-mutants-"))
    try:
        copies = [Copy(scratch / str(i), max(1, (os.cpu_count() or 2) // jobs)) for i in range(jobs)]
        for copy in copies:
            if not copy.configure() or copy.build_and_test() != ("built", True):
                sys.exit(f"the unchanged tree does not build or pass its tests: see {copy.log}")
        results = {}

        def work(index):
            for fault in faults[index::jobs]:
                results[fault["id"]] = copies[index].try_fault(fault)
                print(f"{results[fault['id']]:7} {fault['id']}: {fault['breaks']}", flush=True)

        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            list(pool.map(work, range(jobs)))
    finally:
        if not any(state != "caught" for state in results.values()) if "results" in dir() else True:
            shutil.rmtree(scratch, ignore_errors=True)
        else:
            print(f"build logs kept in {scratch}")
        shutil.rmtree(env_runtime, ignore_errors=True)

    print()
    areas = {}
    for fault in faults:
        caught, total = areas.get(fault["area"], (0, 0))
        areas[fault["area"]] = (caught + (results[fault["id"]] == "caught"), total + 1)
    for area, (caught, total) in sorted(areas.items()):
        print(f"{area:24} {caught:3}/{total:<3}")
    caught = sum(state == "caught" for state in results.values())
    print(f"{'all':24} {caught:3}/{len(faults):<3} ({100 * caught / len(faults):.0f} %)")
    return 0 if caught == len(faults) else 1


if __name__ == "__main__":
    sys.exit(main())
