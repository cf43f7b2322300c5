// Making the members' sound and model nodes.
#include "game/internal/MemberNodes.h"

#include <cstring>

#include "models/ModelNode.h"
#include "scene/SoundNode.h"

namespace tamrix {

SoundNode* MakeSoundNode(MusicManager* audio, const char* fileName) {
    SoundDescriptor descriptor{};
    // One byte less than the array is copied into a zeroed descriptor, so even a name that is cut
    // short ends in a null.
    std::strncpy(descriptor.fileName, fileName, sizeof descriptor.fileName - 1);
    auto* node = new SoundNode(&descriptor, audio);
    // This is the member's own reference, which ReleaseMember gives up later.
    node->AddRef();
    return node;
}

ModelNode* MakeModelNode(const GameModelSetup& setup, RenderDevice& device, Camera& camera) {
    auto* node = new ModelNode(&setup.descriptor, "Data", device, camera, setup.fullMipChain);
    node->AddRef();
    node->lightingEnabled = setup.lightingEnabled;
    return node;
}

}  // namespace tamrix
