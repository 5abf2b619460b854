#include "platform/textfile.h"
#include "platform/errors.h"
#include "support/output_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::FileError;
using namespace Qt::StringLiterals;

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs f and returns the message of the FileError it throws.
template <typename F>
QString fileErrorOf(F f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.message();
    }
    return QStringLiteral("<no FileError>");
}

class TextFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

using output::FileSizeLimit;
using output::WithFilePermissions;

// The project file's own characters: kanji, NEC row characters, the Windows
// wave dash, the backslash byte and half-width katakana, each line ended by
// CR LF, and read back unchanged.
TEST_F(TextFileTest, JapaneseLinesRoundTripAsExactCp932Bytes) {
    const QStringList lines = {u"高調波"_s, u"Ⅰ．高圧受電"_s, u"①"_s, u"～"_s,
                               u"\\"_s,     u"ｲﾝﾋﾟｰﾀﾞﾝｽ"_s,   u""_s,  u"6.6kV"_s};
    const QByteArray expected =
        "\x8d\x82\x92\xb2\x94\x67\r\n"
        "\x87\x54\x81\x44\x8d\x82\x88\xb3\x8e\xf3\x93\x64\r\n"
        "\x87\x40\r\n"
        "\x81\x60\r\n"
        "\x5c\r\n"
        "\xb2\xdd\xcb\xdf\xb0\xc0\xde\xdd\xbd\r\n"
        "\r\n"
        "6.6kV\r\n";

    const auto result = platform::writeLines(path("a.bvd"), lines);
    EXPECT_TRUE(result.lossyLines.isEmpty());
    EXPECT_EQ(readBytes(path("a.bvd")), expected);
    EXPECT_EQ(platform::encodeLines(lines), expected);
    EXPECT_EQ(platform::readLines(path("a.bvd")), lines);
    // Only the file and nothing of the temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{u"a.bvd"_s});
}

// Linux input methods produce the JIS forms; Windows holds the same bytes as
// the full-width forms, which is what reading gives back.
TEST(Cp932Test, JisFormCharactersEncodeToTheWindowsBytes) {
    const struct {
        char16_t jis;
        char16_t windows;
        const char* bytes;
    } cases[] = {
        {u'\u301C', u'\uFF5E', "\x81\x60"},  // wave dash
        {u'\u2212', u'\uFF0D', "\x81\x7C"},  // minus sign
        {u'\u2016', u'\u2225', "\x81\x61"},  // double vertical line
        {u'\u00A2', u'\uFFE0', "\x81\x91"},  // cent
        {u'\u00A3', u'\uFFE1', "\x81\x92"},  // pound
        {u'\u00AC', u'\uFFE2', "\x81\xCA"},  // not sign
        {u'\u2014', u'\u2015', "\x81\x5C"},  // em dash
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(QChar(c.jis)).toStdString());
        bool lossy = true;
        EXPECT_EQ(platform::encodeCp932(QString(QChar(c.jis)), &lossy), QByteArray(c.bytes));
        EXPECT_FALSE(lossy);
        EXPECT_EQ(platform::encodeCp932(QString(QChar(c.windows))), QByteArray(c.bytes));
        EXPECT_EQ(platform::decodeCp932(c.bytes), QString(QChar(c.windows)));
    }
}

TEST_F(TextFileTest, CharactersOutsideCp932BecomeQuestionMarksAndAreReported) {
    const QStringList lines = {u"高調波"_s, u"caf\u00E9"_s, u"x\U0001F600y"_s, u"?"_s, u"\u4E02"_s};
    const auto result = platform::writeLines(path("b.bvd"), lines);
    // A "?" typed by the user is no loss; a surrogate pair is one character.
    EXPECT_EQ(result.lossyLines, (QList<int>{1, 2, 4}));
    EXPECT_EQ(readBytes(path("b.bvd")), QByteArray("\x8d\x82\x92\xb2\x94\x67\r\ncaf?\r\nx?y\r\n?\r\n?\r\n"));

    bool lossy = false;
    EXPECT_EQ(platform::encodeCp932(u"\u00E9\u00E9"_s, &lossy), QByteArray("??"));
    EXPECT_TRUE(lossy);
    platform::encodeCp932(u"高"_s, &lossy);
    EXPECT_FALSE(lossy);
}

TEST_F(TextFileTest, LineEndsSplitLinesAndAFinalEndAddsNoLine) {
    const struct {
        const char* bytes;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {" \r\n\x81\x40", {" ", u"\u3000"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.bytes).toPercentEncoding().toStdString());
        writeBytes(path("lines.txt"), c.bytes);
        EXPECT_EQ(platform::readLines(path("lines.txt")), c.lines);
    }
}

