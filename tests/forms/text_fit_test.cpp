// Every text of every form shows whole: in each state the program's tests
// bring a form into (each dialog, both sheets, every configuration and
// pattern, the overlays, the calculator with each caller's prompt), every
// shown label, push button, check box and radio button inks its text inside
// what is on view of its box. Controls placed beyond the window's edges on
// purpose are not looked at, and nothing else is beyond them.
#include "support/text_fit.h"
#include "dialogs/B_hosei.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Input.h"
#include "dialogs/KARENDER.h"
#include "dialogs/Qivdentaku.h"
#include "dialogs/Unit4.h"
#include "dialogs/Unit5.h"
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "dialogs/Unit8.h"
#include "support/configuration.h"
#include "support/program_fixture.h"
#include "support/sample_project.h"
#include "support/system_doubles.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProgressBar>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

class TextFitTest;

// One state of a form: how the tests bring the program into it, and the
// texts then on view of the form it leaves showing.
struct FormState {
    const char* name;
    std::vector<textfit::Placed> (*look)(TextFitTest&);
};

void PrintTo(const FormState& state, std::ostream* out) { *out << state.name; }

// The controls that the windows place beyond their edges on purpose: the
// calculator's entry that its callers read, and the paste step of the
// equipment grid's pop-up menu. (The main window's fixed pictures Image9 and
// Image10 are drawn when needed and are no controls here; its header bar is
// wider than the window, and the texts on it stand on view.)
const std::set<std::string> kBeyondTheEdges = {"dentakukun.Label1", "Form1.Button9"};

class TextFitTest : public ProgramTest, public ::testing::WithParamInterface<FormState> {
public:
    // The texts of `window` as it shows now; the window is shown for the
    // look and hidden again when it was not showing before.
    std::vector<textfit::Placed> lookAt(QWidget* window) {
        const bool wasShown = window->isVisible();
        window->show();
        QCoreApplication::processEvents();
        std::vector<textfit::Placed> texts = textfit::placedTexts(window);
        if (!wasShown) window->hide();
        return texts;
    }

    // A project with sheet 2 complete for every configuration: the header,
    // the four sample appliances (the last two on the No.2 transformer),
    // the capacitors, the system and both transformers.
    void completeProject() {
        TForm1& f = *Form1;
        sample::fillHeader(f, QStringLiteral("工場"));
        for (int r = 0; r < int(std::size(sample::kFourAppliances)); ++r)
            sample::setAppliance(f.StringGrid1, r, sample::kFourAppliances[r]);
        for (int row : {2, 3}) f.StringGrid1->setCell(31, row, QStringLiteral("1"));
        f.Button12Click();
        sample::fillHighVoltageSheet2(f);
        f.Edit11->setText(QStringLiteral("19.22"));
        f.Edit14->setText(QStringLiteral("500"));
        f.Edit19->setText(QStringLiteral("4"));
        f.Edit20->setText(QStringLiteral("500"));
        f.Edit21->setText(QStringLiteral("4"));
        f.Edit22->setText(QStringLiteral("500"));
        f.Edit23->setText(QStringLiteral("4"));
    }
    // Sheet 2 as the user opens it with the header button.
    void openSheet2() {
        Form1->show();
        if (Form1->Button5->text() == QStringLiteral("計算書その２")) platform::userClick(Form1->Button5);
    }
    std::vector<textfit::Placed> configuration(Configuration c) {
        completeProject();
        openSheet2();
        platform::userClick(configurationRadio(*Form1, c));
        return lookAt(Form1);
    }
    // The calculator as `open` shows it (the caller's prompt set), closed
    // by its close box; the prompt stays as the caller left it.
    std::vector<textfit::Placed> calculatorFrom(void (*open)()) {
        open();
        return lookAt(dentakukun);
    }

    platform::ScriptedResponder& script() { return responder; }
    QString path(const char* name) const { return inFolder(QString::fromUtf8(name)); }
};

