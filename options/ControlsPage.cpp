/*
 * Edits a copy of the key and pad bindings in a table: Show copies the options in, Take copies
 * them out, and the cells are redrawn from the copy by Fill. A key press or a pad choice goes
 * through BindKey or BindPadInput, which decides the outcome; Report then words it and emits
 * Changed unless it was refused. A key cell is set in two steps that share the capturing field:
 * StartCapture marks the cell, and the event filter on the table hands the next usable key to
 * TakeKey. EndCapture clears the mark and redraws, so it has to run before a new message or a new
 * capture is set.
 */
#include "options/ControlsPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>

#include "platform/input/DirectInputKeys.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/input/KeyEventCode.h"
#include "scene/KeyNames.h"

namespace tamrix {
namespace {

QString ActionName(GameAction action) {
    // Indexed by the number of the GameAction, so the order here must follow the enum's. A new
    // action without a name here would leave a null entry at the end. The macro only marks the
    // text for the translators; its context must be the class's full name, because that is where
    // tr looks the text up.
    static const char* const NAMES[GAME_ACTIONS] = {
        QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Push forward"), QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Push back"),
        QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Push left"),    QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Push right"),
        QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Turn left"),    QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Turn right"),
        QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Jump"),         QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Restart"),
        QT_TRANSLATE_NOOP("tamrix::ControlsPage", "New game"),     QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Full screen"),
        QT_TRANSLATE_NOOP("tamrix::ControlsPage", "Ghost ball"),
    };
    return ControlsPage::tr(NAMES[static_cast<int>(action)]);
}

// An action's name inside a sentence. English runs it into the sentence in lower case; other
// languages keep it as the table shows it (German nouns keep their capital) and quote it in
// their sentences.
QString InSentence(const QString& name) {
    // The C locale counts as English because the source texts are English: "Push forward" becomes
    // "push forward" under both.
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C ? name.toLower() : name;
}

QString ActionInSentence(GameAction action) { return InSentence(ActionName(action)); }

// A key's or pad input's name as the player's language writes it; the tables mark the names for
// the translators where they define them.
QString NameText(std::string_view name) {
    // An empty name stays empty, which Report relies on to tell that a cell had nothing before.
    // The copy into a std::string adds the closing zero that translate needs and a string_view
    // does not promise.
    return name.empty() ? QString() : QCoreApplication::translate("KeyNames", std::string(name).c_str());
}

// Key 0 marks an empty slot, so it is shown as "None" instead of being looked up.
QString KeyText(std::uint8_t key) { return key != 0 ? NameText(KeyName(key)) : ControlsPage::tr("None"); }

// With two keys per action this holds for columns 1 and 2. Column -1, which the table reports when
// no cell is current, fails the test too.
bool IsKeyColumn(int column) {
    return column >= ControlsPage::FIRST_KEY_COLUMN && column < ControlsPage::FIRST_PAD_COLUMN;
}

}  // namespace

