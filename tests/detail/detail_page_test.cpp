// The detailed page of pattern A: its frame on screen and on A4 and A3 paper,
// the outflow section, the scales that page 2 leaves, and the check that keeps
// page 2 from printing the page of a failed calculation.
#include "detail_fixture.h"

#include "detail/detail_page_a.h"
#include "detail/page_colours.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using detail::DetailDrawing;
using detail::DrawnPiece;
using platform::CanvasElement;
using platform::Shape;

// A text as the drawing placed it, in design units relative to the origin.
struct Piece {
    QString text;
    double dx, y;  // y absolute
    int points;
    QColor colour;
    bool bold = false;

    // The defaulted comparison lets EXPECT_EQ compare whole vectors of pieces, so any difference
    // in text, offset, baseline, size, colour or boldness fails the expectation.
    bool operator==(const Piece&) const = default;
};
// gtest prints this when a vector comparison fails, so the failing piece shows its text, position,
// point size, colour name and, if set, its boldness.
std::ostream& operator<<(std::ostream& out, const Piece& p) {
    return out << '"' << p.text.toStdString() << "\" (" << p.dx << ", " << p.y << ") " << p.points << "pt "
               << p.colour.name().toStdString() << (p.bold ? " bold" : "");
}
// Keeps only the log's text entries, in log order, and turns x into an offset from x0 while y
// stays as logged. Lines are dropped, and an empty log gives an empty vector. For example, a text
// logged at x 166 with x0 30 gives dx 136.
std::vector<Piece> textPieces(const std::vector<DrawnPiece>& log, int x0) {
    std::vector<Piece> out;
    for (const DrawnPiece& p : log) {
        if (p.kind == DrawnPiece::Kind::Text)
            out.push_back({p.text, p.at.x() - x0, p.at.y(), p.points, p.colour, p.bold});
    }
    return out;
}

// Where a frame element stands on one medium.
struct FrameMedium {
    const char* name;
    bool paper;
    // The same value is passed to onPaper for both axes. It is unused for the screen row.
    double scale;  // the halved job scale
    // The font factor passed to onPaper. Printed point sizes match the design size times this
    // factor, rounded: 9 × 0.86 = 7.74 gives 8 on A4, and 9 × 1.2126 ≈ 10.9 gives 11 on A3.
    double fs1;
    // The expected endpoints of the first line the page records, which is its top rule.
    QPoint ruleFrom, ruleTo;
    QPoint heading, subHeading;  // the first character's cell
    // These are checked only on paper. The screen row leaves them default-constructed.
    QPoint methodHeader, example, note;
    int points9;  // a 9-point text as printed
};

// The paper rows are in dots of a 600-dpi recording and the screen row in pixels of a 96-dpi one,
// the same sizes the test gives each Recording.
const FrameMedium kFrameMedia[] = {
    // Screen: the heading's first character at (3, 6), the sub-heading's first
    // visible one two ideographic blanks (24 pixels) after (3, 21).
    {"screen", false, 1, 1, {5, 1}, {540, 1}, {3, 6}, {27, 21}, {}, {}, {}, 9},
    {"A4 600 dpi",
     true,
     0.5,
     0.86,
     {3591, 1112},
     {6480, 1112},
     {3580, 1139},
     {3580, 1220},
     {5724, 1021},
     {3537, 1021},
     {3564, 3947},
     8},
    {"A3 600 dpi",
     true,
     0.705,
     1.2126,
     {5063, 1568},
     {9137, 1568},
     {5048, 1607},
     {5048, 1721},
     {8071, 1439},
     {4987, 1439},
     {5025, 5566},
     11},
};