TEST_F(TextFileTest, ByteOrderMarkDecidesTheEncodingAndIsNotText) {
    const QString text = u"高調波\r\n①\n😀"_s;
    const QStringList lines = {u"高調波"_s, u"①"_s, u"😀"_s};
    QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
    for (const QChar c : text) {
        utf16le += char(c.unicode() & 0xFF);
        utf16le += char(c.unicode() >> 8);
        utf16be += char(c.unicode() >> 8);
        utf16be += char(c.unicode() & 0xFF);
    }
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"UTF-8", "\xEF\xBB\xBF" + text.toUtf8(), lines},
        {"UTF-16LE", utf16le, lines},
        {"UTF-16BE", utf16be, lines},
        {"UTF-8, bad byte",
         QByteArray("\xEF\xBB\xBF"
                    "a\xFF"
                    "b\r\n"),
         {u"a\uFFFDb"_s}},
        {"UTF-16LE, odd end",
         QByteArray("\xFF\xFE"
                    "a\0b",
                    5),
         {u"a\uFFFD"_s}},
        {"UTF-8, second mark",
         QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                    "a"),
         {u"\uFEFFa"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path("bom.txt"), c.bytes);
        EXPECT_EQ(platform::readLines(path("bom.txt")), c.lines);
    }

    // Without a mark the same UTF-8 bytes are CP932 and read as something else.
    writeBytes(path("bom.txt"), text.toUtf8());
    EXPECT_NE(platform::readLines(path("bom.txt")), lines);
}

TEST_F(TextFileTest, UndecodableBytesBecomeOneReplacementEachAndDecodingGoesOn) {
    const struct {
        const char* bytes;
        QString text;
    } cases[] = {
        {"\x80", u"\uFFFD"_s},                      // not a CP932 byte
        {"a\xA0z", u"a\uFFFDz"_s},                  // not a CP932 byte
        {"\xFD\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"_s},  // one each
        {"\x85\x40z", u"\uFFFDz"_s},                // an unassigned pair counts once
        {"\x81 z", u"\uFFFD z"_s},                  // a lead byte without trail byte
        {"\x8d\x82\x81", u"高\uFFFD"_s},            // cut off by the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QByteArray(c.bytes).toHex().toStdString());
        EXPECT_EQ(platform::decodeCp932(c.bytes), c.text);
    }

    // A lead byte before a line end does not swallow the line end.
    writeBytes(path("bad.txt"), "\x81\r\n\x8d\x82\r\n");
    EXPECT_EQ(platform::readLines(path("bad.txt")), (QStringList{u"\uFFFD"_s, u"高"_s}));
}

TEST_F(TextFileTest, FilesThatCannotBeReadOrWrittenAreNamedInTheMessage) {
    const QString missing = path("missing.bvd");
    EXPECT_EQ(fileErrorOf([&] { platform::readLines(missing); }), u"ファイル "_s + missing + u" を開けません。"_s);
    EXPECT_EQ(fileErrorOf([&] { platform::readLines(dir_.path()); }),
              u"ファイル "_s + dir_.path() + u" を開けません。"_s);

    const QString noFolder = path("no/such/folder.bvd");
    EXPECT_EQ(fileErrorOf([&] { platform::writeLines(noFolder, {"a"}); }),
              u"ファイル "_s + noFolder + u" に書き込めません。"_s);
    EXPECT_EQ(fileErrorOf([&] { platform::writeLines(dir_.path(), {"a"}); }),
              u"ファイル "_s + dir_.path() + u" に書き込めません。"_s);
    EXPECT_TRUE(QFileInfo(dir_.path()).isDir());
}

// A write that fails half way (here: the file size limit of the process)
// leaves the old file as it was and no temporary file behind.
TEST_F(TextFileTest, FailedWriteKeepsTheOldFileWhole) {
    const QByteArray old = "old\r\ncontent\r\n";
    writeBytes(path("p.bvd"), old);

    QString message;
    {
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        message = fileErrorOf([&] { platform::writeLines(path("p.bvd"), QStringList(100, u"高調波流出電流"_s)); });
    }

    EXPECT_EQ(message, u"ファイル "_s + path("p.bvd") + u" に書き込めません。"_s);
    EXPECT_EQ(readBytes(path("p.bvd")), old);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{u"p.bvd"_s});
}

