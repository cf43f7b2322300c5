/*
 * Converts the [Display] group to a DisplayOptions and back, with "off" in the file standing for a
 * frame cap of 0.
 */
#include "options/DisplayOptions.h"

#include <QSettings>
#include <algorithm>
#include <iterator>
#include <optional>

#include "frame/FramePacer.h"
#include "frame/RenderScaleName.h"
#include "options/internal/IniValues.h"

namespace tamrix {
namespace {

constexpr const char* NO_CAP = "off";

// "off" gives 0 and a number must be one of FramePacer::CAPS: "60" gives 60, while "61" or "fast"
// gives nullopt and so marks the value as unusable.
std::optional<int> ParseCap(const QString& text) {
    if (text == QLatin1String(NO_CAP)) return 0;
    bool ok = false;
    const int cap = text.toInt(&ok, 10);
    if (!ok || std::find(std::begin(FramePacer::CAPS), std::end(FramePacer::CAPS), cap) == std::end(FramePacer::CAPS)) {
        return std::nullopt;
    }
    return cap;
}

}  // namespace

bool ReadSection(const QSettings& file, DisplayOptions& into) {
    // Reading stops at the first unusable value, so fields read before it may already be changed
    // when this returns false.
    return ReadParsed(file, "Display/RenderScale",
                      [](const QString& text) { return ParseRenderScale(text.toStdString()); }, into.renderScale) &&
           ReadParsed(file, "Display/FrameCap", ParseCap, into.frameCap) &&
           ReadBool(file, "Display/ShowFrameRate", into.showFrameRate);
}

void WriteSection(QSettings& file, const DisplayOptions& from) {
    file.setValue("Display/RenderScale", QString(RenderScaleName(from.renderScale)));
    file.setValue("Display/FrameCap", from.frameCap == 0 ? QString(NO_CAP) : QString::number(from.frameCap));
    file.setValue("Display/ShowFrameRate", from.showFrameRate);
}

}  // namespace tamrix
