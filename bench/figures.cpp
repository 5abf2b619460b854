/*
 * Prints a table in which each figure is a program command timed beside a baseline built from the
 * libraries beneath it. The start-up rows spawn the start-up driver and a bare window as child
 * programs, in turn. Each child's time comes from this process's clock and its peak memory from
 * the last "peak-kib" line the child prints. The export row turns the model the export builds into
 * a BareBook once, then times the export against replaying that BareBook through plain
 * libxlsxwriter calls. The open and print rows run Form1's commands, pairing each run with its
 * baseline through timed(), so Form1 must already exist and be prepared.
 */
#include "bench/figures.h"

#include "app/forms.h"
#include "excel/workbook_export.h"
#include "mainwindow/BREVALD.h"
#include "mainwindow/page_records.h"
#include "platform/colours.h"
#include "platform/messages.h"
#include "platform/opener.h"
#include "platform/workbook.h"
#include "support/scripted_responder.h"
#include "support/system_doubles.h"

#include <xlsxwriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn, so the children inherit this process's environment, including variables
// set through qputenv before the spawn.
extern char** environ;

namespace figures {

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(const std::function<void()>& run) {
    // steady_clock cannot jump with changes to the wall clock, so every interval it measures is
    // non-negative.
    const auto start = Clock::now();
    run();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy because it sorts. An even count averages the two middle values: {1,3,5,7} gives
// (3+5)/2 = 4.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The median of the ratios of the runs taken side by side: a burst of load
// on the machine then slows both runs of a pair, where the two medians of
// separate lists can come from different bursts.
double medianRatio(const std::vector<double>& subject, const std::vector<double>& baseline) {
    std::vector<double> ratios;
    // Pairs runs by index up to the shorter list. Subject {10,12} and baseline {5,8} give ratios
    // {2,1.5}, whose median is 1.75.
    for (std::size_t i = 0; i < subject.size() && i < baseline.size(); ++i) ratios.push_back(subject[i] / baseline[i]);
    return median(ratios);
}

struct Row {
    QString name;
    QString subject;
    QString baseline;
    double ratio;
    QString goal;
};

void printRow(const Row& r) {
    // The widths match the header in printTable: "%7.2f ×" fills the nine columns of the header's
    // %9s ratio column.
    std::printf("%-46s %12s %12s %7.2f ×   %s\n", qPrintable(r.name), qPrintable(r.subject), qPrintable(r.baseline),
                r.ratio, qPrintable(r.goal));
    // Each row appears as soon as its figure is done, even when stdout is a pipe and would
    // otherwise be block-buffered.
    std::fflush(stdout);
}

// For example, 12.345 becomes "12.3 ms".
QString ms(double value) { return QString::number(value, 'f', 1) + QStringLiteral(" ms"); }

// Alternates subject and baseline (after one run of each to warm up): their
// medians, and the median of the pairs' ratios.
Row timed(const Figure& f, const std::function<void()>& between = {}) {
    // The warm-up results are discarded.
    f.subject();
    f.baseline();
    // between also runs after the warm-up, so every timed run starts from the state between leaves
    // behind. For the export, that state is a folder with no workbooks.
    if (between) between();
    std::vector<double> subject, baseline;
    for (int i = 0; i < f.rounds; ++i) {
        subject.push_back(millisecondsOf(f.subject));
        if (between) between();
        baseline.push_back(millisecondsOf(f.baseline));
        if (between) between();
    }
    // The two columns show the medians of the separate lists; the ratio comes from the pairs.
    return {QString::fromUtf8(f.name) + QStringLiteral(" / ") + QString::fromUtf8(f.baselineName),
            ms(median(subject)), ms(median(baseline)), medianRatio(subject, baseline), QString::fromUtf8(f.goal)};
}

// One child process from start to end: its run time and peak resident memory.
struct ChildRun {
    double milliseconds = 0;
    double peakMiB = 0;
};

ChildRun runChild(const QString& program) {
    const QByteArray path = QFile::encodeName(program);
    // The child gets no arguments beyond its own path.
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    int out[2];
    if (pipe(out) != 0) std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and the child closes its copy of the read
    // end.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The clock starts before the spawn, so the time includes creating and loading the process.
    const auto start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end; otherwise read never sees end-of-file after the child
    // exits.
    close(out[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.constData());
        std::exit(1);
    }
    std::string printed;
    char buffer[4096];
    // Reads until end-of-file (0) or an error (-1).
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    // The wait comes after the pipe has been drained, so a child writing more than the pipe holds
    // cannot block while the parent waits.
    waitpid(pid, &status, 0);
    ChildRun run;
    run.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // rfind finds the last occurrence, because the child prints this line last, after any other
    // output.
    const std::size_t at = printed.rfind("peak-kib ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s did not end at the first turn of its event loop\n", path.constData());
        std::exit(1);
    }
    // Adding 9 skips "peak-kib " and its space. KiB divided by 1024 gives MiB: 153600 becomes
    // 150.0.
    run.peakMiB = std::strtol(printed.c_str() + at + 9, nullptr, 10) / 1024.0;
    return run;
}

void startupRows() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString program = folder + QStringLiteral("/selvane_startup_driver");
    const QString bare = folder + QStringLiteral("/selvane_bare_window");
    // One discarded run of each warms the file cache.
    runChild(program);
    runChild(bare);
    std::vector<double> time[2], memory[2];
    // 31 rounds is an odd count, so each median is the single 16th value.
    for (int i = 0; i < 31; ++i) {
        for (int which = 0; which < 2; ++which) {
            const ChildRun run = runChild(which == 0 ? program : bare);
            time[which].push_back(run.milliseconds);
            memory[which].push_back(run.peakMiB);
        }
    }
    printRow({QStringLiteral("start-up to the first turn / bare window"), ms(median(time[0])), ms(median(time[1])),
              medianRatio(time[0], time[1]), QStringLiteral("≤ 1.6 ×")});
    // The memory ratio is also taken pair by pair.
    printRow({QStringLiteral("peak memory of that start / bare window"),
              QString::number(median(memory[0]), 'f', 1) + " MiB", QString::number(median(memory[1]), 'f', 1) + " MiB",
              medianRatio(memory[0], memory[1]), QStringLiteral("≤ 1.5 ×")});
}

