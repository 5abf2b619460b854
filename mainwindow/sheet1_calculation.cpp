// Sheet 1 of the main window: the row calculation of the equipment table, the
// refill of a row's class values, the totals and upper limits, the judgement
// and the continuous calculation that runs them all.
#include "mainwindow/BREVALD.h"

#include "printing/kiki_columns.h"
#include "mainwindow/limit_tables.h"
#include "mainwindow/rounding.h"
#include "mainwindow/syogen_table.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"
#include "platform/widgets.h"

#include <QColor>

#include <cmath>

using namespace platform::colours;

namespace {

// Cells of the results of sheet 1 (StringGrid2 and StringGrid3).
constexpr int colSheet1Totals = 1;  // StringGrid2: Po, PoDash, gendoti, step2Youhi in rows 0 .. 3
constexpr int rowPo = 0;
constexpr int rowPoDash = 1;
constexpr int rowGendoti = 2;
constexpr int rowStep2Youhi = 3;
constexpr int colFirstOrder = 3;  // StringGrid2: orders in columns 3 .. 10
constexpr int rowIn = 0;
constexpr int rowInBeta = 1;
constexpr int rowInGamma = 2;
constexpr int rowTaisakuYouhi = 3;
constexpr int colFirstJougen = 1;   // StringGrid3 row 0 and StringGrid4: orders in columns 1 .. 8
constexpr int rowSono1In = 0;       // StringGrid4
constexpr int rowSheet2Jougen = 2;  // StringGrid4

const QString youText = QStringLiteral("要");
const QString hiText = QStringLiteral("否");
const QString hyphenRyusyutsu = QStringLiteral("-    ");

// The judgement sentences.
const QString bunStart = QStringLiteral(" ***  *** ");
const QString bunJoukenIV = QStringLiteral("換算係数Ki=1.8を超える機器が無いので検討終了");
const QString bunFirstStepPo = QStringLiteral("等価容量の合計Po<=限度値なので検討終了");
const QString bunFirstStepPoDash = QStringLiteral("等価容量の合計に低減係数を乗じた値⑧'<=限度値なので検討終了");
const QString bunWithinWithoutIII = QStringLiteral("高調波流出電流<=上限値なので検討終了");
const QString bunWithinWithIII = QStringLiteral("低減係数γnを乗じた高調波流出電流⑭<=上限値なので検討終了");
const QString bunSheet2 = QStringLiteral("機器の変更若しくは詳細計算【計算書(2)】が必要となります。");
const QString bunUserChecks = QStringLiteral("想定外のパターンになりますのでご自身でご確認下さい");

bool isBlankCell(const QString& text) { return text.isEmpty() || text == u" "; }

// The text without leading and trailing blanks and control characters.
QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ') ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ') --end;
    return text.mid(begin, end - begin);
}

// A number text read with the empty text as zero.
double readEmptyAsZero(const QString& text) { return text.isEmpty() ? 0.0 : platform::toFloat(text); }

// A cell of the totals: separators removed, skipped when empty or a hyphen.
bool addSummand(const QString& text, double& sum) {
    if (text.isEmpty() || text == u" " || text == u"-" || text == hyphenRyusyutsu) return false;
    sum += platform::toFloat(platform::removeThousands(text));
    return true;
}

// A total or limit read back by the judgement: separators removed, an empty
// or blank cell reads as zero.
double readResultCell(const QString& text) {
    const QString number = platform::removeThousands(text);
    return isBlankCell(number) ? 0.0 : platform::toFloat(number);
}

void clearCells(platform::StringGrid* grid, int firstCol, int lastCol, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) grid->setCell(col, row, QString());
    }
}

// Clears what a judgement that ends at the first step no longer shows: the
// currents of every row, the per-order totals, verdicts and upper limits.
// The equivalent capacities and Po stay.
void endAtFirstStep(TForm1& form, const QString& sentence) {
    clearCells(form.StringGrid1, kiki::colTeikakuDenryu, kiki::colRyusyutsu + kiki::orderCount - 1, 0,
               kiki::rowCount - 1);
    form.StringGrid2->setCell(colSheet1Totals, rowStep2Youhi, hiText);
    clearCells(form.StringGrid2, colFirstOrder, colFirstOrder + kiki::orderCount - 1, 0, 3);
    clearCells(form.StringGrid3, colFirstJougen, colFirstJougen + kiki::orderCount - 1, 0, 0);
    form.Label102->setText(sentence);
}

