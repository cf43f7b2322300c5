// The flat icon buttons rendered in each state, their hover tracking, double clicks, mnemonics
// and focus.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "app/IconButton.h"
#include "app/Resources.h"
#include "frame/DialogUnits.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Renders IconButton widgets into images, sends them synthetic mouse, focus, key and help events,
// and compares the result with palette colours and with the rectangles the button reports. The
// fixture keeps no state between tests: each test makes its own buttons once SetUp has ensured the
// application. Most tests follow one path: size the button, give it an icon, change its state with
// MoveMouse, setDown or setEnabled, then Render it and look at single pixels or at the box Drawn
// finds. The tests on focus and mnemonics show a real window and wait for it to become active,
// because Qt gives focus only there.
constexpr QSize BUTTON_SIZE(121, 37);

class IconButtonTest : public ::testing::Test {
protected:
    // Qt needs an application object before the first widget is constructed, so this has to come
    // before any test body.
    void SetUp() override { test::EnsureApplication(); }

    // grab() paints the widget even when it was never shown. The RGB32 format makes pixel() return
    // fully opaque values, which is also what QColor::rgb() gives, so the two compare directly.
    static QImage Render(IconButton& button) { return button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Sends the move straight to the button, so hover does not depend on where the real pointer
    // is. `held` gives the buttons that are down during the move, which turns it into a drag.
    static void MoveMouse(IconButton& button, QPoint at, Qt::MouseButtons held = Qt::NoButton) {
        QMouseEvent move(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
    }

    // The smallest rectangle holding every pixel of `area` that differs from the button face.
    static QRect Drawn(const QImage& image, const QRect& area, QRgb face) {
        // Starts as a null rectangle and stays invalid when nothing differs. Uniting with a null
        // rectangle gives the other one, so the first differing pixel sets the box: pixels (40,
        // 12) and (90, 25) give left 40, top 12, size 51 x 14.
        QRect drawn;
        // QRect's bottom() and right() are the last row and column inside it, hence <= in both
        // loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixel(x, y) != face) {
                    drawn |= QRect(x, y, 1, 1);
                }
            }
        }
        return drawn;
    }

    // Reads the Active group whatever state the button is in, so the expected colours stay the
    // same for a disabled or unfocused button.
    QRgb Colour(const IconButton& button, QPalette::ColorRole role) const {
        return button.palette().color(QPalette::Active, role).rgb();
    }
};

TEST_F(IconButtonTest, EdgesFollowHoverAndPress) {
    IconButton button("Full Screen");
    button.resize(BUTTON_SIZE);
    ASSERT_TRUE(button.SetIcon(RESOURCE_FULL_SCREEN_ICON));
    const QRgb face = Colour(button, QPalette::Button);
    const QRgb light = Colour(button, QPalette::Light);
    const QRgb dark = Colour(button, QPalette::Dark);
    // With a bevel colour equal to the face, the pixel checks below could not tell an edge from no
    // edge.
    ASSERT_NE(light, face);
    ASSERT_NE(dark, face);
    // The last pixel is one less than the size: (120, 36) for 121 x 37.
    const QPoint topLeft(0, 0), bottomRight(BUTTON_SIZE.width() - 1, BUTTON_SIZE.height() - 1);
    const QPoint topRight(BUTTON_SIZE.width() - 1, 0), bottomLeft(0, BUTTON_SIZE.height() - 1);

    const QImage flat = Render(button);
    EXPECT_EQ(flat.pixel(topLeft), face);
    EXPECT_EQ(flat.pixel(bottomRight), face);

    MoveMouse(button, QPoint(10, 10));
    ASSERT_TRUE(button.IsHovered());
    const QImage raised = Render(button);
    EXPECT_EQ(raised.pixel(topLeft), light);
    // Sampled one pixel above the corner, at (0, 35), so the test does not settle whether the
    // light left edge or the dark bottom edge owns the corner itself.
    EXPECT_EQ(raised.pixel(bottomLeft.x(), bottomLeft.y() - 1), light);
    EXPECT_EQ(raised.pixel(bottomRight), dark);
    EXPECT_EQ(raised.pixel(topRight), dark);
    // One pixel in from the corner is plain face again: the edge is a single pixel wide.
    EXPECT_EQ(raised.pixel(1, 1), face);

    // setDown changes the state without a mouse event. The hover from the move above is still on,
    // so the pressed look must win over the raised one.
    button.setDown(true);
    const QImage sunken = Render(button);
    EXPECT_EQ(sunken.pixel(topLeft), dark);
    EXPECT_EQ(sunken.pixel(bottomRight), light);
}