// The workbook the export writes, as plain library calls: every cell with
// its value and format, the merges, the column widths and row heights, the
// page set-up and the same PNG bytes, with nothing left to work out.
struct BareFormat {
    // Zero or empty means unset: writeBare applies only the fields that are set.
    std::string font;
    int size = 0;
    lxw_color_t colour = 0;
    bool bold = false;
    uint8_t align = 0;
    bool shrink = false;
    bool wrap = false;
    std::string numberFormat;
    // Ordered left, right, top, bottom, as writeBare reads them.
    uint8_t borders[4] = {};
};

struct BareCell {
    int row, col;
    int format;  // -1: none
    // monostate means no value. Such a cell is written as a blank only when it has a format.
    std::variant<std::monostate, std::string, double> value;
};

struct BareSheet {
    std::string name;
    std::vector<std::pair<int, int>> columnPixels;
    std::vector<std::pair<int, double>> rowHeights;
    std::vector<platform::CellRect> merges;
    std::vector<BareCell> cells;
    std::vector<lxw_col_t> vBreaks;
    std::vector<lxw_row_t> hBreaks;
    std::vector<platform::SheetPicture> pictures;
    bool landscape = false, fit = false, centre = false, gridlines = true;
    int paper = 0;
};

struct BareBook {
    std::vector<BareFormat> formats;
    std::vector<BareSheet> sheets;
};

