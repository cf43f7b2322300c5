// QMessageBox behind the frame's reporter: an OK box with an error or warning icon.
#include "frame/QtMessageReporter.h"

#include <QMessageBox>
#include <QString>

namespace tamrix {

void QtMessageReporter::ShowMessage(const std::string& text, const std::string& caption, Icon icon) {
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    if (icon == ICON_ERROR) boxIcon = QMessageBox::Critical;
    if (icon == ICON_WARNING) boxIcon = QMessageBox::Warning;
    QMessageBox box(boxIcon, QString::fromStdString(caption), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace tamrix
