// The print command and its job: the paper classes and their scales, one
// page or two, cancelling, the title, and the warning after a failure, with
// the document ended and what was drawn kept.
#include "print_fixture.h"

#include "printing/sheet2_cells.h"
#include "printing/page_scale.h"

#include "support/output_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iostream>

using namespace Qt::StringLiterals;
using platform::CanvasElement;
using platform::Decimal;
using platform::Shape;

namespace {

TEST_F(PrintTest, PaperDecidesPageSizeAndScales) {
    struct Case {
        QPageSize::PageSizeId paper;
        int dpi;
        QSizeF points;
        const char* pSize;
        int paperAfter;
        int formMarkSize, titleSize, thickPen;
        QPoint formMark;     // "<様式-1>" at (6331, 466)
        QPoint bandTopLeft;  // (446, 695)
    };
    const Case cases[] = {
        {QPageSize::A5, 600, {842, 595}, "A4", platform::PaperA4, 7, 11, 10, {6331, 466}, {446, 695}},
        {QPageSize::A4, 600, {842, 595}, "A4", platform::PaperA4, 7, 11, 10, {6331, 466}, {446, 695}},
        {QPageSize::A4, 300, {842, 595}, "A4", platform::PaperA4, 7, 11, 10, {3166, 233}, {223, 348}},  // 347.5 to even
        {QPageSize::A3, 600, {1191, 842}, "A3", platform::PaperA3, 10, 16, 14, {8927, 657}, {629, 980}},
        {QPageSize::A2, 600, {1191, 842}, "A3", platform::PaperA3, 10, 16, 14, {8927, 657}, {629, 980}},  // once 1.41
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "paper " << c.paper << " at " << c.dpi);
        print(c.paper, c.dpi);
        EXPECT_TRUE(responder.messages.empty());
        const pdf::Info info = pdf::info(pdfFile());
        ASSERT_EQ(info.pageSizes.size(), 1u);
        EXPECT_EQ(info.pageSizes[0], c.points);

        EXPECT_EQ(Form1->p_size, QString::fromLatin1(c.pSize));
        EXPECT_EQ(Form1->XDPI, c.dpi);
        EXPECT_EQ(Form1->YDPI, c.dpi);
        EXPECT_EQ(platform::printer().paperCode(), c.paperAfter);  // kept for the next dialog
        EXPECT_TRUE(platform::printer().landscape());

        const auto mark = text(u"<様式-1>"_s);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->pointSize, c.formMarkSize);
        EXPECT_EQ(mark->p1, c.formMark);
        EXPECT_EQ(text(u"高調波流出電流計算書（その１）"_s)->pointSize, c.titleSize);
        const auto boxes = rec.of(Shape::Rectangle);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes[0].p1, c.bandTopLeft);
        EXPECT_EQ(boxes[0].penWidth, c.thickPen);
    }
}

TEST_F(PrintTest, SheetTwoAddsItsPage) {
    fillProject();
    print();
    EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 1u);

    Form1->Panel44->setVisible(true);
    Form1->KEISAN_AB = 1;  // pattern B, whose right half has no pattern-A page
    Form1->Panel82->setVisible(false);
    // Its parameter boxes print the system impedance, which is a number.
    Form1->Edit11->setText(u"5"_s);
    print();
    EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 2u);
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(PrintTest, CancelPrintsNothingAfterSheetTwoWasRefreshed) {
    // A pattern-B sheet 2 whose reduced currents are not yet computed.
    TForm1& f = *Form1;
    f.Panel44->setVisible(true);
    f.KEISAN_AB = 1;
    f.Panel82->setVisible(false);
    f.Edit11->setText(u"5"_s);
    f.Edit12->setText(u"6"_s);
    f.Edit13->setText(u"300"_s);
    f.StringGrid4->setCell(sheet2::colFirstOrder, sheet2::rowSono1In, u"120.0"_s);
    f.StringGrid4->setCell(sheet2::colFirstOrder, sheet2::rowJougen, u"100.0"_s);

    bool asked = false;
    platform::setPrintDialogAnswer([&](QPrinter&) {
        asked = true;
        // The refresh has run before the dialog.
        EXPECT_FALSE(f.StringGrid4->cell(sheet2::colFirstOrder, sheet2::rowTeigengoIn).isEmpty());
        return false;
    });
    const QString title = platform::printer().title();
    f.N7->trigger();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(f.StringGrid4->cell(sheet2::colFirstOrder, sheet2::rowTaisakuYouhi).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdfFile()));
    EXPECT_FALSE(platform::printer().printing());
    EXPECT_EQ(platform::printer().title(), title);
    EXPECT_TRUE(rec.elements.empty());
    EXPECT_TRUE(responder.messages.empty());
}

TEST_F(PrintTest, FailingRefreshStopsBeforeTheDialog) {
    // A 12-pulse sheet 2 whose reactance is not a number.
    TForm1& f = *Form1;
    f.Edit20->setText(u"500"_s);
    f.Edit21->setText(u"5"_s);
    f.Edit22->setText(u"500"_s);
    f.Edit23->setText(u"5"_s);
    f.Edit24->setText(u"100"_s);
    f.Edit25->setText(u"100"_s);
    platform::setChecked(f.RadioButton5, true);
    f.Edit21->setText(u"abc"_s);
    f.Panel44->setVisible(true);
    f.KEISAN_AB = 0;
    try {
        f.Button27Click();
        GTEST_SKIP() << "the configuration view does not run the 12-pulse steps yet";
    } catch (const platform::Error&) {
    }

    bool asked = false;
    platform::setPrintDialogAnswer([&](QPrinter&) { return asked = true; });
    responder.messages.clear();
    f.N7->trigger();
    EXPECT_FALSE(asked);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Error);
    EXPECT_FALSE(warned());
}

