// A 2D overlay drawn over the scene: the frames of a clip file (or a still image) and a line
// of rasterized text, as two textured quads in an 800 by 600 orthographic view centred on the
// screen with y up. Plays from frame 0 on Start, loops its loop section until told to finish,
// fades in and out, pulses, zooms, orbits and spins.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "math/Matrix.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"
#include "overlay/ClipDescriptor.h"
#include "overlay/ClipMotion.h"
#include "overlay/ClipPlayer.h"
#include "overlay/TextStyle.h"
#include "platform/render/RenderDevice.h"
#include "scene/SceneNode.h"

namespace tamrix {

// Set while a text worker of any overlay clip runs: one at a time in the whole program.
extern std::atomic<bool> TextWorkerBusy;

// Position, colour and texture coordinates of one quad corner (FVF_XYZ | FVF_DIFFUSE | FVF_TEX1).
constexpr std::uint32_t OVERLAY_VERTEX_FVF = FVF_XYZ | FVF_DIFFUSE | FVF_TEX1;
constexpr std::uint32_t OVERLAY_QUAD_BYTES = 4 * 24;

class OverlayClip : public SceneNode, private ClipMotion {
public:
    // descriptor may be null (a clip with every default).
    OverlayClip(const ClipDescriptor* descriptor, RenderDevice& device);
    // Waits up to 10 seconds for a running text worker first.
    ~OverlayClip() override;

    std::int32_t GetKind() const override { return KIND_OVERLAYCLIP; }
    const char* GetName() const override { return name.c_str(); }
    // 0 starts a stopped clip, 1 lets it finish, 2 does the one that fits, 3 sets the TextStyle
    // that param points to.
    void Command(std::int32_t code, const void* param) override;
    void Update(float elapsedSeconds) override;
    void Render() override;
    std::int32_t GetTag() const override { return tag; }
    // Rewrites the positions and texture coordinates of the text quad from the text rectangle.
    virtual void RebuildTextQuad();

    void Start();
    void Stop();
    // Stops without a fade out: the clip is not drawn again until it starts.
    void Hide();
    bool IsStopped() const { return stopped; }
    // Ignored while text is being rasterized, for null, and for a style equal to the current one.
    using ClipMotion::SetTextStyle;
    // Places the picture quad for a frame whose first image covers x0..x1, y0..y1 of the canvas.
    void SetFrameRect(std::int16_t x0, std::int16_t x1, std::int16_t y0, std::int16_t y1);
    // Rewrites the diffuse colours of both quads from opacities, corner alphas, fade and pulse.
    void UpdateColors();

    // The HUD moves one clip to several places in a frame.
    const Vector3& Position() const { return position; }
    void SetPosition(const Vector3& value) { position = value; }

    // State, for owners and tests.
    const TextStyle& Style() const { return textStyle; }
    bool IsRasterizing() const { return rasterizing; }
    std::int32_t FrameCount() const { return player.FrameCount(); }
    std::int32_t FrameIndex() const { return player.frameIndex; }
    float PlayPosition() const { return player.playPosition; }
    float Alpha() const { return alpha; }
    float TextAlpha() const { return textAlpha; }
    std::int32_t PictureWidth() const { return pictureWidth; }
    std::int32_t PictureHeight() const { return pictureHeight; }
    const Matrix& World() const { return world; }
    const std::shared_ptr<Texture>& PictureTexture() const { return pictureTexture; }
    const std::shared_ptr<Texture>& TextTexture() const { return textTexture; }
    const std::shared_ptr<VertexBuffer>& PictureQuad() const { return pictureQuad; }
    const std::shared_ptr<VertexBuffer>& TextQuad() const { return textQuad; }
    const std::array<float, 4>& TextRect() const { return textRect; }

private:
    void ApplyDescriptor(const ClipDescriptor& descriptor);
    void LoadPicture(const ClipDescriptor& descriptor);
    // A texture of the size and format the clip's frames are written into.
    std::shared_ptr<Texture> NewPictureTexture();
    // On the frame thread: takes a finished worker's image into the text texture.
    void FinishTextWorker();
    PlayRange Range() const;
    void BuildWorld(float dt);
    void UploadCurrentFrame();
    // Writes the picture quad's positions and texture coordinates for a w by h image whose
    // top-left corner sits at (x0, y0) of a canvas centred at (a, b).
    void WritePictureQuad(std::int32_t x0, std::int32_t y0, std::int32_t w, std::int32_t h, std::int32_t a,
                          std::int32_t b);

    RenderDevice& device;
    std::shared_ptr<VertexBuffer> pictureQuad;
    std::shared_ptr<VertexBuffer> textQuad;
    std::shared_ptr<Texture> pictureTexture;
    Matrix projection;
    Matrix view;
    Matrix world;
    ClipPlayer player;
    std::shared_ptr<Texture> textTexture;
    std::int32_t pictureWidth = 2;
    std::int32_t pictureHeight = 2;
    std::int32_t pictureTextureWidth = 2;
    std::int32_t pictureTextureHeight = 2;
    std::int32_t textTextureWidth = 2;
    std::int32_t textTextureHeight = 2;
    std::array<RgbColor, 4> pictureCornerColor;
    std::array<RgbColor, 4> textCornerColor;
    std::int32_t tag = 0;
    float textAlpha = 1.0f;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    std::array<float, 4> textRect{-128.0f, -128.0f, 256.0f, 256.0f};
    float alpha = 1.0f;
    std::uint8_t pictureOpacity = 255;
    std::uint8_t textOpacity = 255;
    std::array<std::uint8_t, 4> pictureCornerAlpha{255, 255, 255, 255};
    std::array<std::uint8_t, 4> textCornerAlpha{255, 255, 255, 255};
    float zoom = 0.0f;
    std::int32_t framesPerSecond = 25;
    std::int32_t loopFirst = 0;
    std::int32_t loopLast = 0;
    std::string name;
};

}  // namespace tamrix
