// The steps of the case with two power transformers: the loads per
// transformer from the equipment rows, the difference of the commutation
// reactances, the 12-pulse currents of orders 5 and 7 with their verdicts,
// the missing-input flag, and the capacity warnings.
#include "twelvepulse_fixture.h"

#include "platform/errors.h"
#include "platform/events.h"

#include <vector>

namespace {

using platform::ButtonOk;
using platform::ButtonYes;
using platform::MessageKind;

// The texts of one 12-pulse calculation, in the order the detail page uses them.
struct Texts {
    QString ka, kd, fva, fva12, fva6, ffva1, ffva2;
    QString i5Twelve, i5Six, i5, i7Twelve, i7Six, i7;
    bool operator==(const Texts&) const = default;
};

void PrintTo(const Texts& t, std::ostream* os) {
    for (const QString* s : {&t.ka, &t.kd, &t.fva, &t.fva12, &t.fva6, &t.ffva1, &t.ffva2, &t.i5Twelve, &t.i5Six, &t.i5,
                             &t.i7Twelve, &t.i7Six, &t.i7})
        *os << '"' << s->toStdString() << "\" ";
}

Texts written() {
    return {Form1->twelvePulseTexts.st_ka,      Form1->twelvePulseTexts.st_kd,      Form1->twelvePulseTexts.st_FVA,
            Form1->twelvePulseTexts.st_FVA12,   Form1->twelvePulseTexts.st_FVA6,    Form1->twelvePulseTexts.st_FFVA1,
            Form1->twelvePulseTexts.st_FFVA2,   Form1->twelvePulseTexts.st_I5mA_12, Form1->twelvePulseTexts.st_I5mA_6,
            Form1->twelvePulseTexts.st_I5mA612, Form1->twelvePulseTexts.st_I7mA_12, Form1->twelvePulseTexts.st_I7mA_6,
            Form1->twelvePulseTexts.st_I7mA612};
}

class TwelvePulseCalculationTest : public TwelvePulseTest {
protected:
    // The calculation as the 12-pulse chain runs it: loads copied, then computed.
    void calculate() {
        Form1->Button41Click();
        Form1->Button42Click();
    }
};

}  // namespace

TEST_F(TwelvePulseCalculationTest, LoadsAreSummedPerTransformerNumber) {
    equipment(0, "1,200.00"_q, ""_q, "0"_q);  // written with a separator: counts in full
    equipment(1, "35.50"_q, ""_q, "1"_q);
    equipment(2, "10.00"_q, ""_q, " "_q);  // blank numbers count as No.1
    equipment(3, "5.25"_q, ""_q, "\u3000"_q);
    equipment(4, "7.00"_q, ""_q, ""_q);
    equipment(5, "99.00"_q, ""_q, "2"_q);  // neither transformer
    equipment(6, "not read"_q, ""_q, "01"_q);
    equipment(7, " "_q, ""_q, "1"_q);  // a blank ⑦ counts as 0
    equipment(8, "\u3000"_q, ""_q, "0"_q);
    equipment(9, "1,000.05"_q, ""_q, "1"_q);
    Form1->Button44Click();
    EXPECT_EQ(Form1->Edit24->text(), "1222.3"_q);  // 1222.25, a half rounded up
    EXPECT_EQ(Form1->Edit25->text(), "1035.6"_q);  // 1035.55

    // No load at all is "0" on both sides.
    for (int row = 0; row < 10; ++row) equipment(row, ""_q, ""_q, ""_q);
    Form1->Button44Click();
    EXPECT_EQ(Form1->Edit24->text(), "0"_q);
    EXPECT_EQ(Form1->Edit25->text(), "0"_q);

    // A ⑦ that is not a number stops the step before either field changes.
    equipment(0, "12"_q, ""_q, "0"_q);
    equipment(1, "abc"_q, ""_q, "1"_q);
    EXPECT_THROW(Form1->Button44Click(), platform::ConversionError);
    EXPECT_EQ(Form1->Edit24->text(), "0"_q);
    EXPECT_EQ(Form1->Edit25->text(), "0"_q);
}

