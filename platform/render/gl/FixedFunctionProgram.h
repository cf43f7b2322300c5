// The shader stand-in for Direct3D 9's fixed-function pipeline: transforms, per-vertex lighting
// with up to 8 directional lights, texture stage 0 and the specular add. One shader source is
// compiled per combination of the switches in use (lighting, light count, vertex layout,
// texture, stage operations), with the switches as constants: the software rasterizer then
// runs straight-line code per fragment instead of branching on uniforms.
#pragma once

#include <QOpenGLFunctions_3_3_Core>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/render/RenderDevice.h"

namespace tamrix {

class FixedFunctionProgram {
public:
    // Compiles the variant for the device's initial state; Valid() tells whether that worked.
    explicit FixedFunctionProgram(QOpenGLFunctions_3_3_Core& gl);
    bool Valid() const { return valid; }
    // Deletes every variant; the context must be current.
    void Destroy();

    // Makes the variant for the state current and loads the device's state into it. hasDiffuse
    // and hasNormal say what the vertices carry; hasTexture whether stage 0 has a texture bound
    // to unit 0. False when the variant does not compile (the draw is then skipped).
    bool Apply(const DeviceState& state, bool hasNormal, bool hasDiffuse, bool hasTexture);
    // Whether every fragment the state draws has alpha 1, where texelOpaque says whether the
    // texture read (if any) has full alpha everywhere. Vertex colours count as unknown alpha.
    static bool FragmentAlphaIsOne(const DeviceState& state, bool hasDiffuse, bool texelOpaque);

private:
    // The uniforms loaded from the device state; a variant that does not use one has no location.
    enum Uniform {
        U_WORLD_VIEW,
        U_PROJECTION,
        U_NORMAL_MATRIX,
        U_GLOBAL_AMBIENT,
        U_MATERIAL_DIFFUSE,
        U_MATERIAL_AMBIENT,
        U_MATERIAL_SPECULAR,
        U_MATERIAL_EMISSIVE,
        U_MATERIAL_POWER,
        U_LIGHT_TOWARD,
        U_LIGHT_DIFFUSE,
        U_LIGHT_SPECULAR,
        U_LIGHT_AMBIENT,
        UNIFORM_COUNT
    };
    struct Variant {
        GLuint program = 0;
        std::array<GLint, UNIFORM_COUNT> locations{};
    };

    const Variant* Find(std::uint32_t key);
    Variant Build(std::uint32_t key);

    QOpenGLFunctions_3_3_Core& gl;
    std::unordered_map<std::uint32_t, Variant> variants;
    GLuint current = 0;
    bool valid = false;
};

}  // namespace tamrix
