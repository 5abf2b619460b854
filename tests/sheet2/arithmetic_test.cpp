// The sheet-2 arithmetic on its records alone, without any form: one pass of
// pattern A, pattern B's reduction and the 12-pulse currents, with the worked
// examples, values that are not finite, empty inputs and texts that are not
// numbers.
#include "mainwindow/sheet2_arithmetic.h"

#include "platform/errors.h"
#include "support/qstring_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Turns each UTF-8 literal into a QString, keeping the order, so expected rows read as lists.
std::vector<QString> texts(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* t : list) out.push_back(QString::fromUtf8(t));
    return out;
}

using sheet2::Outcome;
using sheets::Configuration;

// The high-voltage sample: 6.6 kV, Is 12.5, reactor 6 %, capacitor 50 kvar at
// 7.02 kV, and a second branch of 6 % and 30 kvar.
detail::PatternATexts highVoltageWorkings() {
    detail::PatternATexts w;
    w.st_vs = "6.6"_q;
    w.st_Is = "12.5"_q;
    w.st_pctL1 = "6"_q;
    w.st_Qc1 = "50"_q;
    w.st_Vc1 = "7.02"_q;
    w.st_pctL2 = "6"_q;
    // The second branch matters only when branchInputs marks reactor 2 or capacitor 2 as shown.
    w.st_Qc2 = "30"_q;
    w.st_Vc2 = "7.02"_q;
    return w;
}

// Branch 1 is always shown; both currents are 2500.0, since the ohm method reads sono1In and the
// percent method reads lowVoltageIn.
sheet2::PatternAPassInputs branchInputs(Configuration configuration, bool secondReactor, bool secondCapacitor) {
    sheet2::PatternAPassInputs in;
    in.configuration = configuration;
    in.reactor1 = true;
    in.capacitor1 = true;
    in.reactor2 = secondReactor;
    in.capacitor2 = secondCapacitor;
    in.sono1In = "2500.0"_q;
    in.lowVoltageIn = "2500.0"_q;
    return in;
}

// Four content rates, each set to the value an empty one falls back to, so any case can empty one
// and compare.
sheet2::ContentRates defaultRates() { return {"2.0"_q, "1.0"_q, "1.0"_q, "0.5"_q}; }

