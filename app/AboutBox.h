// The About box: a captionless picture that closes on a click, Enter or Esc.
#pragma once

#include <QDialog>

namespace tamrix {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tamrix
