#include "AboutDialog.h"

#include "ImageList.h"
#include "PlainButton.h"
#include "Twips.h"
#include "WindowIcons.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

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
    const Twips layout(font());
    setFixedSize(layout.place(0, 0, 4455, 3090).size());

    lblTitle_ = new QLabel(designTitle, this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle_->setFont(titleFont(font()));
    lblTitle_->setGeometry(layout.place(120, 120, 4215, 615));

    auto* label2 = new QLabel(
        QStringLiteral("Hourglen is an application for measuring time spent on various projects "
                       "or tasks. It helps if the task you are working on is performed on the "
                       "same computer that Hourglen is running on but it could be used to time "
                       "non computer-based tasks."),
        this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2->setGeometry(layout.place(120, 840, 4215, 975));

    auto* label3 = new QLabel(QStringLiteral("Hourglen was written by the Hourglen developers, "
                                             "2026.\nFor support visit my website."),
                              this);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label3->setGeometry(layout.place(120, 2040, 4215, 495));

    QPushButton* website =
        PlainButton::create(QStringLiteral("Website"), QStringLiteral("cmdWebsite"), this);
    website->setGeometry(layout.place(120, 2640, 2055, 375));
    QPushButton* close =
        PlainButton::create(QStringLiteral("Close"), QStringLiteral("cmdClose"), this);
    close->setGeometry(layout.place(2280, 2640, 2055, 375));
    setTabOrder(website, close);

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
