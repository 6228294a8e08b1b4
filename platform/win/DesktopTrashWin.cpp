// SPDX-License-Identifier: MIT
#include "platform/DesktopTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace hourglen {

namespace {

// The root of the volume that holds `path`, as the shell names it.
std::wstring volumeOf(const QString& path) {
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    wchar_t root[MAX_PATH + 1] = {};
    if (!::GetVolumePathNameW(native.c_str(), root, MAX_PATH)) {
        return {};
    }
    return root;
}

} // namespace

bool DesktopTrash::takes(const std::string& path) {
    // A drive without a recycle bin, such as a network share, deletes for good.
    const std::wstring volume =
        volumeOf(QFileInfo(QString::fromStdString(path)).absoluteFilePath());
    SHQUERYRBINFO info{};
    info.cbSize = sizeof info;
    return !volume.empty() && SUCCEEDED(::SHQueryRecycleBinW(volume.c_str(), &info));
}

Status DesktopTrash::moveToTrash(const std::string& path, bool& kept) {
    QString inTrash;
    if (!QFile::moveToTrash(QString::fromStdString(path), &inTrash)) {
        kept = true;
        return Status::failure(Text(words("Trash", "the recycle bin did not take the file.")));
    }
    // The shell deletes what its recycle bin cannot take, and then names no
    // place where the file went.
    kept = !inTrash.isEmpty();
    return Status::success();
}

} // namespace hourglen
