// A loaded `.x` model: its frame tree placed in the world each frame, its animation, and the
// drawing of its meshes in up to three passes per material (own texture, clip overlay, text
// overlay), with the "[no_mvc]" and "[no_text]" frame tags switching the overlays off.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "math/Matrix.h"
#include "models/ModelFrame.h"
#include "models/TextureCache.h"
#include "overlay/ClipPlayer.h"
#include "platform/render/RenderDevice.h"
#include "platform/scenefile/AnimationController.h"
#include "scene/RefCounted.h"

namespace tamrix {

class HierarchyAllocator;

class ModelHierarchy : public RefCounted {
public:
    // Loads the file at once; rootFrame stays null when it does not load. Material textures are
    // looked up in textureFolder and shared through cache.
    ModelHierarchy(std::string_view path, std::string_view textureFolder, RenderDevice& device, bool fullMipChain,
                   TextureCache& cache = TextureCache::Instance());
    ~ModelHierarchy() override;

    std::int32_t GetKind() const override { return KIND_MODELHIERARCHY; }

    // Places the frames for animation time t (seconds), then steps the clip overlay by dt.
    // Does nothing without a root frame.
    void Advance(float t, float dt);
    // Draws every mesh with the device's current states; nothing without a root frame.
    void DrawHierarchy();
    // Whether each mesh's base pass, as DrawHierarchy would draw it now, fully covers what lies
    // behind it: alpha 1 from the material (lit) or none (unlit), no vertex colours, textures
    // without translucent texels. Clip and text passes draw over the base pass and do not count.
    bool DrawsOpaque(bool lit) const;
    // combined = local x parent (local alone without parent) over frame, its siblings and children.
    static void ComputeCombinedTransforms(ModelFrame* frame, const Matrix* parent);
    // Replaces the clip overlay by the clip in the file, or by none when it is not a clip file.
    void AttachClip(std::string_view path);
    // Zeroes the rows of the clip texture that the clip's canvas covers.
    void ClearClipTexture();
    // Points every bone of every skinned mesh at the combined matrix of the frame named after
    // it. Stops at the first bone without a frame with ERR_FAIL; such bones draw as identity.
    Result BindBoneFrames();

    RenderDevice& device;
    TextureCache& textureCache;
    std::shared_ptr<Texture> textTexture;
    std::shared_ptr<Texture> clipTexture;
    std::unique_ptr<ModelFrame> rootFrame;
    std::unique_ptr<AnimationController> animationController;
    std::vector<Matrix> boneMatrices;  // shared by all skinned meshes; only grows
    std::uint32_t boneMatrixCapacity = 0;
    Matrix world;
    Matrix placement;
    const bool fullMipChain;

    // Drawing parameters, written by the owner.
    ColorValue ambientOverride{0.4f, 0.4f, 0.4f, 1.0f};
    ColorValue specularOverride{0.7f, 0.7f, 0.7f, 1.0f};
    float powerOverride = 20.0f;
    float baseAlphaOffset = 1.0f;
    float clipAlphaOffset = 1.0f;
    float textAlphaOffset = 1.0f;
    float alphaScale = 0.0f;
    float textFade = 0.0f;
    float scalePulse = 0.0f;
    float scale[3] = {1.0f, 1.0f, 1.0f};
    float fade = 0.0f;
    bool textPassSuspended = false;
    bool textPassEnabled = true;

    // The clip overlay: its movie, play position and last upload are the player's.
    ClipPlayer clipPlayer;
    std::int32_t clipSwitchSlot = 0;
    std::int32_t clipFramesPerSecond = 25;
    // Past any canvas, so the first upload after attaching clears the texture.
    ClipRect lastRect1{0, 9999, 0, 9999};
    ClipRect lastRect2{0, 9999, 0, 9999};

private:
    friend class HierarchyAllocator;

    std::unique_ptr<ModelFrame> BuildFrames(HierarchyAllocator& allocator, const SceneFrame& source);
    void DestroyFrames(HierarchyAllocator& allocator, std::unique_ptr<ModelFrame> frame);
    void RegisterAnimatedFrames(ModelFrame* frame);
    Result PrepareSkinnedMesh(ModelMeshContainer& container);
    // Plays the clip forward by dt and uploads its frame when it changed.
    void StepClip(float dt);
    // The alpha a base pass draws with for a material of diffuse alpha materialAlpha.
    float BasePassAlpha(float materialAlpha) const { return (materialAlpha - baseAlphaOffset - fade) * alphaScale; }
    void DrawFrameTree(ModelFrame* frame, bool clipAllowed, bool textAllowed);
    void DrawContainer(ModelMeshContainer& container, const ModelFrame& frame, bool clipAllowed, bool textAllowed);
};

}  // namespace tamrix
