// Frame rate of the whole game: an input recording (by default the kept winning run) played
// through GameLevel on the OpenGL device in a shown window, set up by the launcher's own scene
// code, at 640 x 480 and 800 x 600. Prints frames per second (median and 1 % low), CPU
// milliseconds per frame by phase, peak resident memory (also after the first minute of play),
// the renderer, and the clear-and-present-only rate of the same window. With --window the
// back buffer is presented scaled into a window of another size, as the full-screen mode
// presents its 800 x 600 back buffer on the whole screen. With --frame-hashes it also writes a hash of
// every frame's pixels, so a change made for speed can be shown to leave every frame alone. With
// --ghost shown|hidden the level is the player's session racing the recording's own run as a
// ghost (shown or hidden), so the ghost's cost is the difference of the two. With
// --render-scale (auto, 100, 75 or 50, several separated by commas) each size is measured at
// each render scale in turn, Auto fed the frame times as the program feeds it. With
// --frame-cap N frames are paced as the program's frame cap paces them, and the spread of the
// intervals between frame starts is printed.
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
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/FramePacer.h"
#include "frame/RenderScaleController.h"
#include "frame/RenderScaleName.h"
#include "game/LauncherScene.h"
#include "game/GameLevel.h"
#include "scene/InputStateTable.h"
#include "tests/support/TempDir.h"
#include "tests/support/gl/GlTestContext.h"
#include "tools/harness/GameHarness.h"
#include "replay/InputRecording.h"
#include "replay/PlayerSession.h"
#include "tools/harness/RoutePlayer.h"
#include "tools/harness/RunRecorder.h"