// Each combination of method and medium draws pattern A's page into a fresh recording. The first
// rule, the heading and the sub-heading are checked everywhere, and the method header, example
// caption and closing note on paper only.
TEST_F(DetailTest, FrameOnEachMedium) {
    for (bool percent : {false, true}) {
        // LvL1C1 selects the percent method and HvL1C1 the ohm method. The header text picked
        // below relies on this pairing.
        configure(percent ? Configuration::LvL1C1 : Configuration::HvL1C1);
        for (const FrameMedium& m : kFrameMedia) {
            SCOPED_TRACE(m.name);
            SCOPED_TRACE(percent ? "percent" : "ohm");
            platform::Recording rec(m.paper ? QSize(600, 600) : QSize(96, 96));
            platform::Canvas canvas(&rec);
            // A paper drawing takes the halved job scale for both axes plus the font factor. A
            // screen drawing takes only the screen layout.
            DetailDrawing d = m.paper ? DetailDrawing::onPaper(canvas, detail::kPageAPaper, m.scale, m.scale, m.fs1)
                                      : DetailDrawing::onScreen(canvas, detail::kPageAScreen);
            detail::drawDetailPageA(d, patternAWorkings(*Form1));

            const auto lines = rec.of(Shape::Line);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines[0].p1, m.ruleFrom);
            EXPECT_EQ(lines[0].p2, m.ruleTo);
            EXPECT_EQ(lines[0].penColour, detail::colours::kGrey);

            // The screen records one character per text, so only the heading's first character can
            // be found there. On paper the whole heading is a single text.
            const QString heading = m.paper ? "１、高圧進相コンデンサによる高調波発生電流の吸収効果"_q : "１"_q;
            const CanvasElement* h = findText(rec, heading);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->p1, m.heading);
            EXPECT_EQ(h->pointSize, m.points9);
            EXPECT_EQ(h->fontColour, detail::colours::kBlack);
            EXPECT_EQ(h->face, "ＭＳ 明朝"_q);
            // On paper the sub-heading's text starts with its two ideographic blanks. On screen
            // the first visible character is searched, which the table places 24 pixels right of
            // the paper-style origin.
            const CanvasElement* sub =
                findText(rec, m.paper ? "　　受電点から見た電源側の第５次高調波インピーダンス"_q : "受"_q);
            ASSERT_NE(sub, nullptr);
            EXPECT_EQ(sub->p1, m.subHeading);
            EXPECT_EQ(sub->fontColour, detail::colours::kSubHeading);

            const QString header = percent ? "※計算方法【％法】"_q : "※計算方法【Ω法】"_q;
            const QString other = percent ? "※計算方法【Ω法】"_q : "※計算方法【％法】"_q;
            const CanvasElement* method = findText(rec, header);
            const CanvasElement* example = findText(rec, "（第5次高調波を例とした説明）"_q);
            const CanvasElement* note = findText(rec, "※詳細計算した高調波流出電流の判定は下記になります。"_q);
            // The other method's header must be absent on both media, which is why this check
            // comes before the screen branch leaves the loop.
            EXPECT_EQ(findText(rec, other), nullptr);
            if (!m.paper) {
                // Above the picture the main window's labels name the method;
                // the screen has no closing note. (Characters are drawn one by one.)
                EXPECT_EQ(findText(rec, "※"_q), nullptr);
                continue;
            }
            ASSERT_NE(method, nullptr);
            ASSERT_NE(example, nullptr);
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(method->p1, m.methodHeader);
            EXPECT_EQ(example->p1, m.example);
            EXPECT_EQ(note->p1, m.note);
            EXPECT_EQ(note->fontColour, detail::colours::kBlue);
            EXPECT_FALSE(note->bold);
            // The note shares the heading's point size on every paper medium.
            EXPECT_EQ(note->pointSize, m.points9);
            // The note is the page's last element.
            EXPECT_EQ(&rec.elements.back(), note);
        }
    }
}

