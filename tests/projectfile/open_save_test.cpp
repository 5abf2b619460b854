// Saving and opening projects on the running window: the bytes written, what
// an open restores and recomputes, the files it refuses without touching the
// open project, the overwrite question and the file dialogs.
#include "mainwindow/project_record.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "project_fixture.h"
#include "support/output_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <functional>
#include <iostream>
#include <vector>

namespace {

// Reads the sample project afresh on each call, so a caller may edit the returned list without
// affecting later cases; sampleWith and several tests below start from it.
QStringList sampleLines() { return platform::readLines(samplePath()); }

// The sample file with some of its lines (1-based) replaced.
QByteArray sampleWith(std::initializer_list<std::pair<int, QString>> changes) {
    QStringList lines = sampleLines();
    for (const auto& [line, text] : changes) lines[line - 1] = text;
    return platform::encodeLines(lines);
}

}  // namespace

// fillSample puts the sample's values into the controls, so the save must reproduce the sample
// file byte for byte; Edit17 and Edit18 get values of their own, and any trace of them in the file
// would break that equality.
TEST_F(ProjectFileTest, SaveWritesTheSampleByteForByte) {
    fillSample();
    Form1->Edit17->setText(QStringLiteral("6.6"));  // Vc2 and L2 stay out of the file
    Form1->Edit18->setText(QStringLiteral("13"));
    saveThroughMenu(inFolder(QStringLiteral("sample")));

    // The chosen name "sample" has no extension, so the file lands as sample.bvd while FileName
    // keeps the name as chosen.
    const QByteArray written = fileBytes(inFolder(QStringLiteral("sample.bvd")));
    EXPECT_EQ(written, fileBytes(samplePath()));
    const QStringList lines = platform::readLines(inFolder(QStringLiteral("sample.bvd")));
    ASSERT_EQ(lines.size(), 62);
    // Index 29 is grid row 7: its number and 34 empty cells, 35 fields in all, matching the grid's
    // columns 0 to 34.
    EXPECT_EQ(lines[29], QStringLiteral("7") + QString(34, u','));
    EXPECT_EQ(lines[54], QStringLiteral("1"));  // 50 Hz
    EXPECT_EQ(Form1->FileName, inFolder(QStringLiteral("sample")));
    // After a save the caption is the default title; the next test shows an open writing the
    // project name into it.
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Selvane_Ver1.00"));
    EXPECT_EQ(Form1->patarn, 3);
    EXPECT_EQ(Form1->kairo, 3);
    EXPECT_TRUE(responder.messages.empty());
}

