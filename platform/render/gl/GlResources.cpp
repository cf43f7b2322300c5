// GL objects of textures, vertex buffers and meshes, and their hand-back to the device.
#include "platform/render/gl/GlResources.h"

#include <cstddef>

namespace tamrix {
namespace {

// Vertex attributes of a flexible vertex format, in the order the format lays them out.
void SetUpAttributes(QOpenGLFunctions_3_3_Core& gl, std::uint32_t fvf) {
    // The caller must have bound the target vertex array and vertex buffer already, since each
    // glVertexAttribPointer call records the current GL_ARRAY_BUFFER in the current vertex array.
    // With all four flags set the stride is 12 + 12 + 4 + 8 = 36, and the attributes start at
    // bytes 0, 12, 24 and 28.
    const GLsizei stride = static_cast<GLsizei>(VertexStride(fvf));
    std::size_t offset = 0;
    auto pointer = [&](GLuint location, GLint size, GLenum type, GLboolean normalized, std::size_t bytes) {
        gl.glEnableVertexAttribArray(location);
        gl.glVertexAttribPointer(location, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
        offset += bytes;
    };
    if (fvf & FVF_XYZ) pointer(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, 12);
    if (fvf & FVF_NORMAL) pointer(ATTRIBUTE_NORMAL, 3, GL_FLOAT, GL_FALSE, 12);
    // ARGB in a little-endian word is B, G, R, A in memory: GL_BGRA reorders it.
    if (fvf & FVF_DIFFUSE) pointer(ATTRIBUTE_DIFFUSE, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 4);
    if (fvf & FVF_TEX1) pointer(ATTRIBUTE_TEXCOORD, 2, GL_FLOAT, GL_FALSE, 8);
}

}  // namespace

void GlResourceLink::DeleteDead() {
    if (!gl) return;
    if (!deadTextures.empty()) gl->glDeleteTextures(static_cast<GLsizei>(deadTextures.size()), deadTextures.data());
    if (!deadBuffers.empty()) gl->glDeleteBuffers(static_cast<GLsizei>(deadBuffers.size()), deadBuffers.data());
    if (!deadVertexArrays.empty()) {
        gl->glDeleteVertexArrays(static_cast<GLsizei>(deadVertexArrays.size()), deadVertexArrays.data());
    }
    deadTextures.clear();
    deadBuffers.clear();
    deadVertexArrays.clear();
}

void GlResourceLink::ReleaseAll() {
    // The link must still hold gl here: the Drop methods queue names only while it is set, and
    // DeleteDead then frees them. With gl already null this pass just zeroes the names, so the
    // next Prepare builds new objects.
    for (GlResource* resource : live) resource->HandBackNames();
    DeleteDead();
    // Names of a context that is gone mean nothing in the next one.
    deadTextures.clear();
    deadBuffers.clear();
    deadVertexArrays.clear();
    // From here on, resources that outlive the device queue nothing when they are destroyed.
    gl = nullptr;
}

GlResource::GlResource(std::shared_ptr<GlResourceLink> resourceLink) : link(std::move(resourceLink)) {
    link->live.insert(this);
}

GlResource::~GlResource() { link->live.erase(this); }

void GlResource::DropTexture(GLuint& name) {
    // Zero means no object was created, so there is nothing to queue.
    if (name && link->gl) link->deadTextures.push_back(name);
    name = 0;
}

void GlResource::DropBuffer(GLuint& name) {
    if (name && link->gl) link->deadBuffers.push_back(name);
    name = 0;
}

void GlResource::DropVertexArray(GLuint& name) {
    if (name && link->gl) link->deadVertexArrays.push_back(name);
    name = 0;
}

GlTexture::GlTexture(std::shared_ptr<GlResourceLink> resourceLink, std::uint32_t textureWidth,
                     std::uint32_t textureHeight, std::uint32_t mipLevels, Format textureFormat)
    : Texture(textureWidth, textureHeight, mipLevels, textureFormat), GlResource(std::move(resourceLink)) {}

// The names are handed back here because the base destructor can no longer reach this class's
// override or its name.
GlTexture::~GlTexture() { HandBackNames(); }

void GlTexture::HandBackNames() { DropTexture(name); }

void GlTexture::Prepare(QOpenGLFunctions_3_3_Core& gl) {
    const std::optional<Rect> dirty = TakeDirtyRect();
    // This test must come before MarkDrawn, which would make it true for each texture. Dropping
    // the name leads to a full upload into new storage below.
    if (dirty && DrawnThisFrame()) DropTexture(name);
    MarkDrawn();
    // A texture whose name was handed back passes this test even when nothing is dirty, and is
    // uploaded whole from its memory copy.
    if (name && !dirty) {
        gl.glBindTexture(GL_TEXTURE_2D, name);
        return;
    }
    const GLsizei w = static_cast<GLsizei>(Width());
    const GLsizei h = static_cast<GLsizei>(Height());
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row length counts pixels, so a partial upload steps through the full-width memory image row
    // by row. For a width of 256 and a dirty rectangle at left 16, top 8, the upload starts at
    // pixel 8 * 256 + 16 = 2064, and its next row starts 256 pixels later.
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    if (!name) {
        gl.glGenTextures(1, &name);
        gl.glBindTexture(GL_TEXTURE_2D, name);
        // X8R8G8B8 drops the alpha byte so the texture samples as opaque.
        const GLint internalFormat = GetFormat() == FORMAT_X8R8G8B8 ? GL_RGB8 : GL_RGBA8;
        gl.glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, Pixels());
        // A texture without mips is limited to level 0, otherwise a mipmapping filter would find
        // it incomplete. 1000 is GL's default and leaves the whole chain usable.
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, HasMips() ? 1000 : 0);
    } else {
        // The early return above guarantees that dirty holds a rectangle here.
        gl.glBindTexture(GL_TEXTURE_2D, name);
        gl.glTexSubImage2D(GL_TEXTURE_2D, 0, dirty->left, dirty->top, dirty->Width(), dirty->Height(), GL_BGRA,
                           GL_UNSIGNED_BYTE, Pixels() + static_cast<std::size_t>(dirty->top) * Width() + dirty->left);
    }
    // Unpack state belongs to the context, so a leftover row length would skew later uploads of
    // other widths.
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // The smaller levels are derived from level 0, so a partial update has to rebuild them too.
    if (HasMips()) gl.glGenerateMipmap(GL_TEXTURE_2D);
}

