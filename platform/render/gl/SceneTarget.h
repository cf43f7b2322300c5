// The off-screen target a scaled 3D scene is drawn into: a colour and a depth buffer at a share
// of the back buffer's size, copied up into the back buffer with linear filtering.
#pragma once

#include <QOpenGLFunctions_3_3_Core>

namespace tamrix {

class SceneTarget {
public:
    // Makes (or keeps) the buffers at width x height with the given depth format (0: none);
    // leaves the target's framebuffer bound. False when the driver refuses it: the target is
    // then empty and the scene is drawn at full size.
    bool Prepare(QOpenGLFunctions_3_3_Core& gl, int width, int height, GLenum depthFormat, bool depthHasStencil);
    // Scales the target's colour into drawFramebuffer (width x height) with linear filtering,
    // covering it whole; leaves drawFramebuffer bound.
    void CopyUp(QOpenGLFunctions_3_3_Core& gl, GLuint drawFramebuffer, int width, int height) const;
    // Deletes the buffers; the context must be current.
    void Destroy(QOpenGLFunctions_3_3_Core& gl);
    // Forgets the buffers without deleting them (their context is gone).
    void Forget() { *this = SceneTarget(); }

    GLuint Framebuffer() const { return framebuffer; }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    GLenum depthFormat = 0;
};

}  // namespace tamrix
