// The visible level: world geometry, arrows and up to 200 jewels drawn with one shared jewel
// model, the jewel pick-up around the ball, the pick-up sound and the music.
#pragma once

#include <array>
#include <cstdint>

#include "math/Vector3.h"

namespace tamrix {

class Camera;
class ModelNode;
class MusicManager;
class RenderDevice;
class SoundNode;

constexpr int WORLD_MAX_JEWELS = 200;
constexpr float WORLD_PICKUP_RADIUS = 14.0f;
constexpr float WORLD_SHRINK_RATE = 2.5f;
// The jewels' ambient and specular levels when they are made to stand out: lit well above the
// ground, so they are found by lightness as well as by their red, which a player who does not
// see red finds hard to tell from the ground.
constexpr float WORLD_BRIGHT_JEWEL_AMBIENT = 0.7f;
constexpr float WORLD_BRIGHT_JEWEL_SPECULAR = 1.0f;
// The pick-up sound's volume in hundredths of a decibel.
constexpr std::int32_t WORLD_JEWEL_SOUND_VOLUME = -1000;

struct Jewel {
    Vector3 basePosition;
    Vector3 position;
    bool active = false;
    float phase = 0.0f;
    float size = 0.0f;
};

class World {
public:
    // audio may be null: then there is no pick-up sound and no music.
    World(RenderDevice& device, Camera& camera, MusicManager* audio);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Pulls the jewels towards the ball while attractJewels is set, then collects every active
    // jewel nearer than the pick-up radius.
    void UpdateJewels(float bx, float by, float bz);
    void Update(float dt);
    // The level's own model, then the arrows and jewels; drawn in this order.
    void RenderGround();
    void RenderPieces();
    // Every jewel back in place and active, the count to 0, the music from the start.
    void Reset();
    void StopMusic();
    // Draws the jewels bright (WORLD_BRIGHT_JEWEL_*) or with their model's own levels.
    void SetBrightJewels(bool bright);

    ModelNode* worldModel = nullptr;
    ModelNode* arrowsModel = nullptr;
    ModelNode* jewelModel = nullptr;
    std::int32_t jewelCount = 0;
    std::array<Jewel, WORLD_MAX_JEWELS> jewels{};
    float lastElapsed = 0.0f;
    bool attractJewels = false;
    std::int32_t collectedCount = 0;
    SoundNode* jewelSound = nullptr;
    SoundNode* music = nullptr;

private:
    void PlaceJewels(Camera& camera);

    RenderDevice& device;
};

}  // namespace tamrix