TEST_F(TextFileTest, WritableFileInAReadOnlyFolderIsOverwrittenInPlace) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("ro"));
    const QString folder = path("ro");
    const QString file = folder + u"/p.bvd"_s;
    writeBytes(file, "old\r\n");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    {
        WithFilePermissions permissions;
        ASSERT_TRUE(permissions.ok());
        if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            GTEST_SKIP() << "the folder permissions are not enforced here";
        }
        platform::writeLines(file, {u"新"_s, "b"});
        EXPECT_EQ(readBytes(file), QByteArray("\x90\x56\r\nb\r\n"));
        // A new file cannot be made there at all.
        EXPECT_EQ(fileErrorOf([&] { platform::writeLines(folder + u"/new.bvd"_s, {"a"}); }),
                  u"ファイル "_s + folder + u"/new.bvd に書き込めません。"_s);
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// In a folder that takes no new file the file is overwritten in place; a
// write that fails part-way there (here: the file size limit of the process,
// as a full disk would) puts the old bytes back, and says so when even that
// fails.
TEST_F(TextFileTest, FailedWriteInPlaceRestoresTheOldFile) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("ro"));
    const QString folder = path("ro");
    const QString small = folder + u"/brevald.ini"_s;
    const QString large = folder + u"/large.ini"_s;
    const QByteArray oldSmall = "old\r\ncontent\r\n";
    const QByteArray oldLarge(200, 'a');
    writeBytes(small, oldSmall);
    writeBytes(large, oldLarge);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    QString smallMessage, largeMessage;
    {
        WithFilePermissions permissions;
        ASSERT_TRUE(permissions.ok());
        if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            GTEST_SKIP() << "the folder permissions are not enforced here";
        }
        const FileSizeLimit limit(64);
        ASSERT_TRUE(limit.ok());
        const QStringList lines(100, u"高調波流出電流"_s);
        smallMessage = fileErrorOf([&] { platform::writeLines(small, lines); });
        largeMessage = fileErrorOf([&] { platform::writeLines(large, lines); });
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(smallMessage, u"ファイル "_s + small + u" に書き込めません。"_s);
    EXPECT_EQ(readBytes(small), oldSmall);
    EXPECT_EQ(largeMessage,
              u"ファイル "_s + large + u" に書き込めず、元の内容にも戻せませんでした。ファイルが壊れています。"_s);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), (QStringList{u"brevald.ini"_s, u"large.ini"_s}));
}

// Only regular files of a text file's size are read: a FIFO would hang the
// read and a link to a device such as /dev/zero would never end.
TEST_F(TextFileTest, OnlyRegularFilesOfSaneSizeAreRead) {
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, path("zero.ini")));
    writeBytes(path("big.ini"), QByteArray(1024 * 1024 + 1, 'a'));
    writeBytes(path("full.ini"), QByteArray(1024 * 1024 - 2, 'a') + "\r\n");
    writeBytes(path("plain.ini"), "a\r\nb\r\n");
    ASSERT_TRUE(QFile::link(path("plain.ini"), path("link.ini")));
    for (const char* name : {"fifo.ini", "zero.ini", "big.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fileErrorOf([&] { platform::readLines(path(QString::fromLatin1(name))); }),
                  u"ファイル "_s + path(QString::fromLatin1(name)) + u" を開けません。"_s);
    }
    EXPECT_EQ(platform::readLines(path("full.ini")).value(0).size(), 1024 * 1024 - 2);
    EXPECT_EQ(platform::readLines(path("link.ini")), (QStringList{"a", "b"}));
}

