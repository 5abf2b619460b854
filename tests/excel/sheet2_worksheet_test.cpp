// The second worksheet, judged through the written file: the circuit data
// boxes of every pattern and configuration, the fixed frame, the detail pane
// of each pattern, the result table with its colours and formats, the note
// above it, and the progress steps of every case.
#include "excel/workbook_export.h"
#include "mainwindow/BREVALD.h"
#include "mainwindow/page_records.h"
#include "workbook_reader.h"

#include <gtest/gtest.h>
#include <QSignalBlocker>

#include <map>
#include <vector>

namespace {

// Turns a UTF-8 literal into a QString, so the Japanese texts compare by content.
QString q(const char* text) { return QString::fromUtf8(text); }

enum class Pattern { A, B };
// The order matters: a configuration's value minus one picks its radio button in configure, and
// its value picks its name in nameOf.
enum class Configuration { None, HvL1C1, HvL2C2, HvL1C2, LvL1C1, TwelvePulse };

// The returned pointer points into one static string and holds only until the next call; every
// caller hands it at once to SCOPED_TRACE or to a std::string, and both copy it.
const char* nameOf(Pattern p, Configuration c) {
    static const char* const configurations[] = {"none", "HvL1C1", "HvL2C2", "HvL1C2", "LvL1C1", "TwelvePulse"};
    static std::string name;
    name = std::string(p == Pattern::A ? "A " : "B ") + configurations[int(c)];
    return name.c_str();
}

// The second worksheet, counted from 1 as the reader counts.
constexpr int sheet2 = 2;
constexpr int colI = 9;
constexpr int colL = 12;
constexpr int colN = 14;
constexpr int colAB = 28;

// Each test starts with sheet 2 required and all fourteen circuit inputs filled; configure then
// picks the pattern and the configuration.
class Sheet2WorksheetTest : public ::testing::Test {
public:
    Sheet2WorksheetTest() {
        // Showing the panel makes the export write the second worksheet; with it hidden, the last
        // test shows that worksheet staying empty.
        form.Panel44->show();
        fillInputs();
    }

    // Sets the pattern and checks the configuration's radio button (none at
    // all for None) without running the steps a click would run.
    void configure(Pattern pattern, Configuration c) {
        // 0 selects pattern A and 1 selects pattern B; the panel is visible only for A.
        form.KEISAN_AB = pattern == Pattern::A ? 0 : 1;
        form.Panel82->setVisible(pattern == Pattern::A);
        QRadioButton* radios[] = {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4,
                                  form.RadioButton5};
        // Exclusivity is switched off first, because Qt does not let setChecked(false) uncheck a
        // checked auto-exclusive radio button; the blockers keep the toggle handlers from running.
        for (QRadioButton* radio : radios) {
            const QSignalBlocker blocker(radio);
            radio->setAutoExclusive(false);
            radio->setChecked(false);
        }
        // For None, every button stays unchecked.
        if (c != Configuration::None) {
            const QSignalBlocker blocker(radios[int(c) - 1]);
            radios[int(c) - 1]->setChecked(true);
        }
        // Exclusivity is restored so the form behaves as usual afterwards.
        for (QRadioButton* radio : radios) radio->setAutoExclusive(true);
    }

    void fillInputs() {
        // Each input text shows up in a box: 12.5 as the breaking current in J13, 300 and 7.02 as
        // Qc and Qv of the capacitor, 6 as the reactor, and Edit20 to Edit23 as the two
        // transformers of the 12-pulse layout.
        const std::pair<QLineEdit*, const char*> inputs[] = {
            {form.Edit10, "12.5"}, {form.Edit11, "0.35"}, {form.Edit12, "6"},    {form.Edit13, "300"},
            {form.Edit14, "500"},  {form.Edit15, "7.02"}, {form.Edit16, "100"},  {form.Edit17, "6.6"},
            {form.Edit18, "13"},   {form.Edit19, "4.5"},  {form.Edit20, "1000"}, {form.Edit21, "5.5"},
            {form.Edit22, "750"},  {form.Edit23, "5.0"},
        };
        for (const auto& [edit, text] : inputs) edit->setText(q(text));
    }

    // Builds without saving; it is used where only the reported positions matter.
    platform::Workbook buildOnly() {
        positions.clear();
        return excel::buildWorkbook(workbookRecord(form), [this](int position) { positions.push_back(position); });
    }
    // Saves into the fixture's folder and reads the file back, so the checks judge the written
    // file.
    ReadWorkbook build() { return saveAndRead(buildOnly(), folder); }

    // The non-empty values of a block of the second worksheet, by cell, with
    // its columns counted from 1 (A) to 28 (AB).
    static std::map<QString, QString> valuesIn(const ReadWorkbook& read, int firstCol, int lastCol, int top,
                                               int bottom) {
        // Keeps a cell only when its stored value is non-empty, but records the text shown through
        // its number format, so a number 6 in the format "0" appears as "6".
        std::map<QString, QString> values;
        for (int col = firstCol; col <= lastCol; ++col)
            for (int row = top; row <= bottom; ++row) {
                const QString at = columnName(col) + QString::number(row);
                if (!read.value(sheet2, at).isEmpty()) values[at] = read.shown(sheet2, at);
            }
        return values;
    }
    static QString columnName(int col) {
        // Covers 1 to 52: 1 gives "A", 26 gives "Z", 27 gives "AA" and 28 gives "AB".
        return col <= 26 ? QString(QChar(u'A' + col - 1)) : QStringLiteral("A") + QChar(u'A' + col - 27);
    }

