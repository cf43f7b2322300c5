// Per-frame cost of a skinned, animated model (Advance + DrawHierarchy on the recording
// device, so the figure is the CPU side: animation, frame matrices, skinning, pass set-up) and
// the cost of loading a large `.x` file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "models/ModelHierarchy.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "platform/scenefile/SceneFile.h"

namespace tamrix {
namespace {

// A grid of quads (two triangles each) in two halves, each following one bone; the bones turn
// and move over a 2 s animation. Triangles: 2 x cells x cells.
std::string GridModel(int cells, bool skinned) {
    // Key times below are in ticks at 100 per second, so the last key at tick 200 falls at 2 s.
    std::string file = "xof 0303txt 0032\nAnimTicksPerSecond { 100; }\n";
    // Lower is a child of Upper, so any motion of Upper carries it along. Its matrix holds the
    // translation in the last row and puts it one unit up in y.
    file += "Frame Root { Frame Upper { FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, "
            "0.0,0.0,0.0,1.0;; } Frame Lower { FrameTransformMatrix { 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, "
            "0.0,0.0,1.0,0.0, 0.0,1.0,0.0,1.0;; } } } }\n";
    // A row of n cells needs n + 1 vertices: 50 cells give a side of 51 and 51 x 51 = 2,601
    // vertices.
    const int side = cells + 1;
    file += "Frame Skin { Mesh Grid { " + std::to_string(side * side) + ";\n";
    // Vertices go out row by row, so the vertex at (x, y) has index y * side + x. The faces and
    // the skin weights below rely on this order. In each list the last entry ends in a semicolon
    // instead of a comma, which closes the array.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            file += std::to_string(x * 0.01) + ";" + std::to_string(y * 0.01) + ";0.0;" +
                    (x == side - 1 && y == side - 1 ? ";\n" : ",\n");
        }
    }
    file += std::to_string(cells * cells * 2) + ";\n";
    for (int y = 0; y < cells; ++y) {
        for (int x = 0; x < cells; ++x) {
            // The corners of one cell, whose two triangles share the diagonal a-d. With side 51,
            // the cell x = 0, y = 1 gives a = 51, b = 52, c = 102 and d = 103.
            const int a = y * side + x, b = a + 1, c = a + side, d = c + 1;
            file += "3;" + std::to_string(a) + "," + std::to_string(c) + "," + std::to_string(d) + ";,\n";
            // Only the second triangle of the last cell can end the face list, so the first one
            // above takes a comma every time.
            file += "3;" + std::to_string(a) + "," + std::to_string(d) + "," + std::to_string(b) + ";" +
                    (y == cells - 1 && x == cells - 1 ? ";\n" : ",\n");
        }
    }
    file += "MeshTextureCoords { " + std::to_string(side * side) + ";\n";
    for (int i = 0; i < side * side; ++i) file += std::string("0.5;0.5;") + (i == side * side - 1 ? ";\n" : ",\n");
    file += "}\nMeshMaterialList { 1; 1; 0;; Material { 1.0;1.0;1.0;1.0;; 10.0; 1.0;1.0;1.0;; 0.0;0.0;0.0;; } }\n";
    if (skinned) {
        for (int half = 0; half < 2; ++half) {
            std::string indices, weights;
            int count = 0;
            for (int i = 0; i < side * side; ++i) {
                // i / side is the vertex's row. With side 51 the split is at 51 / 2 = 25: rows 0
                // to 24 (1,275 vertices) follow Upper and rows 25 to 50 (1,326) follow Lower. Each
                // vertex lands in exactly one half with weight 1.0, so no vertex blends two bones.
                if ((i / side < side / 2) != (half == 0)) continue;
                indices += (count ? "," : "") + std::to_string(i);
                weights += (count ? "," : "") + std::string("1.0");
                ++count;
            }
            file += "SkinWeights { \"" + std::string(half == 0 ? "Upper" : "Lower") + "\"; " + std::to_string(count) +
                    "; " + indices + "; " + weights +
                    "; 1.0,0.0,0.0,0.0, 0.0,1.0,0.0,0.0, 0.0,0.0,1.0,0.0, 0.0,0.0,0.0,1.0;; }\n";
        }
    }
    // Only Lower has keys: a quarter turn about z, as a quaternion with w first, and a slide from
    // x = 0 to x = 0.5 at constant height.
    file += "} }\nAnimationSet Bend { Animation { { Lower } AnimationKey { 0; 2; 0;4;1.0,0.0,0.0,0.0;;, "
            "200;4;0.7071068,0.0,0.0,-0.7071068;;; } AnimationKey { 2; 2; 0;3;0.0,1.0,0.0;;, 200;3;0.5,1.0,0.0;;; } } }\n";
    return file;
}

// The stream is a temporary, closed at the end of its statement, so the contents are written out
// before the caller gets the path. A file of the same name is overwritten.
std::filesystem::path WriteModel(const std::string& name, const std::string& contents) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path;
}

// 50 x 50 cells: 5,000 triangles, 2,601 vertices on two bones.
void BM_AdvanceAndDrawSkinned5000(benchmark::State& state) {
    const auto path = WriteModel("tamrix_bench_skinned.x", GridModel(50, true));
    RecordingRenderDevice device;
    device.SetRecording(false);
    TextureCache cache([](RenderDevice&, std::string_view, std::int32_t, Format) { return std::shared_ptr<Texture>(); });
    // The model is reference-counted: this AddRef pairs with the Release after the loop, and
    // nothing deletes it directly. The device and the cache are declared earlier, so they outlive
    // it.
    auto* model = new ModelHierarchy(path.string(), "Data", device, true, cache);
    model->AddRef();
    model->alphaScale = 1.0f;
    model->baseAlphaOffset = 0.0f;
    float t = 0.0f;
    for (auto _ : state) {
        // Time moves by a fixed 1/60 s per iteration, whatever the real speed, so the pose keeps
        // changing and the 2 s of keys are covered in 120 iterations.
        t += 1.0f / 60.0f;
        model->Advance(t, 1.0f / 60.0f);
        model->DrawHierarchy();
    }
    // The device is new in this run, so its total divided by the iterations is the draws per
    // frame.
    state.counters["draws"] = static_cast<double>(device.DrawCount()) / static_cast<double>(state.iterations());
    model->Release();
    std::filesystem::remove(path);
}
BENCHMARK(BM_AdvanceAndDrawSkinned5000)->Unit(benchmark::kMicrosecond);

// 100 x 100 cells: 20,000 triangles as text.
void BM_Load20000TriangleFile(benchmark::State& state) {
    const auto path = WriteModel("tamrix_bench_load.x", GridModel(100, false));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    for (auto _ : state) {
        // The result is destroyed at the end of each pass, so the timing covers freeing the scene
        // as well as loading it.
        SceneLoadResult result = LoadSceneFile(path.string());
        // A failed load stops further iterations and reports the loader's message; the code after
        // the loop still runs and removes the file.
        if (!result.scene) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_Load20000TriangleFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tamrix
