// The totals and upper limits of sheet 1, condition V, the copies for sheet 2,
// and what happens when β or the contract power cannot be read.
#include "platform/errors.h"
#include "platform/events.h"
#include "sheet1_fixture.h"

namespace {

// Fills the ⑦, ⑪ and ④ cells of a row directly, as the row calculation or a
// paste would have left them.
void setComputed(TForm1& form, int row, const QString& pi, const QString& touka, std::vector<QString> ryusyutsu = {}) {
    // Column 7 takes ⑦, column 10 takes ⑪ and the columns from 13 on take ④, one column per entry;
    // an empty list leaves the ④ cells untouched.
    form.StringGrid1->setCell(7, row, pi);
    form.StringGrid1->setCell(10, row, touka);
    for (std::size_t i = 0; i < ryusyutsu.size(); ++i)
        form.StringGrid1->setCell(13 + static_cast<int>(i), row, ryusyutsu[i]);
}

}  // namespace

TEST_F(Sheet1Test, SumsAreRoundedUpwardsAndTheRaisedSumGoesOn) {
    // The arguments are receiving voltage, contract power and β, here 10.
    header("6.6kV"_q, "1000"_q, "10"_q);
    setComputed(form, 0, "1.00"_q, "1,200.00"_q, texts({"10.0", "1.0"}));
    // The dash padded with spaces, the bare dash, the space and the empty texts of row 5 all add
    // nothing, as the totals rows below show.
    setComputed(form, 5, "1.00"_q, ""_q, texts({"2.25", "-    ", "-", " ", "", "", "", ""}));
    form.Button11Click();
    // Po drops the separator of 1,200.00 while Po' keeps one; Po' is 0.9 times Po, 1200 x 0.9 =
    // 1080, well above the bound of 50.
    EXPECT_EQ(po(), "1200.0"_q);
    EXPECT_EQ(poDash(), "1,080.0"_q);
    EXPECT_EQ(step2Youhi(), "要"_q);
    // 12.25 is shown as 12.3 and goes on as 12.26: ⑬ = 122.6 with β 10, not 122.5.
    EXPECT_EQ(totals(0, 0), "12.3"_q);
    EXPECT_EQ(totals(1, 0), "122.6"_q);
    // ⑭ of the 5th order is 122.6 x 0.7 = 85.82, shown as 85.8.
    EXPECT_EQ(totals(2, 0), "85.8"_q);
    // Sheet 2 gets ⑬ of the 5th and 7th orders; the 7th is 1.0 x β 10 = 10.0.
    EXPECT_EQ(form.st2_II5, "122.6"_q);
    EXPECT_EQ(form.st2_II7, "10.0"_q);
    EXPECT_EQ(totalsRow(0), texts({"12.3", "1.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    // ⑭ of the 7th order is 10.0 x 0.9 = 9.0, and orders without any ④ still show 0.0 in every
    // totals row.
    EXPECT_EQ(totalsRow(2), texts({"85.8", "9.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
}

TEST_F(Sheet1Test, ReducedCurrentStartsFromTheCorrectedCurrentAsItsRoundingLeftIt) {
    // ⑬ = 12.3 x 0.191 = 2.3493 is raised to 2.3593; ⑭ = 2.3593 x 0.7 = 1.6515
    // is raised again and shows 1.7 (from 2.3493 it would be 1.6).
    header("6.6kV"_q, "1000"_q, "0.191"_q);
    setComputed(form, 0, ""_q, ""_q, texts({"12.3"}));
    form.Button11Click();
    EXPECT_EQ(totals(1, 0), "2.4"_q);
    EXPECT_EQ(totals(2, 0), "1.7"_q);
}

TEST_F(Sheet1Test, StepTwoFlagUsesTheFixedBoundOfFiftyAtEveryVoltage) {
    struct Case {
        const char* juden;
        const char* touka;
        const char* poDash;
        const char* flag;
    };
    // A Po' of exactly 50.0 is not above the bound: ⑪ 55.50 gives 49.95, shown as 50.0, while
    // 55.70 gives 50.13, shown as 50.1.
    const Case cases[] = {
        {"6.6kV", "55.50", "50.0", "否"},
        {"6.6kV", "55.70", "50.1", "要"},
        {"22kV", "55.50", "50.0", "否"},
        {"22kV", "55.70", "50.1", "要"},
        {"66kV", "55.50", "50.0", "否"},
        {"66kV", "55.70", "50.1", "要"},
        {"6.6kV", "", "0.0", "否"},
        // The one double whose product with 0.9 is exactly 50.
        {"6.6kV", "55.55555555555556", "50.0", "否"},
        {"66kV", "55.55555555555556", "50.0", "否"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.juden) + " " + c.touka);
        header(QString::fromLatin1(c.juden), "1000"_q, "1"_q);
        // With only row 0 set, Po is this ⑪ alone and Po' is 0.9 times it; an empty ⑪ gives 0.0.
        setComputed(form, 0, ""_q, QString::fromLatin1(c.touka));
        form.Button11Click();
        EXPECT_EQ(poDash(), QString::fromUtf8(c.poDash));
        EXPECT_EQ(step2Youhi(), QString::fromUtf8(c.flag));
    }
}

TEST_F(Sheet1Test, UpperLimitsFollowContractPowerAndReceivingVoltage) {
    struct Case {
        const char* juden;
        std::vector<QString> jougen;
    };
    // Each limit is contract power times a figure per order: for the 5th order, 6.6kV, 3.3kV and
    // 77kV give 3.5 x 500 = 1750.0, 22kV gives 1.8 x 500 = 900.0 and 66kV gives 0.59 x 500 =
    // 295.0.
    const Case cases[] = {
        {"6.6kV", texts({"1750.0", "1250.0", "800.0", "650.0", "500.0", "450.0", "380.0", "350.0"})},
        {"3.3kV", texts({"1750.0", "1250.0", "800.0", "650.0", "500.0", "450.0", "380.0", "350.0"})},
        {"22kV", texts({"900.0", "650.0", "410.0", "345.0", "265.0", "235.0", "195.0", "180.0"})},
        {"66kV", texts({"295.0", "210.0", "135.0", "115.0", "85.0", "80.0", "65.0", "65.0"})},
        {"77kV", texts({"1750.0", "1250.0", "800.0", "650.0", "500.0", "450.0", "380.0", "350.0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.juden);
        header(QString::fromLatin1(c.juden), "500"_q, "1"_q);
        form.Button11Click();
        EXPECT_EQ(jougenRow(), c.jougen);
        // Sheet 2 shows only the 5th and 7th orders while hyouji57 is set.
        std::vector<QString> shown(8);
        // The first two cells hold the 5th and 7th orders; the other six stay empty.
        shown[0] = c.jougen[0];
        shown[1] = c.jougen[1];
        EXPECT_EQ(sheet2Row(2), shown);
    }
}

TEST_F(Sheet1Test, SheetTwoCopiesShowEveryOrderOnlyWithoutHyouji57) {
    header("6.6kV"_q, "100"_q, "1"_q);
    setComputed(form, 0, "10.00"_q, "10.00"_q, texts({"50.0", "40.0", "30.0", "20.0", "10.0", "5.0", "2.0", "1.0"}));
    form.Button11Click();
    // CheckBox6 is checked at this point, so only the 5th and 7th orders reach sheet 2, while the
    // totals still hold all eight.
    EXPECT_EQ(sheet2Row(0), texts({"50.0", "40.0", "", "", "", "", "", ""}));
    EXPECT_EQ(totalsRow(1), texts({"50.0", "40.0", "30.0", "20.0", "10.0", "5.0", "2.0", "1.0"}));

    // Once it is cleared, the next run copies every order, the currents as well as the limits,
    // which for contract power 100 are the per-order figures times 100.
    platform::setChecked(form.CheckBox6, false);
    form.Button11Click();
    EXPECT_EQ(sheet2Row(0), texts({"50.0", "40.0", "30.0", "20.0", "10.0", "5.0", "2.0", "1.0"}));
    EXPECT_EQ(sheet2Row(2), texts({"350.0", "250.0", "160.0", "130.0", "100.0", "90.0", "76.0", "70.0"}));
}

TEST_F(Sheet1Test, NoCurrentsGiveZeroTotalsAndTheContractLimits) {
    header("6.6kV"_q, "500"_q, "1"_q);
    // With no cell filled every sum is zero, and a Po' of 0.0 leaves step 2 unneeded.
    form.Button11Click();
    EXPECT_EQ(po(), "0.0"_q);
    EXPECT_EQ(poDash(), "0.0"_q);
    EXPECT_EQ(step2Youhi(), "否"_q);
    for (int row : {0, 1, 2}) EXPECT_EQ(totalsRow(row), eight("0.0")) << "row " << row;
    // The limits come from contract power alone: 3.5 x 500 = 1750.0.
    EXPECT_EQ(jougen(0), "1750.0"_q);
}

TEST_F(Sheet1Test, ConditionVFollowsTheShareOfTheAppliancesCapacity) {
    struct Case {
        const char* what;
        const char* pi;
        const char* keiyaku;
        bool before;
        bool after;
    };
    const Case cases[] = {
        {"35 % exactly", "350.00", "1000", false, true},
        {"above 35 %", "350.10", "1000", true, false},
        {"capacities with separators", "1,000.00", "10000", false, true},
        {"contract power with separators is no number", "1.00", "10,000", true, true},
        {"no contract power", "1.00", "", true, false},
        {"blank contract power", "1.00", " ", true, false},
        {"nothing over nothing, set", "", "", true, true},
        {"nothing over nothing, cleared", "", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        header("6.6kV"_q, QString::fromLatin1(c.keiyaku), "1"_q);
        // The summed ⑦ over the contract power decides: at most 35 % sets condition V and above 35
        // % clears it. A contract power with separators, or empty texts on both sides, leave the
        // box as before, while an empty contract power with ⑦ present clears it.
        setComputed(form, 3, QString::fromLatin1(c.pi), ""_q);
        form.CheckBox5->setChecked(c.before);
        form.Button11Click();
        EXPECT_EQ(form.CheckBox5->isChecked(), c.after);
    }
}

TEST_F(Sheet1Test, EmptyContractPowerReadsAsZero) {
    header("6.6kV"_q, ""_q, "1"_q);
    setComputed(form, 0, "100.00"_q, "100.00"_q);
    // An empty contract power reads as zero, so every limit is 0.0 and 100 of ⑦ is above 35 % of
    // it.
    form.Button11Click();
    EXPECT_EQ(jougenRow(), eight("0.0"));
    EXPECT_EQ(sheet2Row(2), texts({"0.0", "0.0", "", "", "", "", "", ""}));
    EXPECT_FALSE(form.CheckBox5->isChecked());
}

// Without β the corrected currents cannot be computed: the old ones are
// cleared everywhere they were shown, the limits and condition V still follow.
TEST_F(Sheet1Test, UnreadableBetaClearsTheCorrectedCurrents) {
    for (const char* beta : {"", "abc"}) {
        SCOPED_TRACE(beta);
        header("6.6kV"_q, "1000"_q, "1"_q);
        platform::setChecked(form.CheckBox6, false);
        setComputed(form, 0, "500.00"_q, "100.00"_q, eight("100.0"));
        form.Button11Click();
        ASSERT_EQ(totals(1, 0), "100.0"_q);
        ASSERT_EQ(form.st2_II5, "100.0"_q);

        form.Edit4->setText(QString::fromLatin1(beta));
        form.Edit3->setText("2000"_q);
        setComputed(form, 0, "600.00"_q, "200.00"_q, eight("200.0"));
        form.CheckBox5->setChecked(false);
        form.Button11Click();
        // Po and the first totals row need no β and follow the new ⑪ and ④.
        EXPECT_EQ(po(), "200.0"_q);
        EXPECT_EQ(totals(0, 0), "200.0"_q);
        EXPECT_EQ(totalsRow(1), eight(""));
        EXPECT_EQ(totalsRow(2), eight(""));
        EXPECT_EQ(sheet2Row(0), eight(""));
        EXPECT_EQ(form.st2_II5, QString());
        EXPECT_EQ(form.st2_II7, QString());
        // 3.5 x 2000 = 7000.0 for the 5th order, and 0.7 x 2000 = 1400.0 in the last column of the
        // copies.
        EXPECT_EQ(jougen(0), "7000.0"_q);
        EXPECT_EQ(sheet2Row(2)[7], "1400.0"_q);
        EXPECT_TRUE(form.CheckBox5->isChecked());  // 600 kVA of 2000 kW is 30 %
    }
}

TEST_F(Sheet1Test, UnreadableContractPowerClearsTheLimits) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    platform::setChecked(form.CheckBox6, false);
    setComputed(form, 0, "500.00"_q, "100.00"_q, eight("100.0"));
    form.Button11Click();
    // 500 of ⑦ is 50 % of 1000, above 35 %, so condition V is cleared.
    ASSERT_EQ(jougen(0), "3500.0"_q);
    ASSERT_FALSE(form.CheckBox5->isChecked());

    form.Edit3->setText("abc"_q);
    setComputed(form, 0, "1.00"_q, "100.00"_q, eight("100.0"));
    form.Button11Click();
    // The old limits are emptied, on the form and on sheet 2, rather than left from the first run.
    EXPECT_EQ(jougenRow(), eight(""));
    EXPECT_EQ(sheet2Row(2), eight(""));
    EXPECT_EQ(totals(1, 0), "100.0"_q);         // β still applies
    EXPECT_FALSE(form.CheckBox5->isChecked());  // condition V stays as it was
}

TEST_F(Sheet1Test, TextInASummedCellWritesNothing) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    form.StringGrid2->setCell(1, 0, "old"_q);
    setComputed(form, 2, ""_q, "pasted"_q);
    // The ConversionError leaves Button11Click before any total is written, so Po keeps its
    // marker.
    EXPECT_THROW(form.Button11Click(), platform::ConversionError);
    EXPECT_EQ(po(), "old"_q);

    // Through a row calculation the failure stays silent, and the row that
    // ran the totals keeps no results of its own either.
    put(0, {"A"_q, "5"_q, "1"_q, "11"_q, "100"_q});
    form.uy1 = 0;
    // calculateRow returns false because the totals it runs meet the text still in row 2.
    EXPECT_FALSE(form.calculateRow());
    // The entered value is kept, right-aligned to ten characters, while ⑦ and ⑪ of that row are
    // left empty.
    EXPECT_EQ(kiki(5, 0), "      5.00"_q);
    EXPECT_EQ(kiki(7, 0), QString());
    EXPECT_EQ(kiki(10, 0), QString());
    EXPECT_EQ(po(), "old"_q);
}

TEST_F(Sheet1Test, ConditionVChangeResetsBetaOnlyWithoutConditionII) {
    form.Edit4->setText("0.9"_q);
    platform::setChecked(form.CheckBox5, false);
    EXPECT_EQ(form.Edit4->text(), "0.9"_q);

    // Clearing condition II resets β to 1; checking it again leaves the typed 0.9 as it is.
    platform::setChecked(form.CheckBox3, false);
    EXPECT_EQ(form.Edit4->text(), "1"_q);
    form.Edit4->setText("0.9"_q);
    platform::setChecked(form.CheckBox3, true);
    EXPECT_EQ(form.Edit4->text(), "0.9"_q);

    // The totals set condition V; with II cleared that resets β.
    platform::setChecked(form.CheckBox3, false);
    form.Edit4->setText("0.9"_q);
    header("6.6kV"_q, "1000"_q, "0.9"_q);
    setComputed(form, 0, "10.00"_q, "10.00"_q);
    // 10 of ⑦ is 1 % of 1000, so the totals set condition V.
    form.Button11Click();
    EXPECT_TRUE(form.CheckBox5->isChecked());
    EXPECT_EQ(form.Edit4->text(), "1"_q);
}
