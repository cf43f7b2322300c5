// The GL side of textures, vertex buffers and meshes. Each resource keeps its memory copy in
// the base class and its GL objects here, created and refreshed by the device just before a
// draw uses them. Resources may outlive their device or its context: they only hand their GL
// names back through the shared link, which the device empties while its context is current.
#pragma once

#include <QOpenGLFunctions_3_3_Core>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"
#include "platform/render/VertexBuffer.h"

namespace tamrix {

class GlResource;

// Shared by a device and every resource it made. gl is null once the device or its context
// is gone; names released before then wait in the lists until the device deletes them.
struct GlResourceLink {
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    std::unordered_set<GlResource*> live;
    std::vector<GLuint> deadTextures;
    std::vector<GLuint> deadBuffers;
    std::vector<GLuint> deadVertexArrays;
    // Counts presented frames. Present waits for the frame's draws, so a resource last drawn in
    // an earlier frame can be rewritten in place; one drawn in this frame gets new GL storage
    // instead, because rewriting it would wait for the draws still queued.
    std::uint64_t frame = 0;

    // Deletes the waiting names; the context must be current.
    void DeleteDead();
    // Deletes every GL object of every live resource (when gl is set, the context must be
    // current; otherwise they are only forgotten) and cuts the link.
    void ReleaseAll();
};

class GlResource {
public:
    explicit GlResource(std::shared_ptr<GlResourceLink> resourceLink);
    virtual ~GlResource();
    GlResource(const GlResource&) = delete;
    GlResource& operator=(const GlResource&) = delete;

    bool BelongsTo(const GlResourceLink& other) const { return link.get() == &other; }
    // Forgets the GL names without deleting them (the link deletes or has lost them).
    virtual void HandBackNames() = 0;

protected:
    // Queue a name for deletion by the device (when it still can) and clear it.
    void DropTexture(GLuint& name);
    void DropBuffer(GLuint& name);
    void DropVertexArray(GLuint& name);
    bool DrawnThisFrame() const { return drawnInFrame == link->frame; }
    void MarkDrawn() { drawnInFrame = link->frame; }
    std::shared_ptr<GlResourceLink> link;

private:
    std::uint64_t drawnInFrame = UINT64_MAX;
};

class GlTexture : public Texture, public GlResource {
public:
    GlTexture(std::shared_ptr<GlResourceLink> link, std::uint32_t width, std::uint32_t height, std::uint32_t levels,
              Format format);
    ~GlTexture() override;
    // Creates the GL texture on first use and uploads what was written since the last draw;
    // marks the texture as drawn in this frame. Leaves the texture bound to GL_TEXTURE_2D of the active unit.
    void Prepare(QOpenGLFunctions_3_3_Core& gl);
    bool HasMips() const { return Levels() != 1; }
    void HandBackNames() override;

private:
    GLuint name = 0;
};

class GlVertexBuffer : public VertexBuffer, public GlResource {
public:
    GlVertexBuffer(std::shared_ptr<GlResourceLink> link, std::uint32_t sizeInBytes, std::uint32_t fvf);
    ~GlVertexBuffer() override;
    // Binds the vertex array, creating it and uploading the vertices as needed; marks the
    // buffer as drawn in this frame.
    void Prepare(QOpenGLFunctions_3_3_Core& gl);
    void HandBackNames() override;

private:
    GLuint buffer = 0;
    GLuint vertexArray = 0;
};

class GlMesh : public Mesh, public GlResource {
public:
    GlMesh(std::shared_ptr<GlResourceLink> link, std::vector<MeshVertex> vertices,
           const std::vector<std::uint32_t>& indices, const std::vector<std::uint32_t>& faceAttributes);
    ~GlMesh() override;
    // Binds the vertex array, creating it and uploading rewritten vertices as needed; marks
    // the mesh as drawn in this frame.
    void Prepare(QOpenGLFunctions_3_3_Core& gl);
    void HandBackNames() override;

private:
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLuint vertexArray = 0;
};

// Attribute locations shared by the vertex arrays and the shader.
enum : GLuint {
    ATTRIBUTE_POSITION = 0,
    ATTRIBUTE_NORMAL = 1,
    ATTRIBUTE_DIFFUSE = 2,
    ATTRIBUTE_TEXCOORD = 3,
};

}  // namespace tamrix