TEST(PatternAPassTest, OhmMethodWorkedTextsOfTheFifthOrderPerConfiguration) {
    struct Case {
        Configuration configuration;
        bool reactor2, capacitor2;
        std::vector<QString> worked;  // Zs, ZLC51, ZLC52, ZLC, α, I5, V5, %V5, II5, III5
    };
    const Case cases[] = {
        {Configuration::HvL1C1, false, false,
         texts({"1.524", "98.56", "", "98.56", "0.985", "2462", "132", "2.0", "773", "1689.0"})},
        {Configuration::HvL2C2, true, true,
         texts({"1.524", "98.56", "164.27", "61.6", "0.976", "2440", "132", "2.0", "1237", "1203.0"})},
        {Configuration::HvL1C2, false, true,
         texts({"1.524", "98.56", "-328.54", "140.8", "0.989", "2472", "132", "2.0", "541", "1931.0"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.configuration));
        detail::PatternATexts w = highVoltageWorkings();
        sheet2::ContentRates rates = defaultRates();
        // Zs fits n x vs / (√3 x Is) = 5 x 6.6 / (1.732 x 12.5) ≈ 1.524, and α is ZLC / (Zs +
        // ZLC), 98.56 / 100.08 ≈ 0.985.
        const auto result = sheet2::patternAPass(5, branchInputs(c.configuration, c.reactor2, c.capacitor2), w, rates);
        ASSERT_EQ(result.outcome, Outcome::computed);
        // I5 is α times In and III5 is I5 less II5 in these figures: 2462 − 773 = 1689 for HvL1C1,
        // 2440 − 1237 = 1203 for HvL2C2.
        EXPECT_EQ(result.reduced, c.worked.back());
        EXPECT_EQ(w.st_n, "5"_q);
        EXPECT_EQ(w.st_In, "2500.0"_q);
        // With two branches ZLC is their parallel value, 98.56 x 164.27 / 262.83 ≈ 61.6; a
        // capacitor without a reactor gives a negative branch, −328.54, which lifts ZLC to 140.8.
        // V5 is 6.6 x 2.0 x 10 = 132.
        EXPECT_EQ(std::vector<QString>({w.st_Zs, w.st_ZLC51, w.st_ZLC52, w.st_ZLC, w.st_α, w.st_I5, w.st_V5, w.st_pctV5,
                                        w.st_II5, w.st_III5}),
                  c.worked);
        // Rates that are all filled come back unchanged.
        EXPECT_EQ(rates, defaultRates());
    }
}

TEST(PatternAPassTest, PercentMethodPutsTheTransformerAtItsOrder) {
    // PT 500 kVA and XT 4 %: %ZT = 80 x n, 400 in the 5th-order pass and 560 in the 7th.
    detail::PatternATexts w = highVoltageWorkings();
    w.st_Vc1 = "0.44"_q;
    w.st_PT = "500"_q;
    w.st_pctX = "4"_q;
    // LvL1C1 takes the percent method, which reads lowVoltageIn.
    sheet2::PatternAPassInputs in = branchInputs(Configuration::LvL1C1, false, false);
    sheet2::ContentRates rates = defaultRates();

    in.lowVoltageIn = "1500.0"_q;
    const auto seventh = sheet2::patternAPass(7, in, w, rates);
    ASSERT_EQ(seventh.outcome, Outcome::computed);
    EXPECT_EQ(w.st_pctZT5, "560.0"_q);
    EXPECT_EQ(seventh.reduced, "1239.2"_q);

    in.lowVoltageIn = "2,500.0"_q;  // the copies of sheet 1 keep their separators
    const auto fifth = sheet2::patternAPass(5, in, w, rates);
    ASSERT_EQ(fifth.outcome, Outcome::computed);
    // %ZST5 is %Zs5 plus %ZT5, 35 + 400 = 435; %α is %ZLC5 / (%ZST5 + %ZLC5) = 2263.5 / 2698.5 ≈
    // 0.839; %I5 is %α x 2500 ≈ 2097; and %ZTLC5 is 400 + 2263.5.
    EXPECT_EQ(std::vector<QString>({w.st_pctZs5, w.st_pctZT5, w.st_pctZST5, w.st_pctZLC5, w.st_pctα, w.st_pctI5,
                                    w.st_pctZTLC5, w.st_pctII5, w.st_pctIII5}),
              texts({"35.0", "400.0", "435.0", "2263.5", "0.839", "2097", "2663", "657", "1440.1"}));
    // The percent method's outflow is the order's reduced current.
    EXPECT_EQ(fifth.reduced, "1440.1"_q);
}

TEST(PatternAPassTest, EmptyContentRateTakesItsDefault) {
    struct Case {
        const char* vs;
        int n;
        // setting picks the rate: 0 serves 6.6 and 3.3 at order 5, 1 serves 6.6 at order 7, 2
        // serves 22 at order 5 and 3 serves 66 at order 7.
        std::size_t setting;
        const char* fallback;
    };
    const Case cases[] = {
        {"6.6", 5, 0, "2.0"}, {"6.6", 7, 1, "1.0"}, {"3.3", 5, 0, "2.0"}, {"22", 5, 2, "1.0"}, {"66", 7, 3, "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vs) + " n=" + std::to_string(c.n));
        // A null QString and a lone space both count as empty.
        for (const QString& empty : {QString(), " "_q}) {
            detail::PatternATexts w = highVoltageWorkings();
            w.st_vs = QLatin1String(c.vs);
            sheet2::ContentRates rates = defaultRates();
            rates[c.setting] = empty;
            const auto result = sheet2::patternAPass(c.n, branchInputs(Configuration::HvL1C1, false, false), w, rates);
            EXPECT_EQ(result.outcome, Outcome::computed);
            // The default is written back into rates and is the %V5 this pass uses.
            EXPECT_EQ(rates[c.setting], QLatin1String(c.fallback));
            EXPECT_EQ(w.st_pctV5, QLatin1String(c.fallback));
        }
    }
}

// A pass that stops keeps what it wrote up to there, and gives no reduced current.
TEST(PatternAPassTest, StopsAtAValueItCannotGoOnWith) {
    struct Case {
        const char* name;
        std::function<void(detail::PatternATexts&, sheet2::PatternAPassInputs&)> change;
        Outcome outcome;
        // Whether the pass reached Zs before stopping; letters or zero in Is and a missing voltage
        // stop it earlier.
        bool zsWritten;
    };
    // Letters give notANumber, while empty or infinite values give notComputable; a full-width
    // space counts as empty.
    const Case cases[] = {
        {"letters in Is", [](auto& w, auto&) { w.st_Is = "abc"_q; }, Outcome::notANumber, false},
        {"no receiving voltage", [](auto& w, auto&) { w.st_vs = QString(); }, Outcome::notComputable, false},
        {"Is of zero: infinite Zs", [](auto& w, auto&) { w.st_Is = "0"_q; }, Outcome::notComputable, false},
        {"empty capacitor: infinite branch", [](auto& w, auto&) { w.st_Qc1 = QString(); }, Outcome::notComputable,
         true},
        {"current that sheet 1 left empty", [](auto&, auto& in) { in.sono1In = "　"_q; }, Outcome::notComputable, true},
        {"current that is not a number", [](auto&, auto& in) { in.sono1In = "x"_q; }, Outcome::notANumber, true},
        {"no branch shown: undefined ratio", [](auto&, auto& in) { in.reactor1 = in.capacitor1 = false; },
         Outcome::notComputable, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        detail::PatternATexts w = highVoltageWorkings();
        // The markers show what the pass overwrote; III5 keeps its marker in every case here.
        w.st_Zs = "before"_q;
        w.st_III5 = "before"_q;
        sheet2::PatternAPassInputs in = branchInputs(Configuration::HvL1C1, false, false);
        c.change(w, in);
        sheet2::ContentRates rates = defaultRates();
        const auto result = sheet2::patternAPass(5, in, w, rates);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.reduced, QString());
        // st_n is set even when the pass stops at Is.
        EXPECT_EQ(w.st_n, "5"_q);
        EXPECT_EQ(w.st_Zs != "before"_q, c.zsWritten);
        EXPECT_EQ(w.st_III5, "before"_q);
    }
}

TEST(PatternAPassTest, EmptyCapacityReadsAsZeroAndIsWrittenSo) {
    detail::PatternATexts w = highVoltageWorkings();
    w.st_Qc1 = " "_q;
    sheet2::ContentRates rates = defaultRates();
    sheet2::patternAPass(5, branchInputs(Configuration::HvL1C1, false, false), w, rates);
    EXPECT_EQ(w.st_Qc1, "0"_q);
    // Hidden inputs take no part: the second capacitor stays as typed.
    w.st_Qc2 = QString();
    sheet2::patternAPass(5, branchInputs(Configuration::HvL1C1, false, false), w, rates);
    EXPECT_EQ(w.st_Qc2, QString());
}

TEST(PatternBReductionTest, WorkedExampleAndUndefinedReductions) {
    struct Case {
        const char* name;
        int n;
        sheet2::PatternBValues values;
        double in;
        double ratio;  // NaN: undefined
        double reduced;
    };
    const double nan = std::nan("");
    // r = (0.3 - 0.2) x 10000 / 160 = 6.25; ratio = 6.25 / (0.961 + 6.25).
    const double ratio5 = 6.25 / (0.961 + 6.25);
    // At order 7, 7 x 6 / 100 − 1/7 ≈ 0.2771, times 10000 / 160 gives r ≈ 17.32, which goes over 7
    // x 19.22 / 100 + r.
    const double r7 = (7 * 6.0 / 100 - 1.0 / 7) * 10000 / 160;
    // With In of 0 the ratio stays defined and the reduced current is 0. A capacitor of 0 makes r
    // infinite and the ratio infinity over infinity, NaN, and all zeros give 0 / 0.
    const Case cases[] = {
        {"order 5", 5, {19.22, 6, 10000, 160}, 1000, ratio5, ratio5 * 1000},
        {"order 7", 7, {19.22, 6, 10000, 160}, 1000, r7 / (7 * 19.22 / 100 + r7), r7 / (7 * 19.22 / 100 + r7) * 1000},
        {"no current", 5, {19.22, 6, 10000, 160}, 0, ratio5, 0},
        {"no capacitor", 5, {19.22, 6, 10000, 0}, 1000, nan, nan},
        {"every input empty", 5, {0, 0, 0, 0}, 1000, nan, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sheet2::PatternBReduction r = sheet2::reducePatternB(c.n, c.values, c.in);
        if (std::isnan(c.ratio)) {
            EXPECT_TRUE(std::isnan(r.ratio));
            // A NaN ratio makes computed() false.
            EXPECT_FALSE(r.computed());
        } else {
            EXPECT_DOUBLE_EQ(r.ratio, c.ratio);
            EXPECT_DOUBLE_EQ(r.reduced, c.reduced);
            EXPECT_TRUE(r.computed());
        }
    }
}

TEST(PatternBReductionTest, InputsAsReadAndAsShown) {
    struct Case {
        QString text;
        double value;
        QString shown;
    };
    // Null and blank texts read as 0 and show as "0"; numbers show as given.
    const Case cases[] = {{QString(), 0, "0"_q}, {" "_q, 0, "0"_q}, {"19.22"_q, 19.22, "19.22"_q}, {"0"_q, 0, "0"_q}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(sheet2::patternBInput(c.text), c.value) << c.text.toStdString();
        EXPECT_EQ(sheet2::patternBInputShown(c.text), c.shown);
    }
    // Letters throw when read but are shown unchanged.
    EXPECT_THROW(sheet2::patternBInput("abc"_q), platform::ConversionError);
    EXPECT_EQ(sheet2::patternBInputShown("abc"_q), "abc"_q);
}

sheet2::TwelvePulseInputs twelvePulseInputs(const char* juden, const char* jougen5, const char* jougen7) {
    // Only the receiving voltage and the two limits are set; kadou and the rest keep their
    // defaults.
    sheet2::TwelvePulseInputs in;
    in.juden = QString::fromUtf8(juden);
    in.jougen5 = QString::fromUtf8(jougen5);
    in.jougen7 = QString::fromUtf8(jougen7);
    return in;
}

TEST(TwelvePulseCurrentsTest, WorkedExamplesAndVerdicts) {
    struct Case {
        const char* name;
        const char* fva1;
        const char* fva2;
        const char* kadou;  // of the first row
        const char* jougen5;
        const char* jougen7;
        std::vector<QString> texts;  // ka, kd, F, F12, F6, I5 12, I5 6, I5, I7 12, I7 6, I7
        const char* verdict5;
        const char* verdict7;
    };
    // kd is 0.55 while the loads total at most 200 and 0.6 at 201; an operating rate of 80 on the
    // first row makes it 0.8. F is the smaller load, F12 is twice it and F6 is the difference of
    // the loads.
    const Case cases[] = {
        // 200 kVA in all is not above 200: kd 0.55. 144.375 rounds at two
        // decimals to 144.38, then to one.
        {"even loads", "100", "100", "", "500.0", "144.4",
         texts({"87.5", "0.55", "100", "200", "0", "192.5", "0", "192.5", "144.4", "0", "144.4"}), "否", "要"},
        {"one side larger", "101", "100", "", "1,000.0", "1,000.0",
         texts({"87.5", "0.6", "100", "200", "1", "210", "9.2", "219.2", "157.5", "5.8", "163.3"}), "否", "否"},
        // A limit of "0.0" reads as zero; an empty one, which sheet 1 could
        // not compute, gives no verdict.
        {"an operating rate of a row", "100", "100", "80", "0.0", "",
         texts({"87.5", "0.8", "100", "200", "0", "280", "0", "280", "210", "0", "210"}), "要", ""},
    };
    // The 12-pulse part of I5 matches ka x kd x F12 x 0.02: 87.5 x 0.55 x 200 x 0.02 = 192.5. I5
    // adds the 6-pulse part, 210 + 9.2 = 219.2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sheet2::TwelvePulseInputs in = twelvePulseInputs("6.6kV", c.jougen5, c.jougen7);
        in.kadou[0] = QString::fromUtf8(c.kadou);
        twelvepulse::WorkedTexts w;
        sheet2::TwelvePulseCells cells;
        w.st_FVA1 = QString::fromUtf8(c.fva1);
        w.st_FVA2 = QString::fromUtf8(c.fva2);
        sheet2::twelvePulseCurrents(in, w, cells);
        EXPECT_EQ(std::vector<QString>({w.st_ka, w.st_kd, w.st_FVA, w.st_FVA12, w.st_FVA6, w.st_I5mA_12, w.st_I5mA_6,
                                        w.st_I5mA612, w.st_I7mA_12, w.st_I7mA_6, w.st_I7mA612}),
                  c.texts);
        // The sheet cells take the combined I5 and I7 texts.
        EXPECT_EQ(cells.teigengo5, w.st_I5mA612);
        EXPECT_EQ(cells.teigengo7, w.st_I7mA612);
        // A current equal to its limit, 144.4 against 144.4, is judged 要, and a limit with
        // separators, 1,000.0, is read as a number.
        EXPECT_EQ(cells.verdict5, QString::fromUtf8(c.verdict5));
        EXPECT_EQ(cells.verdict7, QString::fromUtf8(c.verdict7));
    }
}

TEST(TwelvePulseCurrentsTest, TheLargerLoadComesFirstAndTheVoltageGivesKa) {
    twelvepulse::WorkedTexts w;
    sheet2::TwelvePulseCells cells;
    w.st_FVA1 = "50"_q;
    w.st_FVA2 = "150"_q;
    sheet2::twelvePulseCurrents(twelvePulseInputs("22kV", "", ""), w, cells);
    // The ka values 87.5, 26.2 and 8.8 fit 577.5 divided by the voltage: 577.5 / 6.6, 577.5 / 22 =
    // 26.25 and 577.5 / 66 = 8.75.
    EXPECT_EQ(w.st_ka, "26.2"_q);
    // The larger load goes to FFVA1 whichever input held it.
    EXPECT_EQ(w.st_FFVA1, "150"_q);
    EXPECT_EQ(w.st_FFVA2, "50"_q);
    sheet2::twelvePulseCurrents(twelvePulseInputs("66kV", "", ""), w, cells);
    EXPECT_EQ(w.st_ka, "8.8"_q);  // 8.75 shown with one decimal
}

TEST(TwelvePulseCurrentsTest, ALoadThatIsNotANumberStopsAfterTheRate) {
    twelvepulse::WorkedTexts w;
    sheet2::TwelvePulseCells cells;
    w.st_FVA1 = "abc"_q;
    w.st_FVA2 = "100"_q;
    w.st_kd = "before"_q;
    // ka is written before the loads are read, so the throw leaves kd with its marker and the
    // cells empty.
    EXPECT_THROW(sheet2::twelvePulseCurrents(twelvePulseInputs("6.6kV", "", ""), w, cells), platform::ConversionError);
    EXPECT_EQ(w.st_ka, "87.5"_q);
    EXPECT_EQ(w.st_kd, "before"_q);
    EXPECT_FALSE(cells.teigengo5.has_value());
    EXPECT_FALSE(cells.verdict5.has_value());
}

}  // namespace
