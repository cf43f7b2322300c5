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
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(RESOURCE_ABOUT_PICTURE));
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