TEST_F(TwelvePulseCalculationTest, ReactanceDifferenceIsShownAndWarnedAboveOnePointFive) {
    const QColor within(16, 95, 7);
    const QColor above(255, 0, 0);
    struct Case {
        const char* xt1;
        const char* xt2;
        const char* shown;  // Label240
        const char* sa0;
        const char* sa1;
        const char* sa2;
        bool warned;
    };
    const Case cases[] = {
        {"3.0", "4.5", "1.5", "1.5", "4.5", "3.0", false},  // exactly the bound
        {"3.0", "4.6", "1.6", "1.6", "4.6", "3.0", true},
        {"2.7", "1.2", "1.5", "1.5", "2.7", "1.2", false},  // a double just above 1.5 that reads 1.5
        {"4.0", "4.00", "0", "0", "4.0", "4.00", false},    // a tie keeps Xt1 first
        {"5", "1.25", "3.75", "3.8", "5", "1.25", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xt1) + " " + c.xt2);
        responder.messages.clear();
        Form1->Edit21->setText(QString::fromUtf8(c.xt1));
        Form1->Edit23->setText(QString::fromUtf8(c.xt2));
        Form1->Button37Click();
        EXPECT_EQ(Form1->Label240->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(Form1->twelvePulseTexts.st_sa0, QString::fromUtf8(c.sa0));
        EXPECT_EQ(Form1->twelvePulseTexts.st_sa1, QString::fromUtf8(c.sa1));
        EXPECT_EQ(Form1->twelvePulseTexts.st_sa2, QString::fromUtf8(c.sa2));
        EXPECT_EQ(label240Colour(), c.warned ? above : within);
        if (c.warned) {
            ASSERT_EQ(responder.messages.size(), 1u);
            EXPECT_EQ(responder.messages[0].kind, MessageKind::Warning);
            EXPECT_EQ(responder.messages[0].buttons, ButtonOk);
            EXPECT_EQ(responder.messages[0].text,
                      "転流リアクタンスの差が"_q + QString::fromUtf8(c.shown) + "％で、1.5％を超えています。"_q);
        } else {
            EXPECT_TRUE(responder.messages.empty());
        }
    }

    // A blank reactance on either side leaves everything as it stands.
    for (const char* blank : {"", " ", "\u3000"}) {
        Form1->Edit21->setText(QString::fromUtf8(blank));
        Form1->Edit23->setText("9"_q);
        Form1->Button37Click();
        Form1->Edit21->setText("9"_q);
        Form1->Edit23->setText(QString::fromUtf8(blank));
        Form1->Button37Click();
        EXPECT_EQ(Form1->Label240->text(), "3.75"_q);
        EXPECT_EQ(Form1->twelvePulseTexts.st_sa1, "5"_q);
    }
    EXPECT_FALSE(platform::isShown(Form1->Label240));
}

TEST_F(TwelvePulseCalculationTest, VoltageAndLoadsAreCopied) {
    const struct {
        const char* juden;
        const char* vs;
    } cases[] = {{"3.3kV", "3.3"}, {"6.6kV", "6.6"}, {"22kV", "22"}, {"66kV", "66"}, {"33kV", "66"}};
    for (const auto& c : cases) {
        Form1->ComboBox1->setCurrentText(QString::fromUtf8(c.juden));
        Form1->Button41Click();
        EXPECT_EQ(Form1->patternATexts.st_vs, QString::fromUtf8(c.vs)) << c.juden;
    }
    for (const char* blank : {"", " ", "\u3000"}) {
        Form1->Edit24->setText(QString::fromUtf8(blank));
        Form1->Edit25->setText("1,5"_q);
        Form1->Button41Click();
        EXPECT_EQ(Form1->twelvePulseTexts.st_FVA1, "0"_q);
        EXPECT_EQ(Form1->twelvePulseTexts.st_FVA2, "1,5"_q);  // as typed
    }
}

