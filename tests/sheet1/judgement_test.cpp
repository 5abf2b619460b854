// The judgement of sheet 1 through the continuous calculation: the case of
// the conditions, the two steps, the verdicts per order, what each case
// clears, and the outcome shown (marker, sheet-2 button, sentence colour).
#include <QColor>
#include <QPalette>
#include <array>
#include <string>
#include <string_view>

#include "platform/errors.h"
#include "platform/events.h"
#include "sheet1_fixture.h"

namespace {

// These are the sentences Label102 must show in full, decoded from UTF-8. They cover the end by
// condition IV, the two first-step ends, the two second-step ends, the call for sheet 2 and the
// case the user has to check.
const char* const bunJoukenIV = "換算係数Ki=1.8を超える機器が無いので検討終了";
const char* const bunFirstStepPo = "等価容量の合計Po<=限度値なので検討終了";
const char* const bunFirstStepPoDash = "等価容量の合計に低減係数を乗じた値⑧'<=限度値なので検討終了";
const char* const bunWithinWithoutIII = "高調波流出電流<=上限値なので検討終了";
const char* const bunWithinWithIII = "低減係数γnを乗じた高調波流出電流⑭<=上限値なので検討終了";
const char* const bunSheet2 = "機器の変更若しくは詳細計算【計算書(2)】が必要となります。";
const char* const bunUserChecks = "想定外のパターンになりますのでご自身でご確認下さい";

// Class "10" with Ki 2.0 and every rate 0.1 % except one order at 50 %.
Appliance oneLargeOrder(int position) {
    // `position` picks which of the eight rates is 50 %. In the cases below, position 1 is order
    // 7, position 2 is order 11 and position 6 is order 23.
    Appliance a{"特注機"_q, "100"_q, "1"_q, "10"_q, "100"_q, "2.0"_q, {}};
    for (int i = 0; i < 8; ++i) a.rates[i] = i == position ? "50"_q : "0.1"_q;
    return a;
}

// A class 11 appliance with the given capacity; Ki and the rates are left to Appliance's defaults.
Appliance class11(const char* kva) { return {"インバータ"_q, QString::fromLatin1(kva), "1"_q, "11"_q, "100"_q}; }

}  // namespace

class JudgementTest : public Sheet1Test {
protected:
    // Condition II is CheckBox3 and condition III is CheckBox2, which is not the boxes' number
    // order.
    void conditions(bool I, bool II, bool III) {
        platform::setChecked(form.CheckBox1, I);
        platform::setChecked(form.CheckBox3, II);
        platform::setChecked(form.CheckBox2, III);
    }
    // The sentence's colour is the WindowText colour of Label102's palette.
    QColor sentenceColour() const { return form.Label102->palette().color(QPalette::WindowText); }

    // Any outcome other than hanteiSheet1Ends calls for sheet 2, so Panel44 shows and Button5 is
    // enabled. The sentence is blue for a sheet-1 end, green for the user's own check and red
    // otherwise.
    void expectOutcome(THantei hantei, const char* sentence) {
        EXPECT_EQ(form.hantei, hantei);
        EXPECT_EQ(form.Label102->text(), QString::fromUtf8(sentence));
        const bool sheet2 = hantei != hanteiSheet1Ends;
        EXPECT_EQ(platform::isShown(form.Panel44), sheet2);
        EXPECT_EQ(form.Button5->isEnabled(), sheet2);
        const QColor expected = hantei == hanteiSheet1Ends   ? QColor(0, 0, 255)
                                : hantei == hanteiUserChecks ? QColor(0, 128, 0)
                                                             : QColor(255, 0, 0);
        EXPECT_EQ(sentenceColour(), expected);
    }
};

