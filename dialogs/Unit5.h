// The contract-power dialog: the contract power from the total transformer capacity.
#pragma once

#include "platform/messages.h"

class TForm5 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);
};
