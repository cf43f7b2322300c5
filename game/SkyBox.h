// The sky: the sky-box model scaled by 10, kept centred on the camera's eye, drawn unlit and
// first in every frame.
#pragma once

#include "math/Vector3.h"

namespace tamrix {

class Camera;
class ModelNode;
class RenderDevice;

class SkyBox {
public:
    SkyBox(RenderDevice& device, Camera& camera);
    ~SkyBox();
    SkyBox(const SkyBox&) = delete;
    SkyBox& operator=(const SkyBox&) = delete;

    void Update(float dt);
    // Draws with clamped texture addressing, then puts wrap addressing and depth back on. The
    // model's own draw switches depth testing and writing on; the sky is drawn first and
    // encloses everything, so it is left drawing with depth.
    void Render();

    Vector3 position;
    ModelNode* model = nullptr;

private:
    RenderDevice& device;
};

}  // namespace tamrix
