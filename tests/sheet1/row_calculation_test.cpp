// The rounding step, the class table and the row calculation of the
// equipment table: capacities, class values, currents and the guard that
// ends a failing row silently.
#include "mainwindow/syogen_table.h"
#include "platform/errors.h"
#include "sheet1_fixture.h"

#include <array>

// sisyagonyu takes the value by reference and writes back the value it formatted. When the value's
// two-decimal text ends in 5, 0.01 is added first: 12.25 becomes 12.26 and "###0.0" shows 12.3,
// while 12.24 stays and shows 12.2. A "###.0" mask forces no integer digit, so zero shows ".0".
TEST(Sisyagonyu, RaisesAValueWhoseTwoDecimalTextEndsInFive) {
    struct Case {
        double value;
        const char* mask;
        const char* text;
        double after;
    };
    const Case cases[] = {
        {1.15, "###0.0", "1.2", 1.16},  // stored just below the half, shown above it
        {12.25, "###0.0", "12.3", 12.26}, {12.24, "###0.0", "12.2", 12.24},
        {0.345, "###0.0", "0.4", 0.355},  // 0.345 alone would show 0.3
        {0.05, "###0.0", "0.1", 0.06},    {8747.7313513579666, "###.0", "8747.7", 8747.7313513579666},
        {0.95, "##0.00", "0.96", 0.96},  // a two-decimal mask shows the raise itself
        {0.0, "###0.0", "0.0", 0.0},      {0.0, "###.0", ".0", 0.0},
    };
    for (const Case& c : cases) {
        // The cases are const, so each call works on a copy, and the copy is then checked against
        // `after`.
        double value = c.value;
        EXPECT_EQ(TForm1::sisyagonyu(value, QString::fromLatin1(c.mask)), QString::fromLatin1(c.text)) << c.value;
        EXPECT_DOUBLE_EQ(value, c.after) << c.value;
    }
}

