// Render device figures: frames per second for clear + present (at 640 x 480 and 800 x 600, and at
// 2560 x 1440 with the scene at full and half scale) and for a lit, textured, depth-tested scene
// of 20,000 triangles in 40 draws, at 640 x 480 and 800 x 600; the time to decode a 512 x 256 PNG
// clip frame into a texture rectangle; and the floor of copying a 2560 x 1440 frame once.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QWindow>
#include <cmath>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/render/TextureLoading.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/support/gl/GlTestContext.h"

namespace tamrix {
namespace {

constexpr int DRAWS = 40;
constexpr int TRIANGLES_PER_DRAW = 500;

// A shown window of the back buffer's size, so Present really reaches the screen.
std::unique_ptr<GlRenderDevice> DeviceInWindow(benchmark::State& state) {
    test::GlTestContext& gl = test::GlTestContext::Get();
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    gl.Window()->resize(width, height);
    gl.Window()->show();
    while (!gl.Window()->isExposed()) QGuiApplication::processEvents();
    auto device = gl.CreateDevice(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
    if (!device) state.SkipWithError(gl.Describe().c_str());
    state.SetLabel(gl.Renderer());
    return device;
}

// Frames per second of wall time, and the CPU time of the whole process per frame (the
// software rasterizer's threads included), which stays meaningful on a busy machine.
void ReportFrames(benchmark::State& state, std::clock_t cpuStart) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["process_cpu_ms_per_frame"] =
        1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC / frames;
}

void Frame(GlRenderDevice& device) {
    device.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF203040, 1.0f);
    device.BeginScene();
}

// The third argument is the scene scale in percent: below 100 the clear goes to the smaller
// scene target, and Present scales it up.
void BM_ClearPresent(benchmark::State& state) {
    auto device = DeviceInWindow(state);
    if (!device) return;
    device->SetSceneScale(static_cast<float>(state.range(2)) / 100.0f);
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        Frame(*device);
        device->EndScene();
        device->Present();
    }
    ReportFrames(state, cpuStart);
}

// A grid of 40 strips of 250 quads, one subset each, filling the view at a slant.
std::shared_ptr<Mesh> GridMesh(RenderDevice& device) {
    constexpr int COLUMNS = TRIANGLES_PER_DRAW / 2;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<std::uint32_t> attributes;
    for (int row = 0; row < DRAWS; ++row) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int column = 0; column <= COLUMNS; ++column) {
            for (int edge = 0; edge < 2; ++edge) {
                const float x = -10.0f + 20.0f * column / COLUMNS;
                const float z = -10.0f + 20.0f * (row + edge) / DRAWS;
                vertices.push_back({{x, 0.3f * std::sin(x), z}, {0, 1, 0}, 0xFFFFFFFFu, x / 4, z / 4});
            }
        }
        for (std::uint32_t c = 0; c < COLUMNS; ++c) {
            const std::uint32_t v = base + c * 2;
            indices.insert(indices.end(), {v, v + 1, v + 2, v + 2, v + 1, v + 3});
            attributes.insert(attributes.end(), {static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(row)});
        }
    }
    return device.CreateMesh(std::move(vertices), indices, attributes);
}

void BM_LitTexturedScene(benchmark::State& state) {
    auto device = DeviceInWindow(state);
    if (!device) return;
    auto mesh = GridMesh(*device);
    auto texture = device->CreateTexture(256, 256, 0, FORMAT_A8R8G8B8);
    LockedRect locked;
    texture->LockRect(locked);
    for (int y = 0; y < 256; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(locked.bits + y * locked.pitch);
        for (int x = 0; x < 256; ++x) row[x] = ((x / 32 + y / 32) % 2) ? 0xFFE0C080 : 0xFF406080;
    }
    texture->UnlockRect();
    Light light;
    light.diffuse = {1, 1, 1, 1};
    light.ambient = {0.7f, 0.7f, 0.7f, 1};
    light.direction[1] = -1;
    light.direction[2] = 1;
    Material material;
    material.diffuse = {1, 1, 1, 1};
    material.ambient = {1, 1, 1, 1};
    const float aspect = static_cast<float>(state.range(0)) / static_cast<float>(state.range(1));
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        Frame(*device);
        device->SetTransform(TS_VIEW, MatrixLookAtLH({0, 8, -14}, {0, 0, 0}, {0, 1, 0}));
        device->SetTransform(TS_PROJECTION, MatrixPerspectiveFovLH(0.8f, aspect, 1.0f, 100.0f));
        device->SetRenderState(RS_AMBIENT, 0x44444444);
        device->SetLight(0, light);
        device->LightEnable(0, true);
        device->SetMaterial(material);
        device->SetTexture(0, texture);
        device->SetSamplerState(0, SAMP_MINFILTER, TEXF_LINEAR);
        device->SetSamplerState(0, SAMP_MAGFILTER, TEXF_LINEAR);
        device->SetSamplerState(0, SAMP_MIPFILTER, TEXF_LINEAR);
        for (std::uint32_t subset = 0; subset < DRAWS; ++subset) {
            device->SetTransform(TS_WORLD, MatrixTranslation(0, 0.01f * subset, 0));
            device->DrawSubset(*mesh, subset);
        }
        device->EndScene();
        device->Present();
    }
    ReportFrames(state, cpuStart);
    state.counters["triangles"] = DRAWS * TRIANGLES_PER_DRAW;
}

void BM_DecodePngFrameIntoTexture(benchmark::State& state) {
    QImage frame(512, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 512; ++x) frame.setPixel(x, y, qRgba(x / 2, y, (x ^ y) & 0xFF, (x + y) & 0xFF));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    frame.save(&buffer, "PNG");
    const std::vector<std::uint8_t> bytes(png.begin(), png.end());
    RecordingRenderDevice device;
    auto texture = device.CreateTexture(512, 256, 1, FORMAT_A8R8G8B8);
    const Rect rect{0, 0, 512, 256};
    for (auto _ : state) {
        if (Failed(LoadTextureRectFromMemory(*texture, &rect, bytes, &rect))) state.SkipWithError("decode failed");
    }
    state.counters["png_bytes"] = static_cast<double>(bytes.size());
}

// The floor of presenting a frame: copying its 32-bit pixels once, in the process's memory.
void BM_CopyFrame(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0) * state.range(1) * 4);
    std::vector<std::uint8_t> from(bytes, 1), to(bytes, 2);
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    ReportFrames(state, cpuStart);
}

BENCHMARK(BM_ClearPresent)
    ->Args({640, 480, 100})
    ->Args({800, 600, 100})
    ->Args({2560, 1440, 100})
    ->Args({2560, 1440, 50})
    ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_LitTexturedScene)->Args({640, 480})->Args({800, 600})->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_DecodePngFrameIntoTexture)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFrame)->Args({2560, 1440})->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
}  // namespace tamrix

BENCHMARK_MAIN();
