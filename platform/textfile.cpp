#include "platform/textfile.h"

#include "platform/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

#include <iconv.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace platform {

namespace {

// One iconv conversion descriptor, closed with its owner.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == invalid())
            throw Error(
                QStringLiteral("iconv cannot convert from %1 to %2").arg(QLatin1String(from), QLatin1String(to)));
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Back to the initial state, so that one call cannot leak into the next.
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }
    iconv_t handle() const { return cd_; }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

// What to do with input the converter rejects: skip that many bytes and put
// the replacement in their place.
struct Substitute {
    qsizetype skip;
    const char* replacement;
    qsizetype replacementSize;
};

// Converts all of `in`, handing every rejected position (EILSEQ, or EINVAL for
// a sequence cut off by the end) to `reject` and going on behind it.
template <typename Reject>
QByteArray convert(Iconv& converter, const QByteArray& in, qsizetype capacity, Reject reject) {
    converter.reset();
    QByteArray out(capacity + 16, Qt::Uninitialized);
    qsizetype outPos = 0;
    auto reserve = [&](qsizetype more) {
        if (out.size() - outPos < more) out.resize(2 * out.size() + more);
    };

    char* inPtr = const_cast<char*>(in.constData());
    size_t inLeft = static_cast<size_t>(in.size());
    while (inLeft > 0) {
        char* outPtr = out.data() + outPos;
        size_t outLeft = static_cast<size_t>(out.size() - outPos);
        const size_t rc = iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft);
        outPos = outPtr - out.data();
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            reserve(out.size());
            continue;
        }
        const qsizetype pos = inPtr - in.constData();
        const Substitute sub = reject(pos);
        reserve(sub.replacementSize);
        std::copy_n(sub.replacement, sub.replacementSize, out.data() + outPos);
        outPos += sub.replacementSize;
        const qsizetype skip = std::min<qsizetype>(sub.skip, static_cast<qsizetype>(inLeft));
        inPtr += skip;
        inLeft -= static_cast<size_t>(skip);
        converter.reset();
    }
    out.truncate(outPos);
    return out;
}

bool isCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isCp932Trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// The number of bytes of the UTF-8 sequence that starts with b (QString::toUtf8
// only produces well-formed sequences).
qsizetype utf8SequenceLength(unsigned char b) {
    if (b < 0xC0) return 1;
    if (b < 0xE0) return 2;
    if (b < 0xF0) return 3;
    return 4;
}

QString decodeUnicode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    // Stateless: a sequence cut off by the end becomes U+FFFD instead of
    // vanishing. ConvertInitialBom: the mark is already gone; a second one is
    // content.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeFileBytes(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return decodeUnicode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE")) return decodeUnicode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF")) return decodeUnicode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    return decodeCp932(bytes);
}

// A high surrogate not followed by a low one, or a low one not preceded by a
// high one: half a character, which no code page can hold.
bool hasLoneSurrogate(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

// Writes all of `bytes` over the file from its start and cuts it behind them.
bool putBytes(QFile& file, const QByteArray& bytes) {
    file.unsetError();
    return file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()) && file.flush();
}

// Overwrites an existing regular file in place, for a folder that takes no
// temporary file. The old bytes are read first and put back when the write
// fails part-way (a full disk), so a failed save leaves the file as it was.
void writeInPlace(const QString& path, const QByteArray& bytes) {
    const FileError failure(QStringLiteral("ファイル %1 に書き込めません。").arg(path));
    const QFileInfo info(path);
    if (!info.isFile() || !info.isWritable()) throw failure;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) throw failure;
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError) throw failure;
    if (putBytes(file, bytes)) return;
    if (putBytes(file, old)) throw failure;
    throw FileError(
        QStringLiteral("ファイル %1 に書き込めず、元の内容にも戻せませんでした。ファイルが壊れています。").arg(path));
}

