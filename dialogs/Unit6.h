// The capacitor selection dialog: standard ratings of phase-advancing
// capacitors for 6600 V circuits at 60 Hz or 50 Hz. Its two radio buttons also
// hold the supply frequency that the project and settings files keep.
#pragma once

#include "platform/messages.h"
#include "platform/stringgrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

class TForm6 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void FormActivate() override;
    void RadioButton1Click();  // 60 Hz table
    void RadioButton2Click();  // 50 Hz table
    void StringGrid1MouseUp(int col, int row);
    void StringGrid1DblClick();
    void Button1Click();  // "OK"
    void FormClose();
    void StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect);

    // Every way of closing (OK, the close box, reject()) passes here, so the
    // closing step runs before the caller reads Edit1.
    void done(int result) override;

    QRadioButton* RadioButton1;  // "60Hz"
    QRadioButton* RadioButton2;  // "50Hz"
    platform::StringGrid* StringGrid1;
    QLineEdit* Edit1;  // capacity handed back [kvar]; empty when closed without OK
    QLineEdit* Edit2;  // rated voltage handed back [kV] (hidden)
    QPushButton* Button1;

private:
    void fillTable(bool fiftyHertz);
    int p = 0;           // 1 once closed with OK, 0 from each activation on
    int pickedRow_ = 0;  // the rating row last under a release (0: none yet)
};