// The second step compares, for every order, a current row of StringGrid2
// with its upper limit. A cell left empty (β or the contract power could not
// be read, or nothing has been computed) must not count as a pass.
bool secondStepCellsComplete(const TForm1& form, int currentRow) {
    for (int i = 0; i < kiki::orderCount; ++i) {
        if (isBlankCell(form.StringGrid2->cell(colFirstOrder + i, currentRow)) ||
            isBlankCell(form.StringGrid3->cell(colFirstJougen + i, 0)))
            return false;
    }
    return true;
}

// Empties the computed figures of one row of the equipment table: ④, ⑦, ⑨,
// ⑩ and ⑪. The entries, the class and its values stay.
void clearRowResults(TForm1& form, int row) {
    form.StringGrid1->setCell(kiki::colPi, row, QString());
    for (int col = kiki::colToukaYouryou; col <= kiki::colRyusyutsu + kiki::orderCount - 1; ++col)
        form.StringGrid1->setCell(col, row, QString());
}

// A table with a row that could not be computed gives no verdict: the totals
// and per-order currents that the judgement would weigh are emptied, and the
// user is told to check. The limits, gendoti and condition V stay as the
// totals left them.
void withholdJudgement(TForm1& form) {
    for (int row : {rowPo, rowPoDash, rowStep2Youhi}) form.StringGrid2->setCell(colSheet1Totals, row, QString());
    clearCells(form.StringGrid2, colFirstOrder, colFirstOrder + kiki::orderCount - 1, 0, 3);
    clearCells(form.StringGrid4, colFirstJougen, colFirstJougen + kiki::orderCount - 1, rowSono1In, rowSono1In);
    form.st2_II5.clear();
    form.st2_II7.clear();
    form.Label102->setText(bunUserChecks);
    form.hantei = hanteiUserChecks;
}

}  // namespace

QString TForm1::sisyagonyu(double& value, const QString& mask) { return rounding::sisyagonyu(value, mask); }

void TForm1::Button7Click() { calculateRow(); }

bool TForm1::calculateRow() {
    const int row = uy1;
    if (StringGrid1->cell(kiki::colKikiMeisyou, row).isEmpty()) return true;

    // A text that is not a number ends the row where it stands, the totals
    // it runs included.
    try {
        // ② is normalised so that a later run reads the same number again.
        const QString capacityText =
            trimBlanks(platform::removeThousands(StringGrid1->cell(kiki::colTeikakuYouryou, row)));
        const double p2 = capacityText.isEmpty() ? 0.0 : platform::toFloat(capacityText);
        StringGrid1->setCell(kiki::colTeikakuYouryou, row, platform::formatN(p2, 10, 2));

        const double n3 = readEmptyAsZero(StringGrid1->cell(kiki::colDaisuu, row));
        const double p4 = p2 * n3;
        StringGrid1->setCell(kiki::colPi, row, platform::formatFloat(QStringLiteral("#,##0.00"), p4));

        // The class values are refilled first, so that a changed class takes
        // effect in this same run.
        Button10Click();

        const double ki = readEmptyAsZero(StringGrid1->cell(kiki::colKi, row));
        StringGrid1->setCell(kiki::colToukaYouryou, row, platform::formatFloat(QStringLiteral("#,##0.00"), p4 * ki));

        const QString juden = ComboBox1->currentText();
        if (const char* gendoti = gendotiFor(juden))
            StringGrid2->setCell(colSheet1Totals, rowGendoti, QString::fromLatin1(gendoti));

        // The rated current goes on into ⑪ as the rounding step left it.
        double i9 = p4 / (std::sqrt(3.0) * currentVoltageFor(juden)) * 1000;
        StringGrid1->setCell(kiki::colTeikakuDenryu, row, sisyagonyu(i9, QStringLiteral("###.0")));

        const QString kadou = StringGrid1->cell(kiki::colKadou, row);
        StringGrid1->setCell(kiki::colK, row, kadou);
        const double k = readEmptyAsZero(kadou);

        double rate[kiki::orderCount];
        for (int i = 0; i < kiki::orderCount; ++i) {
            const QString text = platform::removeThousands(StringGrid1->cell(kiki::colHasseiryou + i, row));
            rate[i] = (text.isEmpty() || text == u"-" || text == hyphenRyusyutsu) ? 0.0 : platform::toFloat(text);
        }
        for (int i = 0; i < kiki::orderCount; ++i) {
            const double i11 = i9 * 0.01 * rate[i] * k * 0.01;
            QString text = platform::formatFloat(i < 3 ? QStringLiteral("##0.0") : QStringLiteral("###0.0"), i11);
            if (text == u"0.0") text.clear();
            StringGrid1->setCell(kiki::colRyusyutsu + i, row, text);
        }
        // An order in which the class generates nothing shows a hyphen.
        for (int i = 0; i < kiki::orderCount; ++i) {
            if (StringGrid1->cell(kiki::colHasseiryou + i, row) == u"-")
                StringGrid1->setCell(kiki::colRyusyutsu + i, row, hyphenRyusyutsu);
        }

        Button11Click();
    } catch (const platform::Error&) {
        // Results of an earlier run must not stand beside entries that could
        // not be computed, or the totals would count an appliance that is not
        // there (or leave out one that is). What the user typed stays.
        clearRowResults(*this, row);
        return false;
    }
    return true;
}

