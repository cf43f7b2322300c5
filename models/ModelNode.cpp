// The model node's construction from its descriptor, its per-frame step, its text worker and
// its drawing states.
#include "models/ModelNode.h"

#include <chrono>
#include <cmath>
#include <cstring>

#include "math/FastMath.h"
#include "overlay/TextRasterizer.h"
#include "platform/fs/FileSystem.h"
#include "scene/InputStateTable.h"

namespace tamrix {

bool ModelTextWorkerBusy = false;

namespace {

constexpr float TWO_PI = 6.2831855f;
constexpr float FADE_RATE = 4.0f;       // alpha per second of a fade in or out
constexpr float TEXT_FADE_RATE = 3.0f;  // text fade per second
constexpr int WORKER_WAIT_STEP_MS = 100;
constexpr int WORKER_WAIT_LIMIT_MS = 10000;

// Copies a fixed-size, possibly unterminated name into a terminated array of the same size.
void CopyName(char (&to)[MODEL_NAME_CAPACITY], const char (&from)[MODEL_NAME_CAPACITY]) {
    std::memcpy(to, from, MODEL_NAME_CAPACITY - 1);
    to[MODEL_NAME_CAPACITY - 1] = '\0';
}

std::string_view NameView(const char (&name)[MODEL_NAME_CAPACITY]) {
    return {name, strnlen(name, MODEL_NAME_CAPACITY)};
}

// A rising angle wraps to 0 above 2 pi, a falling one to 2 pi below 0.
void Turn(float& angle, float delta, bool rising) {
    if (rising) {
        angle += delta;
        if (angle > TWO_PI) angle = 0.0f;
    } else {
        angle -= delta;
        if (angle < 0.0f) angle = TWO_PI;
    }
}

// Moves value up (rising) or down by amount; once past limit it stays there and running ends.
void Ramp(float& value, float amount, bool rising, float limit, bool& running) {
    value += rising ? amount : -amount;
    if (rising ? value > limit : value < limit) {
        value = limit;
        running = false;
    }
}

// Integer part below 1 gives 1, above 128 gives 128.
float ClampSide(float side) {
    const float whole = std::trunc(side);
    if (whole < 1.0f) return 1.0f;
    if (whole > 128.0f) return 128.0f;
    return side;
}

// Integer part negative gives 0, past 128 - side gives 128 - side.
float ClampOrigin(float origin, float side) {
    const float whole = std::trunc(origin);
    if (whole < 0.0f) return 0.0f;
    if (whole > 128.0f - side) return 128.0f - side;
    return origin;
}

}  // namespace

ModelLight::ModelLight() {
    light.type = LIGHT_DIRECTIONAL;
    light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
    light.specular = {1.0f, 1.0f, 1.0f, 0.0f};
    light.ambient = {0.5f, 0.5f, 0.5f, 0.0f};
    light.direction[0] = light.direction[1] = light.direction[2] = 1.0f;
}

Vector3 ModelLightDirection(float yaw, float pitch) {
    return Normalize(-TransformNormal(Vector3{0.0f, 0.0f, 1.0f}, MatrixRotationYawPitchRoll(yaw, pitch, 0.0f)));
}

ModelNode::ModelNode(const ModelDescriptor* descriptor, std::mutex* sharedLock, std::string_view textureFolder,
                     RenderDevice& renderDevice, Camera& viewCamera, bool fullMipChain, TextureCache& cache)
    : device(renderDevice), camera(viewCamera), lock(sharedLock) {
    textStyle.shadowPercent = 12;
    std::memcpy(savedText, textStyle.text, TEXT_CAPACITY);
    if (!descriptor || !FileExists(NameView(descriptor->fileName))) return;

    tag = descriptor->tag;
    toggleKey = descriptor->toggleKey;
    toggleRow = descriptor->toggleRow >= 0 && descriptor->toggleRow < InputStateTable::ROWS ? descriptor->toggleRow : 0;
    for (int i = 0; i < 3; ++i) {
        spinSpeed[i] = descriptor->spinSpeed[i];
        orbitSpeed[i] = descriptor->orbitSpeed[i];
        spinDirection[i] = descriptor->spinDirection[i];
        orbitDirection[i] = descriptor->orbitDirection[i];
    }
    orbitRadius = descriptor->orbitRadius;
    CopyName(name, descriptor->name);

    hierarchy = new ModelHierarchy(NameView(descriptor->fileName), lock, textureFolder, device, fullMipChain, cache);
    hierarchy->AddRef();
    hierarchy->clipFramesPerSecond = descriptor->clipFramesPerSecond;
    hierarchy->clipSwitchSlot = descriptor->clipSwitchSlot;
    hierarchy->AttachClip(NameView(descriptor->clipFileName));

    if (const AnimationController* animation = hierarchy->animationController.get()) {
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
        l.baseDirection = ModelLightDirection(l.yaw, l.pitch);
        l.light.direction[0] = l.baseDirection.x;
        l.light.direction[1] = l.baseDirection.y;
        l.light.direction[2] = l.baseDirection.z;
    }

    hierarchy->ambientOverride = {descriptor->ambient[0], descriptor->ambient[1], descriptor->ambient[2], 1.0f};
    hierarchy->specularOverride = {descriptor->specular[0], descriptor->specular[1], descriptor->specular[2], 1.0f};
    hierarchy->powerOverride = descriptor->power;
    hierarchy->baseAlphaOffset = 1.0f - descriptor->opacity;
    hierarchy->clipAlphaOffset = 1.0f - descriptor->clipOpacity;
    hierarchy->textAlphaOffset = 1.0f - descriptor->textOpacity;

    framesPerSecond = descriptor->framesPerSecond;
    loopEnabled = descriptor->loopEnabled != 0;
    frameCount = RoundToNearest(static_cast<float>(framesPerSecond) * animationLength);
    // Without frames (no animation, or no frame rate) the loop times stay 0 rather than divide by 0.
    if (frameCount != 0) {
        loopStartTime = static_cast<float>(descriptor->loopFirst) * animationLength / static_cast<float>(frameCount);
        loopEndTime = static_cast<float>(descriptor->loopLast) * animationLength / static_cast<float>(frameCount);
    }

    baseMatrix = world = descriptor->placement;
    for (int i = 0; i < 3; ++i) hierarchy->scale[i] = descriptor->scale[i];

    textOnlyInLoop = descriptor->textOnlyInLoop != 0;
    pulseDownSpeed = descriptor->pulseDownSpeed;
    pulseUpSpeed = descriptor->pulseUpSpeed;
    pulseSmooth = descriptor->pulseSmooth != 0;
    pulseEnabled = descriptor->pulseEnabled != 0;

    textRect[2] = ClampSide(descriptor->textRect[2]);
    textRect[3] = ClampSide(descriptor->textRect[3]);
    textRect[0] = ClampOrigin(descriptor->textRect[0], textRect[2]);
    textRect[1] = ClampOrigin(descriptor->textRect[1], textRect[3]);

    fadeInEnabled = descriptor->fadeIn != 0;
    fadeOutEnabled = descriptor->fadeOut != 0;
    zoomAmplitude = descriptor->zoomAmplitude;
    zoomSpeed = descriptor->zoomSpeed;
}

ModelNode::~ModelNode() {
    if (rasterizing && textJob) {
        for (int waited = 0; !textJob->done && waited < WORKER_WAIT_LIMIT_MS; waited += WORKER_WAIT_STEP_MS) {
            std::this_thread::sleep_for(std::chrono::milliseconds(WORKER_WAIT_STEP_MS));
        }
        // A worker that is still busy works on its own copy of the job and may finish later.
        if (textJob->done) {
            textWorker.join();
        } else {
            textWorker.detach();
        }
        ModelTextWorkerBusy = false;
    }
    if (hierarchy) hierarchy->Release();
}

void ModelNode::Command(std::int32_t code, const void* param) {
    switch (code) {
        case COMMAND_START:
            if (stopped) Show();
            break;
        case COMMAND_STOP:
            loopReleased = true;
            break;
        case COMMAND_TOGGLE:
            if (stopped) {
                Show();
            } else {
                loopReleased = true;
            }
            break;
        case COMMAND_SET_CONTENT:
            SetTextStyle(static_cast<const TextStyle*>(param));
            break;
        default:
            break;
    }
}

void ModelNode::Show() {
    animationTime = 0.0f;
    stopped = false;
    loopReleased = false;
    if (hierarchy) hierarchy->alphaScale = 1.0f;
    if (fadeInEnabled) {
        fadingIn = true;
        fadingOut = false;
        if (hierarchy) hierarchy->alphaScale = 0.0f;
    }
    TextStyle restored = textStyle;
    std::memcpy(restored.text, savedText, TEXT_CAPACITY);
    SetTextStyle(&restored);
}

void ModelNode::Hide() {
    stopped = true;
    if (hierarchy) hierarchy->alphaScale = 0.0f;
    if (fadeOutEnabled) {
        fadingOut = true;
        fadingIn = false;
        if (hierarchy) hierarchy->alphaScale = 1.0f;
    }
}

void ModelNode::SetTextStyle(const TextStyle* style) {
    if (rasterizing || !style || *style == textStyle) return;
    textStyle = *style;
    textDirty = true;
    textFadingOut = true;
    textFadingIn = false;
}

void ModelNode::StartTextWorker() {
    textDirty = false;
    rasterizing = true;
    hierarchy->textPassSuspended = true;
    ModelTextWorkerBusy = true;
    textJob = std::make_shared<TextJob>();
    textWorker = std::thread([job = textJob, style = textStyle, rect = textRect, small = smallTextTexture] {
        job->image = RasterizeModelText(style, rect, small);
        job->done = true;
    });
}

void ModelNode::FinishTextWorker() {
    textWorker.join();
    std::optional<Image> image = std::move(textJob->image);
    textJob.reset();
    if (image) {
        std::unique_lock<std::mutex> guard;
        if (lock) guard = std::unique_lock<std::mutex>(*lock);
        if (image->Empty()) {
            hierarchy->textTexture.reset();
        } else {
            hierarchy->textTexture = device.CreateTexture(static_cast<std::uint32_t>(image->width),
                                                          static_cast<std::uint32_t>(image->height), 1, FORMAT_A8R8G8B8);
            LockedRect locked;
            if (hierarchy->textTexture && Succeeded(hierarchy->textTexture->LockRect(locked))) {
                for (int y = 0; y < image->height; ++y) {
                    std::memcpy(locked.bits + static_cast<std::ptrdiff_t>(y) * locked.pitch, &image->At(0, y),
                                static_cast<std::size_t>(image->width) * 4);
                }
                hierarchy->textTexture->UnlockRect();
                textFadingIn = true;
                textFadingOut = false;
            }
        }
    }
    hierarchy->textPassSuspended = false;
    rasterizing = false;
    ModelTextWorkerBusy = false;
}

void ModelNode::TurnLights(float dt) {
    for (ModelLight& l : lights) {
        Vector3 direction;
        if (l.spin.x <= 0.0f && l.spin.y <= 0.0f && l.spin.z <= 0.0f) {
            direction = l.baseDirection;
        } else {
            if (l.spin.x > 0.0f) {
                Turn(l.angle.x, dt * l.spin.x, true);
                direction.y += FastCos(l.angle.x);
                direction.z += FastSin(l.angle.x);
            }
            if (l.spin.y > 0.0f) {
                Turn(l.angle.y, dt * l.spin.y, false);
                direction.x += FastCos(l.angle.y);
                direction.z += FastSin(l.angle.y);
            }
            if (l.spin.z > 0.0f) {
                Turn(l.angle.z, dt * l.spin.z, false);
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
    world = baseMatrix;
    if (orbitRadius > 0.0f) {
        const bool rises[3] = {orbitDirection[0] == 0, orbitDirection[1] != 0, orbitDirection[2] != 0};
        for (int k = 0; k < 3; ++k) {
            if (!(orbitSpeed[k] > 0.0f)) continue;
            Turn(orbitPhase[k], dt * orbitSpeed[k], rises[k]);
            const float c = orbitRadius * FastCos(orbitPhase[k]);
            const float s = orbitRadius * FastSin(orbitPhase[k]);
            const Matrix offset = k == 0 ? MatrixTranslation(0.0f, c, s)
                                  : k == 1 ? MatrixTranslation(c, 0.0f, s)
                                           : MatrixTranslation(c, s, 0.0f);
            world = offset * world;
        }
    }
    const bool rises[3] = {spinDirection[0] == 0, spinDirection[1] == 0, spinDirection[2] != 0};
    Matrix (*const rotation[3])(float) = {MatrixRotationX, MatrixRotationY, MatrixRotationZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (!(spinSpeed[axis] > 0.0f)) continue;
        Turn(spinAngle[axis], dt * spinSpeed[axis], rises[axis]);
        world = rotation[axis](spinAngle[axis]) * world;
    }
}

void ModelNode::Update(float dt) {
    if (!hierarchy) return;
    if (rasterizing && textJob && textJob->done) FinishTextWorker();
    ModelHierarchy& h = *hierarchy;
    if (textDirty && !rasterizing && !ModelTextWorkerBusy && h.textFade == 1.0f) {
        StartTextWorker();
        return;
    }
    if (fadeInEnabled && fadingIn) Ramp(h.alphaScale, FADE_RATE * dt, true, 1.0f, fadingIn);
    if (fadeOutEnabled && fadingOut) Ramp(h.alphaScale, FADE_RATE * dt, false, 0.0f, fadingOut);
    if (textFadingOut) Ramp(h.textFade, TEXT_FADE_RATE * dt, true, 1.0f, textFadingOut);
    if (textFadingIn) Ramp(h.textFade, TEXT_FADE_RATE * dt, false, 0.0f, textFadingIn);
    if (h.textTexture && h.alphaScale == 0.0f && !rasterizing) {
        std::memcpy(savedText, textStyle.text, TEXT_CAPACITY);
        h.textTexture.reset();
        textStyle.SetText("");
        h.clipTexture.reset();
    }
    if (h.alphaScale > 0.0f) {
        if (pulseEnabled) {
            if (pulseFalling) {
                pulse -= dt * pulseDownSpeed;
                if (pulse < 0.0f) {
                    pulse = 0.0f;
                    pulseFalling = false;
                }
            } else {
                pulse += dt * pulseUpSpeed;
                if (pulse > 1.0f) {
                    pulse = 1.0f;
                    pulseFalling = true;
                }
            }
            h.fade = pulseSmooth ? pulse : (pulseFalling ? 0.0f : 1.0f);
        } else {
            h.fade = 0.0f;
        }
        if (zoomAmplitude > 0.0f) {
            if (zoomFalling) {
                h.scalePulse -= dt * zoomSpeed;
                if (h.scalePulse < 0.0f) {
                    h.scalePulse = 0.0f;
                    zoomFalling = false;
                }
            } else {
                h.scalePulse += dt * zoomSpeed;
                if (h.scalePulse > zoomAmplitude) {
                    h.scalePulse = zoomAmplitude;
                    zoomFalling = true;
                }
            }
        } else {
            h.scalePulse = 0.0f;
        }
        TurnLights(dt);
    }
    if (!stopped) {
        if (animationLength > 0.0f) {
            animationTime += dt;
            if (loopEnabled && !loopReleased && (animationTime > loopEndTime || animationTime >= animationLength)) {
                animationTime = loopStartTime;
            }
            if (animationTime < 0.0f) animationTime = animationLength;
            if (animationTime > animationLength) Hide();
        } else if (loopReleased) {
            Hide();
        }
    }
    if (h.alphaScale > 0.0f) BuildWorld(dt);
    if (toggleKey != 0) {
        if (InputStateTable::Instance().Get(toggleRow, toggleKey) & 0x80) {
            keyDown = true;
        } else {
            keyDown = false;
            keyHandled = false;
        }
        if (keyDown && !keyHandled) {
            keyHandled = true;
            if (stopped) {
                Show();
            } else {
                loopReleased = true;
            }
        }
    }
    if (h.alphaScale > 0.0f) {
        h.world = world;
        h.Advance(animationTime, dt);
    }
}

void ModelNode::Render() {
    if (!hierarchy) return;
    if (stopped && !((fadeInEnabled && fadingIn) || (fadeOutEnabled && fadingOut))) return;
    device.SetRenderState(RS_ALPHABLENDENABLE, 1);
    device.SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device.SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device.SetRenderState(RS_BLENDOP, BLENDOP_ADD);
    device.SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    device.SetTransform(TS_PROJECTION, camera.projection);
    device.SetTransform(TS_VIEW, camera.view);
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
                device.LightEnable(i, false);
            }
        }
    } else {
        device.SetRenderState(RS_LIGHTING, 0);
    }
    hierarchy->textPassEnabled =
        !(textOnlyInLoop && loopEnabled && (animationTime < loopStartTime || animationTime > loopEndTime));
    hierarchy->DrawHierarchy();
}

}  // namespace tamrix
