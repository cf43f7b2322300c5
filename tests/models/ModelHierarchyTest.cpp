// Loading, placing, tag rules, pass alphas, texture lookup and skinning of model hierarchies,
// drawn on the recording device.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "models/ModelHierarchy.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/support/MatrixMatchers.h"
#include "tests/support/ReferencedCubeX.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::MatrixNear;
using test::VectorNear;

// One triangle with one material of the given diffuse alpha and texture name ("" for none).
std::string Triangle(float alpha = 1.0f, const std::string& texture = "") {
    // The three diffuse channels differ, so a mixed-up channel would show in the tests that
    // compare colours. Alpha goes through std::to_string, which writes 1.0f as 1.000000.
    std::string t = "Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;\n"
                    " MeshMaterialList { 1; 1; 0;; Material { 0.25;0.5;0.75;" + std::to_string(alpha) +
                    ";; 5.0; 0.1;0.1;0.1;; 0.0;0.0;0.0;;";
    // The texture entry belongs inside the Material block, so it is added before the braces are
    // closed.
    if (!texture.empty()) t += " TextureFilename { \"" + texture + "\"; }";
    // The three braces close Material, MeshMaterialList and Mesh in that order.
    return t + " } } }\n";
}

// The body may hold a transform, meshes and further frames, so calls nest to build a tree. An
// empty name gives a frame the file leaves unnamed.
std::string Frame(const std::string& name, const std::string& body) { return "Frame " + name + " {\n" + body + "}\n"; }

struct ModelHierarchyTest : ::testing::Test {
    test::TempDir dir;
    RecordingRenderDevice device;
    std::vector<std::string> loads;
    std::vector<std::int32_t> mipRequests;
    // The loader notes what it was asked for, so the two lists show which lookups the cache could
    // not answer itself. They are declared before the cache and so outlive it, as the lambda
    // needs.
    TextureCache cache{[this](RenderDevice& d, std::string_view path, std::int32_t mips, Format format) {
        loads.emplace_back(path);
        mipRequests.push_back(mips);
        // The texture is 4 x 4 with one level whatever mip count was asked for. The request is
        // kept in mipRequests instead.
        return d.CreateTexture(4, 4, 1, format);
    }};

    // The caller gets the hierarchy with one reference and must end with Release. The hierarchy is
    // built on the fixture's device and cache, so that has to happen before the test is over.
    ModelHierarchy* Load(const std::string& body, bool fullMipChain = true) {
        const auto path = dir.Write("model.x", "xof 0303txt 0032\n" + body);
        auto* hierarchy = new ModelHierarchy(path.string(), "Data", device, fullMipChain, cache);
        hierarchy->AddRef();
        return hierarchy;
    }
    // Drawing parameters that draw every pass fully.
    static void ShowAll(ModelHierarchy& h, RenderDevice& device) {
        h.alphaScale = 1.0f;
        h.baseAlphaOffset = h.clipAlphaOffset = h.textAlphaOffset = 0.0f;
        // The overlay passes need a texture to draw. Two separate textures also let a test tell a
        // clip draw from a text draw by the texture bound.
        h.clipTexture = device.CreateTexture(2, 2, 1, FORMAT_A8R8G8B8);
        h.textTexture = device.CreateTexture(2, 2, 1, FORMAT_A8R8G8B8);
    }
    // The frame name of each mesh, to tell the draws apart.
    static void MeshNames(const ModelFrame* frame, std::map<const Mesh*, std::string>& names) {
        // Siblings are walked by the loop and children by recursion. One frame may carry a chain
        // of mesh containers, all entered under the same name.
        for (; frame; frame = frame->frameSibling.get()) {
            for (auto* c = frame->meshContainer.get(); c; c = c->nextMeshContainer.get()) {
                // The name is optional, and a missing one is treated like an empty one.
                const std::string name = frame->name.value_or("");
                names[c->mesh.get()] = name.empty() ? "(unnamed)" : name;
            }
            MeshNames(frame->frameFirstChild.get(), names);
        }
    }
};

