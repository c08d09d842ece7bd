#include "files/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string_view>

#include "files/RemoveOnSignal.h"

namespace {

// The folder part of a path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The most symbolic links followed on the way to a file, as the system follows them.
constexpr int kMostLinks = 40;

// The file that writing to path replaces or makes, and whether it exists: the end of a chain
// of symbolic links, else path itself. A link whose target does not exist yet leads to that
// target, so that the file is made there and the link kept, as the shell's ">" does.
// The errno of a path that cannot be followed.
int ResolveTarget(const std::string& path, std::string& target, struct stat& info, bool& exists) {
    if (stat(path.c_str(), &info) == 0) {
        exists = true;
        struct stat link {};
        if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
            target = path;
            return 0;
        }
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                                   &std::free);
        if (resolved == nullptr) {
            return errno;
        }
        target = resolved.get();
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    exists = false;
    target = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat link {};
        if (lstat(target.c_str(), &link) != 0) {
            return errno == ENOENT ? 0 : errno;
        }
        if (!S_ISLNK(link.st_mode)) {
            return 0;  // made meanwhile: the write goes to it like to any file
        }
        std::string to(PATH_MAX, '\0');
        const ssize_t length = readlink(target.c_str(), to.data(), to.size());
        if (length < 0) {
            return errno;
        }
        to.resize(static_cast<std::size_t>(length));
        if (to.starts_with('/')) {
            target = to;
        } else {
            target = FolderOf(target);
            target += '/';
            target += to;
        }
    }
    return ELOOP;
}

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Temporary files are named ".zifferon-PID-XXXXXX" after the process that writes them, so that
// one left by a process that was killed outright (SIGKILL, a power cut) can be told from one
// that is still being written.
std::string TemporaryPrefix() {
    return ".zifferon-" + std::to_string(getpid()) + "-";
}

// A name for a temporary file in folder that nothing has yet; the caller makes the file and
// takes another name when one appeared meanwhile.
std::string TemporaryName(const std::string& folder) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random(std::random_device{}());
    std::string name = folder + "/" + TemporaryPrefix();
    for (int i = 0; i < 6; ++i) {
        name += kLetters[random() % (sizeof kLetters - 1)];
    }
    return name;
}

// Removes the temporary files in folder whose process has ended: once per folder and process,
// before its first file there. An unnamed file has a temporary name only between two system
// calls, where nothing but SIGKILL or a power cut can end the program; a named one left by
// those is removed here too.
void RemoveOrphans(const std::string& folder) {
    static std::set<std::string> swept;
    if (!swept.insert(folder).second) {
        return;
    }
    const auto close = [](DIR* open) { closedir(open); };
    const std::unique_ptr<DIR, decltype(close)> dir(opendir(folder.c_str()), close);
    if (dir == nullptr) {
        return;
    }
    const std::string_view prefix = ".zifferon-";
    while (const dirent* entry = readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) {
            continue;
        }
        const std::string_view rest = name.substr(prefix.size());
        pid_t pid = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (error != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-') {
            continue;
        }
        if (pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH) {
            unlinkat(dirfd(dir.get()), entry->d_name, 0);
        }
    }
}

// Gives the unnamed file open at fd the name path; EEXIST when path exists.
int LinkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    const int error = errno;
    // Without /proc, a privileged process may still link the descriptor itself.
    if (error == ENOENT && linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) {
        return 0;
    }
    return error;
}

// Sets the new file's owner and permissions: the old file's, or the usual ones.
int SetMode(int fd, bool exists, const struct stat& old) {
    if (!exists) {
        return fchmod(fd, NewFileMode()) != 0 ? errno : 0;
    }
    // The owner may not be ours to give (a file of another user saved by root keeps its owner
    // only where root saves it); the permissions always are.
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        errno = 0;
    }
    return fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
}

// Writes contents to fd and makes sure they are on the disk: a file system may report a full
// disk only when the data reach it.
int WriteAndSync(int fd, std::string_view contents) {
    if (const int error = WriteAll(fd, contents); error != 0) {
        return error;
    }
    return fsync(fd) != 0 ? errno : 0;
}

// The unnamed way: the file has no name until it is complete, so that nothing is left behind
// whenever the program ends. ENOTSUP when the folder's file system has no unnamed files.
int WriteUnnamed(const std::string& folder, const std::string& target, bool exists,
                 const struct stat& old, std::string_view contents) {
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? ENOTSUP : errno;
    }
    int error = SetMode(fd, exists, old);
    if (error == 0) {
        error = WriteAndSync(fd, contents);
    }
    if (error == 0) {
        // A signal between the link and the rename would leave the temporary name.
        const HoldSignals hold;
        error = exists ? EEXIST : LinkUnnamed(fd, target);
        if (error == EEXIST) {
            std::string temporary;
            do {
                temporary = TemporaryName(folder);
                error = LinkUnnamed(fd, temporary);
            } while (error == EEXIST);
            if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
                error = errno;
                unlink(temporary.c_str());
            }
        }
    }
    // The data are on the disk already; closing cannot lose them.
    close(fd);
    return error;
}

