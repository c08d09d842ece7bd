#include "ui/files/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// The folder part of a path ("." for a bare name) and the name in it.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing to path replaces: the target of a symbolic link, else path itself.
// errno of a link that cannot be followed.
int ResolveTarget(const std::string& path, std::string& target) {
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

mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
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

int WriteFileAtomically(const std::string& path, std::string_view contents) {
    std::string target;
    if (const int error = ResolveTarget(path, target); error != 0) {
        return error;
    }
    // Only a regular file may be replaced: renaming over a folder fails late, and renaming over
    // a device or a pipe would replace it by a file.
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) {
        return EISDIR;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        return EINVAL;
    }
    const std::string folder = FolderOf(target);
    std::string temporary = folder + "/.zifferon-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        // A folder that exists but takes no new files (such as /proc) answers as if the file's
        // folder were missing.
        const int error = errno;
        struct stat dir {};
        return error == ENOENT && stat(folder.c_str(), &dir) == 0 && S_ISDIR(dir.st_mode) ? EACCES
                                                                                          : error;
    }
    int error = 0;
    if (exists) {
        // The owner may not be ours to give (a file of another user saved by root keeps its
        // owner only where root saves it); the permissions always are.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            errno = 0;
        }
        if (fchmod(fd, old.st_mode & 07777) != 0) {
            error = errno;
        }
    } else if (fchmod(fd, NewFileMode()) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = WriteAll(fd, contents);
    }
    // A file system may report a full disk only when the data reach it.
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder; the file is in place either way.
    if (const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        fsync(dir);
        close(dir);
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
