// Shader sources and state upload of the fixed-function stand-in.
#include "platform/render/gl/FixedFunctionProgram.h"

#include <cmath>

#include "platform/render/gl/GlResources.h"

namespace tamrix {
namespace {

// Matrices arrive as Direct3D stores them (row vectors, row-major). Read column-major by GL
// they are transposed, so M * v here computes v * M there. Clip depth 0..1 is moved to GL's
// -1..1 so the depth buffer holds the same values Direct3D would.
const char* VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;
layout(location = 3) in vec2 aTexCoord;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform bool uLighting;
uniform bool uNormalize;
uniform bool uSpecularEnable;
uniform bool uVertexColor;
uniform bool uHasNormal;
uniform vec4 uGlobalAmbient;
uniform vec4 uMaterialDiffuse;
uniform vec4 uMaterialAmbient;
uniform vec4 uMaterialSpecular;
uniform vec4 uMaterialEmissive;
uniform float uMaterialPower;
uniform int uLightCount;
uniform vec3 uLightToward[8];
uniform vec4 uLightDiffuse[8];
uniform vec4 uLightSpecular[8];
uniform vec4 uLightAmbient[8];
out vec4 vDiffuse;
out vec3 vSpecular;
out vec2 vTexCoord;
void main() {
    vec4 viewPosition = uWorldView * vec4(aPosition, 1.0);
    vec4 clip = uProjection * viewPosition;
    clip.z = 2.0 * clip.z - clip.w;
    gl_Position = clip;
    vTexCoord = aTexCoord;
    vSpecular = vec3(0.0);
    // Attributes the layout lacks read as Direct3D's defaults: white, no normal.
    vec4 vertexDiffuse = uVertexColor ? aDiffuse : vec4(1.0);
    if (!uLighting) {
        vDiffuse = vertexDiffuse;
        return;
    }
    vec3 n = uHasNormal ? uNormalMatrix * aNormal : vec3(0.0);
    if (uNormalize && dot(n, n) > 0.0) n = normalize(n);
    vec4 materialDiffuse = uVertexColor ? vertexDiffuse : uMaterialDiffuse;
    vec3 toEye = -normalize(viewPosition.xyz);
    vec3 ambient = uGlobalAmbient.rgb;
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        ambient += uLightAmbient[i].rgb;
        float nDotL = dot(n, uLightToward[i]);
        if (nDotL > 0.0) {
            diffuse += uLightDiffuse[i].rgb * nDotL;
            if (uSpecularEnable) {
                float nDotH = max(dot(n, normalize(toEye + uLightToward[i])), 0.0);
                float factor = uMaterialPower > 0.0 ? pow(nDotH, uMaterialPower) : 1.0;
                specular += uLightSpecular[i].rgb * factor;
            }
        }
    }
    vec3 color = uMaterialAmbient.rgb * ambient + materialDiffuse.rgb * diffuse + uMaterialEmissive.rgb;
    vDiffuse = vec4(clamp(color, 0.0, 1.0), materialDiffuse.a);
    vSpecular = clamp(uMaterialSpecular.rgb * specular, 0.0, 1.0);
}
)";

// Texture stage 0: operations 1 disable, 2 select arg 1, 3 select arg 2, 4 modulate; argument
// 2 is the texture, anything else the diffuse colour (the current colour of the first stage).
const char* FRAGMENT_SHADER = R"(#version 330 core
in vec4 vDiffuse;
in vec3 vSpecular;
in vec2 vTexCoord;
uniform sampler2D uTexture;
uniform bool uHasTexture;
uniform bool uSpecularEnable;
uniform int uColorOp;
uniform int uColorArg1;
uniform int uColorArg2;
uniform int uAlphaOp;
uniform int uAlphaArg1;
uniform int uAlphaArg2;
out vec4 fragColor;
vec4 Argument(int argument, vec4 texel) { return argument == 2 ? texel : vDiffuse; }
vec4 Combine(int op, vec4 a, vec4 b) {
    if (op == 2) return a;
    if (op == 3) return b;
    if (op == 4) return a * b;
    return vDiffuse;
}
void main() {
    vec4 texel = uHasTexture ? texture(uTexture, vTexCoord) : vec4(1.0);
    vec4 result = vDiffuse;
    if (uColorOp != 1) {
        result.rgb = Combine(uColorOp, Argument(uColorArg1, texel), Argument(uColorArg2, texel)).rgb;
        result.a = Combine(uAlphaOp, Argument(uAlphaArg1, texel), Argument(uAlphaArg2, texel)).a;
    }
    if (uSpecularEnable) result.rgb = min(result.rgb + vSpecular, vec3(1.0));
    fragColor = result;
}
)";

