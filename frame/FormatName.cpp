// The table of format texts.
#include "frame/FormatName.h"

#include <string_view>

#include <QCoreApplication>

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
    int bits;               // the bits of a pixel, shown as "<bits> Bit" before text; 0 for a name alone
    std::string_view text;  // the channels in brackets after the bits, or the format's name
};

constexpr FormatText FORMAT_TEXTS[] = {
    //: A pixel format in the display settings' lists that has no name
    {0, 0, QT_TRANSLATE_NOOP("FormatName", "Unknown")},
    {20, 24, " (R8 G8 B8)"},
    {21, 32, " (A8 R8 G8 B8)"},
    {22, 32, " (X8 R8 G8 B8)"},
    {23, 16, " (R5 G6 B5)"},
    {24, 16, " (X1 R5 G5 B5)"},
    {25, 16, " (A1 R5 G5 B5)"},
    {26, 16, " (A4 R4 G4 B4)"},
    {27, 8, " (R3 G3 B2)"},
    {28, 8, " (A8)"},
    {29, 16, " (A8 R3 G3 B2)"},
    {30, 16, " (X4 R4 G4 B4)"},
    {31, 32, " (A2 B10 G10 R10)"},
    {32, 32, " (A8 B8 G8 R8)"},
    {33, 32, " (X8 B8 G8 R8)"},
    {34, 32, " (G16 R16)"},
    {35, 32, " (A2 R10 G10 B10)"},
    {36, 64, " (A16 B16 G16 R16)"},
    {40, 0, "D3DFMT_A8P8"},
    {41, 0, "D3DFMT_P8"},
    {50, 0, "D3DFMT_L8"},
    {51, 0, "D3DFMT_A8L8"},
    {52, 0, "D3DFMT_A4L4"},
    {60, 0, "D3DFMT_V8U8"},
    {61, 0, "D3DFMT_L6V5U5"},
    {62, 0, "D3DFMT_X8L8V8U8"},
    {63, 0, "D3DFMT_Q8W8V8U8"},
    {64, 0, "D3DFMT_V16U16"},
    {67, 0, "D3DFMT_A2W10V10U10"},
    {70, 0, "D3DFMT_D16_LOCKABLE"},
    {71, 32, ""},
    {73, 16, " (D15 S1)"},
    {75, 32, " (D24 S8)"},
    {77, 32, " (D24 X8)"},
    {79, 32, " (D24 X4 S4)"},
    {80, 16, " "},
    {81, 0, "D3DFMT_L16"},
    {100, 0, "D3DFMT_VERTEXDATA"},
    {101, 0, "D3DFMT_INDEX16"},
    {102, 0, "D3DFMT_INDEX32"},
    {110, 0, "D3DFMT_Q16W16V16U16"},
    {111, 0, "D3DFMT_R16F"},
    {112, 0, "D3DFMT_G16R16F"},
    {113, 64, " (A16 B16 G16 R16F)"},
    {114, 0, "D3DFMT_R32F"},
    {115, 0, "D3DFMT_G32R32F"},
    {116, 0, "D3DFMT_A32B32G32R32F"},
    {117, 0, "D3DFMT_CxV8U8"},
    {FourCc('M', 'E', 'T', '1'), 0, "D3DFMT_MULTI2_ARGB8"},
    {FourCc('D', 'X', 'T', '1'), 0, "D3DFMT_DXT1"},
    {FourCc('D', 'X', 'T', '2'), 0, "D3DFMT_DXT2"},
    {FourCc('Y', 'U', 'Y', '2'), 0, "D3DFMT_YUY2"},
    {FourCc('D', 'X', 'T', '3'), 0, "D3DFMT_DXT3"},
    {FourCc('D', 'X', 'T', '4'), 0, "D3DFMT_DXT4"},
    {FourCc('D', 'X', 'T', '5'), 0, "D3DFMT_DXT5"},
    {FourCc('U', 'Y', 'V', 'Y'), 0, "D3DFMT_UYVY"},
};

}  // namespace

std::string FormatName(std::uint32_t format, bool withPrefix) {
    for (const FormatText& entry : FORMAT_TEXTS) {
        if (entry.format != format) continue;
        std::string_view text = entry.text;
        if (entry.bits != 0) {
            //: A pixel format's size in a list, as in "32 Bit (X8 R8 G8 B8)"; %1 is the number of bits
            return QCoreApplication::translate("FormatName", "%1 Bit").arg(entry.bits).toStdString() + std::string(text);
        }
        if (entry.format == 0) return QCoreApplication::translate("FormatName", entry.text.data()).toStdString();
        constexpr std::string_view prefix = "D3DFMT_";
        if (!withPrefix && text.starts_with(prefix)) text.remove_prefix(prefix.size());
        return std::string(text);
    }
    return QCoreApplication::translate("FormatName", "Unknown format").toStdString();
}

}  // namespace tamrix
