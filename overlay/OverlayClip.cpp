// Overlay clip: construction, playback, fades and motion, text refresh and drawing.
#include "overlay/OverlayClip.h"

#include <algorithm>
#include <cstring>

#include "math/FastMath.h"
#include "overlay/TextRasterizer.h"
#include "platform/fs/FileSystem.h"
#include "platform/render/TextureLoading.h"

namespace tamrix {

// Animates and draws one overlay made of a picture quad and a text quad. The constructor copies
// the descriptor, opens the picture and fills both quads; from then on Update advances text,
// fades, playback and placement in a fixed order, and Render draws the result. ClipMotion handles
// the motion state and is given the addresses of alpha, textAlpha and zoom, while ClipPlayer
// decides when a clip frame must be uploaded. Start creates a clip's picture texture, and Update
// releases it once alpha reaches 0.
std::atomic<bool> TextWorkerBusy{false};

namespace {

constexpr float TEXT_RECT_LIMIT = 1024.0f;
constexpr RgbColor WHITE{255, 255, 255, 0};

// Quad vertices in drawing order, and the descriptor corner (top-left, top-right, bottom-left,
// bottom-right) each one takes its colour from.
enum : int { BOTTOM_LEFT = 0, TOP_LEFT = 1, BOTTOM_RIGHT = 2, TOP_RIGHT = 3 };
// A triangle strip needs its vertices in zigzag order, while the descriptor lists corners row by
// row: vertex 0, bottom-left, takes corner 2.
constexpr std::array<int, 4> CORNER_OF_VERTEX{2, 0, 3, 1};

using Quad = std::array<ColoredVertex, 4>;

Quad ReadQuad(VertexBuffer& buffer) {
    Quad quad;
    std::memcpy(quad.data(), buffer.Lock(), sizeof quad);
    return quad;
}

void WriteQuad(VertexBuffer& buffer, const Quad& quad) {
    std::memcpy(buffer.Lock(), quad.data(), sizeof quad);
    buffer.Unlock();
}

// Positions (z = 1) and texture coordinates of a quad from its lower-left corner and size.
void SetCorners(Quad& quad, float x, float y, float w, float h, float u, float v) {
    // The present diffuse is carried over, so moving a quad does not undo UpdateColors. v is 0 at
    // the top because texture rows run downwards while y points up.
    quad[BOTTOM_LEFT] = {x, y, 1.0f, quad[BOTTOM_LEFT].diffuse, 0.0f, v};
    quad[TOP_LEFT] = {x, y + h, 1.0f, quad[TOP_LEFT].diffuse, 0.0f, 0.0f};
    quad[BOTTOM_RIGHT] = {x + w, y, 1.0f, quad[BOTTOM_RIGHT].diffuse, u, v};
    quad[TOP_RIGHT] = {x + w, y + h, 1.0f, quad[TOP_RIGHT].diffuse, u, 0.0f};
}

int Level(float value) { return static_cast<int>(value * 255.0f); }

// Several cuts together can push the sum below 0. Without the clamp, -10 shifted into the top byte
// would become 246, nearly opaque.
std::uint32_t CornerColor(int alphaValue, const RgbColor& color) {
    const auto a = static_cast<std::uint32_t>(std::clamp(alphaValue, 0, 255));
    return a << 24 | static_cast<std::uint32_t>(color.red) << 16 | static_cast<std::uint32_t>(color.green) << 8 |
           color.blue;
}


}  // namespace

OverlayClip::OverlayClip(const ClipDescriptor* descriptor, RenderDevice& renderDevice)
    : ClipMotion(TextWorkerBusy, 0.0f), device(renderDevice) {
    BindLevels({&alpha, &textAlpha, &zoom});
    pictureCornerColor.fill(WHITE);
    textCornerColor.fill(WHITE);
    projection = MatrixOrthoLH(800.0f, 600.0f, -5000.0f, 5000.0f);
    if (descriptor != nullptr) {
        ApplyDescriptor(*descriptor);
        LoadPicture(*descriptor);
    }
    // Must follow ApplyDescriptor, which replaces the whole rectangle. Entries 2 and 3 are width
    // and height, and the text worker receives them as its raster size.
    textRect[2] = std::min(textRect[2], TEXT_RECT_LIMIT);
    textRect[3] = std::min(textRect[3], TEXT_RECT_LIMIT);

    pictureQuad = device.CreateVertexBuffer(OVERLAY_QUAD_BYTES, OVERLAY_VERTEX_FVF);
    if (pictureQuad) textQuad = device.CreateVertexBuffer(OVERLAY_QUAD_BYTES, OVERLAY_VERTEX_FVF);
    // Filled at once because later writers read the vertices back and keep the part they do not
    // set. Either buffer may be null, which those writers check.
    for (const auto& quad : {pictureQuad, textQuad}) {
        if (!quad) continue;
        Quad corners{};
        SetCorners(corners, 0, 0, 0, 0, 0, 0);
        WriteQuad(*quad, corners);
    }
    // A still image has no frames to place it: it is shown centred at its own pixel size.
    if (pictureTexture && player.FrameCount() == 0) {
        WritePictureQuad(0, 0, pictureWidth, pictureHeight, pictureWidth / 2, pictureHeight / 2);
    }
    // A virtual call in a constructor reaches this class's version, even when a derived object is
    // being built.
    RebuildTextQuad();
    UpdateColors();
}

void OverlayClip::ApplyDescriptor(const ClipDescriptor& d) {
    tag = d.tag;
    name = d.name;
    ReadMotion(d);
    pictureCornerColor = d.pictureCornerColor;
    pictureCornerAlpha = d.pictureCornerAlpha;
    textCornerColor = d.textCornerColor;
    textCornerAlpha = d.textCornerAlpha;
    pictureOpacity = d.pictureOpacity;
    textOpacity = d.textOpacity;
    framesPerSecond = d.framesPerSecond;
    loopFirst = d.loopFirst;
    loopLast = d.loopLast;
    position = {d.position[0], d.position[1], d.position[2]};
    rotation = {d.rotation[0], d.rotation[1], d.rotation[2], d.rotation[3]};
    scale = {d.scale[0], d.scale[1], d.scale[2]};
    textRect = d.textRect;
}

void OverlayClip::LoadPicture(const ClipDescriptor& d) {
    if (!FileExists(d.fileName)) return;
    if (d.stillImage != 0) {
        ImageInfo info;
        pictureTexture = CreateTextureFromFile(device, d.fileName, 0, 0, 1, FORMAT_DXT3, TextureFilter::NONE, &info);
        if (pictureTexture) {
            // Both sizes are kept because the texture may be larger than the image: the image size
            // places the quad, the texture size divides its texture coordinates.
            pictureWidth = info.width;
            pictureHeight = info.height;
            pictureTextureWidth = static_cast<std::int32_t>(pictureTexture->Width());
            pictureTextureHeight = static_cast<std::int32_t>(pictureTexture->Height());
        }
        return;
    }
    // No texture is made for a clip here; it waits for Start, so a clip that is never started
    // holds none.
    if (!player.Open(d.fileName, d.switchSlot, d.preload != 0)) return;
    pictureWidth = player.Movie()->CanvasWidth();
    pictureHeight = player.Movie()->CanvasHeight();
    pictureTextureWidth = player.TextureWidth();
    pictureTextureHeight = player.TextureHeight();
}

OverlayClip::~OverlayClip() {
    WaitForTextWorker();
    pictureTexture.reset();
    textTexture.reset();
    pictureQuad.reset();
    textQuad.reset();
}

void OverlayClip::Command(std::int32_t code, const void* param) {
    if (TakeCommand(code, param)) Start();
}

std::shared_ptr<Texture> OverlayClip::NewPictureTexture() {
    const Format format = player.Movie() != nullptr ? player.Movie()->PixelFormat() : FORMAT_A8R8G8B8;
    return device.CreateTexture(static_cast<std::uint32_t>(pictureTextureWidth),
                                static_cast<std::uint32_t>(pictureTextureHeight), 1, format);
}

void OverlayClip::Start() {
    if (!pictureTexture) pictureTexture = NewPictureTexture();
    // Also forgets the last frame handed out. Without this, TakeDueFrame could take frame 0 as
    // shown already and leave a newly made texture unfilled.
    player.Rewind();
    BeginShow();
    if (fadeInEnabled) UpdateColors();
}

void OverlayClip::Stop() {
    BeginHide();
    if (fadeOutEnabled) UpdateColors();
}

void OverlayClip::Hide() {
    HideAtOnce();
    UpdateColors();
}

void OverlayClip::FinishTextWorker() {
    std::optional<Image> image;
    if (!TakeTextImage(image) || !image) return;
    // The size must be stored before RebuildTextQuad divides by it. An empty image keeps the
    // previous size, so the divisor does not become 0.
    if (!image->Empty()) {
        textTextureWidth = image->width;
        textTextureHeight = image->height;
    }
    if (ApplyTextImage(*image, device, textTexture)) RebuildTextQuad();
}

PlayRange OverlayClip::Range() const {
    const std::int32_t n = player.FrameCount();
    // The loop end is the position just after its last frame, since PickFrame shows frame 19 from
    // 19 up to 20. With 50 frames and a loop of 10 to 19, the values are 50, 10, 20 and 49.
    return {static_cast<float>(n), static_cast<float>(loopFirst), static_cast<float>(loopLast) + 1.0f,
            static_cast<float>(n - 1), true};
}

void OverlayClip::Update(float dt) {
    FinishTextWorker();

    // 1. Text refresh, once the old text has faded out.
    // A worker that cannot start leaves the text as it is for the next update to try again.
    if (TextWorkerMayStart() && StartTextWorker([style = textStyle, width = textRect[2], height = textRect[3]] {
            // The worker runs on copies of the style and size, so the frame thread may change the
            // clip's own fields meanwhile.
            return RasterizeText(style, width, height);
        })) {
        // The update in which a worker starts ends here: fades, playback and upload wait for the
        // next call.
        return;
    }

    // 2 to 6. Fades of the clip and of its text.
    bool changed = StepFades(dt);

    // 7. An invisible clip gives its textures back; Start makes them again.
    if (alpha == 0.0f && !rasterizing) {
        // Limited to clips with frames, which can be uploaded again. A still image is loaded once,
        // in the constructor, and would be lost.
        if (pictureTexture && player.FrameCount() > 0) pictureTexture.reset();
        if (textTexture) {
            textTexture.reset();
            StashText();
        }
    }

    // 8 and 9. Pulse and zoom; new colours when anything faded or pulsed.
    if (alpha > 0.0f && StepPulseAndZoom(dt)) changed = true;
    if (changed) UpdateColors();

    // 10. Playback.
    if (!stopped) {
        // The step is in frames: 25 frames per second and a dt of 0.04 give 1. Ending through Stop
        // rather than Hide leaves room for a fade out.
        if (StepPlayback(player.playPosition, static_cast<float>(framesPerSecond) * dt, Range())) Stop();
        player.PickFrame();
    }

    // 11 to 13.
    if (alpha > 0.0f) BuildWorld(dt);
    if (ReadToggleKey()) Start();
    // Comes after the toggle key, so a clip started there can get frame 0 in this same update if
    // its alpha is above 0.
    UploadCurrentFrame();
}

void OverlayClip::BuildWorld(float dt) {
    // Rebuilt from the placement on every call, so rounding errors do not pile up in the matrix;
    // the running angles live in orbitPhase and spinAngle.
    world = MatrixTransformation({scale.x + zoom, scale.y + zoom, 1.0f}, rotation, position);
    Turn(dt);
    for (int k = 0; k < 3; ++k) {
        if (!Orbits(k)) continue;
        const float c = orbitRadius * FastCos(orbitPhase[k]);
        const float s = orbitRadius * FastSin(orbitPhase[k]);
        // Orbit 0 swings along y, orbit 1 along x, and orbit 2 runs a circle: with radius 10 it
        // stands at (10, 0) for phase 0 and near (0, 10) a quarter turn later.
        const Vector3 offset = k == 0 ? Vector3{0.0f, c, 0.0f} : k == 1 ? Vector3{c, 0.0f, 0.0f} : Vector3{c, s, 0.0f};
        world = world * MatrixTranslation(offset.x, offset.y, offset.z);
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (!Spins(axis)) continue;
        const float angle = spinAngle[axis];
        world = world * (axis == 0 ? MatrixRotationX(angle) : axis == 1 ? MatrixRotationY(angle) : MatrixRotationZ(angle));
    }
}

void OverlayClip::UploadCurrentFrame() {
    // Tested before TakeDueFrame, because asking marks the frame as shown and an invisible clip
    // would use up its upload.
    if (!(alpha > 0.0f)) return;
    const std::optional<ClipPlayer::Due> due = player.TakeDueFrame();
    if (!due || due->frame == nullptr) return;
    player.Movie()->UploadFrame(due->frame, pictureTexture.get());
    // UploadFrame puts the first image at the texture's corner, so the frame's place on the canvas
    // has to come from the quad, which is moved with each upload.
    SetFrameRect(due->frame->rect1.x0, due->frame->rect1.x1, due->frame->rect1.y0, due->frame->rect1.y1);
}

void OverlayClip::Render() {
    // A warm-up of a clip not started yet draws with a texture like the one its start makes,
    // which the clip does not keep.
    const std::shared_ptr<Texture> picture = pictureTexture || !device.WarmingUp() || player.Movie() == nullptr
                                                 ? pictureTexture
                                                 : NewPictureTexture();
    if ((!picture && !textTexture) || (!Visible() && !device.WarmingUp())) return;

    device.SetTransform(TS_WORLD, world);
    device.SetTransform(TS_PROJECTION, projection);
    device.SetTransform(TS_VIEW, view);
    // With depth writes and tests off, the clip covers what was drawn before it at any depth, and
    // draw order alone decides what lies on top.
    device.SetRenderState(RS_ZWRITEENABLE, 0);
    device.SetRenderState(RS_ZENABLE, ZB_FALSE);
    device.SetRenderState(RS_LIGHTING, 0);
    device.SetRenderState(RS_CULLMODE, CULL_NONE);
    device.SetRenderState(RS_ALPHABLENDENABLE, 1);
    device.SetRenderState(RS_SRCBLEND, BLEND_SRCALPHA);
    device.SetRenderState(RS_DESTBLEND, BLEND_INVSRCALPHA);
    device.SetRenderState(RS_BLENDOP, BLENDOP_ADD);
    // Multiplies texture alpha by vertex alpha, which is how the fades written by UpdateColors
    // reach the screen.
    device.SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);

