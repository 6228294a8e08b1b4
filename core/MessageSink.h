#pragma once

#include <string>

namespace hourglen {

// Where the core library shows a warning to the user; the program supplies a
// message box, tests capture the text.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void warn(const std::string& text) = 0;
};

} // namespace hourglen
