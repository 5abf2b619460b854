// The capacitor selection dialog: standard ratings of phase-advancing
// capacitors for 6600 V circuits at 60 Hz or 50 Hz. Its two radio buttons also
// hold the supply frequency that the project and settings files keep.
#pragma once

#include "platform/messages.h"
#include "platform/stringgrid.h"

#include <QLineEdit>
#include <QRadioButton>

class TForm6 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    void RadioButton1Click();  // 60 Hz table
    void RadioButton2Click();  // 50 Hz table

    QRadioButton* RadioButton1;  // "60Hz"
    QRadioButton* RadioButton2;  // "50Hz"
    platform::StringGrid* StringGrid1;
    QLineEdit* Edit1;  // capacity handed back [kvar]
    QLineEdit* Edit2;  // rated voltage handed back [kV] (hidden)

private:
    void fillTable(bool fiftyHertz);
};
