// The Enter key along the header and the sheet-2 inputs, the double click that
// empties a sheet-2 input, leaving the No.2 voltage, and the receiving voltage
// typed or picked.
#include "input_fixture.h"

#include <QApplication>

#include <cctype>
#include <string>

namespace {

// Each Enter starts with the focus placed by hand, so every step is judged alone; markResults lets
// the end check whether any step ran the continuous calculation.
TEST_F(InputTest, EnterWalksTheHeaderAndStopsInTheContractPower) {
    // Each pair is the field given the focus and where the focus must be after Enter; Edit3 paired
    // with itself means the walk stops there, and Edit9 leads back to Edit1.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {Form1->Edit1, Form1->ComboBox2}, {Form1->ComboBox2, Form1->ComboBox1}, {Form1->ComboBox1, Form1->Edit3},
        {Form1->Edit3, Form1->Edit3},     {Form1->Edit4, Form1->Edit5},         {Form1->Edit5, Form1->Edit6},
        {Form1->Edit6, Form1->Edit7},     {Form1->Edit7, Form1->Edit8},         {Form1->Edit8, Form1->Edit9},
        {Form1->Edit9, Form1->Edit1},
    };
    markResults();
    for (const auto& [from, to] : chain) {
        from->setFocus();
        input::enter(from);
        // The field's object name is streamed so a failed step names where the walk went wrong.
        EXPECT_EQ(Form1->focusWidget(), to) << from->objectName().toStdString();
    }
    // The voltage box keeps its text: the key goes no further than the walk.
    EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("6.6kV"));
    // The list still holds its four entries, so Enter in the editable box added no item.
    EXPECT_EQ(Form1->ComboBox1->count(), 4);
    EXPECT_FALSE(sheet1Ran());
    EXPECT_TRUE(responder.messages.empty());
}

// The sheet-2 layout a case needs; the first four are set up by RadioButton1 to RadioButton4 in
// the switch below.
enum class View { HvL1C1, HvL2C2, HvL1C2, LvL1C1, PatternB, TwelvePulse };

// Bit flags for the sentinels a case expects to change, joined with | in the table; ranReactance |
// ranLoads is 12, so the reactance and load texts must change while pattern A and B stay
// untouched.
enum Ran : int { ranA = 1, ranB = 2, ranReactance = 4, ranLoads = 8 };

struct EnterCase {
    const char* name;
    View view;
    // Pointers to members let the table be built before Form1 exists; each test resolves them with
    // Form1->*.
    QLineEdit* TForm1::*field;
    QLineEdit* TForm1::*focus;  // nullptr: the focus stays in the field
    int ran;
};

const EnterCase kSheet2Enter[] = {
    {"Is A", View::HvL1C1, &TForm1::Edit10, &TForm1::Edit12, ranA},
    {"Is B", View::PatternB, &TForm1::Edit10, &TForm1::Edit11, ranB},
    {"Is low-voltage side", View::LvL1C1, &TForm1::Edit10, &TForm1::Edit14, ranA},
    // The reactor field is hidden in the 12-pulse view: the focus stays.
    {"Is 12-pulse", View::TwelvePulse, &TForm1::Edit10, nullptr, ranA},
    // Pattern B hides the transformer field that Zs hands on to.
    {"Zs B", View::PatternB, &TForm1::Edit11, nullptr, ranB},
    {"L1 A", View::HvL1C1, &TForm1::Edit12, &TForm1::Edit13, ranA},
    {"L1 B", View::PatternB, &TForm1::Edit12, &TForm1::Edit13, ranB},
    {"Qc1 A", View::HvL1C1, &TForm1::Edit13, &TForm1::Edit15, ranA},
    {"Qc1 B", View::PatternB, &TForm1::Edit13, &TForm1::Edit11, ranB},
    {"PT low-voltage side", View::LvL1C1, &TForm1::Edit14, &TForm1::Edit19, ranA},
    {"PT other configuration", View::TwelvePulse, &TForm1::Edit14, nullptr, ranA},
    {"Vc1 one branch", View::HvL1C1, &TForm1::Edit15, &TForm1::Edit10, ranA},
    {"Vc1 two branches", View::HvL2C2, &TForm1::Edit15, &TForm1::Edit18, ranA},
    {"Vc1 second capacitor", View::HvL1C2, &TForm1::Edit15, &TForm1::Edit16, ranA},
    {"Vc1 B", View::PatternB, &TForm1::Edit15, &TForm1::Edit11, ranB},
    {"Qc2", View::HvL2C2, &TForm1::Edit16, &TForm1::Edit17, ranA},
    {"Vc2", View::HvL2C2, &TForm1::Edit17, &TForm1::Edit10, ranA},
    {"L2", View::HvL2C2, &TForm1::Edit18, &TForm1::Edit16, ranA},
    {"XT", View::LvL1C1, &TForm1::Edit19, &TForm1::Edit12, ranA},
    {"Pt1", View::TwelvePulse, &TForm1::Edit20, &TForm1::Edit21, ranReactance | ranLoads},
    {"Xt1", View::TwelvePulse, &TForm1::Edit21, &TForm1::Edit22, ranReactance | ranLoads},
    {"Pt2", View::TwelvePulse, &TForm1::Edit22, &TForm1::Edit23, ranReactance | ranLoads},
    {"Xt2", View::TwelvePulse, &TForm1::Edit23, &TForm1::Edit24, ranReactance | ranLoads},
    {"FVA1", View::TwelvePulse, &TForm1::Edit24, &TForm1::Edit25, ranLoads},
    {"FVA2", View::TwelvePulse, &TForm1::Edit25, &TForm1::Edit20, ranLoads},
};

