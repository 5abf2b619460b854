// The circuit classification dialog: the guideline's class table with a button per class.
#pragma once

#include "platform/messages.h"

class Tsyogen : public platform::Form {
    Q_OBJECT
public:
    explicit Tsyogen(QWidget* parent = nullptr);
};