TEST_F(JudgementTest, EachCaseGivesItsOutcome) {
    struct Case {
        const char* what;
        bool I, II, III;
        std::vector<Appliance> rows;
        const char* keiyaku;
        const char* beta;
        THantei hantei;
        const char* sentence;
        const char* flag;
        std::vector<QString> verdicts;
    };
    // Eight empty texts: the verdict row when no second step was judged.
    const std::vector<QString> none = eight("");
    // With 6.6kV and a contract power of 1000 the limit is 50. A class 11 appliance at 50 kVA ends
    // with Po at the limit. At 55 kVA, Po is above the limit, but with III ⑧' is 49.5; without III
    // the same 55 goes to the second step. Classes 32 and 33 alone bring condition IV.
    const Case cases[] = {
        {"IV, no appliance", true, true, true, {}, "1000", "1", hanteiSheet1Ends, "", "", none},
        {"IV, only Ki 1.8",
         true,
         true,
         true,
         {{"A"_q, "10"_q, "1"_q, "32"_q, "100"_q}, {"B"_q, "10"_q, "1"_q, "33"_q, "100"_q}},
         "1000",
         "1",
         hanteiSheet1Ends,
         bunJoukenIV,
         "",
         none},
        {"first step ends at Po equal to the limit",
         true,
         true,
         false,
         {class11("50")},
         "1000",
         "1",
         hanteiSheet1Ends,
         bunFirstStepPo,
         "否",
         none},
        {"first step ends with III",
         true,
         true,
         true,
         {class11("55")},
         "1000",
         "1",
         hanteiSheet1Ends,
         bunFirstStepPoDash,
         "否",
         none},
        // ⑧' is 49.5 here, so the totals said 否; the second step is made all the same.
        {"second step without III, within",
         true,
         true,
         false,
         {class11("55")},
         "1000",
         "1",
         hanteiSheet1Ends,
         bunWithinWithoutIII,
         "要",
         eight("否")},
        {"without III, only order 11 above",
         true,
         true,
         false,
         {oneLargeOrder(2)},
         "2000",
         "1",
         hanteiSheet1Ends,
         bunWithinWithoutIII,
         "要",
         texts({"否", "否", "要", "否", "否", "否", "否", "否"})},
        {"without III, order 5 above",
         true,
         true,
         false,
         {class11("100")},
         "200",
         "1",
         hanteiOrder5or7Above,
         bunSheet2,
         "要",
         texts({"要", "要", "要", "要", "否", "否", "否", "否"})},
        {"without III, order 7 alone above",
         true,
         true,
         false,
         {oneLargeOrder(1)},
         "1000",
         "1",
         hanteiOrder5or7Above,
         bunSheet2,
         "要",
         texts({"否", "要", "否", "否", "否", "否", "否", "否"})},
        {"with III, every order within",
         true,
         true,
         true,
         {class11("100")},
         "2000",
         "1",
         hanteiSheet1Ends,
         bunWithinWithIII,
         "要",
         eight("否")},
        {"with III, only order 23 above",
         true,
         true,
         true,
         {oneLargeOrder(6)},
         "2000",
         "1",
         hanteiOrderAbove,
         bunSheet2,
         "要",
         texts({"否", "否", "否", "否", "否", "否", "要", "否"})},
        {"with III, every order above",
         true,
         true,
         true,
         {class11("100")},
         "1",
         "1",
         hanteiOrderAbove,
         bunSheet2,
         "要",
         eight("要")},
        {"other, I cleared",
         false,
         true,
         true,
         {class11("100")},
         "2000",
         "1",
         hanteiUserChecks,
         bunUserChecks,
         "要",
         none},
        {"other, II cleared",
         true,
         false,
         false,
         {class11("100")},
         "2000",
         "0.9",
         hanteiUserChecks,
         bunUserChecks,
         "要",
         none},
        {"other, I cleared, flag of the totals kept",
         false,
         true,
         true,
         {class11("50")},
         "2000",
         "1",
         hanteiUserChecks,
         bunUserChecks,
         "否",
         none},
        // Nothing left to compare: the user has to check.
        {"with III, β unreadable",
         true,
         true,
         true,
         {class11("100")},
         "2000",
         "",
         hanteiUserChecks,
         bunUserChecks,
         "要",
         none},
        {"without III, contract power unreadable",
         true,
         true,
         false,
         {class11("100")},
         "abc",
         "1",
         hanteiUserChecks,
         bunUserChecks,
         "要",
         none},
        {"with III, contract power unreadable",
         true,
         true,
         true,
         {class11("100")},
         "2 000",
         "1",
         hanteiUserChecks,
         bunUserChecks,
         "要",
         none},
    };
    // Each case starts from an empty table with its own conditions and header.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearTable();
        conditions(c.I, c.II, c.III);
        header("6.6kV"_q, QString::fromLatin1(c.keiyaku), QString::fromLatin1(c.beta));
        for (std::size_t r = 0; r < c.rows.size(); ++r) put(static_cast<int>(r), c.rows[r]);
        // Leftovers of the previous case must not decide this one.
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i < 8; ++i) form.StringGrid2->setCell(3 + i, row, QString());
        // The limits in row 0 of StringGrid3 and the cell in column 1 of row 3 of StringGrid2 are
        // emptied as well.
        for (int i = 0; i < 8; ++i) form.StringGrid3->setCell(1 + i, 0, QString());
        form.StringGrid2->setCell(1, 3, QString());

        // Runs the calculation and the judgement together, as every case needs its figures
        // computed.
        form.Button12Click();
        expectOutcome(c.hantei, c.sentence);
        EXPECT_EQ(step2Youhi(), QString::fromUtf8(c.flag));
        EXPECT_EQ(totalsRow(3), c.verdicts);
        // CheckBox4 is ticked exactly when the condition IV sentence shows or the table is empty;
        // the empty table ends with no sentence at all.
        EXPECT_EQ(form.CheckBox4->isChecked(), std::string_view(c.sentence) == bunJoukenIV || c.rows.empty());
    }
}

