// The appliance entry dialog: one row of the equipment table.
#pragma once

#include "platform/messages.h"

class Tinp : public platform::Form {
    Q_OBJECT
public:
    explicit Tinp(QWidget* parent = nullptr);
};
