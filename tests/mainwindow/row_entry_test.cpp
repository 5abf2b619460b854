// The row entry from the equipment grid: the missing contract power asked for
// first (then β and a continuous calculation), the entry dialog filled from
// the row, the rates of a class-"10" row, and the calculation afterwards.
// The dialogs are the program's own, driven by scripts in place of the user.
#include "dialogs/B_hosei.h"
#include "dialogs/Form2.h"
#include "dialogs/Input.h"
#include "dialogs/Unit5.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

// One row's cells as put() writes them. Members left out of a brace list keep their defaults, so a
// five-value initializer leaves ki and all eight rates empty.
struct Row {
    QString name;
    QString capacity;  // ②
    QString units;     // ③
    QString klass;     // ⑤
    QString kadou;
    QString ki = {};
    std::array<QString, 8> rates = {};
};

// Writes only these cells of the main grid's row: name to column 1, capacity to 5, units to 6,
// class to 8, ki to 9, the eight rates to 21 through 28, and kadou to 30. Columns 2–4, 7 and 10
// onward, apart from those, are left as they were.
void put(int row, const Row& r) {
    auto* g = Form1->StringGrid1;
    g->setCell(1, row, r.name);
    g->setCell(5, row, r.capacity);
    g->setCell(6, row, r.units);
    g->setCell(8, row, r.klass);
    g->setCell(9, row, r.ki);
    for (int i = 0; i < 8; ++i) g->setCell(21 + i, row, r.rates[i]);
    g->setCell(30, row, r.kadou);
}

// Reads back the eight rate cells, columns 21 to 28, that put() writes.
std::array<QString, 8> ratesOf(int row) {
    std::array<QString, 8> rates;
    for (int i = 0; i < 8; ++i) rates[i] = Form1->StringGrid1->cell(21 + i, row);
    return rates;
}

// Row 0 of the classification dialog's grid, columns 1 to 8. Column 0 of that row holds the
// conversion factor and is checked on its own, for example "2.5" for a row whose ki is 2.5.
std::array<QString, 8> syogenInputRow() {
    std::array<QString, 8> rates;
    for (int i = 0; i < 8; ++i) rates[i] = syogen->StringGrid1->cell(1 + i, 0);
    return rates;
}

// Rates a class-"10" row carries as its own. The calculation of a class-"10" row is expected to
// leave them untouched.
const std::array<QString, 8> kMakerRates = {QStringLiteral("50"), QStringLiteral("30"), QStringLiteral("10"),
                                            QStringLiteral("5"),  QStringLiteral("3"),  QStringLiteral("2"),
                                            QStringLiteral("1"),  QStringLiteral("1")};
// The rates the calculation writes for a class-"31" row. They are also what Form1->rates() holds
// after such a row is the last one computed.
const std::array<QString, 8> kClass31Rates = {QStringLiteral("65.0"), QStringLiteral("41.0"), QStringLiteral("8.5"),
                                              QStringLiteral("7.7"),  QStringLiteral("4.3"),  QStringLiteral("3.1"),
                                              QStringLiteral("2.6"),  QStringLiteral("1.8")};

// The double-click handler takes its row from uy1, not from the signal, so uy1 is set first. The
// tests below show that rows 0 to 19 open the entry, while -1 and 20 do nothing.
void doubleClick(int row) {
    Form1->uy1 = row;
    emit Form1->StringGrid1->gridDoubleClicked();
}

// Each test gets its dialogs through the fixture's responder. Scripts are consumed one per shown
// dialog, in the order they were queued, and a script's return value is that dialog's result.
class RowEntryTest : public ProgramTest {
protected:
    // The names of the dialogs in the order they were shown.
    std::vector<std::string> shown() const {
        // Built from objectName, so the expected lists below compare names such as "Form5",
        // "HOSEI", "inp" and "syogen".
        std::vector<std::string> names;
        for (QDialog* d : responder.dialogs) names.push_back(d->objectName().toStdString());
        return names;
    }
};

}  // namespace

