// Overlay costs: rasterizing text, uploading a clip frame, and one frame of a playing clip.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <filesystem>
#include <unistd.h>

#include "overlay/ClipMovie.h"
#include "overlay/OverlayClip.h"
#include "overlay/TextRasterizer.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tools/clipwriter/ClipWriter.h"

namespace tamrix {
namespace {

void RasterizeVelkVelk(benchmark::State& state) {
    const auto width = static_cast<float>(state.range(0));
    const auto height = static_cast<float>(state.range(1));
    const TextStyle style;  // "Velk Velk" with shadow and outline
    for (auto _ : state) benchmark::DoNotOptimize(RasterizeText(style, width, height));
}
// Each pair is width, then height: a small label and a large square.
BENCHMARK(RasterizeVelkVelk)->Args({300, 40})->Args({1024, 1024})->Unit(benchmark::kMillisecond);

// A clip of 256 x 64 frames: a filled, half-transparent shape with a gradient, a frame's worth of PNG.
std::filesystem::path WriteBenchClip(int frames) {
    std::vector<Image> images;
    for (int i = 0; i < frames; ++i) {
        Image image(256, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 256; ++x) {
                // Packs alpha, red, green and blue from the high byte down. Red follows x + i and
                // wraps at 256, so each frame is the previous one shifted by a pixel; y * 4 peaks
                // at 252 and stays within its byte. For x = 10, y = 2, i = 3 the pixel is
                // 0xC00D0840.
                image.At(x, y) = 0xC0000000u | static_cast<std::uint32_t>((x + i) & 0xFF) << 16 |
                                 static_cast<std::uint32_t>(y * 4) << 8 | 0x40u;
            }
        }
        images.push_back(std::move(image));
    }
    // The process id keeps two concurrent runs apart. Within one process the benchmarks share this
    // path, so each writes its own clip first and removes it at the end.
    const auto path = std::filesystem::temp_directory_path() / ("bench_overlay_" + std::to_string(getpid()) + ".mvc");
    std::string error;
    WriteFileBytes(path, EncodeClip(images, {}, {}).bytes, error);
    return path;
}

void UploadClipFrame(benchmark::State& state) {
    const auto path = WriteBenchClip(1);
    const ClipMovieParams params{path.string(), 0, state.range(0) != 0};
    ClipMovie movie(&params);
    RecordingRenderDevice device;
    // Same size as the clip's frames, and created before the loop so that only the frame lookup
    // and upload are timed.
    const auto texture = device.CreateTexture(256, 64, 1, FORMAT_A8R8G8B8);
    for (auto _ : state) movie.UploadFrame(movie.FrameAt(0), texture.get());
    state.SetLabel(state.range(0) != 0 ? "preloaded" : "streamed");
    std::filesystem::remove(path);
}
BENCHMARK(UploadClipFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Update and Render of a looping, spinning, orbiting clip; the frame changes every few steps.
void UpdateAndRenderPlayingClip(benchmark::State& state) {
    const auto path = WriteBenchClip(8);
    ClipDescriptor d;
    d.fileName = path.string();
    // A clip frame lasts 0.04 s, or 2.4 steps of 1/60 s, so many updates stay on the same picture.
    d.framesPerSecond = 25;
    d.loopEnabled = 1;
    // Index of the last of the 8 frames written above; change the two together.
    d.loopLast = 7;
    d.preload = 1;
    d.scale = {1.0f, 1.0f, 1.0f};
    d.rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    d.pictureOpacity = 255;
    d.pictureCornerAlpha = {255, 255, 255, 255};
    d.orbitRadius = 20.0f;
    d.orbitSpeed = {1.0f, 0.0f, 0.0f};
    d.spinSpeed = {0.0f, 0.0f, 1.0f};
    d.pulseEnabled = 1;
    RecordingRenderDevice device;
    device.SetRecording(false);
    OverlayClip clip(&d, device);
    // Started once, outside the timed loop, so the figure covers playback alone.
    clip.Start();
    for (auto _ : state) {
        clip.Update(1.0f / 60.0f);
        clip.Render();
    }
    std::filesystem::remove(path);
}
BENCHMARK(UpdateAndRenderPlayingClip)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamrix

int main(int argc, char** argv) {
    // Qt needs this object before it can draw text with fonts, so main is written out here and the
    // object lives until every benchmark has run. Qt takes its own arguments out of argc and argv
    // first, then the benchmark library reads the rest.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
