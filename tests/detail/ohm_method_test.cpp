// The ohm-method sections of the detailed page of pattern A: the formulas,
// values and branch labels of each configuration and medium read from the
// drawing's log and its recording, the placement of values by their byte
// length, and the real calculation drawn on the picture and on page 2.
#include "detail_fixture.h"
#include "formula_checks.h"

#include "detail/detail_page_a.h"
#include "detail/page_colours.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

namespace {

using detail::DetailDrawing;
using detail::DrawnPiece;

// The st_ texts of the fixture: lengths chosen so that every shift table
// is read at a length where it differs from its neighbours.
void setFixture(TForm1& f) {
    f.patternATexts.st_vs = "6.6"_q;    // 3 bytes: usual shift 7
    f.patternATexts.st_Is = "12.5"_q;   // no shift
    f.patternATexts.st_n = "5"_q;       // 1 byte: 0
    f.patternATexts.st_Zs = "1.452"_q;  // five characters: the unit 30 on
    f.patternATexts.st_Vc1 = "7.02"_q;  // no shift
    f.patternATexts.st_Qc1 = "50"_q;    // capacity of 2 bytes: 4 to the right
    f.patternATexts.st_pctL1 = "6"_q;   // reactor of 1 byte: 0
    f.patternATexts.st_ZLC51 = "12.34"_q;
    f.patternATexts.st_Vc2 = "6.9"_q;
    f.patternATexts.st_Qc2 = "300"_q;   // capacity of 3 bytes: 0
    f.patternATexts.st_pctL2 = "13"_q;  // reactor of 2 bytes: 4
    f.patternATexts.st_ZLC52 = "9.8"_q;
    f.patternATexts.st_ZLC = "5.43"_q;
    f.patternATexts.st_α = "0.789"_q;    // 5 bytes: 11 in the current after shunting
    f.patternATexts.st_In = "2500.0"_q;  // 6 bytes: 11
    f.patternATexts.st_I5 = "1973"_q;
    f.patternATexts.st_V5 = "76.21"_q;   // 5 bytes: 11 in the inflow current
    f.patternATexts.st_pctV5 = "2.0"_q;  // 3 bytes: 7
    f.patternATexts.st_II5 = "812"_q;
    f.patternATexts.st_III5 = "1161.0"_q;
}

// The ohm sections of the whole page as drawn: the pieces between the first
// sub-heading and the outflow section's rule, and the cursor of the outflow
// heading.
struct Section {
    std::vector<DrawnPiece> pieces;
    int outflowHeading = 0;
};
Section ohmSections(const std::vector<DrawnPiece>& log) {
    Section s;
    std::size_t first = 0, heading = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].text == "　　受電点から見た電源側の第５次高調波インピーダンス"_q) first = i + 1;
        if (log[i].text == "３、需要家から配電系統に流出する第５次高調波電流"_q) heading = i;
    }
    if (first == 0 || heading < first + 1) return s;
    s.pieces.assign(log.begin() + static_cast<std::ptrdiff_t>(first),
                    log.begin() + static_cast<std::ptrdiff_t>(heading - 1));  // the rule before the heading
    s.outflowHeading = log[heading].cursor;
    return s;
}

