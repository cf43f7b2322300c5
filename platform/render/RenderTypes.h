// Values and records of the render device: result codes, formats, states, lights, materials
// and presentation parameters. The numeric values are those of Direct3D 9, so recorded state
// reads the same as the calls the game makes.
#pragma once

#include <cstdint>

namespace tamrix {

using Result = std::int32_t;

// The sign bit carries failure. 0x8876086C has its top bit set and so is negative as a 32-bit
// signed value, while RESULT_OK is 0.
constexpr bool Failed(Result r) { return r < 0; }
constexpr bool Succeeded(Result r) { return r >= 0; }

// The casts are needed because these hexadecimal values exceed the positive range of Result. A new
// error code must keep its top bit set, or Failed would take it for success.
enum : Result {
    RESULT_OK = 0,
    ERR_FAIL = static_cast<Result>(0x80004005),
    ERR_OUTOFMEMORY = static_cast<Result>(0x8007000E),
    ERR_INVALIDCALL = static_cast<Result>(0x8876086C),
    ERR_NOTAVAILABLE = static_cast<Result>(0x8876086A),
    ERR_DEVICELOST = static_cast<Result>(0x88760868),
    ERR_DEVICENOTRESET = static_cast<Result>(0x88760869),
    ERR_DRIVERINTERNALERROR = static_cast<Result>(0x88760827),
    ERR_OUTOFVIDEOMEMORY = static_cast<Result>(0x8876017C),
    ERR_NOTFOUND = static_cast<Result>(0x88760866),
};

// Channel names run from the highest bits to the lowest, so A8R8G8B8 keeps alpha in bits 24 to 31,
// where Texture::Opaque looks for it.
enum Format : std::uint32_t {
    FORMAT_UNKNOWN = 0,
    FORMAT_R8G8B8 = 20,
    FORMAT_A8R8G8B8 = 21,
    FORMAT_X8R8G8B8 = 22,
    FORMAT_R5G6B5 = 23,
    FORMAT_X1R5G5B5 = 24,
    FORMAT_A1R5G5B5 = 25,
    FORMAT_A4R4G4B4 = 26,
    FORMAT_R3G3B2 = 27,
    FORMAT_A8 = 28,
    FORMAT_A8R3G3B2 = 29,
    FORMAT_X4R4G4B4 = 30,
    FORMAT_A2B10G10R10 = 31,
    FORMAT_A8B8G8R8 = 32,
    FORMAT_X8B8G8R8 = 33,
    FORMAT_G16R16 = 34,
    FORMAT_A2R10G10B10 = 35,
    FORMAT_A16B16G16R16 = 36,
    FORMAT_D32 = 71,
    FORMAT_D15S1 = 73,
    FORMAT_D24S8 = 75,
    FORMAT_D24X8 = 77,
    FORMAT_D24X4S4 = 79,
    FORMAT_D16 = 80,
    FORMAT_A16B16G16R16F = 113,
    // The DXT values are four-character codes with the first character in the lowest byte: 0x44,
    // 0x58, 0x54, 0x31 spell "DXT1".
    FORMAT_DXT1 = 0x31545844,
    FORMAT_DXT3 = 0x33545844,
    FORMAT_DXT5 = 0x35545844,
};

// These are identifiers rather than array indices, which is why the device selects a matrix with a
// switch.
enum TransformType : std::uint32_t {
    TS_VIEW = 2,
    TS_PROJECTION = 3,
    TS_WORLD = 256,
};

// Each value is used directly as an index into DeviceState::renderStates, so a new state must have
// a value below RS_COUNT. RS_COUNT sizes that table and is not the number of names listed.
enum RenderStateType : std::uint32_t {
    RS_ZENABLE = 7,
    RS_ZWRITEENABLE = 14,
    RS_SRCBLEND = 19,
    RS_DESTBLEND = 20,
    RS_CULLMODE = 22,
    RS_DITHERENABLE = 26,
    RS_ALPHABLENDENABLE = 27,
    RS_SPECULARENABLE = 29,
    RS_LIGHTING = 137,
    RS_AMBIENT = 139,
    RS_NORMALIZENORMALS = 143,
    RS_BLENDOP = 171,
    RS_COUNT = 256,
};

// Values of the render states above.
enum : std::uint32_t {
    // Values overlap between groups and mean something only beside their state: 1 is ZB_TRUE,
    // CULL_NONE, BLEND_ZERO and BLENDOP_ADD.
    ZB_FALSE = 0,
    ZB_TRUE = 1,
    CULL_NONE = 1,
    CULL_CW = 2,
    CULL_CCW = 3,
    // Blend factors start at 1, so a zeroed table entry is none of them; DeviceState's constructor
    // has to set both factors explicitly.
    BLEND_ZERO = 1,
    BLEND_ONE = 2,
    BLEND_SRCCOLOR = 3,
    BLEND_INVSRCCOLOR = 4,
    BLEND_SRCALPHA = 5,
    BLEND_INVSRCALPHA = 6,
    BLENDOP_ADD = 1,
};

// Indexes the inner array of stageStates; TSS_COUNT is its length, with unused slots between and
// around the names.
enum TextureStageStateType : std::uint32_t {
    TSS_COLOROP = 1,
    TSS_COLORARG1 = 2,
    TSS_COLORARG2 = 3,
    TSS_ALPHAOP = 4,
    TSS_ALPHAARG1 = 5,
    TSS_ALPHAARG2 = 6,
    TSS_COUNT = 33,
};

// The TOP_ values are operations and the TA_ values are their arguments, so the shared numbers do
// not clash.
enum : std::uint32_t {
    TOP_DISABLE = 1,
    TOP_SELECTARG1 = 2,
    TOP_SELECTARG2 = 3,
    TOP_MODULATE = 4,
    TA_DIFFUSE = 0,
    // The result of the previous stage. At stage 0 Direct3D 9 reads it as the diffuse colour, so
    // the default MODULATE there multiplies texture by diffuse.
    TA_CURRENT = 1,
    TA_TEXTURE = 2,
};

// Indexes the inner array of samplerStates; the gap at 4 is part of the numbering and must stay.
enum SamplerStateType : std::uint32_t {
    SAMP_ADDRESSU = 1,
    SAMP_ADDRESSV = 2,
    SAMP_ADDRESSW = 3,
    SAMP_MAGFILTER = 5,
    SAMP_MINFILTER = 6,
    SAMP_MIPFILTER = 7,
    SAMP_COUNT = 14,
};

enum : std::uint32_t {
    TADDRESS_WRAP = 1,
    TADDRESS_MIRROR = 2,
    TADDRESS_CLAMP = 3,
    // As a mip filter this turns mipmapping off, which is the initial state of each sampler.
    TEXF_NONE = 0,
    TEXF_POINT = 1,
    TEXF_LINEAR = 2,
};

// Governs how many vertices a primitive count consumes: four triangles take 12 vertices as a list
// but 6 as a strip.
enum PrimitiveType : std::uint32_t {
    PT_TRIANGLELIST = 4,
    PT_TRIANGLESTRIP = 5,
};

// Flexible vertex format bits of the two vertex layouts the game draws.
enum : std::uint32_t {
    // Bits to be combined; VertexStride adds up the bytes of those present. XYZ, DIFFUSE and TEX1
    // give 0x142 and 12 + 4 + 8 = 24 bytes, the size of ColoredVertex.
    FVF_XYZ = 0x002,
    FVF_NORMAL = 0x010,
    FVF_DIFFUSE = 0x040,
    FVF_TEX1 = 0x100,
};

// Separate bits, so one Clear can name several buffers: target and depth together are 3.
enum : std::uint32_t {
    CLEAR_TARGET = 1,
    CLEAR_ZBUFFER = 2,
    CLEAR_STENCIL = 4,
};

// These both size the arrays in DeviceState and bound the setters' checks, so valid indices are 0
// to 7.
enum : std::uint32_t {
    MAX_TEXTURE_STAGES = 8,
    MAX_LIGHTS = 8,
};

struct ColorValue {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    // Compares floats exactly, with no tolerance; a colour holding NaN is unequal even to itself.
    constexpr bool operator==(const ColorValue&) const = default;
};

struct Material {
    ColorValue diffuse;
    ColorValue ambient;
    ColorValue specular;
    ColorValue emissive;
    float power = 0.0f;
    constexpr bool operator==(const Material&) const = default;
};

enum LightType : std::uint32_t {
    LIGHT_POINT = 1,
    LIGHT_SPOT = 2,
    LIGHT_DIRECTIONAL = 3,
};

// A default light emits nothing and has a zero-length direction, so a directional light needs both
// colour and direction filled in. For point and spot lights Direct3D 9 divides by attenuation0 +
// attenuation1 * d + attenuation2 * d * d, so at least one factor must be non-zero.
struct Light {
    LightType type = LIGHT_DIRECTIONAL;
    ColorValue diffuse;
    ColorValue specular;
    ColorValue ambient;
    float position[3] = {0, 0, 0};
    float direction[3] = {0, 0, 0};
    float range = 0.0f;
    float falloff = 0.0f;
    float attenuation0 = 0.0f;
    float attenuation1 = 0.0f;
    float attenuation2 = 0.0f;
    float theta = 0.0f;
    float phi = 0.0f;
};

// Right and bottom are exclusive: {2, 3, 10, 7} is 8 wide and 4 high. Nothing enforces the order
// of the edges, so Width and Height can be negative.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    constexpr std::int32_t Width() const { return right - left; }
    constexpr std::int32_t Height() const { return bottom - top; }
    constexpr bool operator==(const Rect&) const = default;
};

