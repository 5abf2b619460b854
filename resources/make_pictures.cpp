// Draws the two table pictures the dialogs show, from the program's own table
// data and layouts, and writes them as baseline JPEG files into the folder
// given as the only argument: syogen_table.jpg (the circuit classification
// table under the class buttons) and kadou_table.jpg (the operating rates).
// Runs at build time, so a picture can never disagree with its table.
#include "dialogs/biru_table.h"
#include "dialogs/syogen_layout.h"
#include "mainwindow/syogen_table.h"
#include "platform/fonts.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <string_view>

namespace {

// Colours shared by both pictures: black rules and text, grey rules between rows of one group or
// one kind, a light blue heading fill, a pale yellow fill behind the class-number and selection
// columns, and navy heading text.
const QColor kLine(0, 0, 0);
const QColor kFaintLine(150, 150, 150);
const QColor kHeadingFill(221, 232, 247);
const QColor kNumberFill(255, 250, 222);
const QColor kText(0, 0, 0);
const QColor kHeadingText(0, 0, 128);

// Sizes are given in image pixels rather than points, so no screen resolution enters the pictures.
QFont face(int pixels, bool bold = false) {
    QFont f(platform::kGothic);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Text centred in a box whose vertical centre is `centre` (lines split at '\n').
void centredText(QPainter& p, double left, double right, double centre, const QString& text,
                 Qt::Alignment horizontal = Qt::AlignHCenter) {
    // The box is as tall as every line plus one pixel each, with four to spare. Three lines at a
    // font height of 15 give 3 × 16 + 4 = 52, so the box spans centre ± 26, and AlignVCenter then
    // centres the text inside it.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    const double height = lines * (p.fontMetrics().height() + 1) + 4;
    // Left-aligned text is inset four pixels from both column edges; centred text uses the full
    // column width.
    const double pad = horizontal == Qt::AlignLeft ? 4 : 0;
    p.drawText(QRectF(left + pad, centre - height / 2, right - left - 2 * pad, height), horizontal | Qt::AlignVCenter,
               text);
}

// ---------------------------------------------------------------------------
// The circuit classification table.

namespace sl = syogen_layout;

// A circuit class group: its rows (indices into kClassRows), its name and its
// typical appliances.
struct Group {
    // firstRow and lastRow are inclusive indices into sl::kClassRows.
    int firstRow;
    int lastRow;
    const char16_t* name;
    const char16_t* appliances;
};

// The ranges run from row 0 to row 19 without gaps or overlaps, and a one-row group repeats its
// index. The last group has no appliance text, and the later null check relies on that.
constexpr Group kGroups[] = {
    {0, 2, u"三相ブリッジ", u"直流電鉄変電所\n電気化学\nその他一般"},
    {3, 5, u"単相ブリッジ", u"交流式電気鉄道車両"},
    {6, 9, u"三相ブリッジ\n（コンデンサ平滑）", u"汎用インバータ\nエレベータ\n冷凍空調機\nその他一般"},
    {10, 11, u"単相ブリッジ\n（コンデンサ平滑）", u"汎用インバータ\n冷凍空調機\nその他一般"},
    {12, 12, u"自励三相ブリッジ", u"無停電電源装置（UPS）\n通信用電源装置\nエレベータ\n系統連系用分散型電源"},
    {13, 13, u"自励単相ブリッジ", u"通信用電源装置\n交流式電気鉄道車両\n系統連系用分散型電源"},
    {14, 15, u"交流電力調整", u"無効電力補償装置\n大型照明装置\n加熱器"},
    {16, 17, u"サイクロコンバータ", u"電動機駆動\n（圧延機・セメント\n交流式電気鉄道車両）"},
    {18, 18, u"交流アーク炉", u"製鋼用"},
    {19, 19, u"その他", nullptr},
};

// The circuit kind of each class, in the order of kClassRows.
constexpr const char16_t* kCircuitKinds[] = {
    u"6パルス変換装置",
    u"12パルス変換装置",
    u"24パルス変換装置",
    u"直流平滑",
    u"混合ブリッジ",
    u"均一ブリッジ",
    u"リアクトルなし",
    u"交流リアクトルあり",
    u"直流リアクトルあり",
    u"交流・直流リアクトルあり",
    u"リアクトルなし",
    u"交流リアクトルあり",
    u"電圧形PWM制御\n電流形PWM制御",
    u"電圧形PWM制御",
    u"抵抗負荷",
    u"リアクトル負荷(アーク炉以外)",
    u"6パルス相当",
    u"12パルス相当",
    u"単独運転",
    nullptr,
};

// Adding a class to the layout without adding its circuit kind here fails the build.
static_assert(std::size(kCircuitKinds) == sl::kClassRows.size());

constexpr const char16_t* kOrders[] = {u"5次", u"7次", u"11次", u"13次", u"17次", u"19次", u"23次", u"25次"};

// Turns a column index into its left x in image pixels; sl::colRight gives the table's right edge.
int column(int c) { return sl::kColumnLeft[static_cast<std::size_t>(c)]; }

void hLine(QPainter& p, int fromCol, int toCol, int y, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    p.drawLine(column(fromCol), y, column(toCol), y);
}

void vLine(QPainter& p, int col, int top, int bottom, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    p.drawLine(column(col), top, column(col), bottom);
}

// Fails when the layout and the class table disagree about the classes.
bool layoutMatchesTable() {
    // Walks the layout's classes in order, skipping the user's class, and requires the n-th fixed
    // class to find exactly the n-th row of syogenTable. The final comparison also fails when the
    // table has rows the layout lacks.
    std::size_t fixed = 0;
    for (const sl::ClassRow& row : sl::kClassRows) {
        if (std::string_view(row.kairoSyubetu) == syogenUserClass) continue;
        if (fixed >= syogenTable.size() ||
            findSyogenRow(QString::fromLatin1(row.kairoSyubetu)) != &syogenTable[fixed]) {
            // The message counts table rows from 1.
            std::fprintf(stderr, "make_pictures: class %s is not row %zu of the class table\n", row.kairoSyubetu,
                         fixed + 1);
            return false;
        }
        ++fixed;
    }
    return fixed == syogenTable.size();
}

QImage drawSyogenTable() {
    QImage image(sl::kPictureWidth, sl::kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The bottom rule goes on the last pixel row, since kPictureHeight itself would lie outside
    // the image.
    const int bottom = sl::kPictureHeight - 1;
    const int right = column(sl::colRight);
    // rateMid splits the heading: the rate title goes above it, and the eight order names go
    // below.
    const int rateMid = sl::kHeaderBottom / 2;

    // Heading.
    p.fillRect(QRect(column(0), 0, right - column(0), sl::kHeaderBottom), kHeadingFill);
    p.setPen(kHeadingText);
    p.setFont(face(12, true));
    const double headCentre = sl::kHeaderBottom / 2.0;
    centredText(p, column(sl::colCircuitClass), column(sl::colAppliances), headCentre, QStringLiteral("回路分類"));
    centredText(p, column(sl::colAppliances), column(sl::colCircuitKind), headCentre, QStringLiteral("主な利用例"));
    centredText(p, column(sl::colCircuitKind), column(sl::colClassNumber), headCentre, QStringLiteral("回路種別"));
    centredText(p, column(sl::colClassNumber), column(sl::colKi), headCentre, QStringLiteral("回路\n分類\nNo."));
    centredText(p, column(sl::colKi), column(sl::colRate5), headCentre, QStringLiteral("換算\n係数\nKi"));
    // The rate title is centred in the upper half of the heading, one pixel lower.
    centredText(p, column(sl::colRate5), right, rateMid / 2.0 + 1, QStringLiteral("高調波電流発生量［％］"));
    for (int i = 0; i < 8; ++i) {
        centredText(p, column(sl::colRate5 + i), column(sl::colRate5 + i + 1), (rateMid + sl::kHeaderBottom) / 2.0,
                    QString::fromUtf16(kOrders[i]));
    }

    // The class-number column under the buttons.
    for (const sl::ClassRow& row : sl::kClassRows) {
        // Each class band is filled one pixel inside its rules, so the rules drawn later sit on
        // white-free edges.
        p.fillRect(QRect(column(sl::colClassNumber) + 1, row.bandTop + 1,
                         column(sl::colKi) - column(sl::colClassNumber) - 1, row.bandBottom - row.bandTop - 1),
                   kNumberFill);
    }

    // Rows: per class its kind, number, Ki and rates, centred on its button.
    for (std::size_t i = 0; i < sl::kClassRows.size(); ++i) {
        const sl::ClassRow& row = sl::kClassRows[i];
        const double centre = sl::rowCentre(row);
        p.setPen(kText);
        p.setFont(face(12, true));
        centredText(p, column(sl::colClassNumber), column(sl::colKi), centre, QLatin1String(row.kairoSyubetu));
        p.setFont(face(11));
        // kCircuitKinds is indexed like kClassRows. The user's class has nullptr here, and its
        // text is drawn further down.
        if (kCircuitKinds[i]) {
            centredText(p, column(sl::colCircuitKind), column(sl::colClassNumber), centre,
                        QString::fromUtf16(kCircuitKinds[i]), Qt::AlignLeft);
        }
        // Ki and the eight rates print only for a class that findSyogenRow finds; any other class
        // prints no numbers.
        if (const TSyogenRow* values = findSyogenRow(QString::fromLatin1(row.kairoSyubetu))) {
            p.setFont(face(12));
            centredText(p, column(sl::colKi), column(sl::colRate5), centre, QLatin1String(values->Ki));
            for (int order = 0; order < 8; ++order) {
                centredText(p, column(sl::colRate5 + order), column(sl::colRate5 + order + 1), centre,
                            QLatin1String(values->hasseiryou[static_cast<std::size_t>(order)]));
            }
        }
    }

    // Groups: name and typical appliances, centred on the group's rows.
    for (const Group& g : kGroups) {
        // A group spans from its first row's band top to its last row's band bottom, and its name
        // and appliances are centred between them.
        const int top = sl::kClassRows[static_cast<std::size_t>(g.firstRow)].bandTop;
        const int end = sl::kClassRows[static_cast<std::size_t>(g.lastRow)].bandBottom;
        const double centre = (top + end) / 2.0;
        p.setPen(kText);
        p.setFont(face(11, true));
        centredText(p, column(sl::colCircuitClass), column(sl::colAppliances), centre, QString::fromUtf16(g.name));
        p.setFont(face(11));
        if (g.appliances) {
            centredText(p, column(sl::colAppliances), column(sl::colCircuitKind), centre,
                        QString::fromUtf16(g.appliances), Qt::AlignLeft);
        }
        // A black rule across every column opens each group. Rows inside the group get grey rules
        // only from the circuit-kind column rightwards, which leaves the group name and appliance
        // cells undivided.
        hLine(p, sl::colCircuitClass, sl::colRight, top, kLine);
        for (int r = g.firstRow + 1; r <= g.lastRow; ++r) {
            hLine(p, sl::colCircuitKind, sl::colRight, sl::kClassRows[static_cast<std::size_t>(r)].bandTop, kFaintLine);
        }
    }

    // The user's class: its description across the appliance and kind
    // columns, and a hint over the grid the dialog lays on this row.
    const sl::ClassRow& user = sl::kClassRows.back();
    // The dialog's grid and button are given in window coordinates, and shifting them by the
    // picture's origin puts them in image pixels. The hint is then centred between the user row's
    // top and the grid, and it ends four pixels before the button.
    const QRect grid = sl::kPanel2.translated(-sl::kPictureLeft, -sl::kPictureTop);
    const QRect allClear = sl::kButton21.translated(-sl::kPictureLeft, -sl::kPictureTop);
    p.setPen(kText);
    centredText(p, column(sl::colAppliances), column(sl::colClassNumber), sl::rowCentre(user),
                QStringLiteral("上記以外の機器\n（機器メーカーの申請値による）"), Qt::AlignLeft);
    p.setPen(kHeadingText);
    p.setFont(face(11));
    centredText(p, column(sl::colKi), allClear.left() - 4, (user.bandTop + grid.top()) / 2.0,
                QStringLiteral("換算係数Ki・発生量は機器メーカーの申請値を下の欄に入力"), Qt::AlignLeft);

    // Rules: the heading, the columns (not across the user's grid), the frame.
    hLine(p, sl::colCircuitClass, sl::colRight, sl::kHeaderBottom, kLine);
    hLine(p, sl::colRate5, sl::colRight, rateMid, kLine);
    for (int c = sl::colCircuitClass; c <= sl::colRight; ++c) {
        // Rules between order columns start at rateMid, so the rate title above them stays a
        // single cell.
        const int top = c > sl::colRate5 && c < sl::colRight ? rateMid : 0;
        // The rules at the appliance and circuit-kind columns and every rate rule stop at the user
        // row's top, which keeps that row open for its description and the dialog's grid. The
        // frame's left and right sides and the rules either side of the class-number column run to
        // the bottom.
        const bool stopsAtUserRow =
            c == sl::colAppliances || c == sl::colCircuitKind || (c >= sl::colRate5 && c < sl::colRight);
        vLine(p, c, top, stopsAtUserRow ? user.bandTop : bottom, kLine);
    }
    hLine(p, sl::colCircuitClass, sl::colRight, 0, kLine);
    hLine(p, sl::colCircuitClass, sl::colRight, bottom, kLine);
    return image;
}

// ---------------------------------------------------------------------------
// The operating-rate table.

namespace bl = biru_layout;

QImage drawBiruTable() {
    QImage image(bl::kPictureWidth, bl::kPictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    const auto col = [](int c) { return bl::kColumnLeft[static_cast<std::size_t>(c)]; };
    const int rows = int(biruTable.size());
    const int tableBottom = bl::kTableBottom;
    // The table has four columns: kind, capacity, rate and selection; col(4) is the right edge.
    const int right = col(4);

    p.fillRect(QRect(col(0), 0, right - col(0), bl::kHeaderBottom), kHeadingFill);
    p.setPen(kHeadingText);
    p.setFont(face(12, true));
    const double headCentre = bl::kHeaderBottom / 2.0;
    centredText(p, col(0), col(1), headCentre, QStringLiteral("機器種別"));
    centredText(p, col(1), col(2), headCentre, QStringLiteral("容量区分"));
    centredText(p, col(2), col(3), headCentre, QStringLiteral("単体機器の稼働率［％］"));
    centredText(p, col(3), col(4), headCentre, QStringLiteral("選択"));

    // The whole selection column below the heading is filled at once, one pixel inside its rules.
    p.fillRect(QRect(col(3) + 1, bl::kHeaderBottom + 1, right - col(3) - 1, tableBottom - bl::kHeaderBottom - 1),
               kNumberFill);
    for (int i = 0; i < rows; ++i) {
        const TBiruRow& row = biruTable[static_cast<std::size_t>(i)];
        const int top = bl::kHeaderBottom + i * bl::kRowPitch;
        const QRect ok = bl::okButton(i);
        // Each row is centred on the dialog's bl::okButton(i), moved into image coordinates, so
        // that the texts line up with their button. The row's top rule, however, comes from the
        // kRowPitch grid.
        const double centre = ok.top() - bl::kPictureTop + ok.height() / 2.0;
        // Equal kinds in consecutive rows share one cell.
        const bool sameKindAsAbove = i > 0 && std::u16string_view(row.kind) == biruTable[std::size_t(i - 1)].kind;
        int span = 1;
        while (i + span < rows && std::u16string_view(row.kind) == biruTable[std::size_t(i + span)].kind) ++span;
        p.setPen(kText);
        p.setFont(face(13));
        if (!sameKindAsAbove) {
            const double kindCentre = centre + (span - 1) * bl::kRowPitch / 2.0;
            centredText(p, col(0), col(1), kindCentre, QString::fromUtf16(row.kind), Qt::AlignLeft);
        }
        centredText(p, col(1), col(2), centre, QString::fromUtf16(row.capacity));
        p.setFont(face(14, true));
        centredText(p, col(2), col(3), centre, QLatin1String(row.rate));
        p.setPen(QPen(sameKindAsAbove ? kFaintLine : kLine, 1));
        p.drawLine(sameKindAsAbove ? col(1) : col(0), top, right, top);
    }
    // The frame is drawn last in black over the rows' rules. Its bottom is bl::kTableBottom, not a
    // value derived from the row count.
    p.setPen(QPen(kLine, 1));
    p.drawLine(col(0), 0, right, 0);
    p.drawLine(col(0), bl::kHeaderBottom, right, bl::kHeaderBottom);
    p.drawLine(col(0), tableBottom, right, tableBottom);
    for (int c = 0; c <= 4; ++c) p.drawLine(col(c), 0, col(c), tableBottom);
    return image;
}

// Quality is 92 on Qt's 0 to 100 scale. A failure prints the writer's error and returns false,
// which main turns into exit code 1.
bool writeJpeg(const QImage& image, const QString& path) {
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make_pictures: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, and 1 means a layout mismatch or a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    // Set before QGuiApplication is constructed, since the platform plugin is chosen then, so no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without XDG_RUNTIME_DIR, a temporary folder with owner-only permissions is used. Being
    // static, it lives until the process exits.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    QGuiApplication app(argc, argv);
    // Called once the application exists and before any text is drawn, so every face() below
    // resolves through the mapping.
    platform::mapJapaneseFaces();
    // Nothing is written when the layout and the class table disagree.
    if (!layoutMatchesTable()) return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // && skips the second picture after a failed first write, so kadou_table.jpg is then neither
    // drawn nor written.
    const bool ok = writeJpeg(drawSyogenTable(), out.filePath(QStringLiteral("syogen_table.jpg"))) &&
                    writeJpeg(drawBiruTable(), out.filePath(QStringLiteral("kadou_table.jpg")));
    return ok ? 0 : 1;
}
