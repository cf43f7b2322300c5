// Adapter descriptions within the stored settings' field, cut at UTF-8 character boundaries.
#include "frame/AdapterName.h"

namespace tamrix {
namespace {

constexpr std::string_view SEPARATOR = " on ";

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t length = maxBytes;
    while (length > 0 && IsContinuationByte(text[length])) --length;
    return text.substr(0, length);
}

std::string AdapterDescription(std::string_view renderer, std::string_view screen) {
    // The screen's name keeps at most half the room, which no real name comes near.
    const std::string_view screenPart = Utf8Prefix(screen, ADAPTER_DESCRIPTION_MAX / 2);
    const std::size_t rendererRoom = ADAPTER_DESCRIPTION_MAX - SEPARATOR.size() - screenPart.size();
    std::string description(Utf8Prefix(renderer, rendererRoom));
    description += SEPARATOR;
    description += screenPart;
    return description;
}

}  // namespace tamrix
