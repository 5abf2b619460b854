#include "dialogs/Form2.h"

Tsyogen::Tsyogen(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("syogen"));
    setWindowTitle(QStringLiteral("回路種別フォーム"));
}
