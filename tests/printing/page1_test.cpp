// Page 1 printed from a project: where the values land and how they read,
// the long-name sizes, the check-mark lines as whole texts, and the colours
// of the judgements on the rendered page.
#include "print_fixture.h"

#include <QDir>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using platform::CanvasElement;

namespace {

// Row 0's text line sits at 1384 and each row is 76 page units lower; e.g. rowY(4) = 1384 + 4 × 76
// = 1688, the row whose row number is checked as "5" below.
constexpr int rowY(int row) { return 1384 + 76 * row; }

TEST_F(PrintTest, ProjectValuesLandInTheirColumns) {
    fillProject();
    print(QPageSize::A4);
    // When the variable is set, each printed PDF is copied into that folder for viewing; the
    // copy's result is not checked, so a failed copy never fails the test.
    const QString shots = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (!shots.isEmpty()) QFile::copy(pdfFile(), QDir(shots).filePath(u"page1-a4.pdf"_s));

    // On A4 at 600 dpi a page unit is a dot.
    const std::tuple<int, int, QString> expected[] = {
        {275, rowY(0), u"         1"_s},
        {610, rowY(0) + 6, u"空調機（インバータ）"_s},
        {1520, rowY(0) + 6, u"見本電機"_s},
        {1899, rowY(0), u"AC-50"_s},
        {2113, rowY(0), u"         3"_s},
        {2374, rowY(0), u"     50.00"_s},
        {2632, rowY(0), u"         2"_s},
        {2892, rowY(0), u"    100.00"_s},
        {3150, rowY(0), u"        31"_s},
        {3412, rowY(0), u"       3.4"_s},
        {3670, rowY(0), u"    340.00"_s},
        {3926, rowY(0), u"    8747.7"_s},
        {4188, rowY(0), u"        55"_s},
        {4451, rowY(0), u"    3127.3"_s},
        {6257, rowY(0), u"      86.6"_s},
        {5999, rowY(1), u"      -    "_s},  // no rate for the 23rd
        {3670, 2904, u"    456.60"_s},
        {3670, 3056, u"     50.00"_s},
        {4451, 2904, u"    4289.1"_s},
        {6257, 3056, u"     149.3"_s},
        {3820, 3134, u"要"_s},
        {4451, 3514, u"    1050.0"_s},
        {6257, 3514, u"     210.0"_s},
        {3988, 3514, u"上限値 [mA]"_s},
        {866, 703, u"株式会社　見本製作所"_s},
        {3136, 703, u"6.6"_s},
        {4166, 703, u"300    kW"_s},
        {6161, 624, u"123"_s},
        {5750, 4045, u"見本電気設計事務所"_s},
        {5750, 4124, u"TEL 000-000-0000"_s},
    };
    // Each text is looked up by its exact page position; ASSERT stops at the first missing one,
    // because the next line reads through the returned element.
    for (const auto& [x, y, t] : expected) {
        const auto e = textAt(x, y);
        ASSERT_TRUE(e) << x << ", " << y;
        EXPECT_EQ(e->text, t) << x << ", " << y;
    }
    // An empty row prints only its row number.
    for (const CanvasElement& e : texts()) {
        // The band from rowY(4) to rowY(4) + 10 covers both the plain cells and the name cells
        // printed 6 units lower; only the row number at x 275 may carry text there, and every
        // other element in the band must be empty.
        if (e.p1.y() < rowY(4) || e.p1.y() > rowY(4) + 10 || e.p1.x() == 275) continue;
        EXPECT_TRUE(e.text.isEmpty()) << e;
    }
    EXPECT_EQ(textAt(275, rowY(4))->text, u"         5"_s);
    // Numbers and notes in the fixed-pitch face, the headings in the proportional one.
    EXPECT_EQ(textAt(2374, rowY(0))->face, platform::kMincho);
    EXPECT_EQ(textAt(456, 2906)->face, platform::kMincho);
    EXPECT_EQ(textAt(2001, 1156)->face, platform::kPMincho);

    // Reprinting on A3 moves every position by the 1.41 factor, so A4 coordinates can no longer be
    // reused unscaled.
    print(QPageSize::A3);
    if (!shots.isEmpty()) QFile::copy(pdfFile(), QDir(shots).filePath(u"page1-a3.pdf"_s));
    // Round(x × 1.41): 4451 → 6275.91, 3514 → 4954.74.
    EXPECT_EQ(textAt(6276, 4955)->text, u"    1050.0"_s);
    EXPECT_EQ(textAt(6276, 4955)->pointSize, 10);
}

// 17 double-byte characters make a 34-byte name and the added "A" makes 35; on A4 the longer name
// drops from 6 to 5 points and moves from 6 to 10 units below the row line, while on A3 both stay
// at 8 points and only the line moves.
TEST_F(PrintTest, LongAppliancesNamesPrintSmallerAndLower) {
    const QString bytes34 = QString(17, QChar(u'機'));
    struct Case {
        QPageSize::PageSizeId paper;
        QString name;
        int size;
        int y;  // in page units
    };
    const Case cases[] = {
        {QPageSize::A4, bytes34, 6, rowY(0) + 6},
        {QPageSize::A4, bytes34 + u"A"_s, 5, rowY(0) + 10},
        {QPageSize::A3, bytes34, 8, rowY(0) + 6},
        {QPageSize::A3, bytes34 + u"A"_s, 8, rowY(0) + 10},
    };
    // The maker cell is set once, so text(u"見本電機") finds it on every print of the loop.
    Form1->StringGrid1->setCell(2, 0, u"見本電機"_s);
    for (const Case& c : cases) {
        Form1->StringGrid1->setCell(1, 0, c.name);
        print(c.paper);
        const auto name = text(c.name);
        ASSERT_TRUE(name);
        // k maps A4 positions onto A3; e.g. the longer name at rowY(0) + 10 = 1394 lands at
        // qRound(1394 × 1.41) = qRound(1965.54) = 1966, and x 610 at 860.
        const double k = c.paper == QPageSize::A3 ? 1.41 : 1.0;
        EXPECT_EQ(name->pointSize, c.size) << c.name.size();
        EXPECT_EQ(name->p1, QPoint(qRound(610 * k), qRound(c.y * k))) << c.name.size();
        // The maker keeps its size, and the model is back at 7 (10 on A3).
        EXPECT_EQ(text(u"見本電機"_s)->pointSize, c.paper == QPageSize::A3 ? 8 : 6);
        // The model cell at x 1899 on the same row is looked up to show that a long name does not
        // change its neighbours' sizes.
        EXPECT_EQ(textAt(qRound(1899 * k), qRound(rowY(0) * k))->pointSize, c.paper == QPageSize::A3 ? 10 : 7);
    }
}

TEST_F(PrintTest, CheckMarkLinesAreWholeTexts) {
    struct Case {
        const char* what;
        bool I, II, III, IV, V;
        std::array<QString, 3> lines;
    };
    const Case cases[] = {
        {"all",
         true,
         true,
         true,
         true,
         true,
         {u"　　 ■　Ⅰ．高圧受電　　　■　Ⅲ．進相コンデンサが全て直列リアクトル付"_s,
          u"　　 ■　Ⅱ．ビル　　　　　■　Ⅳ．換算係数Ki=1.8を超過する機器なし"_s,
          u"　　 ■　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）"_s}},
        {"none",
         false,
         false,
         false,
         false,
         false,
         {u"　　 □　Ⅰ．高圧受電　　　□　Ⅲ．進相コンデンサが全て直列リアクトル付"_s,
          u"　　 □　Ⅱ．ビル　　　　　□　Ⅳ．換算係数Ki=1.8を超過する機器なし"_s,
          u"　　 □　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）"_s}},
        {"I without III",
         true,
         false,
         false,
         true,
         false,
         {u"　　 ■　Ⅰ．高圧受電　　　□　Ⅲ．進相コンデンサが全て直列リアクトル付"_s,
          u"　　 □　Ⅱ．ビル　　　　　■　Ⅳ．換算係数Ki=1.8を超過する機器なし"_s,
          u"　　 □　Ⅴ．高調波発生機器比率35％以下（④の合計値／①×100≦35％）"_s}},
    };
    TForm1& f = *Form1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As the cases show, CheckBox1 sets Ⅰ, CheckBox3 sets Ⅱ, CheckBox2 sets Ⅲ, CheckBox4 sets
        // Ⅳ and CheckBox5 sets Ⅴ; the ASSERT confirms the last setting took effect before
        // printing.
        platform::setChecked(f.CheckBox3, c.II);
        platform::setChecked(f.CheckBox1, c.I);
        platform::setChecked(f.CheckBox2, c.III);
        platform::setChecked(f.CheckBox4, c.IV);
        platform::setChecked(f.CheckBox5, c.V);
        ASSERT_EQ(f.CheckBox5->isChecked(), c.V);
        print();
        // The words are taken at 600 dpi so that their boxes share the page units of the recorded
        // texts and can be matched by y.
        const std::vector<pdf::Word> words = pdf::words(pdfFile(), 600);
        for (int line = 0; line < 3; ++line) {
            const int y = 3362 + 76 * line;
            // One text for the whole line,
            const auto e = textAt(458, y);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->text, c.lines[line]);
            // and on the page its words in order (the reader splits at the blanks).
            std::vector<pdf::Word> onLine;
            // A word belongs to the line when its top is within 3 units of the line's y and it
            // starts left of 3700; nothing further right on that height is counted.
            std::copy_if(words.begin(), words.end(), std::back_inserter(onLine),
                         [y](const pdf::Word& w) { return std::abs(w.box.top() - y) < 3 && w.box.left() < 3700; });
            std::sort(onLine.begin(), onLine.end(),
                      [](const pdf::Word& a, const pdf::Word& b) { return a.box.left() < b.box.left(); });
            QString read;
            for (const pdf::Word& w : onLine) read += w.text;
            QString expected = c.lines[line];
            // Since the reader splits at blanks and drops them, both full-width and ASCII blanks
            // are removed from the expected line before comparing it with the joined words.
            expected.remove(QChar(u'　')).remove(QChar(u' '));
            EXPECT_EQ(read, expected) << line;
        }
    }
}