lxw_color_t colourOf(platform::ColorIndex index) {
    using namespace platform::colours;
    const QColor& c = index == platform::ColorIndex::Red        ? kRed
                      : index == platform::ColorIndex::Blue     ? kBlue
                      : index == platform::ColorIndex::DarkBlue ? kNavy
                                                                : kBlack;
    const lxw_color_t rgb = c.rgb() & 0xFFFFFF;
    // An RGB of zero would read as unset in writeBare and be skipped, so black is given as the
    // library's own black constant.
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;
}

uint8_t alignOf(platform::HAlign align) {
    switch (align) {
        case platform::HAlign::Center:
            return LXW_ALIGN_CENTER;
        case platform::HAlign::Right:
            return LXW_ALIGN_RIGHT;
        case platform::HAlign::Justify:
            return LXW_ALIGN_JUSTIFY;
        case platform::HAlign::CenterAcross:
            return LXW_ALIGN_CENTER_ACROSS;
    }
    // Any alignment not listed in the switch falls through to LXW_ALIGN_NONE.
    return LXW_ALIGN_NONE;
}

uint8_t borderOf(platform::BorderWeight w) {
    // Every weight other than hairline or thin becomes medium.
    return w == platform::BorderWeight::Hairline ? LXW_BORDER_HAIR
           : w == platform::BorderWeight::Thin   ? LXW_BORDER_THIN
                                                 : LXW_BORDER_MEDIUM;
}

BareBook bareBookOf(const platform::Workbook& book) {
    BareBook bare;
    // Cells whose formats share a key share one BareFormat. Indices follow the order in which each
    // key is first seen.
    std::map<QString, int> formatIndex;
    // Worksheets are numbered from 1.
    for (int s = 1; s <= book.sheetCount(); ++s) {
        const platform::Worksheet& sheet = book.worksheet(s);
        BareSheet out;
        out.name = sheet.name().toStdString();
        // Width 10 becomes 10 * 8 + 5 = 85 pixels.
        for (const auto& [col, width] : sheet.columnWidths()) out.columnPixels.push_back({col, width * 8 + 5});
        for (const auto& [row, points] : sheet.rowHeights()) out.rowHeights.push_back({row, points});
        out.merges.assign(sheet.merges().begin(), sheet.merges().end());
        for (const auto& [place, cell] : sheet.allCells()) {
            const platform::CellFormat& f = cell.format;
            int index = -1;
            if (!f.isDefault()) {
                // When the key is already present, emplace leaves it unchanged and it->second is
                // the earlier index.
                const auto [it, added] = formatIndex.emplace(f.key(), static_cast<int>(bare.formats.size()));
                if (added) {
                    BareFormat b;
                    if (f.fontName) b.font = f.fontName->toStdString();
                    b.size = f.fontSize.value_or(0);
                    b.colour = f.fontColor ? colourOf(*f.fontColor) : 0;
                    b.bold = f.bold.value_or(false);
                    b.align = f.align ? alignOf(*f.align) : 0;
                    b.shrink = f.shrinkToFit.value_or(false);
                    b.wrap = f.wrapText.value_or(false);
                    if (f.numberFormat) b.numberFormat = f.numberFormat->toStdString();
                    for (int e = 0; e < 4; ++e)
                        if (f.borders[e]) b.borders[e] = borderOf(*f.borders[e]);
                    bare.formats.push_back(b);
                }
                index = it->second;
            }
            BareCell c{place.first, place.second, index, {}};
            if (const auto* text = std::get_if<QString>(&cell.value)) {
                // Empty text stays monostate, so such a cell is written only when it has a format.
                if (!text->isEmpty()) c.value = text->toStdString();
            } else if (const auto* number = std::get_if<double>(&cell.value)) {
                c.value = *number;
            }
            out.cells.push_back(std::move(c));
        }
        for (int col : sheet.vPageBreaks())
            if (col > 0) out.vBreaks.push_back(col);
        for (int row : sheet.hPageBreaks())
            if (row > 0) out.hBreaks.push_back(row);
        out.pictures = sheet.pictures();
        const platform::PageSetup& page = sheet.pageSetup();
        // An orientation of 2 is taken as landscape.
        out.landscape = page.orientation == 2;
        // Without a zoom, the sheet is fitted onto one page wide by one tall.
        out.fit = !page.zoom;
        out.centre = page.centerHorizontally;
        out.paper = page.paperSize;
        out.gridlines = sheet.displayGridlines();
        bare.sheets.push_back(std::move(out));
    }
    return bare;
}