// Edit17 and Edit18 are not in the file, so the open must leave them as typed here; the stale cell
// in row index 12 must be cleared, since the sample has nothing there.
TEST_F(ProjectFileTest, OpeningTheSampleRestoresEveryControl) {
    Form1->Edit17->setText(QStringLiteral("6.6"));
    Form1->Edit18->setText(QStringLiteral("13"));
    Form1->StringGrid1->setCell(5, 12, QStringLiteral("stale"));
    openThroughMenu(samplePath());

    TForm1* f = Form1;
    // g reads the parts grid by column, then row; column 0 holds the row number, so row index 6
    // shows "7".
    const auto g = [f](int col, int row) { return f->StringGrid1->cell(col, row); };
    struct Check {
        const char* what;
        QString actual;
        QString expected;
    } checks[] = {
        {"Edit1", f->Edit1->text(), QStringLiteral("株式会社 山田製作所, 第二工場")},
        {"ComboBox2", f->ComboBox2->currentText(), QStringLiteral("工場")},
        {"Edit3", f->Edit3->text(), QStringLiteral("250")},
        {"Edit4", f->Edit4->text(), QStringLiteral("0.95")},
        {"Edit5", f->Edit5->text(), QStringLiteral("2026/01/05")},
        {"Edit6", f->Edit6->text(), QStringLiteral("No.\"12\"")},
        {"Edit7", f->Edit7->text(), QStringLiteral("2026/01/20")},
        {"Edit8", f->Edit8->text(), QStringLiteral("電気設計課")},
        {"Edit9", f->Edit9->text(), QStringLiteral("山田 太郎")},
        {"Edit13", f->Edit13->text(), QStringLiteral("100")},
        {"Edit15", f->Edit15->text(), QStringLiteral("7.02")},
        {"Vc2 kept", f->Edit17->text(), QStringLiteral("6.6")},
        {"L2 kept", f->Edit18->text(), QStringLiteral("13")},
        {"cable size", Form4->ComboBox1->currentText(), QStringLiteral("60sq")},
        {"cable length", Form4->Edit1->text(), QStringLiteral("120")},
        {"receiving-point Z", Form4->Edit2->text(), QStringLiteral("0.35")},
        {"content 1", Form7->Edit1->text(), QStringLiteral("2.5")},
        {"Pt1", f->Edit20->text(), QStringLiteral("500")},
        {"Xt2", f->Edit23->text(), QStringLiteral("4.5")},
        {"FVA2", f->Edit25->text(), QStringLiteral("0")},
        {"name with a comma", g(1, 0), QStringLiteral("インバータ, 空調用")},
        {"maker with quotes", g(2, 0), QStringLiteral("\"A\"ソフト電機")},
        {"model with leading blanks", g(3, 0), QStringLiteral("  VF-7")},
        {"name with a blank", g(1, 1), QStringLiteral("照明 (LED)")},
        {"cell with a tab", g(3, 1), QStringLiteral("a\tb")},
        {"cell that was one space", g(30, 1), QString()},
        {"empty cell", g(2, 1), QString()},
        {"row number", g(0, 6), QStringLiteral("7")},
        {"cell of the previous project", g(5, 12), QString()},
        {"caption", f->windowTitle(), QStringLiteral("Selvane  / 【sample】")},
        {"file name", f->FileName, samplePath()},
        {"50 Hz table", Form6->StringGrid1->cell(2, 1), QStringLiteral("10")},
    };
    // Each check carries its label, so a failing comparison names the control rather than a
    // position in the table.
    for (const Check& c : checks) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_TRUE(f->CheckBox1->isChecked());
    EXPECT_FALSE(f->CheckBox2->isChecked());
    EXPECT_TRUE(f->CheckBox3->isChecked());
    EXPECT_TRUE(f->CheckBox6->isChecked());
    EXPECT_TRUE(f->RadioButton3->isChecked());
    EXPECT_TRUE(f->RadioButton8->isChecked());
    EXPECT_TRUE(Form6->RadioButton2->isChecked());
    EXPECT_EQ(f->KEISAN_AB, 0);
    EXPECT_EQ(f->patarn, 3);
    EXPECT_EQ(f->kairo, 3);
    // The continuous calculation ran on the named row.
    EXPECT_FALSE(f->StringGrid2->cell(1, 0).isEmpty());
    // Only non-emptiness is checked: these values come from the calculation, not from the file.
    EXPECT_FALSE(f->Label102->text().isEmpty());
}

TEST_F(ProjectFileTest, ASavedProjectOpensAsTheSameProject) {
    fillSample();
    // In the sample, cell (30,1) holds one space, which an open brings back empty; clearing it
    // here lets this save equal the one made after reopening.
    Form1->StringGrid1->setCell(30, 1, QString());  // a one-space cell comes back empty
    Form1->Button12Click();
    saveThroughMenu(inFolder(QStringLiteral("first.bvd")));

    // Another project in between.
    openThroughMenu(samplePath());
    // Another project is opened and then text and buttons are changed, so the reopen of first.bvd
    // has to overwrite all of them.
    Form1->Edit1->setText(QStringLiteral("別のお客さま"));
    platform::checkWithoutStep(Form1->RadioButton5);
    platform::setChecked(Form6->RadioButton1, true);

    openThroughMenu(inFolder(QStringLiteral("first.bvd")));
    saveThroughMenu(inFolder(QStringLiteral("second.bvd")));
    const QByteArray first = fileBytes(inFolder(QStringLiteral("first.bvd")));
    ASSERT_FALSE(first.isEmpty());
    // Any control that the open misses, or that the save reads differently, would show up as a
    // byte difference between the two saves.
    EXPECT_EQ(fileBytes(inFolder(QStringLiteral("second.bvd"))), first);
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ProjectFileTest, AFileThatIsNoProjectLeavesTheOpenProjectUntouched) {
    // The first 30 lines: the header and rows cut off after row 7.
    QStringList thirty = sampleLines().mid(0, 30);
    const QString current = inFolder(QStringLiteral("current.bvd"));
    struct Case {
        const char* what;
        std::optional<QByteArray> bytes;  // none: no such file
    } cases[] = {
        {"missing file", std::nullopt},
        {"empty file", QByteArray()},
        {"thirty lines", platform::encodeLines(thirty)},
        {"row count 21", sampleWith({{23, QStringLiteral("21")}})},
        {"row count -1", sampleWith({{23, QStringLiteral("-1")}})},
        {"row count not a number", sampleWith({{23, QStringLiteral("二十")}})},
        {"configuration not a number", sampleWith({{50, QStringLiteral("A")}})},
        {"winding empty", sampleWith({{62, QString()}})},
        {"one line short", platform::encodeLines(sampleLines().mid(0, 61))},
    };
    // Each of these stops the open: no file, an empty file, a file cut after row 7, a row count of
    // 21 or -1 against the grid's 20 rows or one that is no number, a configuration code that is
    // no number, an empty winding line, or one line short of 62.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a freshly opened valid project under another name, so FileName and
        // the controls have known values that a refused open must keep.
        writeBytes(current, fileBytes(samplePath()));
        openThroughMenu(current);
        ASSERT_EQ(Form1->FileName, current);
        // Text typed after the open is part of what must survive; a refused open that reloaded or
        // reset the window would lose it.
        Form1->Edit1->setText(QStringLiteral("typed since"));
        const QStringList before = snapshot();
        // Cleared so that the single warning counted below belongs to the refusal and not to the
        // setup open.
        responder.messages.clear();

        const QString bad = inFolder(QStringLiteral("bad.bvd"));
        // Removed first so the missing-file case finds no file left over from a previous case.
        QFile::remove(bad);
        if (c.bytes) writeBytes(bad, *c.bytes);
        openThroughMenu(bad);

        EXPECT_EQ(snapshot(), before);
        ASSERT_EQ(responder.messages.size(), 1u);
        EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Warning);
        // The warning names the file as it was given to the open and offers only OK.
        EXPECT_EQ(responder.messages[0].text, QStringLiteral("ファイル %1 を開けません。").arg(bad));
        EXPECT_EQ(responder.messages[0].buttons, platform::ButtonOk);
    }

    // A folder is no file either.
    const QStringList before = snapshot();
    responder.messages.clear();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.bvd")));
    // Button1Click is run with FileName set to the folder; FileName is then put back to current,
    // so the comparison below checks everything else a refused read could have changed.
    Form1->FileName = inFolder(QStringLiteral("folder.bvd"));
    Form1->Button1Click();
    Form1->FileName = current;
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(responder.messages.size(), 1u);
}

