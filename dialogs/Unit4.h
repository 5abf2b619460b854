// The service-cable impedance dialog: the %impedance of the service cable
// from its size and length, added to the receiving point's own.
#pragma once

#include "platform/messages.h"

#include <QComboBox>
#include <QLineEdit>

class TForm4 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // cableSize
    QLineEdit* Edit1;      // cableKyori [m]
    QLineEdit* Edit2;      // judentenZ [%]
};
