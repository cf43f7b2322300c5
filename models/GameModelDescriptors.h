// The model descriptors the game builds for its ball, world, arrows, jewels and sky box, with
// the texture setting and lighting each node is made with.
#pragma once

#include "models/ModelDescriptor.h"

namespace tamrix {

enum class GameModel { BALL, WORLD, ARROWS, JEWEL, SKY_BOX };

struct GameModelSetup {
    ModelDescriptor descriptor;
    bool fullMipChain = true;     // passed to the node's constructor
    bool lightingEnabled = true;  // written to the node after construction
};

GameModelSetup MakeGameModel(GameModel model);

}  // namespace tamrix
