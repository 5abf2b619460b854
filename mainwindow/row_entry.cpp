// The road by which the user fills or changes one appliance row: a double
// click on the equipment grid asks first for a missing contract power (and
// derives β from it), fills the entry dialog from the row, shows it, and
// recomputes sheet 1 afterwards. Also the button that shows the table of β.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/B_hosei.h"
#include "dialogs/Form2.h"
#include "dialogs/Input.h"
#include "printing/kiki_columns.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"

namespace {

// The class whose conversion factor and rates the user types in.
const QString kUserClass = QStringLiteral("10");

bool isRowOfGrid(int row) { return row >= 0 && row < kiki::rowCount; }

}  // namespace

void TForm1::buildRowEntry() {
    Button4 = new QPushButton(QStringLiteral("表202-3-3"), Panel1);
    Button4->setObjectName(QStringLiteral("Button4"));
    QFont small = platform::widgetFont(platform::kGothic);
    small.setPointSize(8);
    Button4->setFont(small);
    Button4->setGeometry(1095, 3, 54, 22);
    platform::onPress(Button4, [this] { Button4Click(); });

    Button6 = stepButton("Button6", QStringLiteral("情報入力フォーム"), [this] { Button6Click(); });

    platform::onSignal(StringGrid1, &platform::StringGrid::gridDoubleClicked, [this] { StringGrid1DblClick(); });
}

void TForm1::StringGrid1DblClick() {
    // A release outside the grid leaves no current row: nothing to enter.
    if (!isRowOfGrid(uy1)) return;

    if (Edit3->text().isEmpty()) {
        platform::showMessage(platform::MessageKind::Information, QStringLiteral("契約電力を入力して下さい。"),
                              platform::ButtonOk);
        askContractPower();
    }

    const int row = uy1;
    Button6Click();

    // A row of the user's own class takes the rates of the classification
    // dialog. Button6 seeded them from the row, so they change only when
    // that dialog set them anew, and only an entry closed with "登録" hands
    // them over: a class picked and then left by the close box changes
    // nothing in the row.
    const bool registered = inp->result() == QDialog::Accepted;
    if (registered && StringGrid1->cell(kiki::colKairoSyubetu, row) == kUserClass) {
        const auto working = rates();
        for (int i = 0; i < kiki::orderCount; ++i) StringGrid1->setCell(kiki::colHasseiryou + i, row, *working[i]);
    }

    Button12Click();
}

void TForm1::Button6Click() {
    // The dialog's result tells afterwards whether it closed with "登録".
    inp->setResult(QDialog::Rejected);
    const int row = uy1;
    if (!isRowOfGrid(row)) return;
    auto cell = [this, row](int col) { return StringGrid1->cell(col, row); };

    inp->Label1->setText(cell(kiki::colKikiNo));
    inp->ComboBox1->setCurrentText(cell(kiki::colKikiMeisyou));
    inp->ComBoBox2->setCurrentText(cell(kiki::colSeizouGyousya));
    inp->Edit3->setText(cell(kiki::colKeisiki));
    const QString phases = cell(kiki::colSousuu);
    inp->Edit4->setText(phases.isEmpty() || phases == u" " ? QStringLiteral("3") : phases);
    // The right-aligned capacity loses its leading blanks; its separators stay.
    inp->Edit5->setText(QString(cell(kiki::colTeikakuYouryou)).remove(QLatin1Char(' ')));
    inp->Edit6->setText(cell(kiki::colDaisuu));
    inp->Edit7->setText(cell(kiki::colKairoSyubetu));
    inp->Edit8->setText(cell(kiki::colKi));
    inp->Edit9->setText(cell(kiki::colKadou));

    QString transformer = cell(kiki::colDouryokuNo);
    if (transformer.isEmpty() || transformer == u" " || transformer == u"　") transformer = QStringLiteral("0");
    if (transformer == u"0")
        platform::setChecked(inp->RadioButton1, true);
    else if (transformer == u"1")
        platform::setChecked(inp->RadioButton2, true);

    // The classification dialog opens with the row's own factor and rates
    // when the row is of the user's class; otherwise its input row is empty.
    const bool userClass = cell(kiki::colKairoSyubetu) == kUserClass;
    syogen->StringGrid1->setCell(0, 0, userClass ? cell(kiki::colKi) : QString());
    for (int i = 0; i < kiki::orderCount; ++i)
        syogen->StringGrid1->setCell(1 + i, 0, userClass ? cell(kiki::colHasseiryou + i) : QString());

    // The working rates start from the row's own, so that the copy after the
    // dialog never gives this row the rates of the row computed last.
    const auto working = rates();
    for (int i = 0; i < kiki::orderCount; ++i) *working[i] = cell(kiki::colHasseiryou + i);

    platform::execModal(inp);
}

void TForm1::Button4Click() { platform::execModal(HOSEI); }
