// Message boxes of the program, shown with QMessageBox; a splash still up is taken down first.
#pragma once

#include "frame/MessageReporter.h"

namespace tamrix {

class QtMessageReporter : public MessageReporter {
public:
    void ShowMessage(const std::string& text, const std::string& caption, Icon icon) override;
};

}  // namespace tamrix
