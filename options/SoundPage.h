// The Options dialog's Sound page: master, music and effects volume on sliders from 0 to 100 %,
// each with its percentage beside it; every move is reported at once, so it is heard at once.
#pragma once

#include <array>

#include "options/OptionsPage.h"

class QLabel;
class QSlider;

namespace tamrix {

class SoundPage : public OptionsPage {
    Q_OBJECT

public:
    explicit SoundPage(QWidget* parent = nullptr);

    void Show(const PlayerOptions& options) override;
    void Take(PlayerOptions& options) const override;

private:
    struct Volume {
        QSlider* slider = nullptr;
        QLabel* percent = nullptr;
    };

    static void ShowPercent(const Volume& volume);

    std::array<Volume, 3> volumes;  // master, music, effects
};

}  // namespace tamrix