// The named way, for file systems without unnamed files: a temporary file beside the target,
// removed on failure and when a signal ends the program.
int WriteNamed(const std::string& folder, const std::string& target, bool exists,
               const struct stat& old, std::string_view contents) {
    std::string temporary = folder + "/" + TemporaryPrefix() + "XXXXXX";
    // A signal between making the file and arming its removal would leave it.
    std::optional<HoldSignals> hold(std::in_place);
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    RemoveOnSignal remove(temporary);
    hold.reset();
    int error = SetMode(fd, exists, old);
    if (error == 0) {
        error = WriteAndSync(fd, contents);
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());  // nothing of a failed save stays
    }
    remove.Release();
    return error;
}

}  // namespace

int WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int WriteFileAtomically(const std::string& path, std::string_view contents,
                        TemporaryFile temporary) {
    std::string target;
    struct stat old {};
    bool exists = false;
    if (const int error = ResolveTarget(path, target, old, exists); error != 0) {
        return error;
    }
    // Only a regular file may be replaced: renaming over a folder fails late, and renaming over
    // a device or a pipe would replace it by a file.
    if (exists && S_ISDIR(old.st_mode)) {
        return EISDIR;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return EINVAL;
    }
    // A file that may not be changed stays as it is, though the folder would let a rename
    // replace it.
    if (exists && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    const std::string folder = FolderOf(target);
    struct stat dir {};
    if (stat(folder.c_str(), &dir) != 0) {
        return errno;
    }
    if (!S_ISDIR(dir.st_mode)) {
        return ENOTDIR;
    }
    RemoveOrphans(folder);
    int error = temporary == TemporaryFile::Unnamed
                    ? WriteUnnamed(folder, target, exists, old, contents)
                    : ENOTSUP;
    if (error == ENOTSUP) {
        error = WriteNamed(folder, target, exists, old, contents);
        // A folder that exists but takes no new files (such as /proc) answers as if it were
        // missing.
        if (error == ENOENT) {
            error = EACCES;
        }
    }
    if (error != 0) {
        return error;
    }
    // The new name itself reaches the disk with the folder; the file is in place either way.
    if (const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return 0;
}

std::string FileErrorText(int error) {
    switch (error) {
        case ENOSPC:
            return "Auf dem Datenträger ist nicht genug Platz.";
        case EDQUOT:
            return "Der zugeteilte Speicherplatz auf dem Datenträger ist aufgebraucht.";
        case EFBIG:
            return "Die Datei wäre größer, als der Datenträger oder das System erlaubt.";
        case EACCES:
        case EPERM:
            return "Für diesen Ordner oder diese Datei fehlt die Berechtigung zum Schreiben.";
        case EROFS:
            return "Der Datenträger ist schreibgeschützt.";
        case ENOENT:
            return "Den Ordner gibt es nicht.";
        case ENOTDIR:
            return "Ein Teil des Pfades ist kein Ordner.";
        case EISDIR:
            return "Unter diesem Namen gibt es schon einen Ordner.";
        case EINVAL:
            return "Unter diesem Namen gibt es schon etwas, das keine gewöhnliche Datei ist.";
        case ENAMETOOLONG:
            return "Der Name der Datei oder des Ordners ist zu lang.";
        case ELOOP:
            return "Der Pfad enthält zu viele symbolische Verknüpfungen.";
        case EBUSY:
        case ETXTBSY:
            return "Die Datei wird gerade verwendet.";
        case EMFILE:
        case ENFILE:
            return "Es sind zu viele Dateien gleichzeitig geöffnet.";
        case ENOMEM:
            return "Der Arbeitsspeicher reicht nicht aus.";
        case EIO:
            return "Beim Schreiben auf den Datenträger ist ein Ein-/Ausgabefehler aufgetreten.";
        case EXDEV:
            return "Die Datei liegt auf einem anderen Datenträger als ihr Ordner.";
        case ENXIO:
        case ENODEV:
            return "Das Gerät ist nicht verfügbar.";
        case ESTALE:
        case ENOTCONN:
        case EHOSTDOWN:
        case ETIMEDOUT:
            return "Der Netzwerk-Datenträger ist nicht erreichbar.";
        default:
            return "Das System hat das Schreiben mit dem Fehler Nummer " + std::to_string(error) +
                   " abgelehnt.";
    }
}
