// The operating-rate dialog: the guideline's table of maximum operating rates.
#pragma once

#include "platform/messages.h"

class TBIRU : public platform::Form {
    Q_OBJECT
public:
    explicit TBIRU(QWidget* parent = nullptr);
};
