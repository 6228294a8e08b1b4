// SPDX-License-Identifier: MIT
#include "AboutDialog.h"

#include "DesignSize.h"
#include "ImageList.h"
#include "PlainButton.h"
#include "Twips.h"
#include "WindowIcons.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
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

} // namespace

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("About Hourglen"));

    lblTitle_ = new QLabel(designTitle, this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle_->setFont(titleFont(font()));
    DesignSize::keep(lblTitle_, 4215, 615);

    auto* label2 = new QLabel(
        QStringLiteral("Hourglen is an application for measuring time spent on various projects "
                       "or tasks. It helps if the task you are working on is performed on the "
                       "same computer that Hourglen is running on but it could be used to time "
                       "non computer-based tasks."),
        this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DesignSize::wrap(label2, 4215, 975);

    auto* label3 = new QLabel(QStringLiteral("Hourglen was written by the Hourglen developers, "
                                             "2026.\nFor support visit my website."),
                              this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DesignSize::keep(label3, 4215, 495);

    QPushButton* website =
        PlainButton::create(QStringLiteral("Website"), QStringLiteral("cmdWebsite"), this);
    QPushButton* close =
        PlainButton::create(QStringLiteral("Close"), QStringLiteral("cmdClose"), this);
    DesignSize::keep(website, 2055, 375);
    DesignSize::keep(close, 2055, 375);
    DesignSize::equalWidths({website, close}, 2055);
    setTabOrder(website, close);

    // The dialog as drawn in twips, as a layout that grows with its texts.
    auto* dialog = new QVBoxLayout(this);
    dialog->setSpacing(0);
    dialog->setContentsMargins(Twips::toPixels(120), Twips::toPixels(120),
                               Twips::toPixels(4455 - 4335), Twips::toPixels(3090 - 3015));
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    dialog->addWidget(lblTitle_);
    dialog->addSpacing(Twips::toPixels(840) - Twips::toPixels(120 + 615));
    dialog->addWidget(label2);
    dialog->addSpacing(Twips::toPixels(2040) - Twips::toPixels(840 + 975));
    dialog->addWidget(label3);
    dialog->addSpacing(Twips::toPixels(2640) - Twips::toPixels(2040 + 495));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Twips::toPixels(2280) - Twips::toPixels(120 + 2055));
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
    lblTitle_->setText(
        designTitle +
        QStringLiteral(" v%1.%2").arg(HOURGLEN_VERSION_MAJOR).arg(HOURGLEN_VERSION_MINOR));
    loaded_ = true;
}

void AboutDialog::openWebsite() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(HOURGLEN_WEBSITE)));
}

} // namespace hourglen