// Row 2 has capacity 100 and 2 units. Clearing Edit4 together with an empty Edit3 sends the road
// through the contract-power dialog, then β, then a calculation.
TEST_F(RowEntryTest, MissingContractPowerIsAskedForThenBetaAndACalculationBeforeTheEntry) {
    put(2, {QStringLiteral("インバータ"), QStringLiteral("100"), QStringLiteral("2"), QStringLiteral("31"),
            QStringLiteral("60")});
    Form1->Edit4->clear();

    responder.script([&](QDialog*) {               // the contract-power dialog
        EXPECT_EQ(responder.messages.size(), 1u);  // the message came first
        // The value typed here is what reaches Form1->Edit3 and HOSEI->Edit3 as "535", checked in
        // the next script.
        Form5->Edit20->setText(QStringLiteral("1075"));
        Form5->Button30Click();
        platform::userClick(Form5->Button1);
        return 1;
    });
    responder.script([&](QDialog*) {  // the correction-factor dialog
        EXPECT_EQ(Form1->Edit3->text(), QStringLiteral("535"));
        EXPECT_EQ(HOSEI->Edit3->text(), QStringLiteral("535"));
        EXPECT_EQ(HOSEI->Edit1->text(), QStringLiteral("0.90"));  // computed before it opened
        // Column 7 is still empty, which proves the calculation runs only after HOSEI closes.
        EXPECT_TRUE(Form1->StringGrid1->cell(7, 2).isEmpty());    // no calculation yet
        platform::userClick(HOSEI->Button2);
        return 1;
    });
    responder.script([&](QDialog*) {  // the entry dialog, after the calculation
        EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("0.90"));
        // 200.00 is capacity 100 times the 2 units that put() wrote.
        EXPECT_EQ(Form1->StringGrid1->cell(7, 2), QStringLiteral("200.00"));
        // The label shows the 1-based row number, so row 2 reads "3".
        EXPECT_EQ(inp->Label1->text(), QStringLiteral("3"));
        EXPECT_EQ(inp->ComboBox1->currentText(), QStringLiteral("インバータ"));
        // Changing the units to 3 lets the calculation after the entry give 100 × 3 = 300.00,
        // checked below.
        inp->Edit6->setText(QStringLiteral("3"));
        platform::userClick(inp->Button1);  // "登録"
        return 1;
    });
    doubleClick(2);

    // Only the first script checks the message count, so this also fixes the order: message,
    // Form5, HOSEI, then inp.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Form5", "HOSEI", "inp"}));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Information);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("契約電力を入力して下さい。"));
    EXPECT_EQ(responder.messages[0].buttons, platform::ButtonOk);
    // Zero pending scripts means every queued script was used by a dialog.
    EXPECT_EQ(responder.pendingScripts(), 0u);
    // The calculation after the entry saw the registered row.
    EXPECT_EQ(Form1->StringGrid1->cell(6, 2), QStringLiteral("3"));
    EXPECT_EQ(Form1->StringGrid1->cell(7, 2), QStringLiteral("300.00"));
    EXPECT_EQ(Form1->StringGrid1->cell(10, 2), QStringLiteral("1,020.00"));
    // After a registered entry, focus ends on Edit5, and uy1 still names the edited row.
    EXPECT_EQ(Form1->focusWidget(), Form1->Edit5);
    EXPECT_EQ(Form1->uy1, 2);
}

// The Form5 script clears Edit1 and returns 0. The road still goes on to HOSEI and inp, but Edit3
// stays empty.
TEST_F(RowEntryTest, EmptyContractPowerFromItsDialogIsAskedForAgainNextTime) {
    responder.script([](QDialog*) {
        Form5->Edit1->clear();
        return 0;  // closed by its close box
    });
    doubleClick(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Form5", "HOSEI", "inp"}));
    EXPECT_TRUE(Form1->Edit3->text().isEmpty());
    EXPECT_TRUE(HOSEI->Edit3->text().isEmpty());

    // The second click runs with no script left. It still shows the message again and records the
    // same three dialogs, giving 2 messages and 6 dialogs in all.
    doubleClick(0);
    EXPECT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(shown().size(), 6u);
}

// With Edit3 set, the road skips the message, Form5 and HOSEI and goes straight to the entry.
// Edit4 and HOSEI's 0.77 act as sentinels to show β is not recomputed.
TEST_F(RowEntryTest, PresentContractPowerOpensTheEntryAtOnceAndRecalculatesHoweverItCloses) {
    Form1->Edit3->setText(QStringLiteral("500"));
    Form1->Edit4->setText(QStringLiteral("0.9"));
    HOSEI->Edit1->setText(QStringLiteral("0.77"));
    put(0, {QStringLiteral("空調機"), QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("31"),
            QStringLiteral("60")});
    responder.script([](QDialog*) {
        // The units cell is changed to 4 while the dialog is open. The recalculation after closing
        // then reads the grid again: 50 × 4 = 200.00.
        Form1->StringGrid1->setCell(6, 0, QStringLiteral("4"));  // changed behind the dialog's back
        return 0;                                                // closed without "登録"
    });
    doubleClick(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"inp"}));
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(Form1->StringGrid1->cell(7, 0), QStringLiteral("200.00"));
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("0.9"));
    EXPECT_EQ(HOSEI->Edit1->text(), QStringLiteral("0.77"));  // no β computed on this road
}

