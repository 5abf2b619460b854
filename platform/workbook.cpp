// The in-memory workbook and its one-time writer through libxlsxwriter. The
// library fixes a format once a cell uses it and keeps every merge it is given,
// so all settings are collected first and each cell is written once.
#include "platform/workbook.h"

#include "platform/colours.h"
#include "platform/errors.h"

#include <QFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <tuple>

namespace platform {

namespace {

// The spreadsheet's limits.
constexpr int maxRows = 1048576;
// Both limits are checked against one-based numbers: parseCell compares the parsed column and row
// before subtracting one, and cells and setColumnWidth reject anything above them.
constexpr int maxColumns = 16384;
// Characters (code points) in one cell's text.
constexpr int maxCellCharacters = 32767;

// Column widths are written in pixels as the original spreadsheet's default
// font measures them (8 pixels per character unit plus 5 of padding), so that
// pictures placed on the grid cover the same cells there and here.
constexpr int pixelsPerWidthUnit = 8;
constexpr int widthPaddingPixels = 5;

// Converts character units to pixels; a width of 10 gives 10 × 8 + 5 = 85 pixels, while zero or a
// negative width gives 0 pixels rather than the bare padding.
int columnPixels(int width) { return width <= 0 ? 0 : width * pixelsPerWidthUnit + widthPaddingPixels; }

lxw_color_t colourOf(ColorIndex index) {
    using namespace colours;
    // Picks the palette colour for the index; Black and any value outside the listed enumerators
    // fall through to kBlack.
    const QColor& colour = [&]() -> const QColor& {
        switch (index) {
            case ColorIndex::Red:
                return kRed;
            case ColorIndex::Blue:
                return kBlue;
            case ColorIndex::DarkBlue:
                return kNavy;
            case ColorIndex::Black:
                break;
        }
        return kBlack;
    }();
    // 0 means "no colour" to the library: black has its own constant.
    const lxw_color_t rgb = colour.rgb() & 0xFFFFFF;
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

// Maps each alignment to the library's constant; a value outside the enum gives LXW_ALIGN_NONE.
uint8_t alignOf(HAlign align) {
    switch (align) {
        case HAlign::Center:
            return LXW_ALIGN_CENTER;
        case HAlign::Right:
            return LXW_ALIGN_RIGHT;
        case HAlign::Justify:
            return LXW_ALIGN_JUSTIFY;
        case HAlign::CenterAcross:
            return LXW_ALIGN_CENTER_ACROSS;
    }
    return LXW_ALIGN_NONE;
}

// Maps border weights the same way; anything else gives LXW_BORDER_NONE.
uint8_t borderOf(BorderWeight weight) {
    switch (weight) {
        case BorderWeight::Hairline:
            return LXW_BORDER_HAIR;
        case BorderWeight::Thin:
            return LXW_BORDER_THIN;
        case BorderWeight::Medium:
            return LXW_BORDER_MEDIUM;
    }
    return LXW_BORDER_NONE;
}

// Reads the column letters and row digits of one cell ("AB50").
bool parseCell(const QString& text, int& row, int& col) {
    // Letters are read as a base-26 number in which A is 1 and Z is 26: "AB50" gives 1 × 26 + 2 =
    // 28 for the column and 50 for the row. These come back zero-based as col 27 and row 49.
    qsizetype i = 0;
    long long column = 0;
    // Only ASCII letters count, so a letter from another script ends the column part and then
    // fails as a non-digit.
    while (i < text.size() && text[i].isLetter() && text[i].unicode() < 128) {
        column = column * 26 + (text[i].toUpper().unicode() - u'A' + 1);
        // The check after each letter or digit keeps the long long far from overflow and rejects a
        // column past the limit as soon as it is reached.
        if (column > maxColumns) return false;
        ++i;
    }
    // Rejects text with no letters ("50") and text with no digits ("AB"); an empty string fails
    // here too.
    if (i == 0 || i == text.size()) return false;
    long long number = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return false;
        number = number * 10 + (c - u'0');
        if (number > maxRows) return false;
    }
    // Row numbers start at 1, so "A0" is refused; leading zeros such as "A01" pass as row 1.
    if (number < 1) return false;
    row = static_cast<int>(number) - 1;
    col = static_cast<int>(column) - 1;
    return true;
}

// Orders the corners so that top ≤ bottom and left ≤ right, whichever corners were given.
CellRect spanning(int row1, int col1, int row2, int col2) {
    return {std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
}

// QString::toStdString yields UTF-8, the encoding the library takes. The returned string lives
// until the end of the full expression, so its c_str() can be passed straight into a call.
std::string utf8(const QString& text) { return text.toStdString(); }

// Frees the library's workbook unless it was closed (closing writes the file).
struct LibraryWorkbook {
    // Owns the library's workbook until save hands it to workbook_close. If an exception leaves
    // save first, the destructor frees the workbook and workbook_close is never called.
    lxw_workbook* book = nullptr;
    ~LibraryWorkbook() {
        if (book) lxw_workbook_free(book);
    }
};

}  // namespace

// True only when no property and no border edge is set; save writes such a cell with no library
// format at all.
bool CellFormat::isDefault() const {
    return !fontName && !fontSize && !fontColor && !bold && !align && !shrinkToFit && !wrapText && !numberFormat &&
           std::none_of(borders.begin(), borders.end(), [](const auto& b) { return b.has_value(); });
}

QString CellFormat::key() const {
    QString key;
    // Each set property adds a one-letter tag, its value and U+001F, in a fixed order with
    // distinct tags (borders use '1' to '4'). Size 11 with bold true gives 's', "11", U+001F, 'b',
    // "1", U+001F. An unset property adds nothing.
    auto add = [&](QChar tag, const QString& value) { key += tag + value + QChar(0x1F); };
    if (fontName) add(u'n', *fontName);
    if (fontSize) add(u's', QString::number(*fontSize));
    if (fontColor) add(u'c', QString::number(static_cast<int>(*fontColor)));
    if (bold) add(u'b', QString::number(*bold));
    if (align) add(u'a', QString::number(static_cast<int>(*align)));
    if (shrinkToFit) add(u'k', QString::number(*shrinkToFit));
    if (wrapText) add(u'w', QString::number(*wrapText));
    if (numberFormat) add(u'f', *numberFormat);
    for (int i = 0; i < 4; ++i)
        if (borders[i]) add(QChar(u'1' + i), QString::number(static_cast<int>(*borders[i])));
    return key;
}

CellRect parseAddress(const QString& address) {
    // More than one colon gives over two parts and fails. "B1:" fails because its empty second
    // part has no letters.
    const QStringList corners = address.split(u':');
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    bool ok = corners.size() <= 2 && parseCell(corners.first(), row1, col1);
    if (ok && corners.size() == 2) {
        ok = parseCell(corners.last(), row2, col2);
    } else {
        // A single cell is a one-cell block whose two corners are equal.
        row2 = row1;
        col2 = col1;
    }
    if (!ok) throw std::invalid_argument("not a cell address: " + address.toStdString());
    // Normalised, so "Q3:B1" gives the same block as "B1:Q3".
    return spanning(row1, col1, row2, col2);
}

QString cellAddress(int row, int col) {
    QString letters;
    // Bijective base 26 with no zero digit: for col 27, n = 28 gives letter 27 % 26 = B, then n =
    // 1 gives A. The result is "AB" followed by the one-based row.
    for (int n = col + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters + QString::number(row + 1);
}

// --- Range ---------------------------------------------------------------------

template <typename Change>
void Range::forEachCell(Change change) {
    // touch inserts a default cell for every position it has not yet seen, so each setter makes an
    // entry for every cell of the block and save later visits all of them. A whole column,
    // A1:A1048576, creates 1048576 entries.
    for (int row = rect_.top; row <= rect_.bottom; ++row)
        for (int col = rect_.left; col <= rect_.right; ++col) change(sheet_->touch(row, col));
}

void Range::setValue(const QString& text) {
    forEachCell([&](Cell& cell) { cell.value = text; });
}
void Range::setValue(double number) {
    forEachCell([&](Cell& cell) { cell.value = number; });
}
void Range::setRowHeight(double points) {
    // Row heights are kept per row, not per cell, so this touches no cell.
    for (int row = rect_.top; row <= rect_.bottom; ++row) sheet_->rowHeights_[row] = points;
}
void Range::setFontName(const QString& face) {
    forEachCell([&](Cell& cell) { cell.format.fontName = face; });
}
void Range::setFontSize(int points) {
    forEachCell([&](Cell& cell) { cell.format.fontSize = points; });
}
void Range::setFontColorIndex(ColorIndex colour) {
    forEachCell([&](Cell& cell) { cell.format.fontColor = colour; });
}
void Range::setFontBold(bool bold) {
    forEachCell([&](Cell& cell) { cell.format.bold = bold; });
}
void Range::setHorizontalAlignment(HAlign align) {
    forEachCell([&](Cell& cell) { cell.format.align = align; });
}
void Range::setShrinkToFit(bool shrink) {
    forEachCell([&](Cell& cell) { cell.format.shrinkToFit = shrink; });
}
void Range::setWrapText(bool wrap) {
    forEachCell([&](Cell& cell) { cell.format.wrapText = wrap; });
}
void Range::setNumberFormatLocal(const QString& format) {
    forEachCell([&](Cell& cell) { cell.format.numberFormat = format; });
}
void Range::setBorderWeight(Edge edge, BorderWeight weight) {
    // Edge numbers 1 to 4 become indices 0 to 3, the left, right, top, bottom order of
    // CellFormat::borders.
    forEachCell([&](Cell& cell) { cell.format.borders[static_cast<int>(edge) - 1] = weight; });
}

void Range::setMergeCells(bool merged) {
    auto& merges = sheet_->merges_;
    // Every merge the block overlaps is dropped, except one equal to the block when merging, which
    // stays. Merging B1:D1 over an earlier B1:C1 removes B1:C1 and adds B1:D1, so merges never
    // overlap.
    for (auto it = merges.begin(); it != merges.end();) {
        if (it->intersects(rect_) && (!merged || *it != rect_))
            it = merges.erase(it);
        else
            ++it;
    }
    // Merging one cell records nothing, and the set ignores a second insert of the same block.
    if (merged && !rect_.isSingleCell()) merges.insert(rect_);
}

// Only records the block; it does not make this sheet the active one.
void Range::select() { sheet_->selection_ = rect_; }

// --- Worksheet -----------------------------------------------------------------

Range Worksheet::range(const QString& first, const QString& last) {
    // Either argument may itself be a block, and the result is the smallest block covering both:
    // ("B1:C2", "A3") gives A1:C3.
    const CellRect a = parseAddress(first);
    const CellRect b = parseAddress(last);
    return Range(this, spanning(std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom),
                                std::max(a.right, b.right)));
}

Range Worksheet::cells(int row, int column) {
    // Takes one-based numbers and stores them zero-based.
    if (row < 1 || row > maxRows || column < 1 || column > maxColumns)
        throw std::invalid_argument("cell outside the worksheet");
    return Range(this, {row - 1, column - 1, row - 1, column - 1});
}

void Worksheet::setColumnWidth(int column, int width) {
    if (column < 1 || column > maxColumns) throw std::invalid_argument("column outside the worksheet");
    // Kept in character units; save turns them into pixels with columnPixels. A later call for the
    // same column replaces the width.
    columnWidths_[column - 1] = width;
}

// Only the block's first column or row is kept. The set counts a repeated break once, and a break
// at index 0 is dropped when saving.
void Worksheet::addVPageBreak(const Range& before) { vBreaks_.insert(before.rect().left); }
void Worksheet::addHPageBreak(const Range& before) { hBreaks_.insert(before.rect().top); }

void Worksheet::insertPicture(const Range& anchor, const QByteArray& data) {
    // Stores the picture's bytes with the block's top-left cell; save hands the bytes to the
    // library as they are.
    pictures_.push_back({anchor.rect().top, anchor.rect().left, data});
}

void Worksheet::select() {
    // Finds this sheet's zero-based place among its workbook's sheets by pointer; active is left
    // unchanged if the sheet is not among them.
    for (std::size_t i = 0; i < book_->sheets.size(); ++i)
        if (book_->sheets[i].get() == this) book_->active = static_cast<int>(i);
}

const Cell* Worksheet::cellAt(int row, int col) const {
    const auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

// --- Workbook ------------------------------------------------------------------

Workbook::Workbook() : state_(std::make_unique<WorkbookState>()) { addSheet(); }

Worksheet& Workbook::addSheet() {
    // Names a sheet by its count, so the second one is "Sheet2". The sheets are held by
    // unique_ptr, so a Worksheet keeps its address when the vector grows.
    const QString name = QStringLiteral("Sheet%1").arg(state_->sheets.size() + 1);
    state_->sheets.push_back(std::make_unique<Worksheet>(state_.get(), name));
    return *state_->sheets.back();
}

Worksheet& Workbook::worksheet(int index) {
    // One-based: index 1 is the first sheet, and 0 or anything above sheetCount throws.
    if (index < 1 || index > sheetCount()) throw std::out_of_range("no such worksheet");
    return *state_->sheets[index - 1];
}

const Worksheet& Workbook::worksheet(int index) const {
    if (index < 1 || index > sheetCount()) throw std::out_of_range("no such worksheet");
    return *state_->sheets[index - 1];
}

void Workbook::save(const QString& path) const {
    // fail throws, so no line after a call to it runs; check turns any library error code into the
    // same FileError.
    const auto fail = [&] { throw FileError(QStringLiteral("ファイル %1 に書き込めません。").arg(path)); };
    const auto check = [&](lxw_error error) {
        if (error != LXW_NO_ERROR) fail();
    };

    const QByteArray fileName = QFile::encodeName(path);
    LibraryWorkbook out;
    // encodeName gives the path in the local file-system encoding that the library's C call
    // expects.
    out.book = workbook_new(fileName.constData());
    if (!out.book) fail();

    // One library format per distinct set of properties, found by comparing
    // the properties themselves.
    const auto less = [](const CellFormat& a, const CellFormat& b) {
        return std::tie(a.fontName, a.fontSize, a.fontColor, a.bold, a.align, a.shrinkToFit, a.wrapText,
                        a.numberFormat, a.borders) < std::tie(b.fontName, b.fontSize, b.fontColor, b.bold, b.align,
                                                              b.shrinkToFit, b.wrapText, b.numberFormat, b.borders);
    };
    // Keyed by the properties through less, which compares the optionals and the border array as a
    // tuple; an empty optional sorts before any value.
    std::map<CellFormat, lxw_format*, decltype(less)> formats(less);
    const auto formatOf = [&](const CellFormat& format) -> lxw_format* {
        // A default format maps to a null pointer, which the library takes as its default cell
        // format.
        if (format.isDefault()) return nullptr;
        if (const auto it = formats.find(format); it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(out.book);
        if (!f) fail();
        if (format.fontName) format_set_font_name(f, utf8(*format.fontName).c_str());
        if (format.fontSize) format_set_font_size(f, *format.fontSize);
        if (format.fontColor) format_set_font_color(f, colourOf(*format.fontColor));
        // Bold, shrink or wrap set to false adds no setting, so that library format matches one
        // without it, though it is a separate map entry.
        if (format.bold.value_or(false)) format_set_bold(f);
        if (format.align) format_set_align(f, alignOf(*format.align));
        if (format.shrinkToFit.value_or(false)) format_set_shrink(f);
        if (format.wrapText.value_or(false)) format_set_text_wrap(f);
        if (format.numberFormat) format_set_num_format(f, utf8(*format.numberFormat).c_str());
        if (format.borders[0]) format_set_left(f, borderOf(*format.borders[0]));
        if (format.borders[1]) format_set_right(f, borderOf(*format.borders[1]));
        if (format.borders[2]) format_set_top(f, borderOf(*format.borders[2]));
        if (format.borders[3]) format_set_bottom(f, borderOf(*format.borders[3]));
        formats.emplace(format, f);
        return f;
    };

    for (const auto& sheetPtr : state_->sheets) {
        const Worksheet& sheet = *sheetPtr;
        const std::string name = utf8(sheet.name());
        // Sheets are added in workbook order, so the library's sheet order matches the sheets
        // vector and the active index.
        lxw_worksheet* ws = workbook_add_worksheet(out.book, name.c_str());
        if (!ws) fail();

        // Both maps are zero-based, like the library's row and column numbers.
        for (const auto& [col, width] : sheet.columnWidths())
            check(worksheet_set_column_pixels(ws, col, col, columnPixels(width), nullptr));
        for (const auto& [row, points] : sheet.rowHeights()) check(worksheet_set_row(ws, row, points, nullptr));

        // The merges first, without a value or a format: every cell of a merge
        // is then written below with its own format, so that each keeps its own
        // edges; only the first cell of a merge shows a value.
        for (const CellRect& merge : sheet.merges())
            check(worksheet_merge_range(ws, merge.top, merge.left, merge.bottom, merge.right, "", nullptr));
        // Maps each cell of each merge to that merge; since setMergeCells keeps merges from
        // overlapping, each cell has at most one.
        std::map<std::pair<int, int>, const CellRect*> mergedCells;
        for (const CellRect& merge : sheet.merges())
            for (int row = merge.top; row <= merge.bottom; ++row)
                for (int col = merge.left; col <= merge.right; ++col) mergedCells.emplace(std::pair(row, col), &merge);
        const auto mergeOf = [&](int row, int col) -> const CellRect* {
            const auto it = mergedCells.find({row, col});
            return it == mergedCells.end() ? nullptr : it->second;
        };

        // Only cells that were touched are written, in row then column order; a touched cell with
        // no value and a default format writes nothing.
        for (const auto& [place, cell] : sheet.allCells()) {
            const auto [row, col] = place;
            const CellRect* merge = mergeOf(row, col);
            // A merged block is one cell, so centring it across the selection
            // means centring it in the block; it is written as centred because
            // LibreOffice otherwise drops the frame lines of the cells beside it.
            CellFormat written = cell.format;
            if (merge && written.align == HAlign::CenterAcross) written.align = HAlign::Center;
            lxw_format* format = formatOf(written);
            // A merged cell other than the top-left one writes only its format, so any value set
            // on it is dropped.
            const bool hiddenByMerge = merge && (row != merge->top || col != merge->left);
            if (hiddenByMerge || std::holds_alternative<std::monostate>(cell.value)) {
                if (format) check(worksheet_write_blank(ws, row, col, format));
            } else if (const auto* number = std::get_if<double>(&cell.value)) {
                check(worksheet_write_number(ws, row, col, *number, format));
            } else {
                const QString& text = std::get<QString>(cell.value);
                // An empty text is written like no value: a blank with its format, or nothing.
                if (text.isEmpty()) {
                    if (format) check(worksheet_write_blank(ws, row, col, format));
                } else {
                    const lxw_error error = worksheet_write_string(ws, row, col, utf8(text).c_str(), format);
                    // The library reports an over-long text with this code. It becomes
                    // CellTooLongError naming the sheet and the cell, for example row 0, col 1 as
                    // "B1".
                    if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
                        throw CellTooLongError(sheet.name(), cellAddress(row, col), maxCellCharacters);
                    check(error);
                }
            }
        }

        const PageSetup& page = sheet.pageSetup();
        // Fitting to pages is set only when zoom is false; with zoom left true, fitToPagesWide and
        // fitToPagesTall are not used.
        if (!page.zoom) worksheet_fit_to_pages(ws, page.fitToPagesWide, page.fitToPagesTall);
        if (page.centerHorizontally) worksheet_center_horizontally(ws);
        // A paper size of 0 leaves the printer's default, and any orientation other than 2 stays
        // portrait.
        if (page.paperSize) worksheet_set_paper(ws, page.paperSize);
        if (page.orientation == 2) worksheet_set_landscape(ws);
        // The library's lists end with 0, so a break before the first row or
        // column (which does nothing) is left out.
        std::vector<lxw_col_t> vBreaks;
        // The sets are ascending, so the lists go out sorted: breaks {0, 12} become {12, 0}.
        for (int col : sheet.vPageBreaks())
            if (col > 0) vBreaks.push_back(col);
        if (!vBreaks.empty()) {
            vBreaks.push_back(0);
            check(worksheet_set_v_pagebreaks(ws, vBreaks.data()));
        }
        std::vector<lxw_row_t> hBreaks;
        for (int row : sheet.hPageBreaks())
            if (row > 0) hBreaks.push_back(row);
        if (!hBreaks.empty()) {
            hBreaks.push_back(0);
            check(worksheet_set_h_pagebreaks(ws, hBreaks.data()));
        }

        if (!sheet.displayGridlines()) worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
        if (const auto& selection = sheet.selection())
            worksheet_set_selection(ws, selection->top, selection->left, selection->bottom, selection->right);
        for (const SheetPicture& picture : sheet.pictures())
            check(worksheet_insert_image_buffer(ws, picture.row, picture.col,
                                                reinterpret_cast<const unsigned char*>(picture.data.constData()),
                                                static_cast<size_t>(picture.data.size())));
        // Compares by pointer to find the active sheet, so exactly one library sheet is activated.
        if (sheetPtr.get() == state_->sheets[state_->active].get()) worksheet_activate(ws);
    }

    // The guard's pointer is nulled before closing so its destructor does not free the workbook a
    // second time; a failed close still throws FileError through check.
    lxw_workbook* book = out.book;
    out.book = nullptr;  // closing frees it, whatever the outcome
    check(workbook_close(book));
}

}  // namespace platform
