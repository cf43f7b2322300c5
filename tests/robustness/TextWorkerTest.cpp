// Overlay clips and model nodes whose text changes every few frames, with both kinds of text
// worker running beside the frame thread: the frame keeps updating and drawing, owners are
// destroyed while a worker may run, and every owner ends with its latest accepted text drawn
// into its texture. Built with the thread sanitizer by scripts/tsan.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "models/GameModelDescriptors.h"
#include "models/ModelNode.h"
#include "overlay/OverlayClip.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int OWNER_COUNT = 3;
constexpr int FRAMES = 600;
constexpr int TEXT_EVERY = 4;
constexpr int REPLACE_EVERY = 97;

const char* const TRIANGLE_MODEL =
    "xof 0303txt 0032\nFrame Gem {\n"
    "Mesh { 3; 0.0;0.0;0.0;, 0.0;1.0;0.0;, 1.0;0.0;0.0;; 1; 3;0,1,2;;\n"
    " MeshMaterialList { 1; 1; 0;; Material { 1.0;1.0;1.0;1.0;; 5.0; 0.0;0.0;0.0;; 0.0;0.0;0.0;; } } }\n"
    "}\n";

bool HasVisiblePixel(const Texture& texture) {
    const std::uint32_t* pixels = texture.Pixels();
    return std::any_of(pixels, pixels + static_cast<std::size_t>(texture.Width()) * texture.Height(),
                       [](std::uint32_t argb) { return (argb >> 24) != 0; });
}

using ModelPointer = std::unique_ptr<ModelNode, void (*)(ModelNode*)>;

// One frame thread's worth of text owners: overlay clips and model nodes, replaced now and then.
class TextOwners {
public:
    explicit TextOwners(const std::filesystem::path& modelFile) {
        modelDescriptor = MakeGameModel(GameModel::JEWEL).descriptor;
        std::strncpy(modelDescriptor.fileName, modelFile.c_str(), MODEL_NAME_CAPACITY - 1);
        for (int i = 0; i < OWNER_COUNT; ++i) {
            clips.push_back(NewClip());
            models.push_back(NewModel());
        }
    }

    void SetText(const std::string& text) {
        for (std::size_t i = 0; i < clips.size(); ++i) {
            TextStyle clipStyle = clips[i]->Style();
            clipStyle.SetText(text + " / " + std::to_string(i));
            clips[i]->SetTextStyle(&clipStyle);
            TextStyle modelStyle = models[i]->textStyle;
            modelStyle.SetText(text + " / " + std::to_string(i));
            models[i]->SetTextStyle(&modelStyle);
        }
    }

    void Replace(int which) {
        const auto i = static_cast<std::size_t>(which % OWNER_COUNT);
        clips[i] = NewClip();
        models[i] = NewModel();
    }

    // Updates and draws everything; counts text textures taken up since the last frame.
    void Frame() {
        for (std::size_t i = 0; i < clips.size(); ++i) {
            clips[i]->Update(FRAME_SECONDS);
            models[i]->Update(FRAME_SECONDS);
            clips[i]->Render();
            models[i]->Render();
            clipTexturesTaken += IsNew(clipTextures, i, clips[i]->TextTexture().get());
            modelTexturesTaken += IsNew(modelTextures, i, models[i]->hierarchy->textTexture.get());
        }
        device.ClearDraws();
    }

    // Every owner shows its latest accepted text fully faded in, and no worker runs.
    bool Settled() const {
        return !TextWorkerBusy && !ModelTextWorkerBusy &&
               std::all_of(clips.begin(), clips.end(),
                           [](const auto& c) { return !c->IsRasterizing() && c->TextAlpha() == 1.0f && c->TextTexture(); }) &&
               std::all_of(models.begin(), models.end(), [](const auto& m) {
                   return !m->rasterizing && !m->textDirty && m->hierarchy->textFade == 0.0f && m->hierarchy->textTexture;
               });
    }

    RecordingRenderDevice device;
    std::vector<std::unique_ptr<OverlayClip>> clips;
    std::vector<ModelPointer> models;
    int clipTexturesTaken = 0;
    int modelTexturesTaken = 0;

private:
    std::unique_ptr<OverlayClip> NewClip() {
        auto clip = std::make_unique<OverlayClip>(nullptr, device);
        clip->Start();
        return clip;
    }
    ModelPointer NewModel() {
        auto* node = new ModelNode(&modelDescriptor, "Data", device, camera, true, cache);
        node->AddRef();
        node->Show();
        return {node, [](ModelNode* n) { n->Release(); }};
    }
    // 1 when owner i shows a text texture it did not show in the last frame.
    static int IsNew(std::vector<const Texture*>& shown, std::size_t i, const Texture* texture) {
        shown.resize(OWNER_COUNT, nullptr);
        const bool isNew = texture != nullptr && texture != shown[i];
        shown[i] = texture;
        return isNew ? 1 : 0;
    }

    Camera camera;
    TextureCache cache{[](RenderDevice&, std::string_view, std::int32_t, Format) { return std::shared_ptr<Texture>(); }};
    ModelDescriptor modelDescriptor;
    std::vector<const Texture*> clipTextures;
    std::vector<const Texture*> modelTextures;
};

TEST(TextWorkerTest, TextChangingEveryFewFramesWhileTheFrameRuns) {
    test::TempDir dir;
    TextOwners owners(dir.Write("gem.x", TRIANGLE_MODEL));
    for (const auto& model : owners.models) ASSERT_NE(model->hierarchy, nullptr);

    int replaced = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (frame % TEXT_EVERY == 0) owners.SetText("Jewels " + std::to_string(frame));
        // Now and then owners go away mid-run, their workers perhaps still running.
        if (frame % REPLACE_EVERY == 50) owners.Replace(replaced++);
        owners.Frame();
        // Frames take time, as on a real device, so workers finish while the frame runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Let the last workers finish and the new text fade in, with the frame still running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!owners.Settled() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        owners.Frame();
    }
    ASSERT_TRUE(owners.Settled());

    EXPECT_GT(replaced, 0);
    EXPECT_GT(owners.clipTexturesTaken, 0);
    EXPECT_GT(owners.modelTexturesTaken, 0);
    std::cout << owners.clipTexturesTaken << " clip and " << owners.modelTexturesTaken << " model text pictures taken\n";
    for (const auto& clip : owners.clips) {
        EXPECT_EQ(clip->Style().Text().rfind("Jewels ", 0), 0u) << clip->Style().Text();
        EXPECT_TRUE(HasVisiblePixel(*clip->TextTexture()));
    }
    for (const auto& model : owners.models) {
        EXPECT_EQ(model->textStyle.Text().rfind("Jewels ", 0), 0u) << model->textStyle.Text();
        EXPECT_TRUE(HasVisiblePixel(*model->hierarchy->textTexture));
    }
}

}  // namespace
}  // namespace tamrix