TEST_F(ModelHierarchyTest, TagsDecideTheOverlayPassesPerNamedFrame) {
    ModelHierarchy* h = Load(Frame("Screen[no_mvc]", Triangle() + Frame("Glass", Triangle())) +
                             Frame("Panel[no_mvc][no_text]", Triangle() + Frame("", Triangle())) +
                             Frame("Lid[no_text]", Triangle()) + Frame("", Triangle()) +
                             Frame("Box[NO_MVC]", Triangle()));
    ASSERT_TRUE(h->rootFrame);
    ShowAll(*h, device);
    std::map<const Mesh*, std::string> names;
    MeshNames(h->rootFrame.get(), names);
    h->DrawHierarchy();
    // Per frame in draw order (a frame's meshes, its sibling chain, then its first child), which
    // passes drew: B base, C clip, T text.
    std::vector<std::string> passes;
    std::string current;
    const Mesh* last = nullptr;
    for (const DrawRecord& draw : device.Draws()) {
        // Draws of one mesh that follow each other form one entry, such as "Lid[no_text]:BC". A
        // change of mesh closes the entry and opens the next.
        if (draw.mesh != last) {
            if (last) passes.push_back(current);
            current = names[draw.mesh] + ":";
            last = draw.mesh;
        }
        const Texture* bound = draw.state.textures[0].get();
        // The triangles have no texture of their own, so a draw that binds neither overlay texture
        // is the base pass.
        current += bound == h->clipTexture.get() ? "C" : bound == h->textTexture.get() ? "T" : "B";
    }
    // No further mesh follows to close the last entry, so it is added here.
    passes.push_back(current);
    // An unnamed frame keeps the rule of the frame that leads to it: after Lid it draws BC, and
    // inside Panel it draws B, although Box was drawn just before. Glass has a name of its own, so
    // it does not take over the tag of Screen. The tag in capitals has no effect. Children appear
    // as the sibling chain unwinds, so Panel's child comes before Screen's.
    EXPECT_EQ(passes, (std::vector<std::string>{"Screen[no_mvc]:BT", "Panel[no_mvc][no_text]:B", "Lid[no_text]:BC",
                                                "(unnamed):BC", "Box[NO_MVC]:BCT", "(unnamed):B", "Glass:BCT"}));
    h->Release();
}

TEST_F(ModelHierarchyTest, PassAlphasFollowOffsetsFadeAndScale) {
    ModelHierarchy* h = Load(Frame("A", Triangle(1.0f)));
    ShowAll(*h, device);
    // The offsets are taken off the material alpha of 1. Base gets 1 - 0.25 = 0.75, clip 1 - 0.5 =
    // 0.5 and text 1 - 0 - 0.125 = 0.875. These fractions are exact in binary, so the colours can
    // be compared for equality.
    h->baseAlphaOffset = 0.25f;
    h->clipAlphaOffset = 0.5f;
    h->textAlphaOffset = 0.0f;
    h->textFade = 0.125f;
    h->DrawHierarchy();
    ASSERT_EQ(device.Draws().size(), 3u);
    EXPECT_EQ(device.Draws()[0].state.material.diffuse, (ColorValue{0.25f, 0.5f, 0.75f, 0.75f}));
    // The overlay passes use white in place of the material's colour, so the clip and the text
    // keep their own colours.
    EXPECT_EQ(device.Draws()[1].state.material.diffuse, (ColorValue{1, 1, 1, 0.5f}));
    EXPECT_EQ(device.Draws()[2].state.material.diffuse, (ColorValue{1, 1, 1, 0.875f}));

    struct Case {
        float fade, alphaScale;
        std::size_t draws;
    };
    // A full fade takes the alphas to zero or below, and a scale of 0 does so by multiplication,
    // so both draw nothing. The case with draws must stay last, because the check after the loop
    // reads its first draw.
    for (const Case c : {Case{1.0f, 1.0f, 0u}, Case{0.0f, 0.0f, 0u}, Case{0.3f, 0.5f, 3u}}) {
        device.ClearDraws();
        h->fade = c.fade;
        h->alphaScale = c.alphaScale;
        h->DrawHierarchy();
        EXPECT_EQ(device.Draws().size(), c.draws) << "fade " << c.fade << " scale " << c.alphaScale;
    }
    // The scale multiplies what is left after the subtractions: (1 - 0.25 - 0.3) * 0.5 = 0.225.
    EXPECT_FLOAT_EQ(device.Draws()[0].state.material.diffuse.a, (1.0f - 0.25f - 0.3f) * 0.5f);
    h->Release();
}

