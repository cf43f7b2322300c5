// A flat push button that draws an icon beside its caption, a raised edge while the mouse is
// over it, a sunken, offset face while it is pressed and a dotted focus frame while it holds a
// focus the keyboard gave it. A mnemonic in the caption ("&Full Screen") is underlined.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace tamrix {

class IconButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr int ICON_MARGIN = 3;
    static constexpr QPoint PRESS_OFFSET{1, 1};
    // How far inside the edge the focus frame runs: inside the 3D edge, clear of the icon.
    static constexpr int FOCUS_INSET = 1;
    // Tooltip lines wrap at spaces to stay within this many pixels.
    static constexpr int TOOLTIP_MAX_WIDTH = 400;

    explicit IconButton(const QString& caption = {}, QWidget* parent = nullptr);

    // Loads the icon; false (and no icon, the caption then using the whole face) when the
    // resource cannot be read.
    bool SetIcon(const QString& resource);
    // Sets the text shown after the usual hover delay; ignored for an empty text.
    void SetTooltipText(const QString& text, bool activate);

    bool IsHovered() const { return hover; }
    // The focus frame is drawn while the button has a focus that Tab or a mnemonic gave it.
    bool ShowsFocusFrame() const { return hasFocus() && keyboardFocus; }
    bool HasIcon() const { return !icon.isNull(); }
    // Where the icon and the caption go for the current state, in widget coordinates.
    QRect IconRect() const;
    QRect CaptionRect() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void DrawBackground(QPainter& painter, const QRect& area) const;
    void DrawBorder(QPainter& painter, const QRect& area) const;
    void DrawIcon(QPainter& painter, const QRect& iconArea) const;
    void DrawCaption(QPainter& painter, const QRect& captionArea) const;
    void DrawFocusFrame(QPainter& painter, const QRect& area) const;
    void ClearHover();
    void MoveFocusOnward();

    QPixmap icon;
    bool hover = false;
    // The focus came from Tab or a mnemonic, not from a click.
    bool keyboardFocus = false;
};

}  // namespace tamrix
