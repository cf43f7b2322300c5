// The launcher window: layout in dialog units of its font, commands, the full-screen window and
// the start-up sequence.
#include "app/LauncherDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "app/AboutBox.h"
#include "app/CarryingGroupBox.h"
#include "app/DialogUnits.h"
#include "app/FullScreenWindow.h"
#include "app/IconButton.h"
#include "app/Resources.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"

namespace tamrix {

LauncherDialog::LauncherDialog(SettingsRecord& record)
    : QDialog(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      settings(record),
      icon(RESOURCE_LAUNCHER_ICON) {
    setWindowTitle("Tamrix");
    setFont(QFont("MS Shell Dlg", 8));
    CreateControls();
}

LauncherDialog::~LauncherDialog() = default;

void LauncherDialog::CreateControls() {
    const DialogUnits units(font());
    // The dialog is 426 x 322 units, but never smaller than the render view it holds.
    const QRect view = RENDER_VIEW_GEOMETRY;
    setFixedSize(std::max(units.X(426), view.right() + 1), std::max(units.Y(322), view.bottom() + 1));

    fullScreenButton = new IconButton("Full Screen", this);
    fullScreenButton->setObjectName(CONTROL_FULL_SCREEN);
    fullScreenButton->setGeometry(units.Map(2, 3, 69, 23));
    deviceButton = new IconButton("Direct 3D\nDevice", this);
    deviceButton->setObjectName(CONTROL_DEVICE);
    deviceButton->setGeometry(units.Map(172, 3, 64, 23));
    aboutButton = new IconButton(QString(), this);
    aboutButton->setObjectName(CONTROL_ABOUT);
    aboutButton->setGeometry(units.Map(313, 3, 28, 23));

    // A picture control takes the size of its picture.
    auto* logo = new QLabel(this);
    logo->setObjectName(CONTROL_LOGO);
    logo->setPixmap(QPixmap(RESOURCE_LOGO));
    logo->move(units.X(350), units.Y(0));
    logo->adjustSize();

    renderWindow = new QWindow;
    renderWindow->setSurfaceType(QSurface::OpenGLSurface);
    renderView = QWidget::createWindowContainer(renderWindow, this);
    renderView->setObjectName(CONTROL_RENDER_VIEW);
    renderView->setGeometry(units.Map(0, 35, 427, 286));
    renderView->setFocusPolicy(Qt::StrongFocus);

    auto* separator = new QFrame(this);
    separator->setObjectName(CONTROL_SEPARATOR);
    separator->setFrameStyle(QFrame::Box | QFrame::Plain);
    separator->setForegroundRole(QPalette::Dark);
    separator->setGeometry(units.Map(0, 28, 425, 1));

    groupBox = new CarryingGroupBox(this);
    groupBox->setObjectName(CONTROL_GROUP_BOX);
    groupBox->setGeometry(units.Map(306, 0, 119, 30));
    groupBox->StartHidden();

    connect(fullScreenButton, &QPushButton::clicked, this, &LauncherDialog::EnterFullScreen);
    connect(aboutButton, &QPushButton::clicked, this, &LauncherDialog::ShowAbout);
}

void LauncherDialog::Initialize(const SplashClock& splashClock) {
    SplashWindow splash(RESOURCE_SPLASH, SPLASH_COLOR_KEY, splashClock);
    splash.Show();

    setWindowIcon(icon);
    renderView->setGeometry(RENDER_VIEW_GEOMETRY);
    fullScreenButton->SetIcon(RESOURCE_FULL_SCREEN_ICON);
    fullScreenButton->SetTooltipText("Start Playing - Full screen mode", true);
    aboutButton->SetIcon(RESOURCE_ABOUT_ICON);
    aboutButton->SetTooltipText("About", true);
    deviceButton->SetIcon(RESOURCE_DEVICE_ICON);
    deviceButton->SetTooltipText("Select D3D Device and options", true);

    fullScreenWindow = std::make_unique<FullScreenWindow>();
    fullScreenWindow->SetLeaveHandler([this] { LeaveFullScreen(); });

    splash.CloseAfter(std::chrono::milliseconds(SPLASH_MINIMUM_MS));
}

bool LauncherDialog::IdleStep() {
    if (isMinimized()) {
        return false;
    }
    // A modal box runs its own event loop; the game waits until it is closed.
    if (QApplication::activeModalWidget() != nullptr) {
        return false;
    }
    ++framesProduced;
    return true;
}

void LauncherDialog::EnterFullScreen() {
    if (IsFullScreen()) {
        return;
    }
    ApplyWindowMode(false);
}

void LauncherDialog::LeaveFullScreen() {
    if (!IsFullScreen()) {
        return;
    }
    ApplyWindowMode(true);
}

bool LauncherDialog::IsFullScreen() const {
    return fullScreenWindow && fullScreenWindow->isVisible();
}

void LauncherDialog::ApplyWindowMode(bool windowed) {
    if (!fullScreenWindow) {
        return;
    }
    if (windowed) {
        fullScreenWindow->hide();
        activateWindow();
        return;
    }
    if (fullScreenWindow->windowState() & Qt::WindowMinimized) {
        fullScreenWindow->setWindowState(Qt::WindowNoState);
    }
    fullScreenWindow->setTransientParent(windowHandle());
    // Without a window manager (Xvfb) a full-screen request alone leaves the window small.
    QScreen* screen = this->screen();
    if (screen != nullptr) {
        fullScreenWindow->setScreen(screen);
        fullScreenWindow->setGeometry(screen->geometry());
    }
    fullScreenWindow->showFullScreen();
    fullScreenWindow->requestActivate();
}

void LauncherDialog::ShowAbout() {
    AboutBox box(this);
    box.exec();
}

// Closing the launcher ends the program; the window itself stays until the program exits.
void LauncherDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Not quit(): that first asks every window to close, which this one declines.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// Enter and Esc do not close the launcher; the game reads them as keys.
void LauncherDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace tamrix
