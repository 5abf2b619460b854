// The usage overlay: short explanations with red arrows on small pictures laid
// over the page that is showing, a picture of the equipment grid's pop-up
// menu, and on sheet 1 the contract-power and entry dialogs shown beside each
// other as illustrations. While it shows, `help` is 1 and those dialogs
// refuse what would change the project.
#include "mainwindow/BREVALD.h"

#include "app/forms.h"
#include "dialogs/Input.h"
#include "dialogs/Unit5.h"
#include "platform/colours.h"
#include "platform/events.h"
#include "platform/fonts.h"

#include <span>

using namespace platform::colours;

namespace {

// Where each overlay panel stands and the picture it holds.
enum class Parent { mainWindow, leftHalf, rightHalf };

struct OverlayPanel {
    Panel* TForm1::*panel;
    const char* name;
    Parent parent;
    QRect place;
    const QColor* colour;
    platform::Picture* TForm1::*picture;
    const char* pictureName;
    QRect picturePlace;
};

const OverlayPanel kPanels[] = {
    {&TForm1::Panel117, "Panel117", Parent::mainWindow, QRect(100, 145, 671, 55), &kWhite, &TForm1::Image13, "Image13",
     QRect(0, 0, 670, 55)},
    {&TForm1::Panel118, "Panel118", Parent::mainWindow, QRect(397, 640, 261, 26), &kSilver, &TForm1::Image15, "Image15",
     QRect(0, 0, 260, 25)},
    {&TForm1::Panel119, "Panel119", Parent::mainWindow, QRect(979, 105, 290, 50), &kWhite, &TForm1::Image17, "Image17",
     QRect(0, 1, 285, 49)},
    {&TForm1::Panel122, "Panel122", Parent::mainWindow, QRect(771, 233, 200, 169), &kPaleGreen, &TForm1::Image20,
     "Image20", QRect(0, 0, 200, 115)},
    {&TForm1::Panel120, "Panel120", Parent::leftHalf, QRect(110, 76, 312, 37), &kGrey, &TForm1::Image18, "Image18",
     QRect(0, 0, 310, 35)},
    {&TForm1::Panel121, "Panel121", Parent::rightHalf, QRect(3, 65, 438, 92), &kGrey, &TForm1::Image19, "Image19",
     QRect(0, 0, 436, 90)},
};

// One mark of an explanation: an arrow (a straight red line) or a text in
// the ink given.
struct Mark {
    bool arrow;
    int x1, y1, x2, y2;  // a text stands with the top-left of its cell at (x1, y1)
    const QColor* ink;
    const char16_t* text;
};

constexpr Mark arrow(int x1, int y1, int x2, int y2) { return {true, x1, y1, x2, y2, &kRed, nullptr}; }
constexpr Mark text(int x, int y, const QColor& ink, const char16_t* t) { return {false, x, y, 0, 0, &ink, t}; }

// Sheet 1: over the grid's captions, beside the conditions, under the sheet toggle.
constexpr Mark kImage13[] = {
    arrow(0, 45, 35, 10),
    text(37, 0, kFuchsia, u"セルをダブルクリックすると各フォームが開きます"),
    text(455, 0, kGreen, u"※※※【取り扱い説明を表示中】※※※"),
    arrow(30, 55, 55, 30),
    text(57, 20, kNavy, u"契約電力の計算が出来ます"),
    text(93, 38, kGrey, u"→変圧器を選ぶ毎に加算されます"),
    arrow(320, 55, 345, 30),
    text(347, 20, kNavy, u"各機器の情報を入力してください。"),
    text(347, 38, kGrey, u"※回路種別や稼働率は別フォームで選択出来ます"),
};
constexpr Mark kImage15[] = {
    arrow(0, 5, 36, 15),
    text(39, 9, kNavy, u"各チェックボックスの確認をしてください"),
};
constexpr Mark kImage17[] = {
    arrow(280, 0, 280, 40),
    arrow(256, 40, 280, 40),
    text(5, 20, kNavy, u"計算書その１で簡易計算して"),
    text(18, 35, kNavy, u"判定が出た場合は計算書その２で詳細計算"),
    text(5, 36, kRed, u"要"),
};

// Sheet 2: the configuration in the left half, the 12-pulse case in the right.
constexpr Mark kImage18[] = {
    arrow(0, 0, 35, 15),
    text(40, 11, kFuchsia, u"リアクトル(L)とコンデンサ(C)の回路構成を選択"),
};
constexpr Mark kImage19[] = {
    arrow(0, 0, 35, 15),
    text(40, 11, kFuchsia, u"12パルス効果の検討についての注意点"),
    text(40, 26, kNavy, u"Δ-Δ,Δ-Ｙなど動力変圧器を２台組み合わせた回路構成の場合に"),
    text(40, 41, kNavy, u"６パルス、１２パルスの効果を計算して高調波流出電流を"),
    text(40, 56, kNavy, u"抑制する方法。　※これ以上の他パルスには対応していません。"),
    text(40, 71, kGreen, u"※基本的にコンデンサ、リアクトルで抑制出来ない場合に使ってください。"),
};

// Draws marks over what the picture holds, texts without a background.
void drawMarks(platform::Picture* picture, std::span<const Mark> marks) {
    platform::Canvas& c = picture->canvas();
    c.setFontFace(platform::kPMincho);
    c.setFontSize(10);
    c.setFontBold(false);
    c.setFontItalic(false);
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.setPenColour(kRed);
    c.setPenWidth(2);
    for (const Mark& m : marks) {
        if (m.arrow) {
            c.moveTo(m.x1, m.y1);
            c.lineTo(m.x2, m.y2);
        } else {
            c.setFontColour(*m.ink);
            c.textOut(m.x1, m.y1, QString::fromUtf16(m.text));
        }
    }
}

// The pop-up menu of the equipment grid as it opens: its commands in their
// order, separators as rules, on the menu's face.
const QColor kMenuFace(240, 240, 240);
constexpr int kMenuItemHeight = 23;
constexpr int kMenuSeparatorHeight = 8;

void drawPopupMenu(platform::Picture* picture, const QMenu& menu) {
    platform::Canvas& c = picture->canvas();
    const int w = picture->width();
    c.setPenWidth(1);
    c.setPenColour(kGrey);
    c.setBrushColour(kMenuFace);
    c.rectangle(0, 0, w, picture->height());
    c.setBrushStyle(platform::BrushStyle::Clear);
    c.setFontFace(platform::kGothic);
    c.setFontSize(9);
    c.setFontColour(kBlack);
    int y = 4;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            c.moveTo(4, y + kMenuSeparatorHeight / 2);
            c.lineTo(w - 4, y + kMenuSeparatorHeight / 2);
            y += kMenuSeparatorHeight;
            continue;
        }
        c.textOut(24, y + 5, action->text());
        y += kMenuItemHeight;
    }
}

}  // namespace