// Opaque only while every base pass covers what lies behind it: the material alpha (lit) after
// offsets, fade and scale, the textures' texels and the vertex colours all count.
TEST_F(ModelHierarchyTest, DrawsOpaqueWhileEveryBasePassCoversWhatIsBehind) {
    // A has a texture and B has none, so B depends on its material and vertex colours alone.
    ModelHierarchy* h = Load(Frame("A", Triangle(1.0f, "a.png")) + Frame("B", Triangle(1.0f)));
    ShowAll(*h, device);
    const std::shared_ptr<Texture> texture = h->rootFrame->meshContainer->textures.at(0);
    ASSERT_NE(texture, nullptr);
    // Writes one value to the 4 x 4 texels the fixture's loader made. The bounds are fixed to that
    // size.
    const auto fill = [&texture](std::uint32_t texel) {
        LockedRect locked;
        ASSERT_EQ(texture->LockRect(locked), RESULT_OK);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) reinterpret_cast<std::uint32_t*>(locked.bits + y * locked.pitch)[x] = texel;
        }
        texture->UnlockRect();
    };
    fill(0xFF804020);
    // The clip and text textures ShowAll made are clear, but they go over the base pass.
    EXPECT_TRUE(h->DrawsOpaque(true));

    // A fade of 0.25 brings the base alpha down to 0.75.
    h->fade = 0.25f;
    EXPECT_FALSE(h->DrawsOpaque(true)) << "fading";
    EXPECT_TRUE(h->DrawsOpaque(false)) << "unlit, the material's alpha does not show";
    h->fade = 0.0f;
    h->alphaScale = 0.0f;
    EXPECT_FALSE(h->DrawsOpaque(false)) << "unlit but not drawn: its overlays would show what is behind";
    h->alphaScale = 1.0f;

    // Alpha 0xFE is one step below full, and that is already enough to count as translucent.
    fill(0xFE804020);
    EXPECT_FALSE(h->DrawsOpaque(true)) << "a translucent texel";
    fill(0xFF804020);
    EXPECT_TRUE(h->DrawsOpaque(true)) << "written opaque again";

    // The change is made on B, the second frame. A single mesh that may let the background through
    // makes the whole model count as not opaque.
    h->rootFrame->frameSibling->meshContainer->mesh->SetVertexColors(true);
    EXPECT_FALSE(h->DrawsOpaque(true)) << "vertex colours";
    h->Release();
}

TEST_F(ModelHierarchyTest, MaterialsKeepTheirDiffuseAndTakeTheOverrides) {
    ModelHierarchy* h = Load(Frame("A", Triangle(0.5f)));
    ShowAll(*h, device);
    // The overrides are set after loading, so the draw below is what carries them into the
    // materials.
    h->ambientOverride = {0.1f, 0.2f, 0.3f, 1.0f};
    h->specularOverride = {0.4f, 0.5f, 0.6f, 1.0f};
    h->powerOverride = 33.0f;
    h->DrawHierarchy();
    // This is the container's own material, so the overrides are stored there as well as sent to
    // the device. The diffuse colour stays as the file gave it, alpha 0.5 included.
    const Material& m = h->rootFrame->meshContainer->materials.at(0);
    EXPECT_EQ(m.diffuse, (ColorValue{0.25f, 0.5f, 0.75f, 0.5f}));
    EXPECT_EQ(m.ambient, h->ambientOverride);
    EXPECT_EQ(m.specular, h->specularOverride);
    EXPECT_FLOAT_EQ(m.power, 33.0f);
    EXPECT_EQ(device.Draws().at(0).state.material.ambient, h->ambientOverride);
    h->Release();
}

