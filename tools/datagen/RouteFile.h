// The route file: a path through the level that a scripted player can follow.
#pragma once

#include <string>

#include "tools/datagen/Course.h"

namespace tamrix::datagen {

std::string RouteText(const Course& course);

}  // namespace tamrix::datagen
