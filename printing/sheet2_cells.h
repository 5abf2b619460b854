// The cells of the sheet-2 result tables (StringGrid4, and StringGrid5 of the
// 12-pulse case) and the small rules that the sheet-2 calculations share:
// blank inputs, which texts sheet 1 leaves when it could not compute a value,
// the receiving voltage as the worked texts write it, and how a reduced
// current is judged.
#pragma once

#include "platform/numbers.h"

#include <QString>

namespace sheet2 {

constexpr int orderCount = 8;
constexpr int kOrders[orderCount] = {5, 7, 11, 13, 17, 19, 23, 25};

constexpr int colFirstOrder = 1;    // orders 5 .. 25 in columns 1 .. 8
constexpr int rowSono1In = 0;       // the outflow current of sheet 1
constexpr int rowTeigengoIn = 1;    // the reduced outflow current
constexpr int rowJougen = 2;        // the upper limit
constexpr int rowTaisakuYouhi = 3;  // the verdict

inline const QString youText = QStringLiteral("要");
inline const QString hiText = QStringLiteral("否");

// The empty text, one space and one ideographic space: a field left blank.
inline bool isBlank(const QString& text) { return text.isEmpty() || text == u" " || text == u"　"; }

// A number text with a blank read as zero.
inline double readBlankAsZero(const QString& text) { return isBlank(text) ? 0.0 : platform::toFloat(text); }

// A cell that sheet 1 left without a value: it writes a zero as "0.0", so an
// empty or blank cell means it could not compute the value.
inline bool notComputed(const QString& text) { return isBlank(text); }

// A current or limit of the result table: separators removed, an empty text,
// "0.0" or an ideographic space reads as zero.
inline double readResultCell(const QString& text) {
    const QString number = platform::removeThousands(text);
    if (number.isEmpty() || number == u"0.0" || number == u"　") return 0.0;
    return platform::toFloat(number);
}

// The receiving voltage in kV as the worked texts write it, for the text of
// the voltage box; nullptr for any other text, which leaves st_vs as it was.
inline const char* receivingVoltage(const QString& juden) {
    struct VoltageText {
        const char* juden;
        const char* vs;
    };
    static constexpr VoltageText kVoltageTexts[] = {{"3.3kV", "3.3"}, {"6.6kV", "6.6"}, {"22kV", "22"}, {"66kV", "66"}};
    for (const VoltageText& t : kVoltageTexts) {
        if (juden == QLatin1String(t.juden)) return t.vs;
    }
    return nullptr;
}

// A reduced current equal to its upper limit needs measures.
inline const QString& verdict(double reduced, double limit) { return reduced < limit ? hiText : youText; }

}  // namespace sheet2