TEST_F(PrintTest, RulesAndBoxesOfThePage) {
    print();
    using Segment = std::tuple<int, int, int, int, int>;  // x1, y1, x2, y2, pen
    std::vector<Segment> expected;
    const auto horizontal = [&](int y, int x1, int x2) { expected.emplace_back(x1, y, x2, y, 1); };
    const auto vertical = [&](int x, int y1, int y2) { expected.emplace_back(x, y1, x, y2, 1); };
    // The thin rules, as the sheet lays them out.
    for (int x : {846, 1874, 2246, 2688, 2941, 3461, 3980, 4498, 5021, 5281}) vertical(x, 695, 774);
    for (int y : {617, 696}) horizontal(y, 5541, 6562);
    vertical(6046, 537, 774);
    horizontal(924, 446, 6562);
    horizontal(1003, 446, 2246);
    horizontal(1299, 4501, 6562);
    // k from 0 to 18 gives 19 row rules, the last at 1454 + 18 × 76 = 2822.
    for (int k = 0; k <= 18; ++k) horizontal(1454 + 76 * k, 446, 6562);  // 1454 to 2822
    for (int y : {2974, 3050, 3126}) horizontal(y, 2426, 6562);
    for (int x : {586, 1496, 1874}) vertical(x, 1003, 2898);
    for (int x : {2246, 2688, 2941, 3201, 3461, 4236}) vertical(x, 924, 2898);
    for (int x : {2426, 3721, 4498}) vertical(x, 924, 3202);
    // Seven verticals at 4756, 5014, … 6304, as 4756 + 6 × 258 = 6304.
    for (int x = 4756; x <= 6304; x += 258) vertical(x, 1299, 3202);
    vertical(3979, 3202, 3281);
    for (int y : {3428, 3504}) horizontal(y, 3979, 6562);
    // Eight verticals from 4498 to 6304, as 4498 + 7 × 258 = 6304.
    for (int x = 4498; x <= 6304; x += 258) vertical(x, 3428, 3580);
    // The thick ones.
    expected.emplace_back(446, 1378, 6562, 1378, 10);
    expected.emplace_back(2426, 3202, 6562, 3202, 10);
    expected.emplace_back(2426, 2898, 2426, 3202, 10);
    expected.emplace_back(3979, 852, 3979, 3202, 10);
    expected.emplace_back(6562, 924, 6562, 3202, 10);

    std::vector<Segment> drawn;
    for (const CanvasElement& e : rec.of(platform::Shape::Line))
        drawn.emplace_back(e.p1.x(), e.p1.y(), e.p2.x(), e.p2.y(), e.penWidth);
    // Both lists are sorted, so drawing order does not matter, but every segment counts: a
    // missing, extra or doubled line fails the comparison.
    std::sort(expected.begin(), expected.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, expected);

    std::vector<Segment> boxes;
    for (const CanvasElement& e : rec.of(platform::Shape::Rectangle))
        boxes.emplace_back(e.p1.x(), e.p1.y(), e.p2.x(), e.p2.y(), e.penWidth);
    std::sort(boxes.begin(), boxes.end());
    EXPECT_EQ(boxes, (std::vector<Segment>{{446, 695, 5281, 775, 10},
                                           {446, 850, 6562, 2898, 10},
                                           {3979, 3276, 6562, 3580, 10},
                                           {5530, 3940, 6562, 4245, 10},
                                           {5541, 537, 6562, 774, 10}}));
}