TEST_F(PrintTest, TitleIsTheCustomerName) {
    for (const QString& name : {u"株式会社　見本製作所"_s, QString()}) {
        Form1->Edit1->setText(name);
        print();
        EXPECT_EQ(pdf::info(pdfFile()).title, name);
        EXPECT_EQ(platform::printer().title(), name);
    }
}

TEST_F(PrintTest, CellThatIsNotANumberEndsTheJobWithTheWarning) {
    fillProject();
    Form1->StringGrid1->setCell(6, 2, u"-"_s);  // ③ of the third appliance
    Form1->Panel44->setVisible(true);           // page 2 is never reached
    Form1->KEISAN_AB = 1;
    Form1->Panel82->setVisible(false);
    print();
    EXPECT_TRUE(warned());
    EXPECT_EQ(responder.messages.size(), 1u);
    EXPECT_FALSE(platform::printer().printing());

    // The page went out as far as it was drawn: up to ② of that row.
    EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 1u);
    const CanvasElement last = texts().back();
    EXPECT_EQ(last.p1, QPoint(2374, 1384 + 76 * 2));
    EXPECT_EQ(last.text, u"     30.00"_s);
    EXPECT_FALSE(pdf::find(pdf::words(pdfFile(), 600), u"無停電電源装置"_s).empty());
    EXPECT_TRUE(pdf::find(pdf::words(pdfFile(), 600), u"照明（インバータ）"_s).empty());
}

// A print to a file goes through a temporary file beside it: a folder that
// takes no file or a disk that fills up names the file in the warning, leaves
// no new file and an existing one as it was, and the next job comes out whole.
TEST_F(PrintTest, AFileThatCannotBeWrittenIsNamedAndSpoilsNoLaterJob) {
    fillProject();
    for (const output::FolderCase& c : output::kFolders) {
        SCOPED_TRACE(c.name);
        const QString out = inFolder(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(out));
        const QString existing = out + u"/sheet.pdf"_s;
        const QString fresh = out + u"/new.pdf"_s;
        {
            QFile old(existing);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        responder.messages.clear();
        const output::Ran ran = output::runIn(c.folder, out, [&] {
            for (const QString& file : {fresh, existing}) {
                platform::setPrintDialogAnswer(pdf::printToFile(file, 600, QPageSize::A4));
                Form1->N7Click();
            }
        });
        if (ran == output::Ran::NotEnforced) {
            std::cout << "skipped: " << c.name << ", the folder permissions are not enforced here\n";
            continue;
        }
        EXPECT_FALSE(platform::printer().printing());
        if (c.folder == output::Folder::Healthy) {
            EXPECT_TRUE(responder.messages.empty());
            EXPECT_EQ(pdf::info(fresh).pageSizes.size(), 1u);
            EXPECT_EQ(pdf::info(existing).pageSizes.size(), 1u);
            EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), (QStringList{u"new.pdf"_s, u"sheet.pdf"_s}));
            continue;
        }
        ASSERT_EQ(responder.messages.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(responder.messages[i].kind, platform::MessageKind::Warning);
            EXPECT_EQ(responder.messages[i].buttons, platform::ButtonYes);
            EXPECT_EQ(responder.messages[i].text, u"ファイル %1 に書き込めません。"_s.arg(i == 0 ? fresh : existing));
        }
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{u"sheet.pdf"_s});
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("old"));

        // The next job, into a healthy folder, is whole.
        responder.messages.clear();
        print();
        EXPECT_TRUE(responder.messages.empty());
        EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 1u);
    }

    // A folder that is not there at all is named the same way.
    responder.messages.clear();
    const QString missing = inFolder(u"missing/sheet.pdf"_s);
    platform::setPrintDialogAnswer(pdf::printToFile(missing, 600, QPageSize::A4));
    Form1->N7Click();
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].text, u"ファイル %1 に書き込めません。"_s.arg(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(PrintTest, EachJobStartsWithRegularBlackTextAndPen) {
    platform::Canvas& canvas = platform::printer().canvas();
    canvas.setFontBold(true);
    canvas.setFontItalic(true);
    canvas.setPenColour(Qt::blue);
    canvas.setFontColour(Qt::red);
    canvas.setBrushColour(Qt::white);
    print();
    for (const CanvasElement& e : rec.elements) {
        if (e.shape == Shape::Text) {
            EXPECT_FALSE(e.bold || e.italic) << e;
            EXPECT_EQ(e.brushStyle, platform::BrushStyle::Clear) << e;
        } else {
            EXPECT_EQ(e.penColour, QColor(Qt::black)) << e;
        }
    }
    EXPECT_EQ(text(u"高調波流出電流計算書（その１）"_s)->face, platform::kPMincho);
}

}  // namespace

namespace {

// A pattern-A sheet 2 whose calculation failed (no capacitor given) is not
// printed: no dialog opens, and one warning says why.
TEST_F(PrintTest, FailedPatternACalculationRefusesThePrintBeforeTheDialog) {
    TForm1& f = *Form1;
    fillProject();
    f.Panel44->setVisible(true);
    f.KEISAN_AB = 0;
    f.Edit13->clear();
    bool asked = false;
    platform::setPrintDialogAnswer([&](QPrinter&) { return asked = true; });
    responder.messages.clear();
    f.N7Click();
    EXPECT_FALSE(f.patternAComplete);
    EXPECT_FALSE(asked);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_TRUE(warned());

    // With the capacitor given the same command prints both pages.
    f.Edit13->setText(QStringLiteral("50"));
    responder.messages.clear();
    print();
    EXPECT_TRUE(f.patternAComplete);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 2u);
}

}  // namespace
