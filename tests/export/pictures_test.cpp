// The workbook of an export with sheet 2 required: the sheet-2 pictures of
// each pattern and of the 12-pulse case at their cells, in their own size
// and with the pixels the screen shows, and the state the workbook opens in.
#include "export_fixture.h"

#include "excel/workbook_export.h"
#include "mainwindow/page_records.h"

#include <QBuffer>
#include <QImage>

namespace {

struct Expected {
    const char* anchor;
    int width;
    int height;
    QImage (*image)(const TForm1& f);
};

QImage decoded(const QJsonValue& picture) {
    const QByteArray png = QByteArray::fromBase64(picture[QStringLiteral("png")].toString().toLatin1());
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

QImage rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class PicturesTest : public ExportTest, public ::testing::WithParamInterface<int> {};

struct PictureCaseRow {
    const char* name;
    int c;  // ExportTest::Case
    std::vector<Expected> pictures;
    std::vector<const char*> written;  // of O8, Y8 and O42, the cells that hold a text
};

const PictureCaseRow kPictureCases[] = {
    {"PatternA",
     0,
     {{"B11", 390, 320, [](const TForm1& f) { return rgb32(f.Image2->image()); }},
      {"B32", 390, 247, [](const TForm1& f) { return rgb32(f.Image14->image()); }},
      {"O9", 548, 526, [](const TForm1& f) { return rgb32(f.Image16->image()); }}},
     {"O8", "Y8", "O42"}},
    {"PatternB",
     4,
     {{"B11", 390, 320, [](const TForm1& f) { return rgb32(f.Image2->image()); }},
      {"B33", 389, 198, [](const TForm1& f) { return rgb32(f.Image9()); }},
      {"O14", 485, 160, [](const TForm1& f) { return rgb32(f.Image10()); }}},
     {"O42"}},
    {"TwelvePulse",
     5,
     {{"B12", 390, 350, [](const TForm1& f) { return rgb32(f.Image6->image()); }},
      {"O9", 548, 526, [](const TForm1& f) { return rgb32(f.Image7->image()); }}},
     {}},
};

TEST_P(PicturesTest, SheetTwoShowsThePicturesOfItsCaseAndOpensOnTheFirstSheet) {
    const PictureCaseRow& row = kPictureCases[GetParam()];
    SCOPED_TRACE(row.name);
    prepare(static_cast<Case>(row.c));
    TForm1& f = *Form1;
    const QString captionBefore = f.Button5->text();

    exportBook();

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(responder.messages.empty());
    const ExportedBook book = read(opened[0]);
    ASSERT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(book.name(1), QStringLiteral("高調波流出電流計算書（その１）"));
    EXPECT_EQ(book.name(2), QStringLiteral("高調波流出電流計算書（その２）"));
    EXPECT_EQ(book.name(3), QStringLiteral("Sheet3"));

    const QJsonArray pictures = book.pictures(2);
    ASSERT_EQ(pictures.size(), qsizetype(row.pictures.size()));
    for (std::size_t i = 0; i < row.pictures.size(); ++i) {
        const Expected& want = row.pictures[i];
        const QJsonValue got = pictures[qsizetype(i)];
        SCOPED_TRACE(want.anchor);
        EXPECT_EQ(got[QStringLiteral("anchor")].toString(), QLatin1String(want.anchor));
        // In its own size: the PNG says 3780 dots per metre (96.01 dpi), which
        // the spreadsheet shows a few hundredths of a pixel smaller.
        EXPECT_NEAR(got[QStringLiteral("width")].toDouble(), want.width, 0.1);
        EXPECT_NEAR(got[QStringLiteral("height")].toDouble(), want.height, 0.1);
        // The picture as the screen showed it when the export took it.
        EXPECT_EQ(decoded(got), want.image(f));
    }
    EXPECT_TRUE(book.pictures(1).isEmpty());
    EXPECT_TRUE(book.pictures(3).isEmpty());

    // The 12-pulse pictures cover the headings of the detail pane and the
    // note above the result table, which are emptied; elsewhere they stay.
    for (const char* cell : {"O8", "Y8", "O42"}) {
        SCOPED_TRACE(cell);
        const bool written = std::find_if(row.written.begin(), row.written.end(), [&](const char* w) {
                                 return std::string_view(w) == cell;
                             }) != row.written.end();
        EXPECT_EQ(!book.value(2, cell).isEmpty(), written);
    }

    // The user starts on A1 of the first worksheet, without gridlines on the
    // two written ones.
    EXPECT_EQ(book.activeIndex(), 1);
    EXPECT_EQ(book.activeCell(1), QStringLiteral("A1"));
    EXPECT_EQ(book.activeCell(2), QStringLiteral("A1"));
    EXPECT_FALSE(book.gridlines(1));
    EXPECT_FALSE(book.gridlines(2));
    EXPECT_TRUE(book.gridlines(3));

    // The window is as before: the same page, no overlay, no pictures held.
    EXPECT_EQ(f.Button5->text(), captionBefore);
    EXPECT_FALSE(platform::isShown(f.Panel97));
    EXPECT_EQ(f.ProgressBar1->value(), 0);
    EXPECT_TRUE(f.CircuitBitmaps.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PicturesTest, ::testing::Range(0, int(std::size(kPictureCases))),
                         [](const auto& info) { return std::string(kPictureCases[info.param].name); });

// Without sheet 2 only the first worksheet is written, whatever the
// configuration: no refresh, no picture, the other worksheets left empty.
TEST_F(ExportTest, WithoutSheetTwoOnlyTheFirstWorksheetIsWritten) {
    fillProject();
    TForm1& f = *Form1;
    {
        const QSignalBlocker quiet(f.RadioButton5);
        f.RadioButton5->setChecked(true);
    }
    const QString caption = f.Button5->text();
    exportBook();

    ASSERT_EQ(opened.size(), 1u);
    const ExportedBook book = read(opened[0]);
    ASSERT_EQ(book.sheetCount(), 3);
    EXPECT_EQ(book.name(1), QStringLiteral("高調波流出電流計算書（その１）"));
    EXPECT_EQ(book.name(2), QStringLiteral("Sheet2"));
    EXPECT_EQ(book.name(3), QStringLiteral("Sheet3"));
    EXPECT_EQ(book.sheet(2)[QStringLiteral("cellCount")].toInt(), 0);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(book.pictures(i).isEmpty()) << i;
    EXPECT_EQ(book.activeIndex(), 1);
    EXPECT_EQ(book.activeCell(1), QStringLiteral("A1"));
    EXPECT_FALSE(book.gridlines(1));
    EXPECT_TRUE(book.gridlines(2));
    EXPECT_EQ(f.Button5->text(), caption);

    // The first worksheet is exactly the one the build writes on its own:
    // nothing of it is emptied for the 12-pulse case.
    QTemporaryDir plain;
    const QString path = plain.filePath(QStringLiteral("plain.xlsx"));
    excel::buildWorkbook(workbookRecord(f), {}).save(path);
    EXPECT_EQ(book.values(1), read(path).values(1));
}

// An input changed without its Enter key still reaches the workbook: sheet 2
// is computed and drawn again before its pictures are taken, and the page
// shown before (here sheet 2) is shown again.
TEST_F(ExportTest, SheetTwoIsComputedAndDrawnAgainBeforeItsPicturesAreTaken) {
    prepare(Case::HvL1C1);
    TForm1& f = *Form1;
    f.Button5Click();  // sheet 2 is showing
    const QString caption = f.Button5->text();
    const QImage before = rgb32(f.Image16->image());
    const QString reducedBefore = f.StringGrid4->cell(1, 1);
    f.Edit13->setText(QStringLiteral("150"));  // Qc1, typed without Enter

    exportBook();

    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(f.StringGrid4->cell(1, 1), reducedBefore);
    EXPECT_NE(rgb32(f.Image16->image()), before);
    const ExportedBook book = read(opened[0]);
    EXPECT_EQ(decoded(book.pictures(2)[2]), rgb32(f.Image16->image()));
    EXPECT_EQ(f.Button5->text(), caption);
    EXPECT_TRUE(platform::isShown(f.Panel45));
}