// Condition IV after a full run: everything the judgement weighs is emptied, while the capacity ④
// and sheet 2's figures stay.
TEST_F(JudgementTest, ConditionIVClearsEverythingComputed) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(0, class11("100"));
    form.Button12Click();
    ASSERT_EQ(form.hantei, hanteiSheet1Ends);
    ASSERT_EQ(po(), "100.0"_q);

    // Class 32 on the same row brings condition IV on the next run.
    form.StringGrid1->setCell(8, 0, "32"_q);
    form.Button12Click();
    EXPECT_TRUE(form.CheckBox4->isChecked());
    EXPECT_EQ(kiki(7, 0), "100.00"_q);  // ④ stays
    for (int col = 10; col <= 20; ++col) EXPECT_EQ(kiki(col, 0), QString()) << "column " << col;
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(form.StringGrid2->cell(1, row), QString()) << "row " << row;
        EXPECT_EQ(totalsRow(row), eight("")) << "row " << row;
    }
    EXPECT_EQ(jougenRow(), eight(""));
    // Sheet 2 keeps what the totals wrote.
    EXPECT_FALSE(sheet2(0, 0).isEmpty());
    EXPECT_EQ(sheet2(2, 0), "3500.0"_q);
    expectOutcome(hanteiSheet1Ends, bunJoukenIV);
}

// Two class 11 rows of 20 kVA give Po 40.0 and, with III as the fixture leaves it, ⑧' 36.0. Both
// are within the limit 50, so only column 10 keeps its figure in each row.
TEST_F(JudgementTest, FirstStepEndKeepsOnlyTheEquivalentCapacities) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(0, class11("20"));
    put(1, class11("20"));
    form.Button12Click();
    for (int row : {0, 1}) {
        EXPECT_EQ(kiki(10, row), "20.00"_q);
        for (int col = 11; col <= 20; ++col) EXPECT_EQ(kiki(col, row), QString()) << "column " << col;
    }
    EXPECT_EQ(po(), "40.0"_q);
    EXPECT_EQ(poDash(), "36.0"_q);
    EXPECT_EQ(gendoti(), "50"_q);
    for (int row = 0; row < 4; ++row) EXPECT_EQ(totalsRow(row), eight("")) << "row " << row;
    EXPECT_EQ(jougenRow(), eight(""));
    expectOutcome(hanteiSheet1Ends, bunFirstStepPoDash);
}

