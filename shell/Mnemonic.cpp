// SPDX-License-Identifier: MIT
#include "Mnemonic.h"

#include <QRegularExpression>

namespace hourglen {

// Strips key marks from captions; spokenCaption drops bracketed keys first, while the "&" that
// identifies them is still there.
QString withoutMnemonic(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 == caption.size()) {
                break;
            }
            // The character after the mark is copied unexamined, so "A&&B" gives "A&B".
            ++i;
        }
        text += caption[i];
    }
    return text;
}

QString spokenCaption(const QString& caption) {
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*[(（]&[^&][)）]"));
    return withoutMnemonic(QString(caption).remove(bracketedKey));
}

} // namespace hourglen