// The inserted values of each formula line: the line's cursor from the
// page's first one and the values in drawing order, red figures and the
// order's green (the content rate %V5 is drawn black and not listed).
struct ValueLine {
    int line;
    std::string values;
    bool operator==(const ValueLine&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ValueLine& v) { return out << v.line << ": " << v.values; }
std::vector<ValueLine> valueLines(const std::vector<DrawnPiece>& pieces, int firstCursor) {
    std::vector<ValueLine> out;
    for (const DrawnPiece& p : pieces) {
        if (p.kind != DrawnPiece::Kind::Text || !formula_checks::isValueColour(p.colour)) continue;
        const int line = p.cursor - firstCursor;
        if (out.empty() || out.back().line != line) out.push_back({line, {}});
        if (!out.back().values.empty()) out.back().values += ' ';
        out.back().values += p.text.toStdString();
    }
    return out;
}

// The fraction bars and the bracket stems of each formula line, as
// "bars/stems".
std::vector<ValueLine> strokeLines(const std::vector<DrawnPiece>& pieces, int firstCursor) {
    std::vector<std::pair<int, std::pair<int, int>>> counts;
    for (const DrawnPiece& p : pieces) {
        if (p.kind != DrawnPiece::Kind::Line || p.colour != detail::colours::kBlack) continue;
        const int line = p.cursor - firstCursor;
        if (counts.empty() || counts.back().first != line) counts.push_back({line, {0, 0}});
        if (p.at.y() == p.to.y()) ++counts.back().second.first;
        if (p.at.x() == p.to.x()) ++counts.back().second.second;
    }
    std::vector<ValueLine> out;
    for (const auto& [line, n] : counts)
        out.push_back({line, std::to_string(n.first) + "/" + std::to_string(n.second)});
    return out;
}

// The branch labels of the absorption section's first formulas (the
// branches and their combination, above the shunt ratio's line `before`),
// without their blanks and joined per line in drawing order: which branches
// a configuration draws, the same on both media.
std::vector<ValueLine> branchLabels(const std::vector<DrawnPiece>& pieces, int firstCursor, int before) {
    std::vector<ValueLine> out;
    for (const DrawnPiece& p : pieces) {
        const int line = p.cursor - firstCursor;
        if (p.kind != DrawnPiece::Kind::Text || p.points != 8 || p.italic || line >= before) continue;
        QString t = p.text;
        t.remove(u' ').remove(u'\u3000');
        if (!t.startsWith(u"LC5") && !t.startsWith(u"C52")) continue;
        if (out.empty() || out.back().line != line) out.push_back({line, {}});
        out.back().values += t.toStdString();
    }
    return out;
}

// The formulas of the fixture in every configuration, by line: the supply
// impedance, the first branch, (the second branch and the combination,) the
// shunt ratio, the current after shunting, then the inflow section's three.
const std::vector<ValueLine> kSource = {{-16, "6.6 12.5 5 1.452"}};
std::vector<ValueLine> shuntAndInflow(int at) {
    return {{at, "5.43 1.452 5.43 0.789"},
            {at + 48, "2500.0 0.789 1973"},
            {at + 73 + 38, "6.6 76.21"},
            {at + 73 + 78, "5.43"},
            {at + 73 + 126, "76.21 5.43 812"}};
}
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct ConfigurationCase {
    const char* name;
    Configuration configuration;
    bool paper;
    std::vector<ValueLine> values;
    std::vector<ValueLine> labels;
    std::vector<ValueLine> strokes;
    int end;  // the cursor at the end of the absorption section, from the page's first cursor
};

const std::vector<ConfigurationCase>& configurationCases() {
    const std::vector<ValueLine> branch1 = {{47, "7.02 50 6 5 5 12.34"}};
    const std::vector<ValueLine> branch2 = {{92, "6.9 300 13 5 5 9.8"}};
    const std::vector<ValueLine> capacitor2 = {{92, "6.9 300 5 9.8"}};
    const std::vector<ValueLine> combination = {{132, "5.43"}};
    // Supply impedance, first branch, second branch (with reactor or
    // without), combination, shunt ratio and the inflow section's voltage and
    // current; the current after shunting and the branch line have none.
    const std::vector<ValueLine> sourceStrokes = {{-16, "2/0"}};
    const auto shuntAndInflowStrokes = [](int at) {
        return std::vector<ValueLine>{{at, "2/0"}, {at + 73 + 38, "2/0"}, {at + 73 + 126, "2/0"}};
    };
    const std::vector<ValueLine> branch1Strokes = {{47, "6/4"}};
    static const std::vector<ConfigurationCase> cases = [&] {
        std::vector<ConfigurationCase> out;
        for (bool paper : {false, true}) {
            out.push_back({"HvL1C1", Configuration::HvL1C1, paper, kSource + branch1 + shuntAndInflow(101),
                           std::vector<ValueLine>{{47, "LC5LC5"}},
                           sourceStrokes + branch1Strokes + shuntAndInflowStrokes(101), 174});
            out.push_back({"HvL2C2", Configuration::HvL2C2, paper,
                           kSource + branch1 + branch2 + combination + shuntAndInflow(186),
                           std::vector<ValueLine>{{47, "LC51LC51"}, {92, "LC52LC52"}, {132, "LC5LC51LC52LC51LC52"}},
                           sourceStrokes + branch1Strokes + std::vector<ValueLine>{{92, "6/4"}, {132, "1/0"}} +
                               shuntAndInflowStrokes(186),
                           259});
            out.push_back({"HvL1C2", Configuration::HvL1C2, paper,
                           kSource + branch1 + capacitor2 + combination + shuntAndInflow(186),
                           std::vector<ValueLine>{{47, "LC51LC51"}, {92, "C52C52"}, {132, "LC5LC51C52LC51C52"}},
                           sourceStrokes + branch1Strokes + std::vector<ValueLine>{{92, "4/0"}, {132, "1/0"}} +
                               shuntAndInflowStrokes(186),
                           259});
        }
        // The 12-pulse configuration checks none of the four: on screen two
        // branches combined, neither drawn as the second; paper keeps only
        // the supply impedance.
        out.push_back(
            {"12-pulse", Configuration::TwelvePulse, false,
             kSource + branch1 + std::vector<ValueLine>{{134, "5.43"}} + shuntAndInflow(188),
             std::vector<ValueLine>{{47, "LC51LC51"}, {134, "LC5LC51LC52LC51LC52"}},
             sourceStrokes + branch1Strokes + std::vector<ValueLine>{{134, "1/0"}} + shuntAndInflowStrokes(188), 261});
        out.push_back({"12-pulse", Configuration::TwelvePulse, true, kSource, {}, sourceStrokes, 54});
        return out;
    }();
    return cases;
}

// Per configuration and medium: which formulas are drawn on which lines with
// which values, the branch labels, where the outflow section starts, and on
// the recording itself every value over or under a fraction bar within it
// and, on screen, no value over a glyph of the padded rows.
TEST_F(DetailTest, OhmSectionsPerConfigurationAndMedium) {
    for (const ConfigurationCase& c : configurationCases()) {
        SCOPED_TRACE(std::string(c.name) + (c.paper ? " paper" : " screen"));
        // Choosing the configuration recalculates: the fixture comes after.
        configure(c.configuration);
        setFixture(*Form1);
        platform::Recording rec(c.paper ? QSize(600, 600) : QSize(96, 96));
        platform::Canvas canvas(&rec);
        const detail::Origin origin = c.paper ? detail::kPageAPaper : detail::kPageAScreen;
        DetailDrawing d =
            c.paper ? DetailDrawing::onPaper(canvas, origin, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, origin);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawDetailPageA(d, patternAWorkings(*Form1));

        const Section s = ohmSections(log);
        EXPECT_EQ(valueLines(s.pieces, origin.y), c.values);
        const bool inflow = c.values.size() > 1;
        EXPECT_EQ(branchLabels(s.pieces, origin.y, inflow ? c.end - 73 : 1000), c.labels);
        EXPECT_EQ(strokeLines(s.pieces, origin.y), c.strokes);
        EXPECT_EQ(formula_checks::valuesOffTheirBars(s.pieces), std::vector<std::string>{});
        if (!c.paper) {
            EXPECT_EQ(formula_checks::valuesOverFormulaGlyphs(rec), std::vector<std::string>{});
        }
        // The inflow section moves the cursor 126 on from the end of the
        // absorption section, and the outflow heading stands 34 below that.
        EXPECT_EQ(s.outflowHeading, origin.y + c.end + (inflow ? 126 : 0) + 34);
    }
}

TEST_F(DetailTest, OhmSectionsDrawNothingInThePercentMethod) {
    configure(Configuration::LvL1C1);
    setFixture(*Form1);
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        const detail::Origin origin = paper ? detail::kPageAPaper : detail::kPageAScreen;
        DetailDrawing d =
            paper ? DetailDrawing::onPaper(canvas, origin, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, origin);
        d.moveCursor(-12);  // as the frame leaves it after the first sub-heading
        detail::drawOhmSourceImpedance(d, patternAWorkings(*Form1));
        detail::drawOhmBranchesAndInflow(d, patternAWorkings(*Form1));
        EXPECT_TRUE(rec.elements.empty());
        EXPECT_EQ(d.cursor(), origin.y - 12);
    }
}

