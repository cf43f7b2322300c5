// The adapter description of a screen: the renderer that draws on it followed by the screen's
// name, so that the adapters of one driver on several screens can be told apart.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tamrix {

// The longest description in bytes: the stored settings keep it in 512 bytes with a terminator.
inline constexpr std::size_t ADAPTER_DESCRIPTION_MAX = 511;

// "<renderer> on <screen>" in UTF-8, at most ADAPTER_DESCRIPTION_MAX bytes. A description too
// long loses the renderer's end first, never the screen's name that tells the adapters apart,
// and is never cut inside a character.
std::string AdapterDescription(std::string_view renderer, std::string_view screen);

// The longest start of text that has at most maxBytes bytes and ends on a character boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace tamrix