GLuint Compile(QOpenGLFunctions_3_3_Core& gl, GLenum type, const char* source) {
    const GLuint shader = gl.glCreateShader(type);
    gl.glShaderSource(shader, 1, &source, nullptr);
    gl.glCompileShader(shader);
    GLint ok = GL_FALSE;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        gl.glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void SetColor(QOpenGLFunctions_3_3_Core& gl, GLint location, const ColorValue& c) {
    gl.glUniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

FixedFunctionProgram::FixedFunctionProgram(QOpenGLFunctions_3_3_Core& functions) : gl(functions) {
    const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, VERTEX_SHADER);
    const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    if (vertex && fragment) {
        program = gl.glCreateProgram();
        gl.glAttachShader(program, vertex);
        gl.glAttachShader(program, fragment);
        gl.glLinkProgram(program);
        GLint linked = GL_FALSE;
        gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            gl.glDeleteProgram(program);
            program = 0;
        }
    }
    if (vertex) gl.glDeleteShader(vertex);
    if (fragment) gl.glDeleteShader(fragment);
    if (!program) return;
    worldView = Location("uWorldView");
    projection = Location("uProjection");
    normalMatrix = Location("uNormalMatrix");
    lighting = Location("uLighting");
    normalize = Location("uNormalize");
    specularEnable = Location("uSpecularEnable");
    vertexColor = Location("uVertexColor");
    hasNormalLocation = Location("uHasNormal");
    globalAmbient = Location("uGlobalAmbient");
    materialDiffuse = Location("uMaterialDiffuse");
    materialAmbient = Location("uMaterialAmbient");
    materialSpecular = Location("uMaterialSpecular");
    materialEmissive = Location("uMaterialEmissive");
    materialPower = Location("uMaterialPower");
    lightCount = Location("uLightCount");
    lightToward = Location("uLightToward");
    lightDiffuse = Location("uLightDiffuse");
    lightSpecular = Location("uLightSpecular");
    lightAmbient = Location("uLightAmbient");
    hasTextureLocation = Location("uHasTexture");
    colorOp = Location("uColorOp");
    colorArg1 = Location("uColorArg1");
    colorArg2 = Location("uColorArg2");
    alphaOp = Location("uAlphaOp");
    alphaArg1 = Location("uAlphaArg1");
    alphaArg2 = Location("uAlphaArg2");
    gl.glUseProgram(program);
    gl.glUniform1i(Location("uTexture"), 0);
}

void FixedFunctionProgram::Destroy() {
    if (program) gl.glDeleteProgram(program);
    program = 0;
}

GLint FixedFunctionProgram::Location(const char* name) const { return gl.glGetUniformLocation(program, name); }

