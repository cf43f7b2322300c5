// Frame rate of the whole game: the generated level played through GameLevel on the OpenGL
// device in a shown window, set up by the launcher's own scene code, at 640 x 480 and 800 x 600.
// Prints frames per second (median and 1 % low), CPU milliseconds per frame by phase, peak
// resident memory, the renderer, and the clear-and-present-only rate of the same window.
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/LauncherScene.h"
#include "game/Ball.h"
#include "game/GameLevel.h"
#include "game/Hud.h"
#include "scene/InputStateTable.h"
#include "tests/support/gl/GlTestContext.h"
#include "tools/harness/GameHarness.h"
#include "tools/harness/RoutePlayer.h"

namespace tamrix {
namespace {

constexpr double SETTLE_SECONDS = 1.5;        // the ball drops onto the start platform untouched
constexpr double BOUND_WALL_SECONDS = 3.0;    // clear-and-present-only measurement
constexpr double DEFAULT_GAME_SECONDS = 60.0;

struct Options {
    std::filesystem::path dataFolder = TAMRIX_BUILD_DIR;
    double gameSeconds = DEFAULT_GAME_SECONDS;
    std::filesystem::path screenshots;
};

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A line of /proc/self/status such as "VmHWM", in kilobytes; 0 when absent.
long StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t keyLength = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, keyLength, key) == 0 && line.size() > keyLength && line[keyLength] == ':') {
            return std::stol(line.substr(keyLength + 1));
        }
    }
    return 0;
}

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    file >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

