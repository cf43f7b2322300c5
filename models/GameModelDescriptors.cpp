// Filling the game's model descriptors: what all of them share, then each one's own values.
#include "models/GameModelDescriptors.h"

#include <cstring>

namespace tamrix {
namespace {

// Turns a GameModel value into a filled GameModelSetup. RowOf supplies the values that differ
// between models, and MakeGameModel copies them into a fresh descriptor beside the settings all
// models share. Fields it does not write keep their zero defaults, and no state is kept between
// calls.
constexpr float HALF_PI = 1.5707964f;
constexpr float QUARTER_PI = 0.7853982f;

struct Light {
    bool on;
    float yaw, pitch;
};

struct Row {
    const char* fileName;
    std::int32_t loopLast;
    float ambient, specular, scale;
    Light lights[3];
    bool white;  // lights 0 to 2 have white diffuse, else black
    bool fullMipChain, lightingEnabled;
};

Row RowOf(GameModel model) {
    switch (model) {
        case GameModel::BALL:
            return {"Data\\Ball.x", 100, 0.75f, 0.8f, 1.0f,
                    {{true, -HALF_PI, -QUARTER_PI}, {false, -3.0595622f, 0.47647491f}, {false, -HALF_PI, -QUARTER_PI}},
                    true, true, true};
        case GameModel::WORLD:
            return {"Data\\World.x", 100, 0.55f, 0.0f, 1.0f,
                    {{true, -HALF_PI, -QUARTER_PI}, {false, -HALF_PI, QUARTER_PI}, {false, -HALF_PI, -QUARTER_PI}},
                    true, true, true};
        case GameModel::ARROWS:
            return {"Data\\Arrows.x", 50, 0.05f, 0.0f, 1.0f,
                    {{true, HALF_PI, -QUARTER_PI}, {true, -HALF_PI, QUARTER_PI}, {true, -HALF_PI, -QUARTER_PI}},
                    true, true, true};
        case GameModel::JEWEL:
            return {"Data\\Jewel.x", 50, 0.1f, 0.4f, 1.0f,
                    {{true, HALF_PI, -QUARTER_PI}, {true, -HALF_PI, QUARTER_PI}, {true, -HALF_PI, -QUARTER_PI}},
                    true, true, true};
        case GameModel::SKY_BOX:
            // Leaves the switch for the return below, which also serves a value outside the
            // enumeration.
            break;
    }
    return {"Data\\SkyBox.x", 100, 0.1f, 0.4f, 10.0f, {{false, 0, 0}, {false, 0, 0}, {false, 0, 0}}, false, false, false};
}

}  // namespace

GameModelSetup MakeGameModel(GameModel model) {
    const Row row = RowOf(model);
    GameModelSetup setup;
    ModelDescriptor& d = setup.descriptor;
    // Copies at most 254 characters; the zeroed last byte of the array remains as the terminator.
    std::strncpy(d.fileName, row.fileName, MODEL_NAME_CAPACITY - 1);
    d.framesPerSecond = 25;
    d.loopEnabled = 1;
    d.loopFirst = 0;
    // At 25 frames per second, a last frame of 100 stands for 4 seconds and 50 for 2 seconds.
    d.loopLast = row.loopLast;
    for (int i = 0; i < 3; ++i) {
        d.ambient[i] = row.ambient;
        d.specular[i] = row.specular;
        d.scale[i] = row.scale;
    }
    d.power = 20.0f;
    d.fadeIn = 1;
    d.fadeOut = 1;
    d.opacity = 1.0f;
    // The descriptor's default placement is all zeros, which would collapse the model to nothing,
    // so the identity has to be set.
    d.placement = MatrixIdentity();
    d.zoomAmplitude = 0.0f;
    d.zoomSpeed = 1.0f;
    // Only the first three of the MODEL_LIGHTS entries are filled; the others stay off.
    for (int i = 0; i < 3; ++i) {
        d.lightEnabled[i] = row.lights[i].on ? 1 : 0;
        d.lightAngles[i][0] = row.lights[i].yaw;
        d.lightAngles[i][1] = row.lights[i].pitch;
        for (float& channel : d.lightDiffuse[i]) channel = row.white ? 1.0f : 0.0f;
    }
    // With x and y left at 0, a width and height of 128 cover the whole text texture.
    d.textRect[2] = 128.0f;
    d.textRect[3] = 128.0f;
    d.orbitSpeed[2] = 1.0f;
    d.clipOpacity = 1.0f;
    d.textOpacity = 1.0f;
    setup.fullMipChain = row.fullMipChain;
    setup.lightingEnabled = row.lightingEnabled;
    return setup;
}

}  // namespace tamrix
