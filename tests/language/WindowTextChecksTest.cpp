// The window checks themselves, on small windows made to fail them: each way a text can be cut
// off is found, each way two controls can share an access key is found, and ample room or
// distinct keys pass.
#include "tests/language/WindowTextChecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <functional>

#include "app/IconButton.h"
#include "tests/app/QtTestApplication.h"
#include "tests/language/PlayerWindows.h"

namespace tamrix::test {
namespace {

using Build = std::function<void(QWidget& window)>;

// A shown 300 x 200 window with what build puts in it.
std::unique_ptr<QWidget> Window(const Build& build) {
    // Qt needs an application object before the first widget is made.
    EnsureApplication();
    auto window = std::make_unique<QWidget>();
    // The cases count on this size: a label at x 250 that is 200 wide runs to 450, past the edge
    // at 300.
    window->setFixedSize(300, 200);
    // The contents go in before the window is shown, so that the settling in ShowSettled covers
    // them too.
    build(*window);
    EXPECT_TRUE(ShowSettled(*window));
    return window;
}

// Puts widget into the window at geometry, named "subject".
template <typename Widget>
Widget* Place(QWidget& window, Widget* widget, QRect geometry) {
    // The parent comes first, because setParent moves a widget to the parent's origin and would
    // undo an earlier position. The window then owns the widget. It has no layout, so the geometry
    // stays as given.
    widget->setParent(&window);
    widget->setObjectName("subject");
    widget->setGeometry(geometry);
    return widget;
}

// Each case is built in a window of its own. The builders run only inside Window, after the
// application exists, so no widget is made while the table is set up.
TEST(WindowTextChecksTest, EachWayATextIsCutOffIsFoundAndRoomEnoughPasses) {
    const struct {
        const char* name;
        Build build;
        bool cut;
    } cases[] = {
        {"a label with room", [](QWidget& w) { Place(w, new QLabel("Language:"), {10, 10, 200, 30}); }, false},
        {"a label narrower than its text",
         [](QWidget& w) { Place(w, new QLabel("A rather long label"), {10, 10, 40, 30}); }, true},
        {"a wrapped label too low for its lines",
         [](QWidget& w) {
             // At 80 wide this sentence wraps to several lines, which a height of 20 can't hold.
             // The width alone would not show the fault, as each word fits.
             Place(w, new QLabel("A new language is used from the next start of the game."), {10, 10, 80, 20})
                 ->setWordWrap(true);
         },
         true},
        {"a wrapped label with a word wider than itself",
         [](QWidget& w) { Place(w, new QLabel("Antialiasingqualität"), {10, 10, 30, 180})->setWordWrap(true); }, true},
        {"a label partly outside the window",
         [](QWidget& w) { Place(w, new QLabel("Render scale:"), {250, 10, 200, 30}); }, true},
        {"a check box narrower than its caption",
         [](QWidget& w) { Place(w, new QCheckBox("Show the &frame rate (F9)"), {10, 10, 60, 24}); }, true},
        {"a push button with room", [](QWidget& w) { Place(w, new QPushButton("OK"), {10, 10, 100, 30}); }, false},
        {"a push button narrower than its caption",
         [](QWidget& w) { Place(w, new QPushButton("Restore Defaults"), {10, 10, 40, 30}); }, true},
        {"an icon button's caption wider than the button",
         [](QWidget& w) { Place(w, new IconButton("&Optionen"), {10, 10, 20, 37}); }, true},
        {"a group box narrower than its title",
         [](QWidget& w) { Place(w, new QGroupBox("Display mode settings"), {10, 10, 50, 60}); }, true},
        {"a list narrower than its widest item",
         [](QWidget& w) { Place(w, new QComboBox, {10, 10, 60, 28})->addItems({"Auto", "100 % (sharpest)"}); }, true},
        {"a list with room",
         [](QWidget& w) { Place(w, new QComboBox, {10, 10, 200, 28})->addItems({"Auto", "100 % (sharpest)"}); }, false},
        {"tabs wider than their bar",
         [](QWidget& w) {
             // Three captions in a bar 90 wide leave some tab squeezed or scrolled out, so its
             // text gets less than it needs. The case with room has two tabs in 280.
             auto* bar = Place(w, new QTabBar, {10, 10, 90, 30});
             for (const char* tab : {"&Game", "&Sound", "&Controls"}) bar->addTab(tab);
         },
         true},
        {"tabs with room",
         [](QWidget& w) {
             auto* bar = Place(w, new QTabBar, {10, 10, 280, 30});
             for (const char* tab : {"&Game", "&Sound"}) bar->addTab(tab);
         },
         false},
    };
    for (const auto& c : cases) {
        const auto window = Window(c.build);
        const std::vector<std::string> cut = TextsCutOff(*window);
        if (!c.cut) {
            EXPECT_TRUE(cut.empty()) << c.name << ": " << (cut.empty() ? "" : cut.front());
            continue;
        }
        // Has to stop the test, since the next line reads the first element.
        ASSERT_FALSE(cut.empty()) << c.name;
        // Looks for the name given by Place, in the quotes Describe puts round it, so a report
        // about some other widget does not count as finding the fault.
        EXPECT_NE(cut.front().find("\"subject\""), std::string::npos) << c.name << ": " << cut.front();
    }
}

// A label for a line edit, which is its buddy.
void Label(QWidget& window, const QString& text) {
    // The edit exists only to be the buddy: without one, the label's '&' is no key to the checks.
    // The window owns both widgets.
    auto* edit = new QLineEdit(&window);
    auto* label = new QLabel(text, &window);
    label->setBuddy(edit);
}

// Each builder puts its controls straight into the window without geometry, because the key check
// reads captions and shortcuts and never positions.
TEST(WindowTextChecksTest, ControlsSharingAnAccessKeyAreFound) {
    const struct {
        const char* name;
        Build build;
        const char* clash;  // the key two controls share; none when empty
    } cases[] = {
        {"a label and a button",
         [](QWidget& w) {
             // The marked letters are L and l. Both count as the key L, since Alt+L reaches either
             // control.
             Label(w, "&Language:");
             new QPushButton("C&lear Key", &w);
         },
         "Alt+L"},
        {"letters of different case",
         [](QWidget& w) {
             Label(w, "&language");
             new QCheckBox("&Load", &w);
         },
         "Alt+L"},
        {"the key after the text, as Chinese and Japanese write it",
         [](QWidget& w) {
             // The marked letter stands in brackets behind the text, so the key has to be found
             // anywhere in the caption, not just at its start.
             Label(w, QString::fromUtf8("语言(&L):"));
             new QPushButton(QString::fromUtf8("清除(&L)"), &w);
         },
         "Alt+L"},
        {"two tabs",
         [](QWidget& w) {
             // A single widget holds both users of G, so users must be counted by text and not by
             // widget.
             auto* bar = new QTabBar(&w);
             bar->addTab("&Game");
             bar->addTab("&Graphics");
         },
         "Alt+G"},
        {"a key set apart from the caption and a group box",
         [](QWidget& w) {
             (new QPushButton(&w))->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
             // The button in this case has no caption at all. Its key B comes from setShortcut
             // alone and must still meet the B marked in this title.
             new QGroupBox("&Buffers", &w);
         },
         "Alt+B"},
        {"a label without a buddy has no key",
         [](QWidget& w) {
             // Made directly and not through Label, so it has no buddy. That leaves the button as
             // the only user of L.
             new QLabel("&Language:", &w);
             new QPushButton("C&lear Key", &w);
         },
         ""},
        {"a plain ampersand is no key",
         [](QWidget& w) {
             // A doubled '&' is drawn as one ampersand and marks nothing, so the label's key is J
             // and the button's is T.
             Label(w, "Tom && &Jerry");
             new QPushButton("&Tom", &w);
         },
         ""},
        {"distinct keys",
         [](QWidget& w) {
             Label(w, "&Language:");
             new QPushButton("Clear &Key", &w);
         },
         ""},
    };
    for (const auto& c : cases) {
        const auto window = Window(c.build);
        const std::vector<std::string> clashes = MnemonicClashes(*window);
        if (*c.clash == '\0') {
            EXPECT_TRUE(clashes.empty()) << c.name << ": " << (clashes.empty() ? "" : clashes.front());
            continue;
        }
        // Exactly one line is wanted: a second would be a false clash, and with none the first
        // element could not be read.
        ASSERT_EQ(clashes.size(), 1u) << c.name;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // beginning of the line. The colon makes sure that the key's name ends there.
        EXPECT_EQ(clashes.front().rfind(std::string(c.clash) + ":", 0), 0u) << c.name << ": " << clashes.front();
    }
}

}  // namespace
}  // namespace tamrix::test
