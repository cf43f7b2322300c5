// Two labelled lists and a check box; every change previews at once.
#include "options/DisplayPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "frame/FramePacer.h"

namespace tamrix {
namespace {

// Selects the item whose data is value (the first when none is).
void SelectData(QComboBox& list, int value) {
    // Setting the index would emit currentIndexChanged, which is connected to Changed. Filling the
    // page from the options would then look like a choice by the player and set off a preview
    // while other controls still hold old values.
    const QSignalBlocker quiet(&list);
    // findData gives -1 for a value that is not in the list, and max turns that into 0. A stored
    // cap without an item thus shows as "Off", and Take then returns 0 for it.
    list.setCurrentIndex(std::max(0, list.findData(value)));
}

}  // namespace

DisplayPage::DisplayPage(QWidget* parent) : OptionsPage(parent) {
    setAccessibleName(tr("Display"));
    setAccessibleDescription(tr("How the game is drawn: the 3D view's sharpness, a frame cap and the frame rate."));

    renderScale = new QComboBox(this);
    renderScale->setObjectName("renderScale");
    renderScale->addItem(tr("Auto"), static_cast<int>(RenderScaleChoice::AUTO));
    renderScale->addItem(tr("100 % (sharpest)"), static_cast<int>(RenderScaleChoice::PERCENT_100));
    renderScale->addItem(tr("75 %"), static_cast<int>(RenderScaleChoice::PERCENT_75));
    renderScale->addItem(tr("50 % (fastest)"), static_cast<int>(RenderScaleChoice::PERCENT_50));
    renderScale->setAccessibleName(tr("Render scale"));
    renderScale->setAccessibleDescription(
        tr("Draws the 3D view with fewer pixels and scales it up, for a higher frame rate; the score and "
           "clock stay sharp. Auto lowers it only while frames come too slowly."));

    frameCap = new QComboBox(this);
    frameCap->setObjectName("frameCap");
    // The 0 is the value frameCap uses for no cap. As the first item, this is also the one
    // SelectData falls back to.
    frameCap->addItem(tr("Off"), 0);
    // The items come from the same CAPS that the options file is checked against, so a cap chosen
    // here can be read back after saving.
    for (const int cap : FramePacer::CAPS) frameCap->addItem(tr("%1 frames per second").arg(cap), cap);
    frameCap->setAccessibleName(tr("Frame cap"));
    frameCap->setAccessibleDescription(
        tr("Draws at most this many frames per second, which saves power and keeps the computer cooler."));

    frameRate = new QCheckBox(tr("Show the &frame rate (F9)"), this);
    frameRate->setObjectName("showFrameRate");
    frameRate->setAccessibleName(tr("Show the frame rate"));
    frameRate->setAccessibleDescription(tr("Shows the frames per second in a corner of the game. F9 does the same in the game."));

    auto* form = new QFormLayout;
    form->addRow(tr("&Render scale:"), renderScale);
    form->addRow(tr("Frame ca&p:"), frameCap);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frameRate);
    layout->addStretch();

    // Changed carries no value: whoever receives it fetches the page's state with Take. The
    // signals' own arguments are dropped. These connections come after the items are added, since
    // adding the first item to an empty list already changes its index.
    connect(renderScale, &QComboBox::currentIndexChanged, this, &OptionsPage::Changed);
    connect(frameCap, &QComboBox::currentIndexChanged, this, &OptionsPage::Changed);
    connect(frameRate, &QCheckBox::toggled, this, &OptionsPage::Changed);
}

void DisplayPage::Show(const PlayerOptions& options) {
    SelectData(*renderScale, static_cast<int>(options.display.renderScale));
    SelectData(*frameCap, options.display.frameCap);
    // A check box also emits toggled when the program sets it, so it needs the same silence as the
    // lists.
    const QSignalBlocker quiet(frameRate);
    frameRate->setChecked(options.display.showFrameRate);
}

void DisplayPage::Take(PlayerOptions& options) const {
    // Reads the item's data, not its position, so items can be reordered without changing what is
    // stored.
    options.display.renderScale = static_cast<RenderScaleChoice>(renderScale->currentData().toInt());
    options.display.frameCap = frameCap->currentData().toInt();
    options.display.showFrameRate = frameRate->isChecked();
}

}  // namespace tamrix
