// Sibling controls inside the group box follow its position, visibility and enabled state.
#include "app/CarryingGroupBox.h"

#include <QMoveEvent>

namespace tamrix {

// Carried controls are found by geometry afresh at each change, so no list of them is kept and one
// moved out of the box stops following. Showing, moving and enabling each ask SiblingsInside for
// the current set and pass the change on to it.
CarryingGroupBox::CarryingGroupBox(QWidget* parent) : QGroupBox(parent) {}

void CarryingGroupBox::StartHidden() {
    QGroupBox::setVisible(false);
}

void CarryingGroupBox::setVisible(bool visible) {
    for (QWidget* sibling : SiblingsInside(geometry())) {
        sibling->setVisible(visible);
    }
    QGroupBox::setVisible(visible);
}

void CarryingGroupBox::moveEvent(QMoveEvent* event) {
    QGroupBox::moveEvent(event);
    const QPoint distance = event->pos() - event->oldPos();
    // The box already has its new position here, so the siblings are looked up in the rectangle it
    // left.
    for (QWidget* sibling : SiblingsInside(QRect(event->oldPos(), size()))) {
        sibling->move(sibling->pos() + distance);
    }
}

void CarryingGroupBox::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        // WA_ForceDisabled marks an explicit disable; a box greyed only through its parent does
        // not disable its siblings explicitly.
        const bool enabled = !testAttribute(Qt::WA_ForceDisabled);
        for (QWidget* sibling : SiblingsInside(geometry())) {
            sibling->setEnabled(enabled);
        }
    }
}

QList<QWidget*> CarryingGroupBox::SiblingsInside(const QRect& area) const {
    QList<QWidget*> inside;
    if (parentWidget() == nullptr) {
        return inside;
    }
    for (QWidget* sibling : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect bounds = sibling->geometry();
        if (sibling != this && !sibling->isWindow() && area.contains(bounds.topLeft()) &&
            area.contains(bounds.bottomRight())) {
            inside.append(sibling);
        }
    }
    return inside;
}

}  // namespace tamrix
