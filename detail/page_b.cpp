// The pattern-B page of the printed sheet 2 and the two fixed pattern-B
// pictures. The page is laid out in page units as tables of texts and fraction
// bars; the fixed-pitch face "ＭＳ 明朝" and runs of blanks leave the room for
// the fractions, so the texts are drawn as they stand and never measured. The
// numbers are the filled-in formula's texts, placed by their length in bytes.
#include "detail/page_b.h"

#include "diagrams/diagrams.h"
#include "platform/colours.h"
#include "platform/fonts.h"
#include "platform/textfile.h"
#include "printing/shared_texts.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <span>

namespace detail {

namespace {

using printing::PageCanvas;
namespace texts = sheets::texts;

// Where a text's string comes from: a fixed text, or one of the page's values
// followed by the element's text.
enum class Value { None, Reactor, Capacitor, Impedance, Current, Ratio, CurrentAgain, Reduced };
enum class Ink { Black, Navy };

struct Element {
    enum class Kind { Text, Bar } kind;
    int points;  // size before the job's factor (texts)
    int x, y;    // a text's top-left, a bar's start
    int x2;      // a bar's end
    const char16_t* text;
    Value value = Value::None;
    Ink ink = Ink::Black;
    bool bold = false;
    const char16_t* pictureText = nullptr;  // the picture's wording, where it differs
};

constexpr Element text(int points, int x, int y, const char16_t* s, const char16_t* pictureText = nullptr) {
    return {Element::Kind::Text, points, x, y, 0, s, Value::None, Ink::Black, false, pictureText};
}
constexpr Element symbol(int points, int x, int y, const char16_t* s) {
    return {Element::Kind::Text, points, x, y, 0, s, Value::None, Ink::Navy, true};
}
constexpr Element value(int points, int x, int y, Value v, const char16_t* suffix = u"", Ink ink = Ink::Black,
                        bool bold = false) {
    return {Element::Kind::Text, points, x, y, 0, suffix, v, ink, bold};
}
constexpr Element bar(int from, int to, int y) { return {Element::Kind::Bar, 0, from, y, to, u""}; }

// The shift of a value by its length in bytes: 1 byte or less, 2, 3, 4, 5, 6 or more.
using ShiftRow = std::array<int, 6>;
constexpr ShiftRow kReactorShift{325, 304, 283, 283, 283, 283};
constexpr ShiftRow kCapacitorShift{1192, 1171, 1150, 1150, 1150, 1150};
constexpr ShiftRow kNumberShift{10, 1, 142, 131, 130, 80};
// The system's %impedance over its bar: a value of one or two bytes ends where
// one of three bytes ends (46 units a byte at 11 points), so its last digit
// stays in the column of a three-byte value's last digit, over the bar.
constexpr ShiftRow kImpedanceShift{142 + 2 * 46, 142 + 46, 142, 131, 130, 80};
constexpr ShiftRow kNoShift{0, 0, 0, 0, 0, 0};

const ShiftRow& shiftRow(Value v) {
    switch (v) {
        case Value::Reactor:
            return kReactorShift;
        case Value::Capacitor:
            return kCapacitorShift;
        case Value::Impedance:
            return kImpedanceShift;
        case Value::Ratio:
        case Value::CurrentAgain:
        case Value::Reduced:
            return kNumberShift;
        case Value::None:
        case Value::Current:
            break;
    }
    return kNoShift;
}

int shiftFor(Value v, const QString& text) {
    const int bytes = platform::cp932ByteLength(text);
    return shiftRow(v)[static_cast<std::size_t>(std::clamp(bytes, 1, 6) - 1)];
}

QString valueText(Value v, const sheets::PatternBFormula& t) {
    switch (v) {
        case Value::Reactor:
            return t.xlh.typed;
        case Value::Capacitor:
            return t.pch.typed;
        case Value::Impedance:
            return t.za.typed;
        case Value::Current:
            return t.in;
        case Value::Ratio:
            return t.ratio;
        case Value::CurrentAgain:
            return t.in;
        case Value::Reduced:
            return t.reduced;
        case Value::None:
            break;
    }
    return QString();
}

// The three lines of explanation, in the proportional face.
constexpr Element kExplanation[] = {
    text(7, 3500, 1180, texts::kPatternBScopePage),
    text(7, 3500, 1256, texts::kPatternBCapacitorSentence),
    text(7, 3500, 1332, texts::kPatternBLeadInPage),
};

// The general formula. Its bracket term (n·X_LH/100 − 1/n) × P_n/P_CH is
// drawn twice: as the numerator and, 170 lower, as the second half of the
// denominator.
constexpr int kSecondBracketTerm = 170;
constexpr Element kBracketTerm[] = {
    text(8, 3500, 1660, u"                     Ｘ     1     Ｐ"),
    text(6, 4269, 1675, u"LH"),
    text(6, 4696, 1675, u"n"),
    text(8, 3500, 1751, u"                     100    n     Ｐ"),
    text(6, 4696, 1765, u"CH"),
    text(8, 3495, 1711, u"                （ n      -    )×"),
    bar(4185, 4345, 1744),
    bar(4418, 4487, 1744),
    bar(4640, 4760, 1744),
};
// The left side, the factor In behind the fraction and the main fraction line.
constexpr Element kGeneralLeftSide[] = {
    text(8, 3570, 1792, u"I’＝                                  ×Ｉn", u"In'＝                                  ×Ｉn"),
    bar(3790, 4850, 1824),
};
// The system term n·Z_a/100 at the left of the denominator.
constexpr Element kGeneralSystemTerm[] = {
    text(8, 3910, 1830, u"Z"),       text(6, 3940, 1845, u"a"),
    bar(3885, 4005, 1914),           text(8, 3885, 1921, texts::kPercentBase),
    text(8, 3830, 1881, u"n     +"),
};

// The legend of the symbols. The "Ｘ", "Ｐ" and "Ｚ" are followed by an
// ideographic blank that the subscripts are drawn into. The base capacity and
// the system's %impedance are on the 10,000 kVA base the formula computes
// with; the blanks between the two entries of a line set the second entry 36
// bytes in, under the first line's.
constexpr Element kLegend[] = {
    text(7, 3600, 2200, u"Ｉn ：抑制対策前の流出電流(mA)      Ｘ　：高圧ｺﾝﾃﾞﾝｻの直列ﾘｱｸﾄﾙのﾘｱｸﾀﾝｽ(%)"),
    text(7, 3600, 2276, u"Ｐ　：基準容量(10,000kVA)           Ｐ　：高圧ｺﾝﾃﾞﾝｻ容量(Kvar)",
         u"Ｐ　：基準容量(10,000kVA)           Ｐ　：高圧ｺﾝﾃﾞﾝｻ容量(kvar)"),
    text(7, 3600, 2352, u"Ｚ　：系統の％ｲﾝﾋﾟｰﾀﾞﾝｽ(10,000kVA)"),
    text(6, 4718, 2208, u"LH"),
    text(6, 3660, 2284, u"n"),
    text(6, 4718, 2284, u"CH"),
    text(6, 3660, 2360, u"a"),
};

// The formula with n = 5 and the project's numbers, 11 pt. The bracket term's
// rows stand at Y − 60, Y and Y + 60 of its line Y, numerator and denominator.
constexpr int kFilledNumerator = 2700, kFilledDenominator = 2950;
constexpr Element kFilledBracketTerm[] = {
    text(11, 4200, -60, u"                1"),
    text(11, 4200, 0, u"（ 5       －      ）×"),
    text(11, 4200, 60, u"      100       5"),
    bar(4450, 4650, 45),
    bar(4850, 5050, 45),
    bar(5320, 5520, 45),
    value(11, 4200, -60, Value::Reactor),
    // The base capacity stands in for the power transformer's capacity.
    text(11, 5308, -60, texts::kBaseCapacity),
    value(11, 4200, 60, Value::Capacitor),
};
// The system term, then the left side with the "×" behind the fraction, the
// main fraction line and In.
constexpr Element kFilledRest[] = {
    value(11, 3730, 2890, Value::Impedance),
    text(11, 3730, 2950, u"5        ＋"),
    text(11, 3903, 3010, texts::kPercentBase),
    bar(3840, 4110, 2995),
    symbol(11, 3390, 2828, texts::kInPrimeEqualsPage),
    text(11, 3390, 2828, u"                                                ×"),
    bar(3690, 5540, 2870),
    value(11, 5740, 2828, Value::Current),
};

// The two result lines: In' = its value (13 pt), and In' = ratio × In (12 pt).
constexpr Element kResultLines[] = {
    symbol(13, 3860, 3400, texts::kInPrime),
    text(13, 3860, 3400, u"   ＝            ( mA )"),
    value(13, 4210, 3400, Value::Reduced, u"", Ink::Navy, true),
    symbol(12, 3860, 3200, texts::kInPrime),
    text(12, 3860, 3200, u"   ＝                         "),
    value(12, 4210, 3200, Value::Ratio, u"   ×"),
    value(12, 4860, 3200, Value::CurrentAgain, u"      ( mA )"),
};

// Draws a table's elements `dy` lower than they stand. Each text sets its own
// size, colour and style, and a bold text sets the style back to regular; an
// empty text draws nothing at its place.
void drawElements(PageCanvas& page, std::span<const Element> elements, int dy, const sheets::PatternBFormula* formula,
                  FormulaForm form) {
    platform::Canvas& canvas = page.canvas();
    for (const Element& e : elements) {
        if (e.kind == Element::Kind::Bar) {
            page.line(e.x, e.y + dy, e.x2, e.y + dy);
            continue;
        }
        const char16_t* fixed = form == FormulaForm::Picture && e.pictureText ? e.pictureText : e.text;
        QString s = QString::fromUtf16(fixed);
        int x = e.x;
        if (e.value != Value::None && formula) {
            const QString v = valueText(e.value, *formula);
            x += shiftFor(e.value, v);
            s = v + s;
        }
        page.setSize(e.points);
        page.setColour(e.ink == Ink::Navy ? platform::colours::kNavy : platform::colours::kBlack);
        canvas.setFontBold(e.bold);
        canvas.setFontItalic(false);
        if (!s.isEmpty()) page.text(x, e.y + dy, s);
        if (e.bold) canvas.setFontBold(false);
    }
}

}  // namespace

void drawGeneralFormula(PageCanvas& page, FormulaForm form) {
    page.setFace(platform::kMincho);
    drawElements(page, kBracketTerm, 0, nullptr, form);
    drawElements(page, kGeneralLeftSide, 0, nullptr, form);
    drawElements(page, kBracketTerm, kSecondBracketTerm, nullptr, form);
    drawElements(page, kGeneralSystemTerm, 0, nullptr, form);
    drawElements(page, kLegend, 0, nullptr, form);
}

void drawDetailPageB(PageCanvas& page, const sheets::PatternBFormula& formula) {
    page.setFace(platform::kPMincho);
    drawElements(page, kExplanation, 0, &formula, FormulaForm::Page);
    drawGeneralFormula(page, FormulaForm::Page);
    drawElements(page, kFilledBracketTerm, kFilledNumerator, &formula, FormulaForm::Page);
    drawElements(page, kFilledBracketTerm, kFilledDenominator, &formula, FormulaForm::Page);
    drawElements(page, kFilledRest, 0, &formula, FormulaForm::Page);
    drawElements(page, kResultLines, 0, &formula, FormulaForm::Page);
}

namespace {

// Paints into an image that shows only a window of a larger page: every
// element moves by the window's corner first.
class WindowSurface : public platform::CanvasSurface {
public:
    WindowSurface(QImage* image, QPoint corner) : inner_(image), corner_(corner) {}
    QSize dpi() const override { return inner_.dpi(); }
    void draw(const platform::CanvasElement& element) override {
        platform::CanvasElement e = element;
        e.p1 -= corner_;
        e.p2 -= corner_;
        e.start -= corner_;
        e.end -= corner_;
        inner_.draw(e);
    }

private:
    platform::ImageSurface inner_;
    QPoint corner_;
};

// The formula picture is the page's formula region, drawn on a 600-dpi window
// of the page and reduced to a fifth, so that the fixed-pitch texts and the
// fractions keep the page's proportions exactly.
constexpr int kFormulaReduction = 5;
constexpr QPoint kFormulaCorner(3410, 1635);
constexpr int kFormulaPen = 5;              // one pixel of the picture
constexpr int kPictureDotsPerMetre = 3780;  // 96 dpi

}  // namespace

QImage patternBCircuitPicture() {
    QImage image(kCircuitPictureWidth, kCircuitPictureHeight, QImage::Format_RGB32);
    platform::ImageSurface surface(&image);
    platform::Canvas canvas(&surface);
    canvas.setBrushColour(platform::colours::kWhite);
    canvas.rectangle(-5, -5, kCircuitPictureWidth + 5, kCircuitPictureHeight + 5);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setFontFace(platform::kPMincho);
    diagrams::drawPatternBScreen(canvas);
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage patternBFormulaPicture() {
    QImage page(kFormulaPictureWidth * kFormulaReduction, kFormulaPictureHeight * kFormulaReduction,
                QImage::Format_RGB32);
    page.fill(Qt::white);
    page.setDotsPerMeterX(23622);  // 600 dpi
    page.setDotsPerMeterY(23622);
    WindowSurface surface(&page, kFormulaCorner);
    platform::Canvas canvas(&surface);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    canvas.setPenColour(platform::colours::kBlack);
    canvas.setPenWidth(kFormulaPen);
    PageCanvas formula(canvas, printing::JobScale(1.0), printing::JobScale(1.0), platform::Decimal(1));
    drawGeneralFormula(formula, FormulaForm::Picture);
    QImage picture =
        page.scaled(kFormulaPictureWidth, kFormulaPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    picture.setDotsPerMeterX(kPictureDotsPerMetre);
    picture.setDotsPerMeterY(kPictureDotsPerMetre);
    return picture;
}

}  // namespace detail
