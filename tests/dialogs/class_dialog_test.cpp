// The circuit classification dialog: the questions of the bridge classes, the
// hand-back of every class into the entry dialog and the working rates, class
// "10" from its grid, the in-place editor's walk over the grid, "All Clear",
// the focus on activation and the close box.
#include "dialogs/Form2.h"
#include "dialogs/Input.h"
#include "dialogs/syogen_layout.h"
#include "mainwindow/syogen_table.h"
#include "support/program_fixture.h"

#include "platform/events.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTimer>

namespace {

using platform::ButtonNo;
using platform::ButtonOk;
using platform::ButtonYes;
using platform::MessageKind;

void pressEnter(QWidget* widget) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(widget, &event);
}

QStringList workingRates() {
    QStringList rates;
    for (QString* k : Form1->rates()) rates << *k;
    return rates;
}

class ClassDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        setPrevious();
    }
    // What the entry dialog and the main window held before the choice.
    void setPrevious() {
        inp->Edit7->setText(QStringLiteral("previous class"));
        inp->Edit8->setText(QStringLiteral("previous Ki"));
        for (QString* k : Form1->rates()) *k = QStringLiteral("previous rate");
        syogen->setResult(0);
    }
    void expectUnchanged() {
        EXPECT_EQ(inp->Edit7->text(), QStringLiteral("previous class"));
        EXPECT_EQ(inp->Edit8->text(), QStringLiteral("previous Ki"));
        EXPECT_EQ(workingRates(), QStringList(8, QStringLiteral("previous rate")));
    }
    QStringList grid() const {
        QStringList cells;
        for (int c = 0; c < 9; ++c) cells << syogen->StringGrid1->cell(c, 0);
        return cells;
    }
    void setGrid(const QStringList& cells) {
        for (int c = 0; c < 9; ++c) syogen->StringGrid1->setCell(c, 0, cells.value(c));
    }
    bool editorShown() const { return !syogen->Edit1->isHidden(); }
    QWidget* focusedOnOpen = nullptr;
};

