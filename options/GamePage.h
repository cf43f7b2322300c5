// The Options dialog's "Game" tab: what the game shows besides the player's own ball, and the
// language it speaks.
#pragma once

#include "options/OptionsPage.h"

class QCheckBox;
class QComboBox;

namespace tamrix {

class GamePage : public OptionsPage {
    Q_OBJECT

public:
    explicit GamePage(QWidget* parent = nullptr);

    void Show(const PlayerOptions& options) override;
    void Take(PlayerOptions& options) const override;

private:
    QCheckBox* ghost = nullptr;
    QComboBox* language = nullptr;
};

}  // namespace tamrix
