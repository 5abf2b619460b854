// The "参考" buttons of sheet 2: each opens the transformer reference for its
// transformer and then runs the steps that depend on it, whatever the dialog
// wrote; a text that is not a number ends the chain in the error box.
#include "dialogs/Unit8.h"
#include "twelvepulse_fixture.h"

#include "platform/events.h"

#include <vector>

namespace {

using platform::MessageKind;

class TwelvePulseReferenceTest : public TwelvePulseTest {
protected:
    // The user picks cell (col, row) of kind 1 and presses OK.
    void pickAndOk(int col, int row) {
        responder.script([col, row](QDialog*) {
            platform::userClick(Form8->RadioButton1);
            Form8->StringGrid1MouseUp(col, row);
            platform::userClick(Form8->Button2);
            return Form8->result();
        });
    }
    // The user closes the dialog with its close box.
    void closeBox() {
        responder.script([](QDialog* dialog) {
            dialog->reject();
            return dialog->result();
        });
    }
    std::vector<QString> texts() const {
        std::vector<QString> t;
        for (const auto& m : responder.messages) t.push_back(m.text);
        return t;
    }
};

}  // namespace

TEST_F(TwelvePulseReferenceTest, No1ReferenceWritesPt1AndXt1ThenRecalculates) {
    inputs("old"_q, "old"_q, "300"_q, "2.00"_q, "600"_q, "100"_q);
    sheet1Rows("900.0"_q, "600.0"_q, "1,000.0"_q, "400.0"_q);
    pickAndOk(2, 9);  // 500 kVA, 3.82 % at 60 Hz
    platform::userClick(Form1->Button35);

    ASSERT_EQ(responder.dialogs.size(), 1u);
    EXPECT_EQ(responder.dialogs[0], Form8);
    EXPECT_EQ(Form8->point, 2);
    EXPECT_EQ(Form1->Edit20->text(), "500"_q);
    EXPECT_EQ(Form1->Edit21->text(), "3.82"_q);
    EXPECT_EQ(Form1->Edit22->text(), "300"_q);

    // The reactance difference, the loads, the currents and verdicts, the
    // detail drawing and the capacity check, with the new values.
    EXPECT_EQ(Form1->Label240->text(), "1.82"_q);
    EXPECT_EQ(Form1->twelvePulseTexts.st_sa1, "3.82"_q);
    EXPECT_EQ(Form1->twelvePulseTexts.st_FVA1, "600"_q);
    // F 100, F12 200, F6 500, kd 0.6 (700 kVA): 210 + 4593.75, 157.5 + 2887.5.
    EXPECT_EQ(result(1, 1), "4803.8"_q);
    EXPECT_EQ(result(2, 1), "3045"_q);
    EXPECT_EQ(result(1, 3), "要"_q);
    EXPECT_EQ(result(2, 3), "要"_q);
    EXPECT_EQ(twelveDrawings(), std::vector<int>{0});
    EXPECT_EQ(texts(), (std::vector<QString>{"転流リアクタンスの差が1.82％で、1.5％を超えています。"_q,
                                             "No.1 変圧器の容量が不足しています。"_q}));
    EXPECT_TRUE(errors().empty());
}

TEST_F(TwelvePulseReferenceTest, No2ReferenceClosedByTheCloseBoxStillRunsTheSteps) {
    inputs("500"_q, "3.82"_q, ""_q, ""_q, "100"_q, "100"_q);
    sheet1Rows("300.0"_q, "200.0"_q, "250.0"_q, "180.0"_q);
    Form1->StringGrid5->setCell(1, 1, "earlier"_q);
    closeBox();
    platform::userClick(Form1->Button36);

    EXPECT_EQ(Form8->point, 3);
    EXPECT_EQ(Form1->Edit22->text(), QString());
    EXPECT_EQ(Form1->Edit23->text(), QString());
    // Pt2 and Xt2 are still missing: the calculation flags it and the chain
    // draws the missing-input page once more.
    EXPECT_EQ(Form1->Button38Tag, 1);
    EXPECT_EQ(twelveDrawings(), (std::vector<int>{1, 1}));
    EXPECT_EQ(result(1, 1), QString());
    EXPECT_TRUE(responder.messages.empty());

    // Picked with OK, the same button completes the inputs.
    pickAndOk(1, 7);  // 200 kVA, 2.35 % at 50 Hz
    platform::userClick(Form1->Button36);
    EXPECT_EQ(Form1->Edit22->text(), "200"_q);
    EXPECT_EQ(Form1->Edit23->text(), "2.35"_q);
    EXPECT_EQ(Form1->Button38Tag, 0);
    EXPECT_EQ(result(1, 1), "192.5"_q);
    EXPECT_EQ(result(1, 3), "否"_q);
    EXPECT_EQ(Form1->Label240->text(), "1.47"_q);
}

TEST_F(TwelvePulseReferenceTest, PowerTransformerReferenceWritesPtAndXt) {
    Form1->Edit14->setText("old"_q);
    Form1->Edit19->setText("old"_q);
    pickAndOk(1, 13);  // 2000 kVA, 4.89 % at 50 Hz
    platform::userClick(Form1->Button31);
    EXPECT_EQ(Form8->point, 1);
    EXPECT_EQ(Form1->Edit14->text(), "2000"_q);
    EXPECT_EQ(Form1->Edit19->text(), "4.89"_q);
    // The 12-pulse fields are not touched.
    EXPECT_EQ(Form1->Edit20->text(), QString());
    EXPECT_EQ(Form1->Edit21->text(), QString());
    EXPECT_TRUE(twelveDrawings().empty());
}

TEST_F(TwelvePulseReferenceTest, ATextThatIsNoNumberEndsTheChainInTheErrorBox) {
    struct Case {
        const char* what;
        const char* xt1;
        const char* fva1;
        const char* error;
        std::vector<int> drawn;  // runs of the detail drawing before the failure
    };
    const Case cases[] = {
        {"reactance", "3,5", "100", "'3,5' は浮動小数点数ではありません", {}},
        {"load typed with a separator", "3.5", "1,200", "'1,200' は浮動小数点数ではありません", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        responder.messages.clear();
        clearTwelveDrawings();
        inputs("500"_q, QString::fromUtf8(c.xt1), "500"_q, "3.0"_q, QString::fromUtf8(c.fva1), "600"_q);
        sheet1Rows("300.0"_q, "200.0"_q, "250.0"_q, "180.0"_q);
        Form1->StringGrid5->setCell(1, 1, "earlier"_q);
        closeBox();
        platform::userClick(Form1->Button35);
        EXPECT_EQ(errors(), std::vector<QString>{QString::fromUtf8(c.error)});
        // Nothing after the failing step runs: no result, no drawing, no
        // capacity warning for the 600 kVA on 500 kVA.
        EXPECT_EQ(result(1, 1), "earlier"_q);
        EXPECT_EQ(twelveDrawings(), c.drawn);
        EXPECT_EQ(responder.messages.size(), 1u);
    }
}
