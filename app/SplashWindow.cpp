// The start-up splash: a masked, frameless top-most window showing one picture.
#include "app/SplashWindow.h"

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <thread>

namespace tamrix {
namespace {

// The longest the splash waits for the window system to put its window on screen.
constexpr int EXPOSE_WAIT_MS = 1000;

// The splash's window: paints the picture 1:1 at its top-left corner.
class SplashBanner : public QWidget {
public:
    explicit SplashBanner(const QImage& image)
        : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          picture(image) {
        //: The splash picture's window title, read by screen readers while the game starts
        setWindowTitle(QCoreApplication::translate("SplashWindow", "Banner"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setCursor(Qt::WaitCursor);
        setPalette(QPalette(Qt::lightGray));
        setFixedSize(picture.size());
    }

    // For window systems that shape what a window takes as input but not what it shows
    // (Wayland): the key colour becomes see-through in the picture itself.
    void ShowKeyAsTransparent(QRgb key) {
        picture = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                if ((row[x] & 0xFFFFFFu) == (key & 0xFFFFFFu)) row[x] = 0;
            }
        }
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        setAttribute(Qt::WA_TranslucentBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }

private:
    QImage picture;
};

}  // namespace

SplashClock SplashClock::Steady() {
    return {[] {
                return std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::steady_clock::now().time_since_epoch());
            },
            // Nothing is handled while the splash is up: its only painting is the one from Show.
            [](std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }};
}

SplashWindow::SplashWindow(const QString& pictureFile, QRgb key, SplashClock splashClock)
    : picture(pictureFile), colorKey(key), clock(std::move(splashClock)) {
    if (!picture.isNull()) {
        picture = picture.convertToFormat(QImage::Format_RGB32);
    }
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::Show() {
    Close();
    auto banner = std::make_unique<SplashBanner>(picture);
    SplashBanner& shown = *banner;
    window = std::move(banner);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 0, 0);
    // A picture larger than the screen is pinned to the work area's top-left corner.
    window->move(area.left() + std::max(0, (area.width() - picture.width()) / 2),
                 area.top() + std::max(0, (area.height() - picture.height()) / 2));
    if (colorKey != COLOR_KEY_NONE && !picture.isNull()) {
        // The system shows the picture opaque where it cannot shape windows.
        const QImage keyMask = picture.createMaskFromColor(colorKey | 0xFF000000u, Qt::MaskInColor);
        window->setMask(QBitmap::fromImage(keyMask));
        if (QGuiApplication::platformName().startsWith("wayland")) shown.ShowKeyAsTransparent(colorKey);
    }
    if (picture.isNull()) {
        shownAt = clock.now();
        return;
    }
    window->show();
    // The minimum display time counts from here, however long the window system takes below.
    shownAt = clock.now();
    // Paint once the window is really on screen, so the picture shows before start-up goes on.
    // Only what puts it there is handled: no input and no timers of the rest of the program.
    constexpr QEventLoop::ProcessEventsFlags windowSystemOnly{QEventLoop::ExcludeUserInputEvents |
                                                              QEventLoop::X11ExcludeTimers};
    QElapsedTimer waited;
    waited.start();
    while (window->windowHandle() != nullptr && !window->windowHandle()->isExposed() &&
           waited.elapsed() < EXPOSE_WAIT_MS) {
        QCoreApplication::processEvents(windowSystemOnly, 10);
    }
    window->repaint();
    QCoreApplication::processEvents(windowSystemOnly);
}

bool SplashWindow::Close() {
    if (!window) {
        return false;
    }
    window.reset();
    return true;
}

int SplashWindow::CloseAfter(std::chrono::milliseconds minimum) {
    int waits = 0;
    while (clock.now() - shownAt < minimum) {
        clock.sleep(CHECK_INTERVAL);
        ++waits;
    }
    Close();
    return waits;
}

}  // namespace tamrix