TEST_F(ProjectFileTest, FewerRowsFillTheFirstRowsAndTheOthersKeepTheirNumbers) {
    QStringList lines = sampleLines();
    lines[22] = QStringLiteral("2");
    lines.erase(lines.begin() + 25, lines.begin() + 43);
    const QString path = inFolder(QStringLiteral("two.bvd"));
    writeBytes(path, platform::encodeLines(lines));
    // Row index 5 holds a cell the shortened file does not cover; the open must still clear it.
    Form1->StringGrid1->setCell(1, 5, QStringLiteral("old row"));
    openThroughMenu(path);

    EXPECT_EQ(Form1->FileName, path);
    // The grid keeps its 20 rows whatever count the file gives.
    EXPECT_EQ(Form1->StringGrid1->rowCount(), 20);
    EXPECT_EQ(Form1->StringGrid1->cell(1, 1), QStringLiteral("照明 (LED)"));
    EXPECT_EQ(Form1->StringGrid1->cell(1, 5), QString());
    // Rows the file does not fill keep their numbers in column 0: index 2 shows "3", up to index
    // 19 showing "20".
    for (int row = 2; row < 20; ++row) EXPECT_EQ(Form1->StringGrid1->cell(0, row), QString::number(row + 1));
    // The shortened file is accepted, and the winding button still shows the sample's code.
    EXPECT_TRUE(Form1->RadioButton8->isChecked());
}

