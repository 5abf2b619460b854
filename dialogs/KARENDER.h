// The date picker with the Japanese era.
#pragma once

#include "platform/messages.h"

class Tkarender1 : public platform::Form {
    Q_OBJECT
public:
    explicit Tkarender1(QWidget* parent = nullptr);
};
