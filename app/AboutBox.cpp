// The About box, sized in dialog units, showing the About picture.
#include "app/AboutBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "app/Resources.h"
#include "frame/DialogUnits.h"

namespace tamrix {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setFont(DialogUnits::FitFont(QFont("MS Sans Serif", 8)));
    setFixedSize(DialogUnits::Map(261, 205));
    // The box has no caption; a screen reader reads these instead of the picture.
    setAccessibleName(tr("About Tamrix"));
    //: %1 is the version number
    setAccessibleDescription(tr("Tamrix version %1. Enter, Esc, a click or a game controller's south or east button "
                                "closes it.")
                                 .arg(QStringLiteral(TAMRIX_VERSION)));
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(RESOURCE_ABOUT_PICTURE));
    picture->setAccessibleName("Tamrix");
    picture->setAccessibleDescription(tr(
        "A ball on a floating island among jewels. Collect 150 of the 200 jewels in 480 seconds. Arrows or keypad "
        "roll the ball, A and D or keypad 7 and 9 turn it, Space jumps, R restarts, F plays full screen. On a game "
        "controller the left stick or d-pad rolls, the right stick or the shoulder buttons turn, the south button "
        "jumps, Back restarts and Start begins a new game."));
    picture->move(0, 0);
    picture->adjustSize();
    // Clicks anywhere on the box reach the box itself.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AboutBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        accept();
    }
}

void AboutBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        break;
    case Qt::Key_Escape:
        reject();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace tamrix
