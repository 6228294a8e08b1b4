// SPDX-License-Identifier: MIT
#include "BenchDesktop.h"

#include <iostream>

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

void BenchDesktop::warn(const QString& text) {
    // A benchmark that warns measures the wrong thing; say why.
    std::cerr << text.toStdString() << '\n';
    ++warnings;
}

} // namespace hourglen
