// The ghost ball: the ball model placed without rotation and drawn see-through.
#include "game/GhostBall.h"

#include <algorithm>

#include "game/internal/MemberNodes.h"
#include "math/Matrix.h"
#include "models/ModelNode.h"

namespace tamrix {

float GhostOpacity(float cameraDistance) {
    const float nearness = (cameraDistance - GHOST_FADE_NEAR) / (GHOST_FADE_FAR - GHOST_FADE_NEAR);
    return GHOST_OPACITY * std::clamp(nearness, 0.0f, 1.0f);
}

GhostBall::GhostBall(RenderDevice& device, Camera& camera) {
    model = MakeModelNode(MakeGameModel(GameModel::BALL), device, camera);
}

GhostBall::~GhostBall() { ReleaseMember(model); }

void GhostBall::Update(float dt, const Vector3& place, const Vector3& eye) {
    position = place;
    const Vector3 away = position - eye;
    opacity = GhostOpacity(Length(away));
    if (!model || !model->hierarchy) return;
    model->baseMatrix = MatrixTranslation(position.x, position.y, position.z);
    // The model's own surfaces are opaque; the offset takes their alpha down to the ghost's.
    model->hierarchy->baseAlphaOffset = 1.0f - opacity;
    model->Update(dt);
    if (model->stopped) model->Show();
}

void GhostBall::Render() {
    if (model && opacity > 0.0f) model->Render();
}

}  // namespace tamrix
