/*
 * Turns a project record into the lines of a .bvd file and back. toLines writes the values in file
 * order, each row as comma text through joinCommaText. fromLines first checks the row count and
 * the line total. It then reads the same order back, splitting rows with splitCommaText and
 * rowFromCommaText and reading numbers with wholeNumber. An empty cell between commas reads back
 * as " ", so a read row keeps its column positions.
 */
#include "mainwindow/project_record.h"

#include <QFileInfo>

#include <limits>

namespace project {

namespace {

// Blanks of the comma text: the space and every control character but NUL.
bool isBlank(QChar c) { return c.unicode() >= 1 && c.unicode() <= 32; }

// An unquoted comma or blank would end the item when read: "a b" written plain would read back as
// the two items "a" and "b".
bool needsQuotes(const QString& cell) {
    for (QChar c : cell) {
        if (c == u',' || c == u'"' || isBlank(c)) return true;
    }
    return false;
}

// An open value writes an empty line, which readCheckLine turns back into an open value.
QString checkLine(const std::optional<bool>& checked) {
    if (!checked) return {};
    return *checked ? QStringLiteral("1") : QStringLiteral("0");
}

// "0" and "1" are the two codes of a check or choice line; any other text
// leaves the control as it was.
std::optional<bool> readCheckLine(const QString& line) {
    if (line == u"1") return true;
    if (line == u"0") return false;
    return std::nullopt;
}

}  // namespace

// For example ["1", "a,b", "x\"y", ""] joins to 1,"a,b","x""y", with the trailing empty cell
// leaving only its comma.
QString joinCommaText(const QStringList& cells) {
    QString line;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0) line += u',';
        const QString& cell = cells.at(i);
        if (!needsQuotes(cell)) {
            line += cell;
            continue;
        }
        line += u'"';
        for (QChar c : cell) {
            if (c == u'"') line += u'"';
            line += c;
        }
        line += u'"';
    }
    return line;
}

// Trace of "a,,b": item "a", then the comma; the second comma starts an unquoted item of length
// zero, added as " "; then "b". The result is ["a", " ", "b"].
QStringList splitCommaText(const QString& line) {
    QStringList items;
    const qsizetype n = line.size();
    qsizetype p = 0;
    auto skipBlanks = [&] {
        while (p < n && isBlank(line.at(p))) ++p;
    };
    auto add = [&](const QString& item) { items.append(item.isEmpty() ? QStringLiteral(" ") : item); };

    skipBlanks();
    while (p < n) {
        QString item;
        if (line.at(p) == u'"') {
            // A quoted item: to its closing quote; a doubled quote is one quote.
            // Without a closing quote it takes the rest of the line.
            ++p;
            while (p < n) {
                const QChar c = line.at(p++);
                if (c != u'"') {
                    item += c;
                } else if (p < n && line.at(p) == u'"') {
                    item += c;
                    ++p;
                } else {
                    break;
                }
            }
        } else {
            const qsizetype start = p;
            while (p < n && line.at(p) != u',' && !isBlank(line.at(p))) ++p;
            item = line.mid(start, p - start);
        }
        add(item);
        skipBlanks();
        // Only a comma is consumed here; any other character starts the next item at once, so a
        // blank between two unquoted words also separates items.
        if (p < n && line.at(p) == u',') {
            ++p;
            skipBlanks();
            // A comma with nothing behind it ends the line with an empty item.
            if (p == n) add(QString());
        }
    }
    return items;
}

QStringList rowFromCommaText(const QString& line) {
    QStringList row = splitCommaText(line);
    // Columns are fixed: a line of 40 items keeps its first 35, and a line of 3 items gets 32
    // empty cells after them.
    if (row.size() > kColumns) row.resize(kColumns);
    while (row.size() < kColumns) row.append(QString());
    return row;
}

