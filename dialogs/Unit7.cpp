/*
 * Holds four harmonic content rates in edit fields, preset at construction to 2.0 and 1.0 % for
 * the high-voltage system and to 1.0 and 0.5 % for the extra-high-voltage system. Pressing 設定
 * hands the rates on through the main window's Button79Click before the dialog closes.
 */
#include "dialogs/Unit7.h"

#include "app/forms.h"
#include "mainwindow/BREVALD.h"
#include "platform/events.h"

#include <QLabel>

TForm7::TForm7(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("設定画面"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(330, 170);

    auto text = [this](const QString& s, int x, int y, int w, Qt::Alignment align = Qt::AlignLeft) {
        auto* l = new QLabel(s, this);
        l->setGeometry(x, y, w, 18);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto rate = [this](const char* name, const QString& value, int x, int y) {
        auto* e = new QLineEdit(value, this);
        e->setObjectName(QLatin1String(name));
        e->setAlignment(Qt::AlignCenter);
        e->setGeometry(x, y, 56, 22);
        return e;
    };
    text(QStringLiteral("高調波含有率の設定"), 16, 10, 200);
    text(QStringLiteral("第５次高調波"), 120, 36, 90, Qt::AlignHCenter);
    text(QStringLiteral("第７次高調波"), 216, 36, 90, Qt::AlignHCenter);
    text(QStringLiteral("高圧系統"), 16, 60, 100);
    text(QStringLiteral("特別高圧系統"), 16, 92, 100);
    Edit1 = rate("Edit1", QStringLiteral("2.0"), 128, 58);
    Edit2 = rate("Edit2", QStringLiteral("1.0"), 224, 58);
    Edit3 = rate("Edit3", QStringLiteral("1.0"), 128, 90);
    Edit4 = rate("Edit4", QStringLiteral("0.5"), 224, 90);
    // Each edit is 56 px wide and starts at x 128 or 224, so its % sign sits 4 px past its right
    // edge.
    for (int x : {188, 284}) {
        text(QStringLiteral("％"), x, 60, 20);
        text(QStringLiteral("％"), x, 92, 20);
    }
    Button1 = new QPushButton(QStringLiteral("設定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(125, 126, 80, 28);
    platform::onPress(Button1, [this] { Button1Click(); });
}

void TForm7::Button1Click() {
    // The main window's handler runs while the dialog is still open, so Edit1 to Edit4 still hold
    // the values it reads.
    Form1->Button79Click();
    close();
}
