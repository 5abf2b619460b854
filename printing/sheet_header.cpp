/*
 * Draws the head of a printed sheet in page units through PageCanvas. It prints a title, a header
 * band whose labels and values come from one left-to-right table, and a reception box of three
 * labelled rows. Each frame routine draws its outer box with the thick pen and leaves the thin pen
 * set for what follows. Each text routine sets size 7, and a long name drops to size 6 only while
 * it prints. HeaderKind changes only the band's last divider and the ※１ mark.
 */
#include "printing/sheet_header.h"

#include "platform/textfile.h"

namespace printing {

namespace {

constexpr int bandLeft = 446, bandTop = 695, bandRight = 5281, bandBottom = 775;
// Dividers end one unit above the band's bottom edge, inside the thick box.
constexpr int dividerBottom = 774;
// Sheet 1 has the last one, at the band's right edge.
constexpr int bandDividers[] = {846, 1874, 2246, 2688, 2941, 3461, 3980, 4498, 5021, 5281};

constexpr int textY = 703;
constexpr int longTextY = 708;
constexpr int longTextBytes = 36;  // from this length on a name prints smaller

// What stands at each place of the band, left to right.
enum class Band { label, customer, industry, voltage, contract, beta, sheet1Label };
struct BandItem {
    int x;
    Band what;
    const char16_t* label = nullptr;
};
constexpr BandItem bandItems[] = {
    {516, Band::label, u"お客さま名"}, {866, Band::customer},
    {1981, Band::label, u"業　種"},    {2256, Band::industry},
    {2698, Band::label, u"受電電圧"},  {3136, Band::voltage},
    {3298, Band::label, u"kV"},        {3515, Band::label, u"契約電力相当値"},
    {3996, Band::label, u"①"},         {4166, Band::contract},
    {4641, Band::label, u"補正率β"},   {5091, Band::beta},
    {5294, Band::sheet1Label, u"※１"},  // just right of the band
};

constexpr int boxLeft = 5541, boxTop = 537, boxRight = 6562, boxBottom = 774;
constexpr int boxRules[] = {617, 696};
constexpr int boxDivider = 6046;
constexpr int labelX = 5646, valueX = 6161;
constexpr int receptionY[] = {545, 624, 703};
constexpr const char16_t* receptionLabels[] = {u"申込年月日", u"受付№", u"受付年月日"};

// A name at size 7, or at size 6 and a little lower when it is long; the size is 7 again after it.
void nameText(PageCanvas& page, int x, const QString& text) {
    // The length is counted in code-page bytes, so a name of 18 double-byte characters (36 bytes)
    // already prints small.
    if (platform::cp932ByteLength(text) < longTextBytes) {
        page.text(x, textY, text);
    } else {
        page.setSize(6);
        page.text(x, longTextY, text);
        // Size 7 is restored so the next band item prints at the band's size.
        page.setSize(7);
    }
}

}  // namespace

void drawSheetTitle(PageCanvas& page, const QString& title) {
    page.setSize(11);
    page.text(2410, 530, title);
}

void drawHeaderBandFrame(PageCanvas& page, HeaderKind kind) {
    page.setPen(thickPen);
    page.box(bandLeft, bandTop, bandRight, bandBottom);
    page.setPen(thinPen);
    for (int x : bandDividers) {
        // The last divider lies on the box's right side at 5281, and only sheet 1 draws it.
        if (x == bandRight && kind != HeaderKind::Sheet1) continue;
        page.line(x, bandTop, x, dividerBottom);
    }
}

void drawHeaderBandTexts(PageCanvas& page, const SheetHeader& h, HeaderKind kind) {
    page.setSize(7);
    for (const BandItem& item : bandItems) {
        switch (item.what) {
            case Band::sheet1Label:
                // For sheet 2 the case breaks without drawing; for sheet 1 it falls through and
                // prints ※１ like any plain label.
                if (kind != HeaderKind::Sheet1) break;
                [[fallthrough]];
            case Band::label:
                page.text(item.x, textY, QString::fromUtf16(item.label));
                break;
            case Band::customer:
                nameText(page, item.x, h.kyakusama);
                break;
            case Band::industry:
                nameText(page, item.x, h.gyousyu);
                break;
            case Band::voltage:
                page.text(item.x, textY, voltageNumber(h.juden));
                break;
            case Band::contract:
                page.text(item.x, textY,
                          h.keiyaku.isEmpty() ? QStringLiteral("         kW") : h.keiyaku + QStringLiteral("    kW"));
                break;
            case Band::beta:
                page.text(item.x, textY, h.beta);
                break;
        }
    }
}

void drawReceptionBoxFrame(PageCanvas& page) {
    page.setPen(thickPen);
    page.box(boxLeft, boxTop, boxRight, boxBottom);
    page.setPen(thinPen);
    for (int y : boxRules) page.line(boxLeft, y, boxRight, y);
    page.line(boxDivider, boxTop, boxDivider, boxBottom);
}

void drawReceptionBoxTexts(PageCanvas& page, const SheetHeader& h) {
    page.setSize(7);
    // The values follow the order of receptionLabels and receptionY: application date, reception
    // number, reception date.
    const QString* values[] = {&h.mousikomiBi, &h.uketukeNo, &h.uketukeBi};
    for (int i = 0; i < 3; ++i) {
        page.text(labelX, receptionY[i], QString::fromUtf16(receptionLabels[i]));
        page.text(valueX, receptionY[i], *values[i]);
    }
}

QString voltageNumber(const QString& juden) {
    // "6.6kV" is 5 bytes, so keep is 3 and the loop copies "6.6"; "22kV" keeps "22" and returns "
    // 22". A text of two bytes or fewer gives keep ≤ 0, so the loop does not run and the result is
    // a single space.
    const int keep = platform::cp932ByteLength(juden) - 2;
    QString number;
    int bytes = 0;
    // Whole characters only: one whose second byte would be cut off is left out.
    for (qsizetype i = 0; i < juden.size() && keep > 0;) {
        // A surrogate pair is taken as one character so that mid() never splits it.
        const qsizetype length = juden.at(i).isHighSurrogate() && i + 1 < juden.size() ? 2 : 1;
        const QString character = juden.mid(i, length);
        bytes += platform::cp932ByteLength(character);
        if (bytes > keep) break;
        number += character;
        i += length;
    }
    return number == u"6.6" ? number : QLatin1Char(' ') + number;
}

}  // namespace printing