// Where a value stands by its length, against the same value of another
// length: one st_ text of the fixture changed to `reference` and then to
// `text`; the nth `drawn` of the second (the text itself where empty) stands
// `offset` units right of the first's. A unit (`drawn` starting with a blank)
// is looked for in both drawings.
struct PlacementCase {
    const char* what;
    bool paper;
    QString detail::PatternATexts::*field;
    const char* reference;
    const char* text;
    const char* drawn;
    int occurrence;
    double offset;
};

TEST_F(DetailTest, OhmValuesArePlacedByTheirByteLength) {
    const PlacementCase cases[] = {
        // Capacities against a three-byte one, which is not shifted: a
        // capacity of 0.001 reads 0, placed as the five-byte text it was.
        {"0.001 drawn 0, screen", false, &detail::PatternATexts::st_Qc1, "500", "0.001", "0", 0, -7},
        {"0.001 drawn 0, paper", true, &detail::PatternATexts::st_Qc1, "500", "0.001", "0", 0, -7},
        {"0.0010 stays", false, &detail::PatternATexts::st_Qc1, "500", "0.0010", "", 0, -10},
        {"capacity of 1 byte", false, &detail::PatternATexts::st_Qc1, "500", "7", "", 0, 7},
        {"capacity of 2 bytes, paper", true, &detail::PatternATexts::st_Qc1, "500", "50", "", 0, 4},
        {"capacity of 9 bytes", false, &detail::PatternATexts::st_Qc1, "500", "123456789", "", 0, -19},
        {"capacity without reactor, 1 byte", true, &detail::PatternATexts::st_Qc2, "300", "7", "", 0, 7},
        // 22 kV stands 3 units right of 6.6 kV, in the supply impedance and
        // in the inflow section.
        {"vs 22", false, &detail::PatternATexts::st_vs, "6.6", "22", "", 0, 3},
        {"vs 22 paper", true, &detail::PatternATexts::st_vs, "6.6", "22", "", 0, 3},
        {"vs 22 in the inflow", false, &detail::PatternATexts::st_vs, "6.6", "22", "", 1, 3},
        // Reactors against "6": 6.5 unshifted, 13 by 4, 13.5 by 11.
        {"reactor 6.5", false, &detail::PatternATexts::st_pctL1, "6", "6.5", "", 0, 0},
        {"reactor 13", false, &detail::PatternATexts::st_pctL1, "6", "13", "", 0, -4},
        {"reactor 13.5", true, &detail::PatternATexts::st_pctL1, "6", "13.5", "", 0, -11},
        // The order after the voltage: from three bytes it keeps the
        // voltage's shift (6.6: 7).
        {"order of 3 bytes", false, &detail::PatternATexts::st_n, "5", "123", "", 0, -7},
        {"order of 2 bytes", true, &detail::PatternATexts::st_n, "5", "12", "", 0, -4},
        // Units follow the value at 6 a byte, and stand at the value's base
        // after an empty value.
        {"unit after 1.452", false, &detail::PatternATexts::st_Zs, "", "1.452", " [Ω]", 0, 30},
        {"unit after 1.452, paper", true, &detail::PatternATexts::st_Zs, "", "1.452", " [Ω]", 0, 30},
        {"mA after 12345", false, &detail::PatternATexts::st_I5, "", "12345", " [ mA ]", 0, 30},
        // In the inflow current a three-byte voltage stands 7 left of a
        // one-byte one.
        {"V5 132", false, &detail::PatternATexts::st_V5, "7", "132", "", 1, -7},
        {"V5 132 paper", true, &detail::PatternATexts::st_V5, "7", "132", "", 1, -7},
        // In the current after shunting, In and α by the usual table.
        {"In of 2 bytes", false, &detail::PatternATexts::st_In, "2", "25", "", 0, -4},
        {"α of 5 bytes", true, &detail::PatternATexts::st_α, "1", "0.789", "", 1, -11},
    };
    // The dx of the nth `drawn` with the field set to `text`.
    const auto dxOf = [this](const PlacementCase& c, const char* text, const QString& drawn) -> std::optional<double> {
        configure(Configuration::HvL1C2);
        setFixture(*Form1);
        Form1->patternATexts.*c.field = QString::fromUtf8(text);
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        const detail::Origin origin = c.paper ? detail::kPageAPaper : detail::kPageAScreen;
        DetailDrawing d =
            c.paper ? DetailDrawing::onPaper(canvas, origin, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, origin);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        d.moveCursor(-12);
        detail::drawOhmSourceImpedance(d, patternAWorkings(*Form1));
        detail::drawOhmBranchesAndInflow(d, patternAWorkings(*Form1));
        int seen = 0;
        for (const DrawnPiece& p : log) {
            if (p.kind == DrawnPiece::Kind::Text && p.text == drawn && seen++ == c.occurrence) return p.at.x();
        }
        return std::nullopt;
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString drawn = QString::fromUtf8(*c.drawn ? c.drawn : c.text);
        const bool unit = c.drawn[0] == ' ';
        const std::optional<double> reference = dxOf(c, c.reference, unit ? drawn : QString::fromUtf8(c.reference));
        const std::optional<double> placed = dxOf(c, c.text, drawn);
        ASSERT_TRUE(reference && placed);
        EXPECT_EQ(*placed - *reference, c.offset);
    }
}

