// The sky box: its model, following the eye, and the sampler and depth states around its draw.
#include "game/SkyBox.h"

#include "game/internal/MemberNodes.h"
#include "models/ModelNode.h"
#include "platform/render/RenderDevice.h"

namespace tamrix {
namespace {

void SetAddressing(RenderDevice& device, std::uint32_t mode) {
    device.SetSamplerState(0, SAMP_ADDRESSU, mode);
    device.SetSamplerState(0, SAMP_ADDRESSV, mode);
    device.SetSamplerState(0, SAMP_ADDRESSW, mode);
}

}  // namespace

SkyBox::SkyBox(RenderDevice& renderDevice, Camera& camera) : device(renderDevice) {
    model = MakeModelNode(MakeGameModel(GameModel::SKY_BOX), device, camera);
    // MakeModelNode has just set this flag from the setup, so the sky's own value must be written
    // afterwards.
    model->lightingEnabled = false;
}

SkyBox::~SkyBox() {
    ReleaseMember(model);
}

void SkyBox::Update(float dt) {
    if (!model || !model->hierarchy) return;
    // Row 3 holds the translation. The model is placed before its Update, and without a loaded
    // hierarchy nothing is moved or updated.
    model->baseMatrix(3, 0) = position.x;
    model->baseMatrix(3, 1) = position.y;
    model->baseMatrix(3, 2) = position.z;
    model->Update(dt);
    if (model->stopped) model->Show();
}

void SkyBox::Render() {
    // With wrap addressing, linear filtering at a texture's border blends in texels from the
    // opposite edge, which would show as seams between the faces of the box.
    SetAddressing(device, TADDRESS_CLAMP);
    if (model) model->Render();
    SetAddressing(device, TADDRESS_WRAP);
    device.SetRenderState(RS_ZWRITEENABLE, 1);
    device.SetRenderState(RS_ZENABLE, ZB_TRUE);
}

}  // namespace tamrix
