// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace hourglen {

// A table printed for the terminal: each column as wide as its widest text,
// two spaces between columns, no spaces at a line's end. The first row is the
// header, whose texts stand to the left; a column's other texts stand to the
// left or the right as it says.
class TextTable {
public:
    enum class Align { Left, Right };

    explicit TextTable(QList<Align> columns);
    void addRow(const QStringList& texts);
    // Every line ends with a line feed.
    QString text() const;

private:
    QList<Align> columns_;
    std::vector<QStringList> rows_;
};

} // namespace hourglen
