// Asking the desktop whether it has a program for a workbook before handing
// the workbook to it: the answers of the desktop's list of programs, and what
// counts when that list cannot be asked. Fake `xdg-mime` commands stand on a
// PATH of their own.
#include "platform/opener.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class DesktopProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder.path()));
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // An xdg-mime that notes its arguments and answers `script`.
    void fakeQuery(const QByteArray& script) {
        QFile command(QDir(folder.path()).filePath(QStringLiteral("xdg-mime")));
        ASSERT_TRUE(command.open(QIODevice::WriteOnly));
        command.write("#!/bin/sh\necho \"$@\" > \"" + QFile::encodeName(arguments()) + "\"\n" + script + "\n");
        command.close();
        command.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString arguments() const { return QDir(folder.path()).filePath(QStringLiteral("arguments")); }
    QString asked() const {
        QFile f(arguments());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
    }

    QTemporaryDir folder;
    QByteArray savedPath;
    const QString workbook = QStringLiteral("/tmp/高調波流出電流計算書_見本.xlsx");
};

}  // namespace

TEST_F(DesktopProgramTest, OnlyAnAnswerNamingNoProgramCountsAsNone) {
    struct Case {
        const char* name;
        QByteArray script;
        bool none;
    };
    const Case cases[] = {
        {"a program named", "echo libreoffice-calc.desktop", false},
        {"nothing named", "exit 0", true},
        {"only blanks", "echo '  '", true},
        {"the query fails", "exit 1", false},
        {"the query is killed", "kill -9 $$", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fakeQuery(c.script);
        EXPECT_EQ(platform::desktopHasNoProgramFor(workbook), c.none);
        EXPECT_EQ(asked(),
                  QStringLiteral("query default application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
    }
}

TEST_F(DesktopProgramTest, WithoutAListToAskTheDesktopIsLeftToTry) {
    EXPECT_FALSE(platform::desktopHasNoProgramFor(workbook));
    fakeQuery("exit 0");
    // A file of no known kind is not asked about.
    EXPECT_FALSE(platform::desktopHasNoProgramFor(QStringLiteral("/tmp/book.unknownkind")));
    EXPECT_TRUE(asked().isEmpty());
}
