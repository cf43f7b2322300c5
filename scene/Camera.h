// A viewpoint and a lens with their left-handed view and projection matrices.
#pragma once

#include "math/Matrix.h"
#include "math/Vector3.h"

namespace tamrix {

class Camera {
public:
    Camera();
    virtual ~Camera() = default;

    void SetView(const Vector3& eyePoint, const Vector3& lookAtPoint, const Vector3& upDirection);
    void SetProjection(float fieldOfViewRadians, float aspectRatio, float nearDistance, float farDistance);

    Vector3 eye;
    Vector3 lookAt;
    Vector3 up;
    Matrix view;
    float fieldOfView = 0.0f;
    float aspect = 0.0f;
    float nearPlane = 0.0f;
    float farPlane = 0.0f;
    Matrix projection;
};

}  // namespace tamrix
