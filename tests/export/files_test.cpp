// Where an export goes and what a failure leaves: the file name made from the
// customer, a new file for every export in the project's folder or the
// documents folder, the desktop opening it, and failures that leave no
// overlay, no file and one message.
#include "export_fixture.h"

#include "excel/export_file.h"
#include "platform/opener.h"
#include "support/output_folders.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>

namespace {

const QDateTime kWhen(QDate(2024, 4, 1), QTime(9, 5, 7));

QString q(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TEST(ExportFileName, CustomerIsMadeSafeForAFileNameOrLeftOut) {
    struct Row {
        QString customer;
        QString name;
    };
    const QString stamp = QStringLiteral("20240401_090507.xlsx");
    const QString prefix = q("高調波流出電流計算書_");
    const Row rows[] = {
        {q("株式会社　見本製作所"), prefix + q("株式会社　見本製作所_") + stamp},
        {QString(), prefix + stamp},
        {q("　 "), prefix + stamp},
        {q("."), prefix + stamp},
        {q("../../etc/passwd"), prefix + q("_.._etc_passwd_") + stamp},
        {q("/tmp/x"), prefix + q("_tmp_x_") + stamp},
        {q("-rf --no-preserve-root"), prefix + q("rf --no-preserve-root_") + stamp},
        {q(".hidden"), prefix + q("hidden_") + stamp},
        {q("A\tB\nC\x7f"
           "D") +
             QChar(0x85) + QChar(u'\0') + q("E"),
         prefix + q("ABCDE_") + stamp},
        {q(" 見本 "), prefix + q("見本_") + stamp},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.customer.toStdString());
        EXPECT_EQ(excel::exportFileName(row.customer, kWhen), row.name);
    }
}

TEST(ExportFileName, LongCustomerIsCutAtACharacterBoundary) {
    // 60 characters of three bytes each: 40 of them fit in 120 bytes.
    const QString part = excel::fileNamePart(QString(60, QChar(u'見')));
    EXPECT_EQ(part, QString(40, QChar(u'見')));

    // A character outside the basic plane (four bytes, two UTF-16 units)
    // that would straddle the limit goes whole.
    const QString emoji = QString::fromUcs4(U"😀");
    const QString cut = excel::fileNamePart(QString(117, QChar(u'a')) + emoji);
    EXPECT_EQ(cut, QString(117, QChar(u'a')));
    EXPECT_EQ(excel::fileNamePart(QString(116, QChar(u'a')) + emoji), QString(116, QChar(u'a')) + emoji);

    // The longest name the customer field takes, and one that is mostly
    // leading dots, dashes and blanks, give the same short names.
    const QString stamp = QStringLiteral("_20240401_090507.xlsx");
    EXPECT_EQ(excel::exportFileName(QString(32767, QChar(u'見')), kWhen),
              q("高調波流出電流計算書_") + QString(40, QChar(u'見')) + stamp);
    QString leading;
    while (leading.size() < 32000) leading += q(". -\u3000");
    EXPECT_EQ(excel::exportFileName(leading + QString(767, QChar(u'x')), kWhen),
              q("高調波流出電流計算書_") + QString(120, QChar(u'x')) + stamp);
}

class ExportFilesTest : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        ASSERT_TRUE(projectFolder.isValid());
        fillProject();
    }
    QString expectedName() const { return q("高調波流出電流計算書_株式会社　見本製作所_20240401_090507.xlsx"); }
    bool failedOnce(const QString& textPart) const {
        return responder.messages.size() == 1 && responder.messages[0].kind == platform::MessageKind::Error &&
               responder.messages[0].text.contains(textPart);
    }

    QTemporaryDir projectFolder;
};