ControlsPage::ControlsPage(QWidget* parent) : OptionsPage(parent) {
    setAccessibleDescription(tr("The keys and game controller inputs of each action in the game."));
    // One column for the name, then the key slots, then as many pad slots: 1 + 2 * 2 = 5, which
    // must match the five header labels below.
    table = new QTableWidget(GAME_ACTIONS, 1 + 2 * KEYS_PER_ACTION, this);
    table->setObjectName("bindings");
    table->setHorizontalHeaderLabels({tr("Action"), tr("Key"), tr("Other key"), tr("Pad"), tr("Other pad input")});
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The dialog opens large enough for every action and column, without scroll bars.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setAccessibleName(tr("Controls"));
    table->setAccessibleDescription(
        tr("Each action's keys and pad inputs. Press Enter on a key cell, then the key to use; Esc keeps the "
           "cell as it was."));
    for (int row = 0; row < GAME_ACTIONS; ++row) {
        auto* name = new QTableWidgetItem(ActionName(static_cast<GameAction>(row)));
        // Leaving out ItemIsSelectable keeps the name from being chosen like a key cell.
        name->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, 0, name);
        for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) {
            table->setItem(row, FIRST_KEY_COLUMN + slot, new QTableWidgetItem);
            auto* pad = new QComboBox(table);
            pad->setObjectName(QStringLiteral("pad-%1-%2").arg(row).arg(slot));
            pad->addItem(tr("None"), static_cast<int>(PadInput::NONE));
            for (int input = 1; input < PAD_INPUTS; ++input) {
                // Skipping the fixed inputs makes list positions and PadInput numbers drift apart,
                // so each item carries its number as data, and the code goes by that data, not by
                // the index.
                if (IsFixedPadInput(static_cast<PadInput>(input))) continue;
                pad->addItem(NameText(PadInputName(static_cast<PadInput>(input))), input);
            }
            pad->setAccessibleName(tr("%1, pad input %2").arg(ActionName(static_cast<GameAction>(row))).arg(slot + 1));
            table->setCellWidget(row, FIRST_PAD_COLUMN + slot, pad);
            // activated comes from the player's choice and not from setCurrentIndex, so Fill
            // cannot set off ChoosePad. Row and slot are captured by value because the loops have
            // moved on by the time it runs.
            connect(pad, &QComboBox::activated, this, [this, pad, row, slot] {
                ChoosePad(row, slot, static_cast<PadInput>(pad->currentData().toInt()));
            });
        }
    }
    table->installEventFilter(this);
    // One click may raise both signals, depending on the desktop's activation setting.
    // StartCapture then just begins the same capture again.
    connect(table, &QTableWidget::cellActivated, this, &ControlsPage::StartCapture);
    connect(table, &QTableWidget::cellClicked, this, &ControlsPage::StartCapture);

    message = new QLabel(this);
    message->setObjectName("message");
    message->setWordWrap(true);
    message->setText(tr("Esc, Alt+Tab and Alt+F4 always keep their meaning, as does the pad's east button."));
    clear = new QPushButton(tr("Clear &Key"), this);
    clear->setObjectName("clear");
    clear->setAccessibleDescription(tr("Takes the chosen key cell's key away; every action keeps at least one."));
    connect(clear, &QPushButton::clicked, this, &ControlsPage::ClearCurrent);

    auto* below = new QHBoxLayout;
    below->addWidget(message, 1);
    below->addWidget(clear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addLayout(below);
    Fill();
}

void ControlsPage::Show(const PlayerOptions& options) {
    // A running capture must end before the bindings are replaced, or the next key would go into
    // the new ones. EndCapture draws the old bindings, hence the second Fill below.
    EndCapture();
    bindings = options.controls.bindings;
    Fill();
}

// A capture still waiting for its key adds nothing here, since the bindings change only once
// TakeKey has run.
void ControlsPage::Take(PlayerOptions& options) const { options.controls.bindings = bindings; }

void ControlsPage::Fill() {
    for (int row = 0; row < GAME_ACTIONS; ++row) {
        for (int slot = 0; slot < KEYS_PER_ACTION; ++slot) {
            const auto r = static_cast<std::size_t>(row), s = static_cast<std::size_t>(slot);
            QTableWidgetItem* item = table->item(row, FIRST_KEY_COLUMN + slot);
            // This also wipes the "Press a key…" prompt, so a capture needs no other step to
            // restore its cell.
            item->setText(KeyText(bindings.keys[r][s]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            auto* pad = static_cast<QComboBox*>(table->cellWidget(row, FIRST_PAD_COLUMN + slot));
            const QSignalBlocker quiet(pad);
            // An input the list does not offer gives -1 from findData, which leaves the list
            // showing no choice.
            pad->setCurrentIndex(pad->findData(static_cast<int>(bindings.pad[r][s])));
        }
    }
}

void ControlsPage::StartCapture(int row, int column) {
    if (!IsKeyColumn(column)) return;
    // Puts the text of an earlier captured cell back. It has to come before capturing is set,
    // because it resets that field.
    EndCapture();
    capturing = Cell{row, column};
    table->item(row, column)->setText(tr("Press a key…"));
    // The current key is read from the bindings, since the cell's own text is already the prompt.
    // Column 2 gives slot 2 - 1 = 1, the action's other key.
    message->setText(tr("Press the key for %1; Esc keeps %2.")
                         .arg(ActionInSentence(static_cast<GameAction>(row)))
                         .arg(KeyText(bindings.keys[static_cast<std::size_t>(row)]
                                                   [static_cast<std::size_t>(column - FIRST_KEY_COLUMN)])));
}

// Leaves the message alone, so callers set theirs after this call or keep the one that is there.
void ControlsPage::EndCapture() {
    capturing.reset();
    Fill();
}

// Returning true swallows the event, false lets the table handle it. Without a capture, just Enter
// on a key cell is taken; during one, key events stop here while painting, mouse and other events
// pass.
bool ControlsPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table) return OptionsPage::eventFilter(watched, event);
    if (!capturing) {
        // Enter on a key cell starts its capture here: the table would pass the key on to the
        // dialog, whose default button would close it.
        if (event->type() != QEvent::KeyPress || !IsKeyColumn(table->currentColumn())) return false;
        const int key = static_cast<const QKeyEvent&>(*event).key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        StartCapture(table->currentRow(), table->currentColumn());
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();  // every key goes to the capture, none to a shortcut or button
        return true;
    }
    if (event->type() == QEvent::KeyRelease) return true;
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter held down after starting a capture sends repeats; ignoring them keeps Enter from being
    // bound by accident.
    if (key.isAutoRepeat()) return true;
    const std::uint8_t code = DirectInputKeyFromEvdev(EvdevCodeOf(key));
    // Esc is dealt with here and swallowed, so it neither reaches BindKey nor closes the dialog.
    // Code 0 means the key has no code to bind; the capture ends then as well, with the cell
    // unchanged.
    if (code == DIK_ESCAPE || code == 0) {
        EndCapture();
        message->setText(code == 0 ? tr("That key cannot be used.") : QString());
        return true;
    }
    TakeKey(code);
    return true;
}

