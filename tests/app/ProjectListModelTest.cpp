// SPDX-License-Identifier: MIT
#include "app/ProjectListModel.h"
#include "support/QStringPrinter.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace hourglen {
namespace {

using Texts = std::array<QString, ProjectListModel::columns>;

class ProjectListModelTest : public ::testing::Test {
protected:
    static QIcon marker(Qt::GlobalColor colour) {
        QPixmap pixmap(16, 16);
        pixmap.fill(colour);
        return QIcon(pixmap);
    }

    void append(const Texts& texts) {
        model.appendRows({{ProjectId{++lastId}, texts[0], texts[1], texts[2], texts[3]}});
    }

    Texts texts(int row) const {
        Texts shown;
        for (int c = 0; c < ProjectListModel::columns; ++c) {
            shown[static_cast<std::size_t>(c)] = model.index(row, c).data().toString();
        }
        return shown;
    }

    bool hasMarker(int row) const {
        return !model.index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull();
    }
    // The marker's picture as its colour, "" for none.
    QString markerShown(int row) const {
        const QIcon icon = model.index(row, 0).data(Qt::DecorationRole).value<QIcon>();
        return icon.isNull() ? QString() : icon.pixmap(16, 16).toImage().pixelColor(8, 8).name();
    }

    ProjectListModel model{marker(Qt::green),
                           marker(Qt::yellow),
                           {QStringLiteral("Project"), QStringLiteral("Time Spent"),
                            QStringLiteral("Date Started"), QStringLiteral("Last Active")}};
    std::uint32_t lastId = 0;
    // Checks every change against the rules of Qt's item models.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// The rows keep their texts one after another: a text that grows, shrinks or
// empties moves the ones after it, the row moves when it no longer fits, and
// every other text stays as it was, also once the space given up is dropped.
TEST_F(ProjectListModelTest, ChangingOneTextKeepsTheOthers) {
    const Texts first = {"Alpha", "1 hrs 30 mins", "02/01/24 10:00", "--/--/-- --:--"};
    const Texts third = {"Gamma", "0 hrs 0 mins", "--/--/-- --:--", "--/--/-- --:--"};
    append(first);
    append({"Beta", "0 hrs 45 mins", "03/01/24 09:30", "03/01/24 10:15"});
    append(third);
    struct Change {
        int column;
        QString text;
    };
    const Change changes[] = {
        {1, "0 hrs 46 mins"},
        {1, "123 hrs 59 mins"},
        {2, ""},
        {0, "A longer title than before"},
        {3, "1"},
        {2, "04/01/24 08:00"},
        {0, ""},
        {3, ""},
        {1, ""},
        {0, "Ünïcødé ✓"},
        {3, "x y"},
    };
    Texts want = {"Beta", "0 hrs 45 mins", "03/01/24 09:30", "03/01/24 10:15"};
    for (const Change& change : changes) {
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setText(1, change.column, change.text);
        want[static_cast<std::size_t>(change.column)] = change.text;
        EXPECT_EQ(texts(1), want) << change.column << " " << change.text.toStdString();
        EXPECT_EQ(texts(0), first);
        EXPECT_EQ(texts(2), third);
        ASSERT_EQ(changed.count(), 1);
        EXPECT_EQ(changed.at(0).at(0).toModelIndex(), model.index(1, change.column));
        EXPECT_EQ(changed.at(0).at(1).toModelIndex(), model.index(1, change.column));
    }
    EXPECT_EQ(model.index(1, 0).data(Qt::ToolTipRole).toString(), want[0]);

    // The same text again changes nothing, and says so to no view.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setText(1, 2, want[2]);
    EXPECT_EQ(changed.count(), 0);
}

// A removed row takes its texts and nothing else: the rows below move up,
// each with its own texts and marker.
TEST_F(ProjectListModelTest, RemovedRowsTakeNothingOfTheRowsBelow) {
    const auto row = [](const char* title) {
        return Texts{QString::fromLatin1(title), QStringLiteral("%1 hrs 0 mins").arg(title[0]),
                     "--/--/-- --:--", QStringLiteral("%1").arg(title)};
    };
    QList<const char*> left = {"A", "B", "C", "D", "E"};
    for (const char* title : left) {
        append(row(title));
    }
    model.setMarker(3, ProjectListModel::Marker::Active);
    for (const int removed : {0, 1, 0, 1}) {
        EXPECT_TRUE(model.removeRow(removed));
        left.removeAt(removed);
        ASSERT_EQ(model.rowCount(), left.size());
        for (int r = 0; r < left.size(); ++r) {
            EXPECT_EQ(texts(r), row(left[r])) << removed << " " << left[r];
            EXPECT_EQ(hasMarker(r), QByteArray(left[r]) == "D") << removed << " " << left[r];
        }
    }
    EXPECT_FALSE(model.removeRows(1, 1));
    EXPECT_TRUE(model.removeRow(0));
    EXPECT_EQ(model.rowCount(), 0);
    append(row("F"));
    EXPECT_EQ(texts(0), row("F"));
}

// The marker shows on the title alone, and only while it is on, of the
// paused picture while paused; a screen reader reads it from the title's
// description. The title's cell alone has a tool tip.
TEST_F(ProjectListModelTest, MarkerAndToolTipAreTheTitlesOnly) {
    using Marker = ProjectListModel::Marker;
    append({"Alpha", "1 hrs 30 mins", "02/01/24 10:00", "--/--/-- --:--"});
    append({"Beta", "0 hrs 45 mins", "03/01/24 09:30", "03/01/24 10:15"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const auto description = [this](int row, int column = 0) {
        return model.index(row, column).data(Qt::AccessibleDescriptionRole);
    };
    model.setMarker(1, Marker::Active);
    model.setMarker(1, Marker::Active);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(hasMarker(0));
    EXPECT_EQ(markerShown(1), QColor(Qt::green).name());
    EXPECT_EQ(description(1).toString(), "active");
    EXPECT_FALSE(description(0).isValid());
    for (int c = 1; c < ProjectListModel::columns; ++c) {
        EXPECT_FALSE(model.index(1, c).data(Qt::DecorationRole).isValid()) << c;
        EXPECT_FALSE(model.index(1, c).data(Qt::ToolTipRole).isValid()) << c;
        EXPECT_FALSE(description(1, c).isValid()) << c;
    }
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), "Alpha");

    model.setMarker(1, Marker::Paused);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(markerShown(1), QColor(Qt::yellow).name());
    EXPECT_EQ(description(1).toString(), "paused");
    // One row carries the marker: another row's takes it off this one.
    model.setMarker(0, Marker::Active);
    EXPECT_FALSE(hasMarker(1));
    EXPECT_FALSE(description(1).isValid());
    EXPECT_EQ(description(0).toString(), "active");
    model.setMarker(0, Marker::None);
    EXPECT_FALSE(hasMarker(0));
    EXPECT_FALSE(model.index(0, 0).data(Qt::DecorationRole).isValid());
}

} // namespace
} // namespace hourglen
