#include "dialogs/Input.h"

Tinp::Tinp(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("inp"));
    setWindowTitle(QStringLiteral("情報入力フォーム"));
}
