#include "BenchDesktop.h"

namespace hourglen {

void BenchDesktop::appendRow(const QStringList&) {
    ++rows_;
}

void BenchDesktop::removeRow(int) {
    --rows_;
}

void BenchDesktop::setTotalCaption(const QString& text) {
    total = text;
}

void BenchDesktop::warn(const QString&) {
    ++warnings;
}

} // namespace hourglen
