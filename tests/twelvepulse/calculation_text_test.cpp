// The written-out 12-pulse calculation on screen and on paper: values placed
// by their length, the titles of a combination, the colours of its pieces,
// the verdict, the text before any calculation, the page at A4 and A3, the
// missing-input page, and the print command's refusal after an incomplete run.
#include "twelvepulse_drawing_fixture.h"

#include "detail/placement.h"
#include "twelvepulse/calculation_text.h"

#include <QTemporaryDir>

#include <cmath>

namespace {

using detail::DetailDrawing;
using detail::DrawnPiece;
using platform::CanvasElement;
using platform::Shape;

const QColor kDarkGreen(0, 64, 0);
const QColor kSubHeading(39, 89, 192);
const QColor kTeal(0, 128, 128);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kBlack(0, 0, 0);

const QString kVerdict = "【計算結果】: ５次、７次について流出電流は上限以下となるため、追加対策は不要である。"_q;

// A text piece relative to the origin of its medium.
struct Piece {
    QString text;
    double dx;
    double dy;
    QColor colour;
    int points;
    bool bold;
};

class CalculationTextTest : public TwelvePulseDrawingTest {
public:
    // The whole text drawn on one medium, as placed pieces: the screen in
    // pixels from (30, 5), paper in DetailUnits from (680, 215) at A4 600 dpi.
    std::vector<Piece> draw(bool paper) {
        platform::Recording rec(QSize(600, 600));
        platform::Canvas canvas(&rec);
        const detail::Origin o = paper ? twelvepulse::kTextPaper : twelvepulse::kTextScreen;
        DetailDrawing d =
            paper ? DetailDrawing::onPaper(canvas, o, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, o);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        twelvepulse::drawCalculationText(d, calculationTexts(*Form1));
        lines.clear();
        std::vector<Piece> out;
        for (const DrawnPiece& p : log) {
            if (p.kind == DrawnPiece::Kind::Line) {
                lines.push_back(p);
                continue;
            }
            out.push_back({p.text, p.at.x() - o.x, p.at.y() - o.y, p.colour, p.points, p.bold});
        }
        return out;
    }
    // The pieces of one line (dy) whose text is `text`.
    static std::vector<double> dxOf(const std::vector<Piece>& pieces, const QString& text, double dy) {
        std::vector<double> xs;
        for (const Piece& p : pieces)
            if (p.text == text && p.dy == dy) xs.push_back(p.dx);
        return xs;
    }
    static const Piece* piece(const std::vector<Piece>& pieces, const QString& text) {
        for (const Piece& p : pieces)
            if (p.text == text) return &p;
        return nullptr;
    }
    std::vector<DrawnPiece> lines;
};

const char* medium(bool paper) { return paper ? "paper" : "screen"; }

TEST_F(CalculationTextTest, ConverterCapacityMovesItsUnitAndIsShiftedInTheFormulas) {
    TForm1& f = *Form1;
    f.twelvePulseTexts.st_FVA12 = "1000"_q;
    f.twelvePulseTexts.st_FVA = "500"_q;
    f.twelvePulseTexts.st_FVA6 = "35"_q;
    f.twelvePulseTexts.st_FFVA1 = "535"_q;
    f.twelvePulseTexts.st_FFVA2 = "500"_q;
    for (bool paper : {false, true}) {
        SCOPED_TRACE(medium(paper));
        const std::vector<Piece> p = draw(paper);
        EXPECT_EQ(dxOf(p, "1000"_q, 163), std::vector<double>{188});
        EXPECT_EQ(dxOf(p, " [ KVA ]"_q, 163), std::vector<double>{212});
        EXPECT_EQ(dxOf(p, "( 500 [ KVA ] × 2 )"_q, 163), std::vector<double>{274});
        EXPECT_EQ(dxOf(p, "35"_q, 178), std::vector<double>{188});
        EXPECT_EQ(dxOf(p, " [ KVA ]"_q, 178), std::vector<double>{200});
        EXPECT_EQ(dxOf(p, "( 535 [ KVA ] － 500 [ KVA ] )"_q, 178), std::vector<double>{262});
        // In the formula lines the capacity stands left of its base by its length.
        const double capacity = paper ? 171 : 161;
        EXPECT_EQ(dxOf(p, "1000"_q, 268), std::vector<double>{capacity});
        EXPECT_EQ(dxOf(p, "1000"_q, 348), std::vector<double>{capacity});
        EXPECT_EQ(dxOf(p, "35"_q, 283), std::vector<double>{paper ? 178.0 : 168.0});
    }
}

TEST_F(CalculationTextTest, TotalsOfFiveBytesUseEachMediumsShiftTable) {
    TForm1& f = *Form1;
    f.twelvePulseTexts.st_I5mA612 = "345.6"_q;  // five bytes
    f.twelvePulseTexts.st_I7mA612 = "234.5"_q;
    f.twelvePulseTexts.st_I5mA_12 = "105"_q;
    f.twelvePulseTexts.st_I5mA_6 = "2240.6"_q;
    f.twelvePulseTexts.st_I7mA_12 = "78.8"_q;
    f.twelvePulseTexts.st_I7mA_6 = "1155.7"_q;
    struct Case {
        const char* text;
        double dy;
        double screen, paper;
    };
    const Case cases[] = {
        // The 5th-order total keeps table A on paper; the 7th's uses table B.
        {"345.6", 303, 254, 264},
        {"234.5", 383, 254, 261},
        {"105", 303, 123, 123},
        {"2240.6", 303, 187, 187},
        {"78.8", 383, 119, 119},
        {"1155.7", 383, 187, 184},
        // The part currents of the formula lines, table A on both media.
        {"105", 268, 381, 382},
        {"1155.7", 363, 377, 378},
    };
    const std::vector<Piece> screen = draw(false);
    const std::vector<Piece> paper = draw(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(int(c.dy)));
        EXPECT_EQ(dxOf(screen, QString::fromUtf8(c.text), c.dy), std::vector<double>{c.screen});
        EXPECT_EQ(dxOf(paper, QString::fromUtf8(c.text), c.dy), std::vector<double>{c.paper});
    }
}

