// The settings file brevald.ini: written by the creator box, the menu and the
// settings dialog, read again at every activation of the main window.
#include "dialogs/Unit6.h"
#include "dialogs/Unit7.h"
#include "platform/events.h"
#include "platform/system.h"
#include "platform/textfile.h"
#include "support/program_fixture.h"
#include "support/system_doubles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file only fails the
// comparison with the expected bytes and does not stop the test.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Writes the bytes exactly as given, with no encoding or line-ending conversion. ASSERT_TRUE in a
// void helper returns only from the helper, so the calling test goes on after a failed open.
void writeRaw(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class SettingsTest : public ProgramTest {
protected:
    // The tests expect the program to read and write the settings file under this name in the
    // fixture's folder.
    QString settingsPath() const { return inFolder(QStringLiteral("brevald.ini")); }
};

// The expected file has seven CRLF-terminated lines: Edit8 and Edit9 in CP932, the four Form7
// values (3.0 typed here, then the 1.0, 1.0 and 0.5 defaults), and "1" because Form6's
// RadioButton2 is checked.
TEST_F(SettingsTest, SaveWritesSevenCp932LinesAndBeeps) {
    Form1->Edit8->setText(QStringLiteral("電気設計課"));
    Form1->Edit9->setText(QStringLiteral("山田"));
    Form7->Edit1->setText(QStringLiteral("3.0"));
    platform::setChecked(Form6->RadioButton2, true);
    const int beeps = platform::beepCount();
    // A successful save gives exactly one beep and shows no message box.
    platform::userClick(Form1->Button17);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    // The creator lines are compared as CP932 bytes, so a file written as UTF-8 would fail here.
    const QByteArray expected = platform::encodeCp932(QStringLiteral("電気設計課")) + "\r\n" +
                                platform::encodeCp932(QStringLiteral("山田")) + "\r\n3.0\r\n1.0\r\n1.0\r\n0.5\r\n1\r\n";
    EXPECT_EQ(fileBytes(settingsPath()), expected);
    EXPECT_TRUE(responder.messages.empty());
}

// N10Click saves the settings. Destroying and recreating the forms throws away every widget's
// state, so what FormActivate shows afterwards can only come from the file.
TEST_F(SettingsTest, RoundTripThroughARestart) {
    Form1->Edit8->setText(QStringLiteral("作成者一"));
    Form1->Edit9->setText(QStringLiteral("作成者二"));
    Form7->Edit2->setText(QStringLiteral("1.5"));
    platform::setChecked(Form6->RadioButton2, true);
    Form1->N10Click();

    app::destroyForms();
    app::createForms();
    Form1->FormActivate();
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("作成者一"));
    EXPECT_EQ(Form1->Edit9->text(), QStringLiteral("作成者二"));
    EXPECT_EQ(Form7->Edit2->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(Form6->RadioButton2->isChecked());
    // The 50 Hz ratings are shown.
    EXPECT_EQ(Form6->StringGrid1->cell(2, 1), QStringLiteral("10"));
    // Column 3 of row 1 reads 10.6 with 50 Hz and 12.8 without, as the next test also checks.
    EXPECT_EQ(Form6->StringGrid1->cell(3, 1), QStringLiteral("10.6"));
}

// From the table: "0" moves a 50 Hz start to RadioButton1, "1" moves a RadioButton1 start to 50
// Hz, and an empty line keeps either start. "2" and "60" are only checked against a start they
// leave unchanged.
TEST_F(SettingsTest, LineSevenSelectsTheFrequency) {
    struct Case {
        const char* line7;
        bool startAt50;
        bool expect50;
    };
    const Case cases[] = {
        {"0", true, false}, {"1", false, true}, {"", true, true},
        {"", false, false}, {"2", true, true},  {"60", false, false},
    };
    for (const Case& c : cases) {
        writeRaw(settingsPath(), QByteArray("a\r\nb\r\n2.0\r\n1.0\r\n1.0\r\n0.5\r\n") + c.line7 + "\r\n");
        // The start is set against the expected result where possible, so a line that is ignored
        // shows up as a wrong button.
        platform::setChecked(c.startAt50 ? Form6->RadioButton2 : Form6->RadioButton1, true);
        Form1->FormActivate();
        EXPECT_EQ(Form6->RadioButton2->isChecked(), c.expect50) << "line 7 '" << c.line7 << "'";
        EXPECT_EQ(Form6->StringGrid1->cell(3, 1), c.expect50 ? QStringLiteral("10.6") : QStringLiteral("12.8"));
    }
}

// Button79Click saves Edit8. When the modal Form7 closes, the main window is activated again and
// rereads the file. That replaces the unsaved Edit8 text, and Edit1 comes back as the saved
// default 2.0.
TEST_F(SettingsTest, ClosingADialogBringsBackTheSavedCreatorLine) {
    Form1->Edit8->setText(QStringLiteral("保存済み"));
    Form1->Button79Click();
    Form1->Edit8->setText(QStringLiteral("未保存"));
    Form7->Edit1->setText(QString());
    platform::execModal(Form7);  // closed by its close box
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("保存済み"));
    EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("2.0"));
}

// Without a settings file, the activation after the dialog closes leaves typed text and an emptied
// field as they are, and creates no file.
TEST_F(SettingsTest, WithoutAFileActivationChangesNothing) {
    Form1->Edit8->setText(QStringLiteral("入力中"));
    Form7->Edit1->setText(QString());
    platform::execModal(Form7);
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("入力中"));
    EXPECT_EQ(Form7->Edit1->text(), QString());
    EXPECT_FALSE(QFile::exists(settingsPath()));
}