    TForm1 form;
    QTemporaryDir folder;
    std::vector<int> positions;
};

using Values = std::map<QString, QString>;

// Builds an expected map from literals; a repeated cell keeps the later text.
Values values(std::initializer_list<std::pair<const char*, const char*>> list) {
    Values v;
    for (const auto& [cell, text] : list) v[QString::fromLatin1(cell)] = q(text);
    return v;
}

QString font(const ReadWorkbook& read, const char* cell, const char* key) {
    const QJsonValue v = read.font(sheet2, QString::fromLatin1(cell))[QLatin1String(key)];
    // Turns a font value into text: a number prints as QString::number gives it (9 as "9"), a flag
    // as "1" or "0", anything else as its string, and a missing key as an empty string.
    return v.isDouble() ? QString::number(v.toDouble()) : v.isBool() ? QString::number(v.toBool()) : v.toString();
}
QString attr(const ReadWorkbook& read, const char* cell, const char* key) {
    const QJsonValue v = read.cell(sheet2, QString::fromLatin1(cell))[QLatin1String(key)];
    // Does the same for cell attributes, with flags as "1" or "0".
    return v.isBool() ? QString::number(v.toBool()) : v.toString();
}
QString border(const ReadWorkbook& read, const char* cell, const char* edge) {
    return read.border(sheet2, QString::fromLatin1(cell), edge);
}

// The ARGB colour expected for the box titles and the bold formula labels.
const char* const navy = "FF000080";

}  // namespace

TEST_F(Sheet2WorksheetTest, CircuitDataBoxesPerPatternAndConfiguration) {
    // The breaking-current box, present in every case.
    const Values shortCircuit = values({{"L11", "(Is)"}, {"J12", "遮断容量"}, {"J13", "12.5"}, {"L13", "kA"}});
    // Pattern B shows these same boxes for every configuration except the 12-pulse one.
    const Values patternB = values({
        {"L14", "(Za)"},
        {"J15", "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ"},
        {"J16", "0.35"},
        {"L16", "％"},
        {"L18", "(XLH)"},
        {"J19", "リアクトル"},
        {"J20", "6"},
        {"L20", "％"},
        {"L22", "(PCH)"},
        {"J23", "コンデンサ"},
        {"J24", "300"},
        {"L24", "Kvar"},
    });
    // Both patterns show these two transformer boxes for the 12-pulse configuration.
    const Values twelvePulse = values({
        {"L15", "(PT,%X)"},
        {"J16", "No.1 動力変圧器"},
        {"J17", "1000"},
        {"L17", "kVA"},
        {"J18", "5.5"},
        {"L18", "％"},
        {"L20", "(PT,%X)"},
        {"J21", "No.2 動力変圧器"},
        {"J22", "750"},
        {"L22", "kVA"},
        {"J23", "5.0"},
        {"L23", "％"},
    });
    struct Case {
        Pattern pattern;
        Configuration configuration;
        Values boxes;  // after the breaking current
    };
    const Case cases[] = {
        {Pattern::A, Configuration::HvL1C1,
         values({
             {"L18", "(％L)"},
             {"J19", "リアクトル"},
             {"J20", "6"},
             {"L20", "％"},
             {"L21", "(Qc,Qv)"},
             {"J22", "コンデンサ"},
             {"J23", "Qc  300"},
             {"L23", "Kvar"},
             {"J24", "Qv  7.02"},
             {"L24", "kV"},
         })},
        {Pattern::A, Configuration::HvL2C2,
         values({
             {"L16", "(％L)"},    {"J17", "No.1 リアクトル"},
             {"J18", "6"},        {"L18", "％"},
             {"L19", "(Qc,Qv)"},  {"J20", "No.1 コンデンサ"},
             {"J21", "Qc  300"},  {"L21", "Kvar"},
             {"J22", "Qv  7.02"}, {"L22", "kV"},
             {"L23", "(％L)"},    {"J24", "No.2 リアクトル"},
             {"J25", "13"},       {"L25", "％"},
             {"L26", "(Qc,Qv)"},  {"J27", "No.2 コンデンサ"},
             {"J28", "Qc  100"},  {"L28", "Kvar"},
             {"J29", "Qv  6.6"},  {"L29", "kV"},
         })},
        {Pattern::A, Configuration::HvL1C2,
         values({
             {"L16", "(％L)"},
             {"J17", "リアクトル"},
             {"J18", "6"},
             {"L18", "％"},
             {"L19", "(Qc,Qv)"},
             {"J20", "No.1 コンデンサ"},
             {"J21", "Qc  300"},
             {"L21", "Kvar"},
             {"J22", "Qv  7.02"},
             {"L22", "kV"},
             {"L23", "(Qc,Qv)"},
             {"J24", "No.2 コンデンサ"},
             {"J25", "Qc  100"},
             {"L25", "Kvar"},
             {"J26", "Qv  6.6"},
             {"L26", "kV"},
         })},
        {Pattern::A, Configuration::LvL1C1,
         values({
             {"L15", "(PT,%X)"},
             {"J16", "動力変圧器"},
             {"J17", "500"},
             {"L17", "kVA"},
             {"J18", "4.5"},
             {"L18", "％"},
             {"L20", "(％L)"},
             {"J21", "リアクトル"},
             {"J22", "6"},
             {"L22", "％"},
             {"L23", "(Qc,Qv)"},
             {"J24", "コンデンサ"},
             {"J25", "Qc  300"},
             {"L25", "Kvar"},
             {"J26", "Qv  7.02"},
             {"L26", "kV"},
         })},
        {Pattern::A, Configuration::None,
         values({
             {"L20", "(％L)"},
             {"J21", "リアクトル"},
             {"J22", "6"},
             {"L22", "％"},
             {"L23", "(Qc,Qv)"},
             {"J24", "コンデンサ"},
             {"J25", "Qc  300"},
             {"L25", "Kvar"},
             {"J26", "Qv  7.02"},
             {"L26", "kV"},
         })},
        {Pattern::A, Configuration::TwelvePulse, twelvePulse},
        {Pattern::B, Configuration::HvL1C1, patternB},
        {Pattern::B, Configuration::HvL2C2, patternB},
        {Pattern::B, Configuration::HvL1C2, patternB},
        {Pattern::B, Configuration::LvL1C1, patternB},
        {Pattern::B, Configuration::None, patternB},
        {Pattern::B, Configuration::TwelvePulse, twelvePulse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.pattern, c.configuration));
        configure(c.pattern, c.configuration);
        const ReadWorkbook read = build();
        Values expected = shortCircuit;
        expected.insert(c.boxes.begin(), c.boxes.end());
        // The area I8:L42 must hold exactly these values, the expected boxes and nothing else.
        EXPECT_EQ(valuesIn(read, colI, colL, 8, 42), expected);
        // The figures are numbers, the captions, titles, units and prefixed
        // capacitor rows texts.
        for (const auto& [cell, text] : expected)
            EXPECT_EQ(read.type(sheet2, cell), excel::cellNumber(text) ? q("n") : q("s")) << cell.toStdString();
    }
}

