// Test doubles for the frame: windows that remember what was done to them, a reporter that
// records its boxes, and a frame whose hooks log their calls and stand in for a scene.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/GameFrame.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/frame/FakeGraphicsDriver.h"

namespace tamrix {

struct FakeWindow : FrameWindow {
    Rect bounds{10, 20, 650, 500};
    Rect client{0, 0, 640, 480};
    bool visible = false;
    bool fullScreen = false;
    bool minimized = false;
    bool cursorConfined = false;
    std::vector<Rect> placements;

    Rect Bounds() const override { return bounds; }
    Rect ClientRect() const override { return client; }
    void PlaceAt(const Rect& r) override {
        placements.push_back(r);
        visible = true;
        fullScreen = false;
    }
    void ShowFullScreen() override { visible = fullScreen = true; }
    void Hide() override { visible = false; }
    bool IsMinimized() const override { return minimized; }
    void Restore() override { minimized = false; }
    void ConfineCursor(bool confine) override { cursorConfined = confine; }
    void* Surface() const override { return const_cast<FakeWindow*>(this); }
};

struct RecordingReporter : MessageReporter {
    struct Box {
        std::string text;
        std::string caption;
        Icon icon;
    };
    std::vector<Box> boxes;
    void ShowMessage(const std::string& text, const std::string& caption, Icon icon) override {
        boxes.push_back({text, caption, icon});
    }
};

// A frame whose "scene" is a number: each device creation makes a new one, so a kept scene
// shows as the same number being updated.
class TestFrame : public GameFrame {
public:
    TestFrame(MessageReporter& messageReporter, PauseCount& pauseCount) : GameFrame(messageReporter, pauseCount) {
        SetDeviceWindow(&renderView);
        SetFocusWindow(&fullScreenWindow);
    }

    FakeWindow renderView;
    FakeWindow fullScreenWindow;
    std::vector<std::string> calls;
    int scenesCreated = 0;
    int scene = 0;                   // 0: none
    std::vector<int> updatedScenes;  // the scene each produced frame updated
    std::vector<float> elapsedTimes;
    Result createResult = RESULT_OK;  // the next OnCreateDevice fails with this (once)

    using GameFrame::RenderFrame;

protected:
    Result ApplyWindowMode() override {
        calls.push_back(IsWindowed() ? "windowed" : "fullscreen");
        if (IsWindowed()) {
            fullScreenWindow.Hide();
            SetDeviceWindow(&renderView);
        } else {
            if (fullScreenWindow.IsMinimized()) fullScreenWindow.Restore();
            fullScreenWindow.ShowFullScreen();
            SetDeviceWindow(&fullScreenWindow);
        }
        return RESULT_OK;
    }
    Result OnCreateDevice() override {
        calls.push_back("create");
        const Result result = std::exchange(createResult, RESULT_OK);
        if (Failed(result)) return result;
        scene = ++scenesCreated;
        return RESULT_OK;
    }
    Result OnDeviceRestored() override {
        calls.push_back("restore");
        return RESULT_OK;
    }
    Result UpdateFrame() override {
        updatedScenes.push_back(scene);
        elapsedTimes.push_back(ElapsedTime());
        return RESULT_OK;
    }
    Result RenderFrame() override {
        Device()->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, 0x00000080, 1.0f);
        return RESULT_OK;
    }
    Result OnDeviceLost() override {
        calls.push_back("lost");
        return RESULT_OK;
    }
    Result OnDestroyDevice() override {
        calls.push_back("destroy");
        scene = 0;
        return RESULT_OK;
    }
};

}  // namespace tamrix
