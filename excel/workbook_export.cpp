// The build of the whole workbook, the page set-up both worksheets share and
// the rule by which a cell holds a text or a number.
#include "excel/workbook_export.h"

#include "platform/errors.h"
#include "platform/numbers.h"

#include <QRegularExpression>

namespace excel {

platform::Workbook buildWorkbook(const WorkbookRecord& record, const ProgressSteps::Report& report,
                                 const PictureStep& pictures) {
    ProgressSteps steps(report);
    steps.step();

    // A new workbook gets worksheets until it has three.
    platform::Workbook book;
    while (book.sheetCount() <= 2) book.addSheet();

    platform::Worksheet& first = book.worksheet(1);
    first.setName(sheet1Name);
    writeSheet1(record, first, steps);
    book.setDisplayGridlines(false);  // the first worksheet is the active one

    const bool sheet2Required = record.sheet2Required;
    if (sheet2Required) writeSheet2(record, book.worksheet(2), steps);
    steps.step();

    if (sheet2Required) {
        platform::Worksheet& second = book.worksheet(2);
        second.select();
        if (pictures) pictures(second, steps);
        second.range(QStringLiteral("A1")).select();
    }

    // The worksheet active now (the second one after its pictures) hides its
    // gridlines too; the user starts on A1 of the first worksheet.
    steps.step();
    book.setDisplayGridlines(false);
    first.select();
    first.range(QStringLiteral("A1")).select();
    steps.repeat();
    return book;
}

void beginPageSetup(platform::Worksheet& sheet, const QString& vBreak, const QString& hBreak) {
    platform::PageSetup& page = sheet.pageSetup();
    page.zoom = false;
    page.fitToPagesWide = 1;
    page.fitToPagesTall = 1;
    sheet.addVPageBreak(sheet.range(vBreak));
    sheet.addHPageBreak(sheet.range(hBreak));
}

void endPageSetup(platform::Worksheet& sheet) {
    platform::PageSetup& page = sheet.pageSetup();
    page.centerHorizontally = true;
    page.paperSize = 9;    // A4
    page.orientation = 2;  // landscape
}

void drawLines(platform::Worksheet& sheet, std::span<const Line> lines) {
    for (const Line& line : lines) sheet.range(QString::fromLatin1(line.cells)).setBorderWeight(line.edge, line.weight);
}

QString dateText(const QString& date) { return date.isEmpty() ? QStringLiteral("　　年　　月　　日") : date; }

QString withoutKV(QString juden) {
    if (juden.endsWith(u"kV")) juden.chop(2);
    return juden;
}

void colourVerdict(platform::Range range, const QString& text) {
    if (text == QStringLiteral("要")) range.setFontColorIndex(platform::ColorIndex::Red);
    if (text == QStringLiteral("否")) range.setFontColorIndex(platform::ColorIndex::Black);
}

std::optional<CellNumber> cellNumber(const QString& text) {
    static const QRegularExpression decimal(
        QStringLiteral("^([+-]?)(0|[1-9][0-9]{0,2}(?:,[0-9]{3})+|[1-9][0-9]*)(?:\\.([0-9]+))?$"));
    qsizetype first = 0;
    qsizetype end = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\u3000'; };
    while (first < end && blank(text[first])) ++first;
    while (end > first && blank(text[end - 1])) --end;
    const QRegularExpressionMatch match = decimal.match(QStringView(text).mid(first, end - first));
    if (!match.hasMatch()) return std::nullopt;

    // A number holds 15 significant digits; a longer text keeps all of its own.
    const QString whole = match.captured(2).remove(u',');
    const QString fraction = match.captured(3);
    static const QRegularExpression significant(QStringLiteral("[1-9]([0-9]*[1-9])?"));
    if (significant.match(whole + fraction).capturedLength() > 15) return std::nullopt;

    double value = 0;
    try {
        value = platform::toFloat(match.captured(1) + whole + (fraction.isEmpty() ? QString() : u'.' + fraction));
    } catch (const platform::ConversionError&) {
        return std::nullopt;  // too large for a number
    }
    QString format = match.captured(2).contains(u',') ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (!fraction.isEmpty()) format += u'.' + QString(fraction.size(), u'0');
    return CellNumber{value, format};
}

void putText(platform::Range range, const QString& text) {
    const std::optional<CellNumber> number = cellNumber(text);
    if (!number) {
        range.setValue(text);
        return;
    }
    range.setValue(number->value);
    const platform::CellRect& block = range.rect();
    platform::Worksheet& sheet = range.worksheet();
    for (int row = block.top; row <= block.bottom; ++row)
        for (int col = block.left; col <= block.right; ++col)
            if (!sheet.cellAt(row, col)->format.numberFormat)
                sheet.cells(row + 1, col + 1).setNumberFormatLocal(number->format);
}

}  // namespace excel
