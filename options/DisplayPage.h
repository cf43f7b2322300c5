// The Options dialog's "Display" tab: the render scale, the frame cap and the frame rate on
// the HUD.
#pragma once

#include "options/OptionsPage.h"

class QCheckBox;
class QComboBox;

namespace tamrix {

class DisplayPage : public OptionsPage {
    Q_OBJECT

public:
    explicit DisplayPage(QWidget* parent = nullptr);

    void Show(const PlayerOptions& options) override;
    void Take(PlayerOptions& options) const override;

private:
    QComboBox* renderScale = nullptr;  // item data: the RenderScaleChoice
    QComboBox* frameCap = nullptr;     // item data: frames per second, 0 for no cap
    QCheckBox* frameRate = nullptr;
};

}  // namespace tamrix
