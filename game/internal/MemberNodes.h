// Making and releasing the engine objects the game's members own: sound nodes from a .wav
// file, model nodes from a game model setup, each held by one reference.
#pragma once

#include "models/GameModelDescriptors.h"

namespace tamrix {

class Camera;
class ModelNode;
class MusicManager;
class RenderDevice;
class SoundNode;

// A sound node for the file with no key and no looping; its segment is null without audio.
SoundNode* MakeSoundNode(MusicManager* audio, const char* fileName);
// A model node with no lock and the texture folder "Data", lit as the setup says.
ModelNode* MakeModelNode(const GameModelSetup& setup, RenderDevice& device, Camera& camera);

// Gives up the member's reference and forgets it.
template <typename Node>
void ReleaseMember(Node*& node) {
    if (node) node->Release();
    node = nullptr;
}

}  // namespace tamrix