TEST_F(CalculationTextTest, CombinationNamesTheTitleAndTheSentence) {
    bridge(1);  // DdYd
    const std::vector<Piece> screen = draw(false);
    const std::vector<Piece> paper = draw(true);
    EXPECT_EQ(screen[0].text, "【Δ-Δ,Ｙ-Δ】回路構成に伴う１２パルス効果についての詳細計算書"_q);
    EXPECT_EQ(paper[0].text, "【 Δ-Δ,Ｙ-Δ 】回路構成に伴う１２パルス効果についての詳細計算書"_q);
    for (const std::vector<Piece>* p : {&screen, &paper}) {
        EXPECT_EQ((*p)[0].dx, -27);
        EXPECT_EQ((*p)[0].dy, 8);
        EXPECT_TRUE(piece(*p, "    Δ-Δ,Ｙ-Δの組み合わせで、下記の条件を満たしており、１２パルス効果が認められる。"_q));
    }
}

// The operating conditions name the chosen combination as the sentence above
// them does, at the same places on both media; with none chosen they name
// the default one.
TEST_F(CalculationTextTest, OperatingConditionsNameTheChosenCombination) {
    const struct {
        int bridge;
        const char* text;
    } cases[] = {{-1, "Δ-Δ,Δ-Ｙ"}, {0, "Δ-Δ,Δ-Ｙ"}, {1, "Δ-Δ,Ｙ-Δ"}, {2, "Ｙ-Ｙ,Δ-Ｙ"}, {3, "Ｙ-Ｙ,Ｙ-Δ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        bridge(c.bridge);
        const QString combination = QString::fromUtf8(c.text);
        const QString parallel =
            "     ・常に"_q + combination + "の組み合わせで運転されている。※事故等を除き常に並列である。"_q;
        const QString ratio = "     ・負荷の大きさは常に"_q + combination + "の変換装置の容量比となっている。"_q;
        for (bool paper : {false, true}) {
            SCOPED_TRACE(paper ? "paper" : "screen");
            const std::vector<Piece> pieces = draw(paper);
            EXPECT_EQ(dxOf(pieces, parallel, 90), std::vector<double>{-27});
            EXPECT_EQ(dxOf(pieces, ratio, 118), std::vector<double>{-27});
            if (c.bridge > 0) {
                for (const Piece& other : pieces)
                    EXPECT_FALSE(other.text.contains("Δ-Δ,Δ-Ｙ"_q)) << other.text.toStdString();
            }
        }
    }
}

TEST_F(CalculationTextTest, PiecesTakeTheColoursOfTheirKind) {
    completeCalculation();
    TForm1& f = *Form1;
    // Distinct texts, so that each piece can be found by its text.
    f.twelvePulseTexts.st_I5mA_12 = "11.1"_q;
    f.twelvePulseTexts.st_I5mA_6 = "22.2"_q;
    f.twelvePulseTexts.st_I5mA612 = "33.3"_q;
    f.twelvePulseTexts.st_sa1 = "4.5"_q;
    struct Case {
        const char* text;
        QColor colour;
        int points;
    };
    const Case cases[] = {
        {"    高調波発生機器は全て三相ブリッジ接続(回路分類11)であるから、受電用変圧器の", kSubHeading, 9},
        {"     ・同一母線に接続すれている。", kNavy, 9},
        {"( 4.5 [％] － 3.5 [％] = 1 [％] )", kTeal, 9},
        {"１２パルス変換装置", kDarkGreen, 9},
        {"\u3000６パルス変換装置", kDarkGreen, 9},
        {"高調波電流発生量=(変換装置容量)×(受電電圧換算係数)×(稼働率)×(発生率)", kBlack, 8},
        {"５次(12パルス)：", kDarkGreen, 9},
        {"×", kDarkGreen, 9},
        {"合 計 ：", kBlack, 9},
        {"＋", kBlack, 9},
        {"87.5", kRed, 9},
        {"0.175", kRed, 9},
        {"11.1", kTeal, 9},  // first drawn in the product line
        {"33.3", kBlue, 9},
        {" [ mA ]", kBlack, 9},
    };
    const std::vector<Piece> paper = draw(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Piece* p = piece(paper, QString::fromUtf8(c.text));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->colour, c.colour);
        EXPECT_EQ(p->points, c.points);
        EXPECT_FALSE(p->bold);
    }
    // The part currents of the total line are red; the total is not bold.
    for (const Piece& p : paper) {
        if (p.dy != 303) continue;
        if (p.text == "11.1"_q || p.text == "22.2"_q) {
            EXPECT_EQ(p.colour, kRed) << p.text.toStdString();
        }
    }
    // The two rules are grey, across dx -25 to 510 at dy 0 and 423.
    ASSERT_EQ(lines.size(), 2u);
    for (const DrawnPiece& l : lines) EXPECT_EQ(l.colour, kGrey);
    EXPECT_EQ(lines[0].at, QPointF(655, 215));
    EXPECT_EQ(lines[0].to, QPointF(1190, 215));
    EXPECT_EQ(lines[1].at.y(), 215 + 423);
    // On screen the formula line is one text whose blanks leave the room.
    const std::vector<Piece> screen = draw(false);
    const Piece* formula = piece(screen, "５次(12パルス)：      ×\u3000\u3000\u3000 ×\u3000\u3000\u3000 ×        ="_q);
    ASSERT_TRUE(formula);
    EXPECT_EQ(formula->dx, 60);
    EXPECT_EQ(formula->colour, kDarkGreen);
    EXPECT_TRUE(piece(screen, "合 計 ：        ＋\u3000  \u3000     =\u3000\u3000\u3000  \u3000[ mA ]"_q));
}

