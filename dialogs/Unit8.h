// The transformer impedance reference dialog.
#pragma once

#include "platform/messages.h"

class TForm8 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
};