TEST_F(RowEntryTest, EntryDialogIsFilledFromTheRow) {
    Form1->Edit3->setText(QStringLiteral("500"));
    auto* g = Form1->StringGrid1;
    struct Case {
        const char* what;
        int row;
        QString phases;
        QString capacity;
        QString transformer;
        bool radio1Before;
        QString expectedPhases;
        QString expectedCapacity;
        bool radio1;
        bool radio2;
    };
    // Phases that are empty or a blank become "3", and a right-aligned capacity loses its leading
    // spaces. A transformer cell that is empty or an ideographic blank selects RadioButton1, "1"
    // selects RadioButton2, and any other text keeps whichever button was checked before.
    const Case cases[] = {
        {"phases empty, capacity right-aligned, transformer empty", 4, QString(), QStringLiteral("  1,234.50"),
         QString(), false, QStringLiteral("3"), QStringLiteral("1,234.50"), true, false},
        {"phases blank, transformer No.2", 5, QStringLiteral(" "), QStringLiteral("      5.00"), QStringLiteral("1"),
         true, QStringLiteral("3"), QStringLiteral("5.00"), false, true},
        {"phases given, ideographic blank counts as No.1", 6, QStringLiteral("1"), QStringLiteral("7.5"),
         QStringLiteral("　"), false, QStringLiteral("1"), QStringLiteral("7.5"), true, false},
        {"another transformer text leaves the choice", 7, QStringLiteral("3"), QString(), QStringLiteral("2"), false,
         QStringLiteral("3"), QString(), false, true},
    };
    for (const Case& c : cases) {
        g->setCell(1, c.row, QStringLiteral("機器"));
        g->setCell(2, c.row, QStringLiteral("メーカー"));
        g->setCell(3, c.row, QStringLiteral("ABC-1"));
        g->setCell(4, c.row, c.phases);
        g->setCell(5, c.row, c.capacity);
        g->setCell(6, c.row, QStringLiteral("2"));
        g->setCell(8, c.row, QStringLiteral("31"));
        g->setCell(9, c.row, QStringLiteral("3.4"));
        g->setCell(30, c.row, QStringLiteral("60"));
        g->setCell(31, c.row, c.transformer);
        // This sets the radio state before the click, so the "2" case can show the choice is left
        // alone.
        platform::setChecked(c.radio1Before ? inp->RadioButton1 : inp->RadioButton2, true);

        responder.script([&](QDialog*) {
            EXPECT_EQ(inp->Label1->text(), QString::number(c.row + 1)) << c.what;
            EXPECT_EQ(inp->ComboBox1->currentText(), QStringLiteral("機器")) << c.what;
            EXPECT_EQ(inp->ComBoBox2->currentText(), QStringLiteral("メーカー")) << c.what;
            EXPECT_EQ(inp->Edit3->text(), QStringLiteral("ABC-1")) << c.what;
            EXPECT_EQ(inp->Edit4->text(), c.expectedPhases) << c.what;
            EXPECT_EQ(inp->Edit5->text(), c.expectedCapacity) << c.what;
            EXPECT_EQ(inp->Edit6->text(), QStringLiteral("2")) << c.what;
            EXPECT_EQ(inp->Edit7->text(), QStringLiteral("31")) << c.what;
            EXPECT_EQ(inp->Edit8->text(), QStringLiteral("3.4")) << c.what;
            EXPECT_EQ(inp->Edit9->text(), QStringLiteral("60")) << c.what;
            EXPECT_EQ(inp->RadioButton1->isChecked(), c.radio1) << c.what;
            EXPECT_EQ(inp->RadioButton2->isChecked(), c.radio2) << c.what;
            // Not of the user's class: the classification dialog's input row is empty.
            EXPECT_TRUE(syogen->StringGrid1->cell(0, 0).isEmpty()) << c.what;
            return 0;
        });
        // Seeding the classification grid before each click lets the check inside the script show
        // that a class-"31" row clears it.
        syogen->StringGrid1->setCell(0, 0, QStringLiteral("left over"));
        doubleClick(c.row);
    }
    EXPECT_EQ(responder.pendingScripts(), 0u);
}

