// The model files: level, collision, arrows, jewel places, ball, jewel and sky box.
#pragma once

#include "tools/datagen/Course.h"
#include "tools/datagen/XFile.h"

namespace tamrix::datagen {

XFile WorldModel(const Course& course);
XFile WorldCollisionModel(const Course& course);
XFile ArrowsModel(const Course& course);
XFile JewelsPosModel(const Course& course);
XFile BallModel();
XFile JewelModel();
XFile SkyBoxModel();

// Half the side of the sky box before the game scales it by 10.
constexpr float SKY_HALF_SIZE = 4000.0f;

}  // namespace tamrix::datagen
