#pragma once

#include "MainView.h"
#include "core/MessageSink.h"

#include <string>

namespace hourglen {

// Passes the project store's warnings on to the main window's message box.
class ViewMessageSink final : public MessageSink {
public:
    explicit ViewMessageSink(MainView& view);
    void warn(const std::string& text) override;

private:
    MainView& view_;
};

} // namespace hourglen