    if (picture && pictureQuad) {
        device.SetTexture(0, picture);
        device.DrawPrimitive(PT_TRIANGLESTRIP, *pictureQuad, 0, 2);
    }
    // Drawn after the picture so that the text lies over it.
    if (!rasterizing && textTexture && textQuad && !TextOutsideLoop(player.playPosition, Range())) {
        device.SetTexture(0, textTexture);
        device.DrawPrimitive(PT_TRIANGLESTRIP, *textQuad, 0, 2);
    }
    // Of the states set above, only the cull mode is put back; drawing that follows has to set
    // depth, lighting and blending for itself.
    device.SetRenderState(RS_CULLMODE, CULL_CCW);
}

void OverlayClip::SetFrameRect(std::int16_t x0, std::int16_t x1, std::int16_t y0, std::int16_t y1) {
    const ClipMovie* movie = player.Movie();
    if (player.FrameCount() <= 0 || movie == nullptr) return;
    // On an 800 by 600 canvas, an image over x 100 to 300 and y 50 to 150 gets its left edge at
    // 100 - 400 = -300 and its lower edge at 300 - 50 - 100 = 150.
    WritePictureQuad(x0, y0, x1 - x0, y1 - y0, movie->CanvasWidth() / 2, movie->CanvasHeight() / 2);
}

