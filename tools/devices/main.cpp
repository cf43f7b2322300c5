// devices: prints what the graphics driver offers on this machine (adapters, display modes,
// device types and their configurations) and the configuration the game would start with.
#include <QGuiApplication>
#include <QSurfaceFormat>

#include <iostream>

#include "DevicePrinter.h"
#include "frame/DevicePicks.h"
#include "frame/FrameResult.h"
#include "frame/QtGraphicsDriver.h"

int main(int argc, char** argv) {
    using namespace tamrix;
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication application(argc, argv);

    const std::unique_ptr<QtGraphicsDriver> driver = QtGraphicsDriver::Create();
    if (!driver) {
        std::cerr << "devices: no OpenGL 3.3 context can be made here\n";
        return 1;
    }
    DeviceEnumeration enumeration;
    if (Failed(enumeration.Enumerate(driver.get()))) {
        std::cerr << "devices: enumeration failed\n";
        return 1;
    }
    PrintEnumeration(std::cout, enumeration);

    // The launcher's render view is 640 x 480.
    DeviceSettings settings;
    if (Failed(ChooseInitialSettings(enumeration, *driver, 640, 480, settings))) {
        std::cout << "No usable configuration.\n";
        return 1;
    }
    PrintSettings(std::cout, settings);
    return 0;
}
