/*
 * Measures whether texts fit and finds access keys used twice, both by walking the child widgets
 * of a window. For the fit, TextRooms sends each visible widget to the Add function for its class,
 * which asks the font for the size needed and the widget or its style for the room; TextsCutOff
 * then compares the two and tests what is covered. For the keys, MnemonicClashes gathers the users
 * of each key and reports those with more than one. Geometry is read as it stands, so a window
 * must be shown and settled before its texts are measured.
 */
#include "tests/language/WindowTextChecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>

#include <climits>
#include <map>

#include "app/IconButton.h"
#include "tests/language/Mnemonics.h"

namespace tamrix::test {
namespace {

// A text as its widget draws it: the size it needs and the room it gets, in widget coordinates.
struct TextRoom {
    QString text;
    QSize needed;
    QRect room;
    Qt::Alignment alignment;
};

// Size of text in font, wrapped at the room's width where wrap is set.
QSize Needed(const QFontMetrics& metrics, const QString& text, int flags, const QRect& room) {
    // The height is as good as unlimited, so only the width decides where lines break. A single
    // word wider than the room is not broken: it makes the result wider than the room, and so
    // counts as cut off.
    if (flags & Qt::TextWordWrap) return metrics.boundingRect(QRect(0, 0, room.width(), INT_MAX / 2), flags, text).size();
    return metrics.size(flags, text);
}

void AddLabel(const QLabel& label, std::vector<TextRoom>& rooms) {
    // A label showing a pixmap has no text to measure.
    if (label.text().isEmpty() || !label.pixmap().isNull()) return;
    // A label shows its '&' as a key only when it has a buddy; otherwise the '&' is drawn.
    const int flags = (label.buddy() ? Qt::TextShowMnemonic : 0) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const int margin = label.margin();
    // The label keeps its margin free on all four sides: contents of 100x30 with a margin of 5
    // leave 90x20 for the text.
    const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    rooms.push_back({label.text(), Needed(label.fontMetrics(), label.text(), flags, room), room, label.alignment()});
}

void AddButton(const QAbstractButton& button, std::vector<TextRoom>& rooms) {
    const QString text = button.text();
    if (text.isEmpty()) return;
    // Comes ahead of the style's measurements, because this button gives the rectangle of its own
    // caption, in which the text may wrap.
    if (const auto* iconButton = qobject_cast<const IconButton*>(&button)) {
        const QRect room = iconButton->CaptionRect();
        const int flags = Qt::AlignHCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        rooms.push_back({text, button.fontMetrics().boundingRect(room, flags, text).size(), room, Qt::AlignCenter});
        return;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    Qt::Alignment alignment = Qt::AlignCenter;
    // Check boxes and radio buttons share their width with an indicator, so each has its own style
    // element for what is left. Their captions start at the left, while a push button's is
    // centred.
    if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
    if (contents != QStyle::SE_PushButtonContents) alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, text);
    // The icon shares the contents rectangle with the text, so it adds to the need: one 16 wide
    // adds 16 + 4 = 20.
    if (!option.icon.isNull()) needed.rwidth() += option.iconSize.width() + 4;
    rooms.push_back({text, needed, button.style()->subElementRect(contents, &option, &button), alignment});
}

void AddGroupBox(const QGroupBox& box, std::vector<TextRoom>& rooms) {
    if (box.title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box.isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    // The style sizes the title's place for the face it draws it in (bold in some styles): that
    // place is what the title needs, and the box's own rectangle bounds the room it gets.
    const QRect place = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    const QSize needed = box.fontMetrics().size(Qt::TextShowMnemonic, box.title()).expandedTo(place.size());
    // With a place 120 wide that starts at x 8 in a box 50 wide, the room is the 42 inside the
    // box, so the title is found cut off.
    rooms.push_back({box.title(), needed, place & box.rect(), Qt::AlignLeft | Qt::AlignVCenter});
}

void AddTabs(const QTabBar& bar, std::vector<TextRoom>& rooms) {
    for (int i = 0; i < bar.count(); ++i) {
        QStyleOptionTab option;
        option.initFrom(&bar);
        option.rect = bar.tabRect(i);
        option.text = bar.tabText(i);
        option.icon = bar.tabIcon(i);
        option.iconSize = bar.iconSize();
        option.shape = bar.shape();
        option.documentMode = bar.documentMode();
        // A style may lay out the selected tab differently, so the state has to be set before the
        // text's rectangle is asked for.
        if (i == bar.currentIndex()) option.state |= QStyle::State_Selected;
        // A tab scrolled out of the bar, or squeezed and elided, has less room than its text.
        const QRect room = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &option, &bar) & bar.rect();
        rooms.push_back({option.text, bar.fontMetrics().size(Qt::TextShowMnemonic, option.text), room, Qt::AlignCenter});
    }
}

void AddComboBox(const QComboBox& combo, std::vector<TextRoom>& rooms) {
    if (combo.count() == 0) return;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.iconSize = combo.iconSize();
    option.subControls = QStyle::SC_All;
    const QRect room = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    // Any item may be the chosen one, so the widest must fit.
    QString widest;
    // Starts below any real width, so the first item is taken even if its text is empty. Of
    // equally wide items the first is kept.
    int width = -1;
    for (int i = 0; i < combo.count(); ++i) {
        int itemWidth = combo.fontMetrics().horizontalAdvance(combo.itemText(i));
        if (!combo.itemIcon(i).isNull()) itemWidth += combo.iconSize().width() + 4;
        if (itemWidth > width) {
            width = itemWidth;
            widest = combo.itemText(i);
        }
    }
    rooms.push_back({widest, QSize(width, combo.fontMetrics().height()), room, Qt::AlignLeft | Qt::AlignVCenter});
}

// The casts also match derived classes, so a check box goes to AddButton. A widget of none of
// these classes gives an empty list and is passed over by the caller.
std::vector<TextRoom> TextRooms(const QWidget& widget) {
    std::vector<TextRoom> rooms;
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) AddLabel(*label, rooms);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) AddButton(*button, rooms);
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) AddGroupBox(*box, rooms);
    if (const auto* bar = qobject_cast<const QTabBar*>(&widget)) AddTabs(*bar, rooms);
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) AddComboBox(*combo, rooms);
    return rooms;
}