TEST_F(CalculationTextTest, VerdictOnlyWhenNeitherOrderNeedsMeasures) {
    struct Case {
        const char* order5;
        const char* order7;
        bool verdict;
    };
    const Case cases[] = {
        {"否", "否", true}, {"要", "否", false}, {"否", "要", false},
        {"", "", false},    {"否", "", false},   {"否 ", "否", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.order5) + "/" + c.order7);
        Form1->StringGrid5->setCell(1, 3, QString::fromUtf8(c.order5));
        Form1->StringGrid5->setCell(2, 3, QString::fromUtf8(c.order7));
        for (bool paper : {false, true}) {
            const std::vector<Piece> p = draw(paper);
            const Piece* v = piece(p, kVerdict);
            EXPECT_EQ(v != nullptr, c.verdict) << medium(paper);
            if (v) {
                EXPECT_EQ(v->dx, -27);
                EXPECT_EQ(v->dy, paper ? 478 : 495);
            }
        }
    }
}

TEST_F(CalculationTextTest, BeforeAnyCalculationOnlyTheFixedTextsStand) {
    for (bool paper : {false, true}) {
        SCOPED_TRACE(medium(paper));
        const std::vector<Piece> p = draw(paper);
        EXPECT_EQ(dxOf(p, " [ KVA ]"_q, 163), std::vector<double>{188});
        EXPECT_EQ(dxOf(p, "(  [ KVA ] × 2 )"_q, 163), std::vector<double>{250});
        EXPECT_EQ(dxOf(p, "(  [ KVA ] －  [ KVA ] )"_q, 178), std::vector<double>{250});
        EXPECT_TRUE(piece(p, "(  [％] －  [％] =  [％] )"_q));
        EXPECT_FALSE(piece(p, kVerdict));
        // The only red pieces are the fixed generation rates.
        std::vector<QString> red;
        for (const Piece& piece : p)
            if (piece.colour == kRed) red.push_back(piece.text);
        EXPECT_EQ(red, (std::vector<QString>{"0.02"_q, "0.175"_q, "0.015"_q, "0.11"_q}));
        // Nothing blue: no totals.
        for (const Piece& piece : p) EXPECT_NE(piece.colour, kBlue) << piece.text.toStdString();
    }
}

