// The layout of the equipment table (StringGrid1 of the main window): one
// appliance a row, its entries and the sheet-1 results in fixed columns. The
// circled numbers are the column numbers of the printed sheet.
#pragma once

namespace kiki {

constexpr int rowCount = 20;
constexpr int colCount = 35;
constexpr int orderCount = 8;  // orders 5, 7, 11, 13, 17, 19, 23 and 25

constexpr int colKikiNo = 0;
constexpr int colKikiMeisyou = 1;
constexpr int colSeizouGyousya = 2;
constexpr int colKeisiki = 3;
constexpr int colSousuu = 4;
constexpr int colTeikakuYouryou = 5;  // ②
constexpr int colDaisuu = 6;          // ③
constexpr int colPi = 7;              // ④
constexpr int colKairoSyubetu = 8;    // ⑤
constexpr int colKi = 9;              // ⑥
constexpr int colToukaYouryou = 10;   // ⑦
constexpr int colTeikakuDenryu = 11;  // ⑨
constexpr int colK = 12;              // ⑩, the operating rate as the sheet shows it
constexpr int colRyusyutsu = 13;      // ⑪, one column an order: 13 .. 20
constexpr int colHasseiryou = 21;     // generation rates, one column an order: 21 .. 28
constexpr int colKadou = 30;          // the operating rate as entered
constexpr int colDouryokuNo = 31;     // which of the two power transformers feeds the appliance

}  // namespace kiki
