// Text files as lists of lines in the Japanese Windows code page (CP932), the
// form of the project file and the settings file: every line ended by CR LF, no
// byte-order mark. Also the CP932 conversions and the byte length that other
// units need (the byte-length rule of printed numbers).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

// The largest text file readLines reads, and so the largest writeLines writes.
inline constexpr qint64 kMaxTextFileBytes = 1024 * 1024;

// A character that CP932 writes as the bytes of another one, with what
// reading the file gives back in its place ("¥" is written as 0x5C and read
// back as "\").
struct LookAlike {
    QString written;
    QString readBack;
};

// What a write had to give up: the index of every line that held a character
// CP932 cannot represent (written as "?"), and of every line that held a
// character which reads back as another one (the look-alikes, each listed
// once). The CP932 twins of the full-width forms (U+2212 for U+FF0D, U+2014,
// U+2016, U+301C, U+00A2, U+00A3, U+00AC) read back as those forms and are
// no loss. The caller decides what to tell.
struct WriteResult {
    QList<int> lossyLines;
    QList<int> lookAlikeLines;
    QList<LookAlike> lookAlikes;
};

// Reads a text file into lines. The bytes are CP932 unless the file begins
// with a UTF-8 or UTF-16 (LE or BE) byte-order mark, which then decides the
// encoding and is not part of the first line. CR LF, LF and a lone CR each end
// a line; a line end at the very end adds no empty line. Undecodable bytes
// become U+FFFD. Only a regular file (after following links) of at most 1 MiB
// (kMaxTextFileBytes) is read. Throws FileError("ファイル %1 を開けません。") when the file is none
// such or cannot be opened or read.
QStringList readLines(const QString& path);

// The lines readLines makes of a file's bytes (byte-order mark, code page and
// line ends as above), for bytes already in memory.
QStringList linesFromBytes(const QByteArray& bytes);

// Writes the lines in CP932, each followed by CR LF, through a temporary file
// that replaces the old one only when everything was written; in a folder that
// allows no new file, an existing readable and writable regular file is
// overwritten in place, its old bytes put back when the write fails.
// Throws FileError("ファイル %1 に書き込めません。") when the file cannot be
// written; the old file is then left as it was. Should even putting back the
// old bytes fail, the FileError says that the file is damaged. Lines longer
// than readLines reads are refused before any file is touched (see
// checkTextFileSize).
WriteResult writeLines(const QString& path, const QStringList& lines);

// Throws a FileError naming the file and its size when the lines would make
// a file larger than readLines reads; writeLines checks this itself, a caller
// checks it first to refuse before asking anything.
void checkTextFileSize(const QString& path, const QStringList& lines);

// The bytes writeLines writes. result, when given, receives the lines with
// lost characters and with look-alikes.
QByteArray encodeLines(const QStringList& lines, WriteResult* result = nullptr);

// CP932 bytes to text; a byte or byte pair that does not decode becomes one
// U+FFFD and decoding goes on.
QString decodeCp932(const QByteArray& bytes);

// Text to CP932; a character CP932 cannot represent (a lone surrogate too)
// becomes "?", and *lossy (when given) tells whether that happened.
QByteArray encodeCp932(const QString& text, bool* lossy = nullptr);

// The length of the text in CP932 bytes: ASCII and half-width katakana count 1,
// other characters 2, a character CP932 cannot represent 1 (its "?").
int cp932ByteLength(const QString& text);

}  // namespace platform