TEST_F(RowEntryTest, AnEmptyRowOpensWithItsRowNumberAndEmptyFields) {
    Form1->Edit3->setText(QStringLiteral("500"));
    // Values left from an earlier entry. For an empty row the dialog must clear them, while phases
    // still default to "3".
    inp->ComboBox1->setCurrentText(QStringLiteral("前の機器"));
    inp->Edit9->setText(QStringLiteral("55"));
    responder.script([](QDialog*) {
        EXPECT_EQ(inp->Label1->text(), QStringLiteral("20"));
        EXPECT_TRUE(inp->ComboBox1->currentText().isEmpty());
        EXPECT_EQ(inp->Edit4->text(), QStringLiteral("3"));
        EXPECT_TRUE(inp->Edit5->text().isEmpty());
        EXPECT_TRUE(inp->Edit9->text().isEmpty());
        return 0;
    });
    doubleClick(19);
    EXPECT_TRUE(Form1->StringGrid1->cell(1, 19).isEmpty());  // nothing registered
}

// A class-"10" row keeps the maker's rates it holds unless the classification
// dialog chooses class "10" anew; the rates of the row computed last (here a
// class-"31" row further down) never reach it.
TEST_F(RowEntryTest, UserClassRowKeepsItsOwnRatesWithoutTheClassificationDialog) {
    Form1->Edit3->setText(QStringLiteral("500"));
    Form1->Edit4->setText(QStringLiteral("0.9"));
    put(0, {QStringLiteral("メーカー申請機器"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("100"), QStringLiteral("2.5"), kMakerRates});
    put(1, {QStringLiteral("空調機"), QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("31"),
            QStringLiteral("60")});
    // Computes every row. Row 1, class "31", is computed last and leaves its rates in
    // Form1->rates(), which the assertion below confirms.
    Form1->Button12Click();
    ASSERT_EQ(*Form1->rates()[0], QStringLiteral("65.0"));  // left by the last row computed

    responder.script([](QDialog*) {
        // The row's ki and its own rates are copied into the classification dialog's input row
        // before the entry opens.
        EXPECT_EQ(syogen->StringGrid1->cell(0, 0), QStringLiteral("2.5"));
        EXPECT_EQ(syogenInputRow(), kMakerRates);
        inp->Edit3->setText(QStringLiteral("MX-200"));
        platform::userClick(inp->Button1);  // "登録" without the classification dialog
        return 1;
    });
    doubleClick(0);
    EXPECT_EQ(Form1->StringGrid1->cell(3, 0), QStringLiteral("MX-200"));
    EXPECT_EQ(ratesOf(0), kMakerRates);
    EXPECT_EQ(Form1->StringGrid1->cell(9, 0), QStringLiteral("2.5"));
    // Row 1 keeps its class-"31" rates, so the entry touched only row 0.
    EXPECT_EQ(ratesOf(1), kClass31Rates);

    // Closed without "登録" as well.
    responder.script([](QDialog*) { return 0; });
    doubleClick(0);
    EXPECT_EQ(ratesOf(0), kMakerRates);
}

TEST_F(RowEntryTest, UserClassChosenAnewTakesTheRatesOfTheClassificationDialog) {
    Form1->Edit3->setText(QStringLiteral("500"));
    Form1->Edit4->setText(QStringLiteral("0.9"));
    put(0, {QStringLiteral("メーカー申請機器"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("100"), QStringLiteral("2.5"), kMakerRates});
    put(1, {QStringLiteral("空調機"), QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("31"),
            QStringLiteral("60")});
    const std::array<QString, 8> newRates = {QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("8"),
                                             QStringLiteral("4"),  QStringLiteral("2"),  QStringLiteral("1"),
                                             QStringLiteral("-"),  QStringLiteral("-")};

    // Clicking Button2 opens the classification dialog inside this script. The next queued script
    // handles it before control returns here, so Edit7 and Edit8 already show its choice.
    responder.script([](QDialog*) {         // the entry dialog
        platform::userClick(inp->Button2);  // "回路種別"
        EXPECT_EQ(inp->Edit7->text(), QStringLiteral("10"));
        EXPECT_EQ(inp->Edit8->text(), QStringLiteral("2.0"));
        platform::userClick(inp->Button1);
        return 1;
    });
    responder.script([&](QDialog*) {  // the classification dialog, opened from the entry dialog
        // Column 0 of the input row becomes the entry's conversion factor, which is why Edit8
        // reads "2.0".
        syogen->StringGrid1->setCell(0, 0, QStringLiteral("2.0"));
        for (int i = 0; i < 8; ++i) syogen->StringGrid1->setCell(1 + i, 0, newRates[i]);
        platform::userClick(syogen->Button20);  // class "10"
        return 1;
    });
    doubleClick(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"inp", "syogen"}));
    EXPECT_EQ(ratesOf(0), newRates);
    EXPECT_EQ(Form1->StringGrid1->cell(9, 0), QStringLiteral("2.0"));
    // The calculation after the entry used them: order 23 has no rate.
    EXPECT_EQ(Form1->StringGrid1->cell(19, 0), QStringLiteral("-    "));
    EXPECT_EQ(ratesOf(1), kClass31Rates);
}