// Lets gtest print a case by its name rather than its raw bytes.
void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class Sheet2EnterTest : public InputTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(Sheet2EnterTest, MovesTheFocusAndRecomputesItsConcern) {
    const EnterCase& c = GetParam();
    // The view is set up before the focus and sentinels, since switching sheets and filling the
    // 12-pulse inputs may run calculations of their own.
    switch (c.view) {
        case View::HvL1C1:
            configuration(Form1->RadioButton1);
            break;
        case View::HvL2C2:
            configuration(Form1->RadioButton2);
            break;
        case View::HvL1C2:
            configuration(Form1->RadioButton3);
            break;
        case View::LvL1C1:
            configuration(Form1->RadioButton4);
            break;
        case View::PatternB:
            patternB();
            break;
        case View::TwelvePulse:
            twelvePulse();
            break;
    }
    QLineEdit* field = Form1->*c.field;
    // Stops the case outright if the field is hidden, as Enter in a field the user can't reach
    // proves nothing.
    ASSERT_TRUE(field->isVisibleTo(Form1)) << "the field must be one the user can reach";
    field->setFocus();
    // Sentinels and messages are reset only after setup, so they record only what the single Enter
    // did.
    markResults();
    responder.messages.clear();

    input::enter(field);

    // A null focus in the table means the focus must stay in the field itself.
    EXPECT_EQ(Form1->focusWidget(), c.focus ? Form1->*c.focus : field);
    EXPECT_EQ(patternARan(), (c.ran & ranA) != 0);
    EXPECT_EQ(patternBRan(), (c.ran & ranB) != 0);
    EXPECT_EQ(reactanceRan(), (c.ran & ranReactance) != 0);
    EXPECT_EQ(loadsRan(), (c.ran & ranLoads) != 0);
    EXPECT_FALSE(sheet1Ran());
    EXPECT_TRUE(responder.messages.empty());
}