// Characters that CP932 writes as the bytes of their full-width forms: they
// read back as those forms, which show the same.
struct Twin {
    char16_t written;
    char16_t readBack;
};
constexpr Twin kTwins[] = {
    {u'\u2212', u'\uFF0D'}, {u'\u2014', u'\u2015'}, {u'\u2016', u'\u2225'}, {u'\u301C', u'\uFF5E'},
    {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'},
};

bool isTwin(const QString& written, const QString& readBack) {
    return std::any_of(std::begin(kTwins), std::end(kTwins), [&](const Twin& t) {
        return written.size() == 1 && readBack.size() == 1 && written[0] == QChar(t.written) &&
               readBack[0] == QChar(t.readBack);
    });
}

// The characters of a line that CP932 holds but that read back as another
// character (not as "?", and not as their twin), each added once.
bool collectLookAlikes(const QString& line, QList<LookAlike>& found) {
    bool any = false;
    for (qsizetype i = 0; i < line.size();) {
        const bool pair = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate();
        const QString c = line.mid(i, pair ? 2 : 1);
        i += c.size();
        bool lost = false;
        const QString back = decodeCp932(encodeCp932(c, &lost));
        if (lost || back == c || isTwin(c, back)) continue;
        any = true;
        if (std::none_of(found.cbegin(), found.cend(), [&](const LookAlike& l) { return l.written == c; }))
            found.append({c, back});
    }
    return any;
}

QString tooLargeMessage(const QString& path, qint64 size) {
    // Byte counts with thousands separators, whatever the system's locale.
    const QLocale grouped(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral(
               "ファイル %1 は保存できません。内容が %2 バイトあり、開くことのできる大きさ（%3 "
               "バイト）を超えています。")
        .arg(path, grouped.toString(size), grouped.toString(kMaxTextFileBytes));
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

}  // namespace

QString decodeCp932(const QByteArray& bytes) {
    thread_local Iconv converter("UTF-8", "CP932");
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    // A lead byte followed by a valid trail byte is one unmapped character; any
    // other rejected byte stands alone, so a CR or LF behind it is kept.
    const QByteArray utf8 = convert(converter, bytes, 3 * size, [&](qsizetype pos) {
        const bool pair = isCp932Lead(data[pos]) && pos + 1 < size && isCp932Trail(data[pos + 1]);
        return Substitute{pair ? 2 : 1, "\xEF\xBF\xBD", 3};
    });
    return QString::fromUtf8(utf8);
}

QByteArray encodeCp932(const QString& text, bool* lossy) {
    thread_local Iconv converter("CP932", "UTF-8");
    // A lone surrogate is already a "?" in the UTF-8 form, where iconv cannot
    // see that a character was lost.
    bool lost = hasLoneSurrogate(text);
    const QByteArray utf8 = text.toUtf8();
    const auto* data = reinterpret_cast<const unsigned char*>(utf8.constData());
    QByteArray out = convert(converter, utf8, utf8.size(), [&](qsizetype pos) {
        lost = true;
        return Substitute{utf8SequenceLength(data[pos]), "?", 1};
    });
    if (lossy) *lossy = lost;
    return out;
}

namespace {

// Which BMP characters CP932 holds in two bytes: every character a valid byte
// pair decodes to, and the JIS forms the encoder also takes for some of them.
// Filled once; measuring a text then costs one look-up per character.
class DoubleByteSet {
public:
    DoubleByteSet() {
        Iconv converter("UTF-16LE", "CP932");
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isCp932Lead(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isCp932Trail(static_cast<unsigned char>(trail))) continue;
                char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                char16_t out[2] = {};
                char* inPtr = in;
                char* outPtr = reinterpret_cast<char*>(out);
                size_t inLeft = 2, outLeft = sizeof out;
                converter.reset();
                if (iconv(converter.handle(), &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                    outLeft == sizeof out - 2)
                    set(out[0]);
            }
        }
        for (const char16_t c : {u'\u00A2', u'\u00A3', u'\u00AC', u'\u2014', u'\u2016', u'\u2212', u'\u301C'}) set(c);
    }
    bool contains(char16_t c) const { return (bits_[c >> 6] >> (c & 63)) & 1; }

private:
    void set(char16_t c) { bits_[c >> 6] |= std::uint64_t{1} << (c & 63); }
    std::uint64_t bits_[65536 / 64] = {};
};

}  // namespace

int cp932ByteLength(const QString& text) {
    // One byte for ASCII and half-width katakana, for "¥" and "‾" (held as
    // 5C and 7E) and for the "?" of a character CP932 cannot hold (a pair of
    // surrogates is one such character); two for the rest.
    int bytes = 0;
    const DoubleByteSet* doubleBytes = nullptr;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        ++bytes;
        if (c < 0x80) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!doubleBytes) {
            static const DoubleByteSet set;
            doubleBytes = &set;
        }
        if (doubleBytes->contains(c)) ++bytes;
    }
    return bytes;
}

QByteArray encodeLines(const QStringList& lines, WriteResult* result) {
    if (result) *result = WriteResult();
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool lossy = false;
        const QByteArray bytes = encodeCp932(lines.at(i), &lossy);
        out += bytes;
        out += "\r\n";
        if (!result) continue;
        const int index = static_cast<int>(i);
        if (lossy) result->lossyLines.append(index);
        // Only a line that does not read back as it stands is looked at
        // character by character.
        if (decodeCp932(bytes) != lines.at(i) && collectLookAlikes(lines.at(i), result->lookAlikes))
            result->lookAlikeLines.append(index);
    }
    return out;
}

void checkTextFileSize(const QString& path, const QStringList& lines) {
    const qint64 size = encodeLines(lines).size();
    if (size > kMaxTextFileBytes) throw FileError(tooLargeMessage(path, size));
}

QStringList readLines(const QString& path) {
    const auto failure = [&] { return FileError(QStringLiteral("ファイル %1 を開けません。").arg(path)); };
    // Only a regular file (a link is followed) of a text file's size: a FIFO
    // would hang the read, and a device such as /dev/zero never ends.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxTextFileBytes) throw failure();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw failure();
    const QByteArray bytes = file.read(kMaxTextFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxTextFileBytes) throw failure();
    return linesFromBytes(bytes);
}

QStringList linesFromBytes(const QByteArray& bytes) { return splitLines(decodeFileBytes(bytes)); }

WriteResult writeLines(const QString& path, const QStringList& lines) {
    WriteResult result;
    const QByteArray bytes = encodeLines(lines, &result);
    // A file that the reader would refuse is not written at all.
    if (bytes.size() > kMaxTextFileBytes) throw FileError(tooLargeMessage(path, bytes.size()));

    {
        // Until commit() succeeds the old file is untouched; leaving this
        // scope by an exception discards the temporary file. (commit() alone
        // does not see a short write of the buffer; flush() does.)
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
                throw FileError(QStringLiteral("ファイル %1 に書き込めません。").arg(path));
            return result;
        }
    }
    writeInPlace(path, bytes);
    return result;
}

}  // namespace platform
