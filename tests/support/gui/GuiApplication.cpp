// Linked into test programs that draw text: makes the GUI application object (the font
// system) exist for the whole run. The platform comes from QT_QPA_PLATFORM (offscreen in tests).
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

class GuiApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "tamrix-test";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { application.reset(); }

private:
    std::unique_ptr<QGuiApplication> application;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new GuiApplicationEnvironment);

}  // namespace
