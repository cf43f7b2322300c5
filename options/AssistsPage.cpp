// The game speed as one choice of three, with what a slower speed means for the game and its
// records.
#include "options/AssistsPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tamrix {

AssistsPage::AssistsPage(QWidget* parent) : OptionsPage(parent) {
    setAccessibleDescription(tr("Help that changes how the game plays: a slower game speed, bright jewels."));
    auto* group = new QGroupBox(tr("Game speed"), this);
    group->setAccessibleDescription(tr("How fast the game runs. A slower game gives you more time to react."));
    const QString captions[] = {tr("&100 % (normal)"), tr("&80 %"), tr("&60 %")};
    auto* buttons = new QVBoxLayout(group);
    for (std::size_t i = 0; i < SPEEDS.size(); ++i) {
        // Radio buttons with the same parent exclude one another, so sharing the group box is what
        // leaves a single speed chosen.
        speeds[i] = new QRadioButton(captions[i], group);
        speeds[i]->setObjectName(QString("gameSpeed%1").arg(SPEEDS[i]));
        buttons->addWidget(speeds[i]);
        // Changing the speed toggles two buttons, one off and one on. Reacting only to the one
        // switched on gives one Changed per choice.
        connect(speeds[i], &QRadioButton::toggled, this, [this](bool checked) {
            if (checked) emit Changed();
        });
    }
    auto* note = new QLabel(tr("A new speed takes effect at the next new game, not in the game being played. "
                               "The clock counts game time, so a slower game lasts longer. Records of slower "
                               "games are kept apart and show their speed, and only a game at normal speed "
                               "races the ghost of your best normal-speed win."),
                            this);
    note->setObjectName("gameSpeedNote");
    note->setWordWrap(true);
    brightJewels = new QCheckBox(tr("Make the &jewels stand out from the ground"), this);
    brightJewels->setObjectName("brightJewels");
    brightJewels->setAccessibleDescription(
        tr("Draws the jewels much lighter than the ground, for players who find their red hard to see."));
    // The signal's checked state is dropped; Take reads it from the box instead.
    connect(brightJewels, &QCheckBox::toggled, this, &OptionsPage::Changed);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(note);
    layout->addWidget(brightJewels);
    layout->addStretch();
}

void AssistsPage::Show(const PlayerOptions& options) {
    for (std::size_t i = 0; i < SPEEDS.size(); ++i) {
        // Filling in the page must not count as a change by the player. Going from 100 to 80,
        // checking the second button switches off the first, whose blocker is already gone, but
        // the handler ignores buttons going off.
        const QSignalBlocker quiet(speeds[i]);
        // A speed that is not in SPEEDS checks no button, and the earlier choice stays.
        speeds[i]->setChecked(SPEEDS[i] == options.assists.gameSpeed);
    }
    const QSignalBlocker quiet(brightJewels);
    brightJewels->setChecked(options.assists.brightJewels);
}

void AssistsPage::Take(PlayerOptions& options) const {
    for (std::size_t i = 0; i < SPEEDS.size(); ++i) {
        // With no button checked, the speed already in options is kept.
        if (speeds[i]->isChecked()) options.assists.gameSpeed = SPEEDS[i];
    }
    options.assists.brightJewels = brightJewels->isChecked();
}

}  // namespace tamrix
