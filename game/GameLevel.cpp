// The game level: construction and physics set-up, the per-frame step with the game keys, the
// draw order, and the camera restart after a device reset.
#include "game/GameLevel.h"

#include <algorithm>
#include <string_view>

#include "game/Ball.h"
#include "game/Hud.h"
#include "game/SkyBox.h"
#include "game/World.h"
#include "math/Matrix.h"
#include "models/ModelNode.h"
#include "platform/audio/MusicManager.h"
#include "platform/fs/FileSystem.h"
#include "platform/input/DirectInputKeys.h"
#include "platform/physics/Simulator.h"
#include "platform/render/RenderDevice.h"
#include "platform/scenefile/SceneFile.h"
#include "scene/InputStateTable.h"

namespace tamrix {

Ball* currentBall = nullptr;
float previousStep = 0.0f;

namespace {

constexpr float TURN_RATE = 1.6f;
constexpr float PUSH_RATE = 1600.0f;
constexpr float JUMP_RATE = 70000.0f;
// A jump gets the impulse one 60 Hz frame of the jump rate gives, whatever the frame step, so it
// rises equally high at every refresh rate.
constexpr float JUMP_IMPULSE = JUMP_RATE * (1.0f / 60.0f);
constexpr int AUDIO_CHANNELS = 128;
constexpr int AUDIO_PATH_DYNAMIC_STEREO = 8;
constexpr int LOOPBACK_RATE = 44100;

// Adds the triangles of a frame, its children and its following siblings, in world space.
void CollectTriangles(const std::vector<SceneFrame>& frames, const Matrix& parent, TerrainMesh& mesh) {
    for (const SceneFrame& frame : frames) {
        const Matrix combined = frame.transform * parent;
        for (const SceneMesh& source : frame.meshes) {
            const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
            for (const MeshVertex& vertex : source.vertices) mesh.vertices.push_back(TransformCoord(vertex.position, combined));
            for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
                TerrainTriangle triangle;
                for (int k = 0; k < 3; ++k) triangle.indices[k] = first + source.indices[i + k];
                mesh.triangles.push_back(triangle);
            }
        }
        CollectTriangles(frame.children, combined, mesh);
    }
}

// The collision terrain: "Data\WorldCollision.x" as named, else the bare file name in the
// working directory. Empty when neither loads.
TerrainMesh LoadTerrain() {
    TerrainMesh mesh;
    for (const std::string_view candidate : {"Data\\WorldCollision.x", "WorldCollision.x"}) {
        if (!FileExists(candidate)) continue;
        SceneLoadResult loaded = LoadSceneFile(candidate);
        if (loaded.scene) CollectTriangles(loaded.scene->frames, MatrixIdentity(), mesh);
        break;
    }
    return mesh;
}

}  // namespace

float ClampTimeStep(float elapsedSeconds) {
    float step = elapsedSeconds;
    if (previousStep != 0.0f) {
        if (step > 1.2f * previousStep) step = 1.2f * previousStep;
        if (step < 0.8f * previousStep) step = 0.8f * previousStep;
    }
    if (step > LEVEL_MAX_STEP) step = LEVEL_MAX_STEP;
    previousStep = step;
    return step;
}

bool IsGameSpeed(int percent) { return std::find(GAME_SPEEDS.begin(), GAME_SPEEDS.end(), percent) != GAME_SPEEDS.end(); }

void RouteContact(const CollisionReport& report) {
    if (currentBall && report.bodyA && report.bodyA == currentBall->Body()) currentBall->OnContact(report);
}

GameLevel::GameLevel(RenderDevice* renderDevice, LevelAudio audioOutput) : device(renderDevice) {
    audio = std::make_unique<MusicManager>();
    switch (audioOutput) {
        case LevelAudio::DEVICE:
            audio->Initialize(nullptr, AUDIO_CHANNELS, AUDIO_PATH_DYNAMIC_STEREO, nullptr);
            break;
        case LevelAudio::SILENT:
            audio->InitializeSilent();
            break;
        case LevelAudio::LOOPBACK:
            audio->InitializeLoopback(LOOPBACK_RATE);
            break;
    }
    OnDeviceRestored();
    // The members draw with the device; without one they stay absent.
    if (device) {
        skyBox = std::make_unique<SkyBox>(*device, camera);
        world = std::make_unique<World>(*device, camera, audio.get());
        ball = std::make_unique<Ball>(*device, camera, audio.get());
        currentBall = ball.get();
        hud = std::make_unique<Hud>(*device, audio.get());
    }
    SetUpPhysics();
}

void GameLevel::SetUpPhysics() {
    SimulatorCapacity capacity;
    capacity.rigidBodies = 2;
    capacity.animatedBodies = 1;
    capacity.controllers = 1;
    capacity.overlappedPairs = 3;
    capacity.geometries = 3;
    capacity.sensors = 1;
    capacity.terrainNodesStart = 200;
    capacity.terrainNodesGrowBy = -1;
    simulator = std::make_unique<Simulator>(capacity, Vector3{0.0f, -100.0f, 0.0f});
    if (ball) ball->CreateBody(simulator.get());
    const TerrainMesh terrain = LoadTerrain();
    if (!terrain.triangles.empty()) simulator->SetTerrainMesh(terrain);
    camera.CreateBody(simulator.get());
    simulator->SetCollisionCallback(RouteContact);
}