GlVertexBuffer::GlVertexBuffer(std::shared_ptr<GlResourceLink> resourceLink, std::uint32_t sizeInBytes,
                               std::uint32_t vertexFormat)
    : VertexBuffer(sizeInBytes, vertexFormat), GlResource(std::move(resourceLink)) {}

GlVertexBuffer::~GlVertexBuffer() { HandBackNames(); }

void GlVertexBuffer::HandBackNames() {
    DropBuffer(buffer);
    DropVertexArray(vertexArray);
}

void GlVertexBuffer::Prepare(QOpenGLFunctions_3_3_Core& gl) {
    const bool rewritten = TakeDirty();
    // Only the buffer is replaced; the vertex array stays and is pointed at the new buffer below.
    if (rewritten && DrawnThisFrame()) DropBuffer(buffer);
    MarkDrawn();
    if (!vertexArray) gl.glGenVertexArrays(1, &vertexArray);
    gl.glBindVertexArray(vertexArray);
    if (!buffer) {
        gl.glGenBuffers(1, &buffer);
        gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
        gl.glBufferData(GL_ARRAY_BUFFER, Size(), Data(), GL_DYNAMIC_DRAW);
        // The attributes recorded in the vertex array still refer to the dropped buffer, so they
        // are set again for each new one.
        SetUpAttributes(gl, Fvf());
        return;
    }
    gl.glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (rewritten) gl.glBufferSubData(GL_ARRAY_BUFFER, 0, Size(), Data());
}

GlMesh::GlMesh(std::shared_ptr<GlResourceLink> resourceLink, std::vector<MeshVertex> meshVertices,
               const std::vector<std::uint32_t>& faceIndices, const std::vector<std::uint32_t>& faceAttributes)
    : Mesh(std::move(meshVertices), faceIndices, faceAttributes), GlResource(std::move(resourceLink)) {}

GlMesh::~GlMesh() { HandBackNames(); }

void GlMesh::HandBackNames() {
    // All three names go together: Prepare creates the index buffer only along with a new vertex
    // array.
    DropBuffer(vertexBuffer);
    DropBuffer(indexBuffer);
    DropVertexArray(vertexArray);
}

void GlMesh::Prepare(QOpenGLFunctions_3_3_Core& gl) {
    static_assert(sizeof(MeshVertex) == 36, "MeshVertex must match FVF_XYZ | FVF_NORMAL | FVF_DIFFUSE | FVF_TEX1");
    const GLsizeiptr vertexBytes = static_cast<GLsizeiptr>(Vertices().size() * sizeof(MeshVertex));
    const bool rewritten = TakeDirty();
    if (rewritten && DrawnThisFrame()) DropBuffer(vertexBuffer);
    MarkDrawn();
    if (!vertexArray) {
        gl.glGenVertexArrays(1, &vertexArray);
        gl.glBindVertexArray(vertexArray);
        gl.glGenBuffers(1, &indexBuffer);
        // The element buffer binding is stored in the vertex array, so that must be bound first;
        // later draws get the indices back by binding the vertex array alone.
        gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Indices().size() * 4), Indices().data(),
                        GL_STATIC_DRAW);
    } else {
        gl.glBindVertexArray(vertexArray);
    }
    if (!vertexBuffer) {
        gl.glGenBuffers(1, &vertexBuffer);
        gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        gl.glBufferData(GL_ARRAY_BUFFER, vertexBytes, Vertices().data(), GL_DYNAMIC_DRAW);
        SetUpAttributes(gl, FVF_XYZ | FVF_NORMAL | FVF_DIFFUSE | FVF_TEX1);
        return;
    }
    gl.glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // A mesh without vertices has nothing to copy, and its data pointer may be null.
    if (rewritten && vertexBytes > 0) gl.glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, Vertices().data());
}

}  // namespace tamrix