class PrintedCalculationTest : public CalculationTextTest {};

TEST_F(PrintedCalculationTest, PageTwoCarriesTheCircuitThenTheTextAtHalfScale) {
    completeCalculation();
    TForm1& f = *Form1;
    ASSERT_EQ(f.StringGrid5->cell(1, 3), "否"_q);
    ASSERT_EQ(f.StringGrid5->cell(2, 3), "否"_q);
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        QPoint ruleFrom, ruleTo, verdict;
        int text, formula;  // printed sizes of 9- and 8-point texts
        double halvedScale, fs1;
    };
    const Case cases[] = {
        {"A4", QPageSize::A4, {3537, 1161}, {6426, 1161}, {3526, 3742}, 8, 7, 0.5, 0.86},
        {"A3", QPageSize::A3, {4987, 1637}, {9061, 1637}, {4972, 5277}, 11, 10, 0.705, 1.2126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        printJob(file, c.paper, [&] { f.Button53Click(); });
        // The circuit comes first, at the job's scale; the text after it at half.
        EXPECT_DOUBLE_EQ(f.xs.toDouble(), c.halvedScale);
        EXPECT_DOUBLE_EQ(f.ys.toDouble(), c.halvedScale);
        EXPECT_DOUBLE_EQ(f.fs1, c.fs1);
        const std::vector<CanvasElement> all = page2Elements.elements;
        std::size_t lastCircuit = 0, firstText = all.size();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].shape == Shape::Text && all[i].text == "％"_q) lastCircuit = i;
            if (all[i].shape == Shape::Line && all[i].penColour == kGrey && firstText == all.size()) firstText = i;
        }
        EXPECT_LT(lastCircuit, firstText);
        ASSERT_LT(firstText, all.size());
        EXPECT_EQ(all[firstText].p1, c.ruleFrom);
        EXPECT_EQ(all[firstText].p2, c.ruleTo);
        const auto verdict = find(page2Elements, kVerdict);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(verdict->p1, c.verdict);
        EXPECT_EQ(verdict->pointSize, c.text);
        EXPECT_EQ(verdict->face, platform::kMincho);
        const auto formula =
            find(page2Elements, "高調波電流発生量=(変換装置容量)×(受電電圧換算係数)×(稼働率)×(発生率)"_q);
        ASSERT_TRUE(formula);
        EXPECT_EQ(formula->pointSize, c.formula);
        // The PDF holds the verdict where it was drawn (its first word ends at
        // the blank after the colon).
        const std::vector<pdf::Word> words = pdf::words(file, 600);
        const auto printed = pdf::find(words, "【計算結果】:"_q);
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].page, 2);
        EXPECT_NEAR(printed[0].box.left(), c.verdict.x(), 1.5);
        EXPECT_NEAR(printed[0].box.top(), c.verdict.y(), 1.5);
        if (!screenshotFolder().isEmpty()) {
            const QDir out(screenshotFolder());
            QFile::remove(out.filePath(QString::fromLatin1(c.name) + ".pdf"));
            QFile::copy(file, out.filePath(QString::fromLatin1(c.name) + ".pdf"));
            pdf::render(file, 2, 150).save(out.filePath("page2_" + QString::fromLatin1(c.name) + ".png"));
        }
    }
}

TEST_F(PrintedCalculationTest, TwoJobsInARowPrintAlike) {
    completeCalculation();
    QTemporaryDir dir;
    printJob(dir.filePath("first.pdf"), QPageSize::A4, [] { Form1->Button53Click(); });
    const std::vector<CanvasElement> first = page2Elements.elements;
    printJob(dir.filePath("second.pdf"), QPageSize::A4, [] { Form1->Button53Click(); });
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(page2Elements.elements, first);
}

