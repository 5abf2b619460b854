#include "dialogs/Unit6.h"

#include "platform/events.h"

#include <QButtonGroup>
#include <QLabel>

namespace {

// Standard ratings: installed capacity and rated capacity [kvar] at 60 Hz and 50 Hz.
struct CondenserRow {
    const char* capacity60;
    const char* rated60;
    const char* capacity50;
    const char* rated50;
};

constexpr CondenserRow condenserTable[14] = {
    {"12", "12.8", "10", "10.6"}, {"18", "19.1", "15", "16.0"}, {"24", "25.5", "20", "21.3"},
    {"30", "31.9", "25", "26.6"}, {"36", "38.3", "30", "31.9"}, {"50", "53.2", "50", "53.2"},
    {"75", "79.8", "75", "79.8"}, {"100", "106", "100", "106"}, {"150", "160", "150", "160"},
    {"200", "213", "200", "213"}, {"250", "266", "250", "266"}, {"300", "319", "300", "319"},
    {"400", "426", "400", "426"}, {"500", "532", "500", "532"},
};

}  // namespace

TForm6::TForm6(QWidget* parent) : platform::Form(parent) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("コンデンサ選定フォーム"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    RadioButton1 = new QRadioButton(QStringLiteral("60Hz"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(16, 10, 70, 20);
    RadioButton2 = new QRadioButton(QStringLiteral("50Hz"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(96, 10, 70, 20);
    RadioButton1->setChecked(true);

    StringGrid1 = new platform::StringGrid(4, 15, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(16, 36, 340, 300);
    StringGrid1->setDefaultRowHeight(18);
    static constexpr int widths[4] = {75, 75, 105, 75};
    for (int c = 0; c < 4; ++c) StringGrid1->setColWidth(c, widths[c]);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* hint = new QLabel(QStringLiteral("※直接書込みもOK"), this);
    hint->setGeometry(370, 40, 120, 18);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(370, 60, 90, 24);
    Edit1->setAlignment(Qt::AlignCenter);
    Edit2 = new QLineEdit(QStringLiteral("7.02"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->hide();
    resize(480, 350);

    fillTable(false);
    platform::onClick(RadioButton1, [this] { RadioButton1Click(); });
    platform::onClick(RadioButton2, [this] { RadioButton2Click(); });
}

void TForm6::RadioButton1Click() {
    if (RadioButton1->isChecked()) fillTable(false);
}

void TForm6::RadioButton2Click() {
    if (RadioButton2->isChecked()) fillTable(true);
}

void TForm6::fillTable(bool fiftyHertz) {
    StringGrid1->setCell(0, 0, QStringLiteral("回路電圧"));
    StringGrid1->setCell(1, 0, QStringLiteral("定格電圧"));
    StringGrid1->setCell(2, 0, QStringLiteral("定格設備容量"));
    StringGrid1->setCell(3, 0, QStringLiteral("定格容量"));
    for (int i = 0; i < 14; ++i) {
        const CondenserRow& r = condenserTable[i];
        StringGrid1->setCell(0, i + 1, QStringLiteral("6600V"));
        StringGrid1->setCell(1, i + 1, QStringLiteral("7020"));
        StringGrid1->setCell(2, i + 1, QLatin1String(fiftyHertz ? r.capacity50 : r.capacity60));
        StringGrid1->setCell(3, i + 1, QLatin1String(fiftyHertz ? r.rated50 : r.rated60));
    }
}
