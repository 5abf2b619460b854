// The settings dialog: the four harmonic voltage contents of the supply
// system, saved into the settings file with "設定".
#pragma once

#include "platform/messages.h"

#include <QLineEdit>
#include <QPushButton>

class TForm7 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm7(QWidget* parent = nullptr);

    void Button1Click();  // "設定": write the settings file, then close

    QLineEdit* Edit1;  // high-voltage system, 5th order [%]
    QLineEdit* Edit2;  // high-voltage system, 7th order [%]
    QLineEdit* Edit3;  // extra-high-voltage system, 5th order [%]
    QLineEdit* Edit4;  // extra-high-voltage system, 7th order [%]
    QPushButton* Button1;
};
