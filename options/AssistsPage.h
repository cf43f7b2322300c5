// The Options dialog's "Assists" tab: the game speed, for players who need more time, and
// bright jewels, for players who cannot tell the red jewels from the ground by colour.
#pragma once

#include <array>

#include "options/OptionsPage.h"

class QCheckBox;
class QRadioButton;

namespace tamrix {

class AssistsPage : public OptionsPage {
    Q_OBJECT

public:
    explicit AssistsPage(QWidget* parent = nullptr);

    void Show(const PlayerOptions& options) override;
    void Take(PlayerOptions& options) const override;

private:
    // One button per speed, in the order of SPEEDS.
    static constexpr std::array<int, 3> SPEEDS = {100, 80, 60};
    std::array<QRadioButton*, SPEEDS.size()> speeds{};
    QCheckBox* brightJewels = nullptr;
};

}  // namespace tamrix