TEST_F(ModelHierarchyTest, MeshWithoutMaterialsGetsAnInvisibleGreyMaterial) {
    // The mesh has no MeshMaterialList, so the loader has to supply the one material itself.
    ModelHierarchy* h = Load(Frame("A", "Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;; }\n"));
    ShowAll(*h, device);
    const auto& materials = h->rootFrame->meshContainer->materials;
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].diffuse, (ColorValue{0.5f, 0.5f, 0.5f, 0.0f}));
    EXPECT_EQ(materials[0].specular, materials[0].diffuse);
    h->DrawHierarchy();
    // With alpha 0 nothing is drawn, not even the clip and text passes whose textures ShowAll has
    // set.
    EXPECT_TRUE(device.Draws().empty());
    h->Release();
}

TEST_F(ModelHierarchyTest, TexturesAreLookedUpByFileNameInTheFolderAndHandedBack) {
    // The doubled escapes leave two backslashes in the file, where a backslash in a string is
    // itself escaped. The first two names differ in folder and slash style but end in the same
    // file name.
    ModelHierarchy* h = Load(Frame("A", Triangle(1.0f, "..\\\\art\\\\wood.dds") + Triangle(1.0f, "C:/x/wood.dds") +
                                            Triangle(1.0f, "stone.png")),
                             false);
    // Three meshes name textures, yet there are two loads: the folder written in the file is
    // dropped, and the second wood.dds is found in the cache. That is why its entry has two
    // holders.
    EXPECT_EQ(loads, (std::vector<std::string>{"Data\\wood.dds", "Data\\stone.png"}));
    EXPECT_EQ(mipRequests, (std::vector<std::int32_t>{TEXTURE_SINGLE_LEVEL, TEXTURE_SINGLE_LEVEL}));
    ASSERT_EQ(cache.Entries().size(), 2u);
    EXPECT_EQ(cache.Entries()[0].holders, 2u);
    EXPECT_EQ(cache.Entries()[0].format, FORMAT_DXT3);
    // ShowAll is not called, so there are no overlay textures and the three draws are the three
    // base passes.
    h->alphaScale = 1.0f;
    h->baseAlphaOffset = 0.0f;
    h->DrawHierarchy();
    ASSERT_EQ(device.Draws().size(), 3u);
    EXPECT_EQ(device.Draws()[0].state.textures[0], cache.Entries()[0].texture);
    h->Release();
    // Releasing the last reference destroys the hierarchy, which gives its holds back, and an
    // entry without holders leaves the cache.
    EXPECT_TRUE(cache.Entries().empty());

    // The cache is empty again, so this load reaches the loader and adds its own mip request at
    // the end of the list.
    Load(Frame("A", Triangle(1.0f, "a.png")), true)->Release();
    EXPECT_EQ(mipRequests.back(), TEXTURE_FULL_MIP_CHAIN);
}