TEST_F(Sheet2WorksheetTest, BoxesAreFramedAndTheirValuesPlaced) {
    // The tallest layout: four boxes, the last one closed at the top of row 30.
    configure(Pattern::A, Configuration::HvL2C2);
    ReadWorkbook read = build();
    const char* const medium = "medium";
    const char* const thin = "thin";
    // Each entry gives a cell, an edge and a line weight; medium lines outline a box and thin
    // lines divide it.
    const std::tuple<const char*, const char*, const char*> edges[] = {
        {"J12", "top", medium},   {"L12", "top", medium},   {"J14", "top", medium},  // short-circuit box
        {"I12", "right", medium}, {"I13", "right", medium}, {"L13", "right", medium},
        {"J13", "top", thin},     {"K13", "right", thin},   {"J17", "top", medium},
        {"J18", "top", thin},     {"K18", "right", thin},  // No.1 reactor
        {"J19", "top", medium},   {"I17", "right", medium}, {"I18", "right", medium},
        {"J21", "top", thin},     {"J22", "top", thin},     {"K22", "right", thin},  // No.1 capacitor
        {"L22", "right", medium}, {"J23", "top", medium},   {"J30", "top", medium},
        {"L30", "top", medium},   {"I29", "right", medium},  // No.2 capacitor
        {"L29", "right", medium}, {"K29", "right", thin},
    };
    for (const auto& [cell, edge, weight] : edges)
        EXPECT_EQ(border(read, cell, edge), q(weight)) << cell << " " << edge;
    // Nothing outside the boxes: no line under row 30, none beside the captions.
    EXPECT_EQ(border(read, "J31", "top"), QString());
    EXPECT_EQ(border(read, "I19", "right"), QString());
    EXPECT_EQ(border(read, "L16", "right"), QString());

    EXPECT_EQ(attr(read, "L16", "align"), q("right"));   // caption
    EXPECT_EQ(attr(read, "J17", "align"), q("center"));  // title
    EXPECT_EQ(font(read, "J17", "color"), q(navy));
    EXPECT_EQ(attr(read, "J18", "align"), q("center"));  // reactor value
    EXPECT_EQ(attr(read, "J21", "align"), q("right"));   // "Qc  "
    EXPECT_EQ(attr(read, "J22", "align"), q("right"));   // "Qv  "
    EXPECT_EQ(attr(read, "L21", "align"), q("center"));  // unit
    const QStringList merges = read.strings(sheet2, "merges");
    for (const char* m : {"J12:L12", "J13:K13", "J17:L17", "J18:K18", "J21:K21", "J22:K22", "J29:K29"})
        EXPECT_TRUE(merges.contains(QLatin1String(m))) << m;

    // Empty inputs are no failure: a capacitor row keeps its prefix, the
    // short-circuit value stays empty, and the boxes keep their lines.
    for (QLineEdit* edit : {form.Edit10, form.Edit13, form.Edit15}) edit->clear();
    configure(Pattern::A, Configuration::HvL1C1);
    read = build();
    EXPECT_EQ(read.value(sheet2, "J13"), QString());
    EXPECT_EQ(read.value(sheet2, "J23"), q("Qc  "));
    EXPECT_EQ(read.value(sheet2, "J24"), q("Qv  "));
    EXPECT_EQ(border(read, "J14", "top"), q(medium));
    EXPECT_EQ(border(read, "J25", "top"), q(medium));

    // Pattern B: the capacity alone, centred.
    configure(Pattern::B, Configuration::HvL1C1);
    // Restores the capacity cleared above, so pattern B's box has a value to show.
    form.Edit13->setText(q("300"));
    read = build();
    EXPECT_EQ(read.value(sheet2, "J24"), q("300"));
    // Pattern B writes the capacity alone in J24 and centres it, where pattern A puts "Qc  "
    // before it and aligns it right.
    EXPECT_EQ(attr(read, "J24", "align"), q("center"));
}