// The scripted responder acts as the user inside the modal dialog. It types 3.0, clicks Button1 to
// save and closes the dialog with result 1. The reactivation then reloads the file just written,
// so Edit1 keeps 3.0, and index 2 is the file's third line.
TEST_F(SettingsTest, SettingsDialogSaveKeepsItsValues) {
    responder.script([](QDialog*) {
        Form7->Edit1->setText(QStringLiteral("3.0"));
        platform::userClick(Form7->Button1);
        return 1;
    });
    Form1->N14Click();
    EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("3.0"));
    EXPECT_EQ(platform::readLines(settingsPath()).value(2), QStringLiteral("3.0"));
}

TEST_F(SettingsTest, ShortFileAppliesItsLinesAndTheActivationGoesOn) {
    writeRaw(settingsPath(), "one\r\ntwo\r\n4.0\r\n");
    const QString project = inFolder(QStringLiteral("p.bvd"));
    platform::setArgumentsForTesting(QStringList{project});
    Form7->Edit2->setText(QStringLiteral("1.25"));
    platform::activateMain();
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("one"));
    EXPECT_EQ(Form1->Edit9->text(), QStringLiteral("two"));
    EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("4.0"));
    EXPECT_EQ(Form7->Edit2->text(), QStringLiteral("1.25"));
    // The activation went on to the command-line project, which is missing.
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("ファイル %1 を開けません。").arg(project));
    EXPECT_EQ(Form1->FileName, QString());
}

// A directory in place of the file makes the read fail.
TEST_F(SettingsTest, UnreadableFileIsReportedOnceAndTheActivationGoesOn) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("brevald.ini")));
    const QString project = inFolder(QStringLiteral("p.bvd"));
    platform::setArgumentsForTesting(QStringList{project});
    Form1->Edit8->setText(QStringLiteral("keep"));
    platform::activateMain();  // as at start, so that closing a box starts no second activation
    // The settings error once, then the missing command-line project.
    ASSERT_EQ(responder.messages.size(), 2u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(responder.messages[0].text.contains(settingsPath()));
    EXPECT_EQ(responder.messages[1].text, QStringLiteral("ファイル %1 を開けません。").arg(project));
    // The failed read changes no field.
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("keep"));
    EXPECT_EQ(Form1->FileName, QString());
}

// A directory at the settings path makes the write fail: the error names the path and there is no
// beep.
TEST_F(SettingsTest, FailedWriteNamesTheFileAndDoesNotBeep) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("brevald.ini")));
    const int beeps = platform::beepCount();
    platform::userClick(Form1->Button17);
    EXPECT_EQ(platform::beepCount(), beeps);
    ASSERT_FALSE(responder.messages.empty());
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_TRUE(responder.messages[0].text.contains(settingsPath()));
}

TEST_F(SettingsTest, CreatorLineOutsideTheCodePageIsSavedWithAWarning) {
    Form1->Edit8->setText(QStringLiteral("工事部"));
    Form1->Edit9->setText(QStringLiteral("Zoë"));
    Form1->Button17Click();
    const QStringList lines = platform::readLines(settingsPath());
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("工事部"));
    EXPECT_EQ(lines[1], QStringLiteral("Zo?"));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Warning);
    EXPECT_TRUE(responder.messages[0].text.contains(QStringLiteral("2 行目")));
}

// A creator pasted with its department on a second line is saved as the one
// line the field shows: the file keeps its seven lines, and the contents
// stay on theirs at the next start.
TEST_F(SettingsTest, PastedTwoLineCreatorRoundTripsAsOneLine) {
    Form1->Edit8->clear();
    platform::setClipboardText(QStringLiteral("山田電気\r\n設計部"));
    // Pasting two lines into the single-line field keeps only the text before the line break.
    Form1->Edit8->paste();
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("山田電気"));
    Form7->Edit1->setText(QStringLiteral("3.0"));
    Form1->Button17Click();
    EXPECT_EQ(platform::readLines(settingsPath()).size(), 7);

    app::destroyForms();
    app::createForms();
    Form1->FormActivate();
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("山田電気"));
    // Edit9 comes back empty from an empty second line.
    EXPECT_EQ(Form1->Edit9->text(), QString());
    EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("3.0"));
    EXPECT_EQ(Form7->Edit4->text(), QStringLiteral("0.5"));
}

// A FIFO in place of the settings file would hang the activation: it is
// reported like an unreadable file, and the activation goes on.
TEST_F(SettingsTest, FifoAsSettingsFileIsReportedWithoutWaiting) {
    // mkfifo creates a named pipe with owner read/write only. Opening a FIFO for reading normally
    // blocks until a writer appears, which is the hang the test guards against.
    ASSERT_EQ(mkfifo(QFile::encodeName(settingsPath()).constData(), 0600), 0);
    Form1->Edit8->setText(QStringLiteral("keep"));
    Form1->FormActivate();
    ASSERT_EQ(responder.messages.size(), 1u);
    // The report uses the same cannot-open text as a missing project file, naming the settings
    // path.
    EXPECT_EQ(responder.messages[0].text, QStringLiteral("ファイル %1 を開けません。").arg(settingsPath()));
    EXPECT_EQ(Form1->Edit8->text(), QStringLiteral("keep"));
}
