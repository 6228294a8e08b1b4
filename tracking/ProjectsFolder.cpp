// SPDX-License-Identifier: MIT
#include "ProjectsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace hourglen {

QString projectsFolderFor(const QString& programDir) {
    const QString separator = QDir::separator();
    QString base = QDir::toNativeSeparators(programDir);
    if (!base.endsWith(separator)) {
        base += separator;
    }
    // A projects folder that exists is used wherever it lies, so that no
    // one's projects are ever left behind.
    if (QFileInfo(base + QStringLiteral("projects")).isDir() ||
        QFileInfo(programDir).isWritable()) {
        return base + QStringLiteral("projects") + separator;
    }
    const QString data =
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return data + separator + QStringLiteral("projects") + separator;
}

} // namespace hourglen