TEST_F(Sheet2WorksheetTest, FrameHeaderAndReceptionBoxPerCase) {
    struct Case {
        const char* name;
        // Each case changes only the form; configure and build follow in the loop.
        std::function<void(TForm1&)> setUp;
        Values cells;
    };
    const Case cases[] = {
        {"filled",
         [](TForm1& f) {
             f.Edit1->setText(q("株式会社サンプル"));
             f.ComboBox2->setCurrentText(q("工場"));
             f.ComboBox1->setCurrentText(q("22kV"));
             // The separator stays in what a reader sees: Q4 shows "1,200" and is a number.
             f.Edit3->setText(q("1,200"));
             f.Edit4->setText(q("1.0"));
             f.Edit5->setText(q("2025/07/25"));
             f.Edit6->setText(q("3-1"));
             f.Edit7->setText(q("2025/08/01"));
         },
         values({{"D4", "株式会社サンプル"},
                 {"I4", "工場"},
                 {"L4", "22"},
                 {"N4", "kV"},
                 {"Q4", "1,200"},
                 {"S4", "kW"},
                 {"V4", "1.0"},
                 {"Z2", "2025/07/25"},
                 {"Z3", "3-1"},
                 {"Z4", "2025/08/01"}})},
        {"empty",
         [](TForm1& f) {
             for (QLineEdit* e : {f.Edit1, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7}) e->clear();
             // With 6.6kV, L4 holds the number 6.6 even when the other fields are empty.
             f.ComboBox1->setCurrentText(q("6.6kV"));
         },
         values({{"D4", ""},
                 {"L4", "6.6"},
                 {"Q4", ""},
                 {"V4", ""},
                 {"Z2", "　　年　　月　　日"},
                 {"Z3", ""},
                 {"Z4", "　　年　　月　　日"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(form);
        configure(Pattern::A, Configuration::HvL1C1);
        const ReadWorkbook read = build();
        // The figures are numbers shown as typed, the other texts strings.
        for (const auto& [cell, text] : c.cells) {
            // Compared as shown, so a number reads through its format.
            EXPECT_EQ(read.shown(sheet2, cell), text) << cell.toStdString();
            // Empty cells have no type worth checking.
            if (!text.isEmpty()) {
                EXPECT_EQ(read.type(sheet2, cell), excel::cellNumber(text) ? q("n") : q("s")) << cell.toStdString();
            }
        }
        // Only the filled case has "22" in L4; there the voltage, the power and the correction
        // factor must all be numbers.
        if (c.cells.at(q("L4")) == u"22") {
            for (const char* cell : {"L4", "Q4", "V4"}) EXPECT_EQ(read.type(sheet2, cell), q("n")) << cell;
        }
    }

    // Built after the loop with the form as the empty case left it; the fixed pieces below do not
    // depend on the inputs.
    const ReadWorkbook read = build();
    const Values fixed = values({
        {"AB1", "<様式-2>"},
        {"X2", "申込年月日"},
        {"X3", "受付№      "},
        {"X4", "受付年月日"},
        {"C1", "高調波流出電流計算書（その２）"},
        {"A4", "お客さま名"},
        {"H4", "業　種"},
        {"J4", "受電電圧"},
        {"O4", "契約電力相当値"},
        {"T4", "補正率β"},
        {"A6", "構内単線結線図"},
        {"D6", "〔"},
        {"L6", "〕"},
        {"N6", "高調波流出電流の詳細計算と抑制対策の検討"},
        {"Q6", "〔"},
        {"AB6", "〕"},
        {"E7", "電気定数等，計算に必要な情報を必ず記載する。"},
        {"R7", "高調波流出電流の計算過程を具体的に記載する。"},
        {"B10", "【単線結線図】"},
        {"B31", "【等価回路】"},
        {"T43", "5次"},
        {"Z43", "23次"},
        {"AA43", "25次"},
        {"N44", "計算書(その1)の高調波流出電流 [mA]"},
        {"N47", "対策要否判定"},
        {"A48", "（注）本様式により難い場合は，別の様式を用いてもよい。"},
    });
    for (const auto& [cell, text] : fixed) EXPECT_EQ(read.value(sheet2, cell), text) << cell.toStdString();

    // Sizes, alignment, wrapping and shrinking of the fixed pieces.
    const std::pair<const char*, const char*> sizes[] = {{"A1", "9"},  {"C1", "14"},  {"O4", "8"}, {"A6", "8"},
                                                         {"D6", "20"}, {"E6", "8"},   {"N6", "8"}, {"AB6", "20"},
                                                         {"B10", "9"}, {"AB49", "9"}, {"T44", "9"}};
    for (const auto& [cell, size] : sizes) EXPECT_EQ(font(read, cell, "size"), q(size)) << cell;
    EXPECT_EQ(font(read, "AB49", "name"), q("ＭＳ Ｐ明朝"));
    // The page ends at AB49: there is no cell right of AB and none below row 49.
    EXPECT_FALSE(read.has(sheet2, "AC1"));
    EXPECT_FALSE(read.has(sheet2, "A50"));
    EXPECT_EQ(attr(read, "AB1", "align"), q("right"));
    EXPECT_EQ(attr(read, "Z2", "align"), q("center"));
    EXPECT_EQ(attr(read, "Q4", "align"), q("justify"));
    EXPECT_EQ(attr(read, "L6", "align"), q("right"));
    EXPECT_EQ(attr(read, "N44", "align"), QString());
    EXPECT_EQ(attr(read, "W47", "align"), q("center"));
    // Flags read through attr come back as "1" or "0".
    EXPECT_EQ(attr(read, "N6", "wrap"), q("1"));
    EXPECT_EQ(attr(read, "D4", "shrink"), q("1"));
    EXPECT_EQ(attr(read, "O4", "shrink"), q("1"));
    EXPECT_EQ(attr(read, "L4", "shrink"), q("0"));
    // No range is merged twice.
    const QStringList merges = read.strings(sheet2, "rawMerges");
    EXPECT_EQ(QSet<QString>(merges.begin(), merges.end()).size(), merges.size());
    for (const char* m :
         {"C1:V3", "Z2:AB2", "A4:C4", "D4:G4", "L4:M4", "Q4:R4", "T4:U4", "N6:P7", "AB6:AB7", "AA43:AB43", "AA47:AB47"})
        EXPECT_TRUE(merges.contains(QLatin1String(m))) << m;
    // These ranges look like blocks but stay unmerged.
    for (const char* notMerged : {"E6:K6", "N44:S44"}) EXPECT_FALSE(merges.contains(QLatin1String(notMerged)));

    // Frame lines; a later setting of an edge replaces an earlier one.
    const std::tuple<const char*, const char*, const char*> edges[] = {
        {"A4", "left", "thin"},   {"V4", "right", "thin"},   {"M4", "top", "thin"},    {"M4", "bottom", "thin"},
        {"K4", "right", "hair"},  {"P4", "right", "hair"},   {"U4", "right", "hair"},  {"S4", "right", "thin"},
        {"X3", "left", "thin"},   {"AB4", "right", "thin"},  {"Z2", "top", "thin"},    {"AA4", "bottom", "thin"},
        {"Z3", "top", "hair"},    {"Y3", "right", "hair"},   {"A30", "left", "thin"},  {"AB30", "right", "thin"},
        {"P6", "top", "thin"},    {"P47", "bottom", "thin"}, {"B6", "bottom", "thin"}, {"C6", "right", "thin"},
        {"M30", "right", "thin"}, {"O7", "bottom", "thin"},  {"P7", "right", "thin"},  {"N45", "left", "thin"},
        {"W43", "top", "thin"},   {"W43", "bottom", "thin"}, {"W45", "right", "hair"}, {"S45", "right", "thin"},
        {"AB46", "top", "hair"},
    };
    for (const auto& [cell, edge, weight] : edges)
        EXPECT_EQ(border(read, cell, edge), q(weight)) << cell << " " << edge;
    // The merged pairs L4:M4 and Q4:R4 have no right line in any of their cells.
    for (const char* cell : {"M4", "R4", "L4"}) EXPECT_EQ(border(read, cell, "right"), QString()) << cell;
    EXPECT_EQ(border(read, "AA45", "right"), QString());  // the 25th order closes at the frame only

    // The page: name, widths, heights, one landscape A4 page with its breaks.
    const QJsonObject s = read.sheet(sheet2);
    EXPECT_EQ(s[QStringLiteral("name")].toString(), q("高調波流出電流計算書（その２）"));
    // Widths in units for A to AB; column A has 2 units, so 2 × 8 + 5 = 21 pixels.
    const int units[] = {2, 3, 5, 2, 9, 5, 5, 5, 10, 3, 2, 6, 1, 5, 6, 4, 2, 4, 3, 6, 5, 5, 5, 5, 5, 5, 3, 2};
    const QJsonObject widths = s[QStringLiteral("widths")].toObject();
    EXPECT_EQ(widths.size(), 28);
    for (int col = 1; col <= 28; ++col) {
        const QString letter = columnName(col);
        EXPECT_EQ(qRound(widths[letter].toDouble() * 7), units[col - 1] * 8 + 5) << letter.toStdString();
    }
    const QJsonObject heights = s[QStringLiteral("heights")].toObject();
    // All 49 rows are 12 points high.
    EXPECT_EQ(heights.size(), 49);
    for (int row = 1; row <= 49; ++row) EXPECT_EQ(heights[QString::number(row)].toDouble(), 12.0) << row;
    EXPECT_TRUE(s[QStringLiteral("fitToPage")].toBool());
    EXPECT_EQ(s[QStringLiteral("paperSize")].toInt(), 9);
    EXPECT_EQ(s[QStringLiteral("orientation")].toString(), QStringLiteral("landscape"));
    EXPECT_TRUE(s[QStringLiteral("centerHorizontally")].toBool());
    EXPECT_EQ(s[QStringLiteral("colBreaks")].toArray(), QJsonArray{24});
    EXPECT_EQ(s[QStringLiteral("rowBreaks")].toArray(), QJsonArray{49});

    // The 12-pulse case has no equivalent circuit.
    configure(Pattern::A, Configuration::TwelvePulse);
    const ReadWorkbook twelve = build();
    EXPECT_EQ(twelve.value(sheet2, "B10"), q("【単線結線図】"));
    // Only the equivalent-circuit heading is dropped; the one-line-diagram heading remains.
    EXPECT_EQ(twelve.value(sheet2, "B31"), QString());
}

TEST_F(Sheet2WorksheetTest, PatternAWritesOnlyItsMethodLineInTheDetailPane) {
    struct Case {
        Configuration configuration;
        const char* method;
        const char* note;
    };
    // The note written above the table in O42.
    const char* const note = "※詳細計算した高調波流出電流の判定は下記になります。";
    const Case cases[] = {
        {Configuration::HvL1C1, "※計算方法【Ω法】", note},
        {Configuration::LvL1C1, "※計算方法【％法】", note},
        {Configuration::TwelvePulse, "※計算方法【Ω法】", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(Pattern::A, c.configuration));
        configure(Pattern::A, c.configuration);
        const ReadWorkbook read = build();
        // Only the explanation line and the method line, plus the note where there is one, may
        // stand in N8:AB42.
        Values expected = values({{"O8", "（第5次高調波を例とした説明）"}, {"Y8", c.method}});
        if (*c.note) expected[QStringLiteral("O42")] = q(c.note);
        EXPECT_EQ(valuesIn(read, colN, colAB, 8, 42), expected);
        EXPECT_EQ(font(read, "O42", "color"), q("FF0000FF"));
        // O24 stays at 9 points here; in pattern B the same cell is 12 points.
        EXPECT_EQ(font(read, "O24", "size"), q("9"));
    }
}

TEST_F(Sheet2WorksheetTest, PatternBFormulaWithTheNumbersOfTheFifthOrder) {
    configure(Pattern::B, Configuration::HvL1C1);
    // In becomes the number in Z27, shown as "1,351" through "#,###"; ratio and in are copied as
    // texts into R33; reduced becomes the number in R36, shown as "1,166".
    form.patternBFormula.in = q("1351.3");
    form.patternBFormula.ratio = q("0.123");
    form.patternBFormula.reduced = q("1,166");
    ReadWorkbook read = build();

    // The figures come from the inputs: 6 from the reactor, 300 from the capacity and 0.35 from
    // the impedance, while 5 is the order.
    const Values expected = values({
        {"O10", "○対策が必要となった５次についてのみコンデンサによる抑制効果を計算する。"},
        {"O11", "　力率改善用コンデンサが１次側に設置されている場合、系統に流出する電流Ｉｎ’（ｍＡ）は"},
        {"O12", "　次式により求める。"},
        {"R25", "     ("},
        {"S25", "5"},
        {"T25", "6"},
        {"T26", "100"},
        {"U25", "－"},
        {"V25", "1"},
        {"V26", "5"},
        {"W25", ") ×"},
        {"X25", "10,000"},
        {"X26", "300"},
        {"N27", "In'="},
        {"Y27", "×"},
        {"Z27", "1,351"},
        {"O29", "5"},
        {"P29", "0.35"},
        {"P30", "100"},
        {"R29", "＋ ("},
        {"S29", "5"},
        {"T29", "6"},
        {"T30", "100"},
        {"U29", "－"},
        {"V29", "1"},
        {"V30", "5"},
        {"W29", ") ×"},
        {"X29", "10,000"},
        {"X30", "300"},
        {"P33", "In' ="},
        {"R33", "  0.123 ×　1351.3   (mA)"},
        {"P36", "In' ="},
        {"R36", "1,166"},
        {"U36", "( mA )"},
        {"O42", "※詳細計算した高調波流出電流の判定は下記になります。"},
    });
    EXPECT_EQ(valuesIn(read, colN, colAB, 8, 42), expected);

    // In and In' are numbers shown without decimals; the other figures are
    // numbers shown as their texts; the signs and the ratio line are texts.
    EXPECT_EQ(read.type(sheet2, "Z27"), q("n"));
    EXPECT_EQ(attr(read, "Z27", "format"), q("#,###"));
    EXPECT_EQ(read.type(sheet2, "R36"), q("n"));
    EXPECT_EQ(attr(read, "R36", "format"), q("#,###"));
    // Each figure keeps the format of its text: "10,000" gives "#,##0", "6" and "5" give "0", and
    // "0.35" gives "0.00".
    for (const auto& [cell, format] : {std::pair{"X25", "#,##0"}, {"T25", "0"}, {"P29", "0.00"}, {"V26", "0"}}) {
        EXPECT_EQ(read.type(sheet2, cell), q("n")) << cell;
        EXPECT_EQ(attr(read, cell, "format"), q(format)) << cell;
    }
    for (const char* cell : {"R25", "U25", "W25", "R29", "R33"}) {
        EXPECT_EQ(read.type(sheet2, cell), q("s")) << cell;
        EXPECT_EQ(attr(read, cell, "format"), q("General")) << cell;
    }

    // The look of the block: 12 points centred unless a piece says otherwise.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> looks[] = {
        // cell, size, bold, colour, alignment
        {"O24", "12", "0", "", "center"},
        {"T25", "12", "0", "", "center"},
        {"X25", "10", "0", "", "center"},
        {"Z27", "12", "0", "", "justify"},
        {"N27", "14", "1", navy, "right"},
        {"P33", "16", "1", navy, "right"},
        {"R33", "12", "0", "FF000000", "justify"},
        {"R36", "16", "1", navy, "center"},
        {"Z41", "12", "0", "", "center"},
        {"AA27", "9", "0", "", "justify"},  // the merge of Z27 outside the block
        {"AA30", "9", "0", "", ""},
        {"N26", "9", "0", "", ""},
    };
    for (const auto& [cell, size, bold, colour, align] : looks) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(font(read, cell, "size"), q(size));
        EXPECT_EQ(font(read, cell, "bold"), q(bold));
        EXPECT_EQ(font(read, cell, "color"), q(colour));
        EXPECT_EQ(attr(read, cell, "align"), q(align));
    }
    // The fraction lines.
    for (const char* cell : {"T26", "V26", "X26", "P30", "Q30", "T30", "V30", "X30", "O28", "S28", "X28"})
        EXPECT_EQ(border(read, cell, "top"), q("thin")) << cell;
    // These cells have no line above them.
    for (const char* cell : {"T25", "S26", "U26", "W26", "Y28", "O30"})
        EXPECT_EQ(border(read, cell, "top"), QString()) << cell;
    const QStringList merges = read.strings(sheet2, "merges");
    for (const char* m : {"R25:R26", "S25:S26", "U25:U26", "W25:W26", "O29:O30", "P29:Q29", "P30:Q30", "R29:R30",
                          "Y27:Y28", "Z27:AA28", "N27:N28", "P33:Q34", "R33:X34", "P36:Q37", "R36:T37", "U36:U37"})
        EXPECT_TRUE(merges.contains(QLatin1String(m))) << m;
    // O28, S28 and X28 carry lines, but that row is not merged into one range.
    EXPECT_FALSE(merges.contains(QStringLiteral("O28:X28")));

    // Empty captions leave the fixed pieces of the ratio line.
    form.patternBFormula.in.clear();
    form.patternBFormula.ratio.clear();
    read = build();
    EXPECT_EQ(read.value(sheet2, "R33"), q("   ×　   (mA)"));
}

TEST_F(Sheet2WorksheetTest, PatternBInputsStandAsTypedWhereTheScreenShowsThemAsRead) {
    configure(Pattern::B, Configuration::HvL1C1);
    // Edit11 is empty, and Edit13 holds a single blank.
    form.Edit11->clear();
    form.Edit13->setText(q(" "));
    // Runs the screen's own calculation, which shows both inputs as 0.
    form.Button13Click();
    ASSERT_EQ(form.Label198->text(), q("0"));
    ASSERT_EQ(form.Label187->text(), q("0"));
    const ReadWorkbook read = build();
    // The workbook does not take the screen's 0: the empty impedance leaves P29 empty.
    EXPECT_EQ(read.value(sheet2, "P29"), QString());
    // The blank stays the text it was.
    EXPECT_EQ(read.value(sheet2, "X26"), q(" "));
    EXPECT_EQ(read.value(sheet2, "X30"), q(" "));
    // The reactor input 6 is still written.
    EXPECT_EQ(read.value(sheet2, "T25"), q("6"));
}

TEST_F(Sheet2WorksheetTest, InOfTheFifthOrderIsANumberWithOneDecimalOrTheTextAsItStands) {
    configure(Pattern::B, Configuration::HvL1C1);
    struct Case {
        const char* caption;
        const char* value;
        const char* type;
    };
    const Case cases[] = {
        {"1351.3", "1351.3", "n"},
        {"1,351.34", "1351.3", "n"},  // separators removed, one decimal
        {"0.0", "", ""},              // the mask shows no digit for zero: an empty cell
        {"", "", ""},                 // an empty caption reads as 0
        {"abc", "abc", "s"},          // no number: written as it stands, the export goes on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        form.patternBFormula.in = q(c.caption);
        const ReadWorkbook read = build();
        // The stored value is checked: "1,351.34" loses its separator, becomes 1351.34 and is kept
        // as 1351.3.
        EXPECT_EQ(read.value(sheet2, "Z27"), q(c.value));
        if (*c.type) {
            EXPECT_EQ(read.type(sheet2, "Z27"), q(c.type));
        }
        // The format is set whatever the caption holds.
        EXPECT_EQ(attr(read, "Z27", "format"), q("#,###"));
        // The rest of the worksheet is written after it.
        EXPECT_EQ(read.value(sheet2, "U36"), q("( mA )"));
        EXPECT_EQ(read.value(sheet2, "O42"), q("※詳細計算した高調波流出電流の判定は下記になります。"));
    }
}

TEST_F(Sheet2WorksheetTest, ResultTableFromTheSheet2Grid) {
    auto* grid = form.StringGrid4;
    // Four grid rows of eight orders each: rows 0 to 2 hold figures and row 3 holds verdicts.
    const char* const rows[4][8] = {
        {"1351.3", "800.0", "120.5", "90.0", "60.0", "40.0", "30.0", "20.0"},
        {"1,166", "700", "100", "80", "-", "30", "", "10"},
        {"1000.0", "750.0", "300.0", "200.0", "100.0", "90.0", "80.0", "70.0"},
        {"要", "否", "否", "否", "否", "否", "", "要"},
    };
    // Grid columns 1 to 8 hold the orders; column 0 is left alone.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 8; ++i) grid->setCell(1 + i, row, q(rows[row][i]));
    const char* const columns[] = {"T", "U", "V", "W", "X", "Y", "Z", "AA"};
    // Order i of grid row r lands in column T+i of row 44+r, e.g. the eighth order of row 3 lands
    // in AA47.
    const auto at = [&](int i, int row) { return QString::fromLatin1(columns[i]) + QString::number(44 + row); };

    configure(Pattern::B, Configuration::HvL1C1);
    // Unchecked, all eight orders are written.
    form.CheckBox6->setChecked(false);
    ReadWorkbook read = build();
    for (int i = 0; i < 8; ++i)
        for (int row = 0; row < 4; ++row) {
            const QString cell = at(i, row);
            SCOPED_TRACE(cell.toStdString());
            const QString text = q(rows[row][i]);
            const std::optional<excel::CellNumber> number = excel::cellNumber(text);
            if (row < 3) {
                // Rows 44 to 46 carry "#,###.0" even in cells holding a text or nothing.
                EXPECT_EQ(read.cell(sheet2, cell)[QStringLiteral("format")].toString(), q("#,###.0"));
                if (!text.isEmpty()) {
                    EXPECT_EQ(read.type(sheet2, cell), number ? q("n") : q("s"));
                }
                // A number is stored as its value, so "1,166" becomes 1166 and "800.0" becomes
                // 800; "-" stays a text.
                EXPECT_EQ(read.value(sheet2, cell), number ? QString::number(number->value, 'g', 15) : text);
            } else {
                EXPECT_EQ(read.value(sheet2, cell), text);
                const QString colour = read.font(sheet2, cell)[QStringLiteral("color")].toString();
                // Verdicts: 要 is red, 否 is black, and an empty cell has no colour.
                EXPECT_EQ(colour, text == u"要" ? q("FFFF0000") : text == u"否" ? q("FF000000") : QString());
            }
        }
    EXPECT_EQ(read.value(sheet2, "AB44"), QString());  // the 25th order stands in the merged AA:AB

    // Only the 5th and 7th orders: V44 to AA47 stay empty and uncoloured.
    form.CheckBox6->setChecked(true);
    read = build();
    for (int i = 0; i < 8; ++i)
        for (int row = 0; row < 4; ++row) {
            const QString cell = at(i, row);
            SCOPED_TRACE(cell.toStdString());
            if (i < 2) {
                // Every T and U cell has data in the grid, so none may be empty.
                EXPECT_FALSE(read.value(sheet2, cell).isEmpty());
            } else {
                EXPECT_EQ(read.value(sheet2, cell), QString());
                EXPECT_EQ(read.font(sheet2, cell)[QStringLiteral("color")].toString(), QString());
            }
        }
    // A written verdict keeps its colour.
    EXPECT_EQ(read.font(sheet2, "T47")[QStringLiteral("color")].toString(), q("FFFF0000"));
}

TEST_F(Sheet2WorksheetTest, TwelvePulseResultsComeFromItsGridAndOnlyFromACompleteRun) {
    // Fills the main result grid with 999.0, so any value read from it would show.
    for (int row = 0; row < 4; ++row)
        for (int col = 1; col <= 8; ++col) form.StringGrid4->setCell(col, row, q("999.0"));
    // Two orders of the 12-pulse grid, with four rows as in the main grid.
    const char* const rows[4][2] = {{"300.0", "200.0"}, {"192.5", "144.4"}, {"250.0", "180.0"}, {"否", "要"}};
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 2; ++i) form.StringGrid5->setCell(1 + i, row, q(rows[row][i]));
    form.CheckBox6->setChecked(false);  // the 12-pulse grid has no higher orders anyway

    for (const Pattern pattern : {Pattern::A, Pattern::B}) {
        for (const bool complete : {true, false}) {
            SCOPED_TRACE(std::string(nameOf(pattern, Configuration::TwelvePulse)) +
                         (complete ? " complete" : " stopped"));
            configure(pattern, Configuration::TwelvePulse);
            // Marks whether the 12-pulse calculation ran to its end.
            form.twelvePulseComplete = complete;
            const ReadWorkbook read = build();
            // The rows handed over from sheet 1 stand as they are.
            EXPECT_EQ(read.value(sheet2, "T44"), q("300"));
            EXPECT_EQ(read.value(sheet2, "U46"), q("180"));
            // Rows 45 and 47 come only from a complete run; otherwise they stay empty and the
            // verdict has no colour.
            EXPECT_EQ(read.value(sheet2, "T45"), complete ? q("192.5") : QString());
            EXPECT_EQ(read.value(sheet2, "U45"), complete ? q("144.4") : QString());
            EXPECT_EQ(read.value(sheet2, "T47"), complete ? q("否") : QString());
            EXPECT_EQ(read.value(sheet2, "U47"), complete ? q("要") : QString());
            EXPECT_EQ(read.font(sheet2, "U47")[QStringLiteral("color")].toString(),
                      complete ? q("FFFF0000") : QString());
            // Nothing is written beyond the first two orders for 12-pulse.
            for (const char* cell : {"V44", "W45", "Z46", "AA47"})
                EXPECT_EQ(read.value(sheet2, cell), QString()) << cell;
            // The note above the table is blue and empty.
            EXPECT_EQ(read.value(sheet2, "O42"), QString());
            EXPECT_EQ(read.font(sheet2, "O42")[QStringLiteral("color")].toString(), q("FF0000FF"));
        }
    }
}

TEST_F(Sheet2WorksheetTest, ProgressStepsOfEveryCase) {
    struct Case {
        Pattern pattern;
        Configuration configuration;
        int total;
    };
    // Pattern B gives 537 steps for every configuration except 12-pulse, which gives 526; pattern
    // A varies with the boxes drawn, e.g. 505 for the four boxes of HvL2C2 against 497 for HvL1C1.
    const Case cases[] = {
        {Pattern::A, Configuration::HvL1C1, 497},      {Pattern::A, Configuration::HvL2C2, 505},
        {Pattern::A, Configuration::HvL1C2, 501},      {Pattern::A, Configuration::LvL1C1, 501},
        {Pattern::A, Configuration::TwelvePulse, 494}, {Pattern::A, Configuration::None, 497},
        {Pattern::B, Configuration::HvL1C1, 537},      {Pattern::B, Configuration::HvL2C2, 537},
        {Pattern::B, Configuration::HvL1C2, 537},      {Pattern::B, Configuration::LvL1C1, 537},
        {Pattern::B, Configuration::TwelvePulse, 526}, {Pattern::B, Configuration::None, 537},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.pattern, c.configuration));
        configure(c.pattern, c.configuration);
        buildOnly();
        // At least two positions are needed to compare the last with the one before it.
        ASSERT_GE(positions.size(), 2u);
        EXPECT_EQ(positions.back(), c.total);
        // One step at a time, except the jump of 44 after the row heights of
        // the second worksheet; the last position is reported again.
        int jumps = 0;
        // Starts at the second report and stops before the last, which is the repeat checked
        // separately.
        for (std::size_t i = 1; i + 1 < positions.size(); ++i) {
            const int step = positions[i] - positions[i - 1];
            if (step == 44)
                ++jumps;
            else
                ASSERT_EQ(step, 1) << "at " << positions[i];
        }
        EXPECT_EQ(jumps, 1);
        EXPECT_EQ(positions[positions.size() - 1], positions[positions.size() - 2]);
    }

    // Without sheet 2 the second worksheet keeps its name and stays empty.
    form.Panel44->hide();
    const ReadWorkbook read = build();
    EXPECT_EQ(positions.back(), 356);
    EXPECT_EQ(read.sheet(sheet2)[QStringLiteral("name")].toString(), QStringLiteral("Sheet2"));
    EXPECT_TRUE(read.sheet(sheet2)[QStringLiteral("cells")].toObject().isEmpty());
}
