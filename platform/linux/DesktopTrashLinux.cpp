// SPDX-License-Identifier: MIT
#include "platform/DesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace hourglen {

namespace {

// The device that holds `path`, or of the nearest folder above it that
// exists; -1 when none can be looked at.
dev_t deviceOf(const QString& path) {
    QString at = path;
    struct stat info {};
    while (::stat(QFile::encodeName(at).constData(), &info) != 0) {
        const QString up = QFileInfo(at).absolutePath();
        if (up == at) {
            return static_cast<dev_t>(-1);
        }
        at = up;
    }
    return info.st_dev;
}

// A trash folder that is there, or that its folder lets the user make (as
// Qt makes it, without folders above it).
bool usable(const QString& trash) {
    const QFileInfo info(trash);
    if (info.exists()) {
        return info.isDir() && !info.isSymLink() && info.isWritable();
    }
    const QFileInfo parent(info.absolutePath());
    return parent.isDir() && parent.isWritable();
}

// The trash folder that QFile::moveToTrash would put `file` in, by the
// freedesktop rules for trash folders: on a device other than the home folder's,
// the device's own ($topdir/.Trash/$uid in an administrator's sticky .Trash,
// else $topdir/.Trash-$uid); else, or where neither can be used, the home
// trash $XDG_DATA_HOME/Trash. Empty when there is none.
QString trashFor(const QString& file) {
    const QStorageInfo storage(file);
    const QString user = QString::number(::getuid());
    if (storage.isValid() && storage != QStorageInfo(QDir::home())) {
        const QString top = storage.rootPath();
        const QString shared = QDir(top).filePath(QStringLiteral(".Trash"));
        struct stat info {};
        if (::lstat(QFile::encodeName(shared).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
            (info.st_mode & S_ISVTX) != 0 && usable(QDir(shared).filePath(user))) {
            return QDir(shared).filePath(user);
        }
        const QString own = QDir(top).filePath(QStringLiteral(".Trash-") + user);
        if (usable(own)) {
            return own;
        }
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty()) {
        return {};
    }
    const QString home = QDir(data).filePath(QStringLiteral("Trash"));
    return usable(home) ? home : QString();
}

} // namespace

bool DesktopTrash::takes(const std::string& path) {
    const QString file = QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    const QString trash = trashFor(file);
    // Qt moves the file by renaming it, which reaches no other device.
    return !trash.isEmpty() && deviceOf(trash) == deviceOf(file);
}

Status DesktopTrash::moveToTrash(const std::string& path, bool& kept) {
    kept = true;
    // Where it finds no trash folder, QFile::moveToTrash takes the current
    // folder for one: the file would go there instead of the trash.
    if (!takes(path)) {
        return Status::failure(Text(words("Trash", "the desktop has no trash for it.")));
    }
    QFile file(QString::fromStdString(path));
    if (!file.moveToTrash()) {
        // Qt's own words, in the user's language where Qt has it.
        return Status::failure(
            file.errorString().isEmpty()
                ? Text(words("Trash", "the desktop's trash did not take the file."))
                : Text::asIs(file.errorString().toStdString()));
    }
    return Status::success();
}

} // namespace hourglen
