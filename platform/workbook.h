// A spreadsheet workbook kept in memory in the manner of the spreadsheet's
// automation: worksheets, ranges addressed as "B1", "B1:Q3" or by two corners,
// one property of a range set at a time with a later setting winning, page
// set-up, pictures, the active sheet and its selection; written once as .xlsx.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace platform {

// Horizontal alignment, with the spreadsheet's own numbers.
enum class HAlign : int { Center = 3, Right = 4, Justify = 6, CenterAcross = 7 };
// Font colours of the standard palette, by colour index.
enum class ColorIndex : int { Black = 1, Red = 3, Blue = 5, DarkBlue = 11 };
// The edges of a cell, by border index.
enum class Edge : int { Left = 1, Right = 2, Top = 3, Bottom = 4 };
// Border line weights.
enum class BorderWeight : int { Hairline = 1, Thin = 2, Medium = 3 };

// What a cell holds: nothing, a text or a number.
using CellValue = std::variant<std::monostate, QString, double>;

// The formatting properties of one cell; an empty optional is the
// spreadsheet's default.
struct CellFormat {
    std::optional<QString> fontName;
    std::optional<int> fontSize;  // whole points
    std::optional<ColorIndex> fontColor;
    std::optional<bool> bold;
    std::optional<HAlign> align;
    std::optional<bool> shrinkToFit;
    std::optional<bool> wrapText;
    std::optional<QString> numberFormat;
    std::array<std::optional<BorderWeight>, 4> borders;  // left, right, top, bottom

    std::optional<BorderWeight> border(Edge edge) const { return borders[static_cast<int>(edge) - 1]; }
    bool isDefault() const;
    // A text that is equal for equal formats (the writer shares one format per key).
    QString key() const;
};

struct Cell {
    CellValue value;
    CellFormat format;
};

// A block of cells, zero-based and inclusive.
struct CellRect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool intersects(const CellRect& other) const {
        return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
    }
    bool isSingleCell() const { return top == bottom && left == right; }
    friend auto operator<=>(const CellRect&, const CellRect&) = default;
};

// Reads "B1" or "B1:Q3" (letters in either case). Throws std::invalid_argument
// for anything else.
CellRect parseAddress(const QString& address);
// The "B1" form of a zero-based cell.
QString cellAddress(int row, int col);

// How a worksheet is printed.
struct PageSetup {
    bool zoom = true;  // false: fitted to fitToPagesWide × fitToPagesTall pages
    int fitToPagesWide = 1;
    int fitToPagesTall = 1;
    bool centerHorizontally = false;
    int paperSize = 0;    // 0: the printer's default; 9: A4
    int orientation = 1;  // 1 portrait, 2 landscape
};

// A picture placed with its top left corner on a cell, in its own size.
struct SheetPicture {
    int row = 0;
    int col = 0;
    QByteArray data;  // PNG, JPEG or BMP
};

class Worksheet;

// A block of cells of one worksheet. Every setter sets one property of every
// cell of the block.
class Range {
public:
    Range(Worksheet* sheet, const CellRect& rect) : sheet_(sheet), rect_(rect) {}
    const CellRect& rect() const { return rect_; }
    Worksheet& worksheet() const { return *sheet_; }

    void setValue(const QString& text);  // every cell holds the text (a string, never a formula)
    void setValue(double number);        // every cell holds the number
    void setRowHeight(double points);    // every row of the block
    void setFontName(const QString& face);
    void setFontSize(int points);
    void setFontColorIndex(ColorIndex colour);
    void setFontBold(bool bold);
    // True merges the block into one cell (a merge it overlaps is undone; a
    // single cell stays as it is); false undoes every merge the block touches.
    void setMergeCells(bool merged);
    void setHorizontalAlignment(HAlign align);
    void setShrinkToFit(bool shrink);
    void setWrapText(bool wrap);
    void setNumberFormatLocal(const QString& format);
    // Sets that edge of every cell of the block, not only the block's outline.
    void setBorderWeight(Edge edge, BorderWeight weight);
    // Makes the block the selection of its worksheet.
    void select();

private:
    template <typename Change>
    void forEachCell(Change change);
    Worksheet* sheet_;
    CellRect rect_;
};

