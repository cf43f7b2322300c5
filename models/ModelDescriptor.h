// The construction record of a model node. Owners clear it to zero (value-initialise it) and
// fill in what they need.
#pragma once

#include <cstdint>

#include "math/Matrix.h"

namespace tamrix {

constexpr int MODEL_LIGHTS = 6;
constexpr int MODEL_NAME_CAPACITY = 255;

struct ModelDescriptor {
    std::int32_t tag = 0;
    char name[MODEL_NAME_CAPACITY] = {};
    char fileName[MODEL_NAME_CAPACITY] = {};
    char clipFileName[MODEL_NAME_CAPACITY] = {};  // empty for no clip overlay
    std::uint8_t toggleKey = 0;                   // DirectInput key code; 0 for none
    std::int32_t toggleRow = 0;                   // InputStateTable row of toggleKey
    std::int32_t framesPerSecond = 0;             // turns loopFirst and loopLast into times
    std::uint8_t loopEnabled = 0;
    std::int32_t loopFirst = 0;
    std::int32_t loopLast = 0;
    float ambient[4] = {};   // red, green, blue are read
    float specular[4] = {};  // red, green, blue are read
    float power = 0.0f;
    std::uint8_t fadeIn = 0;
    std::uint8_t fadeOut = 0;
    float opacity = 0.0f;  // of the model's own surfaces, 0 to 1
    Matrix placement{{{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}};
    float scale[3] = {};
    float zoomAmplitude = 0.0f;  // 0 or less: no scale pulse
    float zoomSpeed = 0.0f;
    std::uint8_t lightEnabled[MODEL_LIGHTS] = {};
    float lightAngles[MODEL_LIGHTS][3] = {};   // yaw and pitch in radians; the third is not read
    float lightDiffuse[MODEL_LIGHTS][4] = {};  // red, green, blue, alpha
    float lightSpin[MODEL_LIGHTS][3] = {};     // radians per second
    float textRect[4] = {};                    // x, y, width, height in 128ths of the text texture's side
    std::uint8_t textOnlyInLoop = 0;
    float spinSpeed[3] = {};  // radians per second about x, y, z; 0 or less: no spin
    std::uint8_t spinDirection[3] = {};
    float orbitSpeed[3] = {};
    float orbitRadius = 0.0f;  // 0 or less: no orbit
    std::uint8_t orbitDirection[3] = {};
    std::int32_t clipSwitchSlot = 0;
    std::int32_t clipFramesPerSecond = 0;
    float clipOpacity = 0.0f;
    float textOpacity = 0.0f;
    float pulseDownSpeed = 0.0f;
    float pulseUpSpeed = 0.0f;
    std::uint8_t pulseSmooth = 0;
    std::uint8_t pulseEnabled = 0;
};

}  // namespace tamrix
