// The appliance entry dialog: the checks of "登録" in their order with their
// messages, the write of the row, the pickers it opens by itself one after
// the other (calculator for capacity and units, class, operating rate) with
// their prompts, colours and pauses, the Enter walk, the activation, and the
// real modal runs with a picker opened from inside the dialog.
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Input.h"
#include "dialogs/Qivdentaku.h"
#include "support/program_fixture.h"

#include "platform/events.h"
#include "platform/system.h"
#include "support/system_doubles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

using platform::ButtonYes;
using platform::MessageKind;

void pressEnter(QWidget* widget) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(widget, &event);
}

void releaseMouseOn(QWidget* widget) {
    const QPoint at(5, 5);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Keys the calculator the way a user clicks it, then "登録".
void registerOnCalculator(const QString& digits) {
    for (QChar d : digits) {
        QPushButton* key = dentakukun->findChild<QPushButton*>(QStringLiteral("Button%1").arg(d));
        ASSERT_NE(key, nullptr);
        platform::userClick(key);
    }
    platform::userClick(dentakukun->Button18);
}

constexpr int kRow = 4;

class EntryDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Form1->uy1 = kRow;
        for (int c = 0; c < Form1->StringGrid1->colCount(); ++c) {
            Form1->StringGrid1->setCell(c, kRow, QStringLiteral("old%1").arg(c));
        }
        inp->setResult(0);
    }
    // A complete entry, as the main window would have filled it.
    void fillComplete() {
        inp->ComboBox1->setCurrentText(QStringLiteral("空調機"));
        inp->ComBoBox2->setCurrentText(QStringLiteral("ダイキン工業"));
        inp->Edit3->setText(QStringLiteral("RZ-160"));
        inp->Edit4->setText(QStringLiteral("3"));
        inp->Edit5->setText(QStringLiteral("6.5"));
        inp->Edit6->setText(QStringLiteral("2"));
        inp->Edit7->setText(QStringLiteral("31"));
        inp->Edit8->setText(QStringLiteral("3.4"));
        inp->Edit9->setText(QStringLiteral("55"));
    }
    QString cell(int col) const { return Form1->StringGrid1->cell(col, kRow); }
    bool rowUntouched() const {
        for (int c = 0; c < Form1->StringGrid1->colCount(); ++c) {
            if (cell(c) != QStringLiteral("old%1").arg(c)) return false;
        }
        return true;
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : responder.messages) texts << m.text;
        return texts;
    }
    std::vector<QDialog*> expectedDialogs(std::initializer_list<QDialog*> dialogs) { return dialogs; }
};