// The running value is capped at INT_MAX + 1 so that "-2147483648" is accepted while a long digit
// string stops before the long long overflows. "" or "+" alone gives nothing; " -12 " gives -12.
std::optional<int> wholeNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype p = 0;
    bool negative = false;
    if (p < t.size() && (t.at(p) == u'+' || t.at(p) == u'-')) negative = t.at(p++) == u'-';
    if (p == t.size()) return std::nullopt;
    long long value = 0;
    for (; p < t.size(); ++p) {
        const char16_t c = t.at(p).unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// The fixed lines are 21 header lines, the pattern code, the row count, 6 check lines, the
// configuration, 4 content lines, the frequency, 6 twelve-pulse lines and the winding number: 42
// lines.
QStringList toLines(const ProjectRecord& r) {
    QStringList lines;
    lines.reserve(kLinesWithoutRows + r.rows.size());
    for (const QString& text : r.header) lines.append(text);
    lines.append(r.keisanAB ? QString::number(*r.keisanAB) : QString());
    lines.append(QString::number(r.rows.size()));
    for (const QStringList& row : r.rows) lines.append(joinCommaText(row));
    for (const auto& checked : r.conditions) lines.append(checkLine(checked));
    lines.append(QString::number(r.patarn));
    for (const QString& text : r.ganyuuritu) lines.append(text);
    lines.append(checkLine(r.fiftyHertz));
    for (const QString& text : r.twelvePulse) lines.append(text);
    lines.append(QString::number(r.kairo));
    // A value holding a line break would split its line and shift every line
    // after it; within a line a break reads as a blank.
    for (QString& line : lines) {
        line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        line.replace(u'\r', u' ');
        line.replace(u'\n', u' ');
    }
    return lines;
}

std::optional<ProjectRecord> fromLines(const QStringList& lines) {
    // The row count sits at index 22, so at least 23 lines are needed before it can be read.
    if (lines.size() <= kRowCountLine) return std::nullopt;
    const std::optional<int> count = wholeNumber(lines.at(kRowCountLine));
    if (!count || *count < 0 || *count > kMaxRows) return std::nullopt;
    const int rows = *count;
    // With this total checked, every lines.at below stays within the list.
    if (lines.size() < kLinesWithoutRows + rows) return std::nullopt;

    ProjectRecord r;
    qsizetype at = 0;
    for (QString& text : r.header) text = lines.at(at++);
    const QString pattern = lines.at(at++);
    // A pattern line holding any other text leaves keisanAB open.
    if (pattern == u"0") r.keisanAB = 0;
    if (pattern == u"1") r.keisanAB = 1;
    ++at;  // the row count
    for (int i = 0; i < rows; ++i) r.rows.append(rowFromCommaText(lines.at(at++)));
    for (auto& checked : r.conditions) checked = readCheckLine(lines.at(at++));
    // A configuration or winding line that is not a whole number rejects the whole file, while a
    // bad check line only leaves its value open.
    const std::optional<int> patarn = wholeNumber(lines.at(at++));
    if (!patarn) return std::nullopt;
    r.patarn = *patarn;
    for (QString& text : r.ganyuuritu) text = lines.at(at++);
    r.fiftyHertz = readCheckLine(lines.at(at++));
    for (QString& text : r.twelvePulse) text = lines.at(at++);
    const std::optional<int> kairo = wholeNumber(lines.at(at++));
    if (!kairo) return std::nullopt;
    r.kairo = *kairo;
    return r;
}

QString savedPath(const QString& chosen) {
    // For example "plan.bvd" and "planbvd" are kept as they are, while "plan.BVD" becomes
    // "plan.BVD.bvd".
    if (chosen.endsWith(QLatin1String("bvd"), Qt::CaseSensitive)) return chosen;
    return chosen + QStringLiteral(".bvd");
}

QString windowCaption(const QString& path) {
    return QStringLiteral("Selvane  / 【") + QFileInfo(path).completeBaseName() + QStringLiteral("】");
}

}  // namespace project