// Costs of one frame, in milliseconds.
struct FrameCost {
    double wall = 0;        // the whole frame, update to the end of present
    double renderWall = 0;  // wall time of the scene draw
    double finishWall = 0;  // wall time of glFinish: waiting for the rasterizer
    double presentWall = 0; // wall time of Present
    double update = 0;      // CPU of this thread in the scene update
    double render = 0;      // CPU of this thread in the scene draw (our code and the GL calls it makes)
    double finish = 0;      // CPU of this thread in glFinish (the driver completing the frame)
    double present = 0;     // CPU of this thread in Present (blit into the window and swap)
    double process = 0;     // CPU of every thread of the process, the rasterizer's included
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

double Mean(const std::vector<FrameCost>& frames, double FrameCost::*field) {
    double sum = 0;
    for (const FrameCost& frame : frames) sum += frame.*field;
    return frames.empty() ? 0 : sum / static_cast<double>(frames.size());
}

std::vector<double> Walls(const std::vector<FrameCost>& frames) {
    std::vector<double> walls;
    walls.reserve(frames.size());
    for (const FrameCost& frame : frames) walls.push_back(frame.wall);
    return walls;
}

// Frame rate from the median frame time, and the 1 % low: the rate of the frame time that only
// 1 % of frames exceed.
void PrintRates(const char* what, const std::vector<FrameCost>& frames) {
    const std::vector<double> walls = Walls(frames);
    double total = 0;
    for (const double wall : walls) total += wall;
    std::printf("  %s: %zu frames in %.1f s wall: median %.1f fps (%.2f ms), 1%% low %.1f fps (%.2f ms), mean %.1f fps\n",
                what, frames.size(), total / 1000, 1000 / Percentile(walls, 0.5), Percentile(walls, 0.5),
                1000 / Percentile(walls, 0.99), Percentile(walls, 0.99), 1000 * frames.size() / total);
}

// Clear, begin, end and present only, for a few seconds: the most this window can show.
std::vector<FrameCost> ClearAndPresent(RenderDevice& device) {
    std::vector<FrameCost> frames;
    const double end = WallMs() + BOUND_WALL_SECONDS * 1000;
    while (WallMs() < end) {
        FrameCost cost;
        const double wall = WallMs(), process = ProcessCpuMs();
        device.Clear(CLEAR_TARGET | CLEAR_ZBUFFER, LauncherScene::CLEAR_COLOR, 1.0f);
        device.BeginScene();
        device.EndScene();
        device.Present();
        cost.wall = WallMs() - wall;
        cost.process = ProcessCpuMs() - process;
        frames.push_back(cost);
    }
    return frames;
}

// Where each frame's keys and elapsed time come from.
class Player {
public:
    virtual ~Player() = default;
    // The elapsed seconds and keys of the next frame; wallSinceLastMs is the real time since the
    // previous frame began.
    virtual void Next(GameLevel& level, double wallSinceLastMs, float& elapsed, KeyRow& keys) = 0;
    virtual std::string Describe() const = 0;
};

// The test player following the level's route, paced by real time as the game is.
class RoutePlayerInput : public Player {
public:
    explicit RoutePlayerInput(std::vector<RouteWaypoint> route) : player(std::move(route)) {}
    void Next(GameLevel& level, double wallSinceLastMs, float& elapsed, KeyRow& keys) override {
        elapsed = static_cast<float>(wallSinceLastMs / 1000);
        settled += previousStep;
        keys = settled < SETTLE_SECONDS ? KeyRow{} : player.Keys(level);
    }
    std::string Describe() const override { return "the route player, paced by real time"; }

private:
    RoutePlayer player;
    double settled = 0;
};

struct RunResult {
    std::vector<FrameCost> bound;
    std::vector<FrameCost> game;
    double gameSeconds = 0;
    long peakKilobytes = 0;
};

std::unique_ptr<GlRenderDevice> DeviceInWindow(test::GlTestContext& gl, int width, int height) {
    gl.Window()->resize(width, height);
    gl.Window()->show();
    while (!gl.Window()->isExposed() || gl.Window()->width() != width) QGuiApplication::processEvents();
    return gl.CreateDevice(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
}

void SaveScreenshot(GlRenderDevice& device, const std::filesystem::path& file) {
    const Image picture = device.ReadBackBuffer();
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                 QImage::Format_RGB32);
    if (!image.save(QString::fromStdString(file.string()))) std::fprintf(stderr, "cannot write %s\n", file.c_str());
}

RunResult Run(test::GlTestContext& gl, int width, int height, const Options& options, Player& player) {
    RunResult result;
    auto device = DeviceInWindow(gl, width, height);
    if (!device) {
        std::fprintf(stderr, "no OpenGL device: %s\n", gl.Describe().c_str());
        std::exit(1);
    }
    result.bound = ClearAndPresent(*device);

    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(options.dataFolder);
    InputStateTable::Instance().Clear();
    GameLevel* level = nullptr;
    {
        LauncherScene scene;
        scene.CreateDeviceObjects(*device, [&level](RenderDevice& levelDevice) -> SceneNode* {
            level = new GameLevel(&levelDevice, nullptr);
            return level;
        });
        scene.RestoreDeviceObjects(*device, device->GetBackBufferDesc());
        QOpenGLFunctions* functions = gl.Context()->functions();
        double previousStart = WallMs();
        while (result.gameSeconds < options.gameSeconds) {
            const double start = WallMs();
            float elapsed = 0;
            KeyRow keys{};
            player.Next(*level, start - previousStart, elapsed, keys);
            previousStart = start;
            if (elapsed == 0.0f) continue;
            FrameCost cost;
            const double process = ProcessCpuMs();
            double mark = ThreadCpuMs();
            const auto lap = [&mark](double& into) {
                const double now = ThreadCpuMs();
                into = now - mark;
                mark = now;
            };
            InputStateTable::Instance().SetRow(0, keys.data());
            scene.Update(elapsed);
            lap(cost.update);
            double wallMark = WallMs();
            scene.Render(*device);
            lap(cost.render);
            cost.renderWall = WallMs() - wallMark;
            wallMark += cost.renderWall;
            functions->glFinish();
            lap(cost.finish);
            cost.finishWall = WallMs() - wallMark;
            wallMark += cost.finishWall;
            device->Present();
            lap(cost.present);
            const double end = WallMs();
            cost.presentWall = end - wallMark;
            cost.wall = end - start;
            cost.process = ProcessCpuMs() - process;
            result.game.push_back(cost);
            result.gameSeconds += previousStep;
        }
        if (!options.screenshots.empty()) {
            SaveScreenshot(*device, options.screenshots / ("frame_rate_" + std::to_string(width) + "x" +
                                                           std::to_string(height) + ".png"));
        }
        const Hud& hud = *level->GetHud();
        const Vector3 ball = level->GetBall()->Position();
        std::printf("  game: %.1f s played, %d jewels, %.1f s left, ball at (%.2f, %.2f, %.2f)\n", result.gameSeconds,
                    hud.jewelCount, hud.timeLeft, ball.x, ball.y, ball.z);
    }
    InputStateTable::Instance().Clear();
    std::filesystem::current_path(previousDirectory);
    result.peakKilobytes = StatusKilobytes("VmHWM");
    return result;
}

void Report(const RunResult& result) {
    PrintRates("clear + present only", result.bound);
    PrintRates("game", result.game);
    std::printf("  CPU ms per frame (means): update %.3f, render %.3f, glFinish %.3f, present %.3f; "
                "this thread %.3f, whole process %.3f\n",
                Mean(result.game, &FrameCost::update), Mean(result.game, &FrameCost::render),
                Mean(result.game, &FrameCost::finish), Mean(result.game, &FrameCost::present),
                Mean(result.game, &FrameCost::update) + Mean(result.game, &FrameCost::render) +
                    Mean(result.game, &FrameCost::finish) + Mean(result.game, &FrameCost::present),
                Mean(result.game, &FrameCost::process));
    std::printf("  wall ms per frame (means): render %.3f, glFinish %.3f, present %.3f\n",
                Mean(result.game, &FrameCost::renderWall), Mean(result.game, &FrameCost::finishWall),
                Mean(result.game, &FrameCost::presentWall));
    std::printf("  clear + present only: whole process %.3f CPU ms per frame\n", Mean(result.bound, &FrameCost::process));
    std::printf("  peak resident memory so far (VmHWM): %.1f MB\n", result.peakKilobytes / 1024.0);
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (argument == "--seconds" && hasValue) {
            options.gameSeconds = std::atof(argv[++i]);
        } else if (argument == "--screenshots" && hasValue) {
            options.screenshots = std::filesystem::absolute(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--data FOLDER] [--seconds GAME_SECONDS] [--screenshots FOLDER]\n"
                         "  FOLDER holds the Data folder and Route.txt (default: the build folder)\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace tamrix

int main(int argc, char** argv) {
    using namespace tamrix;
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    test::GlTestContext& gl = test::GlTestContext::Get();
    if (!gl.IsCore33()) {
        std::fprintf(stderr, "OpenGL 3.3 core is not available: %s\n", gl.Describe().c_str());
        return 1;
    }
    std::vector<RouteWaypoint> route = ReadRouteFile(options.dataFolder / "Route.txt");
    if (route.empty()) {
        std::fprintf(stderr, "no route in %s\n", (options.dataFolder / "Route.txt").c_str());
        return 1;
    }
    std::printf("renderer: %s\nload average at start: %s\n", gl.Describe().c_str(), LoadAverage().c_str());
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}}) {
        RoutePlayerInput player(route);
        std::printf("%d x %d, input: %s, %.0f s of game time\n", width, height, player.Describe().c_str(),
                    options.gameSeconds);
        Report(Run(gl, width, height, options, player));
    }
    std::printf("load average at end: %s\n", LoadAverage().c_str());
    return 0;
}