TEST_F(ModelHierarchyTest, AdvancePlacesFramesUnderScaleAndWorld) {
    ModelHierarchy* h =
        Load(Frame("Root", "FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 1.0,0.0,0.0,1.0;; }\n" +
                               Frame("Child", "FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, "
                                              "0.0,2.0,0.0,1.0;; }\n" + Triangle())));
    h->world = MatrixTranslation(0, 0, 10);
    h->scale[0] = 2.0f;
    h->scalePulse = 1.0f;
    h->Advance(0.0f, 0.016f);
    // The pulse is added to the scale of each axis: x is 2 + 1 = 3, and y and z are 1 + 1 = 2.
    // Scaling stands before the translation, so the world offset of 10 is not scaled.
    const Matrix placement = MatrixScaling(3, 2, 2) * MatrixTranslation(0, 0, 10);
    EXPECT_TRUE(MatrixNear(h->placement, placement));
    const ModelFrame& child = *h->rootFrame->frameFirstChild;
    // Matrices apply from left to right: own transform, parent, placement. The child's origin goes
    // to (0, 2, 0), then (1, 2, 0), then scaled to (3, 4, 0), and ends at (3, 4, 10).
    EXPECT_TRUE(MatrixNear(child.combined, MatrixTranslation(0, 2, 0) * MatrixTranslation(1, 0, 0) * placement));
    h->alphaScale = 1.0f;
    h->baseAlphaOffset = 0.0f;
    h->DrawHierarchy();
    EXPECT_TRUE(MatrixNear(device.Draws().at(0).state.world, child.combined));
    h->Release();
}

TEST_F(ModelHierarchyTest, FileThatDoesNotLoadLeavesNoRootAndDrawsNothing) {
    auto* h = new ModelHierarchy((dir.Path() / "missing.x").string(), "Data", device, true, cache);
    EXPECT_FALSE(h->rootFrame);
    EXPECT_FALSE(h->animationController);
    h->alphaScale = 1.0f;
    // Both calls have to cope with a missing root and a missing animation controller.
    h->Advance(1.0f, 0.1f);
    h->DrawHierarchy();
    EXPECT_TRUE(device.Draws().empty());
    EXPECT_EQ(h->GetKind(), KIND_MODELHIERARCHY);
    // A new hierarchy starts without a reference, so one pair of AddRef and Release disposes of
    // it.
    h->AddRef();
    h->Release();
}

// Two bones: vertex 0 follows Upper fully, vertex 1 Lower fully, vertex 2 half and half.
std::string SkinnedModel(const std::string& lowerName) {
    // The weights name the bones Upper and Lower whatever lowerName is, so another name leaves the
    // second bone without a frame. Lower sits at (0, 1, 0) inside Upper and is turned by 90
    // degrees, which puts its origin at (0, 2, 0) in the model. The bone offsets move by -1 and -2
    // in y and so take each bone's origin to zero.
    return Frame("Upper", "FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,1.0,0.0,1.0;; }\n" +
                              Frame(lowerName, "FrameTransformMatrix { 0.0,1.0,0.0,0.0, -1.0,0.0,0.0,0.0, "
                                               "0.0,0.0,1.0,0.0, 0.0,1.0,0.0,1.0;; }\n")) +
           Frame("Skin",
                 "Mesh { 3; 0.0;1.0;0.0;, 1.0;2.0;0.0;, 0.0;2.0;1.0;; 1; 3;0,1,2;;\n"
                 " MeshMaterialList { 1; 1; 0;; Material { 1.0;1.0;1.0;1.0;; 0.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } }\n"
                 " SkinWeights { \"Upper\"; 2; 0, 2; 1.0, 0.5; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, "
                 "0.0,-1.0,0.0,1.0;; }\n"
                 " SkinWeights { \"Lower\"; 2; 1, 2; 1.0, 0.5; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, "
                 "0.0,-2.0,0.0,1.0;; } }\n");
}

