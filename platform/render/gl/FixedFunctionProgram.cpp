// Shader sources and state upload of the fixed-function stand-in.
#include "platform/render/gl/FixedFunctionProgram.h"

#include <cmath>
#include <string>

#include "platform/render/gl/GlResources.h"

namespace tamrix {
namespace {

// Matrices arrive as Direct3D stores them (row vectors, row-major). Read column-major by GL
// they are transposed, so M * v here computes v * M there. Clip depth 0..1 is moved to GL's
// -1..1 so the depth buffer holds the same values Direct3D would. The upper-case switches are
// constants prepended per variant.
const char* VERTEX_SHADER = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aDiffuse;
layout(location = 3) in vec2 aTexCoord;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uGlobalAmbient;
uniform vec4 uMaterialDiffuse;
uniform vec4 uMaterialAmbient;
uniform vec4 uMaterialSpecular;
uniform vec4 uMaterialEmissive;
uniform float uMaterialPower;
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
    vec4 vertexDiffuse = VERTEX_COLOR ? aDiffuse : vec4(1.0);
    if (!LIGHTING) {
        vDiffuse = vertexDiffuse;
        return;
    }
    vec3 n = HAS_NORMAL ? uNormalMatrix * aNormal : vec3(0.0);
    if (NORMALIZE && dot(n, n) > 0.0) n = normalize(n);
    vec4 materialDiffuse = VERTEX_COLOR ? vertexDiffuse : uMaterialDiffuse;
    vec3 toEye = -normalize(viewPosition.xyz);
    vec3 ambient = uGlobalAmbient.rgb;
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < LIGHT_COUNT; ++i) {
        ambient += uLightAmbient[i].rgb;
        float nDotL = dot(n, uLightToward[i]);
        if (nDotL > 0.0) {
            diffuse += uLightDiffuse[i].rgb * nDotL;
            if (SPECULAR_ENABLE) {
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

// Texture stage 0: operations 1 disable, 2 select arg 1, 3 select arg 2, 4 modulate (0 stands
// for any other); argument 2 is the texture, 0 the diffuse colour (the current colour of the
// first stage).
const char* FRAGMENT_SHADER = R"(
in vec4 vDiffuse;
in vec3 vSpecular;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColor;
vec4 Argument(int argument, vec4 texel) { return argument == 2 ? texel : vDiffuse; }
vec4 Combine(int op, vec4 a, vec4 b) {
    if (op == 2) return a;
    if (op == 3) return b;
    if (op == 4) return a * b;
    return vDiffuse;
}
void main() {
    vec4 texel = HAS_TEXTURE ? texture(uTexture, vTexCoord) : vec4(1.0);
    vec4 result = vDiffuse;
    if (COLOR_OP != 1) {
        result.rgb = Combine(COLOR_OP, Argument(COLOR_ARG1, texel), Argument(COLOR_ARG2, texel)).rgb;
        result.a = Combine(ALPHA_OP, Argument(ALPHA_ARG1, texel), Argument(ALPHA_ARG2, texel)).a;
    }
    if (SPECULAR_ENABLE) result.rgb = min(result.rgb + vSpecular, vec3(1.0));
    fragColor = result;
}
)";

// A variant's switches packed into a key.
enum : std::uint32_t {
    // A key has to tell apart the variants whose shader text differs, and Prelude reads it back
    // with the same positions, so fields must not overlap. An unlit draw with a texture, colour
    // operation 4 and the texture as first colour argument gives 32 + (4 << 10) + (1 << 13) =
    // 12320, before the alpha fields are added.
    KEY_LIGHTING = 1u << 0,
    KEY_SPECULAR = 1u << 1,
    KEY_VERTEX_COLOR = 1u << 2,
    KEY_HAS_NORMAL = 1u << 3,
    KEY_NORMALIZE = 1u << 4,
    KEY_HAS_TEXTURE = 1u << 5,
    // Four bits because a count of 8 is 1000 in binary and would not fit in three. Widening a
    // field means moving the ones above it and changing the mask in Prelude.
    KEY_LIGHT_COUNT_SHIFT = 6,    // 4 bits
    KEY_COLOR_OP_SHIFT = 10,      // 3 bits
    KEY_COLOR_ARG1 = 1u << 13,
    KEY_COLOR_ARG2 = 1u << 14,
    KEY_ALPHA_OP_SHIFT = 15,      // 3 bits
    KEY_ALPHA_ARG1 = 1u << 18,
    KEY_ALPHA_ARG2 = 1u << 19,
};

// Operations the shader knows keep their number; any other reads as 0.
std::uint32_t OperationClass(std::uint32_t op) { return op >= TOP_DISABLE && op <= TOP_MODULATE ? op : 0; }

// Turns a key into the constants that head both shader sources. Vertex and fragment stage get the
// same text, so they agree on switches such as SPECULAR_ENABLE. With bit 0 set and 2 in the light
// count field, the text says LIGHTING = true and LIGHT_COUNT = 2.
std::string Prelude(std::uint32_t key) {
    const auto flag = [key](std::uint32_t bit) { return (key & bit) ? "true" : "false"; };
    // Argument() in the fragment shader compares with 2 for the texture; 0 makes it take the
    // diffuse colour.
    const auto argument = [key](std::uint32_t bit) { return (key & bit) ? "2" : "0"; };
    // GLSL wants the version directive ahead of any other statement, so it opens the prelude and
    // the shader bodies carry none.
    std::string text = "#version 330 core\n";
    text += std::string("const bool LIGHTING = ") + flag(KEY_LIGHTING) + ";\n";
    text += std::string("const bool SPECULAR_ENABLE = ") + flag(KEY_SPECULAR) + ";\n";
    text += std::string("const bool VERTEX_COLOR = ") + flag(KEY_VERTEX_COLOR) + ";\n";
    text += std::string("const bool HAS_NORMAL = ") + flag(KEY_HAS_NORMAL) + ";\n";
    text += std::string("const bool NORMALIZE = ") + flag(KEY_NORMALIZE) + ";\n";
    text += std::string("const bool HAS_TEXTURE = ") + flag(KEY_HAS_TEXTURE) + ";\n";
    // The mask cuts off the operation fields above the count. A lit key with three lights has 1 +
    // (3 << 6) = 193 in its low bits, and 193 >> 6 gives 3 back.
    text += "const int LIGHT_COUNT = " + std::to_string((key >> KEY_LIGHT_COUNT_SHIFT) & 15u) + ";\n";
    text += "const int COLOR_OP = " + std::to_string((key >> KEY_COLOR_OP_SHIFT) & 7u) + ";\n";
    text += std::string("const int COLOR_ARG1 = ") + argument(KEY_COLOR_ARG1) + ";\n";
    text += std::string("const int COLOR_ARG2 = ") + argument(KEY_COLOR_ARG2) + ";\n";
    text += "const int ALPHA_OP = " + std::to_string((key >> KEY_ALPHA_OP_SHIFT) & 7u) + ";\n";
    text += std::string("const int ALPHA_ARG1 = ") + argument(KEY_ALPHA_ARG1) + ";\n";
    text += std::string("const int ALPHA_ARG2 = ") + argument(KEY_ALPHA_ARG2) + ";\n";
    return text;
}

// The directional lights that are on, in the form the vertex shader takes.
struct LightUniforms {
    // Number of entries filled from the front. EnabledLights leaves the array elements past it
    // unset, so readers must stop at count.
    int count = 0;
    // Tightly packed, three floats per light and four per colour, which is how glUniform3fv and
    // glUniform4fv read arrays.
    GLfloat toward[MAX_LIGHTS * 3];
    GLfloat diffuse[MAX_LIGHTS * 4];
    GLfloat specular[MAX_LIGHTS * 4];
    GLfloat ambient[MAX_LIGHTS * 4];
};

// Packs the lights in use to the front of the arrays, because the shader loops from 0 to
// LIGHT_COUNT without asking which are on. With lights 0 and 3 enabled, light 3 lands in entry 1
// and count is 2.
LightUniforms EnabledLights(const DeviceState& state) {
    LightUniforms lights;
    for (std::uint32_t i = 0; i < MAX_LIGHTS; ++i) {
        const Light& light = state.lights[i];
        // A light of another type is passed over like a disabled one: it takes no entry and does
        // not raise the count in the variant key.
        if (!state.lightEnabled[i] || light.type != LIGHT_DIRECTIONAL) continue;
        // Lighting happens in view space; the light shines along its direction, so the
        // vector towards it is the reversed, normalised direction.
        Vector3 direction = TransformNormal({light.direction[0], light.direction[1], light.direction[2]}, state.view);
        // The view matrix may scale, so the length is taken after the transform. A transformed
        // direction of (0, -3, 4) has length 5 and gives the vector (0, 0.6, -0.8) towards the
        // light.
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        // A zero direction stays zero, which avoids dividing by zero. Its dot product with any
        // normal is then 0, so such a light adds its ambient part and nothing else.
        if (length > 0.0f) direction = {direction.x / length, direction.y / length, direction.z / length};
        const int n = lights.count;
        lights.toward[n * 3] = -direction.x;
        lights.toward[n * 3 + 1] = -direction.y;
        lights.toward[n * 3 + 2] = -direction.z;
        // Source and target are paired by index, so both lists must keep the same order.
        const ColorValue* colors[3] = {&light.diffuse, &light.specular, &light.ambient};
        GLfloat* targets[3] = {lights.diffuse, lights.specular, lights.ambient};
        for (int k = 0; k < 3; ++k) {
            targets[k][n * 4] = colors[k]->r;
            targets[k][n * 4 + 1] = colors[k]->g;
            targets[k][n * 4 + 2] = colors[k]->b;
            targets[k][n * 4 + 3] = colors[k]->a;
        }
        ++lights.count;
    }
    return lights;
}

// Reduces the state to what changes the shader text, so draws that differ in colours or matrices
// alone share a variant. Anything new that the shaders switch on needs a place in the key, or two
// states would share the wrong program.
std::uint32_t VariantKey(const DeviceState& state, int lightCount, bool hasNormal, bool hasDiffuse, bool hasTexture) {
    const auto& rs = state.renderStates;
    const auto& stage = state.stageStates[0];
    std::uint32_t key = 0;
    // Without lighting the vertex shader returns early with no specular, so light count, specular
    // and normalising stay out of the key. Otherwise unlit draws would compile variants that
    // behave alike.
    if (rs[RS_LIGHTING]) {
        key |= KEY_LIGHTING | static_cast<std::uint32_t>(lightCount) << KEY_LIGHT_COUNT_SHIFT;
        if (rs[RS_SPECULARENABLE]) key |= KEY_SPECULAR;
        if (rs[RS_NORMALIZENORMALS]) key |= KEY_NORMALIZE;
    }
    if (hasDiffuse) key |= KEY_VERTEX_COLOR;
    if (hasNormal) key |= KEY_HAS_NORMAL;
    if (hasTexture) key |= KEY_HAS_TEXTURE;
    // OperationClass yields at most 4, which fits the three bits. The raw state value could spill
    // into the argument bits above.
    key |= OperationClass(stage[TSS_COLOROP]) << KEY_COLOR_OP_SHIFT;
    // Only the texture is told apart here; any other argument leaves the bit clear and reads as
    // the diffuse colour.
    if (stage[TSS_COLORARG1] == TA_TEXTURE) key |= KEY_COLOR_ARG1;
    if (stage[TSS_COLORARG2] == TA_TEXTURE) key |= KEY_COLOR_ARG2;
    key |= OperationClass(stage[TSS_ALPHAOP]) << KEY_ALPHA_OP_SHIFT;
    if (stage[TSS_ALPHAARG1] == TA_TEXTURE) key |= KEY_ALPHA_ARG1;
    if (stage[TSS_ALPHAARG2] == TA_TEXTURE) key |= KEY_ALPHA_ARG2;
    return key;
}

// Returns the shader name, or 0 when compiling failed, in which case the shader object is already
// deleted. The caller owns a non-zero result.
GLuint Compile(QOpenGLFunctions_3_3_Core& gl, GLenum type, const std::string& prelude, const char* body) {
    const GLuint shader = gl.glCreateShader(type);
    // GL joins the two strings in order, so the prelude's constants are declared before the body
    // uses them. glShaderSource copies the text, and the pointers need not outlive the call.
    const char* sources[2] = {prelude.c_str(), body};
    gl.glShaderSource(shader, 2, sources, nullptr);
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

// Needs a current context, since Find compiles at once. The variant tried is for vertices with
// normals but no colour or texture, and it stays in the map for later draws.
FixedFunctionProgram::FixedFunctionProgram(QOpenGLFunctions_3_3_Core& functions) : gl(functions) {
    const DeviceState initial;
    valid = Find(VariantKey(initial, 0, true, false, false)) != nullptr;
}

void FixedFunctionProgram::Destroy() {
    for (const auto& [key, variant] : variants) {
        // A remembered failure has program 0 and nothing to delete.
        if (variant.program) gl.glDeleteProgram(variant.program);
    }
    variants.clear();
    // GL may hand out a deleted name again. A stale value here could make Apply take a new program
    // for the one already in use and skip binding it.
    current = 0;
    valid = false;
}

// Compiles and links one variant and looks up its uniforms. On success the new program is left in
// use and noted in current; on failure the result has program 0 and the program in use is
// unchanged.
FixedFunctionProgram::Variant FixedFunctionProgram::Build(std::uint32_t key) {
    Variant variant;
    const std::string prelude = Prelude(key);
    const GLuint vertex = Compile(gl, GL_VERTEX_SHADER, prelude, VERTEX_SHADER);
    const GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, prelude, FRAGMENT_SHADER);
    if (vertex && fragment) {
        variant.program = gl.glCreateProgram();
        gl.glAttachShader(variant.program, vertex);
        gl.glAttachShader(variant.program, fragment);
        gl.glLinkProgram(variant.program);
        GLint linked = GL_FALSE;
        gl.glGetProgramiv(variant.program, GL_LINK_STATUS, &linked);
        // A failed link is reduced to program 0, the same mark as a failed compile, so Find has a
        // single case to test.
        if (linked != GL_TRUE) {
            gl.glDeleteProgram(variant.program);
            variant.program = 0;
        }
    }
    // An attached shader is merely flagged for deletion and lives as long as the program.
    // Releasing both here means Destroy has to delete programs alone.
    if (vertex) gl.glDeleteShader(vertex);
    if (fragment) gl.glDeleteShader(fragment);
    if (!variant.program) return variant;
    // Uniforms a variant does not use have no location; GL ignores uploads to -1.
    static constexpr const char* NAMES[UNIFORM_COUNT] = {
        "uWorldView",        "uProjection",       "uNormalMatrix",     "uGlobalAmbient", "uMaterialDiffuse",
        "uMaterialAmbient",  "uMaterialSpecular", "uMaterialEmissive", "uMaterialPower", "uLightToward",
        "uLightDiffuse",     "uLightSpecular",    "uLightAmbient"};
    // NAMES must follow the order of the Uniform enum, because Apply indexes locations by enum
    // value: U_LIGHT_TOWARD is 9 and NAMES[9] is uLightToward.
    for (int i = 0; i < UNIFORM_COUNT; ++i) variant.locations[i] = gl.glGetUniformLocation(variant.program, NAMES[i]);
    // glUniform1i writes to the program in use, so the program has to be bound before the sampler
    // is set.
    gl.glUseProgram(variant.program);
    // The sampler's unit is stored in the program, so setting it once per build is enough. Unit 0
    // is where the device binds the stage 0 texture.
    gl.glUniform1i(gl.glGetUniformLocation(variant.program, "uTexture"), 0);
    current = variant.program;
    return variant;
}

// Returns the variant for the key, building it on first use, or null when it failed to build. The
// pointer stays good while other variants are added, since unordered_map does not move its
// elements, and ends with Destroy.
const FixedFunctionProgram::Variant* FixedFunctionProgram::Find(std::uint32_t key) {
    auto found = variants.find(key);
    // A variant that fails to build is remembered too, so it is not compiled again every draw.
    if (found == variants.end()) found = variants.emplace(key, Build(key)).first;
    return found->second.program ? &found->second : nullptr;
}

// Follows the alpha path of the fragment shader by hand, so a change to Combine or to the alpha
// line there must be made here too. The device skips blending on true; a needless false costs
// speed, a wrong true would draw translucent pixels as solid.
bool FixedFunctionProgram::FragmentAlphaIsOne(const DeviceState& state, bool hasDiffuse, bool texelOpaque) {
    // The diffuse alpha: the vertex colour's when the vertices carry one; else, lit, the
    // material's; else 1.
    const bool diffuseOne = !hasDiffuse && (!state.renderStates[RS_LIGHTING] || state.material.diffuse.a == 1.0f);
    const auto& stage = state.stageStates[0];
    // With the colour operation disabled the shader skips the alpha operation as well, and the
    // diffuse alpha passes through whatever the alpha states say.
    if (OperationClass(stage[TSS_COLOROP]) == TOP_DISABLE) return diffuseOne;
    const auto argumentOne = [&](std::uint32_t argument) {
        return stage[argument] == TA_TEXTURE ? texelOpaque : diffuseOne;
    };
    switch (OperationClass(stage[TSS_ALPHAOP])) {
        case TOP_SELECTARG1: return argumentOne(TSS_ALPHAARG1);
        case TOP_SELECTARG2: return argumentOne(TSS_ALPHAARG2);
        // A product is sure to be 1 only when both factors are: an opaque texel times a material
        // alpha of 0.5 gives 0.5.
        case TOP_MODULATE: return argumentOne(TSS_ALPHAARG1) && argumentOne(TSS_ALPHAARG2);
        // Covers a disabled alpha operation and those the shader does not know; Combine returns
        // the diffuse colour for both.
        default: return diffuseOne;
    }
}

bool FixedFunctionProgram::Apply(const DeviceState& state, bool hasNormal, bool hasDiffuse, bool hasTexture) {
    const bool lit = state.renderStates[RS_LIGHTING] != 0;
    // The lights come first because their count is part of the variant key. Unlit draws skip the
    // work and keep a count of 0.
    const LightUniforms lights = lit ? EnabledLights(state) : LightUniforms{};
    const Variant* variant = Find(VariantKey(state, lights.count, hasNormal, hasDiffuse, hasTexture));
    if (!variant) return false;
    // Build may have bound the program already. The test relies on current naming the program GL
    // has in use, for otherwise the uploads below would go to another program.
    if (current != variant->program) {
        gl.glUseProgram(variant->program);
        current = variant->program;
    }
    const auto& at = variant->locations;
    // With row vectors the left matrix applies first: world, then view.
    const Matrix worldViewMatrix = state.world * state.view;
    // GL_FALSE keeps the stored order that the shader's M * v counts on; asking GL to transpose
    // would undo it.
    gl.glUniformMatrix4fv(at[U_WORLD_VIEW], 1, GL_FALSE, worldViewMatrix.Data());
    gl.glUniformMatrix4fv(at[U_PROJECTION], 1, GL_FALSE, state.projection.Data());
    // An unlit variant reads none of the uniforms below, so the matrix inverse and the uploads are
    // saved.
    if (!lit) return true;

    // Normals go through the inverse transpose of world * view, as Direct3D does.
    const Matrix normals = MatrixTranspose(MatrixInverse(worldViewMatrix));
    // The upper left 3 x 3 part, since a translation must not move normals. If world * view
    // doubles x, this matrix halves it, which keeps normals perpendicular to the stretched
    // surface.
    const float n3[9] = {normals(0, 0), normals(0, 1), normals(0, 2), normals(1, 0), normals(1, 1),
                         normals(1, 2), normals(2, 0), normals(2, 1), normals(2, 2)};
    gl.glUniformMatrix3fv(at[U_NORMAL_MATRIX], 1, GL_FALSE, n3);
    const std::uint32_t ambient = state.renderStates[RS_AMBIENT];
    // The state is packed as 0xAARRGGBB: 0x00408000 gives red 64/255, green 128/255 and blue 0.
    gl.glUniform4f(at[U_GLOBAL_AMBIENT], ((ambient >> 16) & 0xFF) / 255.0f, ((ambient >> 8) & 0xFF) / 255.0f,
                   (ambient & 0xFF) / 255.0f, (ambient >> 24) / 255.0f);
    const Material& m = state.material;
    SetColor(gl, at[U_MATERIAL_DIFFUSE], m.diffuse);
    SetColor(gl, at[U_MATERIAL_AMBIENT], m.ambient);
    SetColor(gl, at[U_MATERIAL_SPECULAR], m.specular);
    SetColor(gl, at[U_MATERIAL_EMISSIVE], m.emissive);
    gl.glUniform1f(at[U_MATERIAL_POWER], m.power);
    // The count equals the variant's LIGHT_COUNT, so the entries uploaded are exactly those its
    // loop reads.
    if (lights.count > 0) {
        gl.glUniform3fv(at[U_LIGHT_TOWARD], lights.count, lights.toward);
        gl.glUniform4fv(at[U_LIGHT_DIFFUSE], lights.count, lights.diffuse);
        gl.glUniform4fv(at[U_LIGHT_SPECULAR], lights.count, lights.specular);
        gl.glUniform4fv(at[U_LIGHT_AMBIENT], lights.count, lights.ambient);
    }
    return true;
}

}  // namespace tamrix
