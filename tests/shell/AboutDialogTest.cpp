// SPDX-License-Identifier: MIT
#include "shell/AboutDialog.h"
#include "shell/ObjectNames.h"
#include "support/QStringPrinter.h"
#include "support/TextFit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace hourglen {
namespace {

class AboutDialogTest : public ::testing::Test {
protected:
    QString title() const {
        return dialog.findChild<QLabel*>(QString::fromLatin1(objectNames::aboutTitle))->text();
    }
    QPushButton* button(const char* name) const {
        return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Shows the dialog modally, as the main window does, and presses a
    // button or the close box once it is up.
    void runAndThen(const std::function<void()>& action) {
        QTimer::singleShot(0, &dialog, action);
        dialog.exec();
    }

    AboutDialog dialog;
};

TEST_F(AboutDialogTest, HasTheDesignedWindowAndTexts) {
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Hourglen"));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    auto* title = dialog.findChild<QLabel*>(QString::fromLatin1(objectNames::aboutTitle));
    EXPECT_TRUE(title->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_TRUE(title->font().bold());
    EXPECT_DOUBLE_EQ(title->font().pointSizeF(), 20.25);
    EXPECT_EQ(dialog.findChild<QLabel*>(QString::fromLatin1(objectNames::aboutDescription))->text(),
              QStringLiteral("Hourglen is an application for measuring time spent on various "
                             "projects or tasks. It helps if the task you are working on is "
                             "performed on the same computer that Hourglen is running on but it "
                             "could be used to time non computer-based tasks."));
    const QString notice =
        dialog.findChild<QLabel*>(QString::fromLatin1(objectNames::aboutAuthor))->text();
    EXPECT_TRUE(notice.endsWith(QStringLiteral("\nFor support visit my website.")));
    // The captions with their keys, Alt+W and Alt+C.
    EXPECT_EQ(button(objectNames::websiteButton)->text(), QStringLiteral("&Website"));
    EXPECT_EQ(button(objectNames::closeButton)->text(), QStringLiteral("&Close"));
    EXPECT_FALSE(button(objectNames::closeButton)->autoDefault());
    EXPECT_FALSE(button(objectNames::websiteButton)->autoDefault());
    EXPECT_EQ(TextFit::faults(&dialog), QStringList());
    // Enter presses Close, the default button, wherever the focus is.
    EXPECT_TRUE(button(objectNames::closeButton)->isDefault());
    button(objectNames::websiteButton)->setFocus();
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

// At the classic dialog font every control sits where the twips put it.
TEST(AboutDialogLayoutTest, ControlsSitAtTheirTwipsInTheClassicFont) {
    const AppFont classic(AppFont::classic());
    AboutDialog dialog;
    dialog.show();
    const auto twips = &TextFit::twips;
    const TextFit::Places places = {
        {objectNames::aboutTitle, twips(120, 120, 4215, 615)},
        {objectNames::aboutDescription, twips(120, 840, 4215, 975)},
        {objectNames::aboutAuthor, twips(120, 2040, 4215, 495)},
        {objectNames::websiteButton, twips(120, 2640, 2055, 375)},
        {objectNames::closeButton, twips(2280, 2640, 2055, 375)},
    };
    EXPECT_EQ(TextFit::misplaced(&dialog, places), QStringList());
    EXPECT_EQ(dialog.size(), twips(0, 0, 4455, 3090).size());
    EXPECT_EQ(TextFit::faults(&dialog), QStringList());
}

TEST_F(AboutDialogTest, CloseOnlyHidesAndTheVersionIsAppendedOnce) {
    runAndThen([this] { button(objectNames::closeButton)->click(); });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(title(), QStringLiteral("Hourglen v1.0"));
    runAndThen([this] { button(objectNames::closeButton)->click(); });
    EXPECT_EQ(title(), QStringLiteral("Hourglen v1.0"));
}

TEST_F(AboutDialogTest, TheCloseBoxUnloadsAndTheNextOpeningLoadsAgain) {
    runAndThen([this] { dialog.close(); });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(title(), QStringLiteral("Hourglen v1.0"));
    QString shownTitle;
    runAndThen([&] {
        shownTitle = title();
        button(objectNames::closeButton)->click();
    });
    EXPECT_EQ(shownTitle, QStringLiteral("Hourglen v1.0"));
    runAndThen([this] { dialog.close(); });
    runAndThen([this] { dialog.close(); });
    EXPECT_EQ(title(), QStringLiteral("Hourglen v1.0"));
}

} // namespace
} // namespace hourglen
