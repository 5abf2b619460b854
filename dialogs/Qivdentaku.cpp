#include "dialogs/Qivdentaku.h"

Tdentakukun::Tdentakukun(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("dentakukun"));
    setWindowTitle(QStringLiteral("数値入力用の電卓"));
}
