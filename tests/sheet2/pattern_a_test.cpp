// The detailed calculation of orders 5 and 7: the ohm method in the three
// high-voltage configurations, the percent method behind the power
// transformer, the verdicts, the content rates, and every way the calculation
// fails into the missing-input page.
#include "sheet2_fixture.h"

#include "support/sample_project.h"

#include <functional>

namespace {

class PatternATest : public Sheet2Test {
protected:
    void SetUp() override {
        Sheet2Test::SetUp();
        sample::fillHighVoltageSheet2(*Form1);
        configure(Configuration::HvL1C1);
        Form1->Image16->canvas().setRecording(&image16);
    }
    void TearDown() override {
        Form1->Image16->canvas().setRecording(nullptr);
        Sheet2Test::TearDown();
    }
    void run() {
        image16.clear();
        Form1->Button21Click();
        Form1->Button22Click();
    }
    // Whether the run redrew Image16, and whether its last drawing (after the
    // last white clearing box) is the missing-input page.
    bool redrawn() const { return !image16.of(platform::Shape::Rectangle).empty(); }
    bool showsMissingInputPage() const {
        bool found = false;
        for (const platform::CanvasElement& e : image16.elements) {
            if (e.shape == platform::Shape::Rectangle) found = false;
            if (e.shape == platform::Shape::Text && e.text == "***** 【情報不足で計算 Error です】 *****"_q)
                found = true;
        }
        return found;
    }
    // A run that completed and drew the detailed page.
    void expectCompleted() {
        EXPECT_TRUE(Form1->patternAComplete);
        EXPECT_TRUE(redrawn());
        EXPECT_FALSE(showsMissingInputPage());
        EXPECT_EQ(Form1->Button29Tag, 0);
    }
    // A run that failed: the missing-input page, and no reduced current or
    // verdict of orders 5 and 7 left from an earlier run.
    void expectFailed() {
        EXPECT_FALSE(Form1->patternAComplete);
        EXPECT_TRUE(redrawn());
        EXPECT_TRUE(showsMissingInputPage());
        EXPECT_EQ(Form1->Button29Tag, 0);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(cell(i, 1), QString()) << "order position " << i;
            EXPECT_EQ(cell(i, 3), QString()) << "order position " << i;
        }
    }

    platform::Recording image16;
};

struct OhmCase {
    Configuration configuration;
    const char* name;
    std::vector<QString> worked;  // st_Zs, st_ZLC51, st_ZLC52, st_ZLC, st_α, st_I5, st_V5, st_％V5, st_II5, st_III5
    std::vector<QString> reduced;
    std::vector<QString> verdicts;
};

TEST_F(PatternATest, OhmMethodWorkedTextsAndReducedCurrentsPerConfiguration) {
    const OhmCase cases[] = {
        {Configuration::HvL1C1, "HvL1C1",
         texts({"1.524", "98.56", "", "98.56", "0.985", "2462", "132", "2.0", "773", "1689.0"}),
         texts({"1689.0", "1348.0"}), texts({"否", "要"})},
        {Configuration::HvL2C2, "HvL2C2",
         texts({"1.524", "98.56", "164.27", "61.6", "0.976", "2440", "132", "2.0", "1237", "1203.0"}),
         texts({"1203.0", "1259.0"}), texts({"否", "要"})},
        // Capacitor No.2 without a reactor is capacitive at every order.
        {Configuration::HvL1C2, "HvL1C2",
         texts({"1.524", "98.56", "-328.54", "140.8", "0.989", "2472", "132", "2.0", "541", "1931.0"}),
         texts({"1931.0", "1524.0"}), texts({"要", "要"})},
    };
    for (const OhmCase& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.configuration);
        run();
        expectCompleted();
        const TForm1& f = *Form1;
        EXPECT_EQ(f.patternATexts.st_vs, "6.6"_q);
        EXPECT_EQ(f.patternATexts.st_n, "5"_q);
        EXPECT_EQ(f.patternATexts.st_In, "2500.0"_q);
        EXPECT_EQ(std::vector<QString>({f.patternATexts.st_Zs, f.patternATexts.st_ZLC51, f.patternATexts.st_ZLC52,
                                        f.patternATexts.st_ZLC, f.patternATexts.st_α, f.patternATexts.st_I5,
                                        f.patternATexts.st_V5, f.patternATexts.st_pctV5, f.patternATexts.st_II5,
                                        f.patternATexts.st_III5}),
                  c.worked);
        EXPECT_EQ(cell(0, 1), c.reduced[0]);
        EXPECT_EQ(cell(1, 1), c.reduced[1]);
        EXPECT_EQ(cell(0, 3), c.verdicts[0]);
        EXPECT_EQ(cell(1, 3), c.verdicts[1]);
    }
}

