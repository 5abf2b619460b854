// The pattern-B calculation: the reduced current of every order on the
// 10,000 kVA base, the formula of the 5th order on the right half of sheet 2,
// the verdicts, and what a run that cannot compute leaves behind.
#include "sheet2_fixture.h"

#include "dialogs/Unit4.h"

namespace {

class PatternBTest : public Sheet2Test {
protected:
    void SetUp() override {
        Sheet2Test::SetUp();
        TForm1& f = *Form1;
        f.Panel82->hide();  // pattern B
        f.Edit11->setText("19.22"_q);
        f.Edit12->setText("6"_q);
        f.Edit13->setText("160"_q);
        f.Edit14->setText("500"_q);  // a transformer capacity that pattern B does not use
        const char* currents[] = {"200.0", "150.0", "80.0", "60.0", "40.0", "30.0", "20.0", "10.0"};
        const char* limits[] = {"175.0", "125.0", "80.0", "65.0", "50.0", "45.0", "38.0", "35.0"};
        for (int i = 0; i < 8; ++i) handOver(i, QString::fromLatin1(currents[i]), QString::fromLatin1(limits[i]));
    }
    std::vector<QString> formulaLabels() const {
        const TForm1& f = *Form1;
        std::vector<QString> labels;
        for (QLabel* l : {f.Label180, f.Label190, f.Label216, f.Label198, f.Label181, f.Label191, f.Label188,
                          f.Label196, f.Label187, f.Label197})
            labels.push_back(l->text());
        return labels;
    }
    std::vector<QString> resultLabels() const {
        const TForm1& f = *Form1;
        return {f.Label203->text(), f.Label131->text(), f.Label134->text(), f.Label206->text()};
    }
    // The results of an earlier run, as the labels show them.
    void setResultLabels(const QString& text) {
        TForm1& f = *Form1;
        for (QString* result : {&f.patternBFormula.in, &f.patternBFormula.ratio, &f.patternBFormula.reduced})
            *result = text;
        f.showPatternBFormula();
        ASSERT_EQ(resultLabels(), std::vector<QString>(4, text));
    }
};

TEST_F(PatternBTest, EveryOrderIsReducedOnTheTenThousandKvaBase) {
    platform::setChecked(Form1->CheckBox6, false);
    Form1->Button13Click();
    // Order 5: r = (0.3 - 0.2) x 10000 / 160 = 6.25, ratio = 6.25 / (0.961 + 6.25).
    EXPECT_EQ(formulaLabels(), texts({"5", "5", "5", "19.22", "6", "6", "10000", "10000", "160", "160"}));
    EXPECT_EQ(resultLabels(), texts({"200.0", "200.0", "0.867", "173"}));
    EXPECT_EQ(resultRow(1), texts({"173", "139", "76", "57", "38", "28", "19", "9"}));
    EXPECT_EQ(resultRow(3), texts({"否", "要", "否", "否", "否", "否", "否", "否"}));
}

TEST_F(PatternBTest, ReducedCurrentEqualToItsLimitNeedsMeasures) {
    // Without system impedance nothing is shunted: In' equals In exactly.
    Form1->Edit11->setText(QString());
    struct Case {
        const char* limit;
        const char* verdict;
    };
    const Case cases[] = {{"200.0", "要"}, {"200.1", "否"}, {"199.9", "要"}, {"1,200.0", "否"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        handOver(0, "200.0"_q, QString::fromLatin1(c.limit));
        Form1->Button13Click();
        EXPECT_EQ(cell(0, 1), "200"_q);
        EXPECT_EQ(cell(0, 3), QString::fromUtf8(c.verdict));
    }
}

TEST_F(PatternBTest, Hyouji57ShowsOnlyOrdersFiveAndSeven) {
    fillRow(1, "old"_q);
    fillRow(3, "old"_q);
    Form1->Button13Click();
    EXPECT_EQ(resultRow(0), texts({"200.0", "150.0", "", "", "", "", "", ""}));
    EXPECT_EQ(resultRow(1), texts({"173", "139", "", "", "", "", "", ""}));
    EXPECT_EQ(resultRow(3), texts({"否", "要", "", "", "", "", "", ""}));
}

TEST_F(PatternBTest, AnEmptyInputShowsAsTheZeroItReadsAs) {
    struct Case {
        QLineEdit* TForm1::*edit;
        const char* text;
        bool patternA;  // the base capacity is read from Edit14 only while Panel82 shows
        std::vector<QString> labels;
    };
    const Case cases[] = {
        {&TForm1::Edit11, "", false, texts({"5", "5", "5", "0", "6", "6", "10000", "10000", "160", "160"})},
        {&TForm1::Edit11, " ", false, texts({"5", "5", "5", "0", "6", "6", "10000", "10000", "160", "160"})},
        {&TForm1::Edit12, "", false, texts({"5", "5", "5", "19.22", "0", "0", "10000", "10000", "160", "160"})},
        {&TForm1::Edit12, " ", false, texts({"5", "5", "5", "19.22", "0", "0", "10000", "10000", "160", "160"})},
        {&TForm1::Edit13, "", false, texts({"5", "5", "5", "19.22", "6", "6", "10000", "10000", "0", "0"})},
        {&TForm1::Edit13, " ", false, texts({"5", "5", "5", "19.22", "6", "6", "10000", "10000", "0", "0"})},
        {&TForm1::Edit14, "", true, texts({"5", "5", "5", "19.22", "6", "6", "0", "0", "160", "160"})},
        {&TForm1::Edit14, " ", true, texts({"5", "5", "5", "19.22", "6", "6", "0", "0", "160", "160"})},
        // Two spaces are no empty input: the run stops at them, showing them as read.
        {&TForm1::Edit13, "  ", false, texts({"5", "5", "5", "19.22", "6", "6", "10000", "10000", "  ", "  "})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((Form1->*c.edit)->objectName().toStdString() + " \"" + c.text + "\"");
        Form1->Edit11->setText("19.22"_q);
        Form1->Edit12->setText("6"_q);
        Form1->Edit13->setText("160"_q);
        Form1->Edit14->setText("500"_q);
        Form1->Panel82->setVisible(c.patternA);
        (Form1->*c.edit)->setText(QString::fromLatin1(c.text));
        Form1->Button13Click();
        EXPECT_EQ(formulaLabels(), c.labels);
        // The input itself keeps what was typed: the page and the workbook copy it.
        EXPECT_EQ((Form1->*c.edit)->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(PatternBTest, ZeroRatioAndZeroCurrentLeaveTheLabelsEmpty) {
    // A reactor of 4 % tunes the branch to the 5th order: r = 0.
    Form1->Edit12->setText("4"_q);
    Form1->Button13Click();
    EXPECT_EQ(Form1->Label134->text(), QString());
    EXPECT_EQ(Form1->Label206->text(), QString());
    EXPECT_EQ(cell(0, 1), "0"_q);
    EXPECT_EQ(cell(0, 3), "否"_q);

    // A current of zero on sheet 1: the ratio shows, In' does not.
    Form1->Edit12->setText("6"_q);
    handOver(0, "0.0"_q, "175.0"_q);
    Form1->Button13Click();
    EXPECT_EQ(Form1->Label134->text(), "0.867"_q);
    EXPECT_EQ(Form1->Label206->text(), QString());
    EXPECT_EQ(cell(0, 1), "0"_q);
}

TEST_F(PatternBTest, NoVerdictFromACurrentThatCouldNotBeComputed) {
    struct Case {
        const char* name;
        const char* current;
        const char* limit;
        const char* capacitor;
    };
    const Case cases[] = {
        {"current not computed on sheet 1", "", "175.0", "160"},
        {"limit not computed on sheet 1", "200.0", "", "160"},
        {"no capacitor", "200.0", "175.0", ""},
        {"zero capacitor", "200.0", "175.0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillRow(1, "old"_q);
        fillRow(3, "old"_q);
        handOver(0, QString::fromLatin1(c.current), QString::fromLatin1(c.limit));
        Form1->Edit13->setText(QString::fromLatin1(c.capacitor));
        Form1->Button13Click();
        EXPECT_EQ(cell(0, 1), QString());
        EXPECT_EQ(cell(0, 3), QString());
        // The 7th order has its own current and limit.
        const bool capacitor = c.capacitor == std::string("160");
        EXPECT_EQ(cell(1, 1), capacitor ? "139"_q : QString());
        EXPECT_EQ(cell(1, 3), capacitor ? "要"_q : QString());
    }
}

TEST_F(PatternBTest, LettersInAnInputEmptyEveryResultInsteadOfKeepingTheLastRun) {
    fillRow(1, "old"_q);
    fillRow(3, "old"_q);
    setResultLabels("old"_q);
    Form1->Edit13->setText("abc"_q);
    Form1->Button13Click();
    // The inputs show as they were read.
    EXPECT_EQ(formulaLabels(), texts({"5", "5", "5", "19.22", "6", "6", "10000", "10000", "abc", "abc"}));
    EXPECT_EQ(resultLabels(), texts({"", "", "", ""}));
    EXPECT_EQ(resultRow(1), std::vector<QString>(8));
    EXPECT_EQ(resultRow(3), std::vector<QString>(8));
}

TEST_F(PatternBTest, LettersInALaterOrderKeepTheOrdersBeforeIt) {
    platform::setChecked(Form1->CheckBox6, false);
    fillRow(1, "old"_q);
    fillRow(3, "old"_q);
    handOver(3, "6O.0"_q, "65.0"_q);  // a letter O for a zero in order 13
    Form1->Button13Click();
    EXPECT_EQ(resultRow(1), texts({"173", "139", "76", "", "", "", "", ""}));
    EXPECT_EQ(resultRow(3), texts({"否", "要", "否", "", "", "", "", ""}));
    EXPECT_EQ(resultLabels(), texts({"200.0", "200.0", "0.867", "173"}));
}

TEST_F(PatternBTest, TheServiceCableDialogRecalculatesOnlyInPatternB) {
    const auto registerZs = [](QDialog* dialog) {
        EXPECT_EQ(dialog, static_cast<QDialog*>(Form4));
        Form1->Edit11->setText("19.22"_q);
        return 1;
    };
    Form1->Edit11->setText(QString());
    responder.script(registerZs);
    Form1->Button14Click();
    EXPECT_EQ(Form1->Label198->text(), "19.22"_q);
    EXPECT_EQ(Form1->Label134->text(), "0.867"_q);

    // In pattern A the dialog only writes Zs.
    Form1->Panel82->show();
    Form1->Label198->clear();
    responder.script(registerZs);
    Form1->Button14Click();
    EXPECT_EQ(responder.dialogs.size(), 2u);
    EXPECT_EQ(Form1->Label198->text(), QString());
}

}  // namespace
