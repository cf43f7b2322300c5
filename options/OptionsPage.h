// One tab of the Options dialog: it shows a section of the player's options and edits it.
#pragma once

#include <QWidget>

#include "options/PlayerOptions.h"

namespace tamrix {

class OptionsPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Sets the page's controls from the options, without emitting Changed.
    virtual void Show(const PlayerOptions& options) = 0;
    // Writes the values of the page's controls into the options.
    virtual void Take(PlayerOptions& options) const = 0;

signals:
    // The player changed a control; the dialog applies the options at once.
    void Changed();
};

}  // namespace tamrix
