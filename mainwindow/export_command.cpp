// The export command: sheet 2 brought up to date, its pictures taken, the
// workbook of both sheets built behind a busy overlay with a progress bar,
// written as a new file and opened in the desktop's spreadsheet program.
#include "mainwindow/BREVALD.h"

#include "excel/export_file.h"
#include "excel/workbook_export.h"
#include "mainwindow/page_records.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/opener.h"
#include "platform/system.h"
#include "platform/widgets.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <string>
#include <exception>

using namespace platform::colours;

namespace {

// Which pictures a workbook shows, and where on the second worksheet.
enum class PictureCase { patternA, patternB, twelvePulse };

struct CircuitPicture {
    PictureCase when;
    const char* name;
    const char* anchor;
    const QImage& (*image)(const TForm1& form);
};

// In the order they are taken and inserted.
constexpr CircuitPicture kCircuitPictures[] = {
    {PictureCase::patternB, "kairo1", "B11", [](const TForm1& f) -> const QImage& { return f.Image2->image(); }},
    {PictureCase::patternB, "kairo2", "B33", [](const TForm1& f) -> const QImage& { return f.Image9(); }},
    {PictureCase::patternB, "kairo3", "O14", [](const TForm1& f) -> const QImage& { return f.Image10(); }},
    {PictureCase::patternA, "kairo1", "B11", [](const TForm1& f) -> const QImage& { return f.Image2->image(); }},
    {PictureCase::patternA, "kairo4", "B32", [](const TForm1& f) -> const QImage& { return f.Image14->image(); }},
    {PictureCase::patternA, "kairo5", "O9", [](const TForm1& f) -> const QImage& { return f.Image16->image(); }},
    {PictureCase::twelvePulse, "kairo6", "B12", [](const TForm1& f) -> const QImage& { return f.Image6->image(); }},
    {PictureCase::twelvePulse, "kairo7", "O9", [](const TForm1& f) -> const QImage& { return f.Image7->image(); }},
};

// The cells of the second worksheet that the 12-pulse pictures cover: their
// headings and the note above the result table are emptied.
constexpr const char* kTwelvePulseEmptied[] = {"O8", "Y8", "O42"};

PictureCase pictureCase(const TForm1& form) {
    if (form.configuration() == sheets::Configuration::TwelvePulse) return PictureCase::twelvePulse;
    return form.pattern() == sheets::Pattern::A ? PictureCase::patternA : PictureCase::patternB;
}

// The pictures are flat line drawings: zlib's fastest level packs them
// nearly as tight as its default, in a fraction of the time.
constexpr int kPngQuality = 89;  // Qt's scale for zlib level 1

QByteArray pngOf(const QImage& image, const char* name) {
    // A picture that has not changed since the last export keeps its bytes
    // (an image's cache key changes with every change of its dots).
    static std::map<std::string, std::pair<qint64, QByteArray>> encoded;
    auto& [key, png] = encoded[name];
    if (!image.isNull() && key == image.cacheKey() && !png.isEmpty()) return png;
    png.clear();
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG", kPngQuality))
        throw platform::Error(QStringLiteral("画像 %1 を保存できません。").arg(QLatin1String(name)));
    key = image.cacheKey();
    return png;
}

// The bar's range for the case at hand: every step of the build fits in it
// but for the last few of the longest cases, which show a full bar.
struct ProgressRange {
    sheets::Configuration configuration;
    int max;
};
constexpr int kSheet1OnlyMax = 356;
using enum sheets::Configuration;
constexpr ProgressRange kProgressRanges[] = {
    {HvL1C1, 497}, {HvL2C2, 505}, {HvL1C2, 501}, {LvL1C1, 501}, {TwelvePulse, 495},
};

// The captions of the overlay.
enum class OverlayParent { frame, band };

struct OverlayLabel {
    QLabel* TForm1::*label;
    const char* name;
    OverlayParent parent;
    int x, y;
    const char16_t* text;
    int pixelSize;
    bool boldItalic;
    const QColor* colour;
};

const OverlayLabel kOverlayLabels[] = {
    {&TForm1::Label166, "Label166", OverlayParent::frame, 490, 256, u"現在の時刻は【10時3分】です", 13, false, &kGreen},
    {&TForm1::Label152, "Label152", OverlayParent::frame, 516, 437, u"お疲れ様ですm(_ _)m", 13, false, &kSilver},
    {&TForm1::Label224, "Label224", OverlayParent::band, 138, 19, u"エクセル変換中", 21, true, &kGreen},
    {&TForm1::Label225, "Label225", OverlayParent::band, 939, 22, u"※しばらくおまちください", 16, true, &kGreen},
};

// The overlay's icon: a sheet of cells with a green heading row and an
// arrow leading out of it.
void drawExportIcon(platform::Canvas& c) {
    c.setPenColour(kPaleGreen);
    c.setBrushColour(kPaleGreen);
    c.rectangle(-5, -5, 37, 37);
    c.setPenColour(kGrey);
    c.setBrushColour(kWhite);
    c.rectangle(3, 2, 24, 30);
    c.setPenColour(kGreen);
    c.setBrushColour(kGreen);
    c.rectangle(4, 3, 23, 8);
    c.setPenColour(kSilver);
    for (int y = 13; y < 30; y += 5) {
        c.moveTo(4, y);
        c.lineTo(23, y);
    }
    for (int x = 10; x < 23; x += 6) {
        c.moveTo(x, 8);
        c.lineTo(x, 29);
    }
    c.setPenColour(kGreen);
    c.setBrushColour(kGreen);
    c.rectangle(17, 20, 25, 25);
    for (int i = 0; i < 5; ++i) {
        c.moveTo(25 + i, 16 + i);
        c.lineTo(25 + i, 29 - i);
    }
    c.setBrushStyle(platform::BrushStyle::Clear);
}

}  // namespace

