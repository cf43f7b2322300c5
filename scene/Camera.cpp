// Camera matrices from eye, target, up and lens values.
#include "scene/Camera.h"

namespace tamrix {

// Keeps each matrix in step with the values it is built from: both setters store their inputs and
// rebuild their matrix at once. Writing the public fields directly leaves the matrix stale. The
// constructor goes through the same setters, starting at the origin, looking along +Z.
Camera::Camera() {
    SetView({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    SetProjection(0.7853982f, 1.0f, 1.0f, 1000.0f);
}

void Camera::SetView(const Vector3& eyePoint, const Vector3& lookAtPoint, const Vector3& upDirection) {
    eye = eyePoint;
    lookAt = lookAtPoint;
    up = upDirection;
    view = MatrixLookAtLH(eye, lookAt, up);
}

void Camera::SetProjection(float fieldOfViewRadians, float aspectRatio, float nearDistance, float farDistance) {
    fieldOfView = fieldOfViewRadians;
    aspect = aspectRatio;
    nearPlane = nearDistance;
    farPlane = farDistance;
    projection = MatrixPerspectiveFovLH(fieldOfView, aspect, nearPlane, farPlane);
}

}  // namespace tamrix