void writeBare(const BareBook& bare, const std::string& path) {
    lxw_workbook* book = workbook_new(path.c_str());
    std::vector<lxw_format*> formats;
    for (const BareFormat& b : bare.formats) {
        // The formats are made in the order of bare.formats, so a BareCell's index picks the same
        // format out of the formats vector.
        lxw_format* f = workbook_add_format(book);
        if (!b.font.empty()) format_set_font_name(f, b.font.c_str());
        if (b.size) format_set_font_size(f, b.size);
        if (b.colour) format_set_font_color(f, b.colour);
        if (b.bold) format_set_bold(f);
        if (b.align) format_set_align(f, b.align);
        if (b.shrink) format_set_shrink(f);
        if (b.wrap) format_set_text_wrap(f);
        if (!b.numberFormat.empty()) format_set_num_format(f, b.numberFormat.c_str());
        if (b.borders[0]) format_set_left(f, b.borders[0]);
        if (b.borders[1]) format_set_right(f, b.borders[1]);
        if (b.borders[2]) format_set_top(f, b.borders[2]);
        if (b.borders[3]) format_set_bottom(f, b.borders[3]);
        formats.push_back(f);
    }
    for (const BareSheet& s : bare.sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(book, s.name.c_str());
        for (const auto& [col, pixels] : s.columnPixels) worksheet_set_column_pixels(ws, col, col, pixels, nullptr);
        for (const auto& [row, points] : s.rowHeights) worksheet_set_row(ws, row, points, nullptr);
        // The merge writes an empty string into the range's first cell. A cell value written later
        // into that cell replaces it.
        for (const platform::CellRect& m : s.merges) worksheet_merge_range(ws, m.top, m.left, m.bottom, m.right, "", nullptr);
        for (const BareCell& c : s.cells) {
            lxw_format* f = c.format < 0 ? nullptr : formats[c.format];
            if (const auto* text = std::get_if<std::string>(&c.value)) {
                worksheet_write_string(ws, c.row, c.col, text->c_str(), f);
            } else if (const auto* number = std::get_if<double>(&c.value)) {
                worksheet_write_number(ws, c.row, c.col, *number, f);
            } else if (f) {
                worksheet_write_blank(ws, c.row, c.col, f);
            }
        }
        if (s.fit) worksheet_fit_to_pages(ws, 1, 1);
        if (s.centre) worksheet_center_horizontally(ws);
        if (s.paper) worksheet_set_paper(ws, s.paper);
        if (s.landscape) worksheet_set_landscape(ws);
        // The lists are copied because each needs its 0 terminator appended while the BareSheet
        // stays const.
        std::vector<lxw_col_t> v = s.vBreaks;
        std::vector<lxw_row_t> h = s.hBreaks;
        if (!v.empty()) {
            v.push_back(0);
            worksheet_set_v_pagebreaks(ws, v.data());
        }
        if (!h.empty()) {
            h.push_back(0);
            worksheet_set_h_pagebreaks(ws, h.data());
        }
        if (!s.gridlines) worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
        for (const platform::SheetPicture& p : s.pictures)
            worksheet_insert_image_buffer(ws, p.row, p.col, reinterpret_cast<const unsigned char*>(p.data.constData()),
                                          static_cast<size_t>(p.data.size()));
    }
    // The file is written only at close, so this is where a write failure shows; it ends the
    // bench.
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::fprintf(stderr, "the bare workbook could not be written\n");
        std::exit(1);
    }
}

