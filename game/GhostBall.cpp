// The ghost ball: the ball model placed without rotation and drawn see-through.
#include "game/GhostBall.h"

#include <algorithm>

#include "game/GhostScreenFade.h"
#include "game/internal/MemberNodes.h"
#include "math/Matrix.h"
#include "models/ModelFrame.h"
#include "models/ModelHierarchy.h"
#include "models/ModelNode.h"
#include "scene/Camera.h"

namespace tamrix {

float GhostOpacity(float cameraDistance) {
    const float nearness = (cameraDistance - GHOST_FADE_NEAR) / (GHOST_FADE_FAR - GHOST_FADE_NEAR);
    return GHOST_OPACITY * std::clamp(nearness, 0.0f, 1.0f);
}

namespace {

// The largest distance of a vertex from the model's origin, over frame, its children and its
// following siblings, placed by parent; at least radius.
float ModelRadius(const ModelFrame* frame, const Matrix& parent, float radius) {
    for (; frame; frame = frame->frameSibling.get()) {
        const Matrix combined = frame->transformationMatrix * parent;
        for (const ModelMeshContainer* c = frame->meshContainer.get(); c; c = c->nextMeshContainer.get()) {
            const Mesh* mesh = c->sourceMesh ? c->sourceMesh.get() : c->mesh.get();
            if (!mesh) continue;
            for (const MeshVertex& vertex : mesh->Vertices()) {
                radius = std::max(radius, Length(TransformCoord(vertex.position, combined)));
            }
        }
        radius = ModelRadius(frame->frameFirstChild.get(), combined, radius);
    }
    return radius;
}

}  // namespace

GhostBall::GhostBall(RenderDevice& device, Camera& camera) {
    model = MakeModelNode(MakeGameModel(GameModel::BALL), device, camera);
    if (!model || !model->hierarchy) return;
    const ModelHierarchy& h = *model->hierarchy;
    const float scale = std::max({h.scale[0], h.scale[1], h.scale[2]});
    const float found = ModelRadius(h.rootFrame.get(), MatrixIdentity(), 0.0f) * scale;
    if (found > 0.0f) radius = found;
}

GhostBall::~GhostBall() { ReleaseMember(model); }

void GhostBall::Update(float dt, const Vector3& place, const Camera& camera, const Vector3& ball) {
    position = place;
    opacity = GhostOpacity(Length(position - camera.eye)) * GhostScreenShare(camera, position, ball, radius);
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