struct WorkbookState;

class Worksheet {
public:
    Worksheet(WorkbookState* book, QString name) : book_(book), name_(std::move(name)) {}
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    Range range(const QString& address) { return Range(this, parseAddress(address)); }
    Range range(const QString& first, const QString& last);
    // One-based row and column, as the spreadsheet counts them.
    Range cells(int row, int column);

    // Width of a column (1 = A) in the spreadsheet's character units.
    void setColumnWidth(int column, int width);
    PageSetup& pageSetup() { return pageSetup_; }
    const PageSetup& pageSetup() const { return pageSetup_; }
    // A page break before the first column (vertical) or row (horizontal) of the range.
    void addVPageBreak(const Range& before);
    void addHPageBreak(const Range& before);
    // A picture with its top left corner on the first cell of the range.
    void insertPicture(const Range& anchor, const QByteArray& data);
    // Makes this the active worksheet of its workbook.
    void select();

    // What the writer and tests read.
    const Cell* cellAt(int row, int col) const;
    const std::map<std::pair<int, int>, Cell>& allCells() const { return cells_; }
    const std::set<CellRect>& merges() const { return merges_; }
    const std::map<int, int>& columnWidths() const { return columnWidths_; }  // zero-based column -> units
    const std::map<int, double>& rowHeights() const { return rowHeights_; }   // zero-based row -> points
    const std::set<int>& vPageBreaks() const { return vBreaks_; }             // zero-based column after the break
    const std::set<int>& hPageBreaks() const { return hBreaks_; }             // zero-based row after the break
    const std::vector<SheetPicture>& pictures() const { return pictures_; }
    const std::optional<CellRect>& selection() const { return selection_; }
    bool displayGridlines() const { return displayGridlines_; }

private:
    friend class Range;
    friend class Workbook;
    Cell& touch(int row, int col) { return cells_[{row, col}]; }

    WorkbookState* book_;
    QString name_;
    std::map<std::pair<int, int>, Cell> cells_;  // (row, col), zero-based
    std::set<CellRect> merges_;
    std::map<int, int> columnWidths_;
    std::map<int, double> rowHeights_;
    PageSetup pageSetup_;
    std::set<int> vBreaks_;
    std::set<int> hBreaks_;
    std::vector<SheetPicture> pictures_;
    std::optional<CellRect> selection_;
    bool displayGridlines_ = true;
};

struct WorkbookState {
    std::vector<std::unique_ptr<Worksheet>> sheets;
    int active = 0;  // zero-based
};

class Workbook {
public:
    // A new workbook with one worksheet, "Sheet1", which is active.
    Workbook();
    Workbook(Workbook&&) noexcept = default;
    Workbook& operator=(Workbook&&) noexcept = default;

    int sheetCount() const { return static_cast<int>(state_->sheets.size()); }
    // Appends a worksheet named "Sheet<n>" (n its place in the workbook).
    Worksheet& addSheet();
    // One-based, as the spreadsheet counts worksheets.
    Worksheet& worksheet(int index);
    const Worksheet& worksheet(int index) const;
    Worksheet& activeSheet() { return *state_->sheets[state_->active]; }
    int activeIndex() const { return state_->active + 1; }
    // Shows or hides the gridlines of the active worksheet's window.
    void setDisplayGridlines(bool shown) { activeSheet().displayGridlines_ = shown; }

    // Writes the workbook as an .xlsx file. Throws FileError
    // ("ファイル %1 に書き込めません。") when it cannot be written, and
    // CellTooLongError for a text longer than a cell holds; no file is left
    // behind when the workbook itself was at fault.
    void save(const QString& path) const;

private:
    std::unique_ptr<WorkbookState> state_;
};

}  // namespace platform
