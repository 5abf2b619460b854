// The plain records through which the main window hands the project to the
// pages, drawings and worksheets: which circuit configuration and pattern
// sheet 2 shows, and the texts each medium reads. The main window fills them;
// nothing here knows a widget.
#pragma once

#include <QString>

#include <vector>

namespace sheets {

// The circuit configuration chosen on sheet 2 (None: no configuration button
// is checked).
enum class Configuration { None, HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };

// The view of sheet 2: pattern A (the detailed page) or pattern B.
enum class Pattern { A, B };

// The head of both sheets, each field as the main window shows it.
struct SheetHeader {
    QString kyakusama;    // Edit1: customer
    QString gyousyu;      // ComboBox2: industry
    QString juden;        // ComboBox1: receiving voltage, "6.6kV"
    QString keiyaku;      // Edit3: contract power [kW]
    QString beta;         // Edit4: correction factor β
    QString mousikomiBi;  // Edit5: application date
    QString uketukeNo;    // Edit6: reception number
    QString uketukeBi;    // Edit7: reception date
};

// The texts of a table as its grid shows them, addressed column first like
// the grid; a cell outside the table reads as empty.
struct TextGrid {
    int cols = 0;
    int rows = 0;
    std::vector<QString> texts;  // row by row

    QString cell(int col, int row) const {
        if (col < 0 || col >= cols || row < 0 || row >= rows) return {};
        return texts[std::size_t(row) * std::size_t(cols) + std::size_t(col)];
    }
};

// Sheet 1 as the page and the workbook print it: the equipment table, its
// totals and upper limits, the conditions and the author lines.
struct Sheet1Table {
    TextGrid appliances;        // StringGrid1: one appliance a row, columns as in kiki_columns.h
    TextGrid totals;            // StringGrid2: P0, P0', limit and verdict in column 1, the orders in 3 .. 10
    TextGrid upperLimits;       // StringGrid3: the orders' upper limits in row 0, columns 1 .. 8
    bool conditionI = false;    // CheckBox1: high-voltage supply
    bool conditionII = false;   // CheckBox3: a building
    bool conditionIII = false;  // CheckBox2: every capacitor with its series reactor
    bool conditionIV = false;   // CheckBox4: no appliance with Ki above 1.8
    bool conditionV = false;    // CheckBox5: harmonic appliances at most 35 %
    QString author1;            // Edit8: first author line
    QString author2;            // Edit9: second author line
};

// The result table of sheet 2 (layout in sheet2_cells.h).
struct ResultTable {
    TextGrid grid;                     // StringGrid4, or StringGrid5 in the 12-pulse configuration
    bool twelvePulse = false;          // the grid is the 12-pulse one (RadioButton5 checked)
    bool only5and7 = false;            // CheckBox6 (hyouji57): only the 5th and 7th orders are shown
    bool twelvePulseComplete = false;  // the 12-pulse grid's last run went through to its end
};

// The circuit data of sheet 2, each input as typed, with the configuration
// and the pattern they belong to.
struct CircuitData {
    Configuration configuration = Configuration::None;  // RadioButton1 .. 5
    Pattern pattern = Pattern::A;                       // the view shown (Panel82)
    int keisanAB = 0;  // KEISAN_AB: the pattern last calculated, 0 = A, 1 = B; may differ from the view
    QString is;        // Edit10: breaking current [kA]
    QString zs;        // Edit11: system impedance [%] (Za of pattern B)
    QString l1;        // Edit12: No.1 reactor [%] (XLH of pattern B)
    QString qc1;       // Edit13: No.1 capacitor [kvar] (PCH of pattern B)
    QString pt;        // Edit14: power transformer [kVA]
    QString vc1;       // Edit15: No.1 capacitor voltage [kV]
    QString qc2;       // Edit16: No.2 capacitor [kvar]
    QString vc2;       // Edit17: No.2 capacitor voltage [kV]
    QString l2;        // Edit18: No.2 reactor [%]
    QString xt;        // Edit19: power transformer impedance [%]
    QString pt1;       // Edit20: No.1 power transformer of the 12-pulse case [kVA]
    QString xt1;       // Edit21: its impedance [%]
    QString pt2;       // Edit22: No.2 power transformer of the 12-pulse case [kVA]
    QString xt2;       // Edit23: its impedance [%]
    QString load1;     // Edit24: load capacity on the No.1 transformer of the 12-pulse case
    QString load2;     // Edit25: load capacity on the No.2 transformer of the 12-pulse case
};

// One input of pattern B's formula: the text as typed into its entry field,
// and as the calculation read it ("0" for an empty text or a single space).
struct PatternBInput {
    QString typed;
    QString read;
};

// Pattern B's formula filled in with the numbers of the 5th order. The
// calculation writes it; the screen shows the inputs as read, the page and the
// workbook as typed. None is converted.
struct PatternBFormula {
    QString order;      // the order worked, as shown in the formula's three places
    PatternBInput za;   // Edit11: system impedance [%]
    PatternBInput xlh;  // Edit12: series reactor [%]
    PatternBInput pn;   // base capacity [kVA]: "10000", or Edit14 while pattern A is shown
    PatternBInput pch;  // Edit13: capacitor [kvar]
    QString in;  // In of the 5th order as the result table holds it: beside the fraction and in the first result line
    QString ratio;    // the share of In that flows out; empty for zero
    QString reduced;  // In' of the 5th order [mA]; empty for zero
};

}  // namespace sheets
