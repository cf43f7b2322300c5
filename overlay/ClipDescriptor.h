// The record an overlay clip is built from; members left at their zero values mean "off".
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "overlay/TextStyle.h"

namespace tamrix {

struct ClipDescriptor {
    std::int32_t tag = 0;
    std::string name;
    std::string fileName;         // a clip file, or a still image when stillImage is set
    std::uint8_t toggleKey = 0;   // DirectInput key code that starts or finishes the clip; 0 for none
    std::int32_t toggleRow = 0;   // InputStateTable row the key is read from
    std::int32_t switchSlot = 0;  // SwitchTable row that turns second images on
    std::int32_t framesPerSecond = 0;
    std::uint8_t loopEnabled = 0;
    std::int32_t loopFirst = 0;
    std::int32_t loopLast = 0;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{};  // quaternion x, y, z, w
    std::array<float, 3> scale{};     // z is not used
    float zoomAmplitude = 0.0f;       // 0 or less: no zoom pulse
    float zoomSpeed = 0.0f;
    std::uint8_t fadeIn = 0;
    std::uint8_t fadeOut = 0;
    std::uint8_t pictureOpacity = 0;
    std::uint8_t stillImage = 0;
    std::uint8_t preload = 0;
    std::array<float, 4> textRect{};  // x, y of the lower-left corner, width, height
    std::uint8_t textOnlyInLoop = 0;
    std::array<float, 3> spinSpeed{};  // radians per second about x, y, z; 0 or less: no spin
    std::array<std::uint8_t, 3> spinDirection{};
    std::array<float, 3> orbitSpeed{};  // radians per second of the three orbit phases
    float orbitRadius = 0.0f;           // 0 or less: no orbit
    std::array<std::uint8_t, 3> orbitDirection{};
    std::uint8_t textOpacity = 0;
    // Corners in the order top-left, top-right, bottom-left, bottom-right.
    std::array<RgbColor, 4> pictureCornerColor{};
    std::array<std::uint8_t, 4> pictureCornerAlpha{};
    std::array<RgbColor, 4> textCornerColor{};
    std::array<std::uint8_t, 4> textCornerAlpha{};
    float pulseDownSpeed = 0.0f;
    float pulseUpSpeed = 0.0f;
    std::uint8_t pulseSmooth = 0;
    std::uint8_t pulseEnabled = 0;
};

}  // namespace tamrix