TEST_F(ExportFilesTest, WorkbookGoesBesideTheProjectFileAndNeverOverAnotherFile) {
    Form1->FileName = projectFolder.filePath(QStringLiteral("見本.bvd"));
    const QString first = projectFolder.filePath(expectedName());

    // A file that already has the name stays as it is.
    {
        QFile taken(first);
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
        taken.write("keep");
    }
    exportBook();
    exportBook();

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], projectFolder.filePath(q("高調波流出電流計算書_株式会社　見本製作所_20240401_090507_2.xlsx")));
    EXPECT_EQ(opened[1], projectFolder.filePath(q("高調波流出電流計算書_株式会社　見本製作所_20240401_090507_3.xlsx")));
    QFile kept(first);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    EXPECT_EQ(read(opened[1]).name(1), q("高調波流出電流計算書（その１）"));
    // Nothing else is left in the folder (no temporary file).
    EXPECT_EQ(entries(projectFolder.path()).size(), 3);
    EXPECT_TRUE(entries(documents.path()).isEmpty());
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(ExportFilesTest, WithoutAUsableProjectFolderTheWorkbookGoesToTheDocuments) {
    struct Row {
        const char* name;
        QString fileName;  // the project file
    };
    const Row rows[] = {
        {"no project file", QString()},
        {"its folder is gone", projectFolder.filePath(QStringLiteral("gone/見本.bvd"))},
        {"its folder is a file", projectFolder.filePath(QStringLiteral("plain/見本.bvd"))},
    };
    QFile plain(projectFolder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Form1->FileName = row.fileName;
        opened.clear();
        exportBook();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(QFileInfo(opened[0]).absolutePath(), QDir(documents.path()).absolutePath());
        EXPECT_TRUE(QFileInfo::exists(opened[0]));
    }
    EXPECT_TRUE(responder.messages.empty());

    // A documents folder that does not exist yet is made.
    platform::setDocumentsFolderForTesting(documents.filePath(QStringLiteral("made/here")));
    Form1->FileName.clear();
    opened.clear();
    exportBook();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], documents.filePath(QStringLiteral("made/here/")) + expectedName());
}

TEST_F(ExportFilesTest, UnsafeCustomerCannotMoveTheFileOutOfItsFolder) {
    Form1->FileName = projectFolder.filePath(QStringLiteral("見本.bvd"));
    Form1->Edit1->setText(QStringLiteral("../../x/y"));
    exportBook();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath(), QDir(projectFolder.path()).absolutePath());
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), q("高調波流出電流計算書__.._x_y_20240401_090507.xlsx"));
}

TEST_F(ExportFilesTest, WhenNoFolderCanBeWrittenTheExportFailsWithOneMessage) {
    QFile plain(projectFolder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    Form1->FileName = projectFolder.filePath(QStringLiteral("gone/見本.bvd"));
    platform::setDocumentsFolderForTesting(projectFolder.filePath(QStringLiteral("plain/documents")));

    exportBook();

    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(failedOnce(expectedName())) << responder.messages.size();
    EXPECT_FALSE(platform::isShown(Form1->Panel97));
    EXPECT_EQ(entries(projectFolder.path()), QStringList{QStringLiteral("plain")});
}

// A text longer than a cell holds (a header field, or an appliance cell from
// a paste or a project file) is not blamed on the file: the one message names
// the worksheet, the cell, the appliance row where there is one, and the
// limit; no file is left and the overlay goes.
TEST_F(ExportFilesTest, ATextNoCellHoldsIsNamedAndLeavesNoFile) {
    struct TooLong {
        const char* name;
        std::function<void(TForm1&)> fill;
        QString message;
    };
    const QString tail = QStringLiteral("の文字列は、1 つのセルに入る 32,767 文字を超えています。");
    const TooLong cases[] = {
        {"reception number", [](TForm1& f) { f.Edit6->setText(QString(40000, QChar(u'x'))); },
         QStringLiteral("ワークシート「高調波流出電流計算書（その１）」のセル U3 ") + tail},
        {"maker of the third appliance", [](TForm1& f) { f.StringGrid1->setCell(2, 2, QString(32768, QChar(u'あ'))); },
         QStringLiteral("ワークシート「高調波流出電流計算書（その１）」のセル D15（機器表の 3 行目） ") + tail},
    };
    for (const TooLong& c : cases) {
        SCOPED_TRACE(c.name);
        prepare(Case::HvL1C1);
        Form1->FileName = projectFolder.filePath(QStringLiteral("見本.bvd"));
        c.fill(*Form1);
        responder.messages.clear();
        opened.clear();

        exportBook();

        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(responder.messages.size(), 1u);
        EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
        EXPECT_EQ(responder.messages[0].text, c.message);
        EXPECT_FALSE(platform::isShown(Form1->Panel97));
        EXPECT_TRUE(Form1->CircuitBitmaps.empty());
        EXPECT_TRUE(entries(projectFolder.path()).isEmpty());
        EXPECT_TRUE(entries(documents.path()).isEmpty());
    }
}

// The same table of output folders as the print and the save: a full disk
// leaves no file and names the one that could not be written; a read-only
// project folder sends the workbook to the documents; an existing file is
// never touched; the next export into a healthy folder is a whole workbook.
TEST_F(ExportFilesTest, FoldersThatFailLeaveNoFileAndTheNextExportIsWhole) {
    for (const output::FolderCase& c : output::kFolders) {
        SCOPED_TRACE(c.name);
        const QString out = projectFolder.filePath(q(c.name));
        ASSERT_TRUE(QDir().mkpath(out));
        const QString existing = QDir(out).filePath(expectedName());
        {
            QFile taken(existing);
            ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
            taken.write("keep");
        }
        Form1->FileName = QDir(out).filePath(QStringLiteral("見本.bvd"));
        responder.messages.clear();
        opened.clear();
        const output::Ran ran = output::runIn(c.folder, out, [&] { exportBook(); });
        if (ran == output::Ran::NotEnforced) {
            std::cout << "skipped: " << c.name << ", the folder permissions are not enforced here\n";
            continue;
        }
        const QString second = QDir(out).filePath(q("高調波流出電流計算書_株式会社　見本製作所_20240401_090507_2.xlsx"));
        switch (c.folder) {
        case output::Folder::FullDisk:
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(failedOnce(q("ファイル %1 に書き込めません。").arg(existing))) << responder.messages.size();
            EXPECT_EQ(entries(out), QStringList{expectedName()});
            EXPECT_TRUE(entries(documents.path()).isEmpty());
            break;
        case output::Folder::ReadOnly:
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], QDir(documents.path()).filePath(expectedName()));
            EXPECT_TRUE(responder.messages.empty());
            EXPECT_EQ(entries(out), QStringList{expectedName()});
            QFile::remove(opened[0]);
            break;
        case output::Folder::Healthy:
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0], second);
            EXPECT_TRUE(responder.messages.empty());
            EXPECT_EQ(read(second).name(1), q("高調波流出電流計算書（その１）"));
            QFile::remove(second);
            break;
        }
        QFile kept(existing);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("keep"));

        // The next export, into a healthy folder, is a whole workbook.
        Form1->FileName.clear();
        responder.messages.clear();
        opened.clear();
        exportBook();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(responder.messages.empty());
        EXPECT_EQ(read(opened[0]).name(1), q("高調波流出電流計算書（その１）"));
        QFile::remove(opened[0]);
    }
}