std::string SizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

}  // namespace

// For example: QLabel "subject" 'Render scale:'. The quoted object name is left out when the
// widget has none.
std::string Describe(const QWidget& widget, const QString& text) {
    std::string name = widget.metaObject()->className();
    if (!widget.objectName().isEmpty()) name += " \"" + widget.objectName().toStdString() + "\"";
    return name + " '" + text.toStdString() + "'";
}

std::vector<std::string> TextsCutOff(const QWidget& window) {
    std::vector<std::string> cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Widgets on the hidden pages of a tab widget are not visible either, so a caller who
        // wants them checked must turn to each page and call again.
        if (!widget->isVisible()) continue;
        for (const TextRoom& text : TextRooms(*widget)) {
            const QSize shown = text.needed.boundedTo(text.room.size());
            // Finds where in the room the text really lies. A text of 60x15, left-aligned in a
            // room of 200x30, takes only the first 60 across, so something covering the empty rest
            // does no harm. Right-to-left layouts mirror the alignment.
            const QRect place = QStyle::alignedRect(widget->layoutDirection(), text.alignment, shown, text.room);
            const bool hidden = !QRegion(place).subtracted(widget->visibleRegion()).isEmpty();
            // Both tests are needed. A text can fit its room and still be covered, and one with no
            // room at all, such as a tab scrolled out of its bar, has an empty place that can't
            // count as hidden.
            if (text.needed.width() <= text.room.width() && text.needed.height() <= text.room.height() && !hidden) continue;
            cut.push_back(Describe(*widget, text.text) + " needs " + SizeText(text.needed) + ", has " +
                          SizeText(text.room.size()) + (hidden ? ", partly hidden by the window's edge or a widget" : ""));
        }
    }
    return cut;
}

std::vector<std::string> MnemonicClashes(const QWidget& window) {
    std::map<QChar, std::vector<std::string>> users;
    const auto use = [&users](QChar key, const QWidget& widget, const QString& text) {
        // A null key means the text has no access key. Without this test, all texts lacking one
        // would be reported as sharing it.
        if (!key.isNull()) users[key].push_back(Describe(widget, text));
    };
    // Visibility is not tested here, unlike in TextsCutOff, so one call covers all pages.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy()) {
            use(MnemonicOf(label->text()), *label, label->text());
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A caption's key becomes the button's shortcut; a key set apart (Alt+B) counts too.
            const QKeySequence shortcut = button->shortcut();
            // Only a single stroke with Alt and no other modifier is an access key. Testing the
            // count first keeps shortcut[0] from being read on an empty sequence. The limit keeps
            // the cast to a 16-bit character exact: Qt's codes for function keys and the like lie
            // above it.
            if (shortcut.count() == 1 && shortcut[0].keyboardModifiers() == Qt::AltModifier &&
                shortcut[0].key() <= 0xffff) {
                use(QChar(static_cast<char16_t>(shortcut[0].key())).toUpper(), *button, button->text());
            }
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            use(MnemonicOf(box->title()), *box, box->title());
        } else if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            // Each tab is entered separately, so two tabs of one bar can clash with each other.
            for (int i = 0; i < bar->count(); ++i) use(MnemonicOf(bar->tabText(i)), *bar, bar->tabText(i));
        }
    }
    std::vector<std::string> clashes;
    for (const auto& [key, names] : users) {
        if (names.size() < 2) continue;
        // Gives a line such as: Alt+L: QLabel '&Language:' QPushButton 'C&lear Key'.
        std::string line = "Alt+" + QString(key).toStdString() + ":";
        for (const std::string& name : names) line += " " + name;
        clashes.push_back(line);
    }
    return clashes;
}

}  // namespace tamrix::test
