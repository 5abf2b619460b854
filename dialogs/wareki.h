// The Japanese era form of a date ("令和元年5月1日", "平成31年4月30日"), as the
// sheet and the date picker show dates.
#pragma once

#include <QDate>
#include <QString>

// Era, year of the era ("元" for its first year), month and day without
// leading zeros: 令和 from 1 May 2019, 平成 from 8 January 1989, 昭和 from
// 25 December 1926. An earlier or invalid date gives an empty text.
QString WarekiText(const QDate& date);

// The first day the era form can name; the date picker shows no earlier day.
inline constexpr int kFirstWarekiYear = 1926;
inline constexpr int kFirstWarekiMonth = 12;
inline constexpr int kFirstWarekiDay = 25;