// Infinity and NaN are not formatted. They throw platform::ConversionError, and its message must
// match the runtime text word for word.
TEST(Sisyagonyu, InfiniteOrUndefinedValueFailsWithTheRuntimeMessage) {
    const struct {
        double value;
        const char* message;
    } cases[] = {
        {std::numeric_limits<double>::infinity(), "'F' は浮動小数点数ではありません"},
        {std::numeric_limits<double>::quiet_NaN(), "'N' は浮動小数点数ではありません"},
    };
    for (const auto& c : cases) {
        double value = c.value;
        try {
            TForm1::sisyagonyu(value, QStringLiteral("###0.0"));
            // This line is reached only when no exception was thrown. Any other exception type
            // escapes the loop and fails the test.
            ADD_FAILURE() << "no failure for " << c.value;
        } catch (const platform::ConversionError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

// findSyogenRow matches only the exact class text. "10" is the class whose values come from the
// row itself, so it is not in the table. A leading zero, a leading space, the empty text and "99"
// also miss.
TEST(SyogenTable, LooksUpWholeClassNumbersOnly) {
    const TSyogenRow* c12 = findSyogenRow(u"12");
    ASSERT_NE(c12, nullptr);
    EXPECT_STREQ(c12->Ki, "0.5");
    EXPECT_STREQ(c12->hasseiryou[1], "1.5");
    const TSyogenRow* c9 = findSyogenRow(u"9");
    ASSERT_NE(c9, nullptr);
    EXPECT_STREQ(c9->hasseiryou[1], "1.7");
    // The table stores a literal "-" where a class has no value for an order position.
    EXPECT_STREQ(c9->hasseiryou[2], "-");
    for (const char16_t* missing : {u"10", u"05", u" 5", u"", u"99"})
        EXPECT_EQ(findSyogenRow(missing), nullptr) << QString::fromUtf16(missing).toStdString();
    // Classes with the same values stay separate keys.
    EXPECT_NE(findSyogenRow(u"81"), findSyogenRow(u"11"));
    // The two keys give distinct rows, yet their Ki texts compare equal.
    EXPECT_STREQ(findSyogenRow(u"81")->Ki, findSyogenRow(u"11")->Ki);
}

// ② is rewritten right-aligned to ten characters with two decimals and thousands separators. ④ is
// capacity × units (1000 × 2 = 2,000.00), and ⑦ is ④ × Ki (2000 × 3.4 = 6,800.00). ⑨ scales with ④
// and the voltage: 100 gives 8747.7 at 6.6 kV, 2624.3 at 22 kV and 874.8 at 66 kV. ⑪ is ⑨ ×
// operating rate/100 × class rate/100, so an empty operating rate leaves every ⑪ cell empty.
TEST_F(Sheet1Test, RowCalculationWritesCapacitiesClassValuesAndCurrents) {
    struct Case {
        const char* what;
        const char* juden;
        Appliance row;
        const char* teikaku;  // ② as rewritten
        const char* pi;       // ④
        const char* ki;       // ⑥
        const char* touka;    // ⑦
        const char* denryu;   // ⑨
        const char* gendoti;
        std::vector<QString> ryusyutsu;  // ⑪
    };
    const Case cases[] = {
        {"small capacity",
         "6.6kV",
         {"A"_q, "5"_q, "1"_q, "11"_q, "100"_q},
         "      5.00",
         "5.00",
         "1.0",
         "5.00",
         "437.4",
         "50",
         texts({"76.5", "48.1", "19.7", "13.1", "6.6", "5.5", "3.3", "3.3"})},
        {"thousands",
         "6.6kV",
         {"A"_q, "1234.5"_q, "1"_q, "11"_q, ""_q},
         "  1,234.50",
         "1,234.50",
         "1.0",
         "1,234.50",
         "107990.7",
         "50",
         eight("")},
        {"class 31",
         "6.6kV",
         {"A"_q, "1000"_q, "2"_q, "31"_q, ""_q},
         "  1,000.00",
         "2,000.00",
         "3.4",
         "6,800.00",
         "174954.6",
         "50",
         eight("")},
        {"class 5",
         "6.6kV",
         {"A"_q, "100"_q, "1"_q, "5"_q, "100"_q},
         "    100.00",
         "100.00",
         "0",
         "0.00",
         "8747.7",
         "50",
         eight("-    ")},
        {"class 6",
         "6.6kV",
         {"A"_q, "100"_q, "1"_q, "6"_q, "100"_q},
         "    100.00",
         "100.00",
         "0",
         "0.00",
         "8747.7",
         "50",
         eight("-    ")},
        {"class 21",
         "6.6kV",
         {"A"_q, "100"_q, "1"_q, "21"_q, "100"_q},
         "    100.00",
         "100.00",
         "1.3",
         "130.00",
         "8747.7",
         "50",
         texts({"1662.1", "1137.2", "612.3", "481.1", "262.4", "-    ", "-    ", "-    "})},
        {"unknown class",
         "6.6kV",
         {"A"_q, "100"_q, "1"_q, "99"_q, "100"_q},
         "    100.00",
         "100.00",
         "",
         "0.00",
         "8747.7",
         "50",
         eight("")},
        {"6.6 kV",
         "6.6kV",
         {"A"_q, "100"_q, "1"_q, "11"_q, "100"_q},
         "    100.00",
         "100.00",
         "1.0",
         "100.00",
         "8747.7",
         "50",
         texts({"1530.9", "962.3", "393.6", "262.4", "131.2", "109.3", "65.6", "65.6"})},
        {"3.3 kV computes at 6.6 kV",
         "3.3kV",
         {"A"_q, "100"_q, "1"_q, "11"_q, "100"_q},
         "    100.00",
         "100.00",
         "1.0",
         "100.00",
         "8747.7",
         "50",
         texts({"1530.9", "962.3", "393.6", "262.4", "131.2", "109.3", "65.6", "65.6"})},
        {"22 kV",
         "22kV",
         {"A"_q, "100"_q, "1"_q, "5"_q, "100"_q},
         "    100.00",
         "100.00",
         "0",
         "0.00",
         "2624.3",
         "300",
         eight("-    ")},
        {"66 kV",
         "66kV",
         {"A"_q, "100"_q, "1"_q, "5"_q, "100"_q},
         "    100.00",
         "100.00",
         "0",
         "0.00",
         "874.8",
         "2000",
         eight("-    ")},
        // A text the voltage box does not list: currents at 6.6 kV, the limit
        // of the previous case stays.
        {"unknown voltage text",
         "6.6",
         {"A"_q, "100"_q, "1"_q, "5"_q, "100"_q},
         "    100.00",
         "100.00",
         "0",
         "0.00",
         "8747.7",
         "2000",
         eight("-    ")},
        // 98.849 mA is shown as 98.9, and the raised value enters ⑪.
        {"raised rated current",
         "6.6kV",
         {"A"_q, "1.13"_q, "1"_q, "10"_q, "100"_q, "1"_q, {"1000"_q, "100"_q, "-"_q, ""_q, ""_q, ""_q, ""_q, ""_q}},
         "      1.13",
         "1.13",
         "1",
         "1.13",
         "98.9",
         "50",
         texts({"988.6", "98.9", "-    ", "", "", "", "", ""})},
        {"empty operating rate",
         "6.6kV",
         {"A"_q, "100"_q, "1"_q, "11"_q, ""_q},
         "    100.00",
         "100.00",
         "1.0",
         "100.00",
         "8747.7",
         "50",
         eight("")},
        {"empty capacity and units",
         "6.6kV",
         {"A"_q, ""_q, ""_q, "11"_q, "100"_q},
         "      0.00",
         "0.00",
         "1.0",
         "0.00",
         ".0",
         "50",
         eight("")},
    };
    // The limit cell in StringGrid2 does carry over between cases. The "unknown voltage text" case
    // expects 2000 only because it follows "66 kV", so keep that order.
    int row = 0;  // one row of the table per case; rows do not affect each other
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case sets the same contract and beta texts; only the voltage text changes.
        header(QString::fromLatin1(c.juden), "1000"_q, "1"_q);
        put(row, c.row);
        computeRow(row);
        EXPECT_EQ(kiki(5, row), QString::fromUtf8(c.teikaku));
        EXPECT_EQ(kiki(7, row), QString::fromUtf8(c.pi));
        EXPECT_EQ(kiki(9, row), QString::fromUtf8(c.ki));
        EXPECT_EQ(kiki(10, row), QString::fromUtf8(c.touka));
        EXPECT_EQ(kiki(11, row), QString::fromUtf8(c.denryu));
        // Column 12 must equal the operating rate exactly as typed into column 30.
        EXPECT_EQ(kiki(12, row), c.row.kadou);
        EXPECT_EQ(gendoti(), QString::fromUtf8(c.gendoti));
        EXPECT_EQ(ryusyutsuRow(row), c.ryusyutsu);
        ++row;
    }
}

// A second run reads back the formatted "  1,234.50", spaces and comma included. The rewrite must
// survive that re-read, and the new unit count gives 1234.5 × 3 = 3,703.50.
TEST_F(Sheet1Test, RewrittenCapacityIsReadAgainByTheNextRun) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(0, {"A"_q, "1234.5"_q, "2"_q, "11"_q, "100"_q});
    computeRow(0);
    ASSERT_EQ(kiki(5, 0), "  1,234.50"_q);
    // Column 6 holds the unit count ③.
    form.StringGrid1->setCell(6, 0, "3"_q);
    computeRow(0);
    EXPECT_EQ(kiki(5, 0), "  1,234.50"_q);
    EXPECT_EQ(kiki(7, 0), "3,703.50"_q);
}

// For a class found in the table, Ki (column 9) and the rates (columns 21–28) are overwritten on
// every run. Class 9 gives Ki 0.2, so ⑦ becomes 100 × 0.2 = 20.00.
TEST_F(Sheet1Test, ClassValuesAreRefilledFromTheTableInTheSameRun) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(0, {"A"_q, "100"_q, "1"_q, "31"_q, "100"_q});
    computeRow(0);
    ASSERT_EQ(kiki(10, 0), "340.00"_q);
    form.StringGrid1->setCell(8, 0, "9"_q);  // the class is changed in the entry dialog
    computeRow(0);
    EXPECT_EQ(kiki(9, 0), "0.2"_q);
    EXPECT_EQ(kiki(10, 0), "20.00"_q);
    EXPECT_EQ(kiki(21, 0), "4.3"_q);
    EXPECT_EQ(kiki(23, 0), "-"_q);
    // The first ⑪ cell uses the refilled rate: 8747.7 × 100/100 × 4.3/100 = 376.15, shown as
    // 376.2.
    EXPECT_EQ(ryusyutsuRow(0), texts({"376.2", "148.7", "-    ", "-    ", "-    ", "-    ", "-    ", "-    "}));
    // The working rates keep those of the last row computed.
    EXPECT_EQ(form.k5, "4.3"_q);
    EXPECT_EQ(form.k25, "-"_q);

    // An unknown class empties Ki, the rates and the working rates.
    form.StringGrid1->setCell(8, 0, "05"_q);
    computeRow(0);
    EXPECT_EQ(kiki(9, 0), QString());
    EXPECT_EQ(kiki(21, 0), QString());
    EXPECT_EQ(form.k5, QString());
}