TEST_F(EntryDialogTest, RegisterStopsAtTheFirstMissingEntry) {
    struct Case {
        const char* name;
        QLineEdit* cleared;  // nullptr: the appliance name
        const char16_t* message;
        QWidget* focused;
    };
    const Case cases[] = {
        {"name", nullptr, u"機器名称を入力して下さい。", inp->ComboBox1},
        {"phases", inp->Edit4, u"相数を確認して下さい。※自動的に３を入力しました。", inp->Edit4},
        {"capacity", inp->Edit5, u"定格容量を入力して下さい。", inp->Edit5},
        {"units", inp->Edit6, u"台数を入力して下さい。", inp->Edit6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fillComplete();
        if (c.cleared) {
            c.cleared->clear();
        } else {
            inp->ComboBox1->setCurrentText(QString());
        }
        // Later entries missing too: only the first is reported.
        inp->Edit7->clear();
        inp->Edit9->clear();
        if (c.cleared != inp->Edit6) inp->Edit6->clear();
        responder.messages.clear();
        inp->Button2->setFocus();
        platform::userClick(inp->Button1);
        ASSERT_EQ(responder.messages.size(), 1u);
        EXPECT_EQ(responder.messages[0].text, QString::fromUtf16(c.message));
        EXPECT_EQ(responder.messages[0].kind, MessageKind::Information);
        EXPECT_EQ(responder.messages[0].buttons, ButtonYes);
        EXPECT_EQ(inp->focusWidget(), c.focused);
        EXPECT_TRUE(responder.dialogs.empty());
        EXPECT_TRUE(rowUntouched());
        EXPECT_EQ(inp->result(), 0);  // still open
    }
}

TEST_F(EntryDialogTest, MissingPhasesAreFilledWithThreeAndWrittenOnTheNextRegister) {
    fillComplete();
    inp->Edit4->clear();
    platform::userClick(inp->Button1);
    EXPECT_EQ(inp->Edit4->text(), QStringLiteral("3"));
    EXPECT_TRUE(rowUntouched());

    platform::userClick(inp->Button1);
    EXPECT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(cell(4), QStringLiteral("3"));
    EXPECT_EQ(inp->result(), QDialog::Accepted);
}

TEST_F(EntryDialogTest, RegisterWritesTheElevenCellsOfTheCurrentRow) {
    fillComplete();
    inp->ComboBox1->setCurrentText(QStringLiteral(" 空調機 "));  // written as typed, not trimmed
    inp->Edit5->setText(QStringLiteral("abc"));                  // nor tested for being a number
    inp->Edit7->setText(QStringLiteral("21"));
    inp->Edit8->setText(QStringLiteral("1.3"));
    inp->Edit9->setText(QStringLiteral("25"));
    platform::setChecked(inp->RadioButton2, true);
    inp->GroupBox1->hide();  // class "21": the box is hidden, the choice is written all the same
    platform::userClick(inp->Button1);

    EXPECT_TRUE(responder.messages.empty());
    const std::pair<int, const char*> written[] = {
        {1, " 空調機 "}, {2, "ダイキン工業"}, {3, "RZ-160"}, {4, "3"},   {5, "abc"}, {6, "2"},
        {8, "21"},       {9, "1.3"},          {12, "25"},    {30, "25"}, {31, "1"},
    };
    for (auto [col, text] : written) EXPECT_EQ(cell(col), QString::fromUtf8(text)) << "column " << col;
    for (int col : {0, 7, 10, 11, 13, 20, 21, 28, 29, 32, 33, 34}) {
        EXPECT_EQ(cell(col), QStringLiteral("old%1").arg(col)) << "column " << col;
    }
    for (int r = 0; r < 20; ++r) {
        if (r != kRow) {
            EXPECT_EQ(Form1->StringGrid1->cell(1, r), QString()) << "row " << r;
        }
    }
    EXPECT_EQ(inp->result(), QDialog::Accepted);

    platform::setChecked(inp->RadioButton1, true);
    platform::userClick(inp->Button1);
    EXPECT_EQ(cell(31), QStringLiteral("0"));
}

// Texts pasted with a line break keep their first line, so a registered row
// copies as one clipboard line again.
TEST_F(EntryDialogTest, PastedTextsKeepOneLineAndTheRowCopiesAsOneLine) {
    fillComplete();
    inp->Edit3->clear();
    platform::setClipboardText(QStringLiteral("RZ-160\r\n（屋外機）"));
    inp->Edit3->paste();
    inp->ComboBox1->setEditText(QString());
    platform::setClipboardText(QStringLiteral("空調機\n2台"));
    inp->ComboBox1->lineEdit()->paste();
    platform::userClick(inp->Button1);
    EXPECT_EQ(cell(1), QStringLiteral("空調機"));
    EXPECT_EQ(cell(3), QStringLiteral("RZ-160"));

    Form1->StringGrid1->setCurrent(0, kRow);
    Form1->StringGrid1->setSelection(QRect(QPoint(0, kRow), QPoint(0, kRow)));
    Form1->N9Click();
    const QString copied = platform::clipboardText();
    EXPECT_EQ(copied.count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(copied.endsWith(QStringLiteral("\r\n")));
    EXPECT_EQ(copied.split(QLatin1Char('\t')).size(), 35);
}

TEST_F(EntryDialogTest, RegisterUnderTheUsageOverlayDoesNothing) {
    Form1->help = 1;
    inp->ComboBox1->setCurrentText(QString());
    platform::userClick(inp->Button1);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_TRUE(rowUntouched());
    EXPECT_EQ(inp->result(), 0);
    Form1->help = 0;
}

TEST_F(EntryDialogTest, MissingClassAndRateOpenTheirPickersAndTheRowIsWrittenAnyway) {
    // Both pickers closed without a choice: the row gets an empty class, Ki and rate.
    fillComplete();
    inp->Edit7->clear();
    inp->Edit8->clear();
    inp->Edit9->clear();
    const int slept = platform::sleptMilliseconds();
    platform::userClick(inp->Button1);
    EXPECT_EQ(messageTexts(), (QStringList{"回路種別を選択して下さい。", "稼働率を選択して下さい。"}));
    for (const auto& m : responder.messages) EXPECT_EQ(m.buttons, ButtonYes);
    // The class picker goes on to the rate picker by itself, and the check of
    // the rate opens it once more.
    EXPECT_EQ(responder.dialogs, expectedDialogs({syogen, BIRU, BIRU}));
    EXPECT_EQ(platform::sleptMilliseconds() - slept, 300);
    EXPECT_EQ(cell(8), QString());
    EXPECT_EQ(cell(9), QString());
    EXPECT_EQ(cell(12), QString());
    EXPECT_EQ(cell(30), QString());
    EXPECT_EQ(inp->result(), QDialog::Accepted);
}

TEST_F(EntryDialogTest, MissingClassIsPickedAndTheRateFollowsWithoutAnotherMessage) {
    fillComplete();
    inp->Edit7->clear();
    inp->Edit9->clear();
    responder.script([](QDialog* d) {
        EXPECT_EQ(d, syogen);
        platform::userClick(syogen->Button4);  // "21"
        return int(QDialog::Accepted);
    });
    responder.script([](QDialog* d) {
        EXPECT_EQ(d, BIRU);
        platform::userClick(BIRU->buttons[3]);  // lifts, "25"
        return int(QDialog::Accepted);
    });
    platform::userClick(inp->Button1);
    EXPECT_EQ(messageTexts(), QStringList{"回路種別を選択して下さい。"});
    EXPECT_EQ(responder.dialogs, expectedDialogs({syogen, BIRU}));
    EXPECT_EQ(cell(8), QStringLiteral("21"));
    EXPECT_EQ(cell(9), QStringLiteral("1.3"));
    EXPECT_EQ(cell(12), QStringLiteral("25"));
    EXPECT_EQ(cell(30), QStringLiteral("25"));
}

TEST_F(EntryDialogTest, CapacityUnitsClassAndRateFollowOneAnother) {
    fillComplete();
    inp->Edit5->clear();
    inp->Edit6->setText(QStringLiteral("0"));
    inp->Edit7->clear();
    inp->Edit8->clear();
    inp->Edit9->clear();
    dentakukun->Label11->setText(QStringLiteral("left from before"));
    const int slept = platform::sleptMilliseconds();

    responder.script([](QDialog* d) {
        EXPECT_EQ(d, dentakukun);
        EXPECT_EQ(dentakukun->Tag, 1);
        EXPECT_EQ(dentakukun->Label11->text(), QStringLiteral("※定格入力容量を入力してください"));
        registerOnCalculator(QStringLiteral("12"));
        return int(QDialog::Accepted);
    });
    responder.script([&slept](QDialog* d) {
        EXPECT_EQ(d, dentakukun);
        EXPECT_EQ(platform::sleptMilliseconds() - slept, 400);
        EXPECT_EQ(inp->Edit5->text(), QStringLiteral("12"));
        EXPECT_EQ(dentakukun->Tag, 1);
        EXPECT_EQ(dentakukun->Label11->text(), QStringLiteral("※台数を入力してください"));
        EXPECT_EQ(dentakukun->promptColour(), QColor(128, 0, 255));
        EXPECT_EQ(dentakukun->windowColour(), QColor(94, 207, 223));
        registerOnCalculator(QStringLiteral("3"));
        return int(QDialog::Accepted);
    });
    responder.script([&slept](QDialog* d) {
        EXPECT_EQ(d, syogen);
        EXPECT_EQ(platform::sleptMilliseconds() - slept, 700);
        EXPECT_EQ(inp->Edit6->text(), QStringLiteral("3"));
        EXPECT_EQ(dentakukun->Tag, 0);
        platform::userClick(syogen->Button1);  // "11", after its question
        return int(QDialog::Accepted);
    });
    responder.script([&slept](QDialog* d) {
        EXPECT_EQ(d, BIRU);
        EXPECT_EQ(platform::sleptMilliseconds() - slept, 1000);
        platform::userClick(BIRU->buttons[0]);  // "55"
        return int(QDialog::Accepted);
    });
    releaseMouseOn(inp->Edit5);

    EXPECT_EQ(responder.pendingScripts(), 0u);
    EXPECT_EQ(responder.dialogs, expectedDialogs({dentakukun, dentakukun, syogen, BIRU}));
    EXPECT_EQ(messageTexts(), QStringList{"三相ブリッジ回路での計算でよろしいですか？"});
    EXPECT_EQ(inp->Edit7->text(), QStringLiteral("11"));
    EXPECT_EQ(inp->Edit8->text(), QStringLiteral("1.0"));
    EXPECT_EQ(inp->Edit9->text(), QStringLiteral("55"));
    EXPECT_FALSE(inp->GroupBox1->isHidden());  // class "11" shows the transformer choice
    EXPECT_EQ(dentakukun->Tag, 0);
    // The capacity's own step ends the chain with the focus on the units.
    EXPECT_EQ(inp->focusWidget(), inp->Edit6);
    // Nothing is registered by the chain itself.
    EXPECT_TRUE(rowUntouched());
    EXPECT_EQ(inp->result(), 0);
}

TEST_F(EntryDialogTest, EachCalculatorStepStopsWhereTheNextEntryIsAlreadyThere) {
    fillComplete();
    const int slept = platform::sleptMilliseconds();
    // Units already given: the capacity goes in and nothing follows.
    responder.script([](QDialog*) {
        registerOnCalculator(QStringLiteral("75"));
        return int(QDialog::Accepted);
    });
    releaseMouseOn(inp->Edit5);
    EXPECT_EQ(inp->Edit5->text(), QStringLiteral("75"));
    EXPECT_EQ(responder.dialogs.size(), 1u);
    EXPECT_EQ(inp->focusWidget(), inp->Edit6);

    // Class already given: the units go in and nothing follows.
    responder.script([](QDialog*) {
        registerOnCalculator(QStringLiteral("4"));
        return int(QDialog::Accepted);
    });
    releaseMouseOn(inp->Edit6);
    EXPECT_EQ(inp->Edit6->text(), QStringLiteral("4"));
    EXPECT_EQ(responder.dialogs.size(), 2u);
    EXPECT_EQ(inp->focusWidget(), inp->Edit7);

    // Phases: no prompt of their own; the prompt stays as last left.
    dentakukun->Label11->setText(QStringLiteral("as before"));
    responder.script([](QDialog*) {
        EXPECT_EQ(dentakukun->Label11->text(), QStringLiteral("as before"));
        registerOnCalculator(QStringLiteral("1"));
        return int(QDialog::Accepted);
    });
    releaseMouseOn(inp->Edit4);
    EXPECT_EQ(inp->Edit4->text(), QStringLiteral("1"));
    EXPECT_EQ(inp->focusWidget(), inp->Edit5);
    EXPECT_EQ(platform::sleptMilliseconds(), slept);  // no step followed, so no pause
    EXPECT_EQ(responder.dialogs.size(), 3u);
}

TEST_F(EntryDialogTest, CancellingTheCalculatorChangesNothing) {
    fillComplete();
    inp->Edit6->setText(QStringLiteral("0"));
    struct Case {
        QLineEdit* field;
        QWidget* focusAfter;
    };
    const Case cases[] = {{inp->Edit4, inp->Edit5}, {inp->Edit5, inp->Edit6}, {inp->Edit6, inp->Edit7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        const QString before = c.field->text();
        const std::size_t opened = responder.dialogs.size();
        responder.script([](QDialog*) {
            platform::userClick(dentakukun->Button1);
            platform::userClick(dentakukun->Button21);  // "キャンセル"
            return int(QDialog::Rejected);
        });
        releaseMouseOn(c.field);
        EXPECT_EQ(c.field->text(), before);
        EXPECT_EQ(responder.dialogs.size(), opened + 1);  // no step follows
        EXPECT_EQ(dentakukun->Tag, 0);
        EXPECT_EQ(inp->focusWidget(), c.focusAfter);
    }
}

TEST_F(EntryDialogTest, ClickingTheClassOrRateFieldsOpensTheirPickers) {
    fillComplete();
    releaseMouseOn(inp->Edit7);
    releaseMouseOn(inp->Edit8);
    releaseMouseOn(inp->Edit9);
    EXPECT_EQ(responder.dialogs, expectedDialogs({syogen, syogen, BIRU}));
    EXPECT_TRUE(responder.messages.empty());

    // Under the usage overlay the class picker does not go on to the rate.
    inp->Edit9->clear();
    Form1->help = 2;
    platform::userClick(inp->Button2);
    Form1->help = 0;
    EXPECT_EQ(responder.dialogs.size(), 4u);
}

TEST_F(EntryDialogTest, EnterWalksThroughTheEntriesAndOpensWhatIsMissing) {
    fillComplete();
    inp->Edit7->clear();
    inp->Edit9->clear();
    pressEnter(inp->Edit3);
    EXPECT_EQ(inp->focusWidget(), inp->Edit4);
    pressEnter(inp->Edit4);
    EXPECT_EQ(inp->focusWidget(), inp->Edit5);
    pressEnter(inp->Edit5);
    EXPECT_EQ(inp->focusWidget(), inp->Edit6);
    EXPECT_EQ(inp->Edit3->text(), QStringLiteral("RZ-160"));  // the key itself is swallowed
    EXPECT_TRUE(responder.dialogs.empty());

    responder.script([](QDialog*) {
        platform::userClick(syogen->Button7);  // "31"
        return int(QDialog::Accepted);
    });
    responder.script([](QDialog*) {
        platform::userClick(BIRU->buttons[1]);  // "60"
        return int(QDialog::Accepted);
    });
    pressEnter(inp->Edit6);
    // The class picker opens the rate picker; the walk then finds the rate set.
    EXPECT_EQ(responder.dialogs, expectedDialogs({syogen, BIRU}));
    EXPECT_EQ(inp->Edit7->text(), QStringLiteral("31"));
    EXPECT_EQ(inp->Edit9->text(), QStringLiteral("60"));
    EXPECT_EQ(inp->focusWidget(), inp->Button1);
    EXPECT_TRUE(rowUntouched());

    // With the rate picker closed empty the walk stops where the dialog's
    // activation after the picker put the focus.
    inp->Edit9->clear();
    pressEnter(inp->Edit6);
    EXPECT_EQ(responder.dialogs, expectedDialogs({syogen, BIRU, BIRU}));
    EXPECT_EQ(inp->focusWidget(), inp->Button2);

    // Enter on the focused "登録" registers.
    inp->Edit9->setText(QStringLiteral("60"));
    pressEnter(inp->Button1);
    EXPECT_EQ(cell(12), QStringLiteral("60"));
    EXPECT_EQ(inp->result(), QDialog::Accepted);
}

TEST_F(EntryDialogTest, PickingFromEitherListMovesToTheMaker) {
    inp->Edit3->setFocus();
    emit inp->ComboBox1->activated(2);
    EXPECT_EQ(inp->focusWidget(), inp->ComBoBox2);
    inp->Edit3->setFocus();
    emit inp->ComBoBox2->activated(0);
    EXPECT_EQ(inp->focusWidget(), inp->ComBoBox2);

    // The lists offer the usual names and makers; typed names are kept.
    EXPECT_EQ(inp->ComboBox1->count(), 11);
    EXPECT_EQ(inp->ComboBox1->itemText(0), QStringLiteral("空調機"));
    EXPECT_EQ(inp->ComboBox1->itemText(10), QStringLiteral("ＵＰＳ機器"));
    EXPECT_EQ(inp->ComBoBox2->count(), 19);
    EXPECT_EQ(inp->ComBoBox2->itemText(10), QStringLiteral("ｵ-ﾁｽ・ｴﾚﾍﾞｰﾀ"));
    EXPECT_EQ(inp->ComBoBox2->itemText(18), QStringLiteral("ｸﾞﾛｰﾊﾞﾙ・ﾊﾟｰﾂ"));
}

TEST_F(EntryDialogTest, ActivationShowsTheTransformerForClassElevenAndPlacesTheFocus) {
    struct Case {
        const char* gridClass;
        const char* name;
        bool boxShown;
        QWidget* focused;
    };
    const Case cases[] = {
        {"11", "空調機", true, inp->Button2},
        {"21", "空調機", false, inp->Button2},
        {"11 ", "", false, inp->ComboBox1},
        {"", "", false, inp->ComboBox1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridClass);
        Form1->StringGrid1->setCell(8, kRow, QString::fromUtf8(c.gridClass));
        inp->Edit7->setText(QStringLiteral("11"));  // the activation goes by the grid, not the field
        inp->ComboBox1->setCurrentText(QString::fromUtf8(c.name));
        inp->FormActivate();
        EXPECT_EQ(!inp->GroupBox1->isHidden(), c.boxShown);
        EXPECT_EQ(inp->focusWidget(), c.focused);
    }
    EXPECT_EQ(inp->size(), QSize(426, 370));
    EXPECT_EQ(inp->ComboBox1->mapTo(inp, QPoint(0, 0)), QPoint(95, 31));
}

TEST_F(EntryDialogTest, AChosenClassDecidesTheTransformerBoxAfterThePicker) {
    fillComplete();
    Form1->StringGrid1->setCell(8, kRow, QStringLiteral("31"));
    responder.script([](QDialog*) {
        platform::userClick(syogen->Button1);  // "11"
        return int(QDialog::Accepted);
    });
    platform::userClick(inp->Button2);
    EXPECT_FALSE(inp->GroupBox1->isHidden());
    EXPECT_EQ(inp->focusWidget(), inp->Button2);  // the activation after the picker

    responder.script([](QDialog*) {
        platform::userClick(syogen->Button19);  // "9"
        return int(QDialog::Accepted);
    });
    platform::userClick(inp->Button2);
    EXPECT_TRUE(inp->GroupBox1->isHidden());

    // After the rate picker too, although the row's own class was "11".
    Form1->StringGrid1->setCell(8, kRow, QStringLiteral("11"));
    platform::userClick(inp->Button3);
    EXPECT_TRUE(inp->GroupBox1->isHidden());
    inp->Edit7->setText(QStringLiteral("11"));
    Form1->StringGrid1->setCell(8, kRow, QStringLiteral("31"));
    platform::userClick(inp->Button3);
    EXPECT_FALSE(inp->GroupBox1->isHidden());
}

// The real modal runs: the entry dialog stays open, and in its own modal run,
// while the class picker runs on top of it, and "登録" afterwards closes it.
TEST_F(EntryDialogTest, TheEntryDialogStaysOpenBehindThePicker) {
    fillComplete();
    inp->Edit7->clear();
    platform::setResponder(nullptr);
    // Should anything block, close every window so the test ends.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        ADD_FAILURE() << "a dialog was left open";
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
        }
    });
    watchdog.start(5000);

    bool shownWhilePicking = false;
    bool shownAfterPicking = false;
    QTimer::singleShot(0, inp, [&] {
        QTimer::singleShot(0, syogen, [&] {
            shownWhilePicking = inp->isVisible() && syogen->isVisible();
            syogen->Button4->click();  // "21"
        });
        inp->Button2->click();
        shownAfterPicking = inp->isVisible() && !syogen->isVisible();
        inp->Button1->click();
    });
    const int result = inp->exec();
    watchdog.stop();
    platform::setResponder(&responder);

    EXPECT_TRUE(shownWhilePicking);
    EXPECT_TRUE(shownAfterPicking);
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(inp->isVisible());
    EXPECT_EQ(cell(8), QStringLiteral("21"));
    EXPECT_EQ(cell(9), QStringLiteral("1.3"));
}

// Saves a picture of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(EntryDialogTest, PictureOfTheEntryDialog) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    inp->Label1->setText(QStringLiteral("5"));
    fillComplete();
    inp->Edit7->setText(QStringLiteral("11"));
    inp->Edit8->setText(QStringLiteral("1.0"));
    Form1->StringGrid1->setCell(8, kRow, QStringLiteral("11"));
    inp->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(inp->grab().save(QDir(dir).filePath(QStringLiteral("entry.png"))));
    inp->hide();
}

}  // namespace