TEST_F(ModelHierarchyTest, SkinnedMeshFollowsItsBones) {
    ModelHierarchy* h = Load(SkinnedModel("Lower"));
    h->world = MatrixTranslation(10, 0, 0);
    h->alphaScale = 1.0f;
    h->baseAlphaOffset = 0.0f;
    // Advance places the frames the bones follow, so it has to run before the draw that uses the
    // skinned vertices.
    h->Advance(0.0f, 0.0f);
    h->DrawHierarchy();
    ASSERT_EQ(device.Draws().size(), 1u);
    // The vertices already hold world positions after skinning. A world matrix on the device would
    // move them a second time.
    EXPECT_TRUE(MatrixNear(device.Draws()[0].state.world, MatrixIdentity()));
    const ModelMeshContainer& skin = *h->rootFrame->frameSibling->meshContainer;
    const auto& v = skin.mesh->Vertices();
    // Upper: offset (0,-1,0) then frame at (0,1,0) + world (10,0,0): (0,1,0) -> (10,1,0).
    EXPECT_TRUE(VectorNear(v[0].position, {10, 1, 0}));
    // Lower: offset (0,-2,0), turn 90 degrees about z (x -> y, y -> -x), then (0,2,0) + world.
    // (1,2,0) -> (1,0,0) -> (0,1,0) -> (10,3,0).
    EXPECT_TRUE(VectorNear(v[1].position, {10, 3, 0}));
    // Half of each: Upper (0,2,1) -> (10,2,1); Lower (0,2,1) -> (0,0,1) -> (0,0,1) -> (10,2,1).
    EXPECT_TRUE(VectorNear(v[2].position, {10, 2, 1}));
    // The source stays as loaded.
    EXPECT_TRUE(VectorNear(skin.sourceMesh->Vertices()[1].position, {1, 2, 0}));
    EXPECT_EQ(h->boneMatrixCapacity, 2u);
    h->Release();
}

TEST_F(ModelHierarchyTest, VertexColoursSurviveSkinningAndSetTheLayout) {
    std::string model = SkinnedModel("Lower");
    const std::string colours = " MeshVertexColors { 3; 0;1.0;0.0;0.0;1.0;;, 1;0.0;1.0;0.0;1.0;;, 2;0.0;0.0;1.0;0.5;;; }\n";
    // The first match is the start of the first weight block, so the colours land inside the Mesh
    // block, before the weights.
    model.insert(model.find(" SkinWeights"), colours);
    ModelHierarchy* h = Load(model + Frame("Plain", Triangle()));
    ShowAll(*h, device);
    // The skinned mesh is compared after a step and a draw, so the colours have been through
    // skinning by then.
    h->Advance(0.0f, 0.0f);
    h->DrawHierarchy();
    const ModelMeshContainer& skin = *h->rootFrame->frameSibling->meshContainer;
    EXPECT_TRUE(skin.sourceMesh->HasVertexColors());
    EXPECT_TRUE(skin.mesh->HasVertexColors());
    EXPECT_EQ(skin.mesh->Fvf(), FVF_XYZ | FVF_NORMAL | FVF_DIFFUSE | FVF_TEX1);
    const auto& v = skin.mesh->Vertices();
    EXPECT_EQ(v[0].diffuse, 0xFFFF0000u);
    EXPECT_EQ(v[1].diffuse, 0xFF00FF00u);
    // The file writes red, green, blue, alpha, while the vertex holds alpha in the top byte. An
    // alpha of 0.5 is 127.5 of 255 and is rounded up to 0x80.
    EXPECT_EQ(v[2].diffuse, 0x800000FFu);
    const ModelMeshContainer& plain = *h->rootFrame->frameSibling->frameSibling->meshContainer;
    // A mesh without colours in the file keeps the layout without a diffuse field, even next to a
    // coloured one.
    EXPECT_EQ(plain.mesh->Fvf(), FVF_XYZ | FVF_NORMAL | FVF_TEX1);
    h->Release();
}

// A bone with the empty name is not bound to a frame the file leaves unnamed.
TEST_F(ModelHierarchyTest, BoneWithTheEmptyNameFindsNoUnnamedFrame) {
    std::string model = SkinnedModel("");
    // The search includes the quotes, 7 characters in all, so it finds the bone name in the
    // weights. Frame names are written without quotes.
    model.replace(model.find("\"Lower\""), 7, "\"\"");
    ModelHierarchy* h = Load(model);
    // The frame's name is present but empty, so a plain comparison of names would match the empty
    // bone name. The bind has to refuse it.
    ASSERT_EQ(h->rootFrame->frameFirstChild->name, "");
    EXPECT_EQ(h->BindBoneFrames(), ERR_FAIL);
    h->Release();
}