// Half a surrogate pair is a lost character like any other: it is written as
// "?" and the line is named.
TEST_F(TextFileTest, LoneSurrogatesAreReportedAsLost) {
    const QString high(QChar(0xD83D)), low(QChar(0xDE00));
    const struct {
        QString text;
        QByteArray bytes;
        bool lossy;
    } cases[] = {
        {u"a"_s + high + u"b"_s, "a?b", true},
        {low + u"高"_s, "?\x8d\x82", true},
        {u"x"_s + high, "x?", true},
        {low + high, "??", true},
        {u"\U0001F600"_s, "?", true},  // a whole pair outside CP932
        {u"高調波"_s, "\x8d\x82\x92\xb2\x94\x67", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        bool lossy = !c.lossy;
        EXPECT_EQ(platform::encodeCp932(c.text, &lossy), c.bytes);
        EXPECT_EQ(lossy, c.lossy);
    }
    const auto result = platform::writeLines(path("s.ini"), {u"ok"_s, u"山田"_s + high});
    EXPECT_EQ(result.lossyLines, QList<int>{1});
}

// Every kind of line a write reports: characters lost to "?", look-alikes
// that CP932 holds as the bytes of another character, the JIS-form twins
// that read back as their full-width forms and are no loss, and plain lines.
TEST_F(TextFileTest, LossyLinesNameLostCharactersAndLookAlikes) {
    const struct {
        QString line;
        QByteArray bytes;
        bool lost;
        bool lookAlike;
    } cases[] = {
        {u"高調波"_s, "\x8d\x82\x92\xb2\x94\x67", false, false},
        {u"\\ ~ ?"_s, "\\ ~ ?", false, false},
        {u"\u00A5100"_s, "\x5c" "100", false, true},  // yen sign as the backslash byte
        {u"\u203E"_s, "\x7e", false, true},          // overline as the tilde byte
        {u"\u2212\u2014\u2016\u301C\u00A2\u00A3\u00AC"_s,
         "\x81\x7c\x81\x5c\x81\x61\x81\x60\x81\x91\x81\x92\x81\xca", false, false},  // the twins
        {u"\uFF0D\u2015\u2225\uFF5E\uFFE0\uFFE1\uFFE2"_s,
         "\x81\x7c\x81\x5c\x81\x61\x81\x60\x81\x91\x81\x92\x81\xca", false, false},  // their forms
        {u"caf\u00E9"_s, "caf?", true, false},
        {u"\u00E9\u00A5\u203E\u00A5"_s, "?\x5c\x7e\x5c", true, true},
    };
    QStringList lines;
    QList<int> lost, lookAlike;
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].line.toStdString());
        EXPECT_EQ(platform::encodeCp932(cases[i].line), cases[i].bytes);
        lines << cases[i].line;
        if (cases[i].lost) lost << int(i);
        if (cases[i].lookAlike) lookAlike << int(i);
    }
    const platform::WriteResult result = platform::writeLines(path("l.bvd"), lines);
    EXPECT_EQ(result.lossyLines, lost);
    EXPECT_EQ(result.lookAlikeLines, lookAlike);
    ASSERT_EQ(result.lookAlikes.size(), 2);  // each look-alike once, in the order met
    EXPECT_EQ(result.lookAlikes[0].written, u"\u00A5"_s);
    EXPECT_EQ(result.lookAlikes[0].readBack, u"\\"_s);
    EXPECT_EQ(result.lookAlikes[1].written, u"\u203E"_s);
    EXPECT_EQ(result.lookAlikes[1].readBack, u"~"_s);
    // The bytes stay what they were: a Windows reader shows the yen sign again.
    EXPECT_EQ(platform::readLines(path("l.bvd")).at(2), u"\\100"_s);
}

// What the reader refuses for its size, the writer does not write: a file of
// exactly the limit is written and read, one byte more leaves the old file.
TEST_F(TextFileTest, NothingLargerThanTheReaderTakesIsWritten) {
    const qint64 limit = platform::kMaxTextFileBytes;
    const QStringList atTheLimit = {QString(limit - 4, u'a'), QString()};  // two CR LF
    platform::writeLines(path("p.bvd"), atTheLimit);
    EXPECT_EQ(QFileInfo(path("p.bvd")).size(), limit);
    EXPECT_EQ(platform::readLines(path("p.bvd")), atTheLimit);

    const QStringList over = {QString(limit - 3, u'a'), QString()};
    EXPECT_EQ(fileErrorOf([&] { platform::writeLines(path("p.bvd"), over); }),
              u"ファイル "_s + path("p.bvd") +
                  u" は保存できません。内容が 1,048,577 バイトあり、開くことのできる大きさ（1,048,576 バイト）を超えています。"_s);
    EXPECT_THROW(platform::writeLines(path("n.bvd"), over), FileError);
    EXPECT_EQ(QFileInfo(path("p.bvd")).size(), limit);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"p.bvd"_s});
}

TEST(Cp932Test, ByteLengthCountsCp932Bytes) {
    const struct {
        QString text;
        int bytes;
    } cases[] = {
        {u""_s, 0},           {u"6.6"_s, 3},       {u"-0.25"_s, 5}, {u"高調波"_s, 6},
        {u"22kV"_s, 4},       {u"ｲﾝﾋﾟｰﾀﾞﾝｽ"_s, 9}, {u"①Ⅰ"_s, 4},    {u"〜"_s, 2},  // JIS-form wave dash, held as 81 60
        {u"\u3000"_s, 2},                                                          // full-width blank
        {u"\u00E9"_s, 1},                                                          // written as "?"
        {u"\U0001F600"_s, 1},                                                      // one character, one "?"
        {u"ABC高ｱ"_s, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(platform::cp932ByteLength(c.text), c.bytes);
    }
}

// The count is taken without encoding; it must still be the encoded length of
// every character of the BMP, alone and after a double-byte character.
TEST(Cp932Test, ByteLengthIsTheEncodedLengthOfEveryBmpCharacter) {
    int mismatches = 0;
    for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
        const QString alone(QChar(static_cast<char16_t>(cp)));
        const QString text = u"高"_s + alone;
        const int encoded = static_cast<int>(platform::encodeCp932(alone).size());
        if (platform::cp932ByteLength(alone) != encoded || platform::cp932ByteLength(text) != encoded + 2) {
            if (++mismatches <= 10) ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(cp);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
