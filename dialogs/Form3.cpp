#include "dialogs/Form3.h"

TBIRU::TBIRU(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("BIRU"));
    setWindowTitle(QStringLiteral("稼働率フォーム"));
}
