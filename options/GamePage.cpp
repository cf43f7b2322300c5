/*
 * Shows and edits the ghost and language choices. Show fills the two controls from the options
 * without emitting anything, a change by the player emits Changed, and Take writes the controls'
 * state back into the options.
 */
#include "options/GamePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "language/ShippedLanguages.h"

namespace tamrix {

GamePage::GamePage(QWidget* parent) : OptionsPage(parent) {
    setAccessibleDescription(tr("How the game is played: the ghost ball, and the game's language."));
    ghost = new QCheckBox(tr("Show the g&host of your best win"), this);
    ghost->setObjectName("ghost");
    ghost->setAccessibleDescription(
        tr("Races the ball of your fastest win beside yours, see-through. G does the same in the game."));

    // Each language under its own name, so a player finds theirs whatever the game speaks now.
    language = new QComboBox(this);
    language->setObjectName("language");
    // Must stay the first item, since Show falls back to index 0 for a code it cannot find.
    language->addItem(tr("The desktop's language"), QString());
    QStringList codes = ShippedLanguages();
    // English is added by hand, ahead of the shipped translations.
    codes.prepend(ENGLISH);
    for (const QString& code : codes) language->addItem(LanguageName(code), code);
    language->setAccessibleName(tr("Language"));
    language->setAccessibleDescription(tr("The language of the game's windows and texts, from the next start."));
    auto* languageLabel = new QLabel(tr("&Language:"), this);
    languageLabel->setBuddy(language);
    auto* restartNote = new QLabel(tr("A new language is used from the next start of Tamrix."), this);
    restartNote->setWordWrap(true);

    auto* choices = new QFormLayout;
    choices->addRow(languageLabel, language);
    choices->addRow(restartNote);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ghost);
    layout->addLayout(choices);
    layout->addStretch();
    connect(ghost, &QCheckBox::toggled, this, &OptionsPage::Changed);
    connect(language, &QComboBox::currentIndexChanged, this, &OptionsPage::Changed);
}

void GamePage::Show(const PlayerOptions& options) {
    // Both controls are silenced until the function returns; otherwise the first one set would
    // emit Changed while the language still showed its old value.
    const QSignalBlocker quietGhost(ghost);
    const QSignalBlocker quietLanguage(language);
    ghost->setChecked(options.ghostShown);
    // A code the game no longer ships shows as the desktop's language, which is what it gets.
    language->setCurrentIndex(std::max(0, language->findData(QString::fromStdString(options.language))));
}

void GamePage::Take(PlayerOptions& options) const {
    options.ghostShown = ghost->isChecked();
    // The code comes from the item's data, not its visible name. A stored code that is missing
    // from the list was shown as the first item, so it is replaced by that item's data here.
    options.language = language->currentData().toString().toStdString();
}

}  // namespace tamrix
