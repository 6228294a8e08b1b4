#pragma once

#include <QDialog>

namespace hourglen {

// The program's name and version, a description and a button to the website.
// Close only hides it, so the title keeps its version text.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace hourglen