TEST_F(PrintTest, JudgementColoursOnThePage) {
    platform::StringGrid* g = Form1->StringGrid2;
    // Column 1 of row 3 gets "否" and columns 3 to 6 get the four marks, which set the colours
    // checked below.
    g->setCell(1, 3, u"否"_s);  // step 2
    const QString orders[] = {u"要"_s, u"○"_s, u"否"_s, u"○"_s};
    for (int i = 0; i < 4; ++i) g->setCell(3 + i, 3, orders[i]);
    print();

    enum Ink { none, black, red, mixed };
    const QRect area(3800, 3120, 2800, 480);
    // Only the region around the judgement cells is rendered, at 600 dpi, so a pixel offset from
    // the area's corner equals a page-unit offset.
    const QImage page = pdf::render(pdfFile(), 1, 600, area);
    // The colour of the ink in a 7-point text cell at (x, y).
    const auto inkOf = [&](int x, int y) {
        bool anyRed = false, anyBlack = false;
        // A 58 by 58 pixel square from the cell's top-left holds one 7-point text.
        for (int dy = 0; dy < 58; ++dy) {
            for (int dx = 0; dx < 58; ++dx) {
                // Only inked pixels are classified; a pixel with red above 200 and green below 80
                // counts as red, every other inked pixel as black.
                if (!pdf::ink(page, x - area.x() + dx, y - area.y() + dy)) continue;
                const QColor c = page.pixelColor(x - area.x() + dx, y - area.y() + dy);
                (c.red() > 200 && c.green() < 80 ? anyRed : anyBlack) = true;
            }
        }
        // A cell with both kinds of ink is mixed, so a text drawn partly in the wrong colour is
        // caught rather than taken for red or black.
        return anyRed && anyBlack ? mixed : anyRed ? red : anyBlack ? black : none;
    };
    // "要" at 3820 is black, the cells from 4601 onward are probed 258 units apart, and the note at
    // 3988, 3514 on the next row is black again.
    EXPECT_EQ(inkOf(3820, 3134), black);
    EXPECT_EQ(inkOf(4601, 3134), red);
    EXPECT_EQ(inkOf(4601 + 258, 3134), red);  // another text after "要"
    EXPECT_EQ(inkOf(4601 + 2 * 258, 3134), black);
    EXPECT_EQ(inkOf(4601 + 3 * 258, 3134), black);
    EXPECT_EQ(inkOf(3988, 3514), black);  // black again after the row
}

}  // namespace
