// Shows the frame's message boxes and remembers whether a fatal one has been shown. The program
// keeps one reporter for the whole process, so a fatal error is reported once.
#pragma once

#include <string>

namespace tamrix {

class MessageReporter {
public:
    enum Icon { ICON_ERROR, ICON_WARNING, ICON_NONE };

    MessageReporter() = default;
    virtual ~MessageReporter() = default;
    MessageReporter(const MessageReporter&) = delete;
    MessageReporter& operator=(const MessageReporter&) = delete;

    // Shows a modal box with the text, caption and icon and returns when it is dismissed.
    virtual void ShowMessage(const std::string& text, const std::string& caption, Icon icon) = 0;

    bool FatalReported() const { return fatalReported; }
    void SetFatalReported() { fatalReported = true; }

private:
    bool fatalReported = false;
};

}  // namespace tamrix