// Two more projects, with figures from a separate calculation: a current of
// sheet 1 with separators and a half (In 1234.5 is taken as 1234, half to
// even), and a 22 kV system on the extra-high-voltage content rates. Every
// content rate is left empty and takes its default.
TEST_F(PatternATest, ProjectsWithSeparatedCurrentsAndAnExtraHighVoltageSystem) {
    struct Case {
        const char* name;
        Configuration configuration;
        const char* juden;
        std::vector<QString> inputs;      // Is, L1, Qc1, Vc1, L2, Qc2, Vc2, PT, XT
        std::vector<QString> handedOver;  // In and limit of order 5, then of order 7
        // st_Zs, st_ZLC51, st_ZLC52, st_ZLC, st_α, st_In, st_I5, st_V5, st_％V5, st_II5, st_III5
        std::vector<QString> worked;
        std::vector<QString> percent;  // st_％Zs5 ... st_％III5, for the percent method
        std::vector<QString> results;  // rows 1 and 3 of orders 5 and 7
    };
    const std::vector<QString> project1 = texts({"8.3", "13", "106", "7.02", "6", "53.2", "7.02", "750", "5.3"});
    const std::vector<QString> handedOver1 = texts({"1,234.5", "1,000.0", "876.4", "700.0"});
    const Case cases[] = {
        {"6.6 kV, ohm method",
         Configuration::HvL1C1,
         "6.6kV",
         project1,
         handedOver1,
         texts({"2.295", "209.21", "", "209.21", "0.989", "1234.5", "1220", "132", "2.0", "364", "856.0"}),
         {},
         texts({"856.0", "761.0", "否", "要"})},
        {"6.6 kV, percent method", Configuration::LvL1C1, "6.6kV", project1, handedOver1,
         texts({"2.295", "209.21", "", "209.21", "0.989", "1234.5", "1220", "132", "2.0", "364", "856.0"}),
         texts({"52.7", "353.3", "406.0", "5608.8", "0.932", "1151", "5962", "293", "857.3"}),
         texts({"857.3", "739.9", "否", "要"})},
        {"22 kV, two branches",
         Configuration::HvL2C2,
         "22kV",
         texts({"25", "6", "300", "23.1", "8", "150", "23.1", "2000", "7.5"}),
         texts({"3,456.7", "2,000.0", "2,345.6", "3,000.0"}),
         texts({"2.54", "177.87", "711.48", "142.3", "0.982", "3456.7", "3395", "220", "1.0", "893", "2502.0"}),
         {},
         texts({"2502.0", "2151.0", "要", "否"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = *Form1;
        configure(c.configuration);
        f.ComboBox1->setCurrentText(QString::fromLatin1(c.juden));
        QLineEdit* edits[] = {f.Edit10, f.Edit12, f.Edit13, f.Edit15, f.Edit18, f.Edit16, f.Edit17, f.Edit14, f.Edit19};
        for (int i = 0; i < 9; ++i) edits[i]->setText(c.inputs[i]);
        handOver(0, c.handedOver[0], c.handedOver[1]);
        handOver(1, c.handedOver[2], c.handedOver[3]);
        for (QLineEdit* rate : {Form7->Edit1, Form7->Edit2, Form7->Edit3, Form7->Edit4}) rate->clear();
        run();
        expectCompleted();
        EXPECT_EQ(std::vector<QString>({f.patternATexts.st_Zs, f.patternATexts.st_ZLC51, f.patternATexts.st_ZLC52,
                                        f.patternATexts.st_ZLC, f.patternATexts.st_α, f.patternATexts.st_In,
                                        f.patternATexts.st_I5, f.patternATexts.st_V5, f.patternATexts.st_pctV5,
                                        f.patternATexts.st_II5, f.patternATexts.st_III5}),
                  c.worked);
        if (!c.percent.empty()) {
            EXPECT_EQ(std::vector<QString>(
                          {f.patternATexts.st_pctZs5, f.patternATexts.st_pctZT5, f.patternATexts.st_pctZST5,
                           f.patternATexts.st_pctZLC5, f.patternATexts.st_pctα, f.patternATexts.st_pctI5,
                           f.patternATexts.st_pctZTLC5, f.patternATexts.st_pctII5, f.patternATexts.st_pctIII5}),
                      c.percent);
        }
        EXPECT_EQ(std::vector<QString>({cell(0, 1), cell(1, 1), cell(0, 3), cell(1, 3)}), c.results);
    }
}

TEST_F(PatternATest, SingleBranchIgnoresTheHiddenNumberTwoInputs) {
    // Letters would fail the run if the hidden inputs were read.
    Form1->Edit16->setText("abc"_q);
    Form1->Edit17->setText("abc"_q);
    Form1->Edit18->setText("abc"_q);
    Form1->patternATexts.st_ZLC52 = "left over"_q;
    run();
    expectCompleted();
    EXPECT_EQ(Form1->patternATexts.st_ZLC52, QString());
    EXPECT_EQ(Form1->patternATexts.st_ZLC, "98.56"_q);
    EXPECT_EQ(cell(0, 1), "1689.0"_q);
}

TEST_F(PatternATest, PercentMethodChainsUnroundedValuesAndUsesThePassOrderForTheTransformer) {
    configure(Configuration::LvL1C1);
    Form1->Edit15->setText("0.44"_q);
    Form1->Edit14->setText("500"_q);
    Form1->Edit19->setText("4"_q);
    // The percent method takes In from the copies of sheet 1, without separators.
    Form1->st2_II5 = "2,500.0"_q;
    run();
    expectCompleted();
    const TForm1& f = *Form1;
    EXPECT_EQ(
        std::vector<QString>({f.patternATexts.st_pctZs5, f.patternATexts.st_pctZT5, f.patternATexts.st_pctZST5,
                              f.patternATexts.st_pctZLC5, f.patternATexts.st_pctα, f.patternATexts.st_pctI5,
                              f.patternATexts.st_pctZTLC5, f.patternATexts.st_pctII5, f.patternATexts.st_pctIII5}),
        texts({"35.0", "400.0", "435.0", "2263.5", "0.839", "2097", "2663", "657", "1440.1"}));
    // %III5 is the difference of the raised values, not of "2097" and "657".
    EXPECT_EQ(cell(0, 1), "1440.1"_q);
    // The 7th-order pass puts the transformer at 80 x 7 = 560 % (with 400 % it
    // would be 1268.7).
    EXPECT_EQ(cell(1, 1), "1239.2"_q);
    EXPECT_EQ(cell(0, 3), "否"_q);
    EXPECT_EQ(cell(1, 3), "否"_q);
    // The ohm texts are written too, from capacitor No.1 alone.
    EXPECT_EQ(f.patternATexts.st_ZLC51, "0.39"_q);
    EXPECT_EQ(f.patternATexts.st_ZLC52, QString());
}

TEST_F(PatternATest, ReducedCurrentEqualToItsLimitNeedsMeasures) {
    struct Case {
        const char* limit;
        const char* verdict;
    };
    const Case cases[] = {{"1689.0", "要"}, {"1,689.0", "要"}, {"1689.1", "否"}, {"1688.9", "要"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        handOver(0, "2500.0"_q, QString::fromLatin1(c.limit));
        run();
        EXPECT_EQ(cell(0, 1), "1689.0"_q);
        EXPECT_EQ(cell(0, 3), QString::fromUtf8(c.verdict));
    }
}

TEST_F(PatternATest, OnlyOrdersFiveAndSevenAreJudgedWhileHyouji57IsSet) {
    for (int i = 2; i < 8; ++i) handOver(i, QString(), "500.0"_q);
    fillRow(3, "要"_q);
    run();
    EXPECT_EQ(resultRow(3), texts({"否", "要", "", "", "", "", "", ""}));

    // Without it every order is judged from what row 1 holds.
    platform::setChecked(Form1->CheckBox6, false);
    Form1->StringGrid4->setCell(3, 1, "600"_q);
    run();
    EXPECT_EQ(resultRow(3), texts({"否", "要", "要", "否", "否", "否", "否", "否"}));
}

TEST_F(PatternATest, EmptyContentRateTakesItsDefaultInTheSameRun) {
    struct Case {
        const char* juden;
        QLineEdit* TForm7::*edit;
        const char* emptied;
        const char* fallback;
        const char* v5;
    };
    const Case cases[] = {
        {"6.6kV", &TForm7::Edit1, "", "2.0", "132"},
        {"6.6kV", &TForm7::Edit1, " ", "2.0", "132"},
        {"22kV", &TForm7::Edit3, "", "1.0", "220"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.juden) + " '" + c.emptied + "'");
        Form1->ComboBox1->setCurrentText(QString::fromLatin1(c.juden));
        (Form7->*c.edit)->setText(QString::fromLatin1(c.emptied));
        run();
        expectCompleted();
        EXPECT_EQ((Form7->*c.edit)->text(), QString::fromLatin1(c.fallback));
        EXPECT_EQ(Form1->patternATexts.st_pctV5, QString::fromLatin1(c.fallback));
        EXPECT_EQ(Form1->patternATexts.st_V5, QString::fromLatin1(c.v5));
    }
}

TEST_F(PatternATest, ThreePointThreeKilovoltsComputesAtItsOwnVoltageWithTheHighVoltageContents) {
    Form1->patternATexts.st_vs = "6.6"_q;  // left by an earlier project
    Form1->ComboBox1->setCurrentText("3.3kV"_q);
    Form7->Edit1->setText("3.0"_q);
    Form7->Edit3->setText("1.5"_q);
    run();
    expectCompleted();
    EXPECT_EQ(Form1->patternATexts.st_vs, "3.3"_q);
    EXPECT_EQ(Form1->patternATexts.st_Zs, "0.762"_q);
    EXPECT_EQ(Form1->patternATexts.st_pctV5, "3.0"_q);
    EXPECT_EQ(Form1->patternATexts.st_V5, "99"_q);
}

TEST_F(PatternATest, LettersInAnInputDrawTheMissingInputPageUntilTheNextValidRun) {
    run();
    expectCompleted();
    ASSERT_EQ(cell(0, 1), "1689.0"_q);

    Form1->Edit10->setText("abc"_q);
    run();
    expectFailed();

    Form1->Edit10->setText("12.5"_q);
    run();
    expectCompleted();
    EXPECT_EQ(cell(0, 1), "1689.0"_q);
    EXPECT_EQ(cell(1, 3), "要"_q);
}

TEST_F(PatternATest, ValuesThatCannotBeComputedFailInsteadOfGivingAVerdict) {
    struct Case {
        const char* name;
        std::function<void(PatternATest&)> setUp;
    };
    const Case cases[] = {
        {"empty capacitor capacity", [](PatternATest&) { Form1->Edit13->setText(QString()); }},
        {"zero capacitor capacity", [](PatternATest&) { Form1->Edit13->setText("0"_q); }},
        {"zero breaking capacity", [](PatternATest&) { Form1->Edit10->setText("0"_q); }},
        {"no branch shown",
         [](PatternATest&) {
             Form1->Panel61->hide();
             Form1->Panel63->hide();
         }},
        {"no receiving voltage",
         [](PatternATest&) {
             Form1->patternATexts.st_vs.clear();
             Form1->ComboBox1->setCurrentText("77kV"_q);
         }},
        {"12-pulse configuration", [](PatternATest& t) { t.configure(Configuration::TwelvePulse); }},
        {"order 5 not computed on sheet 1", [](PatternATest& t) { t.handOver(0, QString(), "1750.0"_q); }},
        {"limit of order 7 not computed", [](PatternATest& t) { t.handOver(1, "1500.0"_q, QString()); }},
        {"percent method without transformer capacity",
         [](PatternATest& t) {
             t.configure(Configuration::LvL1C1);
             Form1->Edit19->setText("4"_q);
             Form1->Edit14->setText(QString());
         }},
        {"percent method without the corrected current",
         [](PatternATest& t) {
             t.configure(Configuration::LvL1C1);
             Form1->Edit14->setText("500"_q);
             Form1->Edit19->setText("4"_q);
             Form1->st2_II7.clear();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh project for each case, computed once before the change.
        TearDown();
        SetUp();
        run();
        expectCompleted();
        c.setUp(*this);
        run();
        expectFailed();
    }
}

TEST_F(PatternATest, EmptyCapacitorCapacityIsShownAsZero) {
    Form1->Edit13->setText(QString());
    run();
    expectFailed();
    EXPECT_EQ(Form1->patternATexts.st_Qc1, "0"_q);
}

}  // namespace