namespace tamrix {
namespace {

constexpr double SETTLE_SECONDS = 1.5;      // the route player lets the ball drop onto the start first
constexpr double BOUND_WALL_SECONDS = 3.0;  // clear-and-present-only measurement
constexpr double MINIMUM_GAME_SECONDS = 60.0;
constexpr double PEAK_MEMORY_GAME_SECONDS = 60.0;

struct Options {
    std::filesystem::path dataFolder = TAMRIX_BUILD_DIR;
    std::filesystem::path recording = TAMRIX_WINNING_RUN;
    bool route = false;
    // Game time to play; 0: the whole recording, and at least MINIMUM_GAME_SECONDS.
    double gameSeconds = 0;
    std::filesystem::path screenshots;
    // Written with one line per frame: the size, the frame's number and a hash of its pixels.
    std::filesystem::path frameHashes;
    // Back-buffer sizes to measure, in order.
    std::vector<std::pair<int, int>> sizes{{640, 480}, {800, 600}};
    // The window's size, when it differs from the back buffer's.
    std::optional<std::pair<int, int>> window;
    // With a value: the player's session, with the ghost shown or not, its data in this folder.
    std::optional<bool> ghostShown;
    std::filesystem::path sessionData;
    // Render scales to measure each size at, in order.
    std::vector<RenderScaleChoice> renderScales{RenderScaleChoice::PERCENT_100};
    // Frames per second at most; 0 for no cap.
    int frameCap = 0;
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

// Time of one phase of a frame, in milliseconds: CPU of the drawing thread, and wall.
struct Phase {
    double cpu = 0;
    double wall = 0;
};

// Costs of one frame.
struct FrameCost {
    Phase update;      // the scene update: game code
    Phase render;      // the scene draw: our code and the GL calls it makes
    Phase finish;      // glFinish: the driver completing the frame
    Phase readBack;    // --frame-hashes and --screenshots reading the back buffer (not counted)
    Phase present;     // Present: blit into the window and swap
    double wall = 0;     // the whole frame, update to the end of present
    double process = 0;  // CPU milliseconds of every thread of the process, the rasterizer's included
};

// Splits the time since the last lap into phases.
class PhaseClock {
public:
    void Lap(Phase& phase) {
        const double cpu = ThreadCpuMs(), wall = WallMs();
        phase = {cpu - lastCpu, wall - lastWall};
        lastCpu = cpu;
        lastWall = wall;
    }

private:
    double lastCpu = ThreadCpuMs();
    double lastWall = WallMs();
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

template <typename Field>
double Mean(const std::vector<FrameCost>& frames, Field field) {
    double sum = 0;
    for (const FrameCost& frame : frames) sum += field(frame);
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

// Clear, begin, end and present only, for a few seconds, at the run's starting render scale:
// the most this window can show.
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
    // Called once the level exists, before its first frame.
    virtual void Start() {}
    // The elapsed seconds and keys of the next frame; wallSinceLastMs is the real time since the
    // previous frame began.
    virtual void Next(GameLevel& level, double wallSinceLastMs, float& elapsed, KeyRow& keys) = 0;
    // Game seconds the player has input for.
    virtual double Length() const = 0;
    virtual std::string Describe() const = 0;
    // The outcome the input was recorded with, when it was and has been played to its end.
    virtual std::optional<RecordedOutcome> ExpectedOutcome() const { return std::nullopt; }
};

// A recording's frames with their own elapsed times, so every run plays the same game; after
// its last frame, frames of the same length without keys.
class RecordingPlayer : public Player {
public:
    RecordingPlayer(InputRecording input, std::string name) : recording(std::move(input)), file(std::move(name)) {}
    void Start() override {
        // The level's time step is shared by the whole process; the recording says where it began.
        previousStep = recording.initialStep;
        next = 0;
    }
    void Next(GameLevel&, double, float& elapsed, KeyRow& keys) override {
        if (next < recording.frames.size()) {
            elapsed = recording.frames[next].elapsedSeconds;
            keys = recording.frames[next].keys;
            ++next;
        } else {
            elapsed = recording.frames.empty() ? 1.0f / 60.0f : recording.frames.back().elapsedSeconds;
            keys = KeyRow{};
        }
    }
    double Length() const override {
        double seconds = 0;
        for (const RecordedFrame& frame : recording.frames) seconds += frame.elapsedSeconds;
        return seconds;
    }
    std::string Describe() const override {
        return "recording " + file + " (" + std::to_string(recording.frames.size()) + " frames)";
    }
    std::optional<RecordedOutcome> ExpectedOutcome() const override {
        return next == recording.frames.size() ? recording.outcome : std::nullopt;
    }

private:
    InputRecording recording;
    std::string file;
    std::size_t next = 0;
};

// The test player following the level's route, paced by real time as the game is.
class RoutePlayerInput : public Player {
public:
    explicit RoutePlayerInput(std::vector<RouteWaypoint> waypoints) : route(std::move(waypoints)) {}
    void Start() override {
        player.emplace(route);
        settled = 0;
    }
    void Next(GameLevel& level, double wallSinceLastMs, float& elapsed, KeyRow& keys) override {
        elapsed = static_cast<float>(wallSinceLastMs / 1000);
        settled += previousStep;
        keys = settled < SETTLE_SECONDS ? KeyRow{} : player->Keys(level);
    }
    double Length() const override { return 0; }
    std::string Describe() const override { return "the route player, paced by real time"; }

private:
    std::vector<RouteWaypoint> route;
    std::optional<RoutePlayer> player;
    double settled = 0;
};

struct RunResult {
    std::vector<FrameCost> bound;
    std::vector<FrameCost> game;
    double gameSeconds = 0;
    long peakKilobytes = 0;
    long peakAfterMinuteKilobytes = 0;
    // The render scale at the end and how often Auto changed it.
    float finalScale = 1.0f;
    int scaleChanges = 0;
    // Milliseconds between the starts of successive frames, and the wall and process CPU time of
    // the whole run.
    std::vector<double> intervals;
    double runWallMs = 0;
    double runProcessMs = 0;
};

std::unique_ptr<GlRenderDevice> DeviceInWindow(test::GlTestContext& gl, std::pair<int, int> window, int width,
                                               int height) {
    gl.Window()->resize(window.first, window.second);
    gl.Window()->show();
    while (!gl.Window()->isExposed() || gl.Window()->width() != window.first) QGuiApplication::processEvents();
    return gl.CreateDevice(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
}

// FNV-1a over the back buffer's pixels.
std::uint64_t HashBackBuffer(GlRenderDevice& device) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint32_t pixel : device.ReadBackBuffer().pixels) {
        hash = (hash ^ pixel) * 1099511628211ull;
    }
    return hash;
}

void SaveScreenshot(GlRenderDevice& device, const std::filesystem::path& file) {
    const Image picture = device.ReadBackBuffer();
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width, picture.height,
                 QImage::Format_RGB32);
    if (!image.save(QString::fromStdString(file.string()))) std::fprintf(stderr, "cannot write %s\n", file.c_str());
}

SessionOptions SessionFor(const Options& options) {
    SessionOptions session;
    session.store.emplace(SettingsStore(options.sessionData));
    session.preferences = std::make_shared<PlayerPreferences>();
    session.preferences->ghostShown = *options.ghostShown;
    return session;
}

// Plays the recording headless in a session on the options' data folder, so that its run is the
// best win the measured session races as a ghost. False when it is not a win.
bool StoreRecordingAsBest(const Options& options) {
    const std::optional<InputRecording> recording = ReadInputRecording(options.recording);
    if (!recording) return false;
    previousStep = recording->initialStep;
    GameHarness game(options.dataFolder, LevelAudio::SILENT, nullptr, [&options](RenderDevice& device, LevelAudio audio) {
        return new PlayerSession(&device, audio, SessionFor(options));
    });
    ReplayRecording(game, *recording, false);
    return static_cast<PlayerSession&>(game.Level()).Records().bestWin.has_value();
}

RunResult Run(test::GlTestContext& gl, int width, int height, RenderScaleChoice scaleChoice, const Options& options,
              Player& player) {
    RunResult result;
    RenderScaleController renderScale;
    renderScale.SetChoice(scaleChoice);
    auto device = DeviceInWindow(gl, options.window.value_or(std::pair{width, height}), width, height);
    if (!device) {
        std::fprintf(stderr, "no OpenGL device: %s\n", gl.Describe().c_str());
        std::exit(1);
    }
    device->SetSceneScale(renderScale.Scale());
    result.bound = ClearAndPresent(*device);

    std::ofstream hashes;
    if (!options.frameHashes.empty()) hashes.open(options.frameHashes, std::ios::app);
    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(options.dataFolder);
    InputStateTable::Instance().Clear();
    GameLevel* level = nullptr;
    {
        LauncherScene scene;
        scene.CreateDeviceObjects(*device, [&level, &options](RenderDevice& levelDevice) -> SceneNode* {
            if (options.ghostShown) {
                level = new PlayerSession(&levelDevice, LevelAudio::DEVICE, SessionFor(options));
            } else {
                level = new GameLevel(&levelDevice);
            }
            return level;
        });
        scene.RestoreDeviceObjects(*device, device->GetBackBufferDesc());
        // As the launcher does behind its splash.
        scene.WarmUp(*device);
        QOpenGLFunctions* functions = gl.Context()->functions();
        const double gameSeconds =
            options.gameSeconds > 0 ? options.gameSeconds : std::max(MINIMUM_GAME_SECONDS, player.Length());
        player.Start();
        FramePacer pacer;
        pacer.SetCap(options.frameCap);
        const double runStart = WallMs(), runProcess = ProcessCpuMs();
        double previousStart = WallMs();
        while (result.gameSeconds < gameSeconds) {
            pacer.WaitForNextFrame();
            const double start = WallMs();
            if (!result.game.empty()) result.intervals.push_back(start - previousStart);
            float elapsed = 0;
            KeyRow keys{};
            player.Next(*level, start - previousStart, elapsed, keys);
            previousStart = start;
            if (elapsed == 0.0f) continue;
            FrameCost cost;
            const double process = ProcessCpuMs();
            PhaseClock clock;
            InputStateTable::Instance().SetRow(0, keys.data());
            scene.Update(elapsed);
            clock.Lap(cost.update);
            device->SetSceneScale(renderScale.Scale());
            scene.Render(*device);
            clock.Lap(cost.render);
            functions->glFinish();
            clock.Lap(cost.finish);
            // The back buffer is read before Present (a scaled frame drawn straight into the
            // window is gone after it), and the reading is left out of the frame's costs.
            const double readStart = WallMs(), readProcess = ProcessCpuMs();
            if (hashes.is_open()) {
                hashes << width << 'x' << height << ' ' << result.game.size() + 1 << ' ' << std::hex
                       << HashBackBuffer(*device) << std::dec << '\n';
            }
            if (!options.screenshots.empty() && result.gameSeconds + previousStep >= gameSeconds) {
                SaveScreenshot(*device, options.screenshots / ("frame_rate_" + std::to_string(width) + "x" +
                                                               std::to_string(height) + "_" +
                                                               RenderScaleName(scaleChoice) + ".png"));
            }
            const double readWall = WallMs() - readStart, readCpu = ProcessCpuMs() - readProcess;
            clock.Lap(cost.readBack);
            device->Present();
            clock.Lap(cost.present);
            cost.wall = WallMs() - start - readWall;
            cost.process = ProcessCpuMs() - process - readCpu;
            result.game.push_back(cost);
            renderScale.AddFrame(cost.wall / 1000);
            result.gameSeconds += previousStep;
            if (result.peakAfterMinuteKilobytes == 0 && result.gameSeconds >= PEAK_MEMORY_GAME_SECONDS) {
                result.peakAfterMinuteKilobytes = StatusKilobytes("VmHWM");
            }
        }
        result.runWallMs = WallMs() - runStart;
        result.runProcessMs = ProcessCpuMs() - runProcess;
        const RecordedOutcome reached = CurrentOutcome(*level);
        std::printf("  game: %.1f s played, %d jewels, %.1f s left, ball at (%.2f, %.2f, %.2f)\n", result.gameSeconds,
                    reached.jewelCount, reached.timeLeft, reached.ballPosition.x, reached.ballPosition.y,
                    reached.ballPosition.z);
        if (const std::optional<RecordedOutcome> expected = player.ExpectedOutcome()) {
            const bool same = reached.jewelCount == expected->jewelCount && reached.timeLeft == expected->timeLeft &&
                              Length(reached.ballPosition - expected->ballPosition) == 0.0f;
            std::printf("  %s the recorded outcome: %d jewels, %.1f s left, ball at (%.2f, %.2f, %.2f)\n",
                        same ? "same as" : "differs from", expected->jewelCount, expected->timeLeft,
                        expected->ballPosition.x, expected->ballPosition.y, expected->ballPosition.z);
        }
    }
    InputStateTable::Instance().Clear();
    std::filesystem::current_path(previousDirectory);
    result.peakKilobytes = StatusKilobytes("VmHWM");
    result.finalScale = renderScale.Scale();
    result.scaleChanges = renderScale.ChangeCount();
    return result;
}

// Mean CPU and wall milliseconds per frame, by phase.
void PrintCosts(const char* what, const std::vector<FrameCost>& frames) {
    const auto cpu = [&frames](Phase FrameCost::*phase) {
        return Mean(frames, [phase](const FrameCost& frame) { return (frame.*phase).cpu; });
    };
    const auto wall = [&frames](Phase FrameCost::*phase) {
        return Mean(frames, [phase](const FrameCost& frame) { return (frame.*phase).wall; });
    };
    const double update = cpu(&FrameCost::update), render = cpu(&FrameCost::render);
    const double finish = cpu(&FrameCost::finish), present = cpu(&FrameCost::present);
    std::printf("  %s, CPU ms per frame: update %.3f, render %.3f, glFinish %.3f, present %.3f; "
                "this thread %.3f, whole process %.3f\n",
                what, update, render, finish, present, update + render + finish + present,
                Mean(frames, [](const FrameCost& frame) { return frame.process; }));
    std::printf("  %s, wall ms per frame: update %.3f, render %.3f, glFinish %.3f, present %.3f, whole frame %.3f\n",
                what, wall(&FrameCost::update), wall(&FrameCost::render), wall(&FrameCost::finish),
                wall(&FrameCost::present), Mean(frames, [](const FrameCost& frame) { return frame.wall; }));
}

void Report(const RunResult& result) {
    PrintRates("clear + present only", result.bound);
    PrintRates("game", result.game);
    PrintCosts("means", result.game);
    // Whether the slow frames are slow in our code or in waiting for the rasterizer (or the machine).
    const double slow = Percentile(Walls(result.game), 0.99);
    std::vector<FrameCost> slowest;
    std::copy_if(result.game.begin(), result.game.end(), std::back_inserter(slowest),
                 [slow](const FrameCost& frame) { return frame.wall >= slow; });
    PrintCosts("slowest 1 %", slowest);
    std::printf("  clear + present only: whole process %.3f CPU ms per frame\n",
                Mean(result.bound, [](const FrameCost& frame) { return frame.process; }));
    if (result.peakAfterMinuteKilobytes > 0) {
        std::printf("  peak resident memory after %.0f s of play (VmHWM): %.1f MB\n", PEAK_MEMORY_GAME_SECONDS,
                    result.peakAfterMinuteKilobytes / 1024.0);
    }
    std::printf("  peak resident memory so far (VmHWM): %.1f MB\n", result.peakKilobytes / 1024.0);
    std::printf("  render scale at the end %.0f %%, changed %d times\n", result.finalScale * 100.0,
                result.scaleChanges);
    std::printf("  frame starts apart: median %.2f ms, 1 %% %.2f ms, 99 %% %.2f ms; process CPU %.1f s per minute\n",
                Percentile(result.intervals, 0.5), Percentile(result.intervals, 0.01), Percentile(result.intervals, 0.99),
                result.runWallMs > 0 ? result.runProcessMs / result.runWallMs * 60.0 : 0.0);
}

// "auto,100": render scales separated by commas.
bool ParseScales(const std::string& text, std::vector<RenderScaleChoice>& scales) {
    scales.clear();
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        const std::optional<RenderScaleChoice> choice = ParseRenderScale(name);
        if (!choice) return false;
        scales.push_back(*choice);
        start = comma + 1;
    }
    return !scales.empty();
}

// "WxH" with both sides positive.
bool ParseSize(const char* text, std::pair<int, int>& size) {
    return std::sscanf(text, "%dx%d", &size.first, &size.second) == 2 && size.first > 0 && size.second > 0;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    bool sizeGiven = false;
    std::pair<int, int> size;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--data" && hasValue) {
            options.dataFolder = argv[++i];
        } else if (argument == "--recording" && hasValue) {
            options.recording = std::filesystem::absolute(argv[++i]);
        } else if (argument == "--route") {
            options.route = true;
        } else if (argument == "--seconds" && hasValue) {
            options.gameSeconds = std::atof(argv[++i]);
        } else if (argument == "--frame-hashes" && hasValue) {
            options.frameHashes = std::filesystem::absolute(argv[++i]);
            std::filesystem::remove(options.frameHashes);
        } else if (argument == "--screenshots" && hasValue) {
            options.screenshots = std::filesystem::absolute(argv[++i]);
        } else if (argument == "--ghost" && hasValue && (argv[i + 1] == std::string("shown") || argv[i + 1] == std::string("hidden"))) {
            options.ghostShown = argv[++i] == std::string("shown");
        } else if (argument == "--render-scale" && hasValue && ParseScales(argv[i + 1], options.renderScales)) {
            ++i;
        } else if (argument == "--frame-cap" && hasValue) {
            options.frameCap = std::atoi(argv[++i]);
        } else if (argument == "--window" && hasValue && ParseSize(argv[++i], size)) {
            options.window = size;
        } else if (argument == "--size" && hasValue && ParseSize(argv[++i], size)) {
            if (!sizeGiven) options.sizes.clear();
            sizeGiven = true;
            options.sizes.push_back(size);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--recording FILE | --route] [--seconds GAME_SECONDS] [--data FOLDER]\n"
                         "          [--screenshots FOLDER] [--frame-hashes FILE] [--size WxH ...] [--window WxH]\n"
                         "          [--ghost shown|hidden] [--render-scale auto|100|75|50[,...]]\n"
                         "          [--frame-cap N]\n"
                         "  --recording FILE  input recording to play (default: the kept winning run)\n"
                         "  --route           the route player instead, paced by real time\n"
                         "  --seconds S       game time per size (default: the whole recording, at least 60)\n"
                         "  --data FOLDER     holds the Data folder and Route.txt (default: the build folder)\n"
                         "  --screenshots F   writes each size's last frame as a PNG into F\n"
                         "  --frame-hashes F  writes a hash of every frame's pixels into F, one line per frame\n"
                         "  --size WxH        a back-buffer size to measure, repeatable (default: 640x480 and 800x600)\n"
                         "  --window WxH      presents into a window of this size, scaled as full screen does\n"
                         "                    (default: the back buffer's size); full screen on a 1280 x 1024\n"
                         "                    screen is --size 800x600 --window 1280x1024\n"
                         "  --ghost shown|hidden  the player's session racing the recording's run as a ghost\n"
                         "  --render-scale LIST   each size at each of these render scales in turn (default: 100)\n"
                         "  --frame-cap N     paces frames as the program's frame cap does (default: none)\n",
                         argv[0]);
            return false;
        }
    }
    return true;
}