// Each case writes one file line with a value outside the codes the open knows; the open still
// succeeds, the control keeps what prepare set, and only patarn or kairo take the raw number.
TEST_F(ProjectFileTest, ALineOutsideItsCodesLeavesItsControl) {
    struct Case {
        const char* what;
        int line;
        QString text;
        std::function<void()> prepare;
        std::function<void()> check;
    };
    TForm1* f = Form1;
    const Case cases[] = {
        {"pattern line empty", 22, QString(), [f] { f->KEISAN_AB = 1; }, [f] { EXPECT_EQ(f->KEISAN_AB, 1); }},
        {"pattern line 2", 22, QStringLiteral("2"), [f] { f->KEISAN_AB = 1; }, [f] { EXPECT_EQ(f->KEISAN_AB, 1); }},
        {"condition I empty", 44, QString(), [f] { f->CheckBox1->setChecked(false); },
         [f] { EXPECT_FALSE(f->CheckBox1->isChecked()); }},
        {"condition III other text", 45, QStringLiteral("x"), [f] { f->CheckBox2->setChecked(true); },
         [f] { EXPECT_TRUE(f->CheckBox2->isChecked()); }},
        {"configuration 0", 50, QStringLiteral("0"), [f] { platform::checkWithoutStep(f->RadioButton2); },
         [f] {
             EXPECT_TRUE(f->RadioButton2->isChecked());
             EXPECT_EQ(f->patarn, 0);
         }},
        {"configuration 7", 50, QStringLiteral("7"), [f] { platform::checkWithoutStep(f->RadioButton2); },
         [f] {
             EXPECT_TRUE(f->RadioButton2->isChecked());
             EXPECT_EQ(f->patarn, 7);
         }},
        {"configuration with blanks", 50, QStringLiteral(" 4 "), [] {},
         [f] { EXPECT_TRUE(f->RadioButton4->isChecked()); }},
        {"frequency empty", 55, QString(), [] { platform::setChecked(Form6->RadioButton1, true); },
         [] { EXPECT_TRUE(Form6->RadioButton1->isChecked()); }},
        {"frequency 2", 55, QStringLiteral("2"), [] { platform::setChecked(Form6->RadioButton2, true); },
         [] { EXPECT_TRUE(Form6->RadioButton2->isChecked()); }},
        {"winding 0", 62, QStringLiteral("0"), [f] { platform::checkWithoutStep(f->RadioButton7); },
         [f] {
             EXPECT_TRUE(f->RadioButton7->isChecked());
             EXPECT_EQ(f->kairo, 0);
         }},
        {"winding 9", 62, QStringLiteral("9"), [f] { platform::checkWithoutStep(f->RadioButton7); },
         [f] {
             EXPECT_TRUE(f->RadioButton7->isChecked());
             EXPECT_EQ(f->kairo, 9);
         }},
    };
    // One path is rewritten for each case.
    const QString path = inFolder(QStringLiteral("tolerant.bvd"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, sampleWith({{c.line, c.text}}));
        // prepare puts the control at a value other than the one the sample line would give, so
        // the check can tell a change from a line that was passed over.
        c.prepare();
        openThroughMenu(path);
        EXPECT_EQ(f->FileName, path);
        c.check();
    }
}

TEST_F(ProjectFileTest, RadioButtonsAreSetWithoutTheirSteps) {
    // Counters on the click steps of the two buttons the file selects: configuration 5 checks
    // RadioButton5, and winding 4 checks RadioButton9.
    int configurationSteps = 0;
    int bridgeSteps = 0;
    platform::onClick(Form1->RadioButton5, [&] { ++configurationSteps; });
    platform::onClick(Form1->RadioButton9, [&] { ++bridgeSteps; });
    const QString path = inFolder(QStringLiteral("twelve.bvd"));
    writeBytes(path, sampleWith({{50, QStringLiteral("5")}, {62, QStringLiteral("4")}}));
    openThroughMenu(path);

    EXPECT_TRUE(Form1->RadioButton5->isChecked());
    // The sample's buttons in the same groups, RadioButton1 and RadioButton6, end up cleared.
    EXPECT_FALSE(Form1->RadioButton1->isChecked());
    EXPECT_TRUE(Form1->RadioButton9->isChecked());
    EXPECT_FALSE(Form1->RadioButton6->isChecked());
    // Zero steps: the open checks the buttons without running what a click runs.
    EXPECT_EQ(configurationSteps, 0);
    EXPECT_EQ(bridgeSteps, 0);
}

TEST_F(ProjectFileTest, ClearingConditionTwoSetsBetaToOne) {
    // The window has condition II; the file clears it and holds another β.
    ASSERT_TRUE(Form1->CheckBox3->isChecked());
    const QString path = inFolder(QStringLiteral("no-building.bvd"));
    writeBytes(path, sampleWith({{46, QStringLiteral("0")}, {5, QStringLiteral("0.95")}}));
    openThroughMenu(path);
    EXPECT_FALSE(Form1->CheckBox3->isChecked());
    // Clearing the box runs its step, which writes 1 into Edit4 after the file's β was set, so the
    // file's value does not remain.
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("1"));

    // Opened while condition II is already cleared, the file's β stays.
    openThroughMenu(path);
    // On the second open the box is already clear, no step runs, and Edit4 keeps the file's 0.95.
    EXPECT_EQ(Form1->Edit4->text(), QStringLiteral("0.95"));
}

TEST_F(ProjectFileTest, AFailingStepIsShownAndTheOpenGoesOn) {
    // CheckBox1 starts clear and the sample sets condition I, so the open checks it and runs its
    // click step, which throws here.
    Form1->CheckBox1->setChecked(false);
    platform::onClick(Form1->CheckBox1, [] { throw platform::Error(QStringLiteral("step failed")); });
    openThroughMenu(samplePath());

    // The thrown text is shown once as an Error message.
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("step failed"));
    EXPECT_TRUE(Form1->CheckBox1->isChecked());
    // Values and buttons applied after the failing step, Pt1 and the winding button, still arrive,
    // and FileName is set.
    EXPECT_EQ(Form1->Edit20->text(), QStringLiteral("500"));
    EXPECT_TRUE(Form1->RadioButton8->isChecked());
    EXPECT_EQ(Form1->FileName, samplePath());
}

