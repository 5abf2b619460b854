// The circuit classification table of harmonic-generating appliances: for
// each class number its conversion factor Ki and its generation rates per
// harmonic order, as the texts the equipment table shows. Plain data; the
// row calculation and the classification dialog look classes up here.
#pragma once

#include <QStringView>
#include <array>

// One class of the table. Every value is text and is used exactly as written
// ("1.0", "17.5"); "-" marks an order in which the class generates nothing.
struct TSyogenRow {
    const char* kairoSyubetu;               // class number, the key
    const char* Ki;                         // conversion factor
    std::array<const char*, 8> hasseiryou;  // rates [%] of orders 5, 7, 11, 13, 17, 19, 23, 25
};

// The class whose values the user types (the maker's declared values): it has
// no fixed row; whoever looks it up supplies its values.
inline constexpr const char* syogenUserClass = "10";

// The fixed classes in the order of the guideline's table.
inline constexpr std::array<TSyogenRow, 19> syogenTable = {{
    {"11", "1.0", {"17.5", "11.0", "4.5", "3.0", "1.5", "1.25", "0.75", "0.75"}},
    {"12", "0.5", {"2.0", "1.5", "4.5", "3.0", "0.2", "0.15", "0.75", "0.75"}},
    {"13", "0.25", {"3.0", "1.5", "1.0", "0.75", "0.2", "0.15", "0.75", "0.75"}},
    {"21", "1.3", {"19.0", "13.0", "7.0", "5.5", "3.0", "-", "-", "-"}},
    {"22", "0.65", {"6.3", "8.7", "3.2", "1.0", "2.3", "-", "-", "-"}},
    {"23", "0.7", {"8.8", "6.2", "3.8", "2.6", "2.2", "-", "-", "-"}},
    {"31", "3.4", {"65.0", "41.0", "8.5", "7.7", "4.3", "3.1", "2.6", "1.8"}},
    {"32", "1.8", {"38.0", "14.5", "7.4", "3.4", "3.2", "1.9", "1.7", "1.3"}},
    {"33", "1.8", {"30.0", "13.0", "8.4", "5.0", "4.7", "3.2", "3.0", "2.2"}},
    {"34", "1.4", {"28.0", "9.1", "7.2", "4.1", "3.2", "2.4", "1.6", "1.4"}},
    {"41", "2.3", {"50.0", "24.0", "5.1", "4.0", "1.5", "1.4", "-", "-"}},
    {"42", "0.35", {"6.0", "3.9", "1.6", "1.2", "0.6", "0.1", "-", "-"}},
    {"5", "0", {"-", "-", "-", "-", "-", "-", "-", "-"}},
    {"6", "0", {"-", "-", "-", "-", "-", "-", "-", "-"}},
    {"71", "1.6", {"12.9", "12.7", "7.6", "5.5", "4.2", "4.1", "3.4", "2.9"}},
    {"72", "0.3", {"5.1", "2.6", "1.1", "0.75", "0.44", "0.35", "0.24", "0.2"}},
    {"81", "1.0", {"17.5", "11.0", "4.5", "3.0", "1.5", "1.25", "0.75", "0.75"}},
    {"82", "0.5", {"2.0", "1.5", "4.5", "3.0", "0.2", "0.15", "0.75", "0.75"}},
    {"9", "0.2", {"4.3", "1.7", "-", "-", "-", "-", "-", "-"}},
}};

// The fixed row whose class number equals the text exactly ("05" and " 5" are
// no class), or nullptr: for the user's class "10" and for any other text.
const TSyogenRow* findSyogenRow(QStringView kairoSyubetu);