// Class "10" takes Ki and the rates from the row itself. ⑦ is therefore 100 × 2.5 = 250.00, and
// column 24 keeps "1,000" as typed.
TEST_F(Sheet1Test, UserClassKeepsTheRowsOwnValues) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(0, {"A"_q,
            "100"_q,
            "1"_q,
            "10"_q,
            "50"_q,
            "2.5"_q,
            {"10"_q, "5"_q, "-"_q, "1,000"_q, ""_q, "-    "_q, "0"_q, "1"_q}});
    computeRow(0);
    EXPECT_EQ(kiki(9, 0), "2.5"_q);
    EXPECT_EQ(kiki(10, 0), "250.00"_q);
    EXPECT_EQ(kiki(24, 0), "1,000"_q);
    EXPECT_EQ(form.k7, "5"_q);
    EXPECT_EQ(form.k13, "1,000"_q);
    // Only a rate of exactly "-" shows the hyphen; "-    " reads as zero.
    EXPECT_EQ(ryusyutsuRow(0), texts({"437.4", "218.7", "-    ", "43738.7", "", "", "", "43.7"}));
}

// A row with no name is skipped completely. The capacity keeps its raw "5", Ki is not filled
// although class 11 is in the table, and the Po sentinel shows that the totals did not run.
TEST_F(Sheet1Test, UnnamedRowIsLeftUntouchedAndRunsNoTotals) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(3, {""_q, "5"_q, "2"_q, "11"_q, "100"_q});
    form.StringGrid2->setCell(1, 0, "old"_q);
    computeRow(3);
    EXPECT_EQ(kiki(5, 3), "5"_q);
    EXPECT_EQ(kiki(7, 3), QString());
    EXPECT_EQ(kiki(9, 3), QString());
    EXPECT_EQ(po(), "old"_q);
}

