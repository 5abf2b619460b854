#include "dialogs/Unit8.h"

TForm8::TForm8(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("変圧器インピーダンス【参考値】"));
}