// An entry left by the close box changes nothing in the row, whatever class
// was picked in the classification dialog meanwhile.
TEST_F(RowEntryTest, EntryClosedWithoutRegisteringLeavesAUserClassRowAsItWas) {
    Form1->Edit3->setText(QStringLiteral("500"));
    Form1->Edit4->setText(QStringLiteral("0.9"));
    const std::array<QString, 8> newRates = {QStringLiteral("40"), QStringLiteral("20"), QStringLiteral("8"),
                                             QStringLiteral("4"),  QStringLiteral("2"),  QStringLiteral("1"),
                                             QStringLiteral("-"),  QStringLiteral("-")};
    struct Case {
        const char* what;
        QString klass;
        std::function<void()> pick;  // what the user does in the classification dialog
    };
    const Case cases[] = {
        {"class 31 picked", QStringLiteral("31"),
         [] {
             for (QPushButton* b : syogen->classButtons)
                 if (b->text() == QStringLiteral("31")) platform::userClick(b);
         }},
        {"class 10 picked anew with other rates", QStringLiteral("10"),
         [&] {
             syogen->StringGrid1->setCell(0, 0, QStringLiteral("2.0"));
             for (int i = 0; i < 8; ++i) syogen->StringGrid1->setCell(1 + i, 0, newRates[i]);
             platform::userClick(syogen->Button20);
         }},
    };
    // Each case restores row 0 and recomputes it, then snapshots columns 0 to 34 so that any
    // change made by the closed entry shows up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(0, {QStringLiteral("メーカー申請機器"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("10"),
                QStringLiteral("100"), QStringLiteral("2.5"), kMakerRates});
        Form1->Button12Click();
        std::vector<QString> before;
        for (int col = 0; col < 35; ++col) before.push_back(Form1->StringGrid1->cell(col, 0));

        // Returning 0 after Button2 closes the entry as if by its close box, after the
        // classification dialog has already changed Edit7.
        responder.script([](QDialog*) {  // the entry dialog
            platform::userClick(inp->Button2);
            return 0;  // then closed by its close box
        });
        responder.script([&](QDialog*) {  // the classification dialog
            c.pick();
            return 1;
        });
        doubleClick(0);
        ASSERT_EQ(responder.pendingScripts(), 0u);
        // The dialog did change Edit7, yet the loop below requires every column of row 0 to match
        // the snapshot.
        EXPECT_EQ(inp->Edit7->text(), c.klass);  // the dialog did take the class
        for (int col = 0; col < 35; ++col) EXPECT_EQ(Form1->StringGrid1->cell(col, 0), before[col]) << "column " << col;
    }
}

