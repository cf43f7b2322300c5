// Loading, placing, skinning and drawing of a model's frame tree.
#include "models/ModelHierarchy.h"

#include <cstring>
#include <vector>

#include "models/internal/HierarchyAllocator.h"
#include "platform/scenefile/SceneFile.h"

namespace tamrix {
namespace {

// Loads a scene file into a tree of frames and mesh containers, then places and draws it. The
// constructor builds the tree through a HierarchyAllocator, hands named frames to the animation
// controller if there is one, and binds bones to frames. Advance sets the animation time,
// recomputes the combined matrices and steps the clip; DrawHierarchy reads those matrices, so
// Advance has to run first. Skinned containers share one bone matrix buffer, refilled for each
// container just before it is drawn.
constexpr const char* TAG_NO_CLIP = "[no_mvc]";
constexpr const char* TAG_NO_TEXT = "[no_text]";

}  // namespace

ModelHierarchy::ModelHierarchy(std::string_view path, std::string_view textureFolder, RenderDevice& renderDevice,
                               bool fullMips, TextureCache& cache)
    : device(renderDevice), textureCache(cache), fullMipChain(fullMips) {
    SceneLoadResult loaded = LoadSceneFile(path);
    // Leaves rootFrame null, and Advance and DrawHierarchy then return at once.
    if (!loaded.scene || loaded.scene->frames.empty()) return;
    HierarchyAllocator allocator(*this, std::string(textureFolder));
    // Top-level frames after the first become the root's siblings.
    std::unique_ptr<ModelFrame>* link = &rootFrame;
    for (const SceneFrame& top : loaded.scene->frames) {
        *link = BuildFrames(allocator, top);
        // link points at the empty slot for the next frame, so the siblings keep the file's order
        // without a search for the end of the chain.
        link = &(*link)->frameSibling;
    }
    animationController = std::move(loaded.scene->animation);
    if (animationController) RegisterAnimatedFrames(rootFrame.get());
    BindBoneFrames();
}

// Takes the tree apart through the allocator, since plain member destruction would free the
// containers without handing their textures back to the cache.
ModelHierarchy::~ModelHierarchy() {
    HierarchyAllocator allocator(*this, std::string());
    DestroyFrames(allocator, std::move(rootFrame));
}

std::unique_ptr<ModelFrame> ModelHierarchy::BuildFrames(HierarchyAllocator& allocator, const SceneFrame& source) {
    std::unique_ptr<ModelFrame> frame = allocator.CreateFrame(source.name);
    frame->transformationMatrix = source.transform;
    std::unique_ptr<ModelMeshContainer>* containerLink = &frame->meshContainer;
    for (const SceneMesh& mesh : source.meshes) {
        // A refused mesh leaves containerLink where it is, so the next accepted one fills the same
        // slot and the chain has no gap.
        if (auto container = allocator.CreateMeshContainer(mesh)) {
            *containerLink = std::move(container);
            containerLink = &(*containerLink)->nextMeshContainer;
        }
    }
    std::unique_ptr<ModelFrame>* childLink = &frame->frameFirstChild;
    for (const SceneFrame& child : source.children) {
        *childLink = BuildFrames(allocator, child);
        childLink = &(*childLink)->frameSibling;
    }
    return frame;
}

// Siblings are handled in the loop and only children recurse, so the call depth follows the
// nesting of the tree, not the length of a sibling chain.
void ModelHierarchy::DestroyFrames(HierarchyAllocator& allocator, std::unique_ptr<ModelFrame> frame) {
    while (frame) {
        std::unique_ptr<ModelMeshContainer> container = std::move(frame->meshContainer);
        while (container) {
            // Detached first: destroying a container with its chain still attached would free the
            // rest without releasing their textures.
            std::unique_ptr<ModelMeshContainer> next = std::move(container->nextMeshContainer);
            allocator.DestroyMeshContainer(std::move(container));
            container = std::move(next);
        }
        DestroyFrames(allocator, std::move(frame->frameFirstChild));
        // Moved out for the same reason, as the frame's destructor would otherwise take its
        // remaining siblings with it.
        std::unique_ptr<ModelFrame> sibling = std::move(frame->frameSibling);
        allocator.DestroyFrame(std::move(frame));
        frame = std::move(sibling);
    }
}

void ModelHierarchy::RegisterAnimatedFrames(ModelFrame* frame) {
    for (; frame; frame = frame->frameSibling.get()) {
        // The controller gets the address of a matrix inside the frame. Frames live on the heap
        // and are not moved after building, so the address holds until the tree is destroyed.
        if (frame->name) animationController->RegisterFrame(*frame->name, &frame->transformationMatrix);
        RegisterAnimatedFrames(frame->frameFirstChild.get());
    }
}

// Gives the container its own mesh for the skinned vertices, while sourceMesh keeps the unskinned
// ones as the input of each update.
Result ModelHierarchy::PrepareSkinnedMesh(ModelMeshContainer& container) {
    const Mesh& source = *container.sourceMesh;
    std::vector<std::uint32_t> attributes(source.FaceCount());
    for (const AttributeRange& range : source.AttributeTable()) {
        // Expands ranges into one id per face: faceStart 4, faceCount 2 and attributeId 1 set
        // entries 4 and 5 to 1.
        for (std::uint32_t f = 0; f < range.faceCount; ++f) attributes[range.faceStart + f] = range.attributeId;
    }
    container.mesh = device.CreateMesh(source.Vertices(), source.Indices(), attributes);
    if (!container.mesh) return ERR_OUTOFMEMORY;
    container.mesh->SetVertexColors(source.HasVertexColors());
    container.attributeRanges = container.mesh->AttributeTable();
    const std::uint32_t bones = container.skinInfo->BoneCount();
    // The shared buffer only grows. Containers with 12, 8 and 20 bones leave it at 20, enough for
    // DrawContainer to fill it without checking the size.
    if (bones > boneMatrixCapacity) {
        boneMatrices.resize(bones);
        boneMatrixCapacity = bones;
    }
    return RESULT_OK;
}

Result ModelHierarchy::BindBoneFrames() {
    Result result = RESULT_OK;
    auto bind = [&](auto& self, ModelFrame* frame) -> void {
        for (; frame && Succeeded(result); frame = frame->frameSibling.get()) {
            for (ModelMeshContainer* c = frame->meshContainer.get(); c && Succeeded(result);
                 c = c->nextMeshContainer.get()) {
                if (!c->skinInfo) continue;
                c->boneFrameMatrices.assign(c->skinInfo->BoneCount(), nullptr);
                for (std::uint32_t i = 0; i < c->skinInfo->BoneCount(); ++i) {
                    // The search starts at the root, because a bone's frame may lie anywhere in
                    // the tree and not just below the mesh.
                    ModelFrame* bone = FindFrame(rootFrame.get(), c->skinInfo->BoneName(i));
                    if (!bone) {
                        // Ends the whole walk, as the loops all test result; containers not
                        // reached yet keep an empty boneFrameMatrices.
                        result = ERR_FAIL;
                        break;
                    }
                    // Stores the address, not the matrix, so each later ComputeCombinedTransforms
                    // is seen without binding again.
                    c->boneFrameMatrices[i] = &bone->combined;
                }
            }
            if (Succeeded(result)) self(self, frame->frameFirstChild.get());
        }
    };
    bind(bind, rootFrame.get());
    return result;
}

void ModelHierarchy::Advance(float t, float dt) {
    if (!rootFrame) return;
    // Scaling comes first, in the model's own space, then world. The pulse is added to each axis:
    // a scale of 1.0 with a pulse of 0.2 gives 1.2.
    placement = MatrixScaling(scale[0] + scalePulse, scale[1] + scalePulse, scale[2] + scalePulse) * world;
    // Has to come before the combined transforms, which are computed from the local matrices the
    // controller writes.
    if (animationController) animationController->SetTime(static_cast<double>(t));
    ComputeCombinedTransforms(rootFrame.get(), &placement);
    StepClip(dt);
}

void ModelHierarchy::ComputeCombinedTransforms(ModelFrame* frame, const Matrix* parent) {
    for (; frame; frame = frame->frameSibling.get()) {
        // Computed before the recursion, because the children take this matrix as their parent.
        // Siblings all use the same parent.
        frame->combined = parent ? frame->transformationMatrix * *parent : frame->transformationMatrix;
        ComputeCombinedTransforms(frame->frameFirstChild.get(), &frame->combined);
    }
}

void ModelHierarchy::DrawHierarchy() {
    if (!rootFrame) return;
    DrawFrameTree(rootFrame.get(), true, true);
}

// A frame's meshes are drawn first, then its whole sibling chain, then its first child; both
// get the frame's flags. A named frame decides both overlay passes by its own name; an unnamed
// frame (an empty name, or none for the loader's frame of loose meshes) keeps the flags of the
// frame walked just before it (its previous sibling, else its parent). The walk keeps its own
// stack, so long sibling chains cannot exhaust the call stack.
void ModelHierarchy::DrawFrameTree(ModelFrame* frame, bool clipAllowed, bool textAllowed) {
    struct Pending {
        ModelFrame* frame;
        bool clipAllowed, textAllowed;
    };
    std::vector<Pending> pending{{frame, clipAllowed, textAllowed}};
    while (!pending.empty()) {
        Pending next = pending.back();
        pending.pop_back();
        if (!next.frame) continue;
        if (next.frame->name && !next.frame->name->empty()) {
            next.clipAllowed = next.frame->name->find(TAG_NO_CLIP) == std::string::npos;
            next.textAllowed = next.frame->name->find(TAG_NO_TEXT) == std::string::npos;
        }
        for (ModelMeshContainer* c = next.frame->meshContainer.get(); c; c = c->nextMeshContainer.get()) {
            DrawContainer(*c, *next.frame, next.clipAllowed, next.textAllowed);
        }
        // The child goes on the stack below the sibling, so the sibling is taken first. For A with
        // child B and sibling C, the order is A, C, C's children, B.
        pending.push_back({next.frame->frameFirstChild.get(), next.clipAllowed, next.textAllowed});
        pending.push_back({next.frame->frameSibling.get(), next.clipAllowed, next.textAllowed});
    }
}

// Gives true only if no material, texture or vertex colour in the tree rules it out; a null root
// also gives true. The clip and text passes are not considered.
bool ModelHierarchy::DrawsOpaque(bool lit) const {
    std::vector<const ModelFrame*> pending{rootFrame.get()};
    while (!pending.empty()) {
        const ModelFrame* frame = pending.back();
        pending.pop_back();
        if (!frame) continue;
        for (const ModelMeshContainer* c = frame->meshContainer.get(); c; c = c->nextMeshContainer.get()) {
            if (c->mesh->HasVertexColors()) return false;
            for (std::size_t i = 0; i < c->materials.size(); ++i) {
                const float alpha = BasePassAlpha(c->materials[i].diffuse.a);
                // Lit drawing needs an alpha of at least 1, unlit drawing only one above 0. The
                // negated comparisons make a NaN alpha count as not opaque.
                if ((lit && !(alpha >= 1.0f)) || (!lit && !(alpha > 0.0f))) return false;
                if (i < c->textures.size() && c->textures[i] && !c->textures[i]->Opaque()) return false;
            }
        }
        pending.push_back(frame->frameFirstChild.get());
        pending.push_back(frame->frameSibling.get());
    }
    return true;
}

void ModelHierarchy::DrawContainer(ModelMeshContainer& container, const ModelFrame& frame, bool clipAllowed,
                                   bool textAllowed) {
    auto drawSubset = [&](std::uint32_t subset) {
        // Subset numbers of skinned meshes come from the attribute ranges and may exceed the
        // material list.
        if (subset >= container.materials.size()) return;
        Material& material = container.materials[subset];
        // The passes below overwrite the material's diffuse colour in place, so it is kept here
        // and put back at the end. Without that, the next draw would start from an overlay's white
        // and faded alpha.
        const ColorValue diffuse = material.diffuse;
        material.ambient = ambientOverride;
        material.specular = specularOverride;
        material.power = powerOverride;

        auto pass = [&](const std::shared_ptr<Texture>& texture) {
            if (device.WarmingUp()) {
                // Whatever the fade stands at now, play draws the pass both translucent and
                // opaque, and the two blend differently.
                device.SetTexture(0, texture);
                for (const float alpha : {0.5f, 1.0f}) {
                    material.diffuse.a = alpha;
                    device.SetMaterial(material);
                    device.DrawSubset(*container.mesh, subset);
                }
                return;
            }
            // A pass faded out completely is skipped before any device state is set for it.
            if (material.diffuse.a <= 0.0f) return;
            device.SetMaterial(material);
            device.SetTexture(0, texture);
            device.DrawSubset(*container.mesh, subset);
        };
        material.diffuse.a = BasePassAlpha(diffuse.a);
        pass(container.textures[subset]);
        if (clipAllowed && clipTexture) {
            // The overlay is drawn in white with its own alpha. A diffuse alpha of 1,
            // clipAlphaOffset 0.25, fade 0.25 and alphaScale 1 give 0.5.
            material.diffuse = {1.0f, 1.0f, 1.0f, (diffuse.a - clipAlphaOffset - fade) * alphaScale};
            pass(clipTexture);
        }
        if (!textPassSuspended && textTexture && textPassEnabled && textAllowed) {
            // textFade is subtracted as well, so the text can fade while the model and clip stay.
            material.diffuse = {1.0f, 1.0f, 1.0f, (diffuse.a - textAlphaOffset - textFade - fade) * alphaScale};
            pass(textTexture);
        }
        material.diffuse = diffuse;
    };
    if (!container.skinInfo) {
        device.SetTransform(TS_WORLD, frame.combined);
        for (std::uint32_t i = 0; i < container.materials.size(); ++i) drawSubset(i);
        return;
    }
    const std::uint32_t bones = container.skinInfo->BoneCount();
    for (std::uint32_t i = 0; i < bones; ++i) {
        // Binding may have stopped early, so both a short list and a null entry are expected here
        // and give the identity.
        const Matrix* boneFrame = i < container.boneFrameMatrices.size() ? container.boneFrameMatrices[i] : nullptr;
        // The bone offset applies first, then the bone frame's combined matrix.
        boneMatrices[i] = boneFrame ? container.boneOffsets[i] * *boneFrame : MatrixIdentity();
    }
    // The combined matrices already include the placement, so the skinned vertices come out in
    // world space. A world transform here would place them twice.
    device.SetTransform(TS_WORLD, MatrixIdentity());
    MeshVertex* destination = container.mesh->LockVertices();
    container.skinInfo->UpdateSkinnedMesh(std::span<const Matrix>(boneMatrices.data(), bones),
                                          container.sourceMesh->Vertices(),
                                          std::span<MeshVertex>(destination, container.mesh->VertexCount()));
    container.mesh->UnlockVertices();
    for (const AttributeRange& range : container.attributeRanges) drawSubset(range.attributeId);
}

}  // namespace tamrix
