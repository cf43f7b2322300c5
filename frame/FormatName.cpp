// The table of format texts.
#include "frame/FormatName.h"

#include <string_view>

namespace tamrix {
namespace {

constexpr std::uint32_t FourCc(char a, char b, char c, char d) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(a)) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b)) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c)) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(d)) << 24;
}

struct FormatText {
    std::uint32_t format;
    std::string_view text;
};

constexpr FormatText FORMAT_TEXTS[] = {
    {0, "Unknown"},
    {20, "24 Bit (R8 G8 B8)"},
    {21, "32 Bit (A8 R8 G8 B8)"},
    {22, "32 Bit (X8 R8 G8 B8)"},
    {23, "16 Bit (R5 G6 B5)"},
    {24, "16 Bit (X1 R5 G5 B5)"},
    {25, "16 Bit (A1 R5 G5 B5)"},
    {26, "16 Bit (A4 R4 G4 B4)"},
    {27, "8 Bit (R3 G3 B2)"},
    {28, "8 Bit (A8)"},
    {29, "16 Bit (A8 R3 G3 B2)"},
    {30, "16 Bit (X4 R4 G4 B4)"},
    {31, "32 Bit (A2 B10 G10 R10)"},
    {32, "32 Bit (A8 B8 G8 R8)"},
    {33, "32 Bit (X8 B8 G8 R8)"},
    {34, "32 Bit (G16 R16)"},
    {35, "32 Bit (A2 R10 G10 B10)"},
    {36, "64 Bit (A16 B16 G16 R16)"},
    {40, "D3DFMT_A8P8"},
    {41, "D3DFMT_P8"},
    {50, "D3DFMT_L8"},
    {51, "D3DFMT_A8L8"},
    {52, "D3DFMT_A4L4"},
    {60, "D3DFMT_V8U8"},
    {61, "D3DFMT_L6V5U5"},
    {62, "D3DFMT_X8L8V8U8"},
    {63, "D3DFMT_Q8W8V8U8"},
    {64, "D3DFMT_V16U16"},
    {67, "D3DFMT_A2W10V10U10"},
    {70, "D3DFMT_D16_LOCKABLE"},
    {71, "32 Bit"},
    {73, "16 Bit (D15 S1)"},
    {75, "32 Bit (D24 S8)"},
    {77, "32 Bit (D24 X8)"},
    {79, "32 Bit (D24 X4 S4)"},
    {80, "16 Bit "},
    {81, "D3DFMT_L16"},
    {100, "D3DFMT_VERTEXDATA"},
    {101, "D3DFMT_INDEX16"},
    {102, "D3DFMT_INDEX32"},
    {110, "D3DFMT_Q16W16V16U16"},
    {111, "D3DFMT_R16F"},
    {112, "D3DFMT_G16R16F"},
    {113, "64 Bit (A16 B16 G16 R16F)"},
    {114, "D3DFMT_R32F"},
    {115, "D3DFMT_G32R32F"},
    {116, "D3DFMT_A32B32G32R32F"},
    {117, "D3DFMT_CxV8U8"},
    {FourCc('M', 'E', 'T', '1'), "D3DFMT_MULTI2_ARGB8"},
    {FourCc('D', 'X', 'T', '1'), "D3DFMT_DXT1"},
    {FourCc('D', 'X', 'T', '2'), "D3DFMT_DXT2"},
    {FourCc('Y', 'U', 'Y', '2'), "D3DFMT_YUY2"},
    {FourCc('D', 'X', 'T', '3'), "D3DFMT_DXT3"},
    {FourCc('D', 'X', 'T', '4'), "D3DFMT_DXT4"},
    {FourCc('D', 'X', 'T', '5'), "D3DFMT_DXT5"},
    {FourCc('U', 'Y', 'V', 'Y'), "D3DFMT_UYVY"},
};

}  // namespace

std::string FormatName(std::uint32_t format, bool withPrefix) {
    for (const FormatText& entry : FORMAT_TEXTS) {
        if (entry.format != format) continue;
        std::string_view text = entry.text;
        constexpr std::string_view prefix = "D3DFMT_";
        if (!withPrefix && text.starts_with(prefix)) text.remove_prefix(prefix.size());
        return std::string(text);
    }
    return "Unknown format";
}

}  // namespace tamrix
