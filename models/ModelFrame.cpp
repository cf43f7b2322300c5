// Frame tree lookup and release.
#include "models/ModelFrame.h"

namespace tamrix {

ModelFrame::~ModelFrame() {
    std::unique_ptr<ModelFrame> next = std::move(frameSibling);
    while (next) next = std::move(next->frameSibling);
}

ModelFrame* FindFrame(ModelFrame* frame, const std::string& name) {
    // Unnamed frames carry the empty name; none of them is the one a name asks for.
    if (name.empty()) return nullptr;
    for (; frame; frame = frame->frameSibling.get()) {
        if (frame->name && *frame->name == name) return frame;
        if (ModelFrame* found = FindFrame(frame->frameFirstChild.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace tamrix
