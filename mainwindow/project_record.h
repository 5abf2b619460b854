// The project file (.bvd) as lines of text and back, without any widget: one
// value a line, the equipment rows as comma text, 42 lines plus one a row. The
// main window copies its controls into a ProjectRecord to save and applies a
// record that was read and checked whole before anything of the window changes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace project {

constexpr int kMaxRows = 20;           // rows of the equipment table
constexpr int kColumns = 35;           // cells of one row
constexpr int kLinesWithoutRows = 42;  // a file holds this many lines plus one a row
constexpr int kRowCountLine = 22;      // index of the line that holds the row count

// Lines 1 to 21, in file order: the texts of the header, of the sheet-2 inputs
// and of the service-cable dialog.
enum HeaderLine : int {
    lineKyakusama,
    lineGyousyu,
    lineJuden,
    lineKeiyaku,
    lineBeta,
    lineMousikomiBi,
    lineUketukeNo,
    lineUketukeBi,
    lineSakuseisya1,
    lineSakuseisya2,
    lineIs,
    lineZs,
    lineL1,
    lineQc1,
    linePT,
    lineXT,
    lineVc1,
    lineQc2,
    lineCableSize,
    lineCableKyori,
    lineJudentenZ,
    headerLineCount
};

// The six check lines after the rows, in file order.
enum ConditionLine : int {
    conditionI,         // CheckBox1
    conditionIII,       // CheckBox2
    conditionII,        // CheckBox3
    conditionIV,        // CheckBox4
    conditionV,         // CheckBox5
    conditionHyouji57,  // CheckBox6
    conditionLineCount
};

// The 12-pulse lines: Pt1, Xt1, Pt2, Xt2, FVA1, FVA2.
constexpr int kTwelvePulseLines = 6;
constexpr int kContentLines = 4;

// One whole project as the file holds it. A value that the file may leave
// open (a line that holds neither of its two codes) is an empty optional: the
// window then keeps what it had.
struct ProjectRecord {
    std::array<QString, headerLineCount> header;
    std::optional<int> keisanAB;  // 0 pattern A, 1 pattern B
    // N rows of 35 cells; an empty item of a read line is held as " " so that
    // the items after it keep their columns.
    QList<QStringList> rows;
    std::array<std::optional<bool>, conditionLineCount> conditions;
    int patarn = 0;  // 1 to 5 name a configuration; any other number none
    std::array<QString, kContentLines> ganyuuritu;
    std::optional<bool> fiftyHertz;
    std::array<QString, kTwelvePulseLines> twelvePulse;
    int kairo = 0;  // 1 to 4 name a winding combination; any other number none

    bool operator==(const ProjectRecord&) const = default;
};

// The lines of the file, 42 + the number of rows.
QStringList toLines(const ProjectRecord& record);

// The record of a file's lines, or nothing when they do not form a project: a
// row count that is not a whole number from 0 to 20, fewer than 42 + N lines,
// or a configuration line that is not a whole number. Lines beyond the last
// are ignored.
std::optional<ProjectRecord> fromLines(const QStringList& lines);

// The cells of one row joined by commas: an empty cell adds nothing, a cell
// holding a comma, a double quote or a character of code 1 to 32 is quoted
// with its quotes doubled.
QString joinCommaText(const QStringList& cells);

// The items of a comma text: blanks (codes 1 to 32) outside quotes are skipped
// around an item and end an unquoted one; a quoted item runs to its closing
// quote, "" standing for one quote; two commas in a row, a comma at the start
// and a comma at the end each give an empty item, held as " ".
QStringList splitCommaText(const QString& line);

// One row of a read line: its items from column 0 on, 35 cells, items beyond
// the last column dropped and cells after the last item empty.
QStringList rowFromCommaText(const QString& line);

// The path a save writes: the chosen name when its last three characters are
// exactly "bvd", otherwise the name with ".bvd" appended.
QString savedPath(const QString& chosen);

// The main window's caption for an open project: the file's name without
// folder and last extension.
QString windowCaption(const QString& path);

// A whole number as the file writes it: optional blanks and sign, then digits.
std::optional<int> wholeNumber(const QString& text);

}  // namespace project
