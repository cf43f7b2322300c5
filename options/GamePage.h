// The Options dialog's "Game" tab: what the game shows besides the player's own ball.
#pragma once

#include "options/OptionsPage.h"

class QCheckBox;

namespace tamrix {

class GamePage : public OptionsPage {
    Q_OBJECT

public:
    explicit GamePage(QWidget* parent = nullptr);

    void Show(const PlayerOptions& options) override;
    void Take(PlayerOptions& options) const override;

private:
    QCheckBox* ghost = nullptr;
};

}  // namespace tamrix
