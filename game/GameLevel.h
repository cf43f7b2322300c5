// The game: the scene node that owns the audio, camera, sky box, world, ball, HUD and physics,
// steps them every frame in a fixed order from the clamped time step and the game keys, and
// draws them in a fixed order.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "game/GameCamera.h"
#include "platform/physics/PhysicsTypes.h"
#include "scene/SceneNode.h"

namespace tamrix {

class Ball;
class Hud;
class MusicManager;
class RenderDevice;
class Simulator;
class SkyBox;
class World;

// The live level's ball, which the contact router passes reports to; null without a level.
extern Ball* currentBall;
// The last clamped time step; starts at 0 and is never reset.
extern float previousStep;

// Longest time step the game takes, 1/45 s: slower frame rates run the game slower.
constexpr float LEVEL_MAX_STEP = 0.022222223f;

// The speeds a game runs at, in percent of real time: full speed, and slower ones that give the
// player more time. The clock counts game time, so a game at 80 % lasts longer in real time.
constexpr int FULL_GAME_SPEED = 100;
constexpr std::array<int, 3> GAME_SPEEDS = {FULL_GAME_SPEED, 80, 60};
bool IsGameSpeed(int percent);

// The step for a frame's elapsed time: within 0.8 to 1.2 times previousStep (once there is
// one), at most LEVEL_MAX_STEP. Stores the result in previousStep.
float ClampTimeStep(float elapsedSeconds);

// Passes a contact report whose first body is the current ball's to the ball.
void RouteContact(const CollisionReport& report);

// Where the level's sounds go: the sound device (falling back to a silent real-time output),
// a silent output, or a loopback output that mixes only when asked.
enum class LevelAudio { DEVICE, SILENT, LOOPBACK };

class GameLevel : public SceneNode {
public:
    // device may be null: Update and Render then do nothing. The audio output needs no window.
    explicit GameLevel(RenderDevice* device, LevelAudio audioOutput = LevelAudio::DEVICE);
    ~GameLevel() override;

    // 0: stop, then reset (a new game); 1: stop; others nothing.
    void Command(std::int32_t code, const void* param) override;
    // The speed of the next new game (100, 80 or 60 percent; any other is ignored); the game being
    // played keeps its own. A new game starts with COMMAND_START, R, or Enter once a game ended.
    void SetGameSpeed(int percent);
    // The speed of the game being played.
    int GameSpeed() const { return gameSpeed; }
    // The game time the last frame stepped: the clamped step at the game's speed.
    float GameStep() const { return gameStep; }
    void Update(float elapsedSeconds) override;
    // The scene, then the HUD over it.
    void Render() override;
    // The 3D scene (at the device's scene scale), ...
    void RenderScene();
    // ... then the end of the scene pass and the HUD at full resolution.
    void RenderHud();
    // Puts the camera far out with a lens for the back buffer's shape; it then sweeps in.
    void OnDeviceRestored() override;
    std::int32_t GetTag() const override { return 0; }

    MusicManager* Audio() const { return audio.get(); }
    GameCamera& Camera() { return camera; }
    SkyBox* GetSkyBox() const { return skyBox.get(); }
    Ball* GetBall() const { return ball.get(); }
    World* GetWorld() const { return world.get(); }
    Hud* GetHud() const { return hud.get(); }
    Simulator* GetSimulator() const { return simulator.get(); }

private:
    void Stop();
    void Reset();
    void SetUpPhysics();

    RenderDevice* device = nullptr;
    std::unique_ptr<MusicManager> audio;
    GameCamera camera;
    std::unique_ptr<SkyBox> skyBox;
    std::unique_ptr<Ball> ball;
    std::unique_ptr<World> world;
    std::unique_ptr<Hud> hud;
    std::array<std::uint8_t, 256> previousKeys{};
    std::unique_ptr<Simulator> simulator;
    int gameSpeed = FULL_GAME_SPEED;
    int nextGameSpeed = FULL_GAME_SPEED;
    float gameStep = 0.0f;
};

}  // namespace tamrix