void ControlsPage::TakeKey(std::uint8_t key) {
    // Needs a running capture. The cell is copied because EndCapture empties capturing before the
    // outcome is reported.
    const Cell cell = *capturing;
    const auto action = static_cast<GameAction>(cell.row);
    const int slot = cell.column - FIRST_KEY_COLUMN;
    // Read before BindKey, which may overwrite the slot. A slot that was empty is passed to Report
    // as an empty text, not as "None", and so selects the message without a replacement key.
    const std::uint8_t former = bindings.keys[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(slot)];
    const BindOutcome outcome = BindKey(bindings, action, slot, key);
    EndCapture();
    Report(outcome, action, KeyText(key), former != 0 ? KeyText(former) : QString());
}

void ControlsPage::ClearCurrent() {
    const int row = table->currentRow(), column = table->currentColumn();
    if (row < 0 || !IsKeyColumn(column)) {
        message->setText(tr("Choose a key cell to clear first."));
        return;
    }
    const auto action = static_cast<GameAction>(row);
    // Binding key 0 empties the slot, and BindKey refuses it when the action would be left without
    // a key.
    const BindOutcome outcome = BindKey(bindings, action, column - FIRST_KEY_COLUMN, 0);
    EndCapture();
    if (outcome.kind == BindOutcome::Kind::REFUSED_LAST) {
        message->setText(tr("%1 needs a key: give it another one first.").arg(ActionName(action)));
        return;
    }
    message->setText(QString());
    emit Changed();
}

void ControlsPage::ChoosePad(int row, int slot, PadInput input) {
    const auto action = static_cast<GameAction>(row);
    const PadInput former = bindings.pad[static_cast<std::size_t>(row)][static_cast<std::size_t>(slot)];
    const BindOutcome outcome = BindPadInput(bindings, action, slot, input);
    // The list already shows the player's choice, so the redraw is needed both to undo a refused
    // one and to show the other action's cell after a swap.
    Fill();
    Report(outcome, action, NameText(PadInputName(input)), NameText(PadInputName(former)));
}

void ControlsPage::Report(const BindOutcome& outcome, GameAction action, const QString& input,
                          const QString& former) {
    using Kind = BindOutcome::Kind;
    const QString other = ActionName(outcome.other);
    switch (outcome.kind) {
    case Kind::BOUND:
        message->setText(QString());
        break;
    case Kind::SWAPPED:
        // When the other action is the same one, the input merely moved between its own two cells,
        // and there is nothing to tell.
        if (outcome.other == action) message->setText(QString());
        else if (former.isEmpty()) message->setText(tr("%1 no longer does %2.").arg(input, InSentence(other)));
        else message->setText(tr("%1 was used for %2, which now has %3 instead.").arg(input, InSentence(other), former));
        break;
    case Kind::REFUSED_FIXED:
        message->setText(tr("%1 keeps its own meaning: Esc, Alt+Tab and Alt+F4 cannot be given to an action.").arg(input));
        // The refusals return early: the bindings are as before, so Changed must not set off a
        // preview.
        return;
    case Kind::REFUSED_LAST:
        message->setText(tr("%1 is the only key for %2: give %2 another key first.").arg(input, InSentence(other)));
        return;
    }
    emit Changed();
}

}  // namespace tamrix
