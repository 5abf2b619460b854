// The build of the whole workbook, the page set-up both worksheets share and
// the rule by which a cell holds a text or a number.
#include "excel/workbook_export.h"

#include "mainwindow/BREVALD.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/numbers.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace excel {

platform::Workbook buildWorkbook(const TForm1& form, const ProgressSteps::Report& report, const PictureStep& pictures) {
    ProgressSteps steps(report);
    steps.step();

    // A new workbook gets worksheets until it has three.
    platform::Workbook book;
    while (book.sheetCount() <= 2) book.addSheet();

    platform::Worksheet& first = book.worksheet(1);
    first.setName(sheet1Name);
    writeSheet1(form, first, steps);
    book.setDisplayGridlines(false);  // the first worksheet is the active one

    const bool sheet2Required = platform::isShown(form.Panel44);
    if (sheet2Required) writeSheet2(form, book.worksheet(2), steps);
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

QString dateText(const QLineEdit* edit) {
    return edit->text().isEmpty() ? QStringLiteral("　　年　　月　　日") : edit->text();
}

QString withoutKV(QString juden) {
    if (juden.endsWith(u"kV")) juden.chop(2);
    return juden;
}

void colourVerdict(platform::Range range, const QString& text) {
    if (text == QStringLiteral("要")) range.setFontColorIndex(platform::ColorIndex::Red);
    if (text == QStringLiteral("否")) range.setFontColorIndex(platform::ColorIndex::Black);
}

std::optional<double> numberFromText(const QString& text) {
    static const QRegularExpression decimal(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString plain = text.trimmed().remove(u',');
    if (!decimal.match(plain).hasMatch()) return std::nullopt;
    try {
        return platform::toFloat(plain);
    } catch (const platform::ConversionError&) {
        return std::nullopt;  // too large for a number: stays a text
    }
}

void putText(platform::Range range, const QString& text) { range.setValue(text); }

void putNumberOrText(platform::Range range, const QString& text) {
    if (const auto number = numberFromText(text))
        range.setValue(*number);
    else
        range.setValue(text);
}

}  // namespace excel
