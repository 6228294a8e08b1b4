// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QLabel;

namespace hourglen {

// The program's name and version, a description and a button to the website.
// Close only hides it, so the title keeps its version text. The close box
// unloads it: the next showing loads it afresh, from the plain name.
// Keep one instance and call exec() for every opening.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void openWebsite();

    QLabel* title_;
    bool loaded_ = false;
};

} // namespace hourglen
