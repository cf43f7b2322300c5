// The one shader program that stands in for Direct3D 9's fixed-function pipeline: transforms,
// per-vertex lighting with up to 8 directional lights, texture stage 0 and the specular add.
#pragma once

#include <QOpenGLFunctions_3_3_Core>

#include "platform/render/RenderDevice.h"

namespace tamrix {

class FixedFunctionProgram {
public:
    // Compiles and links; Valid() tells whether that worked.
    explicit FixedFunctionProgram(QOpenGLFunctions_3_3_Core& gl);
    bool Valid() const { return program != 0; }
    // Deletes the program; the context must be current.
    void Destroy();

    // Makes the program current and loads the device's state into it. hasDiffuse and hasNormal
    // say what the vertices carry; hasTexture whether stage 0 has a texture bound to unit 0.
    void Apply(const DeviceState& state, bool hasNormal, bool hasDiffuse, bool hasTexture);

private:
    GLint Location(const char* name) const;

    QOpenGLFunctions_3_3_Core& gl;
    GLuint program = 0;
    GLint worldView = -1;
    GLint projection = -1;
    GLint normalMatrix = -1;
    GLint lighting = -1;
    GLint normalize = -1;
    GLint specularEnable = -1;
    GLint vertexColor = -1;
    GLint hasNormalLocation = -1;
    GLint globalAmbient = -1;
    GLint materialDiffuse = -1;
    GLint materialAmbient = -1;
    GLint materialSpecular = -1;
    GLint materialEmissive = -1;
    GLint materialPower = -1;
    GLint lightCount = -1;
    GLint lightToward = -1;
    GLint lightDiffuse = -1;
    GLint lightSpecular = -1;
    GLint lightAmbient = -1;
    GLint hasTextureLocation = -1;
    GLint colorOp = -1;
    GLint colorArg1 = -1;
    GLint colorArg2 = -1;
    GLint alphaOp = -1;
    GLint alphaArg1 = -1;
    GLint alphaArg2 = -1;
};

}  // namespace tamrix