void TForm1::Button10Click() {
    const int row = uy1;
    const auto rate = rates();
    for (QString* r : rate) r->clear();
    QString ki;

    const QString kairoSyubetu = StringGrid1->cell(kiki::colKairoSyubetu, row);
    if (const TSyogenRow* fixed = findSyogenRow(kairoSyubetu)) {
        ki = QString::fromLatin1(fixed->Ki);
        for (int i = 0; i < kiki::orderCount; ++i) *rate[i] = QString::fromLatin1(fixed->hasseiryou[i]);
    } else if (kairoSyubetu == QLatin1StringView(syogenUserClass)) {
        // The user's own class keeps the values the row already holds.
        ki = StringGrid1->cell(kiki::colKi, row);
        for (int i = 0; i < kiki::orderCount; ++i) *rate[i] = StringGrid1->cell(kiki::colHasseiryou + i, row);
    }
    // Any other class, the empty one included, leaves Ki and the rates empty.

    StringGrid1->setCell(kiki::colKi, row, ki);
    for (int i = 0; i < kiki::orderCount; ++i) StringGrid1->setCell(kiki::colHasseiryou + i, row, *rate[i]);
}

void TForm1::Button11Click() {
    const QString oneDecimal = QStringLiteral("###0.0");

    // Every row counts, named or not.
    double s7 = 0;
    double s11[kiki::orderCount] = {};
    for (int row = 0; row < kiki::rowCount; ++row) {
        addSummand(StringGrid1->cell(kiki::colToukaYouryou, row), s7);
        for (int i = 0; i < kiki::orderCount; ++i) addSummand(StringGrid1->cell(kiki::colRyusyutsu + i, row), s11[i]);
    }

    StringGrid2->setCell(colSheet1Totals, rowPo, sisyagonyu(s7, oneDecimal));
    for (int i = 0; i < kiki::orderCount; ++i) {
        const QString in = sisyagonyu(s11[i], oneDecimal);
        StringGrid2->setCell(colFirstOrder + i, rowIn, in);
        if (i < 2) StringGrid4->setCell(colFirstJougen + i, rowSono1In, in);
    }

    const double poDash = s7 * teigenKeisuu.Po;
    StringGrid2->setCell(colSheet1Totals, rowPoDash, platform::formatFloat(QStringLiteral("#,##0.0"), poDash));
    // The flag's bound is the fixed 50 kVA of the first step; the judgement
    // sets the flag again from the limit of the receiving voltage.
    StringGrid2->setCell(colSheet1Totals, rowStep2Youhi, poDash <= 50 ? hiText : youText);

    const bool hyouji57 = CheckBox6->isChecked();

    bool betaRead = true;
    double beta = 0;
    try {
        beta = platform::toFloat(Edit4->text());
    } catch (const platform::ConversionError&) {
        betaRead = false;
    }
    if (betaRead) {
        double inBeta[kiki::orderCount];
        QString inBetaText[kiki::orderCount];
        for (int i = 0; i < kiki::orderCount; ++i) {
            inBeta[i] = s11[i] * beta;
            inBetaText[i] = sisyagonyu(inBeta[i], oneDecimal);
            StringGrid2->setCell(colFirstOrder + i, rowInBeta, inBetaText[i]);
        }
        st2_II5 = inBetaText[0];
        st2_II7 = inBetaText[1];
        for (int i = 0; i < kiki::orderCount; ++i)
            StringGrid4->setCell(colFirstJougen + i, rowSono1In, i < 2 || !hyouji57 ? inBetaText[i] : QString());
        for (int i = 0; i < kiki::orderCount; ++i) {
            double inGamma = inBeta[i] * teigenKeisuu.gamma[i];
            StringGrid2->setCell(colFirstOrder + i, rowInGamma, sisyagonyu(inGamma, oneDecimal));
        }
    } else {
        // Without β there are no corrected currents: old ones must not stay
        // behind to be judged or carried into sheet 2.
        clearCells(StringGrid2, colFirstOrder, colFirstOrder + kiki::orderCount - 1, rowInBeta, rowInGamma);
        clearCells(StringGrid4, colFirstJougen, colFirstJougen + kiki::orderCount - 1, rowSono1In, rowSono1In);
        st2_II5.clear();
        st2_II7.clear();
    }

    const QString keiyaku = Edit3->text();
    double contract = 0;
    try {
        contract = isBlankCell(keiyaku) ? 0.0 : platform::toFloat(keiyaku);
    } catch (const platform::ConversionError&) {
        // Without a contract power there are no upper limits (and no ratio V).
        clearCells(StringGrid3, colFirstJougen, colFirstJougen + kiki::orderCount - 1, 0, 0);
        clearCells(StringGrid4, colFirstJougen, colFirstJougen + kiki::orderCount - 1, rowSheet2Jougen,
                   rowSheet2Jougen);
        return;
    }
    const auto& perKw = jougenchiFor(ComboBox1->currentText());
    for (int i = 0; i < kiki::orderCount; ++i) {
        double jougen = contract * perKw[i];
        const QString text = sisyagonyu(jougen, oneDecimal);
        StringGrid3->setCell(colFirstJougen + i, 0, text);
        StringGrid4->setCell(colFirstJougen + i, rowSheet2Jougen, i < 2 || !hyouji57 ? text : QString());
    }

    // Condition V: the share of the appliances' capacity in the contract power.
    double a4 = 0;
    for (int row = 0; row < kiki::rowCount; ++row) {
        const QString text = platform::removeThousands(StringGrid1->cell(kiki::colPi, row));
        if (!isBlankCell(text)) a4 += platform::toFloat(text);
    }
    const double ratio = a4 / contract * 100;
    if (ratio <= 35)
        platform::setChecked(CheckBox5, true);
    else if (ratio > 35)
        platform::setChecked(CheckBox5, false);
    // An undefined ratio (nothing over nothing) leaves the condition as it is.
}

