// State bookkeeping shared by every render device backend.
#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <cmath>

namespace tamrix {

// Seeds and maintains the tables of state that a draw reads. The constructor writes only the
// non-zero defaults; every other table entry stays 0 from the header's initialisers, which leaves
// alpha blending off and the ambient colour black. Setters check their index against the table
// size, store, and count the call, so a rejected call changes neither the state nor the counter.
// Getters take the same bounds but have no error channel, so a bad index yields 0 or an identity
// matrix.
DeviceState::DeviceState() {
    renderStates[RS_ZENABLE] = ZB_TRUE;
    renderStates[RS_ZWRITEENABLE] = 1;
    renderStates[RS_SRCBLEND] = BLEND_ONE;
    renderStates[RS_DESTBLEND] = BLEND_ZERO;
    renderStates[RS_CULLMODE] = CULL_CCW;
    renderStates[RS_LIGHTING] = 1;
    renderStates[RS_BLENDOP] = BLENDOP_ADD;
    for (std::uint32_t stage = 0; stage < MAX_TEXTURE_STAGES; ++stage) {
        auto& s = stageStates[stage];
        s[TSS_COLOROP] = stage == 0 ? TOP_MODULATE : TOP_DISABLE;
        s[TSS_COLORARG1] = TA_TEXTURE;
        s[TSS_COLORARG2] = TA_CURRENT;
        s[TSS_ALPHAOP] = stage == 0 ? TOP_SELECTARG1 : TOP_DISABLE;
        s[TSS_ALPHAARG1] = TA_TEXTURE;
        s[TSS_ALPHAARG2] = TA_CURRENT;
        auto& sampler = samplerStates[stage];
        sampler[SAMP_ADDRESSU] = TADDRESS_WRAP;
        sampler[SAMP_ADDRESSV] = TADDRESS_WRAP;
        sampler[SAMP_ADDRESSW] = TADDRESS_WRAP;
        sampler[SAMP_MAGFILTER] = TEXF_POINT;
        sampler[SAMP_MINFILTER] = TEXF_POINT;
        sampler[SAMP_MIPFILTER] = TEXF_NONE;
    }
}

Result RenderDevice::SetTransform(TransformType type, const Matrix& matrix) {
    switch (type) {
        case TS_WORLD: state.world = matrix; break;
        case TS_VIEW: state.view = matrix; break;
        case TS_PROJECTION: state.projection = matrix; break;
        // TransformType values are sparse, so a switch picks the matrix; an unknown type returns
        // here before the counter moves.
        default: return ERR_INVALIDCALL;
    }
    ++stateChanges;
    return RESULT_OK;
}

Matrix RenderDevice::GetTransform(TransformType type) const {
    switch (type) {
        case TS_WORLD: return state.world;
        case TS_VIEW: return state.view;
        case TS_PROJECTION: return state.projection;
    }
    // Reached only for a type SetTransform would refuse. The caller cannot tell this from a stored
    // identity matrix.
    return MatrixIdentity();
}

Result RenderDevice::SetRenderState(RenderStateType type, std::uint32_t value) {
    // The bound is the table size, not the list of named states: 200 has no name but is stored,
    // while 256 is refused.
    if (type >= RS_COUNT) return ERR_INVALIDCALL;
    state.renderStates[type] = value;
    // Counts calls, not differences: setting the same value twice adds two.
    ++stateChanges;
    return RESULT_OK;
}

std::uint32_t RenderDevice::GetRenderState(RenderStateType type) const {
    return type < RS_COUNT ? state.renderStates[type] : 0;
}

Result RenderDevice::SetTextureStageState(std::uint32_t stage, TextureStageStateType type, std::uint32_t value) {
    if (stage >= MAX_TEXTURE_STAGES || type >= TSS_COUNT) return ERR_INVALIDCALL;
    state.stageStates[stage][type] = value;
    ++stateChanges;
    return RESULT_OK;
}

std::uint32_t RenderDevice::GetTextureStageState(std::uint32_t stage, TextureStageStateType type) const {
    return stage < MAX_TEXTURE_STAGES && type < TSS_COUNT ? state.stageStates[stage][type] : 0;
}

Result RenderDevice::SetSamplerState(std::uint32_t sampler, SamplerStateType type, std::uint32_t value) {
    if (sampler >= MAX_TEXTURE_STAGES || type >= SAMP_COUNT) return ERR_INVALIDCALL;
    state.samplerStates[sampler][type] = value;
    ++stateChanges;
    return RESULT_OK;
}

std::uint32_t RenderDevice::GetSamplerState(std::uint32_t sampler, SamplerStateType type) const {
    return sampler < MAX_TEXTURE_STAGES && type < SAMP_COUNT ? state.samplerStates[sampler][type] : 0;
}

Result RenderDevice::SetLight(std::uint32_t index, const Light& light) {
    if (index >= MAX_LIGHTS) return ERR_INVALIDCALL;
    // Stores the description only; whether the light is on is a separate flag that LightEnable
    // sets.
    state.lights[index] = light;
    ++stateChanges;
    return RESULT_OK;
}

Result RenderDevice::LightEnable(std::uint32_t index, bool enable) {
    if (index >= MAX_LIGHTS) return ERR_INVALIDCALL;
    state.lightEnabled[index] = enable;
    ++stateChanges;
    return RESULT_OK;
}

Result RenderDevice::SetMaterial(const Material& material) {
    state.material = material;
    ++stateChanges;
    return RESULT_OK;
}

Result RenderDevice::SetTexture(std::uint32_t stage, std::shared_ptr<Texture> texture) {
    if (stage >= MAX_TEXTURE_STAGES) return ERR_INVALIDCALL;
    // Replacing the pointer drops the device's reference to the previous texture, which is
    // destroyed here if nothing else holds it.
    state.textures[stage] = std::move(texture);
    ++stateChanges;
    return RESULT_OK;
}

void RenderDevice::SetSceneScale(float scale) {
    // NaN is tested first because std::clamp would pass it through, its comparisons all being
    // false. Other values are limited: 0.1 becomes 0.25 and 2 becomes 1. The scale lies outside
    // DeviceState, so ResetStates and EndWarmUp leave it alone.
    sceneScale = std::isnan(scale) ? 1.0f : std::clamp(scale, MIN_SCENE_SCALE, 1.0f);
}

}  // namespace tamrix
