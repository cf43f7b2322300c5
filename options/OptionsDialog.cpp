/*
 * Gathers the option pages in tabs and keeps the game in step with them. A page's Changed signal
 * makes the dialog collect the state of the pages through Take and hand it to the preview
 * callback. OK just closes the dialog, leaving the caller to read Chosen, while reject previews
 * the starting options again.
 */
#include "options/OptionsDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "options/AssistsPage.h"
#include "options/ControlsPage.h"
#include "options/DisplayPage.h"
#include "options/GamePage.h"
#include "options/SoundPage.h"

namespace tamrix {

OptionsDialog::OptionsDialog(const PlayerOptions& current, Preview previewOptions, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      started(current),
      base(current),
      preview(std::move(previewOptions)) {
    setWindowTitle(tr("Options"));
    setAccessibleName(tr("Options"));
    setAccessibleDescription(tr("The game's sound, controls, speed and display."));
    tabs = new QTabWidget(this);
    tabs->setObjectName("pages");
    tabs->setAccessibleName(tr("Pages"));
    tabs->setAccessibleDescription(tr("The options, one page per subject."));
    AddPage(new GamePage(this), tr("&Game"));
    AddPage(new SoundPage(this), tr("&Sound"));
    AddPage(new ControlsPage(this), tr("&Controls"));
    AddPage(new AssistsPage(this), tr("&Assists"));
    AddPage(new DisplayPage(this), tr("&Display"));

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults, this);
    buttons->setObjectName("buttons");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons->button(QDialogButtonBox::Ok)->setAccessibleDescription(tr("Keeps the options shown and closes."));
    buttons->button(QDialogButtonBox::Cancel)->setAccessibleDescription(tr("Puts back the options as they were and closes."));
    buttons->button(QDialogButtonBox::RestoreDefaults)
        ->setAccessibleDescription(tr("Shows the game's own options on every page; OK keeps them."));
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &OptionsDialog::RestoreDefaults);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Runs once the pages have been added, since ShowOptions reaches just those already in the
    // list.
    ShowOptions(started);
}

void OptionsDialog::AddPage(OptionsPage* page, const QString& title) {
    // The list's order is the order in which pages are shown and read. The pointers here do not
    // own the pages; the tab widget becomes their parent.
    pages.push_back(page);
    tabs->addTab(page, title);
    // A page's description is its tab's, for screen readers and as the tab's tooltip.
    tabs->setTabToolTip(tabs->indexOf(page), page->accessibleDescription());
    connect(page, &OptionsPage::Changed, this, [this] {
        // The callback may be empty, and calling an empty std::function throws.
        if (preview) preview(Chosen());
    });
}

void OptionsDialog::ShowOptions(const PlayerOptions& options) {
    for (OptionsPage* page : pages) page->Show(options);
}

PlayerOptions OptionsDialog::Chosen() const {
    // Starting from base keeps the value of any option that no page writes.
    PlayerOptions chosen = base;
    for (const OptionsPage* page : pages) page->Take(chosen);
    return chosen;
}

void OptionsDialog::RestoreDefaults() {
    // Replacing base as well resets options without a control; showing the defaults alone would
    // leave those at their starting values.
    base = PlayerOptions{};
    ShowOptions(base);
    // GamePage and DisplayPage stay silent while being filled, so the preview is sent here, once,
    // after the pages have been set.
    if (preview) preview(Chosen());
}

void OptionsDialog::reject() {
    // Also reached through Esc and the window's close button. When the controls match the starting
    // options again, the last preview already applied them and none is needed.
    if (preview && Chosen() != started) preview(started);
    QDialog::reject();
}

}  // namespace tamrix
