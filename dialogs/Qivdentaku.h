// The numeric calculator that the entry dialogs use to take numbers.
#pragma once

#include "platform/messages.h"

class Tdentakukun : public platform::Form {
    Q_OBJECT
public:
    explicit Tdentakukun(QWidget* parent = nullptr);
};