TEST_F(ProjectFileTest, ATwelvePulseFileOpensWithoutAQuestion) {
    const QString path = inFolder(QStringLiteral("twelve.bvd"));
    // No load on transformer No.2: the configuration view would ask about it.
    writeBytes(path, sampleWith({{50, QStringLiteral("5")}, {60, QStringLiteral("120")}, {61, QString()}}));
    openThroughMenu(path);
    // No question: the configuration is set without its step, so the question about No.2 is never
    // reached.
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_TRUE(Form1->RadioButton5->isChecked());
    EXPECT_EQ(Form1->patarn, 5);
    EXPECT_EQ(Form1->Edit24->text(), QStringLiteral("120"));
    EXPECT_EQ(Form1->Edit25->text(), QString());
}

TEST_F(ProjectFileTest, AVoltageOfTheFileIsShownAndItsRowsComputeWithIt) {
    // A different voltage and a stale value in the computed sheet, so both must change on the
    // open.
    Form1->ComboBox1->setCurrentText(QStringLiteral("22kV"));
    Form1->StringGrid2->setCell(1, 2, QStringLiteral("300"));
    const QString path = inFolder(QStringLiteral("low.bvd"));
    writeBytes(path, sampleWith({{3, QStringLiteral("3.3kV")}}));
    openThroughMenu(path);
    EXPECT_EQ(Form1->ComboBox1->currentText(), QStringLiteral("3.3kV"));
    // Sheet 1 takes 3.3 kV like 6.6 kV: the limit of 50 kVA.
    EXPECT_EQ(Form1->StringGrid2->cell(1, 2), QStringLiteral("50"));
}

// As the cases show, a name ending in lowercase "bvd", with or without a dot, is written as
// chosen; any other, "plan.BVD" included, gets ".bvd" appended.
TEST_F(ProjectFileTest, SavedNamesFollowTheExtensionRule) {
    struct Case {
        QString chosen;
        QString written;
    } cases[] = {
        {QStringLiteral("plan"), QStringLiteral("plan.bvd")},
        {QStringLiteral("plan.BVD"), QStringLiteral("plan.BVD.bvd")},
        {QStringLiteral("planbvd"), QStringLiteral("planbvd")},
        {QStringLiteral("plan2.bvd"), QStringLiteral("plan2.bvd")},
    };
    for (const Case& c : cases) {
        // None of the written names exists beforehand, so no overwrite question is asked, which
        // the empty message list confirms.
        saveThroughMenu(inFolder(c.chosen));
        EXPECT_TRUE(QFileInfo::exists(inFolder(c.written))) << c.written.toStdString();
        // FileName keeps the name as chosen, not as written.
        EXPECT_EQ(Form1->FileName, inFolder(c.chosen));
    }
    // No bare "plan.BVD" appears next to the appended name.
    EXPECT_FALSE(QFileInfo::exists(inFolder(QStringLiteral("plan.BVD"))));
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ProjectFileTest, OverwritingAsksAndNoWritesNothing) {
    const QString written = inFolder(QStringLiteral("plan.bvd"));
    // An existing file at the name the save will write, and a FileName to see whether the save
    // changes it.
    writeBytes(written, "old\r\n");
    Form1->FileName = inFolder(QStringLiteral("before.bvd"));

    // responder.answer sets the reply to the next question shown.
    responder.answer(platform::ButtonNo);
    // "plan" is written as plan.bvd, which exists, so the save asks first with Yes and No.
    saveThroughMenu(inFolder(QStringLiteral("plan")));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("%1 は既に存在します。上書きしますか？").arg(written));
    EXPECT_EQ(responder.messages[0].buttons, platform::ButtonYes | platform::ButtonNo);
    // With No, the old bytes and FileName stay.
    EXPECT_EQ(fileBytes(written), QByteArray("old\r\n"));
    EXPECT_EQ(Form1->FileName, inFolder(QStringLiteral("before.bvd")));

    responder.answer(platform::ButtonYes);
    saveThroughMenu(inFolder(QStringLiteral("plan")));
    // With Yes, the same question is counted a second time, then the full 62-line project is
    // written and FileName takes the chosen name.
    EXPECT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(platform::readLines(written).size(), 62);
    EXPECT_EQ(Form1->FileName, inFolder(QStringLiteral("plan")));
}