GameLevel::~GameLevel() {
    simulator.reset();
    hud.reset();
    ball.reset();
    currentBall = nullptr;
    world.reset();
    skyBox.reset();
    audio.reset();
    device = nullptr;
}

void GameLevel::Stop() {
    if (ball) ball->StopSounds();
    if (world) world->StopMusic();
    if (hud) hud->Stop();
}

void GameLevel::Reset() {
    if (ball) ball->Reset();
    if (world) {
        world->attractJewels = false;
        world->Reset();
    }
    if (hud) hud->Reset();
}

void GameLevel::SetGameSpeed(int percent) {
    if (IsGameSpeed(percent)) nextGameSpeed = percent;
}

void GameLevel::Command(std::int32_t code, const void* /*param*/) {
    if (code == COMMAND_START) {
        gameSpeed = nextGameSpeed;
        Stop();
        Reset();
    } else if (code == COMMAND_STOP) {
        Stop();
    }
}

void GameLevel::Update(float elapsedSeconds) {
    if (!device) return;
    const std::uint8_t* keys = InputStateTable::Instance().Row(0);
    const auto down = [keys](std::uint8_t key) { return (keys[key] & KEY_DOWN_BIT) != 0; };
    const auto pressed = [&](std::uint8_t key) { return down(key) && (previousKeys[key] & KEY_DOWN_BIT) == 0; };
    // A frame that starts a new game steps at the new game's speed from its start, as the same
    // frame does when the game is replayed on a new level.
    if (pressed(DIK_R) || (pressed(DIK_RETURN) && hud && hud->ended)) gameSpeed = nextGameSpeed;
    // At full speed the step is the clamped step itself (times exactly 1).
    const float dt = ClampTimeStep(elapsedSeconds) * (static_cast<float>(gameSpeed) / 100.0f);
    gameStep = dt;
    simulator->Advance(dt);

    if (pressed(DIK_R)) {
        Stop();
        Reset();
    }
    if (pressed(DIK_RETURN) && hud && hud->ended) {
        Stop();
        Reset();
    }
    if (down(DIK_V) && down(DIK_E) && down(DIK_L) && down(DIK_K) && world) world->attractJewels = true;
    if (ball) {
        if (down(DIK_A) || down(DIK_NUMPAD7)) ball->TurnLeft(TURN_RATE * dt);
        if (down(DIK_D) || down(DIK_NUMPAD9)) ball->TurnRight(TURN_RATE * dt);
        if (down(DIK_UP) || down(DIK_NUMPAD8)) ball->PushForward(PUSH_RATE * dt);
        if (down(DIK_DOWN) || down(DIK_NUMPAD2)) ball->PushBackward(PUSH_RATE * dt);
        if (down(DIK_LEFT) || down(DIK_NUMPAD4)) ball->PushLeft(PUSH_RATE * dt);
        if (down(DIK_RIGHT) || down(DIK_NUMPAD6)) ball->PushRight(PUSH_RATE * dt);
        if (down(DIK_SPACE)) ball->Jump(JUMP_IMPULSE);
    }

    if (ball) {
        ball->Update(dt);
        camera.target = ball->Position();
        camera.heading = ball->Heading();
        camera.Update(dt);
    }
    if (skyBox) {
        skyBox->position = camera.eye;
        skyBox->Update(dt);
    }
    if (world) {
        if (ball && ball->Model()) {
            const Matrix& placement = ball->Model()->baseMatrix;
            world->UpdateJewels(placement(3, 0), placement(3, 1), placement(3, 2));
        }
        world->Update(dt);
    }
    if (hud) {
        if (world) hud->jewelCount = world->collectedCount;
        if (ball) hud->ballFell = ball->Fell();
        hud->Update(dt);
    }
    std::copy(keys, keys + InputStateTable::KEYS, previousKeys.begin());
}

void GameLevel::Render() {
    RenderScene();
    RenderHud();
}

void GameLevel::RenderScene() {
    if (!device) return;
    device->SetTransform(TS_WORLD, MatrixIdentity());
    device->SetTransform(TS_VIEW, camera.view);
    device->SetTransform(TS_PROJECTION, camera.projection);
    device->SetRenderState(RS_ZWRITEENABLE, 1);
    device->SetRenderState(RS_ZENABLE, ZB_TRUE);
    device->SetRenderState(RS_LIGHTING, 1);
    // The sky box is drawn first, and the ground hides most of it. Once the ground covers what
    // lies behind it, drawing the ground first gives the same picture, and the depth test then
    // spares the rasterizer the hidden part of the sky.
    const bool groundFirst = world && world->worldModel && world->worldModel->DrawsOpaque();
    if (groundFirst) world->RenderGround();
    if (skyBox) skyBox->Render();
    if (world && !groundFirst) world->RenderGround();
    if (world) world->RenderPieces();
    if (ball) ball->Render();
}

void GameLevel::RenderHud() {
    if (!device) return;
    // The HUD is drawn at the back buffer's own size over a scene that may be scaled.
    device->EndScenePass();
    if (hud) hud->Render();
}

void GameLevel::OnDeviceRestored() {
    if (!device) return;
    const SurfaceDesc target = device->GetBackBufferDesc();
    camera.SetView({10000.0f, 25000.0f, 50000.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    camera.SetProjection(0.7853982f, static_cast<float>(target.width) / static_cast<float>(target.height), 0.1f,
                         100000.0f);
}

}  // namespace tamrix
