// The cells of the sheet-2 result table (StringGrid4) and the small rules
// that both sheet-2 calculations share: which texts sheet 1 leaves when it
// could not compute a value, and how a reduced current is judged.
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

// A cell that sheet 1 left without a value: it writes a zero as "0.0", so an
// empty or blank cell means it could not compute the value.
inline bool notComputed(const QString& text) { return text.isEmpty() || text == u" " || text == u"　"; }

// A current or limit of the result table: separators removed, an empty text,
// "0.0" or an ideographic space reads as zero.
inline double readResultCell(const QString& text) {
    const QString number = platform::removeThousands(text);
    if (number.isEmpty() || number == u"0.0" || number == u"　") return 0.0;
    return platform::toFloat(number);
}

// A reduced current equal to its upper limit needs measures.
inline const QString& verdict(double reduced, double limit) { return reduced < limit ? hiText : youText; }

}  // namespace sheet2
