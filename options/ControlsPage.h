// The Options dialog's "Controls" tab: a table of the game's actions with two key cells and two
// pad cells each. A key cell, once activated, takes the next key pressed (Esc leaves it as it
// was); a pad cell offers the pad's inputs. A key or pad input another action has changes places
// with the cell's former one, or is refused when it is that action's only key; a line under the
// table says what happened.
#pragma once

#include <optional>

#include "options/OptionsPage.h"
#include "scene/KeyBindings.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tamrix {

class ControlsPage : public OptionsPage {
    Q_OBJECT

public:
    explicit ControlsPage(QWidget* parent = nullptr);

    void Show(const PlayerOptions& options) override;
    void Take(PlayerOptions& options) const override;

    // The table's columns after the action's name.
    static constexpr int FIRST_KEY_COLUMN = 1, FIRST_PAD_COLUMN = 1 + KEYS_PER_ACTION;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void StartCapture(int row, int column);
    void EndCapture();
    void TakeKey(std::uint8_t key);
    void ClearCurrent();
    void ChoosePad(int row, int slot, PadInput input);
    void Report(const BindOutcome& outcome, GameAction action, const QString& input, const QString& former);

    KeyBindings bindings = KeyBindings::Defaults();
    QTableWidget* table = nullptr;
    QLabel* message = nullptr;
    QPushButton* clear = nullptr;
    struct Cell {
        int row, column;
    };
    std::optional<Cell> capturing;
};

}  // namespace tamrix