// Empty texts in the inflow section leave the running shift where the last
// placed value put it (α in the current after shunting: 0.789, 11).
TEST_F(DetailTest, EmptyInflowTextsKeepTheRunningShift) {
    struct Case {
        const char *vs, *pctV5, *v5;
        int shift;
    };
    const Case cases[] = {
        {"", "", "", 11},
        {"22", "", "", 4},
        {"22", "2.0", "", 7},
        {"", "", "7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vs) + "/" + c.pctV5 + "/" + c.v5);
        configure(Configuration::HvL1C1);
        setFixture(*Form1);
        DetailDrawing d = DetailDrawing::onScreen(Form1->Image16->canvas(), detail::kPageAScreen);
        d.moveCursor(-12);
        detail::drawOhmSourceImpedance(d, patternAWorkings(*Form1));
        Form1->patternATexts.st_vs = QString::fromUtf8(c.vs);
        Form1->patternATexts.st_pctV5 = QString::fromUtf8(c.pctV5);
        Form1->patternATexts.st_V5 = QString::fromUtf8(c.v5);
        detail::drawOhmBranchesAndInflow(d, patternAWorkings(*Form1));
        EXPECT_EQ(d.shift(), c.shift);
    }
}

// The real calculation of each high-voltage configuration on the picture and
// on page 2: the values it wrote stand in the formulas of both media.
TEST_F(DetailTest, RealCalculationOfEachOhmConfigurationOnScreenAndPaper) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        Configuration configuration;
    };
    const Case cases[] = {
        {"HvL1C1", Configuration::HvL1C1}, {"HvL2C2", Configuration::HvL2C2}, {"HvL1C2", Configuration::HvL1C2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completeInputs();
        configure(c.configuration);
        calculate();
        ASSERT_TRUE(Form1->patternAComplete);
        TForm1& f = *Form1;
        // The picture as the calculation left it, drawn again with a log (the
        // screen sets its values character by character).
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawDetailPageA(d, patternAWorkings(f));
        const auto drawn = [&](const QString& v) {
            return std::count_if(log.begin(), log.end(),
                                 [&](const DrawnPiece& p) { return p.kind == DrawnPiece::Kind::Text && p.text == v; });
        };
        for (const QString& v :
             {f.patternATexts.st_Zs, f.patternATexts.st_ZLC51, f.patternATexts.st_ZLC, f.patternATexts.st_α,
              f.patternATexts.st_I5, f.patternATexts.st_V5, f.patternATexts.st_II5})
            EXPECT_GT(drawn(v), 0) << v.toStdString();
        // One branch has no second impedance to show.
        EXPECT_EQ(drawn(f.patternATexts.st_ZLC52) > 0, c.configuration != Configuration::HvL1C1);

        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        printJob(file, QPageSize::A4, [] { Form1->Button52->click(); });
        const std::vector<pdf::Word> words = pdf::words(file, 600);
        for (const QString& v : {f.patternATexts.st_Zs, f.patternATexts.st_ZLC51, f.patternATexts.st_ZLC,
                                 f.patternATexts.st_α, f.patternATexts.st_I5, f.patternATexts.st_II5}) {
            const auto found = pdf::find(words, v);
            ASSERT_FALSE(found.empty()) << v.toStdString();
            EXPECT_EQ(found[0].page, 2);
        }
        EXPECT_EQ(pdf::find(words, "２、配電系統から進相コンデンサへの流入効果"_q).size(), 1u);

        if (!screenshotFolder().isEmpty()) {
            const QDir out(screenshotFolder());
            Form1->Image16->image().save(out.filePath("ohm_image16_" + QString::fromLatin1(c.name) + ".png"));
            QFile::remove(out.filePath("ohm_" + QString::fromLatin1(c.name) + ".pdf"));
            QFile::copy(file, out.filePath("ohm_" + QString::fromLatin1(c.name) + ".pdf"));
        }
    }
}

}  // namespace