TEST_F(ProjectFileTest, AFailedWriteShowsItsError) {
    // A folder stands where the file would go.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("plan.bvd")));
    const QString written = inFolder(QStringLiteral("plan.bvd"));
    // The folder counts as an existing name, so the overwrite question comes first and is answered
    // Yes; the write then fails.
    responder.answer(platform::ButtonYes);
    saveThroughMenu(inFolder(QStringLiteral("plan")));
    ASSERT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Question);
    EXPECT_EQ(responder.messages[1].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[1].text, QStringLiteral("ファイル %1 に書き込めません。").arg(written));
    // The folder is left in place.
    EXPECT_TRUE(QFileInfo(written).isDir());
}

TEST_F(ProjectFileTest, CharactersOutsideTheCodePageAreNamedByLine) {
    // Hangul has no CP932 form, and neither has the emoji put into row 3.
    Form1->Edit1->setText(QStringLiteral("한국 공장"));
    Form1->StringGrid1->setCell(1, 2, QStringLiteral("ポンプ😀"));
    saveThroughMenu(inFolder(QStringLiteral("lossy")));
    const QString path = inFolder(QStringLiteral("lossy.bvd"));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(responder.messages[0].text,
              QStringLiteral("%1 の %2 行目に保存できない文字があったため「?」に置き換えました。")
                  .arg(path, QStringLiteral("1、26")));
    const QStringList lines = platform::readLines(path);
    EXPECT_EQ(lines[0], QStringLiteral("?? ??"));
    EXPECT_TRUE(lines[25].startsWith(QStringLiteral("3,ポンプ?,")));
}

// Look-alikes: "¥" and "‾" are written as the bytes of "\\" and "~" and read
// back as those, which the user is told with the lines; the JIS forms that
// CP932 writes as their full-width twins read back as the twins and pass
// without a word.
TEST_F(ProjectFileTest, LookAlikesAreNamedByLineAndTwinsPassSilently) {
    Form1->Edit1->setText(QStringLiteral("見本¥工場"));
    Form1->Edit5->setText(QStringLiteral("2024‾04"));
    Form1->Edit6->setText(QStringLiteral("\u2212\u2014\u2016\u301C\u00A2\u00A3\u00AC"));
    Form1->Edit7->setText(QStringLiteral("¥😀"));
    saveThroughMenu(inFolder(QStringLiteral("alike")));
    const QString path = inFolder(QStringLiteral("alike.bvd"));
    ASSERT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(responder.messages[0].text,
              QStringLiteral("%1 の 8 行目に保存できない文字があったため「?」に置き換えました。").arg(path));
    EXPECT_EQ(responder.messages[1].kind, platform::MessageKind::Warning);
    EXPECT_EQ(responder.messages[1].buttons, platform::ButtonOk);
    EXPECT_EQ(responder.messages[1].text,
              QStringLiteral("%1 の 1、6、8 行目の「¥」「‾」はそのまま保存しましたが、このファイルを開き直すと「\\」「~」として"
                             "読み込まれます。")
                  .arg(path));
    const QStringList lines = platform::readLines(path);
    EXPECT_EQ(lines[0], QStringLiteral("見本\\工場"));
    EXPECT_EQ(lines[5], QStringLiteral("2024~04"));
    // Each JIS form reads back as its full-width twin in order, U+2212 as U+FF0D through U+00AC as
    // U+FFE2.
    EXPECT_EQ(lines[6], QStringLiteral("\uFF0D\u2015\u2225\uFF5E\uFFE0\uFFE1\uFFE2"));
    EXPECT_EQ(lines[7], QStringLiteral("\\?"));
}