TEST_F(IconButtonTest, IconAndCaptionLayoutAndPressOffset) {
    IconButton button("Full Screen");
    button.resize(BUTTON_SIZE);
    ASSERT_TRUE(button.SetIcon(RESOURCE_FULL_SCREEN_ICON));
    const QRgb face = Colour(button, QPalette::Button);
    // Integer division puts the 32 pixel icon at y = (37 - 32) / 2 = 2.
    const QRect iconArea(3, (BUTTON_SIZE.height() - 32) / 2, 32, 32);
    EXPECT_EQ(button.IconRect(), iconArea);
    // The caption's room starts where the icon ends, at 3 + 32 = 35, and runs to the right edge:
    // 121 - 35 = 86 pixels wide, over the full height.
    const QRect captionArea(32 + 3, 0, BUTTON_SIZE.width() - 35, BUTTON_SIZE.height());
    EXPECT_EQ(button.CaptionRect(), captionArea);

    const QImage normal = Render(button);
    button.setDown(true);
    const QImage pressed = Render(button);
    // IconRect follows the pressed state itself, so it has to be read while the button is down.
    EXPECT_EQ(button.IconRect(), iconArea.translated(1, 1));
    EXPECT_EQ(normal.copy(iconArea), pressed.copy(iconArea.translated(1, 1)));
    // Guards the check above, which an icon area of one flat colour would pass without anything
    // having moved.
    EXPECT_NE(normal.copy(iconArea), pressed.copy(iconArea));

    // The caption is centred in what is right of the icon, and moves with the press.
    const QRect textArea = captionArea.adjusted(0, 2, -2, -2);
    // The trimmed area covers x 35 to 118 and y 2 to 34. Moved by the press it ends at 119 and 35,
    // still clear of the sunken edge in column 120 and row 36, so only text is found in both
    // images.
    const QRect text = Drawn(normal, textArea, face);
    ASSERT_TRUE(text.isValid());
    // Compares the left margin with the right one. A difference of 4 means at most 2 pixels off
    // centre, which leaves room for rounding and for the shape of the outer letters.
    EXPECT_LE(std::abs((text.left() - captionArea.left()) - (captionArea.right() - text.right())), 4);
    EXPECT_LE(std::abs((text.top() - captionArea.top()) - (captionArea.bottom() - text.bottom())), 4);
    EXPECT_EQ(Drawn(pressed, textArea.translated(1, 1), face), text.translated(1, 1));
}

TEST_F(IconButtonTest, IconWithoutCaptionIsCentredAndMissingIconFreesTheFace) {
    IconButton about;
    about.resize(49, 37);
    ASSERT_TRUE(about.SetIcon(RESOURCE_ABOUT_ICON));
    // Without a caption the icon is centred both ways: (49 - 32) / 2 = 8 and (37 - 32) / 2 = 2.
    EXPECT_EQ(about.IconRect(), QRect((49 - 32) / 2, (37 - 32) / 2, 32, 32));
    const QRect drawn = Drawn(Render(about), about.rect(), Colour(about, QPalette::Button));
    // QRect::contains is false for a null rectangle, so this also fails when no icon is drawn at
    // all.
    EXPECT_TRUE(about.IconRect().contains(drawn)) << "nothing is drawn outside the icon";

    IconButton broken("Direct 3D\nDevice");
    broken.resize(BUTTON_SIZE);
    EXPECT_FALSE(broken.SetIcon(":/tamrix/NoSuchIcon.png"));
    EXPECT_FALSE(broken.HasIcon());
    // With no icon loaded nothing is reserved on the left, and the caption gets the whole face.
    EXPECT_EQ(broken.CaptionRect(), broken.rect());
}

TEST_F(IconButtonTest, DisabledLookGreysTheIconAndEmbossesTheCaption) {
    IconButton button("Full Screen");
    button.resize(BUTTON_SIZE);
    ASSERT_TRUE(button.SetIcon(RESOURCE_FULL_SCREEN_ICON));
    const QImage enabled = Render(button);
    button.setEnabled(false);
    const QImage disabled = Render(button);
    const QRect iconArea = button.IconRect();
    EXPECT_NE(enabled.copy(iconArea), disabled.copy(iconArea));
    bool sawLight = false;
    const QRgb light = Colour(button, QPalette::Light);
    const QRect captionArea = button.CaptionRect();
    // Leaves out the outer rows and the last column, where an edge could supply the light colour,
    // and stops at the first hit.
    for (int y = captionArea.top() + 1; y < captionArea.bottom() && !sawLight; ++y) {
        for (int x = captionArea.left(); x < captionArea.right() && !sawLight; ++x) {
            // Counts only a pixel that turned light by disabling, so a light pixel of the normal
            // caption cannot pass for the embossing.
            sawLight = disabled.pixel(x, y) == light && enabled.pixel(x, y) != light;
        }
    }
    EXPECT_TRUE(sawLight) << "the caption's highlight copy is drawn";
}