void TForm1::buildUsageOverlay() {
    for (const OverlayPanel& o : kPanels) {
        QWidget* parent = o.parent == Parent::leftHalf    ? GroupBox1
                          : o.parent == Parent::rightHalf ? GroupBox3
                                                          : client();
        Panel* panel = colouredPanel(parent, o.name, o.place, *o.colour);
        panel->hide();
        auto* picture = new platform::Picture(panel, QLatin1String(o.pictureName), o.picturePlace.size());
        picture->move(o.picturePlace.topLeft());
        this->*o.panel = panel;
        this->*o.picture = picture;
    }

    Button47 = new QPushButton(QStringLiteral("計算"), Panel117);
    Button47->setObjectName(QStringLiteral("Button47"));
    Button47->setGeometry(56, 34, 37, 21);
    platform::onPress(Button47, [this] { Button47Click(); });

    // A click on the overlay's own picture ends the overlay like the clicks
    // on sheet 2, so the illustrated dialogs never stay refusing their actions.
    platform::onSignal(Image13, &platform::Picture::clicked, [this] { overlayClick(); });

    drawPopupMenu(Image20, *PopupMenu1);
}

void TForm1::N17Click() {
    help = 1;
    Button45Click();
}

void TForm1::Button45Click() {
    if (help == 0) return;
    if (!platform::isShown(Panel45)) {
        for (platform::Picture* p : {Image13, Image15, Image17}) clearPicture(p);
        for (Panel* p : {Panel117, Panel118, Panel119, Panel122}) {
            p->show();
            p->raise();
        }
        // The two dialogs as illustrations, side by side, without modality.
        Form5->show();
        Form5->move(x() + 100, 348);
        inp->show();
        inp->move(Form5->x() + Form5->frameGeometry().width() + 20, Form5->y());
        drawMarks(Image13, kImage13);
        drawMarks(Image15, kImage15);
        drawMarks(Image17, kImage17);
        return;
    }
    // The right-hand picture is only ever drawn with the same marks, so it
    // is drawn over without clearing.
    clearPicture(Image18);
    for (Panel* p : {Panel120, Panel121}) {
        p->show();
        p->raise();
    }
    drawMarks(Image18, kImage18);
    drawMarks(Image19, kImage19);
}

void TForm1::Button46Click() {
    for (Panel* p : {Panel117, Panel118, Panel119, Panel120, Panel121, Panel122}) p->hide();
    inp->close();
    Form5->close();
}

void TForm1::Button47Click() { Form5->Button2Click(); }