// The save writes only what the open reads: a project of exactly the largest
// file the open takes is saved and opened again; one byte more is refused
// before anything is asked or written, and says why.
TEST_F(ProjectFileTest, SaveRefusesAProjectLargerThanTheOpenTakes) {
    fillSample();
    // The last cell of the last row is emptied, and this bare save's size gives the room left
    // below kMaxTextFileBytes.
    Form1->StringGrid1->setCell(34, 19, QString());
    const QString path = inFolder(QStringLiteral("big.bvd"));
    saveThroughMenu(inFolder(QStringLiteral("big")));
    const QByteArray bare = fileBytes(path);
    ASSERT_FALSE(bare.isEmpty());
    // Each 'x' is one byte in the file and needs no quoting, so a cell of room characters makes
    // the file exactly the limit.
    const int room = static_cast<int>(platform::kMaxTextFileBytes - bare.size());

    // room + 1 characters put the file one byte over, which the message gives as 1,048,577 against
    // 1,048,576.
    Form1->StringGrid1->setCell(34, 19, QString(room + 1, u'x'));
    Form1->FileName = inFolder(QStringLiteral("before.bvd"));
    responder.messages.clear();
    saveThroughMenu(inFolder(QStringLiteral("big")));
    // The size is refused before the overwrite question, although big.bvd exists.
    ASSERT_EQ(responder.messages.size(), 1u);  // no overwrite question
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_EQ(responder.messages[0].text,
              QStringLiteral("ファイル %1 は保存できません。内容が 1,048,577 バイトあり、開くことのできる大きさ（1,048,576 "
                             "バイト）を超えています。")
                  .arg(path));
    EXPECT_EQ(fileBytes(path), bare);
    EXPECT_EQ(Form1->FileName, inFolder(QStringLiteral("before.bvd")));
    // Listing with Hidden shows that no temporary or partial file was left next to the old one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("big.bvd")});

    // Exactly at the limit, the save asks only the overwrite question and writes.
    Form1->StringGrid1->setCell(34, 19, QString(room, u'x'));
    responder.messages.clear();
    responder.answer(platform::ButtonYes);
    saveThroughMenu(inFolder(QStringLiteral("big")));
    ASSERT_EQ(responder.messages.size(), 1u);  // the overwrite question only
    EXPECT_EQ(QFileInfo(path).size(), platform::kMaxTextFileBytes);
    // The cell is emptied before reopening, so the restored text shows that the open read the
    // full-size file.
    Form1->StringGrid1->setCell(34, 19, QString());
    responder.messages.clear();
    openThroughMenu(path);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(Form1->StringGrid1->cell(34, 19), QString(room, u'x'));
}

// The same table of output folders as the print and the export: a full disk
// keeps the old file and names it; a read-only folder takes no new file but
// an existing one is overwritten in place; the next save is whole.
TEST_F(ProjectFileTest, SaveIntoFoldersThatFailKeepsTheOldFileAndTheNextSaveIsWhole) {
    fillSample();
    for (const output::FolderCase& c : output::kFolders) {
        SCOPED_TRACE(c.name);
        const QString out = inFolder(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(out));
        const QString existing = out + QStringLiteral("/plan.bvd");
        const QString fresh = out + QStringLiteral("/new.bvd");
        writeBytes(existing, "old\r\n");
        responder.messages.clear();
        // runIn runs the saves with the folder put into its condition: first a new file, then,
        // with Yes queued for the overwrite question, the existing plan.bvd.
        const output::Ran ran = output::runIn(c.folder, out, [&] {
            saveThroughMenu(fresh);
            responder.answer(platform::ButtonYes);
            saveThroughMenu(existing);
        });
        // When runIn reports the condition as not enforced, the case is skipped with a note.
        if (ran == output::Ran::NotEnforced) {
            std::cout << "skipped: " << c.name << ", the folder permissions are not enforced here\n";
            continue;
        }
        const QString cannot = QStringLiteral("ファイル %1 に書き込めません。");
        std::vector<QString> errors;
        // Only Error messages are collected, since the overwrite question is recorded as a
        // Question.
        for (const platform::RecordedMessage& m : responder.messages)
            if (m.kind == platform::MessageKind::Error) errors.push_back(m.text);
        const QStringList entries = QDir(out).entryList(QDir::Files | QDir::Hidden);
        switch (c.folder) {
        case output::Folder::FullDisk:
            // Full disk: both saves fail by name, the old bytes stay, and no other file is left,
            // hidden ones included.
            EXPECT_EQ(errors, (std::vector<QString>{cannot.arg(fresh), cannot.arg(existing)}));
            EXPECT_EQ(fileBytes(existing), QByteArray("old\r\n"));
            EXPECT_EQ(entries, QStringList{QStringLiteral("plan.bvd")});
            break;
        case output::Folder::ReadOnly:
            // Read-only folder: no new file can be created, but the existing one is overwritten in
            // place with the whole project.
            EXPECT_EQ(errors, std::vector<QString>{cannot.arg(fresh)});
            EXPECT_EQ(fileBytes(existing), fileBytes(samplePath()));
            EXPECT_EQ(entries, QStringList{QStringLiteral("plan.bvd")});
            break;
        case output::Folder::Healthy:
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(fileBytes(existing), fileBytes(samplePath()));
            EXPECT_EQ(fileBytes(fresh), fileBytes(samplePath()));
            EXPECT_EQ(entries, (QStringList{QStringLiteral("new.bvd"), QStringLiteral("plan.bvd")}));
            break;
        }

        // The next save, into a healthy folder, is whole.
        responder.messages.clear();
        const QString next = inFolder(QStringLiteral("next.bvd"));
        // Removed so the save asks no overwrite question.
        QFile::remove(next);
        saveThroughMenu(next);
        EXPECT_TRUE(responder.messages.empty());
        EXPECT_EQ(fileBytes(next), fileBytes(samplePath()));
    }
}