TEST_F(IconButtonTest, HoverIsOnlyTakenWithoutADragAndDropsOnLeaveAndFocusLoss) {
    IconButton button("Full Screen");
    button.resize(BUTTON_SIZE);
    MoveMouse(button, QPoint(10, 10), Qt::LeftButton);
    EXPECT_FALSE(button.IsHovered()) << "a drag that started elsewhere does not light it";
    MoveMouse(button, QPoint(10, 10));
    EXPECT_TRUE(button.IsHovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.IsHovered());
    // Hover is taken again first, so that the focus loss is what clears it and not the leave event
    // before.
    MoveMouse(button, QPoint(10, 10));
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&button, &focusOut);
    EXPECT_FALSE(button.IsHovered());
}

TEST_F(IconButtonTest, DoubleClickActsAsTwoClicksAndSpaceDoesNotClick) {
    IconButton button("Full Screen");
    button.resize(BUTTON_SIZE);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // What the window system sends for a double click: press, release, double click, release.
    const QPoint at(10, 10);
    // Each pair is the event type and the buttons still down after it, so a release carries none.
    // The first entry spells out std::pair because the braced ones after it take their type from
    // it.
    for (auto [type, held] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                              {QEvent::MouseButtonRelease, Qt::NoButton},
                              {QEvent::MouseButtonDblClick, Qt::LeftButton},
                              {QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent event(type, at, button.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&button, &event);
    }
    // The first press and release make one click, the double click event and its release the
    // second.
    EXPECT_EQ(clicks.count(), 2);
    button.setFocus();
    // A plain QPushButton clicks on Space. The count is not reset, so it has to stay at the 2 from
    // above.
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
}

// Space and Enter stay the game's; Alt and the caption's mnemonic press the button, and a focus
// the keyboard gave is framed, one a click gave is not.
TEST_F(IconButtonTest, MnemonicPressesAndKeyboardFocusIsFramed) {
    QWidget dialog;
    auto* first = new IconButton("&One", &dialog);
    auto* second = new IconButton("&Two", &dialog);
    first->resize(BUTTON_SIZE);
    second->setGeometry(QRect(QPoint(0, 40), BUTTON_SIZE));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QRgb ink = Colour(*second, QPalette::ButtonText);
    // Counts the pixels in the text colour along the one row where the top of the focus frame
    // runs.
    const auto framePixels = [&](IconButton& button) {
        const QImage image = Render(button);
        int count = 0;
        for (int x = 0; x < image.width(); ++x) count += image.pixel(x, IconButton::FOCUS_INSET) == ink ? 1 : 0;
        return count;
    };
    // Zero without focus shows that the caption does not reach this row, so whatever is counted
    // later belongs to the frame.
    EXPECT_EQ(framePixels(*second), 0);

    first->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(first->ShowsFocusFrame()) << "a click's focus is not framed";
    EXPECT_EQ(framePixels(*first), 0);
    QTest::keyClick(&dialog, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_TRUE(second->ShowsFocusFrame());
    // 121 / 4 is 30, so more than 30 pixels are wanted: a dotted line passes, a few stray pixels
    // do not.
    EXPECT_GT(framePixels(*second), BUTTON_SIZE.width() / 4) << "a dotted line along the top";

    // The mnemonic clicks the button and leaves the focus where it was.
    QSignalSpy clicks(first, &QPushButton::clicked);
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    // The click comes from the event loop after the key call has returned, and wait() is true only
    // for a signal that arrives while it waits.
    EXPECT_TRUE(clicks.wait(2000));
    EXPECT_TRUE(second->ShowsFocusFrame());
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(framePixels(*second), 0) << "the frame goes with the focus";
    QTest::keyClick(first, Qt::Key_Space);
    QTest::keyClick(first, Qt::Key_O);
    // A mnemonic's click comes late, so the count is read only after events have run for a while.
    // Read at once, it would miss a wrong click.
    QTest::qWait(300);
    EXPECT_EQ(clicks.count(), 1) << "only Alt and the mnemonic press it";
}

// In the launcher's font and size; there the text of a caption with a mnemonic is just as wide
// as its room, and no word may wrap out of sight.
TEST_F(IconButtonTest, MnemonicMarkIsNotDrawnAndTheCaptionStaysWhole) {
    IconButton plain("Full Screen");
    IconButton marked("&Full Screen");
    for (IconButton* button : {&plain, &marked}) {
        button->setFont(DialogUnits::FitFont(QFont("MS Shell Dlg", 8)));
        // With the icon's 35 pixels taken off, 104 leaves 69 for the caption. The launcher gives
        // its own full-screen button this size.
        button->resize(104, 37);
        ASSERT_TRUE(button->SetIcon(RESOURCE_FULL_SCREEN_ICON));
    }
    const QRgb face = Colour(plain, QPalette::Button);
    // Neither button is hovered or pressed, so no edge is drawn and what differs from the face in
    // the caption's room is text.
    const QRect plainText = Drawn(Render(plain), plain.CaptionRect(), face);
    const QRect markedText = Drawn(Render(marked), marked.CaptionRect(), face);
    // Within the few pixels the hidden mark shifts the centred line by; a drawn "&" or a lost
    // word would change the width by far more.
    EXPECT_LE(std::abs(markedText.width() - plainText.width()), 3);
    EXPECT_LE(std::abs(markedText.left() - plainText.left()), 3);
}

TEST_F(IconButtonTest, DisablingMovesTheFocusToTheNextTabStop) {
    QWidget dialog;
    auto* first = new IconButton("One", &dialog);
    auto* second = new IconButton("Two", &dialog);
    auto* third = new IconButton("Three", &dialog);
    // Placed below one another only so they do not overlap. The tab order comes from the order of
    // creation.
    second->move(0, 40);
    third->move(0, 80);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    first->setFocus();
    ASSERT_TRUE(first->hasFocus());
    first->setEnabled(false);
    EXPECT_TRUE(second->hasFocus());
    second->setEnabled(false);
    EXPECT_TRUE(third->hasFocus());
    third->setEnabled(false);
    // No enabled tab stop is left, so the focus is dropped instead of staying on a disabled
    // button.
    EXPECT_FALSE(third->hasFocus());
}

TEST_F(IconButtonTest, TooltipsWrapAtSpacesToStayWithinFourHundredPixels) {
    IconButton button("Full Screen");
    button.resize(BUTTON_SIZE);
    button.show();
    const QString longText = "Start Playing - Full screen mode, with the keyboard steering the ball across the "
                             "level and the clock running against you until every jewel is found";
    // The short text must stay on one line and the long one must break, so both a missing wrap and
    // a needless one are caught.
    struct Case {
        QString text;
        bool wraps;
    } cases[] = {{"Start Playing - Full screen mode", false}, {longText, true}};
    for (const Case& c : cases) {
        button.SetTooltipText(c.text, true);
        const QPoint at(5, 5);
        // Qt sends this event after the pointer has rested on a widget. Sending it directly skips
        // that delay.
        QHelpEvent help(QEvent::ToolTip, at, button.mapToGlobal(at));
        QApplication::sendEvent(&button, &help);
        const QLabel* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // Qt shows tooltips in a private QLabel subclass, which can be found only by its class
            // name. Hidden labels are passed over.
            if (widget->inherits("QTipLabel") && widget->isVisible()) tip = qobject_cast<QLabel*>(widget);
        }
        ASSERT_NE(tip, nullptr) << c.text.toStdString();
        const QStringList lines = tip->text().split('\n');
        EXPECT_EQ(lines.size() > 1, c.wraps) << tip->text().toStdString();
        const QFontMetrics metrics(tip->font());
        for (const QString& line : lines) {
            // Measured in the tip's own font, because the button's may have other widths.
            EXPECT_LE(metrics.horizontalAdvance(line), IconButton::TOOLTIP_MAX_WIDTH) << line.toStdString();
        }
        // Putting a space back for each line break has to give the original text, so a break may
        // replace one space and nothing else.
        EXPECT_EQ(lines.join(' '), c.text) << "broken at spaces, nothing lost";
        QToolTip::hideText();
    }
    EXPECT_EQ(button.toolTip(), longText) << "the button keeps its text as given";
}

}  // namespace
}  // namespace tamrix
