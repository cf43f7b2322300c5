// The Controls page: a key cell takes the next key pressed, a key in use changes places or is
// refused with a line saying why, the fixed keys are refused, and the dialog previews each change.
#include <gtest/gtest.h>

#include <linux/input-event-codes.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <vector>

#include "language/ProgramLanguage.h"
#include "options/ControlsPage.h"
#include "options/OptionsDialog.h"
#include "platform/input/DirectInputKeys.h"
#include "scene/KeyNames.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Drives the page through its widgets and reads the outcome in three places: the bindings it hands
// out through Take, the Changed signals counted, and the line of text under the table. Activating
// a key cell makes the table wait, and the next key press sent to it is bound, swapped or refused.
// The dialog tests put the same page to work inside OptionsDialog, where a change arrives as a
// preview. An action's number is both its table row and its index in the bindings, which is why At
// and the casts to int appear throughout.
std::size_t At(GameAction action) { return static_cast<std::size_t>(action); }

class ControlsPageTest : public ::testing::Test {
protected:
    ControlsPageTest() {
        test::EnsureApplication();
        QObject::connect(&page, &OptionsPage::Changed, [this] { ++changes; });
        // The default bindings are the starting point for the values expected in the tests.
        page.Show(PlayerOptions{});
    }

    QTableWidget& Table() { return *page.findChild<QTableWidget*>("bindings"); }
    QString Message() { return page.findChild<QLabel*>("message")->text(); }
    KeyBindings Bindings() {
        PlayerOptions options;
        page.Take(options);
        return options.controls.bindings;
    }
    // Activates an action's key cell and presses a key there (Qt key value, evdev code).
    void PressIn(GameAction action, int slot, int qtKey, int evdev, Qt::KeyboardModifiers modifiers = {}) {
        // Stands for the user activating the cell. Key slots are neighbouring columns, so slot 1
        // lies one to the right of FIRST_KEY_COLUMN.
        emit Table().cellActivated(static_cast<int>(action), ControlsPage::FIRST_KEY_COLUMN + slot);
        // On Linux desktops the native scan code of a key is its evdev code plus 8: KEY_X, 45,
        // arrives as 53.
        QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, static_cast<quint32>(evdev + 8), 0, 0);
        QCoreApplication::sendEvent(&Table(), &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, static_cast<quint32>(evdev + 8), 0, 0);
        QCoreApplication::sendEvent(&Table(), &release);
    }

    ControlsPage page;
    int changes = 0;
};

TEST_F(ControlsPageTest, AKeyCellTakesTheNextKeyAndAKeyInUseIsSwappedOrRefused) {
    using Slots = std::array<std::uint8_t, KEYS_PER_ACTION>;
    // A slot of 0 is empty. Where no second action takes part, other repeats action and both key
    // pairs are the same. The rows cover a swap, where R goes to JUMP and Space to RESTART; a
    // plain take, where the empty slot has nothing to give back and PUSH_FORWARD keeps Keypad 8;
    // and a refusal, where GHOST would be left without a key.
    const struct {
        const char* what;
        GameAction action;
        int slot;
        int qtKey, evdev;
        const char* said;  // in the line under the table; empty: nothing said
        bool changed;
        GameAction other;
        Slots actionKeys, otherKeys;
    } cases[] = {
        {"a free key", GameAction::JUMP, 1, Qt::Key_X, KEY_X, "", true, GameAction::JUMP, {DIK_SPACE, DIK_X},
         {DIK_SPACE, DIK_X}},
        {"another action's key", GameAction::JUMP, 0, Qt::Key_R, KEY_R, "R was used for restart, which now has Space",
         true, GameAction::RESTART, {DIK_R, 0}, {DIK_SPACE, 0}},
        {"one of another action's two keys", GameAction::JUMP, 1, Qt::Key_Up, KEY_UP,
         "Up no longer does push forward", true, GameAction::PUSH_FORWARD, {DIK_SPACE, DIK_UP}, {0, DIK_NUMPAD8}},
        {"another action's only key", GameAction::JUMP, 1, Qt::Key_G, KEY_G,
         "G is the only key for ghost ball: give ghost ball another key first", false, GameAction::GHOST,
         {DIK_SPACE, 0}, {DIK_G, 0}},
        {"Esc", GameAction::JUMP, 0, Qt::Key_Escape, KEY_ESC, "", false, GameAction::JUMP, {DIK_SPACE, 0},
         {DIK_SPACE, 0}},
        {"Alt", GameAction::JUMP, 0, Qt::Key_Alt, KEY_LEFTALT, "Left Alt keeps its own meaning", false,
         GameAction::JUMP, {DIK_SPACE, 0}, {DIK_SPACE, 0}},
        {"F4", GameAction::RESTART, 1, Qt::Key_F4, KEY_F4, "F4 keeps its own meaning", false, GameAction::RESTART,
         {DIK_R, 0}, {DIK_R, 0}},
        {"Tab", GameAction::RESTART, 1, Qt::Key_Tab, KEY_TAB, "Tab keeps its own meaning", false,
         GameAction::RESTART, {DIK_R, 0}, {DIK_R, 0}},
    };
    for (const auto& c : cases) {
        page.Show(PlayerOptions{});
        // Reset after Show, so that only signals caused by the key press are counted.
        changes = 0;
        PressIn(c.action, c.slot, c.qtKey, c.evdev);
        const KeyBindings bindings = Bindings();
        EXPECT_EQ(bindings.keys[At(c.action)], c.actionKeys) << c.what;
        EXPECT_EQ(bindings.keys[At(c.other)], c.otherKeys) << c.what;
        EXPECT_EQ(changes, c.changed ? 1 : 0) << c.what;
        // A null QString equals an empty one, so this holds for a label without text.
        if (*c.said == '\0') EXPECT_EQ(Message(), QString()) << c.what;
        else EXPECT_TRUE(Message().contains(c.said)) << c.what << ": " << Message().toStdString();
        // The table shows the bindings again, not the capture.
        const std::uint8_t shown = c.actionKeys[static_cast<std::size_t>(c.slot)];
        // A refused key must also end the waiting: the cell goes back to the name of its old key,
        // or to "None".
        const QString text =
            Table().item(static_cast<int>(c.action), ControlsPage::FIRST_KEY_COLUMN + c.slot)->text();
        EXPECT_EQ(text, shown == 0 ? QString("None") : QString::fromUtf8(KeyName(shown).data())) << c.what;
    }
}