// Outflow example: A = 120, B = 45 and R = 75.0 (3, 2 and 4 bytes).
TEST_F(DetailTest, OutflowSectionPlacesItsChainByByteLength) {
    // The ohm configuration, so only the st_I5, st_II5 and st_III5 texts should reach the chain.
    configure(Configuration::HvL1C1);
    TForm1& f = *Form1;
    f.patternATexts.st_n = "5"_q;
    f.patternATexts.st_I5 = "120"_q;
    f.patternATexts.st_II5 = "45"_q;
    f.patternATexts.st_III5 = "75.0"_q;
    // Percent texts that must not appear in the ohm method.
    f.patternATexts.st_pctI5 = "9"_q;
    f.patternATexts.st_pctII5 = "9"_q;
    f.patternATexts.st_pctIII5 = "9.9"_q;
    // Values are red, the result blue and bold, and everything else black, as the expected pieces
    // below show.
    const QColor black = detail::colours::kBlack, red = detail::colours::kRed, blue = detail::colours::kBlue;
    {
        SCOPED_TRACE("screen");
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        // Cursor 100 places the heading at 134 and the formula at 155. The shift of 11 is set so
        // these placements are shown to hold with a shift already present.
        d.setCursor(100);
        d.setShift(11);
        // With a log attached, the drawing appends each piece in design units next to what the
        // canvas records in device units.
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawOutflowSection(d, patternAWorkings(f));
        // The heading 34 below the cursor, the formula 21 below the heading.
        EXPECT_EQ(textPieces(log, 30), (std::vector<Piece>{
                                           {"３、需要家から配電系統に流出する第５次高調波電流"_q, -27, 134, 9, black},
                                           {"Ｉ ' = Ｉ －Ｉ ' ="_q, 0, 155, 9, black},
                                           {"n      5    5"_q, 12, 157, 8, black},
                                           {"120"_q, 136, 155, 9, red},
                                           {" － "_q, 157, 155, 9, black},
                                           {"45"_q, 177, 155, 9, red},
                                           {" ="_q, 191, 155, 9, black},
                                           {"75.0"_q, 211, 152, 12, blue, true},
                                           {" [ mA ]"_q, 259, 155, 9, black},
                                       }));
        ASSERT_FALSE(log.empty());
        // The section's rule is logged before any text. On screen its device y of 129 lies 29
        // below the cursor and 5 above the heading.
        EXPECT_EQ(log[0].kind, DrawnPiece::Kind::Line);
        EXPECT_EQ(log[0].device, QPoint(5, 129));
        EXPECT_EQ(log[0].deviceTo, QPoint(540, 129));
        // A at pixel 166 and R at 241; R's cell 3 pixels higher.
        const CanvasElement* a = findText(rec, "1"_q);
        const CanvasElement* r = findText(rec, "75.0"_q);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(a->p1, QPoint(166, 155));
        EXPECT_EQ(r->p1, QPoint(241, 152));
        // Both 12-point bold pieces are traced here: 45 (2 bytes) advances 14 to " =", and 120 (3
        // bytes) advances 21, so the red 9-point values take 7 per byte; the 4-byte result
        // advances 48 to the unit.
        EXPECT_TRUE(r->bold);
        EXPECT_EQ(r->pointSize, 12);
    }
    {
        SCOPED_TRACE("paper A4");
        platform::Recording rec(QSize(600, 600));
        platform::Canvas canvas(&rec);
        // These are the A4 row's halved scale and font factor from kFrameMedia.
        DetailDrawing d = DetailDrawing::onPaper(canvas, detail::kPageAPaper, 0.5, 0.5, 0.86);
        d.setCursor(300);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawOutflowSection(d, patternAWorkings(f));
        // Every dx of the chain 10 less than on screen, the formula 17 below
        // the heading (4 closer than on screen).
        EXPECT_EQ(textPieces(log, 690), (std::vector<Piece>{
                                            {"３、需要家から配電系統に流出する第５次高調波電流"_q, -27, 334, 9, black},
                                            {"Ｉ ' = Ｉ －Ｉ ' ="_q, 0, 351, 9, black},
                                            {"n"_q, 12, 352, 8, black},
                                            {"5"_q, 52, 352, 8, black},
                                            {"5"_q, 84, 352, 8, black},
                                            {"120"_q, 126, 351, 9, red},
                                            {" － "_q, 147, 351, 9, black},
                                            {"45"_q, 167, 351, 9, red},
                                            {" ="_q, 181, 351, 9, black},
                                            {"75.0"_q, 201, 348, 12, blue, true},
                                            {" [ mA ]"_q, 249, 351, 9, black},
                                        }));
        const CanvasElement* r = findText(rec, "75.0"_q);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->p1, QPoint(4811, 1879));  // (891 × 5.4, 348 × 5.4)
        // 12 × 0.86 = 10.32, which is recorded as 10, in line with the 9-point texts printing at 8
        // on A4.
        EXPECT_EQ(r->pointSize, 10);
    }
}

