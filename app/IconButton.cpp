// Drawing and hover tracking of the launcher's flat icon buttons.
#include "app/IconButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QToolTip>

namespace tamrix {
namespace {

// A one-pixel 3D rectangle: `topLeft` on the top and left lines, `bottomRight` on the others.
void Draw3dRect(QPainter& painter, const QRect& area, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(QRect(area.left(), area.top(), area.width() - 1, 1), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), 1, area.height() - 1), topLeft);
    painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), bottomRight);
    painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), bottomRight);
}

// The text with its lines broken at spaces so that none is wider than maxWidth pixels in font;
// a word wider than that keeps a line of its own.
QString WrapToWidth(const QString& text, const QFont& font, int maxWidth) {
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        const qsizetype linesBefore = lines.size();
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(maxWidth);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        if (lines.size() == linesBefore) lines << QString();
    }
    return lines.join('\n');
}

}  // namespace

IconButton::IconButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setMouseTracking(true);
    setAutoDefault(false);
    setDefault(false);
    setFlat(true);
}

bool IconButton::SetIcon(const QString& resource) {
    icon = QPixmap(resource);
    update();
    return !icon.isNull();
}

void IconButton::SetTooltipText(const QString& text, bool activate) {
    if (text.isEmpty()) {
        return;
    }
    setToolTip(activate ? text : QString());
}

bool IconButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), WrapToWidth(toolTip(), QToolTip::font(), TOOLTIP_MAX_WIDTH), this,
                           QRect(), toolTipDuration());
        return true;
    }
    return QPushButton::event(event);
}

QRect IconButton::IconRect() const {
    if (icon.isNull()) {
        return {};
    }
    const QRect area = rect();
    const int left = text().isEmpty() ? (area.width() - icon.width()) / 2 : ICON_MARGIN;
    QRect placed(area.left() + left, area.top() + (area.height() - icon.height()) / 2, icon.width(), icon.height());
    return isDown() ? placed.translated(PRESS_OFFSET) : placed;
}

QRect IconButton::CaptionRect() const {
    QRect area = rect();
    if (!icon.isNull()) {
        area.setLeft(area.left() + icon.width() + ICON_MARGIN);
    }
    return isDown() ? area.translated(PRESS_OFFSET) : area;
}

void IconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    DrawBackground(painter, area);
    DrawBorder(painter, area);
    if (!icon.isNull()) {
        DrawIcon(painter, IconRect());
    }
    if (!text().isEmpty()) {
        DrawCaption(painter, CaptionRect());
    }
    if (ShowsFocusFrame()) {
        DrawFocusFrame(painter, area);
    }
}

void IconButton::DrawBackground(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, palette().color(QPalette::Active, QPalette::Button));
}

void IconButton::DrawBorder(QPainter& painter, const QRect& area) const {
    const QPalette& colours = palette();
    if (isDown()) {
        Draw3dRect(painter, area, colours.color(QPalette::Dark), colours.color(QPalette::Light));
    } else if (hover) {
        Draw3dRect(painter, area, colours.color(QPalette::Light), colours.color(QPalette::Dark));
    }
}

void IconButton::DrawIcon(QPainter& painter, const QRect& iconArea) const {
    if (isEnabled()) {
        painter.drawPixmap(iconArea.topLeft(), icon);
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    painter.drawPixmap(iconArea.topLeft(), style()->generatedIconPixmap(QIcon::Disabled, icon, &option));
}

void IconButton::DrawCaption(QPainter& painter, const QRect& captionArea) const {
    // Measure the wrapped lines, then centre their block in the caption area. Each line centres
    // itself across the area's full width, so the text wraps where it was measured: a block only
    // as wide as the measured text may wrap a line that just fitted (a mnemonic's text does).
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) != 0;
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    const int height = painter.fontMetrics().boundingRect(captionArea, flags, text()).height();
    const QRect measured(captionArea.left(), captionArea.top() + (captionArea.height() - height) / 2,
                         captionArea.width(), height);
    const QPalette& colours = palette();
    if (!isEnabled()) {
        painter.setPen(colours.color(QPalette::Light));
        painter.drawText(measured.translated(1, 1), flags, text());
        painter.setPen(colours.color(QPalette::Dark));
    } else {
        painter.setPen(colours.color(QPalette::Active, QPalette::ButtonText));
    }
    painter.drawText(measured, flags, text());
}

void IconButton::DrawFocusFrame(QPainter& painter, const QRect& area) const {
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::ButtonText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(FOCUS_INSET, FOCUS_INSET, -FOCUS_INSET - 1, -FOCUS_INSET - 1));
}

void IconButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    // A drag that started elsewhere does not light the button up.
    if ((event->buttons() & Qt::LeftButton) && !hover) {
        return;
    }
    if (rect().contains(event->position().toPoint())) {
        if (!hover) {
            hover = true;
            update();
        }
    } else {
        ClearHover();
    }
}

void IconButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    ClearHover();
}

void IconButton::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    QPushButton::focusInEvent(event);
}

void IconButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    ClearHover();
}

void IconButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        ClearHover();
    } else if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        MoveFocusOnward();
        ClearHover();
    }
}

// Keys belong to the game while the launcher is up: a focused button is not pressed by Space
// or Enter, which are the jump and restart keys. The keyboard reaches a button through its
// mnemonic or shortcut (Alt and a letter), which Qt delivers as a shortcut, not as these keys.
void IconButton::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}

void IconButton::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void IconButton::ClearHover() {
    if (hover) {
        hover = false;
        update();
    }
}

void IconButton::MoveFocusOnward() {
    QWidget* parent = parentWidget();
    if (parent == nullptr) {
        return;
    }
    for (QWidget* next = nextInFocusChain(); next != nullptr && next != this; next = next->nextInFocusChain()) {
        if (next->parentWidget() == parent && next->isEnabled() && next->isVisible() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    parent->setFocus(Qt::OtherFocusReason);
}

}  // namespace tamrix