TEST_F(JudgementTest, SecondStepWithoutIIIComparesThePlainSumAndDropsTheReducedOne) {
    // ⑫ 5th 1530.9 is above 1400 while ⑬ after β 0.9 (1377.8) would be within.
    conditions(true, true, false);
    header("6.6kV"_q, "400"_q, "0.9"_q);
    put(0, class11("100"));
    form.Button12Click();
    // ⑫ decides the 5th order alone, so its verdict is 要, and ⑧' and totals row 2 stay empty.
    EXPECT_EQ(totals(3, 0), "要"_q);
    EXPECT_EQ(poDash(), QString());
    EXPECT_EQ(totalsRow(2), eight(""));
    // ⑬ is still shown, 1530.9 × 0.9 rounded to 1377.8, though without III it does not decide.
    EXPECT_EQ(totals(1, 0), "1377.8"_q);
    expectOutcome(hanteiOrder5or7Above, bunSheet2);
}

// A first run gives all 否. Emptying Edit4, the β, must not leave those verdicts or st2_II5 behind.
TEST_F(JudgementTest, StaleVerdictsDoNotSurviveAnUnreadableBeta) {
    header("6.6kV"_q, "2000"_q, "1"_q);
    put(0, class11("100"));
    form.Button12Click();
    ASSERT_EQ(totalsRow(3), eight("否"));
    ASSERT_EQ(form.hantei, hanteiSheet1Ends);

    form.Edit4->setText(QString());
    form.Button12Click();
    EXPECT_EQ(totalsRow(2), eight(""));
    EXPECT_EQ(totalsRow(3), eight(""));
    EXPECT_EQ(form.st2_II5, QString());
    expectOutcome(hanteiUserChecks, bunUserChecks);
}

TEST_F(JudgementTest, StaleLimitsDoNotSurviveAnUnreadableContractPower) {
    conditions(true, true, false);
    header("6.6kV"_q, "2000"_q, "1"_q);
    put(0, class11("100"));
    form.Button12Click();
    ASSERT_EQ(totalsRow(3), eight("否"));

    // Full-width digits do not read as the contract power, so the limits and sheet 2's limit row
    // are emptied too.
    form.Edit3->setText("２０００"_q);
    form.Button12Click();
    EXPECT_EQ(jougenRow(), eight(""));
    EXPECT_EQ(sheet2Row(2), eight(""));
    EXPECT_EQ(totalsRow(3), eight(""));
    expectOutcome(hanteiUserChecks, bunUserChecks);
}

