// The world: its three models, the jewel places read from the jewel-position model, jewel
// attraction, pick-up and shrinking, and the sounds.
#include "game/World.h"

#include <cmath>
#include <cstring>

#include "game/internal/MemberNodes.h"
#include "models/ModelNode.h"
#include "platform/audio/SoundSegment.h"
#include "scene/SoundNode.h"

namespace tamrix {
namespace {

constexpr float PHASE_STEP = 0.2f;
// Neighbouring jewels start 0.2 apart in their animation, at 0, 0.2, 0.4 and so on, and the row
// begins again at 0 once the sum passes this value.
constexpr float PHASE_RESTART = 2.0f;
constexpr float ATTRACTION_GAIN = 2.0f;
constexpr float ATTRACTION_DECREMENT = 0.001f;

void ShowWhenStopped(ModelNode* model, float dt) {
    if (!model) return;
    model->Update(dt);
    if (model->stopped) model->Show();
}

}  // namespace

World::World(RenderDevice& renderDevice, Camera& camera, MusicManager* audio) : device(renderDevice) {
    worldModel = MakeModelNode(MakeGameModel(GameModel::WORLD), device, camera);
    worldModel->lightingEnabled = true;
    arrowsModel = MakeModelNode(MakeGameModel(GameModel::ARROWS), device, camera);
    jewelModel = MakeModelNode(MakeGameModel(GameModel::JEWEL), device, camera);
    PlaceJewels(camera);
    // The two sound pointers stay null from here on, which is why each later use tests them, and
    // the segment as well where one is needed.
    if (!audio) return;
    jewelSound = MakeSoundNode(audio, "Data\\Jewel.wav");
    if (jewelSound->Segment()) jewelSound->Segment()->SetVolume(WORLD_JEWEL_SOUND_VOLUME, 0);
    music = MakeSoundNode(audio, "Data\\Music.wav");
    if (music->Segment()) {
        music->Segment()->SetRepeatForever();
        music->Segment()->SetGroup(SoundGroup::MUSIC);
    }
}

// The jewels stand at the root frame's direct children of the jewel-position model, in order;
// a model that is missing or does not load gives no jewels.
void World::PlaceJewels(Camera& camera) {
    // The places are loaded with the jewel's own setup, in which just the file name is replaced.
    GameModelSetup setup = MakeGameModel(GameModel::JEWEL);
    std::strncpy(setup.descriptor.fileName, "Data\\JewelsPos.x", sizeof setup.descriptor.fileName - 1);
    ModelNode* places = MakeModelNode(setup, device, camera);
    const ModelFrame* root = places->hierarchy ? places->hierarchy->rootFrame.get() : nullptr;
    float phase = 0.0f;
    // The walk takes the root's first child and then its siblings, never their children, and stops
    // when the jewel array is full.
    for (const ModelFrame* frame = root ? root->frameFirstChild.get() : nullptr;
         frame && jewelCount < WORLD_MAX_JEWELS; frame = frame->frameSibling.get()) {
        Jewel& jewel = jewels[jewelCount];
        // The position is the child's own translation row; the root frame's transformation is not
        // applied to it.
        const Matrix& local = frame->transformationMatrix;
        jewel.position = jewel.basePosition = {local(3, 0), local(3, 1), local(3, 2)};
        jewel.active = true;
        jewel.size = 1.0f;
        jewel.phase = phase;
        ++jewelCount;
        phase += PHASE_STEP;
        if (phase > PHASE_RESTART) phase = 0.0f;
    }
    // The positions were copied by value, so the temporary model can go now. No frame pointer may
    // be kept past this line.
    places->Release();
}

World::~World() {
    ReleaseMember(worldModel);
    ReleaseMember(arrowsModel);
    ReleaseMember(jewelModel);
    ReleaseMember(jewelSound);
    ReleaseMember(music);
}

// Works with the time step that Update stored last, so the pull follows the frame time only when
// Update runs each frame. Jewels are pulled first and tested for pick-up afterwards, at their new
// places.
void World::UpdateJewels(float bx, float by, float bz) {
    const Vector3 ball{bx, by, bz};
    if (attractJewels) {
        float gain = ATTRACTION_GAIN * lastElapsed;
        // A gain above 1 would carry a jewel past the ball after a long frame.
        if (gain > 1.0f) gain = 1.0f;
        for (int i = 0; i < jewelCount; ++i) {
            Jewel& jewel = jewels[i];
            if (!jewel.active) continue;
            // Each active jewel gets a slightly weaker pull than the one before, so they string
            // out instead of moving as one. A step of 0.016 s starts from 0.032: the first moves
            // 3.1 % of its distance, the second 3.0 %, down to a floor of 0.1 %.
            gain -= ATTRACTION_DECREMENT;
            if (gain < ATTRACTION_DECREMENT) gain = ATTRACTION_DECREMENT;
            jewel.position = jewel.position + (ball - jewel.position) * gain;
        }
    }
    for (int i = 0; i < jewelCount; ++i) {
        Jewel& jewel = jewels[i];
        if (!jewel.active) continue;
        if (Length(jewel.position - ball) < WORLD_PICKUP_RADIUS) {
            // An inactive jewel is skipped by both loops, so it is counted and heard once.
            // RenderPieces goes on drawing it while it shrinks.
            jewel.active = false;
            ++collectedCount;
            if (jewelSound && jewelSound->Segment()) jewelSound->Segment()->Play();
        }
    }
}

void World::Update(float dt) {
    // Kept for UpdateJewels and RenderPieces, which are given no time step of their own.
    lastElapsed = dt;
    ShowWhenStopped(worldModel, dt);
    ShowWhenStopped(arrowsModel, dt);
    ShowWhenStopped(jewelModel, dt);
}

void World::RenderGround() {
    if (worldModel) worldModel->Render();
}

// The choice goes straight into the loaded hierarchy and is not remembered, so a call made without
// one has no effect. The model's own red level stands for all three colour channels.
void World::SetBrightJewels(bool bright) {
    if (!jewelModel || !jewelModel->hierarchy) return;
    const ModelDescriptor& own = MakeGameModel(GameModel::JEWEL).descriptor;
    const float ambient = bright ? WORLD_BRIGHT_JEWEL_AMBIENT : own.ambient[0];
    const float specular = bright ? WORLD_BRIGHT_JEWEL_SPECULAR : own.specular[0];
    jewelModel->hierarchy->ambientOverride = {ambient, ambient, ambient, 1.0f};
    jewelModel->hierarchy->specularOverride = {specular, specular, specular, 1.0f};
}

void World::RenderPieces() {
    if (arrowsModel) arrowsModel->Render();
    if (!jewelModel) return;
    // A warm-up needs one jewel for the states all of them draw with, and moves none.
    if (device.WarmingUp()) {
        jewelModel->Render();
        return;
    }
    // One model serves all jewels, so its place, animation time and scale must be set anew before
    // each draw, or a jewel would show the values of the one before.
    for (int i = 0; i < jewelCount; ++i) {
        Jewel& jewel = jewels[i];
        if (!jewel.active && !(jewel.size > 0.0f)) continue;
        jewelModel->baseMatrix(3, 0) = jewel.position.x;
        jewelModel->baseMatrix(3, 1) = jewel.position.y;
        jewelModel->baseMatrix(3, 2) = jewel.position.z;
        jewelModel->animationTime = jewel.phase;
        if (jewelModel->hierarchy) {
            for (float& axis : jewelModel->hierarchy->scale) axis = jewel.size;
        }
        jewelModel->Update(lastElapsed);
        // Update has advanced the shared model's time; saving it here gives each jewel an
        // animation that runs on from frame to frame.
        jewel.phase = jewelModel->animationTime;
        if (!jewel.active) {
            // At 2.5 per second a collected jewel goes from full size to nothing in 0.4 s,
            // whatever the frame rate. The model already has its scale, so the smaller size shows
            // in the next frame.
            jewel.size -= lastElapsed * WORLD_SHRINK_RATE;
            if (jewel.size < 0.0f) jewel.size = 0.0f;
        }
        jewelModel->Render();
    }
}

// The phases are left alone, so the jewels' animation runs on through a reset.
void World::Reset() {
    collectedCount = 0;
    for (int i = 0; i < jewelCount; ++i) {
        Jewel& jewel = jewels[i];
        jewel.position = jewel.basePosition;
        jewel.active = true;
        jewel.size = 1.0f;
    }
    if (music && music->Segment()) music->Segment()->Play();
}

void World::StopMusic() {
    if (music) music->Command(COMMAND_STOP, nullptr);
}

}  // namespace tamrix