void TForm1::Button30Click() {
    // hantei changes only when the judgement completes.
    THantei outcome = hanteiSheet1Ends;
    Label102->setText(bunStart);

    // Condition IV: every conversion factor, at one decimal, is 1.8; an
    // unused row counts as 1.8.
    bool allAt18 = true;
    int namedRows = 0;
    for (int row = 0; row < kiki::rowCount; ++row) {
        QString ki = StringGrid1->cell(kiki::colKi, row);
        if (isBlankCell(ki)) ki = QStringLiteral("1.8");
        if (platform::formatFloat(QStringLiteral("#.0"), platform::toFloat(ki)) != u"1.8") allAt18 = false;
        if (!StringGrid1->cell(kiki::colKikiMeisyou, row).isEmpty()) ++namedRows;
    }
    platform::setChecked(CheckBox4, allAt18);

    const bool joukenI = CheckBox1->isChecked();
    const bool joukenII = CheckBox3->isChecked();
    const bool joukenIII = CheckBox2->isChecked();
    const bool joukenIV = CheckBox4->isChecked();

    if (joukenIV) {
        clearCells(StringGrid1, kiki::colToukaYouryou, kiki::colRyusyutsu + kiki::orderCount - 1, 0,
                   kiki::rowCount - 1);
        clearCells(StringGrid2, colSheet1Totals, colSheet1Totals, 0, 3);
        clearCells(StringGrid2, colFirstOrder, colFirstOrder + kiki::orderCount - 1, 0, 3);
        clearCells(StringGrid3, colFirstJougen, colFirstJougen + kiki::orderCount - 1, 0, 0);
        Label102->setText(namedRows > 0 ? bunJoukenIV : QString());
        hantei = outcome;
        return;
    }

    if (!joukenI || !joukenII) {
        // The combination is left to the user; nothing is cleared.
        Label102->setText(bunUserChecks);
        hantei = hanteiUserChecks;
        return;
    }

    // The first step: the total equivalent capacity (reduced by 0.9 with
    // condition III) against the limit of the receiving voltage.
    if (!joukenIII) StringGrid2->setCell(colSheet1Totals, rowPoDash, QString());
    const double total = readResultCell(StringGrid2->cell(colSheet1Totals, joukenIII ? rowPoDash : rowPo));
    const double gendoti = readResultCell(StringGrid2->cell(colSheet1Totals, rowGendoti));
    if (total <= gendoti) {
        endAtFirstStep(*this, joukenIII ? bunFirstStepPoDash : bunFirstStepPo);
        hantei = outcome;
        return;
    }

    // The second step: the outflow current of each order against its upper
    // limit, ⑫ without condition III and ⑭ with it.
    const int currentRow = joukenIII ? rowInGamma : rowIn;
    StringGrid2->setCell(colSheet1Totals, rowStep2Youhi, youText);
    if (!secondStepCellsComplete(*this, currentRow)) {
        // Nothing to compare: no verdict is given, and the user has to check.
        clearCells(StringGrid2, colFirstOrder, colFirstOrder + kiki::orderCount - 1, rowTaisakuYouhi, rowTaisakuYouhi);
        Label102->setText(bunUserChecks);
        hantei = hanteiUserChecks;
        return;
    }

    for (int i = 0; i < kiki::orderCount; ++i) {
        const double current = readResultCell(StringGrid2->cell(colFirstOrder + i, currentRow));
        const double jougen = readResultCell(StringGrid3->cell(colFirstJougen + i, 0));
        if (!joukenIII) StringGrid2->setCell(colFirstOrder + i, rowInGamma, QString());
        if (current <= jougen) {
            StringGrid2->setCell(colFirstOrder + i, rowTaisakuYouhi, hiText);
            if (joukenIII) Label102->setText(bunWithinWithIII);
        } else {
            StringGrid2->setCell(colFirstOrder + i, rowTaisakuYouhi, youText);
            // Without condition III only the 5th and 7th orders call for sheet 2.
            if (joukenIII)
                outcome = hanteiOrderAbove;
            else if (i < 2)
                outcome = hanteiOrder5or7Above;
        }
    }
    if (!joukenIII)
        Label102->setText(outcome == hanteiOrder5or7Above ? bunSheet2 : bunWithinWithoutIII);
    else if (outcome == hanteiOrderAbove)
        Label102->setText(bunSheet2);
    hantei = outcome;
}