void FixedFunctionProgram::Apply(const DeviceState& state, bool hasNormal, bool hasDiffuse, bool hasTexture) {
    gl.glUseProgram(program);
    const Matrix worldViewMatrix = state.world * state.view;
    gl.glUniformMatrix4fv(worldView, 1, GL_FALSE, worldViewMatrix.Data());
    gl.glUniformMatrix4fv(projection, 1, GL_FALSE, state.projection.Data());
    gl.glUniform1i(vertexColor, hasDiffuse);
    gl.glUniform1i(hasNormalLocation, hasNormal);

    const auto& rs = state.renderStates;
    const bool lit = rs[RS_LIGHTING] != 0;
    const bool specular = rs[RS_SPECULARENABLE] != 0;
    gl.glUniform1i(lighting, lit);
    gl.glUniform1i(specularEnable, specular);
    if (lit) {
        // Normals go through the inverse transpose of world * view, as Direct3D does.
        const Matrix normals = MatrixTranspose(MatrixInverse(worldViewMatrix));
        const float n3[9] = {normals(0, 0), normals(0, 1), normals(0, 2), normals(1, 0), normals(1, 1),
                             normals(1, 2), normals(2, 0), normals(2, 1), normals(2, 2)};
        gl.glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, n3);
        gl.glUniform1i(normalize, rs[RS_NORMALIZENORMALS] != 0);
        const std::uint32_t ambient = rs[RS_AMBIENT];
        gl.glUniform4f(globalAmbient, ((ambient >> 16) & 0xFF) / 255.0f, ((ambient >> 8) & 0xFF) / 255.0f,
                       (ambient & 0xFF) / 255.0f, (ambient >> 24) / 255.0f);
        const Material& m = state.material;
        SetColor(gl, materialDiffuse, m.diffuse);
        SetColor(gl, materialAmbient, m.ambient);
        SetColor(gl, materialSpecular, m.specular);
        SetColor(gl, materialEmissive, m.emissive);
        gl.glUniform1f(materialPower, m.power);
        GLfloat toward[MAX_LIGHTS * 3];
        GLfloat diffuse[MAX_LIGHTS * 4];
        GLfloat specularColor[MAX_LIGHTS * 4];
        GLfloat ambientColor[MAX_LIGHTS * 4];
        int count = 0;
        for (std::uint32_t i = 0; i < MAX_LIGHTS; ++i) {
            const Light& light = state.lights[i];
            if (!state.lightEnabled[i] || light.type != LIGHT_DIRECTIONAL) continue;
            // Lighting happens in view space; the light shines along its direction, so the
            // vector towards it is the reversed, normalised direction.
            Vector3 direction = TransformNormal({light.direction[0], light.direction[1], light.direction[2]}, state.view);
            const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
            if (length > 0.0f) direction = {direction.x / length, direction.y / length, direction.z / length};
            toward[count * 3] = -direction.x;
            toward[count * 3 + 1] = -direction.y;
            toward[count * 3 + 2] = -direction.z;
            const ColorValue* colors[3] = {&light.diffuse, &light.specular, &light.ambient};
            GLfloat* targets[3] = {diffuse, specularColor, ambientColor};
            for (int k = 0; k < 3; ++k) {
                targets[k][count * 4] = colors[k]->r;
                targets[k][count * 4 + 1] = colors[k]->g;
                targets[k][count * 4 + 2] = colors[k]->b;
                targets[k][count * 4 + 3] = colors[k]->a;
            }
            ++count;
        }
        gl.glUniform1i(lightCount, count);
        if (count > 0) {
            gl.glUniform3fv(lightToward, count, toward);
            gl.glUniform4fv(lightDiffuse, count, diffuse);
            gl.glUniform4fv(lightSpecular, count, specularColor);
            gl.glUniform4fv(lightAmbient, count, ambientColor);
        }
    }

    const auto& stage = state.stageStates[0];
    gl.glUniform1i(hasTextureLocation, hasTexture);
    gl.glUniform1i(colorOp, static_cast<GLint>(stage[TSS_COLOROP]));
    gl.glUniform1i(colorArg1, static_cast<GLint>(stage[TSS_COLORARG1]));
    gl.glUniform1i(colorArg2, static_cast<GLint>(stage[TSS_COLORARG2]));
    gl.glUniform1i(alphaOp, static_cast<GLint>(stage[TSS_ALPHAOP]));
    gl.glUniform1i(alphaArg1, static_cast<GLint>(stage[TSS_ALPHAARG1]));
    gl.glUniform1i(alphaArg2, static_cast<GLint>(stage[TSS_ALPHAARG2]));
}

}  // namespace tamrix
