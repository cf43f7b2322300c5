// A borderless, always-on-top picture in the middle of the screen while the launcher starts;
// pixels of the colour key are see-through.
#pragma once

#include <QImage>
#include <QRgb>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

namespace tamrix {

// The time source and the pause of the splash's minimum display time; tests replace both.
struct SplashClock {
    std::function<std::chrono::milliseconds()> now;
    std::function<void(std::chrono::milliseconds)> sleep;

    static SplashClock Steady();
};

class SplashWindow {
public:
    static constexpr QRgb COLOR_KEY_NONE = 0;
    static constexpr std::chrono::milliseconds CHECK_INTERVAL{10};

    // Loads the picture; a picture that cannot be read leaves the splash empty (0 x 0). A key of
    // COLOR_KEY_NONE makes nothing transparent.
    SplashWindow(const QString& picture, QRgb colorKey, SplashClock clock = SplashClock::Steady());
    ~SplashWindow();
    SplashWindow(const SplashWindow&) = delete;
    SplashWindow& operator=(const SplashWindow&) = delete;

    // Creates the window centred on the screen's work area, replacing an earlier one, notes the
    // time it went up, and paints it once the window system shows it (waiting up to 1 s).
    void Show();
    // Destroys the window; false when there was none.
    bool Close();
    // Waits, in steps of CHECK_INTERVAL, until `minimum` has passed since Show, then closes.
    // Returns the number of waits.
    int CloseAfter(std::chrono::milliseconds minimum);

    QWidget* Window() const { return window.get(); }
    QSize Size() const { return picture.size(); }

private:
    QImage picture;
    QRgb colorKey;
    SplashClock clock;
    std::chrono::milliseconds shownAt{0};
    std::unique_ptr<QWidget> window;
};

}  // namespace tamrix