TEST_F(ControlsPageTest, ClearingAKeyLeavesEveryActionOne) {
    // The button works on the current cell, so the cell is chosen first. The second slot goes
    // first, which leaves A as the only key.
    Table().setCurrentCell(static_cast<int>(GameAction::TURN_LEFT), ControlsPage::FIRST_KEY_COLUMN + 1);
    page.findChild<QPushButton*>("clear")->click();
    EXPECT_EQ(Bindings().keys[At(GameAction::TURN_LEFT)], (std::array<std::uint8_t, 2>{DIK_A, 0}));
    EXPECT_EQ(changes, 1);
    Table().setCurrentCell(static_cast<int>(GameAction::TURN_LEFT), ControlsPage::FIRST_KEY_COLUMN);
    page.findChild<QPushButton*>("clear")->click();
    // Clearing the last key is refused: the bindings stay and no further Changed is sent.
    EXPECT_EQ(Bindings().keys[At(GameAction::TURN_LEFT)], (std::array<std::uint8_t, 2>{DIK_A, 0}));
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Message().contains("needs a key")) << Message().toStdString();
}

TEST_F(ControlsPageTest, APadInputChosenForAnotherActionMovesThere) {
    // Pad boxes are named by action number and slot; this is the second slot of GHOST.
    auto* cell = page.findChild<QComboBox*>(QString("pad-%1-1").arg(static_cast<int>(GameAction::GHOST)));
    ASSERT_NE(cell, nullptr);
    // findData gives -1 for an entry that is not in the list.
    EXPECT_EQ(cell->findData(static_cast<int>(PadInput::EAST)), -1) << "the east button is Esc's";
    cell->setCurrentIndex(cell->findData(static_cast<int>(PadInput::SOUTH)));
    // Setting the index from code does not send activated, which Qt keeps for choices made by the
    // user, so the test sends it itself.
    emit cell->activated(cell->currentIndex());
    EXPECT_EQ(Bindings().pad[At(GameAction::GHOST)], (std::array{PadInput::WEST, PadInput::SOUTH}));
    // Unlike a key, the only pad input of an action may be taken away, so JUMP ends up with none.
    EXPECT_EQ(Bindings().pad[At(GameAction::JUMP)], (std::array{PadInput::NONE, PadInput::NONE}));
    EXPECT_TRUE(Message().contains("South Button no longer does jump")) << Message().toStdString();
    // The box that lost its input was not touched by the user and still has to show the change.
    auto* jump = page.findChild<QComboBox*>(QString("pad-%1-0").arg(static_cast<int>(GameAction::JUMP)));
    EXPECT_EQ(jump->currentText(), "None");
}