TEST_F(TwelvePulseCalculationTest, CurrentsOfTheTwelvePulseAndSixPulseParts) {
    struct Case {
        const char* what;
        const char* juden;
        const char* fva1;
        const char* fva2;
        std::vector<const char*> kadou;
        Texts expected;
    };
    const Case cases[] = {
        // kd by the total load: 200 kVA is not above 200.
        {"equal loads",
         "6.6kV",
         "100",
         "100",
         {},
         {"87.5", "0.55", "100", "200", "0", "100", "100", "192.5", "0", "192.5", "144.4", "0", "144.4"}},
        {"one side larger",
         "6.6kV",
         "100",
         "101",
         {},
         {"87.5", "0.6", "100", "200", "1", "101", "100", "210", "9.2", "219.2", "157.5", "5.8", "163.3"}},
        // 96.25 is raised to 96.26 before the sum: 517.35375, not 517.34375.
        {"rounding step in the sum",
         "6.6kV",
         "50",
         "100",
         {},
         {"87.5", "0.55", "50", "100", "50", "100", "50", "96.3", "421.1", "517.4", "72.2", "264.7", "336.9"}},
        {"3.3 kV like 6.6 kV",
         "3.3kV",
         "100",
         "100",
         {},
         {"87.5", "0.55", "100", "200", "0", "100", "100", "192.5", "0", "192.5", "144.4", "0", "144.4"}},
        {"22 kV",
         "22kV",
         "100",
         "100",
         {},
         {"26.2", "0.55", "100", "200", "0", "100", "100", "57.6", "0", "57.6", "43.2", "0", "43.2"}},
        // ka 8.75 enters unrounded: 19.25 (raised to 19.26), not 19.36.
        {"66 kV",
         "66kV",
         "100",
         "100",
         {},
         {"8.8", "0.55", "100", "200", "0", "100", "100", "19.3", "0", "19.3", "14.4", "0", "14.4"}},
        {"largest operating rate",
         "6.6kV",
         "100",
         "100",
         {"50", " 7 0 ", "\u3000", "", "-5"},
         {"87.5", "0.7", "100", "200", "0", "100", "100", "245", "0", "245", "183.8", "0", "183.8"}},
        {"no positive rate",
         "6.6kV",
         "150",
         "60",
         {"0", "-10"},
         {"87.5", "0.6", "60", "120", "90", "150", "60", "126", "826.9", "952.9", "94.5", "519.8", "614.3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int row = 0; row < 20; ++row) equipment(row, ""_q, ""_q, ""_q);
        for (std::size_t i = 0; i < c.kadou.size(); ++i)
            equipment(static_cast<int>(i), ""_q, QString::fromUtf8(c.kadou[i]), ""_q);
        Form1->ComboBox1->setCurrentText(QString::fromUtf8(c.juden));
        inputs("300"_q, "3"_q, "300"_q, "3"_q, QString::fromUtf8(c.fva1), QString::fromUtf8(c.fva2));
        calculate();
        EXPECT_EQ(written(), c.expected);
        EXPECT_EQ(result(1, 1), c.expected.i5);
        EXPECT_EQ(result(2, 1), c.expected.i7);
        EXPECT_EQ(Form1->Button38Tag, 0);
    }
    // A complete run leaves the drawing of the detail to the steps after it.
    EXPECT_TRUE(twelveDrawings().empty());
}

TEST_F(TwelvePulseCalculationTest, VerdictsAgainstTheUpperLimits) {
    // 100 / 100 kVA at 6.6 kV: 192.5 mA of order 5 and 144.4 mA of order 7.
    inputs("300"_q, "3"_q, "300"_q, "3"_q, "100"_q, "100"_q);
    struct Case {
        const char* jougen5;
        const char* jougen7;
        const char* verdict5;
        const char* verdict7;
    };
    const Case cases[] = {
        {"192.5", "144.4", "要", "要"},  // a current equal to its limit calls for measures
        {"192.6", "144.5", "否", "否"},
        {"192.4", "1,000.0", "要", "否"},  // separators removed
        {"0.0", "0.0", "要", "要"},        // a limit of zero
        // A limit sheet 1 could not compute (an unreadable contract power)
        // gives no verdict, not one against zero.
        {"", "150", "", "否"},
        {"\u3000", " ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.jougen5) + " " + c.jougen7);
        sheet1Rows("300.0"_q, "200.0"_q, QString::fromUtf8(c.jougen5), QString::fromUtf8(c.jougen7));
        calculate();
        EXPECT_EQ(result(1, 3), QString::fromUtf8(c.verdict5));
        EXPECT_EQ(result(2, 3), QString::fromUtf8(c.verdict7));
        // The sheet-1 rows are read, not written.
        EXPECT_EQ(result(1, 0), "300.0"_q);
        EXPECT_EQ(result(1, 2), QString::fromUtf8(c.jougen5));
        // The currents stand whatever the limits.
        EXPECT_EQ(result(1, 1), "192.5"_q);
        EXPECT_EQ(result(2, 1), "144.4"_q);
        EXPECT_TRUE(Form1->twelvePulseComplete);
    }
    // A limit that is not a number stops the step at the verdicts.
    sheet1Rows("300.0"_q, "200.0"_q, "-"_q, "150"_q);
    EXPECT_THROW(calculate(), platform::ConversionError);
}

TEST_F(TwelvePulseCalculationTest, AMissingInputFlagsTheDetailAndEmptiesTheResults) {
    QLineEdit* const fields[] = {Form1->Edit20, Form1->Edit21, Form1->Edit22,
                                 Form1->Edit23, Form1->Edit24, Form1->Edit25};
    for (QLineEdit* missing : fields) {
        SCOPED_TRACE(missing->objectName().toStdString());
        inputs("300"_q, "3"_q, "300"_q, "3"_q, "100"_q, "100"_q);
        sheet1Rows("300.0"_q, "200.0"_q, "250.0"_q, "180.0"_q);
        calculate();
        ASSERT_EQ(result(1, 3), "否"_q);
        clearTwelveDrawings();

        missing->clear();
        Form1->ComboBox1->setCurrentText("22kV"_q);
        calculate();
        EXPECT_EQ(Form1->Button38Tag, 1);
        EXPECT_EQ(twelveDrawings(), std::vector<int>{1});
        for (int row : {1, 3})
            for (int col = 1; col <= 8; ++col) EXPECT_EQ(result(col, row), QString()) << col << ", " << row;
        // The sheet-1 rows stay, and the texts of the last complete run too.
        EXPECT_EQ(result(1, 0), "300.0"_q);
        EXPECT_EQ(result(2, 2), "180.0"_q);
        EXPECT_EQ(Form1->twelvePulseTexts.st_ka, "87.5"_q);
        EXPECT_EQ(Form1->twelvePulseTexts.st_I5mA612, "192.5"_q);

        // The flag holds for later drawings until the next complete run.
        Form1->Button38Click();
        EXPECT_EQ(twelveDrawings(), (std::vector<int>{1, 1}));
        Form1->ComboBox1->setCurrentText("6.6kV"_q);
    }
    // A blank that is not empty is no missing input: it reads as no load.
    inputs(" "_q, " "_q, " "_q, "3"_q, " "_q, "\u3000"_q);
    clearTwelveDrawings();
    calculate();
    EXPECT_EQ(Form1->Button38Tag, 0);
    EXPECT_TRUE(twelveDrawings().empty());
    EXPECT_EQ(result(1, 1), "0"_q);
}

TEST_F(TwelvePulseCalculationTest, OnlyARunToItsEndCountsAsComplete) {
    EXPECT_FALSE(Form1->twelvePulseComplete);  // no run yet
    struct Case {
        const char* what;
        const char* fva2;     // Edit25
        const char* jougen5;  // the upper limit of order 5
        bool throws;
        bool complete;
    };
    const Case cases[] = {
        {"complete", "100", "250.0", false, true},
        {"missing load", "", "250.0", false, false},
        {"complete again", "100", "250.0", false, true},
        {"load not a number", "1,5", "250.0", true, false},  // as the calculator writes it
        {"complete once more", "100", "250.0", false, true},
        {"limit not a number", "100", "-", true, false},  // fails at the verdicts, after the currents
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inputs("300"_q, "3"_q, "300"_q, "3"_q, "100"_q, QString::fromUtf8(c.fva2));
        sheet1Rows("300.0"_q, "200.0"_q, QString::fromUtf8(c.jougen5), "180.0"_q);
        if (c.throws)
            EXPECT_THROW(calculate(), platform::ConversionError);
        else
            calculate();
        EXPECT_EQ(Form1->twelvePulseComplete, c.complete);
    }
}

TEST_F(TwelvePulseCalculationTest, CapacityWarnings) {
    struct Case {
        const char* what;
        const char* pt1;
        const char* fva1;
        const char* pt2;
        const char* fva2;
        std::vector<const char*> warnings;
    };
    const char* no1 = "No.1 変圧器の容量が不足しています。";
    const char* no2 = "No.2 変圧器の容量が不足しています。";
    const Case cases[] = {
        {"both within", "500", "500", "300", "299.9", {}},  // a load equal to its capacity is enough
        {"No.1 short", "500", "500.1", "300", "100", {no1}},
        {"No.2 short", "500", "100", "300", "301", {no2}},
        {"both short", "100", "200", "100", "200", {no1, no2}},
        {"blank capacity reads 0", " ", "1", "\u3000", "0", {no1}},
        {"No.1 capacity missing", "", "200", "100", "200", {}},
        {"No.1 load missing", "100", "", "100", "200", {}},
        {"No.2 capacity missing", "100", "200", "", "200", {no1}},
        {"No.2 load missing", "100", "200", "100", "", {no1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        responder.messages.clear();
        inputs(QString::fromUtf8(c.pt1), "3"_q, QString::fromUtf8(c.pt2), "3"_q, QString::fromUtf8(c.fva1),
               QString::fromUtf8(c.fva2));
        Form1->Button43Click();
        ASSERT_EQ(responder.messages.size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(responder.messages[i].kind, MessageKind::Warning);
            EXPECT_EQ(responder.messages[i].buttons, ButtonYes);
            EXPECT_EQ(responder.messages[i].text, QString::fromUtf8(c.warnings[i]));
        }
    }
}
