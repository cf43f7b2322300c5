// Procedural textures of the level and the models.
#pragma once

#include <QImage>

namespace tamrix::datagen {

QImage TilesTexture();
QImage PlanksTexture();
QImage StoneTexture();
QImage MetalTexture();
QImage RockTexture();
QImage BallTexture();
QImage JewelTexture();
QImage ArrowTexture();

}  // namespace tamrix::datagen
