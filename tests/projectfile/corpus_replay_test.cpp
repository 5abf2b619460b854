// Replays the reader's seed files: each is read as the open reads it, and the
// reader must accept the whole projects among them.
#include "reader_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(ReaderSeeds, EverySeedReadsWithoutFault) {
    const QDir seeds(QStringLiteral(SELVANE_SOURCE_DIR "/tests/projectfile/corpus"));
    const QStringList names = seeds.entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(names.isEmpty());
    int accepted = 0;
    for (const QString& name : names) {
        const QString path = seeds.filePath(name);
        EXPECT_EQ(readercheck::readerFault(path), std::string()) << name.toStdString();
        // The fuzz target splits the bytes in memory: the same lines as the file read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(platform::linesFromBytes(file.readAll()), platform::readLines(path)) << name.toStdString();
        try {
            if (project::fromLines(platform::readLines(path))) ++accepted;
        } catch (const platform::FileError&) {
        }
    }
    EXPECT_GE(accepted, 3);
}
