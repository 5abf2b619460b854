#include "dialogs/B_hosei.h"

THOSEI::THOSEI(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("HOSEI"));
    setWindowTitle(QStringLiteral("補正率フォーム"));
}