// The percent method reads st_pctI5, st_pctII5 and st_pctIII5. The ohm texts are set to values
// absent from every case, so any leak would show up in the chain.
TEST_F(DetailTest, OutflowSectionOfThePercentMethodAndEmptyValues) {
    configure(Configuration::LvL1C1);
    TForm1& f = *Form1;
    f.patternATexts.st_n = "5"_q;
    f.patternATexts.st_I5 = "120"_q;
    f.patternATexts.st_II5 = "45"_q;
    f.patternATexts.st_III5 = "75.0"_q;
    struct Case {
        const char *a, *b, *r;
        // These are the expected dx offsets (from x0 30) of A, the minus sign, B, the equals sign,
        // R and the unit. xA and xB are ignored when their value is empty.
        double xA, minus, xB, equals, xR, unit;
    };
    const Case cases[] = {
        {"2097", "657", "1440.1", 132, 160, 184, 205, 225, 287},
        // Empty values draw nothing and get no shift, whatever the shift before.
        {"", "", ".5", 143, 143, 153, 153, 173, 207},
        {"", "45", "-3.0", 143, 143, 163, 177, 197, 245},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        f.patternATexts.st_pctI5 = QString::fromUtf8(c.a);
        f.patternATexts.st_pctII5 = QString::fromUtf8(c.b);
        f.patternATexts.st_pctIII5 = QString::fromUtf8(c.r);
        // The canvas is created without a surface and given one afterwards. The recording must
        // exist before anything is drawn.
        platform::Canvas canvas;
        platform::Recording rec;
        canvas.setSurface(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        d.setShift(11);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawOutflowSection(d, patternAWorkings(f));
        std::vector<std::pair<QString, double>> chain;
        // Only pieces at dx 100 or more are kept. The heading at -27 and the formula text at 0 and
        // 12 fall below that, leaving the value chain.
        for (const Piece& p : textPieces(log, 30)) {
            if (p.dx >= 100) chain.emplace_back(p.text, p.dx);
        }
        std::vector<std::pair<QString, double>> expected;
        // An empty value is expected to be absent from the chain, not present as an empty text.
        if (*c.a) expected.emplace_back(QString::fromUtf8(c.a), c.xA);
        expected.emplace_back(" － "_q, c.minus);
        if (*c.b) expected.emplace_back(QString::fromUtf8(c.b), c.xB);
        expected.emplace_back(" ="_q, c.equals);
        // R is always expected, including the unusual forms ".5" and "-3.0".
        expected.emplace_back(QString::fromUtf8(c.r), c.xR);
        expected.emplace_back(" [ mA ]"_q, c.unit);
        EXPECT_EQ(chain, expected);
    }
}

// Each paper size is printed through printJob, and page 2's command (Button52) is run inside the
// open document.
TEST_F(DetailTest, PrintedPageHalvesTheScalesAndSetsTheFontFactor) {
    QTemporaryDir dir;
    struct Case {
        QPageSize::PageSizeId paper;
        const char* p_size;
        double fs1;
        double halved;
    };
    const Case cases[] = {{QPageSize::A4, "A4", 0.86, 0.5}, {QPageSize::A3, "A3", 1.2126, 0.705}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p_size);
        printJob(dir.filePath("page.pdf"), c.paper, [&] {
            // The job sets p_size from the paper it was opened on.
            EXPECT_EQ(Form1->p_size, QString::fromLatin1(c.p_size));
            // The scale is saved before the click so the halving can be compared against it.
            const printing::JobScale xs = Form1->xs;
            Form1->Button52->click();
            EXPECT_EQ(Form1->xs, xs.halved());
            EXPECT_EQ(Form1->ys, xs.halved());
            // This is the halved value as a number: 0.5 on A4 and 0.705 on A3, the scales
            // kFrameMedia uses.
            EXPECT_DOUBLE_EQ(Form1->xs.toDouble(), c.halved);
            EXPECT_EQ(Form1->fs1, c.fs1);
        });
    }
    // A job whose paper size has no factor of its own keeps the last one.
    Form1->p_size = QString();
    Form1->fs1 = 1.2126;
    printJob(dir.filePath("other.pdf"), QPageSize::A4, [&] {
        Form1->p_size = QString();
        Form1->Button52->click();
        EXPECT_EQ(Form1->fs1, 1.2126);
    });
}

// This runs the full path: sample inputs, the ohm configuration, the calculation, and then a
// two-page PDF whose page 2 is read back as words at 600 dpi.
TEST_F(DetailTest, PageTwoOnPaperCarriesTheDetailedPage) {
    completeInputs();
    configure(Configuration::HvL1C1);
    calculate();
    // Without a completed calculation the detailed page is refused for printing, as the next test
    // shows.
    ASSERT_TRUE(Form1->patternAComplete);
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        QPointF note;  // the closing note's top-left in dots
        QPointF heading;
    };
    // These are the note and heading positions from kFrameMedia's paper rows, now measured in the
    // PDF within 1.5 dots.
    const Case cases[] = {{"a4", QPageSize::A4, {3564, 3947}, {3580, 1139}},
                          {"a3", QPageSize::A3, {5025, 5566}, {5048, 1607}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        printJob(file, c.paper, [] { Form1->Button52->click(); });
        const pdf::Info info = pdf::info(file);
        // Two pages: the page printJob opens and the page Button52 draws.
        ASSERT_EQ(info.pageSizes.size(), 2u);
        const std::vector<pdf::Word> words = pdf::words(file, 600);
        const auto note = pdf::find(words, "※詳細計算した高調波流出電流の判定は下記になります。"_q);
        ASSERT_EQ(note.size(), 1u);
        EXPECT_EQ(note[0].page, 2);
        EXPECT_NEAR(note[0].box.left(), c.note.x(), 1.5);
        EXPECT_NEAR(note[0].box.top(), c.note.y(), 1.5);
        const auto heading = pdf::find(words, "１、高圧進相コンデンサによる高調波発生電流の吸収効果"_q);
        ASSERT_EQ(heading.size(), 1u);
        EXPECT_NEAR(heading[0].box.left(), c.heading.x(), 1.5);
        EXPECT_NEAR(heading[0].box.top(), c.heading.y(), 1.5);
        // The result of the calculation, 1689.0 mA, in the outflow formula.
        EXPECT_EQ(pdf::find(words, "1689.0"_q).size(), 1u);
        // Copies are left only when SELVANE_SCREENSHOTS names a folder. Page 2 is rendered at 150
        // dpi.
        if (!screenshotFolder().isEmpty()) {
            QFile::copy(file, QDir(screenshotFolder()).filePath(QString::fromLatin1(c.name) + ".pdf"));
            pdf::render(file, 2, 150)
                .save(QDir(screenshotFolder()).filePath(QString::fromLatin1(c.name) + "_page2.png"));
        }
    }
}