// gtest names take only letters, digits and underscores, so every other character becomes '_'; "Is
// 12-pulse" becomes "Is_12_pulse".
INSTANTIATE_TEST_SUITE_P(Fields, Sheet2EnterTest, ::testing::ValuesIn(kSheet2Enter),
                         [](const ::testing::TestParamInfo<EnterCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST_F(InputTest, EnterInVc1CopiesItIntoVc2EvenOverItsOwnValue) {
    configuration(Form1->RadioButton2);
    Form1->Edit15->setText(QStringLiteral("6.9"));
    Form1->Edit17->setText(QStringLiteral("7.02"));
    input::enter(Form1->Edit15);
    EXPECT_EQ(Form1->Edit17->text(), QStringLiteral("6.9"));
    // The calculation saw the copy.
    EXPECT_EQ(Form1->patternATexts.st_Vc2, QStringLiteral("6.9"));
}

TEST_F(InputTest, DoubleClickEmptiesASheet2InputWithoutRecomputing) {
    configuration(Form1->RadioButton1);
    // Fields from the pattern-A inputs and the 12-pulse loads, each checked to empty without
    // either calculation running.
    for (QLineEdit* field : {Form1->Edit10, Form1->Edit15, Form1->Edit20, Form1->Edit25}) {
        field->setText(QStringLiteral("12.5"));
        markResults();
        input::doubleClick(field);
        EXPECT_TRUE(field->text().isEmpty()) << field->objectName().toStdString();
        EXPECT_FALSE(patternARan());
        EXPECT_FALSE(loadsRan());
    }
    // The next Enter computes with the empty value.
    input::enter(Form1->Edit10);
    // The Enter after the double click hands the emptied Is on unchanged, as an empty text.
    EXPECT_EQ(Form1->patternATexts.st_Is, QString());
    // A header field is no sheet-2 input.
    Form1->Edit6->setText(QStringLiteral("A-1"));
    input::doubleClick(Form1->Edit6);
    EXPECT_EQ(Form1->Edit6->text(), QStringLiteral("A-1"));
}

// The window is shown and made active because focus only leaves a field through real focus changes
// inside an active window.
TEST_F(InputTest, LeavingAnEmptyVc2GivesItVc1) {
    configuration(Form1->RadioButton2);
    Form1->show();
    Form1->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(Form1->isActiveWindow());
    Form1->Edit15->setText(QStringLiteral("6.9"));

    // Clearing Edit17 and then moving the focus to Edit16 is the leaving that copies Vc1 into it.
    Form1->Edit17->clear();
    Form1->Edit17->setFocus();
    Form1->Edit16->setFocus();
    EXPECT_EQ(Form1->Edit17->text(), QStringLiteral("6.9"));

    // A Vc2 that holds text keeps it when the focus leaves.
    Form1->Edit17->setText(QStringLiteral("7.02"));
    Form1->Edit17->setFocus();
    Form1->Edit10->setFocus();
    EXPECT_EQ(Form1->Edit17->text(), QStringLiteral("7.02"));

    // Another window coming to the front is no leaving of the field.
    Form1->Edit17->clear();
    Form1->Edit17->setFocus();
    // Activating another window takes the focus from Edit17 without the user moving within the
    // form, and Edit17 must stay empty.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_FALSE(Form1->isActiveWindow());
    EXPECT_TRUE(Form1->Edit17->text().isEmpty());
    // Hidden again so later tests start from an unshown window.
    Form1->hide();
}

// What one typed voltage should leave behind; "(kept)" in a column means that text must not
// change.
struct VoltageCase {
    const char* typed;
    const char* gendoti;
    const char* vs;
    const char* vc1;
    const char* stVc1;
};

TEST_F(InputTest, TypedVoltageSetsItsLimitAndCapacitorVoltage) {
    constexpr const char* kept = "(kept)";
    // Only the four list texts act; "6.6" and "66KV" match no entry, so every column stays kept,
    // and 22kV and 66kV leave both capacitor voltages as they were.
    const VoltageCase cases[] = {
        {"3.3kV", "50", "3.3", "3.51", kept}, {"6.6kV", "50", "6.6", "7.02", "7.02"}, {"22kV", "300", "22", kept, kept},
        {"66kV", "2000", "66", kept, kept},   {"6.6", kept, kept, kept, kept},        {"66KV", kept, kept, kept, kept},
    };
    for (const VoltageCase& c : cases) {
        // Each case resets the sentinels so it is judged apart from the one before.
        Form1->StringGrid2->setCell(1, 2, QLatin1String(kept));
        Form1->patternATexts.st_vs = QLatin1String(kept);
        Form1->patternATexts.st_Vc1 = QLatin1String(kept);
        Form1->Edit15->setText(QLatin1String(kept));
        // The characters go to the combo box, not its line edit, so the box's own key handling
        // runs as it does for a user.
        input::type(Form1->ComboBox1->lineEdit(), QLatin1String(c.typed), Form1->ComboBox1);
        ASSERT_EQ(Form1->ComboBox1->currentText(), QLatin1String(c.typed));
        EXPECT_EQ(Form1->StringGrid2->cell(1, 2), QLatin1String(c.gendoti)) << c.typed;
        EXPECT_EQ(Form1->patternATexts.st_vs, QLatin1String(c.vs)) << c.typed;
        EXPECT_EQ(Form1->Edit15->text(), QLatin1String(c.vc1)) << c.typed;
        EXPECT_EQ(Form1->patternATexts.st_Vc1, QLatin1String(c.stVc1)) << c.typed;
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(InputTest, PickedVoltageCountsAndOneSetFromCodeDoesNot) {
    Form1->ComboBox1->setCurrentIndex(1);  // "6.6kV"
    Form1->Edit15->setText(QStringLiteral("6.9"));
    // From index 1, Down selects index 2, and the pick sets the grid limit to 300 while Edit15
    // keeps 6.9.
    input::key(Form1->ComboBox1, Qt::Key_Down);  // picks "22kV"
    ASSERT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("22kV"));
    EXPECT_EQ(Form1->StringGrid2->cell(1, 2), QStringLiteral("300"));
    EXPECT_EQ(Form1->Edit15->text(), QStringLiteral("6.9"));

    input::key(Form1->ComboBox1, Qt::Key_Up);  // back to "6.6kV"
    // Back on 6.6kV the pick rewrites Edit15 to 7.02 and the limit to 50.
    EXPECT_EQ(Form1->Edit15->text(), QStringLiteral("7.02"));
    EXPECT_EQ(Form1->StringGrid2->cell(1, 2), QStringLiteral("50"));

    // A project open sets the text from code: nothing follows.
    Form1->Edit15->setText(QStringLiteral("6.9"));
    // Setting the text and the index from code must change neither Edit15 nor the limit, which
    // still shows the 50 from the last pick.
    Form1->ComboBox1->setCurrentText(QStringLiteral("3.3kV"));
    Form1->ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(Form1->Edit15->text(), QStringLiteral("6.9"));
    EXPECT_EQ(Form1->StringGrid2->cell(1, 2), QStringLiteral("50"));
}

}  // namespace
