#include "ViewMessageSink.h"

#include <QString>

namespace hourglen {

ViewMessageSink::ViewMessageSink(MainView& view) : view_(view) {}

void ViewMessageSink::warn(const std::string& text) {
    view_.warn(QString::fromStdString(text));
}

} // namespace hourglen
