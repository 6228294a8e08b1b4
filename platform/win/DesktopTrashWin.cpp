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
    const QString file = QString::fromStdString(path);
    QString inTrash;
    if (QFile::moveToTrash(file, &inTrash)) {
        // The shell deletes what its recycle bin cannot take, and then names
        // no place where the file went.
        kept = !inTrash.isEmpty();
        return Status::success();
    }
    kept = true;
    const QString absolute = QFileInfo(file).absoluteFilePath();
    if (!QFileInfo::exists(absolute)) {
        return Status::failure(Text(words("Trash", "the recycle bin did not take the file.")));
    }
    // A shell without the file operation object that Qt asks for (Wine has
    // none) still does the older call. Whether the file reached the bin, and
    // not deletion for good, the bin's count tells.
    const std::wstring volume = volumeOf(absolute);
    const auto itemsInBin = [&volume]() -> long long {
        SHQUERYRBINFO info{};
        info.cbSize = sizeof info;
        return !volume.empty() && SUCCEEDED(::SHQueryRecycleBinW(volume.c_str(), &info))
                   ? info.i64NumItems
                   : -1;
    };
    const long long before = itemsInBin();
    // The call takes a list of names, each ended by a null, the list by one more.
    const std::wstring from = QDir::toNativeSeparators(absolute).toStdWString() + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    if (::SHFileOperationW(&operation) != 0 || operation.fAnyOperationsAborted ||
        QFileInfo::exists(absolute)) {
        return Status::failure(Text(words("Trash", "the recycle bin did not take the file.")));
    }
    kept = before >= 0 && itemsInBin() > before;
    return Status::success();
}

} // namespace hourglen
