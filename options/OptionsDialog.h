// The Options dialog: one tab per section, OK, Cancel and "Restore Defaults". Every change is
// applied at once through the preview callback, so the player hears and sees it while choosing;
// Cancel applies the options the dialog started with again.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "options/PlayerOptions.h"

class QTabWidget;

namespace tamrix {

class OptionsPage;

class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    using Preview = std::function<void(const PlayerOptions&)>;

    OptionsDialog(const PlayerOptions& current, Preview preview, QWidget* parent = nullptr);

    // The options as the dialog's controls show them.
    PlayerOptions Chosen() const;
    void RestoreDefaults();

    void reject() override;

private:
    void AddPage(OptionsPage* page, const QString& title);
    void ShowOptions(const PlayerOptions& options);

    const PlayerOptions started;
    PlayerOptions base;  // what the pages' controls are laid over: the starting options or the defaults
    Preview preview;
    QTabWidget* tabs = nullptr;
    std::vector<OptionsPage*> pages;
};

}  // namespace tamrix
