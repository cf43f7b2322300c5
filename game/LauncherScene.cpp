// The scene root's lifetime and the fixed device set-up and frame drawing of the launcher.
#include "game/LauncherScene.h"

namespace tamrix {

LauncherScene::~LauncherScene() {
    DestroyDeviceObjects();
}

// The root is made just once, so a second call without DestroyDeviceObjects in between adds
// another level to the same tree.
void LauncherScene::CreateDeviceObjects(RenderDevice& device, const LevelFactory& makeLevel) {
    if (root == nullptr) {
        // The launcher is the root's only owner; its count stays 0 until the final Release.
        root = new SceneRoot;
    }
    // Calling an empty std::function throws, so a missing factory is treated like one that returns
    // null.
    SceneNode* level = makeLevel ? makeLevel(device) : nullptr;
    if (level != nullptr) {
        root->AddChild(level);
        level->Command(COMMAND_START, nullptr);
    }
}

void LauncherScene::RestoreDeviceObjects(RenderDevice& device, const SurfaceDesc& backBuffer) {
    camera.SetView(Vector3(0.0f, 0.0f, -400.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    // The casts keep the aspect ratio from being cut to a whole number: 640 by 480 gives 1.33,
    // where integer division would give 1.
    camera.SetProjection(FIELD_OF_VIEW, static_cast<float>(backBuffer.width) / static_cast<float>(backBuffer.height),
                         NEAR_PLANE, FAR_PLANE);
    device.SetTransform(TS_VIEW, camera.view);
    device.SetTransform(TS_PROJECTION, camera.projection);

    Material material;
    material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    material.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    device.SetMaterial(material);
    device.SetRenderState(RS_AMBIENT, AMBIENT_COLOR);

    Light light;
    light.type = LIGHT_DIRECTIONAL;
    light.diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
    light.ambient = {0.7f, 0.7f, 0.7f, 0.0f};
    // Down and along +z, the way the camera looks, so the faces turned towards the eye are lit.
    light.direction[1] = -1.0f;
    light.direction[2] = 1.0f;
    device.SetLight(0, light);
    device.LightEnable(0, true);
    device.SetRenderState(RS_LIGHTING, 1);

    device.SetTextureStageState(0, TSS_COLORARG1, TA_TEXTURE);
    device.SetTextureStageState(0, TSS_COLORARG2, TA_DIFFUSE);
    device.SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
    device.SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    for (SamplerStateType filter : {SAMP_MINFILTER, SAMP_MAGFILTER, SAMP_MIPFILTER}) {
        device.SetSamplerState(0, filter, TEXF_LINEAR);
    }
    device.SetRenderState(RS_ZENABLE, ZB_TRUE);
    device.SetRenderState(RS_DITHERENABLE, 1);
    if (root != nullptr) {
        root->OnDeviceRestored();
    }
}

void LauncherScene::Update(float elapsedSeconds) {
    if (root != nullptr) {
        root->Update(elapsedSeconds);
    }
}

void LauncherScene::Render(RenderDevice& device) {
    // Depth 1.0 is the far plane, so whatever is drawn in front of it passes the first depth test.
    device.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, CLEAR_COLOR, 1.0f);
    // EndScene must pair with a BeginScene that succeeded, so a failure leaves before both the
    // drawing and EndScene.
    if (device.BeginScene() < 0) {
        return;
    }
    device.SetTransform(TS_WORLD, MatrixIdentity());
    // Scaling in a world matrix also stretches the normals; normalizing them again keeps a model's
    // brightness independent of its size.
    device.SetRenderState(RS_NORMALIZENORMALS, 1);
    if (root != nullptr) {
        root->Render();
    }
    device.EndScene();
}

// Render has to run between the two warm-up calls, because drawing code such as
// World::RenderPieces asks the device whether it is warming up.
void LauncherScene::WarmUp(RenderDevice& device) {
    device.BeginWarmUp();
    Render(device);
    device.Present();
    device.EndWarmUp();
}

void LauncherScene::InvalidateDeviceObjects() {
    if (root != nullptr) {
        root->OnDeviceLost();
    }
}

void LauncherScene::DestroyDeviceObjects() {
    if (root != nullptr) {
        root->Release();
        // Clearing the pointer lets the destructor follow an explicit call without a second
        // Release, and lets CreateDeviceObjects build a new root.
        root = nullptr;
    }
}

}  // namespace tamrix
