// Three labelled sliders in a grid: name, slider, percentage.
#include "options/SoundPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace tamrix {
namespace {

// The slider's ends, as the options file keeps the volumes, and its step for Page Up and Down.
constexpr int VOLUME_SILENT = 0;
// The same limits ReadSection accepts, so a volume taken from a slider can be read back from the
// file.
constexpr int VOLUME_FULL = 100;
constexpr int PAGE_STEP = 10;

struct VolumeText {
    const char* objectName;
    const char* name;         // the label, with its access key
    const char* description;  // for screen readers
};

// Row i describes volumes[i], so the order must stay master, music, effects, which Show and Take
// rely on too. The texts are only marked for translation here; the constructor passes them to tr
// when the page is built.
constexpr VolumeText VOLUME_TEXTS[] = {
    {"master", QT_TRANSLATE_NOOP("tamrix::SoundPage", "&Master volume:"),
     QT_TRANSLATE_NOOP("tamrix::SoundPage", "Volume of every sound of the game")},
    {"music", QT_TRANSLATE_NOOP("tamrix::SoundPage", "M&usic volume:"),
     QT_TRANSLATE_NOOP("tamrix::SoundPage", "Volume of the background music")},
    {"effects", QT_TRANSLATE_NOOP("tamrix::SoundPage", "&Effects volume:"),
     QT_TRANSLATE_NOOP("tamrix::SoundPage", "Volume of the game's sounds: pick-ups, the ball, the heartbeat and the endings")},
};

}  // namespace

SoundPage::SoundPage(QWidget* parent) : OptionsPage(parent) {
    setAccessibleDescription(tr("How loud the game is: everything, the music and the sound effects."));
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        Volume& volume = volumes[i];
        const auto row = static_cast<int>(i);
        auto* name = new QLabel(tr(VOLUME_TEXTS[i].name), this);
        volume.slider = new QSlider(Qt::Horizontal, this);
        volume.slider->setObjectName(VOLUME_TEXTS[i].objectName);
        volume.slider->setRange(VOLUME_SILENT, VOLUME_FULL);
        volume.slider->setPageStep(PAGE_STEP);
        volume.slider->setTickInterval(PAGE_STEP);
        volume.slider->setTickPosition(QSlider::TicksBelow);
        volume.slider->setAccessibleDescription(tr(VOLUME_TEXTS[i].description));
        name->setBuddy(volume.slider);
        volume.percent = new QLabel(this);
        volume.percent->setObjectName(QString(VOLUME_TEXTS[i].objectName) + "Percent");
        // Room for "100 %" whatever the value, so the slider does not shift as it moves.
        volume.percent->setMinimumWidth(volume.percent->fontMetrics().horizontalAdvance(tr("%1 %").arg(VOLUME_FULL)));
        volume.percent->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, row, 0);
        grid->addWidget(volume.slider, row, 1);
        grid->addWidget(volume.percent, row, 2);
        // The index is captured by value because i is gone by the time a slider moves. The label
        // is brought up to date before Changed goes out.
        connect(volume.slider, &QSlider::valueChanged, this, [this, i] {
            ShowPercent(volumes[i]);
            emit Changed();
        });
        // A new slider stands at 0 and has emitted nothing yet, so the label needs its first text
        // from here.
        ShowPercent(volume);
    }
    // Only the slider column takes up spare width; the name and percentage columns keep to what
    // they need.
    grid->setColumnStretch(1, 1);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    // Takes the spare height, which keeps the rows together at the top of the page.
    page->addStretch(1);
}

void SoundPage::ShowPercent(const Volume& volume) {
    volume.percent->setText(tr("%1 %").arg(volume.slider->value()));
}

void SoundPage::Show(const PlayerOptions& options) {
    const int values[] = {options.sound.master, options.sound.music, options.sound.effects};
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        // Holds back valueChanged until the end of this pass, so setting the slider does not emit
        // Changed. The connected handler does not run either, which is why ShowPercent is called
        // directly below.
        const QSignalBlocker quiet(volumes[i].slider);
        volumes[i].slider->setValue(values[i]);
        ShowPercent(volumes[i]);
    }
}

// Writes the sound section only; the other sections keep what the caller put in them.
void SoundPage::Take(PlayerOptions& options) const {
    options.sound.master = volumes[0].slider->value();
    options.sound.music = volumes[1].slider->value();
    options.sound.effects = volumes[2].slider->value();
}

}  // namespace tamrix
