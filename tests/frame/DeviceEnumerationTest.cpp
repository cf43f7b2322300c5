// Enumeration of a scripted driver and the windowed, full-screen and initial picks.
#include <gtest/gtest.h>

#include "frame/DeviceEnumeration.h"
#include "frame/DevicePicks.h"
#include "tests/frame/FakeGraphicsDriver.h"

namespace tamrix {
namespace {
}  // namespace
}  // namespace tamrix
