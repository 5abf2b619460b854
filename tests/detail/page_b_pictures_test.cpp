// The two fixed pictures of pattern B that the main window holds for the
// workbook: the equivalent circuit and the general formula with its legend.
#include "detail_fixture.h"

#include "detail/page_b.h"
#include "platform/colours.h"
#include "platform/textfile.h"

namespace {

using platform::CanvasElement;
using platform::Shape;

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// True when no pixel of the band `margin` pixels wide along the edges is inked.
bool edgesBlank(const QImage& image, int margin) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool edge = x < margin || y < margin || x >= image.width() - margin || y >= image.height() - margin;
            if (edge && image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        }
    }
    return true;
}

TEST_F(DetailTest, FixedPicturesAreDrawnWhole) {
    const TForm1& f = *Form1;
    struct Case {
        const char* name;
        const QImage& image;
        QSize size;
    };
    const Case cases[] = {{"Image9", f.Image9(), QSize(389, 198)}, {"Image10", f.Image10(), QSize(485, 160)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.image.size(), c.size);
        EXPECT_EQ(c.image.format(), QImage::Format_RGB888);
        EXPECT_EQ(c.image.depth(), 24);
        // Drawn, and nothing cut off at the edges.
        int inked = 0;
        for (int y = 0; y < c.image.height(); ++y)
            for (int x = 0; x < c.image.width(); ++x) inked += dark(c.image, x, y);
        EXPECT_GT(inked, 500);
        EXPECT_TRUE(edgesBlank(c.image, 2));
        if (!screenshotFolder().isEmpty())
            c.image.save(QDir(screenshotFolder()).filePath(QString::fromLatin1(c.name) + ".png"));
    }
}

TEST_F(DetailTest, CircuitPictureIsThePatternBEquivalentCircuit) {
    // The sheet-2 picture of the pattern-B circuit, drawn by its own step.
    TForm1& f = *Form1;
    f.Button18Click();
    ASSERT_FALSE(platform::isShown(f.Panel82));
    const QImage screen = f.Image14->image().convertToFormat(QImage::Format_RGB888);
    ASSERT_GE(screen.width(), f.Image9().width());
    ASSERT_GE(screen.height(), f.Image9().height());
    EXPECT_EQ(screen.copy(0, 0, f.Image9().width(), f.Image9().height()), f.Image9());
}

TEST_F(DetailTest, FormulaPictureDiffersFromThePageOnlyInItsWording) {
    std::vector<CanvasElement> forms[2];
    for (detail::FormulaForm form : {detail::FormulaForm::Page, detail::FormulaForm::Picture}) {
        platform::Recording rec(QSize(600, 600));
        platform::Canvas canvas(&rec);
        printing::PageCanvas page(canvas, printing::JobScale(1.0), printing::JobScale(1.0), platform::Decimal(1));
        detail::drawGeneralFormula(page, form);
        forms[form == detail::FormulaForm::Picture] = rec.elements;
    }
    const std::vector<CanvasElement>& onPage = forms[0];
    const std::vector<CanvasElement>& inPicture = forms[1];
    ASSERT_EQ(onPage.size(), inPicture.size());
    std::vector<std::pair<QString, QString>> changed;
    for (std::size_t i = 0; i < onPage.size(); ++i) {
        CanvasElement same = inPicture[i];
        same.text = onPage[i].text;
        EXPECT_EQ(same, onPage[i]);
        if (inPicture[i].text != onPage[i].text) changed.emplace_back(onPage[i].text, inPicture[i].text);
    }
    // The left side In' and the capacitor in kvar; the fixed-pitch row keeps
    // its length so "×Ｉn" stays put. Both read the bases as 10,000 kVA.
    const std::vector<std::pair<QString, QString>> expected = {
        {"I’＝                                  ×Ｉn"_q, "In'＝                                  ×Ｉn"_q},
        {"Ｐ　：基準容量(10,000kVA)           Ｐ　：高圧ｺﾝﾃﾞﾝｻ容量(Kvar)"_q,
         "Ｐ　：基準容量(10,000kVA)           Ｐ　：高圧ｺﾝﾃﾞﾝｻ容量(kvar)"_q},
    };
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(platform::cp932ByteLength(expected[0].first), platform::cp932ByteLength(expected[0].second));
}

TEST_F(DetailTest, FormulaPictureShowsThePageAtAFifth) {
    // The main fraction bar runs from 3790 to 4850 at 1824 on the page; the
    // picture shows the page from (3410, 1635) at a fifth: x 76 to 288 at
    // row 37.8. Its lines are drawn one pixel wide and dark.
    const QImage& image = Form1->Image10();
    for (int x = 80; x < 285; ++x) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(dark(image, x, 37) || dark(image, x, 38));
    }
    // Left of the fraction, between "I n'＝" and the bar's start, and right of
    // its end up to "×", the row is blank.
    for (int x : {70, 290}) EXPECT_FALSE(dark(image, x, 37) || dark(image, x, 38)) << x;
}

}  // namespace
