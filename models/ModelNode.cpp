// The model node's construction from its descriptor, its per-frame step, its text worker and
// its drawing states.
#include "models/ModelNode.h"

#include <cmath>
#include <cstring>

#include "math/FastMath.h"
#include "overlay/TextRasterizer.h"
#include "platform/fs/FileSystem.h"

namespace tamrix {

// Handed by reference to every node's ClipMotion base, so all model nodes share this one flag.
std::atomic<bool> ModelTextWorkerBusy{false};

namespace {

// Copies a fixed-size, possibly unterminated name into a terminated array of the same size.
void CopyName(char (&to)[MODEL_NAME_CAPACITY], const char (&from)[MODEL_NAME_CAPACITY]) {
    // The source may lack a terminator, so a fixed count is copied rather than a string. A name
    // that fills the whole array loses its last character to the terminator.
    std::memcpy(to, from, MODEL_NAME_CAPACITY - 1);
    to[MODEL_NAME_CAPACITY - 1] = '\0';
}

std::string_view NameView(const char (&name)[MODEL_NAME_CAPACITY]) {
    // The bounded length keeps an unterminated name from being read past its array. The view
    // points into the caller's array and is valid only as long as that is.
    return {name, strnlen(name, MODEL_NAME_CAPACITY)};
}

// Integer part below 1 gives 1, above 128 gives 128.
float ClampSide(float side) {
    const float whole = std::trunc(side);
    if (whole < 1.0f) return 1.0f;
    if (whole > 128.0f) return 128.0f;
    // The tests use the integer part, but the side keeps its fraction: 100.6 stays 100.6.
    return side;
}

// Integer part negative gives 0, past 128 - side gives 128 - side.
float ClampOrigin(float origin, float side) {
    const float whole = std::trunc(origin);
    if (whole < 0.0f) return 0.0f;
    // Keeps the rectangle's far edge within 128: with side 100, an origin of 40 becomes 28.
    if (whole > 128.0f - side) return 128.0f - side;
    return origin;
}

}  // namespace

// Starting values. For a node with a model, the ModelNode constructor replaces the diffuse colour
// and the direction, and keeps the type, specular and ambient set here.
ModelLight::ModelLight() {
    light.type = LIGHT_DIRECTIONAL;
    light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
    light.specular = {1.0f, 1.0f, 1.0f, 0.0f};
    light.ambient = {0.5f, 0.5f, 0.5f, 0.0f};
    light.direction[0] = light.direction[1] = light.direction[2] = 1.0f;
}

Vector3 ModelLightDirection(float yaw, float pitch) {
    // With yaw and pitch 0 the axis stays (0, 0, 1), and the result is (0, 0, -1).
    return Normalize(-TransformNormal(Vector3{0.0f, 0.0f, 1.0f}, MatrixRotationYawPitchRoll(yaw, pitch, 0.0f)));
}

// The hierarchy counts its text fade from 0 (shown) to 1 (gone).
ModelNode::ModelNode(const ModelDescriptor* descriptor, std::string_view textureFolder, RenderDevice& renderDevice,
                     Camera& viewCamera, bool fullMipChain, TextureCache& cache)
    : ClipMotion(ModelTextWorkerBusy, 1.0f), device(renderDevice), camera(viewCamera) {
    textStyle.shadowPercent = 12;
    // Leaves hierarchy null, which is a valid state: Update, Render, DrawsOpaque and the
    // destructor all test for it.
    if (!descriptor || !FileExists(NameView(descriptor->fileName))) return;

    tag = descriptor->tag;
    ReadMotion(*descriptor);
    CopyName(name, descriptor->name);

    hierarchy = new ModelHierarchy(NameView(descriptor->fileName), textureFolder, device, fullMipChain, cache);
    // The node's own reference, given back by Release in the destructor.
    hierarchy->AddRef();
    // Passes the addresses of the hierarchy's fields, so the motion code and the drawing code work
    // on the same three values without copying them each frame.
    BindLevels({&hierarchy->alphaScale, &hierarchy->textFade, &hierarchy->scalePulse});
    hierarchy->clipFramesPerSecond = descriptor->clipFramesPerSecond;
    hierarchy->clipSwitchSlot = descriptor->clipSwitchSlot;
    hierarchy->AttachClip(NameView(descriptor->clipFileName));

    if (const AnimationController* animation = hierarchy->animationController.get()) {
        // The length is the longest period over all animations of all sets: periods of 2 s and 3.5
        // s give 3.5. Without a controller it stays 0.
        double longest = 0.0;
        for (std::size_t s = 0; s < animation->AnimationSetCount(); ++s) {
            const AnimationSet& set = animation->GetAnimationSet(s);
            for (std::size_t i = 0; i < set.animations.size(); ++i) longest = std::max(longest, set.AnimationPeriod(i));
        }
        animationLength = static_cast<float>(longest);
    }

    for (int i = 0; i < MODEL_LIGHTS; ++i) {
        ModelLight& l = lights[i];
        l.enabled = descriptor->lightEnabled[i] != 0;
        const float* diffuse = descriptor->lightDiffuse[i];
        l.light.diffuse = {diffuse[0], diffuse[1], diffuse[2], diffuse[3]};
        l.spin = {descriptor->lightSpin[i][0], descriptor->lightSpin[i][1], descriptor->lightSpin[i][2]};
        l.yaw = descriptor->lightAngles[i][0];
        l.pitch = descriptor->lightAngles[i][1];
        // Kept apart from the light's current direction, because TurnLights goes back to it when
        // the light has no spin.
        l.baseDirection = ModelLightDirection(l.yaw, l.pitch);
        l.light.direction[0] = l.baseDirection.x;
        l.light.direction[1] = l.baseDirection.y;
        l.light.direction[2] = l.baseDirection.z;
    }

    hierarchy->ambientOverride = {descriptor->ambient[0], descriptor->ambient[1], descriptor->ambient[2], 1.0f};
    hierarchy->specularOverride = {descriptor->specular[0], descriptor->specular[1], descriptor->specular[2], 1.0f};
    hierarchy->powerOverride = descriptor->power;
    // The passes subtract an offset from alpha, so opacity is stored as its complement. Opacity
    // 0.8 gives offset 0.2, and a material of alpha 1 then draws its base pass at 0.8 when fade is
    // 0 and alphaScale is 1.
    hierarchy->baseAlphaOffset = 1.0f - descriptor->opacity;
    hierarchy->clipAlphaOffset = 1.0f - descriptor->clipOpacity;
    hierarchy->textAlphaOffset = 1.0f - descriptor->textOpacity;

    framesPerSecond = descriptor->framesPerSecond;
    // Loop points come as frame numbers and are turned into seconds below. At 30 frames per
    // second, a 4 s animation has 120 frames, so a loop from frame 30 to frame 90 runs from 1 s to
    // 3 s.
    frameCount = RoundToNearest(static_cast<float>(framesPerSecond) * animationLength);
    // Without frames (no animation, or no frame rate) the loop times stay 0 rather than divide by 0.
    if (frameCount != 0) {
        loopStartTime = static_cast<float>(descriptor->loopFirst) * animationLength / static_cast<float>(frameCount);
        loopEndTime = static_cast<float>(descriptor->loopLast) * animationLength / static_cast<float>(frameCount);
    }

    baseMatrix = world = descriptor->placement;
    for (int i = 0; i < 3; ++i) hierarchy->scale[i] = descriptor->scale[i];

    // Sides before origins, because the largest origin allowed depends on the clamped side.
    textRect[2] = ClampSide(descriptor->textRect[2]);
    textRect[3] = ClampSide(descriptor->textRect[3]);
    textRect[0] = ClampOrigin(descriptor->textRect[0], textRect[2]);
    textRect[1] = ClampOrigin(descriptor->textRect[1], textRect[3]);
}

ModelNode::~ModelNode() {
    WaitForTextWorker();
    if (hierarchy) hierarchy->Release();
}

void ModelNode::Command(std::int32_t code, const void* param) {
    // A true result asks for the node to be shown. That happens here, since Show also rewinds the
    // animation time, which this class holds.
    if (TakeCommand(code, param)) Show();
}

void ModelNode::Show() {
    animationTime = 0.0f;
    BeginShow();
}

void ModelNode::Hide() { BeginHide(); }

void ModelNode::FinishTextWorker() {
    std::optional<Image> image;
    // With nothing to take, the text pass keeps its present state, so it stays suspended while a
    // worker is still busy.
    if (!TakeTextImage(image)) return;
    // A worker that ended without an image leaves the old text texture in place. The text pass
    // resumes in both cases.
    if (image) ApplyTextImage(*image, device, hierarchy->textTexture);
    hierarchy->textPassSuspended = false;
}

PlayRange ModelNode::AnimationRange() const {
    return {animationLength, loopStartTime, loopEndTime, animationLength, false};
}

void ModelNode::TurnLights(float dt) {
    for (ModelLight& l : lights) {
        Vector3 direction;
        // Only positive rates count as spin. A light without any goes back to its base direction.
        if (l.spin.x <= 0.0f && l.spin.y <= 0.0f && l.spin.z <= 0.0f) {
            direction = l.baseDirection;
        } else {
            // Each spin adds a point on the unit circle around its axis, and the base direction
            // plays no part. With spin.y alone at 0.5 and dt 0.1, the angle moves by 0.05 radians,
            // and near angle 0 the light points along x. Several spins are summed without
            // normalising.
            if (l.spin.x > 0.0f) {
                TurnAngle(l.angle.x, dt * l.spin.x, true);
                direction.y += FastCos(l.angle.x);
                direction.z += FastSin(l.angle.x);
            }
            if (l.spin.y > 0.0f) {
                TurnAngle(l.angle.y, dt * l.spin.y, false);
                direction.x += FastCos(l.angle.y);
                direction.z += FastSin(l.angle.y);
            }
            if (l.spin.z > 0.0f) {
                TurnAngle(l.angle.z, dt * l.spin.z, false);
                direction.x += FastCos(l.angle.z);
                direction.y += FastSin(l.angle.z);
            }
        }
        l.light.direction[0] = direction.x;
        l.light.direction[1] = direction.y;
        l.light.direction[2] = direction.z;
    }
}

// Orbit and spin stand on the left of the placement, so they act in the model's own space.
void ModelNode::BuildWorld(float dt) {
    // Starts again from the placement each time, so orbit and spin do not pile up from frame to
    // frame.
    world = baseMatrix;
    // Comes before the loops, which read the orbit phases and spin angles.
    Turn(dt);
    for (int k = 0; k < 3; ++k) {
        if (!Orbits(k)) continue;
        const float c = orbitRadius * FastCos(orbitPhase[k]);
        const float s = orbitRadius * FastSin(orbitPhase[k]);
        // The offset lies in the plane across axis k: for k = 1, radius 2 and phase 0 it is about
        // (2, 0, 0).
        const Matrix offset = k == 0 ? MatrixTranslation(0.0f, c, s)
                              : k == 1 ? MatrixTranslation(c, 0.0f, s)
                                       : MatrixTranslation(c, s, 0.0f);
        world = offset * world;
    }
    Matrix (*const rotation[3])(float) = {MatrixRotationX, MatrixRotationY, MatrixRotationZ};
    for (int axis = 0; axis < 3; ++axis) {
        // Multiplied on after the orbit offsets, the rotations act on the model before them: it
        // turns about its own origin and is then moved out along the orbit.
        if (Spins(axis)) world = rotation[axis](spinAngle[axis]) * world;
    }
}

void ModelNode::Update(float dt) {
    if (!hierarchy) return;
    ModelHierarchy& h = *hierarchy;
    // Takes a finished image before a new worker may start.
    FinishTextWorker();
    // A worker that cannot start leaves the text as it is for the next update to try again.
    if (TextWorkerMayStart() && StartTextWorker([style = textStyle, rect = textRect, small = smallTextTexture] {
            return RasterizeModelText(style, rect, small);
        })) {
        // No text is drawn until FinishTextWorker has taken the result. The worker has its own
        // copies of style, rectangle and size flag, so later changes to the node do not reach it.
        h.textPassSuspended = true;
        return;
    }
    StepFades(dt);
    // Once the model has faded out completely and no worker runs, both overlay textures are let
    // go. StashText is called while the text texture still exists.
    if (h.textTexture && h.alphaScale == 0.0f && !rasterizing) {
        StashText();
        h.textTexture.reset();
        h.clipTexture.reset();
    }
    if (h.alphaScale > 0.0f) {
        StepPulseAndZoom(dt);
        // The pulse level is subtracted from the alpha of the base pass, which makes the model
        // blink.
        h.fade = PulseLevel();
        TurnLights(dt);
    }
    if (!stopped && StepPlayback(animationTime, dt, AnimationRange())) Hide();
    if (h.alphaScale > 0.0f) BuildWorld(dt);
    // Outside the visibility tests, so that the key also works while the model is hidden.
    if (ReadToggleKey()) Show();
    if (h.alphaScale > 0.0f) {
        // Set before Advance, which places the frames for this update.
        h.world = world;
        h.Advance(animationTime, dt);
    }
}

bool ModelNode::DrawsOpaque() const {
    return !hierarchy || !Visible() || hierarchy->DrawsOpaque(lightingEnabled);
}

void ModelNode::Render() {
    if (!hierarchy) return;
    // While the device warms up, even an invisible model is drawn.
    if (!Visible() && !device.WarmingUp()) return;
    device.SetRenderState(RS_ALPHABLENDENABLE, 1);
    device.SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device.SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device.SetRenderState(RS_BLENDOP, BLENDOP_ADD);
    device.SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    device.SetTransform(TS_PROJECTION, camera.projection);
    device.SetTransform(TS_VIEW, camera.view);
    // Depth is written although blending is on, so a translucent model still hides what is drawn
    // behind it later.
    device.SetRenderState(RS_ZWRITEENABLE, 1);
    device.SetRenderState(RS_ZENABLE, ZB_TRUE);
    device.SetRenderState(RS_CULLMODE, CULL_CCW);
    if (lightingEnabled) {
        device.SetRenderState(RS_LIGHTING, 1);
        device.SetRenderState(RS_SPECULARENABLE, 1);
        for (std::uint32_t i = 0; i < MODEL_LIGHTS; ++i) {
            if (lights[i].enabled) {
                device.LightEnable(i, true);
                device.SetLight(i, lights[i].light);
            } else {
                // Light states persist on the device, so an unused slot is switched off
                // explicitly, or a light left on by an earlier draw would shine on this model.
                device.LightEnable(i, false);
            }
        }
    } else {
        device.SetRenderState(RS_LIGHTING, 0);
    }
    // Depends on the animation time alone, and is kept apart from textPassSuspended, which follows
    // the worker.
    hierarchy->textPassEnabled = !TextOutsideLoop(animationTime, AnimationRange());
    hierarchy->DrawHierarchy();
}

}  // namespace tamrix
