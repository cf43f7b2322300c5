// Buffers of the scaled scene and their copy into the back buffer.
#include "platform/render/gl/SceneTarget.h"

namespace tamrix {

// Keeps one framebuffer with its renderbuffers alive between frames: Prepare reuses it while size
// and depth format match and rebuilds it otherwise, and CopyUp stretches its colour onto another
// framebuffer. The stored size is written only after the completeness check, so CopyUp can use it
// as the source rectangle. Each call needs the context that owns the buffers to be current.
bool SceneTarget::Prepare(QOpenGLFunctions_3_3_Core& gl, int w, int h, GLenum depthBufferFormat,
                          bool depthHasStencil) {
    if (framebuffer && w == width && h == height && depthBufferFormat == depthFormat) {
        gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return true;
    }
    // On a first call the names are still 0, which GL ignores when deleting.
    Destroy(gl);
    gl.glGenFramebuffers(1, &framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glGenRenderbuffers(1, &color);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, color);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    if (depthBufferFormat) {
        gl.glGenRenderbuffers(1, &depth);
        gl.glBindRenderbuffer(GL_RENDERBUFFER, depth);
        gl.glRenderbufferStorage(GL_RENDERBUFFER, depthBufferFormat, w, h);
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthHasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                     GL_RENDERBUFFER, depth);
    }
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Deleting the bound framebuffer returns the binding to 0, and the cleared fields make the
        // next Prepare try again.
        Destroy(gl);
        return false;
    }
    width = w;
    height = h;
    depthFormat = depthBufferFormat;
    return true;
}

void SceneTarget::CopyUp(QOpenGLFunctions_3_3_Core& gl, GLuint drawFramebuffer, int w, int h) const {
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawFramebuffer);
    // GL allows linear filtering only when blitting colour; adding the depth bit here would raise
    // an error.
    gl.glBlitFramebuffer(0, 0, width, height, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
}

void SceneTarget::Destroy(QOpenGLFunctions_3_3_Core& gl) {
    const GLuint renderbuffers[2] = {color, depth};
    gl.glDeleteRenderbuffers(2, renderbuffers);
    gl.glDeleteFramebuffers(1, &framebuffer);
    Forget();
}

}  // namespace tamrix
