#include "dialogs/Unit4.h"

#include <QLabel>

TForm4::TForm4(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("引込ケーブルの%インピーダンス算出計算"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("38sq"), QStringLiteral("60sq"), QStringLiteral("100sq")});
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setCurrentText(QStringLiteral("38sq"));
    ComboBox1->setGeometry(100, 20, 80, 22);
    (new QLabel(QStringLiteral("距離"), this))->setGeometry(20, 52, 70, 20);
    Edit1 = new QLineEdit(QStringLiteral("0"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(100, 50, 80, 22);
    (new QLabel(QStringLiteral("[m]"), this))->setGeometry(186, 52, 30, 20);
    Edit2 = new QLineEdit(QStringLiteral("0"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(100, 80, 80, 22);
    (new QLabel(QStringLiteral("[%]"), this))->setGeometry(186, 82, 30, 20);
    resize(300, 140);
}