const FormState kStates[] = {
    // The main window.
    {"Sheet1AtStart", [](TextFitTest& t) { return t.lookAt(Form1); }},
    {"Sheet1WithVerdicts",
     [](TextFitTest& t) {
         sample::pasteThreeAppliances(*Form1);
         return t.lookAt(Form1);
     }},
    {"OpenedProject",
     [](TextFitTest& t) {
         t.script().script([](QDialog* d) {
             auto* dialog = qobject_cast<QFileDialog*>(d);
             if (!dialog) return 0;
             dialog->selectFile(QStringLiteral(SELVANE_SOURCE_DIR "/tests/projectfile/data/sample.bvd"));
             return static_cast<int>(QDialog::Accepted);
         });
         Form1->N3Click();
         return t.lookAt(Form1);
     }},
    {"Sheet2AtStart",
     [](TextFitTest& t) {
         t.openSheet2();
         return t.lookAt(Form1);
     }},
    {"HvL1C1", [](TextFitTest& t) { return t.configuration(Configuration::HvL1C1); }},
    {"HvL2C2", [](TextFitTest& t) { return t.configuration(Configuration::HvL2C2); }},
    {"HvL1C2", [](TextFitTest& t) { return t.configuration(Configuration::HvL1C2); }},
    {"LvL1C1", [](TextFitTest& t) { return t.configuration(Configuration::LvL1C1); }},
    {"TwelvePulse", [](TextFitTest& t) { return t.configuration(Configuration::TwelvePulse); }},
    {"PatternB",
     [](TextFitTest& t) {
         t.completeProject();
         t.openSheet2();
         Form1->Label126DblClick();  // the pattern buttons on view
         Form1->Button18Click();
         return t.lookAt(Form1);
     }},
    {"UsageOverlayOnSheet1",
     [](TextFitTest& t) {
         Form1->show();
         Form1->N17->trigger();
         return t.lookAt(Form1);
     }},
    {"UsageOverlayOnSheet2",
     [](TextFitTest& t) {
         t.openSheet2();
         Form1->N17->trigger();
         return t.lookAt(Form1);
     }},
    {"ExportProgress",
     [](TextFitTest& t) {
         t.completeProject();
         Form1->show();
         platform::setDocumentsFolderForTesting(t.path(""));
         platform::setOpenerForTesting([](const QString&) { return true; });
         platform::setClockForTesting(QDateTime(QDate(2024, 4, 1), QTime(12, 59, 7)));
         std::vector<textfit::Placed> texts;
         const auto connection = QObject::connect(Form1->ProgressBar1, &QProgressBar::valueChanged, [&](int value) {
             if (value > 0 && texts.empty()) texts = textfit::placedTexts(Form1);
         });
         Form1->Excel1Click();
         QObject::disconnect(connection);
         platform::setOpenerForTesting({});
         platform::setDocumentsFolderForTesting(std::nullopt);
         EXPECT_FALSE(texts.empty()) << "the export showed no progress";
         return texts;
     }},

    // The dialogs, as their tests show them.
    {"CorrectionFactor",
     [](TextFitTest& t) {
         HOSEI->Edit3->setText(QStringLiteral("640"));
         platform::userClick(HOSEI->Button1);
         return t.lookAt(HOSEI);
     }},
    {"Entry",
     [](TextFitTest& t) {
         inp->Label1->setText(QStringLiteral("5"));
         inp->Edit7->setText(QStringLiteral("11"));
         inp->Edit8->setText(QStringLiteral("1.0"));
         return t.lookAt(inp);
     }},
    {"Cable",
     [](TextFitTest& t) {
         Form4->ComboBox1->setCurrentText(QStringLiteral("38sq"));
         Form4->Edit1->setText(QStringLiteral("100"));
         Form4->Edit2->setText(QStringLiteral("0.5"));
         return t.lookAt(Form4);
     }},
    {"CableOfAKilometreAndMore",
     [](TextFitTest& t) {
         Form4->ComboBox1->setCurrentText(QStringLiteral("38sq"));
         Form4->Edit1->setText(QStringLiteral("1000000"));
         Form4->Edit2->setText(QString());
         return t.lookAt(Form4);
     }},
    {"CircuitClass",
     [](TextFitTest& t) {
         inp->Edit7->setText(QStringLiteral("32"));
         return t.lookAt(syogen);
     }},
    {"OperatingRate", [](TextFitTest& t) { return t.lookAt(BIRU); }},
    {"CalculatorAsMade", [](TextFitTest& t) { return t.lookAt(dentakukun); }},
    {"CalculatorForTheRatedCapacity", [](TextFitTest& t) { return t.calculatorFrom([] { inp->Edit5MouseUp(); }); }},
    {"CalculatorForTheUnits", [](TextFitTest& t) { return t.calculatorFrom([] { inp->Button4Click(); }); }},
    {"CalculatorForTheCableLength", [](TextFitTest& t) { return t.calculatorFrom([] { Form4->Edit1MouseDown(); }); }},
    {"CalculatorForTheReceivingPoint",
     [](TextFitTest& t) { return t.calculatorFrom([] { Form4->Edit2MouseDown(); }); }},
    {"CalculatorForTheTransformerTotal",
     [](TextFitTest& t) { return t.calculatorFrom([] { Form5->Edit20MouseUp(); }); }},
    {"ContractPower",
     [](TextFitTest& t) {
         Form5->show();
         Form5->Edit20->setText(QStringLiteral("1075"));
         Form5->Button30Click();
         return t.lookAt(Form5);
     }},
    {"ContractPowerWithItsButtons",
     [](TextFitTest& t) {
         Form5->show();
         platform::userClick(Form5->Button2);
         return t.lookAt(Form5);
     }},
    {"CapacitorAt60Hz",
     [](TextFitTest& t) {
         platform::setChecked(Form6->RadioButton1, true);
         return t.lookAt(Form6);
     }},
    {"CapacitorAt50Hz",
     [](TextFitTest& t) {
         platform::setChecked(Form6->RadioButton2, true);
         return t.lookAt(Form6);
     }},
    {"Settings", [](TextFitTest& t) { return t.lookAt(Form7); }},
    {"TransformerImpedance",
     [](TextFitTest& t) {
         Form8->show();
         Form8->StringGrid1->setCurrent(2, 9);
         Form8->StringGrid1MouseUp(2, 9);
         return t.lookAt(Form8);
     }},
    {"DatePicker",
     [](TextFitTest& t) {
         karender1->fieldText = QStringLiteral("2026/03/05");
         return t.lookAt(karender1);
     }},
    {"DatePickerOnTheLastDayOfHeisei",
     [](TextFitTest& t) {
         karender1->fieldText = QStringLiteral("2019/4/30");
         return t.lookAt(karender1);
     }},
};

TEST_P(TextFitTest, EveryTextShowsWhole) {
    const std::vector<textfit::Placed> texts = GetParam().look(*this);
    EXPECT_GE(texts.size(), 4u) << "too few texts found: the form is not on view";
    for (const textfit::Placed& p : texts) {
        const std::string name = textfit::name(p.control).toStdString();
        if (kBeyondTheEdges.count(name)) {
            // Left out only while nothing of it is on view.
            EXPECT_TRUE(p.box.isEmpty()) << textfit::describe(p).toStdString() << ": on view";
            continue;
        }
        EXPECT_TRUE(textfit::fits(p)) << textfit::describe(p).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TextFitTest, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<FormState>& info) { return std::string(info.param.name); });

}  // namespace
