// QMessageBox behind the frame's reporter: an OK box with an error or warning icon.
#include "frame/QtMessageReporter.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

namespace tamrix {

void QtMessageReporter::ShowMessage(const std::string& text, const std::string& caption, Icon icon) {
    // A splash stays on top of every other window, so a box shown while one is up (an error
    // during start-up) would be covered by it: the splash goes first.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowType() == Qt::SplashScreen && window->isVisible()) window->hide();
    }
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == ICON_ERROR) boxIcon = QMessageBox::Critical;
    if (icon == ICON_WARNING) boxIcon = QMessageBox::Warning;
    QMessageBox box(boxIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace tamrix