TEST_F(DetailTest, PrintRefusesOnlyTheDetailedPageOfAFailedCalculation) {
    TForm1& f = *Form1;
    f.Edit24->setText("100"_q);
    f.Edit25->setText("100"_q);
    struct Case {
        const char* what;
        bool sheet2Required, patternA, twelvePulse, completed, printable;
    };
    // Only the first row is refused. Each other row differs from it in exactly one flag, so the
    // test shows that each of the four conditions alone lets the page print.
    const Case cases[] = {
        {"failed calculation, detailed page printed", true, true, false, false, false},
        {"completed calculation", true, true, false, true, true},
        {"sheet 2 not printed", false, true, false, false, true},
        {"pattern B prints its own page", true, false, false, false, true},
        {"12-pulse pane printed instead", true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        configure(c.twelvePulse ? Configuration::TwelvePulse : Configuration::HvL1C1);
        // Panel44's visibility stands for sheet 2 being required and Panel82's for pattern A being
        // shown.
        f.Panel44->setVisible(c.sheet2Required);
        f.Panel82->setVisible(c.patternA);
        f.patternAComplete = c.completed;
        EXPECT_EQ(f.detailPagePrintable(), c.printable);
    }
}

TEST_F(DetailTest, CalculationLeavesTheDetailedPageOrTheMissingInputs) {
    completeInputs();
    configure(Configuration::HvL1C1);
    platform::Recording rec;
    // Image16's canvas records into rec for as long as it stays attached, including across the
    // Button clicks below.
    Form1->Image16->canvas().setRecording(&rec);
    calculate();
    ASSERT_TRUE(Form1->patternAComplete);
    EXPECT_NE(findText(rec, "1689.0"_q), nullptr);
    EXPECT_EQ(findText(rec, "***** 【情報不足で計算 Error です】 *****"_q), nullptr);
    if (!screenshotFolder().isEmpty()) {
        Form1->Image16->image().save(QDir(screenshotFolder()).filePath("image16_HvL1C1.png"));
    }

    // Enter in a field after emptying it: the calculation fails and the page
    // lists what is missing.
    rec.clear();
    // Edit13 holds the capacitor's rated capacity, whose line is searched for below.
    Form1->Edit13->setText(QString());
    calculate();
    EXPECT_FALSE(Form1->patternAComplete);
    const CanvasElement* line = findText(rec, "※ コンデンサの定格容量を入力してください。"_q);
    ASSERT_NE(line, nullptr);
    // The first missing-input line sits at the page's first line position, x 80 and y 120.
    EXPECT_EQ(line->p1, QPoint(80, 120));
    EXPECT_EQ(findText(rec, "1689.0"_q), nullptr);
    // The rule of the detailed page is gone: the picture was cleared first.
    EXPECT_TRUE(rec.of(Shape::Line).empty());

    // The pattern-A command ends with a drawing at Tag 0, which brings the
    // detailed page back from the texts as they stand.
    rec.clear();
    Form1->Button29->click();
    EXPECT_EQ(findText(rec, "***** 【情報不足で計算 Error です】 *****"_q), nullptr);
    EXPECT_NE(findText(rec, "1689.0"_q), nullptr);
    // rec is local to this test, so the canvas is detached before rec goes out of scope.
    Form1->Image16->canvas().setRecording(nullptr);
}

}  // namespace