// In the dialog, a captured Enter binds the key instead of closing it, and the change is previewed.
TEST(ControlsInTheDialog, ACapturedKeyIsPreviewedAndEnterDoesNotClose) {
    test::EnsureApplication();
    // Declared before the dialog, so that it is still there whenever the dialog calls back.
    std::vector<PlayerOptions> previews;
    OptionsDialog dialog(PlayerOptions{}, [&](const PlayerOptions& options) { previews.push_back(options); });
    auto& table = *dialog.findChild<QTableWidget*>("bindings");
    emit table.cellActivated(static_cast<int>(GameAction::JUMP), ControlsPage::FIRST_KEY_COLUMN + 1);
    // The Qt key says Return while the scan code says keypad Enter. The binding expected below is
    // the keypad key, so the scan code decides.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, KEY_KPENTER + 8, 0, 0);
    QCoreApplication::sendEvent(&table, &enter);
    // An accepted dialog would give 1. A rejected one gives 0 as well, so this only rules out the
    // OK button.
    EXPECT_EQ(dialog.result(), 0);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.back().controls.bindings.keys[At(GameAction::JUMP)],
              (std::array<std::uint8_t, 2>{DIK_SPACE, DIK_NUMPADENTER}));
    dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Cancel)->click();
    // Cancel has to take the captured key back by previewing the options the dialog started with.
    EXPECT_EQ(previews.back(), PlayerOptions{});
}

// Enter on a key cell of the shown dialog, as a keyboard user activates it: the cell waits for
// its key, and the dialog's default button does not take the Enter and close.
TEST(ControlsInTheDialog, EnterOnAKeyCellStartsItsCaptureAndKeepsTheDialogOpen) {
    test::EnsureApplication();
    // No preview callback is given, and the key captured below must still be taken.
    OptionsDialog dialog(PlayerOptions{}, {});
    // The dialog must be visible for the check that Enter has not closed it to mean anything.
    dialog.show();
    auto& table = *dialog.findChild<QTableWidget*>("bindings");
    table.setCurrentCell(static_cast<int>(GameAction::JUMP), ControlsPage::FIRST_KEY_COLUMN);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, KEY_ENTER + 8, 0, 0);
    // A key event the table does not accept is passed on to its parents, and so could reach the
    // dialog and its default button.
    QCoreApplication::sendEvent(&table, &enter);
    EXPECT_TRUE(dialog.isVisible()) << "Enter closed the dialog";
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(table.item(static_cast<int>(GameAction::JUMP), ControlsPage::FIRST_KEY_COLUMN)->text(), "Press a key…");
    // This second key is the one that gets bound; the Enter only started the waiting.
    QKeyEvent j(QEvent::KeyPress, Qt::Key_J, Qt::NoModifier, KEY_J + 8, 0, 0);
    QCoreApplication::sendEvent(&table, &j);
    EXPECT_EQ(table.item(static_cast<int>(GameAction::JUMP), ControlsPage::FIRST_KEY_COLUMN)->text(), "J");
    dialog.reject();
}

// In another language the table shows the key and pad names as that language writes them, while
// the options keep the English names.
TEST(ControlsInALanguage, KeyAndPadNamesAreShownTranslated) {
    ProgramLanguage german("de", TAMRIX_TRANSLATIONS);
    german.Install();
    ASSERT_EQ(german.Code(), "de");
    // The expected words come from the installed translation, so rewording it does not break the
    // test. The check against "Space" makes sure that English is not being compared with English.
    const QString space = QCoreApplication::translate("KeyNames", "Space");
    const QString south = QCoreApplication::translate("KeyNames", "South Button");
    ASSERT_NE(space, "Space") << "the German key names are not translated";
    ControlsPage page;
    page.Show(PlayerOptions{});
    const int jump = static_cast<int>(GameAction::JUMP);
    EXPECT_EQ(page.findChild<QTableWidget*>("bindings")->item(jump, ControlsPage::FIRST_KEY_COLUMN)->text(), space);
    EXPECT_EQ(page.findChild<QComboBox*>(QString("pad-%1-0").arg(jump))->currentText(), south);
    PlayerOptions taken;
    page.Take(taken);
    // The page was filled under German names, so equal controls show that the shown text does not
    // reach the options.
    EXPECT_EQ(taken.controls, PlayerOptions{}.controls);
}

}  // namespace
}  // namespace tamrix
