#!/usr/bin/env bash
# Builds the fuzzers of fuzz/ into build-fuzz/ (clang, libFuzzer, AddressSanitizer and UBSan) and
# runs each from its seed corpus in fuzz/corpus/<target>/:
#
#   tools/fuzz.sh                        each for 20 seconds or 200000 inputs, whichever comes
#                                        first: the smoke run that tools/check.sh makes
#   tools/fuzz.sh SECONDS [TARGET...]    each (or the named ones, e.g. FormLoader) for SECONDS
#
# Inputs that reach new code are kept in build-fuzz/corpus/<target>/ for the next run, never among
# the committed seeds. An input that crashes, trips a sanitizer or fails a fuzzer's check is saved
# in build-fuzz/artifacts/ and makes the script fail, after the others have run. For each target
# it prints how many inputs were run. The build uses all cores unless ZIFFERON_JOBS says how many.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."

if (($#)); then
    seconds=$1
    shift
    runs=-1  # no limit but the time
else
    seconds=20
    runs=200000
fi
targets=("$@")
if ((${#targets[@]} == 0)); then
    targets=(Square FormReader FormLoader PaintList TableText SquareText)
fi

cmake -S . -B build-fuzz -DZIFFERON_FUZZ=ON -DZIFFERON_WERROR=ON -DZIFFERON_TESTS=OFF \
    -DZIFFERON_BENCHMARKS=OFF -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz --parallel "${ZIFFERON_JOBS:-$(nproc)}" --target zifferon_fuzzers

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
# Leaks are looked for as in the sanitized build, with the same list of what system libraries keep
# for the life of the process: at the end of each run, and after every input that allocated more
# than it freed. Qt keeps caches of its own that grow with the inputs (fonts, shaped texts), so
# for the fuzzers of widgets libFuzzer gives up the check after every input and says so in the
# log; the check at the end stays.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

mkdir -p build-fuzz/artifacts build-fuzz/logs
# The targets run side by side, each on one core, and are reported in order once all are done.
pids=()
for target in "${targets[@]}"; do
    name=${target}_fuzz
    mkdir -p "build-fuzz/corpus/$name"
    options=(-max_total_time="$seconds" -runs="$runs" -timeout=10
             -artifact_prefix="build-fuzz/artifacts/$name-")
    if [[ $target == Form* ]]; then
        options+=(-dict=fuzz/form.dict)
    fi
    "build-fuzz/fuzz/$name" "${options[@]}" "build-fuzz/corpus/$name" "fuzz/corpus/$name" \
        >"build-fuzz/logs/$name.log" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log=build-fuzz/logs/${target}_fuzz.log
    if wait "${pids[$i]}"; then
        echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
    else
        echo "$target: FAILED (log in $log)"
        grep -v '^#[0-9]' "$log" | tail -n 40
        failed+=("$target")
    fi
done
if ((${#failed[@]})); then
    echo "Fuzzers that failed: ${failed[*]}"
    exit 1
fi