// The judgement reads the totals and limits as shown, separators removed; a
// value equal to its limit is within it.
TEST_F(JudgementTest, ShownValuesEqualToTheirLimitsAreWithin) {
    struct Case {
        const char* what;
        bool III;
        const char* total;  // Po or ⑧'
        const char* gendoti;
        const char* current;  // ⑫ or ⑭ of every order
        const char* jougen;
        THantei hantei;
        const char* sentence;
        const char* verdict;
    };
    const Case cases[] = {
        {"without III, Po at the limit", false, "300.0", "300", "", "", hanteiSheet1Ends, bunFirstStepPo, ""},
        {"with III, ⑧' at the limit", true, "2,000.0", "2000", "", "", hanteiSheet1Ends, bunFirstStepPoDash, ""},
        {"without III, ⑫ at ⑮", false, "1,200.0", "300", "1750.0", "1750.0", hanteiSheet1Ends, bunWithinWithoutIII,
         "否"},
        {"with III, ⑭ at ⑮", true, "1,080.0", "300", "350.0", "350.0", hanteiSheet1Ends, bunWithinWithIII, "否"},
        {"with III, ⑭ just above ⑮", true, "1,080.0", "300", "350.1", "350.0", hanteiOrderAbove, bunSheet2, "要"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(0, {"A"_q, ""_q, ""_q, "11"_q, ""_q, "1.0"_q});
        platform::setChecked(form.CheckBox2, c.III);
        // The total goes to row 0 as Po without III and to row 1 as ⑧' with III; the limit goes to
        // row 2.
        form.StringGrid2->setCell(1, c.III ? 1 : 0, QString::fromUtf8(c.total));
        form.StringGrid2->setCell(1, 2, QString::fromLatin1(c.gendoti));
        for (int i = 0; i < 8; ++i) {
            // ⑫ goes in row 0, or ⑭ in row 2, for all eight orders, against the same value in row
            // 0 of StringGrid3.
            form.StringGrid2->setCell(3 + i, c.III ? 2 : 0, QString::fromLatin1(c.current));
            form.StringGrid3->setCell(1 + i, 0, QString::fromLatin1(c.jougen));
        }
        form.Button30Click();
        EXPECT_EQ(form.hantei, c.hantei);
        EXPECT_EQ(form.Label102->text(), QString::fromUtf8(c.sentence));
        EXPECT_EQ(totalsRow(3), eight(c.verdict));
    }
}

// The Ki of an unnamed row is read from column 9 of row 12. 1.75 and 1.84 round to 1.8 and count,
// while 1.74 and 1.85 do not; blank and empty texts count as well.
TEST_F(JudgementTest, ConditionIVTakesEveryKiRoundedToOneDecimal) {
    struct Case {
        const char* ki;
        bool joukenIV;
    };
    const Case cases[] = {
        {"1.8", true},  {"1.75", true}, {"1.84", true},  {" ", true},     {"", true},
        {"0.5", false}, {"3.4", false}, {"1.85", false}, {"1.74", false}, {"0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ki);
        form.StringGrid1->setCell(9, 12, QString::fromLatin1(c.ki));
        form.Button30Click();
        EXPECT_EQ(form.CheckBox4->isChecked(), c.joukenIV);
        // Without a named row the sentence of condition IV is empty.
        if (c.joukenIV) {
            EXPECT_EQ(form.Label102->text(), QString());
        }
    }
}

// A row without a name is not computed, but the judgement reads its Ki.
TEST_F(JudgementTest, TextInKiStopsTheCalculationWithTheRuntimeMessage) {
    header("6.6kV"_q, "200"_q, "1"_q);
    conditions(true, true, false);
    put(0, class11("100"));
    form.Button12Click();
    ASSERT_EQ(form.hantei, hanteiOrder5or7Above);

    // Row 1 has no name, yet the judgement still reads the text in its Ki and throws.
    form.StringGrid1->setCell(9, 1, "abc"_q);
    // The first run set hantei to hanteiOrder5or7Above; uy1 is set to 5 to show that the failing
    // run leaves it alone.
    form.uy1 = 5;
    try {
        form.Button12Click();
        ADD_FAILURE() << "the judgement went on";
    } catch (const platform::ConversionError& e) {
        EXPECT_EQ(e.message(), "'abc' は浮動小数点数ではありません"_q);
    }
    // After the throw, uy1, hantei, Panel44, Button5 and the red colour are left from the first
    // run, while the label shows the asterisks.
    EXPECT_EQ(form.uy1, 5);
    EXPECT_EQ(form.hantei, hanteiOrder5or7Above);
    EXPECT_EQ(form.Label102->text(), " ***  *** "_q);
    EXPECT_TRUE(platform::isShown(form.Panel44));
    EXPECT_TRUE(form.Button5->isEnabled());
    EXPECT_EQ(sentenceColour(), QColor(255, 0, 0));
}

// A named row that cannot be computed leaves the totals without it, so the
// sheet gives no verdict (it would say that no measures are needed while a
// large appliance is not counted): the totals and currents that the
// judgement weighs are emptied and the user is told to check. The rows that
// compute keep their figures, and the limits stay. Corrected, the same
// project concludes again.
TEST_F(JudgementTest, RowThatCannotBeComputedGivesNoVerdict) {
    // Ten percent for each of the eight rates of the class 10 appliance.
    const std::array<QString, 8> tens = {"10"_q, "10"_q, "10"_q, "10"_q, "10"_q, "10"_q, "10"_q, "10"_q};
    // A class 11 appliance at 500 kVA, large enough to call for sheet 2 once it is counted.
    const Appliance large{"大型機"_q, "500"_q, "1"_q, "11"_q, "100"_q};
    const Appliance userLarge{"特注機"_q, "500"_q, "1"_q, "10"_q, "100"_q, "2.0"_q, tens};
    struct Case {
        const char* what;
        Appliance row;
        // The columns are 5 for capacity, 6 for units, 9 for Ki, 22 for the second rate and 30 for
        // the operating rate, as the case names call them.
        int col;  // the cell that holds the bad text
        const char* bad;
    };
    const Case cases[] = {
        {"capacity in full-width digits", large, 5, "５００"},
        {"capacity with its unit", large, 5, "500 kVA"},
        {"units with letters", large, 6, "1台"},
        {"operating rate with letters", large, 30, "８0%"},
        {"user class Ki with letters", userLarge, 9, "2.O"},
        {"user class rate with letters", userLarge, 22, "1O"},
    };
    // Each bad cell is tried with III off and on.
    for (bool III : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (III ? ", with III" : ", without III"));
            clearTable();
            conditions(true, true, III);
            header("6.6kV"_q, "1000"_q, "1"_q);
            // Alone, the small appliance ends the study on sheet 1. Its row
            // and the limits as computed (before a first-step end clears them):
            put(0, class11("55"));
            // computeRow fills row 0 and the limits before Button12Click, whose first-step end
            // would clear them; these are the figures the bad row must not disturb.
            computeRow(0);
            // All 35 cells of row 0 are kept for comparison after the bad row is added.
            std::vector<QString> row0;
            for (int col = 0; col < 35; ++col) row0.push_back(kiki(col, 0));
            const std::vector<QString> limits = jougenRow();
            const std::vector<QString> sheet2Limits = sheet2Row(2);
            // Condition V's box is read now as well, to show that the bad row leaves it unchanged.
            const bool joukenV = form.CheckBox5->isChecked();
            form.Button12Click();
            ASSERT_EQ(form.hantei, hanteiSheet1Ends);

            put(1, c.row);
            form.StringGrid1->setCell(c.col, 1, QString::fromUtf8(c.bad));
            // Unlike text in the Ki of an unnamed row, text in a named row raises nothing.
            EXPECT_NO_THROW(form.Button12Click()) << "no error box";
            for (int col = 0; col < 35; ++col) EXPECT_EQ(kiki(col, 0), row0[col]) << "row 0, column " << col;
            EXPECT_EQ(kiki(c.col, 1), QString::fromUtf8(c.bad));
            // The bad row gets no ④ and none of columns 10 to 20.
            EXPECT_EQ(kiki(7, 1), QString());
            for (int col = 10; col <= 20; ++col) EXPECT_EQ(kiki(col, 1), QString()) << "row 1, column " << col;
            // Po, ⑧', the step flag, the totals and sheet 2's first row are emptied. The limit 50,
            // the limit rows and condition V stay as computed.
            EXPECT_EQ(po(), QString());
            EXPECT_EQ(poDash(), QString());
            EXPECT_EQ(step2Youhi(), QString());
            EXPECT_EQ(gendoti(), "50"_q);
            for (int row = 0; row < 4; ++row) EXPECT_EQ(totalsRow(row), eight("")) << "row " << row;
            EXPECT_EQ(sheet2Row(0), eight(""));
            EXPECT_EQ(form.st2_II5, QString());
            EXPECT_EQ(form.st2_II7, QString());
            EXPECT_EQ(jougenRow(), limits);
            EXPECT_EQ(sheet2Row(2), sheet2Limits);
            EXPECT_EQ(form.CheckBox5->isChecked(), joukenV);
            expectOutcome(hanteiUserChecks, bunUserChecks);

            // Corrected, the large appliance counts and calls for sheet 2.
            put(1, c.row);
            form.Button12Click();
            EXPECT_EQ(form.hantei, III ? hanteiOrderAbove : hanteiOrder5or7Above);
            EXPECT_EQ(totals(3, 0), "要"_q);
            EXPECT_FALSE(po().isEmpty());
            EXPECT_FALSE(form.st2_II5.isEmpty());
        }
    }
}
