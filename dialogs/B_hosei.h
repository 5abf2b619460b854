// The correction factor dialog: β from the contract power and the premises of the guideline's table.
#pragma once

#include "platform/messages.h"

class THOSEI : public platform::Form {
    Q_OBJECT
public:
    explicit THOSEI(QWidget* parent = nullptr);
};