TEST_F(ClassDialogTest, BridgeClassesAskFirstAndOnlyYesApplies) {
    struct Case {
        QPushButton* button;
        const char* kairoSyubetu;
        const char16_t* question;
    };
    const Case cases[] = {
        {syogen->Button1, "11", u"三相ブリッジ回路での計算でよろしいですか？"},
        {syogen->Button2, "12",
         u"三相ブリッジ回路での計算でよろしいですか？\u3000\u3000\u3000 \u3000\u3000\u3000\u3000"
         u"※12パルスの場合「計算書２」は自作でお願いします。"},
        {syogen->Button3, "13",
         u"三相ブリッジ回路での計算でよろしいですか？\u3000\u3000\u3000 \u3000\u3000\u3000\u3000"
         u"※24パルスの場合「計算書２」は自作でお願いします。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kairoSyubetu);
        responder.messages.clear();
        responder.answer(ButtonNo);
        platform::userClick(c.button);
        ASSERT_EQ(responder.messages.size(), 1u);
        EXPECT_EQ(responder.messages[0].kind, MessageKind::Information);
        EXPECT_EQ(responder.messages[0].text, QString::fromUtf16(c.question));
        EXPECT_EQ(responder.messages[0].buttons, ButtonYes | ButtonNo);
        expectUnchanged();
        EXPECT_EQ(syogen->result(), 0);  // still open

        // A box closed without an answer is no Yes either.
        responder.answer(0);
        platform::userClick(c.button);
        expectUnchanged();

        responder.answer(ButtonYes);
        platform::userClick(c.button);
        EXPECT_EQ(inp->Edit7->text(), QLatin1String(c.kairoSyubetu));
        EXPECT_EQ(syogen->result(), QDialog::Accepted);

        // Put the previous values back for the next class.
        setPrevious();
    }
}

TEST_F(ClassDialogTest, EveryFixedClassHandsBackItsRow) {
    for (std::size_t i = 0; i < 19; ++i) {
        QPushButton* b = syogen->classButtons[i];
        SCOPED_TRACE(b->text().toStdString());
        responder.messages.clear();
        syogen->setResult(0);
        platform::userClick(b);  // unscripted questions are answered Yes
        const TSyogenRow* row = findSyogenRow(b->text());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(inp->Edit7->text(), b->text());
        EXPECT_EQ(inp->Edit8->text(), QLatin1String(row->Ki));
        QStringList expected;
        for (const char* rate : row->hasseiryou) expected << QLatin1String(rate);
        EXPECT_EQ(workingRates(), expected);
        EXPECT_EQ(syogen->result(), QDialog::Accepted);
        // Only the three bridge classes ask.
        EXPECT_EQ(responder.messages.size(), i < 3 ? 1u : 0u);
    }
}

TEST_F(ClassDialogTest, ButtonsSitOnTheirRowsAndHandBackTheGuidelinesValues) {
    // A few rows with the table's own values, picked where they are easy to
    // confuse: the same values under two keys, rates only up to some order.
    struct Case {
        QPushButton* button;
        const char* Ki;
        QStringList rates;
    };
    const QString none = QStringLiteral("-");
    const Case cases[] = {
        {syogen->Button2, "0.5", {"2.0", "1.5", "4.5", "3.0", "0.2", "0.15", "0.75", "0.75"}},
        {syogen->Button4, "1.3", {"19.0", "13.0", "7.0", "5.5", "3.0", "-", "-", "-"}},
        {syogen->Button12, "0.35", {"6.0", "3.9", "1.6", "1.2", "0.6", "0.1", "-", "-"}},
        {syogen->Button13, "0", QStringList(8, none)},
        {syogen->Button14, "0", QStringList(8, none)},
        {syogen->Button17, "1.0", {"17.5", "11.0", "4.5", "3.0", "1.5", "1.25", "0.75", "0.75"}},
        {syogen->Button19, "0.2", {"4.3", "1.7", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        platform::userClick(c.button);
        EXPECT_EQ(inp->Edit8->text(), QLatin1String(c.Ki));
        EXPECT_EQ(workingRates(), c.rates);
    }
    // Every button at its place over the picture, with the hand cursor.
    for (std::size_t i = 0; i < 20; ++i) {
        const syogen_layout::ClassRow& row = syogen_layout::kClassRows[i];
        QPushButton* b = syogen->classButtons[i];
        EXPECT_EQ(b->objectName(), QLatin1String(row.buttonName));
        EXPECT_EQ(b->text(), QLatin1String(row.kairoSyubetu));
        EXPECT_EQ(QRect(b->mapTo(syogen, QPoint(0, 0)), b->size()), row.button) << row.buttonName;
        EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_EQ(syogen->size(), QSize(1020, 640));
    syogen->Image1->grab();  // the picture is decoded when the label is first shown or painted
    EXPECT_FALSE(syogen->Image1->pixmap().isNull());
}

TEST_F(ClassDialogTest, ClassTenTakesTheGridAfterTheNotice) {
    // An empty grid hands back empty texts, not "-" or "0".
    platform::userClick(syogen->Button20);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(responder.messages[0].buttons, ButtonOk);
    EXPECT_EQ(
        responder.messages[0].text,
        QStringLiteral("※機器メーカーに「高調波発生機器製造業者申請書」を頂き、電力申請時に添付が必要となります。"));
    EXPECT_EQ(inp->Edit7->text(), QStringLiteral("10"));
    EXPECT_EQ(inp->Edit8->text(), QString());
    EXPECT_EQ(workingRates(), QStringList(8, QString()));
    EXPECT_EQ(syogen->result(), QDialog::Accepted);

    // The notice cannot be declined; the cells go across as typed.
    setGrid({"2.5", "40", "20", "", "x", "5", "4", "3", " 2"});
    responder.answer(0);
    platform::userClick(syogen->Button20);
    EXPECT_EQ(inp->Edit8->text(), QStringLiteral("2.5"));
    EXPECT_EQ(workingRates(), (QStringList{"40", "20", "", "x", "5", "4", "3", " 2"}));
}

TEST_F(ClassDialogTest, AllClearEmptiesOnlyTheGrid) {
    setGrid({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    syogen->StringGrid1->setCell(9, 0, QStringLiteral("hidden"));
    platform::userClick(syogen->Button21);
    EXPECT_EQ(grid(), QStringList(9, QString()));
    EXPECT_EQ(syogen->StringGrid1->cell(9, 0), QStringLiteral("hidden"));
    expectUnchanged();
    EXPECT_EQ(syogen->result(), 0);
}

TEST_F(ClassDialogTest, EditorWalksRightThenBackToTheEmptyCells) {
    setGrid({"1.0", "10", "", "8", "6", "", "3", "2", "1"});
    syogen->StringGrid1MouseUp(8, 0);
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(syogen->Edit1->text(), QStringLiteral("1"));
    EXPECT_EQ(syogen->Edit1->x(), 512 + 54 * 8);
    EXPECT_EQ(syogen->focusWidget(), syogen->Edit1);

    // Enter on the last rate: back to the rightmost empty cell, 5.
    pressEnter(syogen->Edit1);
    EXPECT_EQ(syogen->ux1, 5);
    EXPECT_EQ(syogen->StringGrid1->col(), 5);
    EXPECT_EQ(syogen->Edit1->x(), 512 + 54 * 5);
    EXPECT_EQ(syogen->Edit1->text(), QString());
    EXPECT_TRUE(editorShown());
    EXPECT_EQ(syogen->focusWidget(), syogen->Edit1);

    // Cell 5 filled, then on to the right: 6, 7, 8 keep their texts.
    syogen->Edit1->setText(QStringLiteral("4"));
    pressEnter(syogen->Edit1);
    EXPECT_EQ(syogen->ux1, 6);
    EXPECT_EQ(syogen->Edit1->text(), QStringLiteral("3"));
    EXPECT_EQ(syogen->Edit1->x(), 512 + 54 * 6);
    pressEnter(syogen->Edit1);
    pressEnter(syogen->Edit1);
    EXPECT_EQ(syogen->ux1, 8);
    pressEnter(syogen->Edit1);
    EXPECT_EQ(syogen->ux1, 2);  // the one empty cell left
    EXPECT_EQ(syogen->Edit1->x(), 512 + 54 * 2);
    EXPECT_EQ(grid(), (QStringList{"1.0", "10", "", "8", "6", "4", "3", "2", "1"}));

    syogen->Edit1->setText(QStringLiteral("9"));
    for (int c = 2; c < 8; ++c) pressEnter(syogen->Edit1);
    EXPECT_EQ(syogen->ux1, 8);
    EXPECT_TRUE(editorShown());

    // Everything filled: Enter on the last cell leaves the editor for "10".
    pressEnter(syogen->Edit1);
    EXPECT_FALSE(editorShown());
    EXPECT_EQ(syogen->focusWidget(), syogen->Button20);
    EXPECT_EQ(grid(), (QStringList{"1.0", "10", "9", "8", "6", "4", "3", "2", "1"}));
    expectUnchanged();

    // A further Enter applies class "10" after its notice.
    pressEnter(syogen->Button20);
    EXPECT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(inp->Edit7->text(), QStringLiteral("10"));
    EXPECT_EQ(inp->Edit8->text(), QStringLiteral("1.0"));
    EXPECT_EQ(workingRates(), (QStringList{"10", "9", "8", "6", "4", "3", "2", "1"}));
}

TEST_F(ClassDialogTest, TypedTextIsKeptOnlyByEnter) {
    setGrid({"1", "2", "3", "", "", "", "", "", ""});
    syogen->StringGrid1MouseUp(1, 0);
    syogen->Edit1->setText(QStringLiteral("typed"));
    syogen->StringGrid1MouseUp(4, 0);  // a click elsewhere drops it
    EXPECT_EQ(syogen->StringGrid1->cell(1, 0), QStringLiteral("2"));
    EXPECT_EQ(syogen->Edit1->text(), QString());
    EXPECT_EQ(syogen->Edit1->x(), 512 + 54 * 4);

    // A real release over a cell of the grid moves the editor there.
    QWidget* viewport = syogen->StringGrid1->viewport();
    const QPoint inCell7(53 * 7 + 7 + 20, 10);
    QMouseEvent release(QEvent::MouseButtonRelease, inCell7, viewport->mapToGlobal(inCell7), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    EXPECT_EQ(syogen->ux1, 7);
    EXPECT_EQ(syogen->Edit1->x(), 512 + 54 * 7);

    // Typed keys other than Enter only type.
    QKeyEvent five(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    QCoreApplication::sendEvent(syogen->Edit1, &five);
    EXPECT_EQ(syogen->Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(syogen->StringGrid1->cell(7, 0), QString());
    pressEnter(syogen->Edit1);
    EXPECT_EQ(syogen->StringGrid1->cell(7, 0), QStringLiteral("5"));
    EXPECT_EQ(syogen->ux1, 8);
}

TEST_F(ClassDialogTest, ActivationHidesTheEditorAndFocusesTheCurrentClass) {
    struct Case {
        const char* kairoSyubetu;
        QPushButton* focused;
    };
    const Case cases[] = {
        {"42", syogen->Button12}, {"12", syogen->Button2}, {"5", syogen->Button13}, {"10", syogen->Button20},
        {"", syogen->Button7},    {"05", syogen->Button7}, {" 5", syogen->Button7}, {"99", syogen->Button7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kairoSyubetu);
        syogen->StringGrid1MouseUp(3, 0);
        inp->Edit7->setText(QLatin1String(c.kairoSyubetu));
        syogen->FormActivate();
        EXPECT_FALSE(editorShown());
        EXPECT_EQ(syogen->focusWidget(), c.focused);
    }
}

TEST_F(ClassDialogTest, GridStartsWithTheHiddenColumnSelected) {
    EXPECT_EQ(syogen->StringGrid1->col(), 9);
    EXPECT_EQ(syogen->StringGrid1->colWidth(9), -1);
    for (int c = 0; c < 9; ++c) EXPECT_EQ(syogen->StringGrid1->colWidth(c), 53);
    EXPECT_FALSE(editorShown());
}

TEST_F(ClassDialogTest, TheCloseBoxChangesNothing) {
    // The real modal run, closed by its window's close box.
    platform::setResponder(nullptr);
    inp->Edit7->setText(QStringLiteral("42"));
    QTimer::singleShot(0, syogen, [this] {
        focusedOnOpen = syogen->focusWidget();
        syogen->close();
    });
    const int result = syogen->exec();
    platform::setResponder(&responder);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(focusedOnOpen, syogen->Button12);
    EXPECT_EQ(inp->Edit7->text(), QStringLiteral("42"));
    EXPECT_EQ(inp->Edit8->text(), QStringLiteral("previous Ki"));
    EXPECT_EQ(workingRates(), QStringList(8, QStringLiteral("previous rate")));
}

// Saves pictures of the dialog where SELVANE_SCREENSHOTS names a folder.
TEST_F(ClassDialogTest, PictureOfTheClassDialog) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    inp->Edit7->setText(QStringLiteral("32"));
    setGrid({"2.5", "40", "20", "", "", "", "", "", ""});
    syogen->show();
    syogen->StringGrid1MouseUp(3, 0);
    syogen->Edit1->setText(QStringLiteral("12.3"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(syogen->grab().save(QDir(dir).filePath(QStringLiteral("class.png"))));
    syogen->hide();
}

}  // namespace