enum : std::uint32_t {
    MULTISAMPLE_NONE = 0,
    MULTISAMPLE_NONMASKABLE = 1,
};

// One bit per interval lets DeviceCaps hold a set of them, which is why THREE is 4 and FOUR is 8.
enum : std::uint32_t {
    PRESENT_INTERVAL_DEFAULT = 0x00000000,
    PRESENT_INTERVAL_ONE = 0x00000001,
    PRESENT_INTERVAL_TWO = 0x00000002,
    PRESENT_INTERVAL_THREE = 0x00000004,
    PRESENT_INTERVAL_FOUR = 0x00000008,
    PRESENT_INTERVAL_IMMEDIATE = 0x80000000,
};

enum : std::uint32_t {
    SWAPEFFECT_DISCARD = 1,
};

// The depth/stencil contents need not survive a Present.
enum : std::uint32_t {
    PRESENTFLAG_DISCARD_DEPTHSTENCIL = 0x00000002,
};

struct PresentParameters {
    std::uint32_t backBufferWidth = 0;
    std::uint32_t backBufferHeight = 0;
    Format backBufferFormat = FORMAT_UNKNOWN;
    std::uint32_t backBufferCount = 1;
    std::uint32_t multiSampleType = MULTISAMPLE_NONE;
    std::uint32_t multiSampleQuality = 0;
    std::uint32_t swapEffect = SWAPEFFECT_DISCARD;
    // Untyped, so this header needs no window-system include; the struct does not own the window.
    void* deviceWindow = nullptr;  // the window the device presents into (a QWindow in the program)
    bool windowed = true;
    bool enableAutoDepthStencil = true;
    Format autoDepthStencilFormat = FORMAT_D24X8;
    std::uint32_t flags = 0;
    std::uint32_t fullScreenRefreshRate = 0;
    std::uint32_t presentationInterval = PRESENT_INTERVAL_DEFAULT;
};

struct SurfaceDesc {
    Format format = FORMAT_UNKNOWN;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

enum : std::uint32_t {
    DEVCAPS_HWTRANSFORMANDLIGHT = 0x00010000,
    DEVCAPS_PUREDEVICE = 0x00100000,
};

// A device that renders nothing (a reference device without its full implementation).
enum : std::uint32_t {
    PMISCCAPS_NULLREFERENCE = 0x00001000,
};

struct DeviceCaps {
    std::uint32_t devCaps = 0;
    std::uint32_t primitiveMiscCaps = 0;
    // A mask of supported intervals, to be tested with a bitwise and.
    std::uint32_t presentationIntervals = PRESENT_INTERVAL_ONE | PRESENT_INTERVAL_IMMEDIATE;
    // CreateTextureFromFile shrinks its texture sides to these two limits.
    std::uint32_t maxTextureWidth = 2048;
    std::uint32_t maxTextureHeight = 2048;
    std::uint32_t maxActiveLights = MAX_LIGHTS;
    std::uint32_t maxSimultaneousTextures = 1;
};

}  // namespace tamrix
