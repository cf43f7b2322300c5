// Display text for a surface format code, as the settings dialog lists it.
#pragma once

#include <cstdint>
#include <string>

namespace tamrix {

// "32 Bit (X8 R8 G8 B8)" and the like; formats known only by name give that name, without its
// "D3DFMT_" prefix when withPrefix is false; codes not listed give "Unknown format".
std::string FormatName(std::uint32_t format, bool withPrefix = true);

}  // namespace tamrix
