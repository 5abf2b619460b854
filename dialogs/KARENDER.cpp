#include "dialogs/KARENDER.h"

Tkarender1::Tkarender1(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("karender1"));
    setWindowTitle(QStringLiteral("カレンダー"));
}