TEST_F(PrintedCalculationTest, MissingInputsShowOnScreenWhilePaperPrintsTheHeldTexts) {
    completeCalculation();
    TForm1& f = *Form1;
    const QString total5 = f.twelvePulseTexts.st_I5mA612;
    ASSERT_FALSE(total5.isEmpty());

    // Two inputs missing: the calculation draws the missing-input page.
    f.Edit21->clear();
    f.Edit25->clear();
    image7.clear();
    f.Button41Click();
    f.Button42Click();
    ASSERT_EQ(f.Button38Tag, 1);
    std::vector<std::pair<QString, QPoint>> drawn;
    for (const CanvasElement& e : textsOf(image7)) drawn.emplace_back(e.text, e.p1);
    const std::vector<std::pair<QString, QPoint>> expected = {
        {"***** 【情報不足で計算 Error です】 *****"_q, {70, 100}},
        {"※ No.1動力変圧器の％インピーダンスを入力してください。"_q, {80, 120}},
        {"※ No.2動力変圧器の負荷容量を入力してください。"_q, {80, 140}},
    };
    EXPECT_EQ(drawn, expected);
    // Redraws keep the page while the flag stands.
    image7.clear();
    f.Button38Click();
    EXPECT_EQ(textsOf(image7).size(), 3u);

    // Paper has no such page: the text of the held figures, without the
    // verdict of the emptied judgement.
    QTemporaryDir dir;
    printJob(dir.filePath("held.pdf"), QPageSize::A4, [&] { f.Button53Click(); });
    EXPECT_TRUE(find(page2Elements, total5));
    EXPECT_TRUE(find(page2Elements, "【 Δ-Δ,Δ-Ｙ 】回路構成に伴う１２パルス効果についての詳細計算書"_q));
    EXPECT_FALSE(find(page2Elements, kVerdict));
    EXPECT_FALSE(find(page2Elements, "***** 【情報不足で計算 Error です】 *****"_q));

    // Completed again, the picture shows the calculation text.
    f.Edit21->setText("4.5"_q);
    f.Edit25->setText("200"_q);
    image7.clear();
    f.Button41Click();
    f.Button42Click();
    f.Button38Click();
    ASSERT_EQ(f.Button38Tag, 0);
    EXPECT_FALSE(find(image7, "***** 【情報不足で計算 Error です】 *****"_q));
    EXPECT_GT(textsOf(image7).size(), 100u);  // the screen draws its texts character by character
}

// The print command refreshes sheet 2 first; a 12-pulse calculation that did
// not run to its end then stops the command before the print dialog.
TEST_F(PrintedCalculationTest, IncompleteCalculationRefusesThePrintBeforeTheDialog) {
    TForm1& f = *Form1;
    // Appliances on both transformers, so the view asks nothing.
    f.StringGrid1->setCell(10, 0, "300.00"_q);
    f.StringGrid1->setCell(31, 0, "0"_q);
    f.StringGrid1->setCell(10, 1, "200.00"_q);
    f.StringGrid1->setCell(31, 1, "1"_q);
    f.Panel44->setVisible(true);
    f.KEISAN_AB = 0;
    {
        QSignalBlocker quiet(f.RadioButton5);
        f.RadioButton5->setChecked(true);
    }
    inputs(""_q, "4.5"_q, "500"_q, "3.5"_q, ""_q, ""_q);  // no capacity of transformer No.1
    bool asked = false;
    platform::setPrintDialogAnswer([&](QPrinter&) { return asked = true; });
    responder.messages.clear();
    f.N7Click();
    EXPECT_FALSE(f.twelvePulseComplete);
    EXPECT_FALSE(asked);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(responder.messages[0].text, "情報不足で印刷出来ませんでした。"_q);
    EXPECT_EQ(responder.messages[0].buttons, platform::ButtonYes);

    // With the capacity given the same command prints both pages.
    f.Edit20->setText("500"_q);
    responder.messages.clear();
    QTemporaryDir dir;
    const QString file = dir.filePath("sheet.pdf");
    platform::setPrintDialogAnswer(pdf::printToFile(file, 600, QPageSize::A4));
    f.N7Click();
    EXPECT_TRUE(f.twelvePulseComplete);
    EXPECT_TRUE(responder.messages.empty());
    EXPECT_EQ(pdf::info(file).pageSizes.size(), 2u);
}

TEST_F(PrintedCalculationTest, PrintRefusesOnlyTheTwelvePulsePaneOfAnIncompleteRun) {
    TForm1& f = *Form1;
    struct Case {
        const char* what;
        bool sheet2Required, twelvePulse, complete, printable;
    };
    const Case cases[] = {
        {"incomplete run, 12-pulse pane printed", true, true, false, false},
        {"complete run", true, true, true, true},
        {"sheet 2 not printed", false, true, false, true},
        {"another configuration", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalBlocker quiet5(f.RadioButton5);
        QSignalBlocker quiet1(f.RadioButton1);
        (c.twelvePulse ? f.RadioButton5 : f.RadioButton1)->setChecked(true);
        f.Panel44->setVisible(c.sheet2Required);
        f.twelvePulseComplete = c.complete;
        EXPECT_EQ(f.twelvePulsePrintable(), c.printable);
    }
}

}  // namespace