TEST_F(ExportFilesTest, FailedRefreshOfSheetTwoEndsTheExportBeforeAnythingIsWritten) {
    prepare(Case::TwelvePulse);
    Form1->FileName = projectFolder.filePath(QStringLiteral("見本.bvd"));
    Form1->Edit21->setText(QStringLiteral("abc"));  // %X of the No.1 transformer is no number

    exportBook();

    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_FALSE(platform::isShown(Form1->Panel97));
    EXPECT_TRUE(Form1->CircuitBitmaps.empty());
    EXPECT_TRUE(positions.empty());  // the build never started
    EXPECT_TRUE(entries(projectFolder.path()).isEmpty());
}

TEST_F(ExportFilesTest, PatternCodeOfNeitherPatternDoesNothingWhileSheetTwoIsRequired) {
    prepare(Case::HvL1C1);
    Form1->KEISAN_AB = 2;
    const QString caption = Form1->Button5->text();
    exportBook();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_TRUE(positions.empty());
    EXPECT_EQ(Form1->Button5->text(), caption);
    EXPECT_TRUE(entries(documents.path()).isEmpty());
}

TEST_F(ExportFilesTest, WhenTheDesktopCannotOpenTheWorkbookItsPathIsShown) {
    openerWorks = false;
    exportBook();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(opened[0]));
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Information);
    EXPECT_TRUE(responder.messages[0].text.contains(QDir::toNativeSeparators(opened[0])));
    EXPECT_FALSE(platform::isShown(Form1->Panel97));
}

TEST(Opener, SeamReceivesTheAbsolutePath) {
    std::vector<QString> asked;
    platform::setOpenerForTesting([&](const QString& path) {
        asked.push_back(path);
        return false;
    });
    EXPECT_FALSE(platform::openWithDesktop(QStringLiteral("book.xlsx")));
    platform::setOpenerForTesting({});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QDir::current().absoluteFilePath(QStringLiteral("book.xlsx")));
}