// A row that cannot be computed stops without a word, wherever its text
// fails, and keeps no results: neither those of an earlier run nor those it
// wrote before the failure. What the user typed stays; the totals do not run.
TEST_F(Sheet1Test, FailingRowStopsSilentlyAndKeepsNoResults) {
    // Every user-class rate is valid here, so each case fails only in the one field it names.
    const std::array<QString, 8> ones = {"1"_q, "1"_q, "1"_q, "1"_q, "1"_q, "1"_q, "1"_q, "1"_q};
    std::array<QString, 8> badRate = ones;
    badRate[1] = "abc"_q;
    struct Case {
        const char* what;
        Appliance row;
        QString capacityAfter;  // ② as the row then shows it
    };
    // A capacity that does not parse keeps its typed text, including full-width digits and a
    // trailing unit. Failures in later fields still show ② rewritten, so the capacity is parsed
    // and written before the units, Ki, operating rate and rates.
    const Case cases[] = {
        {"capacity not a number", {"A"_q, "abc"_q, "1"_q, "11"_q, "100"_q}, "abc"_q},
        {"capacity in full-width digits", {"A"_q, "５００"_q, "1"_q, "11"_q, "100"_q}, "５００"_q},
        {"capacity with its unit", {"A"_q, "500 kVA"_q, "1"_q, "11"_q, "100"_q}, "500 kVA"_q},
        {"units not a number", {"A"_q, "5"_q, "x"_q, "11"_q, "100"_q}, "      5.00"_q},
        {"user class Ki not a number", {"A"_q, "5"_q, "1"_q, "10"_q, "100"_q, "abc"_q, ones}, "      5.00"_q},
        {"operating rate not a number", {"A"_q, "5"_q, "1"_q, "11"_q, "x"_q}, "      5.00"_q},
        {"user class rate not a number", {"A"_q, "5"_q, "1"_q, "10"_q, "100"_q, "1"_q, badRate}, "      5.00"_q},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        header("6.6kV"_q, "1000"_q, "1"_q);
        put(0, c.row);
        // These "old" texts stand for results of an earlier run. They must be gone after the
        // failure, along with anything written before it.
        for (int col : {7, 10, 11, 12, 13, 14, 20}) form.StringGrid1->setCell(col, 0, "old"_q);
        form.StringGrid2->setCell(1, 0, "old Po"_q);
        // calculateRow works on the row that uy1 selects and returns false when the row fails.
        form.uy1 = 0;
        EXPECT_FALSE(form.calculateRow());
        EXPECT_EQ(kiki(5, 0), c.capacityAfter);
        EXPECT_EQ(kiki(7, 0), QString());
        // Every result column from 10 to 20 must be empty, including ⑨ and the eight ⑪ cells.
        for (int col = 10; col <= 20; ++col) EXPECT_EQ(kiki(col, 0), QString()) << "column " << col;
        // Only results are cleared. The units, class and operating rate keep what the user typed.
        EXPECT_EQ(kiki(6, 0), c.row.units);
        EXPECT_EQ(kiki(8, 0), c.row.klass);
        EXPECT_EQ(kiki(30, 0), c.row.kadou);
        EXPECT_EQ(po(), "old Po"_q) << "the totals must not run";
    }
}

// Button12Click computes the rows in turn. Row 0 fails and is cleared, row 1 is still computed,
// and uy1 is back to its earlier value afterwards.
TEST_F(Sheet1Test, ContinuousCalculationGoesOnPastAFailingRow) {
    header("6.6kV"_q, "1000"_q, "1"_q);
    put(0, {"A"_q, "abc"_q, "1"_q, "11"_q, "100"_q});
    put(1, {"B"_q, "100"_q, "1"_q, "11"_q, "100"_q});
    form.StringGrid1->setCell(7, 0, "old"_q);
    form.uy1 = 7;
    form.Button12Click();
    EXPECT_EQ(kiki(7, 0), QString());
    // Row 1 gets the same results as the single-row case of 100 kVA at 6.6 kV.
    EXPECT_EQ(kiki(7, 1), "100.00"_q);
    EXPECT_EQ(kiki(10, 1), "100.00"_q);
    EXPECT_EQ(kiki(11, 1), "8747.7"_q);
    EXPECT_EQ(form.uy1, 7);
}