void OverlayClip::WritePictureQuad(std::int32_t x0, std::int32_t y0, std::int32_t w, std::int32_t h, std::int32_t a,
                                   std::int32_t b) {
    if (!pictureQuad) return;
    Quad quad = ReadQuad(*pictureQuad);
    // Canvas point (cx, cy) lands at (cx - a, b - cy); texture coordinates reach w - 1 and h - 1.
    SetCorners(quad, static_cast<float>(x0 - a), static_cast<float>(b - y0 - h), static_cast<float>(w),
               static_cast<float>(h), static_cast<float>(w - 1) / static_cast<float>(pictureTextureWidth),
               static_cast<float>(h - 1) / static_cast<float>(pictureTextureHeight));
    WriteQuad(*pictureQuad, quad);
}

void OverlayClip::RebuildTextQuad() {
    if (!textQuad) return;
    Quad quad = ReadQuad(*textQuad);
    const auto [x, y, w, h] = textRect;
    // Texture coordinates end where the rectangle's size ends in the texture: a width of 256 in a
    // 512 wide texture gives 0.5.
    SetCorners(quad, x, y, w, h, w / static_cast<float>(textTextureWidth), h / static_cast<float>(textTextureHeight));
    WriteQuad(*textQuad, quad);
}

void OverlayClip::UpdateColors() {
    const int fadeCut = 255 - Level(alpha);
    const int pulseCut = Level(PulseLevel());
    const int textCut = 255 - Level(textAlpha);
    if (pictureQuad) {
        Quad quad = ReadQuad(*pictureQuad);
        for (int vertex = 0; vertex < 4; ++vertex) {
            const int corner = CORNER_OF_VERTEX[vertex];
            // Taking off 255 makes full corner alpha plus full opacity come to 255. Cuts are
            // subtracted, not multiplied: corner 255, opacity 200, no pulse and alpha 0.5 (a cut
            // of 128) give 255 + 200 - 128 - 255 = 72.
            const int a = pictureCornerAlpha[corner] + pictureOpacity - pulseCut - fadeCut - 255;
            quad[vertex].diffuse = CornerColor(a, pictureCornerColor[corner]);
        }
        WriteQuad(*pictureQuad, quad);
    }
    if (textQuad) {
        Quad quad = ReadQuad(*textQuad);
        for (int vertex = 0; vertex < 4; ++vertex) {
            const int corner = CORNER_OF_VERTEX[vertex];
            // Text loses its own fade on top of the clip's. With both at 0.5, no pulse and
            // everything else full, 510 - 128 - 128 - 255 is -1, which CornerColor turns into 0.
            const int a = textCornerAlpha[corner] + textOpacity - textCut - pulseCut - fadeCut - 255;
            quad[vertex].diffuse = CornerColor(a, textCornerColor[corner]);
        }
        WriteQuad(*textQuad, quad);
    }
}

}  // namespace tamrix