void TForm1::buildExport() {
    Button32 = stepButton("Button32", QStringLiteral("ImageのBitmapを一時保存"), [this] { Button32Click(); });
    Button15 = stepButton("Button15", QStringLiteral("Excel　出力"), [this] { Button15Click(); });
    Button33 = stepButton("Button33", QStringLiteral("一度保存したImageのBitmapを削除"), [this] { Button33Click(); });

    // The overlay covers the whole client area, in front of every page; the
    // main menu stays usable.
    Panel97->setGeometry(0, 0, 1275, 825);
    platform::setColour(Panel97, QPalette::Window, kPaleGreen);
    Panel97->raise();

    GroupBox6 = new QGroupBox(Panel97);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    GroupBox6->setGeometry(55, 53, 1161, 715);
    GroupBox6->setAutoFillBackground(true);
    platform::setColour(GroupBox6, QPalette::Window, kCream);

    Panel74 = colouredPanel(Panel97, "Panel74", QRect(55, 373, 1164, 59), kPaleGreen);
    colouredPanel(Panel74, nullptr, QRect(0, 0, 1161, 5), kLightBlue);
    colouredPanel(Panel74, nullptr, QRect(0, 53, 1161, 5), kLightBlue);

    Image11 = new platform::Picture(Panel74, QStringLiteral("Image11"), QSize(32, 32));
    Image11->move(98, 13);
    drawExportIcon(Image11->canvas());

    ProgressBar1 = new QProgressBar(Panel74);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(315, 22, 618, 17);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    for (const OverlayLabel& entry : kOverlayLabels) {
        auto* l = new QLabel(QString::fromUtf16(entry.text), entry.parent == OverlayParent::frame
                                                                 ? static_cast<QWidget*>(GroupBox6)
                                                                 : static_cast<QWidget*>(Panel74));
        l->setObjectName(QLatin1String(entry.name));
        QFont font = platform::widgetFont(platform::kMincho);
        font.setPixelSize(entry.pixelSize);
        font.setBold(entry.boldItalic);
        font.setItalic(entry.boldItalic);
        l->setFont(font);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        platform::setFontColour(l, *entry.colour);
        // The overlay stays hidden until an export, so its captions take
        // their sizes only then.
        platform::fitWhenShown(l);
        l->move(entry.x, entry.y);
        this->*entry.label = l;
    }
}

