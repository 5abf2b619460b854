// Where the circuit-classification dialog lays its class buttons over the
// picture of the class table, and so where the picture draws each class's
// row. The dialog and the build-time picture generator both read this, so
// every button lies on its own row of the picture.
#pragma once

#include <QRect>

#include <array>

namespace syogen_layout {

// The picture (Image1) in the dialog's client area; picture coordinates are
// dialog coordinates minus (kPictureLeft, kPictureTop).
inline constexpr int kPictureLeft = 12;
inline constexpr int kPictureTop = 44;
inline constexpr int kPictureWidth = 995;
inline constexpr int kPictureHeight = 581;
inline constexpr QRect kPicture{kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight};

// One class of the table as laid out: its button, in dialog coordinates, and
// the band of picture rows [bandTop, bandBottom) that holds its row. A row's
// texts are centred on its button's vertical centre; a button may reach one
// pixel into the next band (neighbouring buttons overlap by one pixel).
struct ClassRow {
    const char* kairoSyubetu;  // class number, as in syogenTable
    const char* buttonName;    // "Button1" .. "Button20"
    QRect button;              // dialog coordinates
    int bandTop;               // picture coordinates
    int bandBottom;
};

// The picture's heading occupies picture rows [0, kHeaderBottom).
inline constexpr int kHeaderBottom = 86;

// The nineteen fixed classes in the table's order, then the user's class
// "10", whose button Button20 sits on its own panel (kPanel11).
inline constexpr std::array<ClassRow, 20> kClassRows = {{
    {"11", "Button1", {451, 131, 56, 17}, 86, 104},   {"12", "Button2", {451, 148, 56, 17}, 104, 120},
    {"13", "Button3", {451, 164, 56, 17}, 120, 136},  {"21", "Button4", {451, 180, 56, 17}, 136, 152},
    {"22", "Button5", {451, 196, 56, 17}, 152, 169},  {"23", "Button6", {451, 213, 56, 17}, 169, 185},
    {"31", "Button7", {451, 229, 56, 17}, 185, 201},  {"32", "Button8", {451, 245, 56, 17}, 201, 217},
    {"33", "Button9", {451, 261, 56, 17}, 217, 234},  {"34", "Button10", {451, 278, 56, 17}, 234, 250},
    {"41", "Button11", {451, 294, 56, 17}, 250, 266}, {"42", "Button12", {451, 310, 56, 17}, 266, 298},
    {"5", "Button13", {451, 358, 56, 17}, 298, 354},  {"6", "Button14", {451, 422, 56, 17}, 354, 404},
    {"71", "Button15", {451, 457, 56, 17}, 404, 429}, {"72", "Button16", {451, 473, 56, 17}, 429, 453},
    {"81", "Button17", {451, 505, 56, 17}, 453, 478}, {"82", "Button18", {451, 522, 56, 17}, 478, 502},
    {"9", "Button19", {451, 554, 56, 17}, 502, 530},  {"10", "Button20", {454, 595, 50, 21}, 530, kPictureHeight},
}};

// The controls of class "10" on the last row: Button20's panel, the navy
// frame behind the class-10 grid, the grid itself, and "All Clear" (dialog
// coordinates). The picture leaves their places free of table text.
inline constexpr QRect kPanel11{452, 593, 54, 25};
inline constexpr QRect kPanel2{507, 593, 493, 25};
inline constexpr QRect kStringGrid1{509, 595, 489, 24};
inline constexpr QRect kButton21{896, 576, 103, 18};

// The picture's columns, left edges in picture coordinates; the last entry
// is the table's right edge (the picture's last pixel column). The Ki and rate columns lie under the
// class-10 grid's columns 0..8 (53 pixels and a line each).
enum Column : int {
    colCircuitClass,  // circuit class (the group)
    colAppliances,    // typical appliances
    colCircuitKind,   // circuit kind within the group
    colClassNumber,   // class number, under the buttons
    colKi,            // conversion factor
    colRate5,         // generation rates of orders 5 .. 25
    colRight = colRate5 + 8,
};
inline constexpr std::array<int, colRight + 1> kColumnLeft = {
    0, 114, 270, 439, 495, 551, 605, 659, 713, 767, 821, 875, 929, kPictureWidth - 1,
};

// A row's texts are centred on this picture row: its button's vertical centre.
constexpr double rowCentre(const ClassRow& row) { return row.button.top() - kPictureTop + row.button.height() / 2.0; }

}  // namespace syogen_layout
