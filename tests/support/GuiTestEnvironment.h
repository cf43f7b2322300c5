// A QGuiApplication for a whole test program: made before the first test and destroyed after the
// last, while Qt's own globals still exist. Register it once per program with
// ::testing::AddGlobalTestEnvironment(new GuiTestEnvironment).
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace tamrix {

class GuiTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app = std::make_unique<QGuiApplication>(argc, argv); }
    void TearDown() override { app.reset(); }

private:
    int argc = 1;
    char name[16] = "tamrix_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
};

}  // namespace tamrix