// The model the export writes, with the PNG bytes the export inserts.
platform::Workbook exportedModel(TForm1& f) {
    f.Button32Click();
    // CircuitBitmaps is copied between Button32Click and Button33Click, so the pictures are those
    // present after the first command.
    const std::vector<TForm1::CircuitBitmap> bitmaps = f.CircuitBitmaps;
    f.Button33Click();
    const char* anchors[] = {"B11", "B32", "O9"};
    // At most three bitmaps are placed, on the second sheet, at the anchors in order. Any further
    // bitmaps are left out.
    return excel::buildWorkbook(workbookRecord(f), {}, [&](platform::Worksheet& second, excel::ProgressSteps&) {
        for (std::size_t i = 0; i < bitmaps.size() && i < 3; ++i)
            second.insertPicture(second.range(QLatin1String(anchors[i])), bitmaps[i].png);
    });
}

void exportRow() {
    // The temporary folder and every workbook in it are removed when this function returns.
    QTemporaryDir folder;
    platform::setDocumentsFolderForTesting(folder.path());
    // The opener is replaced by one that opens nothing and reports success, so each export ends
    // without starting another program.
    platform::setOpenerForTesting([](const QString&) { return true; });
    // The model is built and converted once, outside the timed runs.
    const BareBook bare = bareBookOf(exportedModel(*Form1));
    const std::string barePath = QDir(folder.path()).filePath(QStringLiteral("bare.xlsx")).toStdString();
    const auto removeExported = [&] {
        QDir dir(folder.path());
        // The filter also matches bare.xlsx, so both sides always write into an empty folder.
        for (const QString& name : dir.entryList({QStringLiteral("*.xlsx")}, QDir::Files)) dir.remove(name);
    };
    printRow(timed({"export (Excel1Click)", "bare libxlsxwriter", [] { Form1->Excel1Click(); },
                    [&] { writeBare(bare, barePath); }, 10, "≤ 2 ×"},
                   removeExported));
    // Resets both hooks before the temporary folder goes away.
    platform::setOpenerForTesting({});
    platform::setDocumentsFolderForTesting(std::nullopt);
}

// The screen's pictures are painted when shown: both sides end with their
// pictures as the screen would show them.
void showPictures() {
    // The result of image() is discarded; the call itself paints the picture.
    for (const platform::Picture* p : {Form1->Image2, Form1->Image14, Form1->Image16}) p->image();
}

void openRow(platform::ScriptedResponder& responder) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("bench.bvd"));
    // Any file dialog is answered with the path and accepted. Any other dialog gets 0, which is
    // QDialog::Rejected.
    responder.script([path](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        if (!dialog) return 0;
        dialog->selectFile(path);
        return static_cast<int>(QDialog::Accepted);
    });
    // Runs once before the timing, through the scripted dialog, so bench.bvd exists for every
    // open.
    Form1->Button2Click();
    // 20 rounds. Both sides end with showPictures, so painting is counted on each side.
    printRow(timed({"open a project (openProject)", "Button12 + 21 + 22Click",
                    [&] {
                        Form1->openProject(path);
                        showPictures();
                    },
                    [] {
                        Form1->Button12Click();
                        Form1->Button21Click();
                        Form1->Button22Click();
                        showPictures();
                    },
                    20, "≤ 1.5 ×"}));
}

}  // namespace

void printTable(platform::ScriptedResponder& responder, const Figure& print) {
    // The header's widths line up with the columns printRow prints.
    std::printf("%-46s %12s %12s %9s   %s\n", "figure / baseline (medians; ratio: of the pairs)", "program", "baseline",
                "ratio", "goal");
    // The rows are printed in this order: start-up and memory, export, open, then the print figure
    // passed in.
    startupRows();
    exportRow();
    openRow(responder);
    printRow(timed(print));
}

}  // namespace figures