TEST_F(ModelHierarchyTest, BoneWithoutAFrameIsDrawnWithTheIdentity) {
    ModelHierarchy* h = Load(SkinnedModel("Elbow"));
    // The failed bind is reported but does not stop the model from being stepped and drawn.
    EXPECT_EQ(h->BindBoneFrames(), ERR_FAIL);
    h->world = MatrixTranslation(10, 0, 0);
    h->alphaScale = 1.0f;
    h->baseAlphaOffset = 0.0f;
    h->Advance(0.0f, 0.0f);
    h->DrawHierarchy();
    const auto& v = h->rootFrame->frameSibling->meshContainer->mesh->Vertices();
    EXPECT_TRUE(VectorNear(v[0].position, {10, 1, 0}));
    // Vertex 1 hangs wholly on the missing bone and stays at its source position. The identity
    // replaces the whole product, so neither the bone offset nor the world's shift of 10 reaches
    // it, while vertex 0 still follows Upper.
    EXPECT_TRUE(VectorNear(v[1].position, {1, 2, 0}));
    h->Release();
}

TEST_F(ModelHierarchyTest, AnimationWritesLocalTransformsAtTheGivenTime) {
    // Key type 2 is a position. The keys lie at ticks 0 and 20, and at 10 ticks a second the time
    // 1.0 is tick 10, half way, so x is 2 of 4.
    ModelHierarchy* h = Load("AnimTicksPerSecond { 10; }\n" + Frame("Spin", Triangle()) +
                             "AnimationSet { Animation { { Spin } AnimationKey { 2; 2; 0;3;0.0,0.0,0.0;;, "
                             "20;3;4.0,0.0,0.0;;; } } }\n");
    ASSERT_TRUE(h->animationController);
    h->Advance(1.0f, 0.0f);
    EXPECT_TRUE(MatrixNear(h->rootFrame->combined, MatrixTranslation(2, 0, 0)));
    h->Release();
}

// The cube the file writes outside any frame is drawn once, with the matrix of the frame that
// refers to it, which its animation moves.
TEST_F(ModelHierarchyTest, ReferencedMeshIsDrawnInItsFrameAndMovesWithIt) {
    // The text is written as it stands, because Load would put a header of its own in front.
    const auto path = dir.Write("cube.x", test::REFERENCED_CUBE_X);
    auto* h = new ModelHierarchy(path.string(), "Data", device, true, cache);
    h->AddRef();
    ASSERT_TRUE(h->rootFrame);
    EXPECT_EQ(h->rootFrame->name, "CubeFrame");
    // The mesh outside the frames must not get a frame of its own as well, or the cube would be
    // drawn twice.
    EXPECT_FALSE(h->rootFrame->frameSibling);
    ASSERT_TRUE(h->rootFrame->meshContainer);
    EXPECT_EQ(h->rootFrame->meshContainer->name, "CubeMesh");
    h->alphaScale = 1.0f;
    h->baseAlphaOffset = 0.0f;
    h->world = MatrixTranslation(0, 0, 100);
    h->Advance(1.5f, 0.0f);  // half way from (10, 0, 0) to (10, 5, 0)
    h->DrawHierarchy();
    ASSERT_EQ(device.Draws().size(), 2u);  // one per material
    for (const DrawRecord& draw : device.Draws()) {
        EXPECT_EQ(draw.mesh, h->rootFrame->meshContainer->mesh.get());
        // The animated position (10, 2.5, 0) is combined with the world's shift of 100 in z.
        EXPECT_TRUE(MatrixNear(draw.state.world, MatrixTranslation(10, 2.5f, 100)));
    }
    h->Release();
}

}  // namespace
}  // namespace tamrix
