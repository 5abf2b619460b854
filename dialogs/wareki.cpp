#include "dialogs/wareki.h"

namespace {

// Each era with its first day and the Gregorian year before its first year.
struct Era {
    const char16_t* name;
    int year, month, day;
    int yearBeforeFirst;
};
// Latest first: the first era whose first day is not after the date names it.
constexpr Era kEras[] = {
    {u"令和", 2019, 5, 1, 2018},
    {u"平成", 1989, 1, 8, 1988},
    {u"昭和", kFirstWarekiYear, kFirstWarekiMonth, kFirstWarekiDay, 1925},
};

}  // namespace

QString WarekiText(const QDate& date) {
    if (!date.isValid()) return {};
    for (const Era& era : kEras) {
        if (date < QDate(era.year, era.month, era.day)) continue;
        const int year = date.year() - era.yearBeforeFirst;
        const QString yearText = year == 1 ? QStringLiteral("元") : QString::number(year);
        return QString::fromUtf16(era.name) + yearText + QStringLiteral("年") + QString::number(date.month()) +
               QStringLiteral("月") + QString::number(date.day()) + QStringLiteral("日");
    }
    return {};
}