// The input the options ask for; null (after a message) when it cannot be read.
std::unique_ptr<Player> MakePlayer(const Options& options) {
    if (options.route) {
        std::vector<RouteWaypoint> route = ReadRouteFile(options.dataFolder / "Route.txt");
        if (route.empty()) {
            std::fprintf(stderr, "no route in %s\n", (options.dataFolder / "Route.txt").c_str());
            return nullptr;
        }
        return std::make_unique<RoutePlayerInput>(std::move(route));
    }
    std::optional<InputRecording> recording = ReadInputRecording(options.recording);
    if (!recording) {
        std::fprintf(stderr, "cannot read the recording %s\n", options.recording.c_str());
        return nullptr;
    }
    return std::make_unique<RecordingPlayer>(std::move(*recording), options.recording.filename().string());
}

}  // namespace
}  // namespace tamrix

int main(int argc, char** argv) {
    using namespace tamrix;
    // Each size's figures appear as soon as they are measured, also when written to a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
    const std::unique_ptr<Player> player = MakePlayer(options);
    if (!player) return 1;
    std::optional<test::TempDir> sessionData;
    if (options.ghostShown) {
        sessionData.emplace();
        options.sessionData = sessionData->Path();
        if (options.route || !StoreRecordingAsBest(options)) {
            std::fprintf(stderr, "--ghost needs a recording that wins\n");
            return 1;
        }
    }
    test::GlTestContext& gl = test::GlTestContext::Get();
    if (!gl.IsCore33()) {
        std::fprintf(stderr, "OpenGL 3.3 core is not available: %s\n", gl.Describe().c_str());
        return 1;
    }
    std::printf("renderer: %s\nload average at start: %s\ninput: %s\n", gl.Describe().c_str(),
                LoadAverage().c_str(), player->Describe().c_str());
    for (const auto& [width, height] : options.sizes) {
        for (const RenderScaleChoice scale : options.renderScales) {
            if (options.window) {
                std::printf("%d x %d in a %d x %d window", width, height, options.window->first,
                            options.window->second);
            } else {
                std::printf("%d x %d", width, height);
            }
            std::printf(", render scale %s\n", RenderScaleName(scale));
            Report(Run(gl, width, height, scale, options, *player));
        }
    }
    std::printf("load average at end: %s\n", LoadAverage().c_str());
    return 0;
}