void TForm1::Button12Click() {
    const int savedRow = uy1;
    // The current row is given back however the judgement ends.
    struct RestoreRow {
        TForm1& form;
        int row;
        ~RestoreRow() { form.uy1 = row; }
    } restore{*this, savedRow};

    bool rowFailed = false;
    for (int row = 0; row < kiki::rowCount; ++row) {
        uy1 = row;
        if (!calculateRow()) rowFailed = true;
    }

    // The judgement has no guard: a text that is not a number stops the whole
    // calculation here with the run-time's message, and the outcome shown
    // stays as it was. A named row that could not be computed leaves the
    // totals incomplete, so no judgement is made from them.
    if (rowFailed)
        withholdJudgement(*this);
    else
        Button30Click();

    switch (hantei) {
        case hanteiSheet1Ends:
            Panel44->setVisible(false);
            platform::setColour(Label102, QPalette::WindowText, kBlue);
            Button5->setEnabled(false);
            break;
        case hanteiOrder5or7Above:
        case hanteiOrderAbove:
            Panel44->setVisible(true);
            platform::setColour(Label102, QPalette::WindowText, kRed);
            Button5->setEnabled(true);
            break;
        case hanteiUserChecks:
            Panel44->setVisible(true);
            platform::setColour(Label102, QPalette::WindowText, kGreen);
            Button5->setEnabled(true);
            break;
    }
}

void TForm1::CheckBox3Click() {
    // Without condition II (not a building) there is no correction factor.
    if (!CheckBox3->isChecked()) Edit4->setText(QStringLiteral("1"));
}
