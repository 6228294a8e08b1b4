// SPDX-License-Identifier: MIT
#include "AboutDialog.h"

#include "DesignSize.h"
#include "ImageList.h"
#include "ObjectNames.h"
#include "PlainButton.h"
#include "WindowIcons.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QShowEvent>
#include <QSize>
#include <QUrl>
#include <QVBoxLayout>

namespace hourglen {

namespace {

const QString designTitle = QStringLiteral("Hourglen");

// Verdana where the desktop has it, else the default sans serif face.
QFont titleFont(const QFont& base) {
    QFont font = base;
    if (QFontDatabase::hasFamily(QStringLiteral("Verdana"))) {
        font.setFamily(QStringLiteral("Verdana"));
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(20.25);
    font.setBold(true);
    return font;
}

// The dialog's measures in logical pixels: at the classic small dialog font
// each control gets this place and size, and the dialog grows with its texts.
constexpr QSize titleSize{281, 41};
constexpr QSize descriptionSize{281, 65};
constexpr QSize authorSize{281, 33};
constexpr QSize buttonSize{137, 25};
constexpr QMargins dialogMargins{8, 8, 8, 5};
constexpr int titleToDescription = 7;
constexpr int descriptionToAuthor = 15;
constexpr int authorToButtons = 7;
constexpr int buttonGap = 7;

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("About Hourglen"));

    title_ = new QLabel(designTitle, this);
    title_->setObjectName(objectNames::aboutTitle);
    title_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title_->setFont(titleFont(font()));
    DesignSize::keep(title_, titleSize);

    auto* description = new QLabel(
        tr("Hourglen is an application for measuring time spent on various projects or tasks. It "
           "helps if the task you are working on is performed on the same computer that Hourglen "
           "is running on but it could be used to time non computer-based tasks."),
        this);
    description->setObjectName(objectNames::aboutDescription);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DesignSize::wrap(description, descriptionSize);

    auto* author = new QLabel(
        tr("Hourglen was written by the Hourglen developers, 2026.\nFor support visit my website."),
        this);
    author->setObjectName(objectNames::aboutAuthor);
    author->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DesignSize::keep(author, authorSize);

    QPushButton* website = PlainButton::create(tr("&Website"), objectNames::websiteButton, this);
    QPushButton* close = PlainButton::create(tr("&Close"), objectNames::closeButton, this);
    // Enter closes the dialog, as Escape does.
    close->setDefault(true);
    DesignSize::keep(website, buttonSize);
    DesignSize::keep(close, buttonSize);
    DesignSize::equalWidths({website, close}, buttonSize.width());
    setTabOrder(website, close);

    auto* dialog = new QVBoxLayout(this);
    dialog->setSpacing(0);
    dialog->setContentsMargins(dialogMargins);
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    dialog->addWidget(title_);
    dialog->addSpacing(titleToDescription);
    dialog->addWidget(description);
    dialog->addSpacing(descriptionToAuthor);
    dialog->addWidget(author);
    dialog->addSpacing(authorToButtons);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(buttonGap);
    buttons->addWidget(website);
    buttons->addWidget(close);
    dialog->addLayout(buttons);

    connect(website, &QPushButton::clicked, this, &AboutDialog::openWebsite);
    // Only hidden: the dialog stays loaded and keeps its title.
    connect(close, &QPushButton::clicked, this, &AboutDialog::hide);
}

void AboutDialog::showEvent(QShowEvent* event) {
    if (!loaded_) {
        load();
    }
    QDialog::showEvent(event);
}

void AboutDialog::closeEvent(QCloseEvent* event) {
    // The close box unloads the dialog; the next showing loads it again.
    loaded_ = false;
    QDialog::closeEvent(event);
}

// Runs once per load, so the version is appended to the design title once.
void AboutDialog::load() {
    WindowIcons::setIcon(this, ImageList().appIcon());
    title_->setText(
        designTitle +
        QStringLiteral(" v%1.%2").arg(HOURGLEN_VERSION_MAJOR).arg(HOURGLEN_VERSION_MINOR));
    loaded_ = true;
}

void AboutDialog::openWebsite() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(HOURGLEN_WEBSITE)));
}

} // namespace hourglen
