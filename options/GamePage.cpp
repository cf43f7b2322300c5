#include "options/GamePage.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tamrix {

GamePage::GamePage(QWidget* parent) : OptionsPage(parent) {
    setAccessibleDescription(tr("How the game is played: the ghost ball."));
    ghost = new QCheckBox(tr("Show the g&host of your best win"), this);
    ghost->setObjectName("ghost");
    ghost->setAccessibleDescription(
        tr("Races the ball of your fastest win beside yours, see-through. G does the same in the game."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ghost);
    layout->addStretch();
    connect(ghost, &QCheckBox::toggled, this, &OptionsPage::Changed);
}

void GamePage::Show(const PlayerOptions& options) {
    const QSignalBlocker quiet(ghost);
    ghost->setChecked(options.ghostShown);
}

void GamePage::Take(PlayerOptions& options) const { options.ghostShown = ghost->isChecked(); }

}  // namespace tamrix
