// A small file system of a test's own, filled to a chosen level of free space: a tmpfs mounted
// on a folder for each use, which needs root (the CI machines run the tests as root).
#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

class SmallDisk {
public:
    explicit SmallDisk(QString mountPoint) : mountPoint_(std::move(mountPoint)) {
        QDir().mkpath(mountPoint_);
    }
    ~SmallDisk() { Unmount(); }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Mounts an empty tmpfs of that size; false (errno says why) when that is not allowed.
    bool Mount(qint64 bytes) {
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
        mounted_ = mount("tmpfs", QFile::encodeName(mountPoint_).constData(), "tmpfs", 0,
                         options.constData()) == 0;
        return mounted_;
    }
    void Unmount() {
        if (mounted_) {
            umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
            mounted_ = false;
        }
    }

    qint64 Free() const {
        struct statvfs info {};
        statvfs(QFile::encodeName(mountPoint_).constData(), &info);
        return static_cast<qint64>(info.f_bavail) * static_cast<qint64>(info.f_frsize);
    }
    // Fills the disk with a file of that name until `free` bytes are left; false when it cannot.
    bool FillUpTo(qint64 free, const QString& name) {
        QFile filler(Path(name));
        const qint64 fill = Free() - free;
        return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(fill, 'x')) == fill &&
               Free() == free;
    }

    QString Path(const QString& name) const { return QDir(mountPoint_).filePath(name); }
    // Every name in the disk's folder, hidden ones too.
    QStringList Names() const {
        return QDir(mountPoint_)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QString mountPoint_;
    bool mounted_ = false;
};