TEST_F(ProjectFileTest, FileDialogsStartInTheProjectFolderAndCancelDoesNothing) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("projects")));
    const QString projects = inFolder(QStringLiteral("projects"));
    // FileName sits in the projects folder, where both dialogs must start.
    Form1->FileName = projects + QStringLiteral("/current.bvd");
    const QStringList before = snapshot();

    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        QFileDialog* seen = nullptr;
        // The script sees each dialog shown; a file dialog has its settings checked and is
        // rejected as a cancel, and any other dialog gets 0.
        responder.script([&](QDialog* d) {
            seen = qobject_cast<QFileDialog*>(d);
            if (!seen) return 0;
            EXPECT_EQ(seen->objectName(), save ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
            EXPECT_TRUE(seen->testOption(QFileDialog::DontUseNativeDialog));
            EXPECT_EQ(seen->nameFilters(), QStringList{QStringLiteral("bvd (*.bvd)")});
            EXPECT_EQ(seen->directory().absolutePath(), projects);
            EXPECT_EQ(seen->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
            // Overwrite confirmation is switched off only in the save dialog, since the save asks
            // its own question.
            EXPECT_EQ(seen->testOption(QFileDialog::DontConfirmOverwrite), save);
            return static_cast<int>(QDialog::Rejected);
        });
        // N4 must bring up the save dialog and N3 the open dialog, as the objectName check
        // requires.
        if (save)
            Form1->N4->trigger();
        else
            Form1->N3->trigger();
        EXPECT_NE(seen, nullptr);
        EXPECT_EQ(snapshot(), before);
        // A cancel changes nothing and writes no file.
        EXPECT_TRUE(QDir(projects).isEmpty());
    }
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ProjectFileTest, TheCommandLineOpensTheProjectAtTheFirstActivation) {
    // A name with non-ASCII characters, to show the command-line path reaches the open intact.
    const QString path = inFolder(QStringLiteral("工場A.bvd"));
    writeBytes(path, fileBytes(samplePath()));
    // The arguments act as the command line, and the first activation opens the named file.
    platform::setArgumentsForTesting(QStringList{path});
    platform::activateMain();
    EXPECT_EQ(Form1->FileName, path);
    // The caption shows the base name, without its extension, in brackets.
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Selvane  / 【工場A】"));
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("株式会社 山田製作所, 第二工場"));
    EXPECT_TRUE(Form1->isVisible());

    // Later activations keep what was typed since.
    Form1->Edit1->setText(QStringLiteral("typed"));
    // A second activation does not open the file again.
    platform::activateMain();
    EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("typed"));
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ProjectFileTest, AMissingProjectOnTheCommandLineIsReportedAndNothingChanges) {
    const QString path = inFolder(QStringLiteral("missing.bvd"));
    platform::setArgumentsForTesting(QStringList{path});
    platform::activateMain();
    // A missing file gives one warning, and FileName and the caption stay at their defaults.
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("ファイル %1 を開けません。").arg(path));
    EXPECT_EQ(Form1->FileName, QString());
    EXPECT_EQ(Form1->windowTitle(), QStringLiteral("Selvane_Ver1.00"));
}

TEST(RadioWithoutStep, ChecksAndClearsTheGroupButRunsNoStep) {
    QWidget group;
    // Both buttons share a parent, and Qt makes such radio buttons exclusive, so checking b clears
    // a.
    auto* a = new QRadioButton(&group);
    auto* b = new QRadioButton(&group);
    a->setChecked(true);
    int steps = 0;
    platform::onClick(a, [&] { ++steps; });
    platform::onClick(b, [&] { ++steps; });
    platform::checkWithoutStep(b);
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
    platform::setChecked(a, true);
    // The one step counted comes from setChecked checking a; checkWithoutStep ran none.
    EXPECT_EQ(steps, 1);
}

TEST_F(ProjectFileTest, PictureOfAnOpenedProject) {
    const QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    // Pictures are taken only when the environment names a folder for them.
    if (dir.isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to save pictures";
    openThroughMenu(samplePath());
    Form1->show();
    // Pending events are handled so the window is laid out and drawn before the grab.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form1->grab().save(QDir(dir).filePath(QStringLiteral("opened-project.png"))));
}