void TForm1::Excel1Click() {
    const bool sheet2Required = this->sheet2Required();
    if (sheet2Required && KEISAN_AB != 0 && KEISAN_AB != 1) return;
    try {
        if (sheet2Required) {
            // Sheet 2 is computed and drawn again once, and the page that was
            // shown is shown again; its pictures are taken as they are then.
            Panel97->show();
            Panel97->raise();
            Panel97->repaint();
            Button5Click();
            Button5Click();
            Panel97->hide();
            Button32Click();
            Button15Click();
            Button33Click();
        } else {
            Button15Click();
        }
    } catch (...) {
        // Nothing of a failed export stays: no overlay, no pictures, no file.
        Panel97->hide();
        CircuitBitmaps.clear();
        platform::showRuntimeError(std::current_exception());
    }
}

void TForm1::Button32Click() {
    CircuitBitmaps.clear();
    const PictureCase now = pictureCase(*this);
    for (const CircuitPicture& picture : kCircuitPictures) {
        if (picture.when != now) continue;
        CircuitBitmaps.push_back({QLatin1String(picture.name), pngOf(picture.image(*this), picture.name)});
    }
}

void TForm1::Button33Click() { CircuitBitmaps.clear(); }

void TForm1::Button15Click() {
    const QDateTime started = platform::now();
    Label166->setText(
        QStringLiteral("現在の時刻は【%1時%2分】です").arg(started.time().hour()).arg(started.time().minute()));
    Label166->adjustSize();
    Panel97->show();
    Panel97->raise();

    // The range of the case at hand; with no configuration checked the bar
    // keeps the range it had.
    const bool sheet2Required = this->sheet2Required();
    if (!sheet2Required) {
        ProgressBar1->setMaximum(kSheet1OnlyMax);
    } else {
        for (const ProgressRange& range : kProgressRanges)
            if (configuration() == range.configuration) ProgressBar1->setMaximum(range.max);
    }
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    Panel97->repaint();

    // The build holds the user-interface thread, so the bar is painted at
    // every step; steps beyond the range show a full bar.
    const auto report = [this](int position) {
        ProgressBar1->setValue(std::min(position, ProgressBar1->maximum()));
        ProgressBar1->repaint();
    };
    const PictureCase inserted = pictureCase(*this);
    const auto pictures = [this, inserted](platform::Worksheet& second, excel::ProgressSteps& steps) {
        for (const CircuitPicture& picture : kCircuitPictures) {
            if (picture.when != inserted) continue;
            const auto held = std::find_if(CircuitBitmaps.begin(), CircuitBitmaps.end(), [&](const CircuitBitmap& b) {
                return b.name == QLatin1String(picture.name);
            });
            if (held == CircuitBitmaps.end())
                throw platform::Error(QStringLiteral("画像 %1 がありません。").arg(QLatin1String(picture.name)));
            second.insertPicture(second.range(QLatin1String(picture.anchor)), held->png);
            steps.repeat();
        }
        if (inserted == PictureCase::twelvePulse)
            for (const char* cell : kTwelvePulseEmptied) excel::putText(second.range(QLatin1String(cell)), QString());
    };

    QString written;
    try {
        const platform::Workbook book = excel::buildWorkbook(workbookRecord(*this), report, pictures);
        const QString projectFolder = FileName.isEmpty() ? QString() : QFileInfo(FileName).absolutePath();
        written = excel::saveAsNewFile(book, excel::exportFileName(Edit1->text(), started), projectFolder,
                                       platform::documentsFolder());
    } catch (...) {
        Panel97->hide();
        throw;
    }
    Panel97->hide();
    ProgressBar1->setValue(0);

    if (!platform::openWithDesktop(written)) {
        platform::showMessage(
            platform::MessageKind::Information,
            QStringLiteral("Excel変換した計算書を開けませんでした。\n計算書は次のファイルに保存されています。\n") +
                QDir::toNativeSeparators(written),
            platform::ButtonOk);
    }
}
