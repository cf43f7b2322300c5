// A group box that carries the sibling controls lying inside it along when it is moved, shown,
// hidden, enabled or disabled.
#pragma once

#include <QGroupBox>

namespace tamrix {

class CarryingGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit CarryingGroupBox(QWidget* parent = nullptr);

    // Hides the box alone, as a control that starts out hidden, without touching its siblings.
    void StartHidden();
    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Siblings whose top-left and bottom-right corners both lie inside `area`.
    QList<QWidget*> SiblingsInside(const QRect& area) const;
};

}  // namespace tamrix