TEST_F(RowEntryTest, RowTurnedIntoTheUserClassByTypingKeepsItsOwnRates) {
    Form1->Edit3->setText(QStringLiteral("500"));
    Form1->Edit4->setText(QStringLiteral("0.9"));
    put(0, {QStringLiteral("機器A"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("32"),
            QStringLiteral("100")});
    put(1, {QStringLiteral("空調機"), QStringLiteral("50"), QStringLiteral("1"), QStringLiteral("31"),
            QStringLiteral("60")});
    Form1->Button12Click();
    // The class-"32" rates the calculation wrote are captured so they can be compared after the
    // class is typed as "10".
    const std::array<QString, 8> class32Rates = ratesOf(0);
    responder.script([](QDialog*) {
        inp->Edit7->setText(QStringLiteral("10"));  // typed, no classification dialog
        platform::userClick(inp->Button1);
        return 1;
    });
    doubleClick(0);
    // The typed class reaches column 8, but the rates stay those of class "32" rather than being
    // taken from anywhere else.
    EXPECT_EQ(Form1->StringGrid1->cell(8, 0), QStringLiteral("10"));
    EXPECT_EQ(ratesOf(0), class32Rates);
}

TEST_F(RowEntryTest, DoubleClickWithoutACurrentRowDoesNothing) {
    put(0, {QStringLiteral("機器"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("100"), QStringLiteral("2.5"), kMakerRates});
    // Neither row opens anything. With Edit3 empty, even the contract-power message would have
    // shown up in the records if the road had started.
    doubleClick(-1);
    doubleClick(20);
    EXPECT_TRUE(responder.dialogs.empty());
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_TRUE(Form1->Edit3->text().isEmpty());
    EXPECT_TRUE(Form1->StringGrid1->cell(7, 0).isEmpty());  // no calculation either
}

TEST_F(RowEntryTest, TableButtonShowsTheCorrectionFactorDialogWithoutComputing) {
    // Edit3 and HOSEI's Edit3 disagree (1000 against 300), and HOSEI->Edit1 is set to 1.00. Since
    // both survive unchanged, the button opens HOSEI without recomputing or copying the contract
    // power.
    Form1->Edit3->setText(QStringLiteral("1000"));
    HOSEI->Edit3->setText(QStringLiteral("300"));
    HOSEI->Edit1->setText(QStringLiteral("1.00"));
    responder.script([](QDialog*) {
        EXPECT_EQ(HOSEI->Edit1->text(), QStringLiteral("1.00"));
        platform::userClick(HOSEI->Button5);  // "0.85"
        return 1;
    });
    EXPECT_EQ(Form1->Button4->text(), QStringLiteral("表202-3-3"));
    platform::userClick(Form1->Button4);
    EXPECT_EQ(shown(), (std::vector<std::string>{"HOSEI"}));
    // Button5's value goes into Form1->Edit4 when the dialog is answered.
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("0.85"));
    EXPECT_EQ(HOSEI->Edit3->text(), QStringLiteral("300"));
}

// The road has no guard of its own: a judgement that fails on a conversion
// factor typed as text (in a row without a name, which is not computed but
// is read by the judgement) shows the run-time's message and ends the road
// there.
TEST_F(RowEntryTest, FailingJudgementEndsTheRoadWhereItFails) {
    const QString failure = QStringLiteral("'abc' は浮動小数点数ではありません");
    put(0, {QStringLiteral("メーカー申請機器"), QStringLiteral("20"), QStringLiteral("1"), QStringLiteral("10"),
            QStringLiteral("100"), QStringLiteral("2.5"), kMakerRates});
    // Row 5 has no name, so it is not computed, but the judgement reads its text conversion factor
    // and fails.
    Form1->StringGrid1->setCell(9, 5, QStringLiteral("abc"));

    // Contract power missing: the calculation after β fails, so the entry
    // dialog never opens and the focus stays where it was.
    responder.script([](QDialog*) {
        // Only Form5 is scripted here. HOSEI is shown with no script, and the failing calculation
        // after it gives the second message, the first being the contract-power request.
        Form5->Edit1->setText(QStringLiteral("500"));
        return 1;
    });
    doubleClick(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Form5", "HOSEI"}));
    ASSERT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(responder.messages[1].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[1].text, failure);
    EXPECT_EQ(Form1->Edit3->text(), QStringLiteral("500"));
    EXPECT_NE(Form1->focusWidget(), Form1->Edit5);

    // Contract power present: the entry dialog opens, the calculation after
    // it fails with the same message.
    responder.dialogs.clear();
    responder.messages.clear();
    doubleClick(0);
    EXPECT_EQ(shown(), (std::vector<std::string>{"inp"}));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].text, failure);
}
