// The table of standard operating rates of building equipment, and where the
// operating-rate dialog puts its picture, buttons and the "other" rate edit.
// The dialog and the build-time picture generator both read this, so each
// row of the picture lies beside its own "OK" button.
#pragma once

#include <QRect>

#include <array>

// One row: the kind of equipment, its capacity class ("－" when the rate
// holds for every size) and the rate in percent as text. The last row's rate
// is the one the user types (empty here).
struct TBiruRow {
    const char16_t* kind;
    const char16_t* capacity;
    const char* rate;
};

inline constexpr std::array<TBiruRow, 8> biruTable = {{
    {u"空調設備", u"200kW以下", "55"},
    {u"空調設備", u"200kW超過", "60"},
    {u"衛生ポンプ", u"－", "30"},
    {u"エレベータ", u"－", "25"},
    {u"舞台調光装置", u"－", "20"},
    {u"冷凍・冷蔵設備", u"50kW以下", "60"},
    {u"ＵＰＳ（6パルス）", u"200kVA以下", "60"},
    {u"その他の機器", u"－", ""},
}};

namespace biru_layout {

// The picture (Image1) in the dialog's client area.
inline constexpr int kPictureLeft = 24;
inline constexpr int kPictureTop = 40;
inline constexpr int kPictureWidth = 582;
inline constexpr int kPictureHeight = 205;

// The heading takes picture rows [0, kHeaderBottom); row i (0..7) starts at
// kHeaderBottom + i * kRowPitch, the next row's start is its end, and the
// last row ends with the table's foot at kTableBottom.
inline constexpr int kHeaderBottom = 25;
inline constexpr int kRowPitch = 22;
inline constexpr int kTableBottom = kPictureHeight - 1;

// Button1 .. Button8 ("OK"), dialog coordinates.
constexpr QRect okButton(int row) { return QRect(552, 66 + row * kRowPitch, 50, 21); }

// Columns (kind, capacity class, rate, buttons), left edges in picture
// coordinates; the last entry is the right edge.
inline constexpr std::array<int, 5> kColumnLeft = {0, 176, 336, 516, kPictureWidth - 1};

// The navy frame and the rate edit Edit1 on the last row, centred in the
// rate column left of its button (dialog coordinates).
inline constexpr QRect kEditFrame{417, 219, 66, 22};
inline constexpr QRect kEdit1{419, 221, 62, 18};

}  // namespace biru_layout
