// The measure that the forms' texts are held to, on small controls of each
// kind: a text laid out as its control lays it out (alignment, frame indent,
// line breaks, word wrap, a check box's indicator, a button's frame) is
// found cut where the box or a parent cuts its ink, and whole where it fits;
// a control behind an opaque one in front is out of view.
#include "support/text_fit.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

const QString kText = QStringLiteral("受電点の%インピーダンス");

// Gives each label the exact size its text needs, then places it at (10,10) inside the 400x100
// window. Every label case starts from this fitted box and shrinks or reshapes it from there.
QLabel* sizedLabel(QWidget* parent, const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(alignment);
    l->adjustSize();
    l->move(10, 10);
    return l;
}

// The expected verdict of textfit::fits for the control that make returns. The name in what is
// shown in the trace when the verdict differs.
struct Case {
    const char* what;
    std::function<QWidget*(QWidget*)> make;  // the control looked at, on the window given
    bool fits;
};

const Case kCases[] = {
    {"a label of its text's size", [](QWidget* w) { return sizedLabel(w, kText); }, true},
    {"a centred label narrower than its text",
     [](QWidget* w) {
         QLabel* l = sizedLabel(w, kText, Qt::AlignCenter);
         // With centre alignment, a box 20 px short of the text cuts ink on both sides, not just
         // at the right end.
         l->resize(l->width() - 20, l->height());
         return l;
     },
     false},
    {"a label cut by its parent's edge",
     [](QWidget* w) {
         auto* panel = new QWidget(w);
         // The label itself keeps its full width, but the panel is only 100 px wide. Whatever of
         // the text runs past the panel's edge is cut by the parent.
         panel->setGeometry(0, 0, 100, 40);
         QLabel* l = sizedLabel(panel, kText);
         return l;
     },
     false},
    {"a label of three lines a line too low",
     [](QWidget* w) {
         QLabel* l = sizedLabel(w, QStringLiteral("一行目\n二行目\n三行目"), Qt::AlignHCenter | Qt::AlignTop);
         // Two-thirds of the fitted height, for example 60 px down to 40, leaves room for only two
         // of the three lines.
         l->resize(l->width(), l->height() * 2 / 3);
         return l;
     },
     false},
    {"a framed caption at the bottom of a box as high as its lines",
     [](QWidget* w) {
         QLabel* l = sizedLabel(w, QStringLiteral("最大\n稼働率\n[%]"), Qt::AlignHCenter | Qt::AlignBottom);
         l->setFrameShape(QFrame::Box);
         // The frame's indent at the bottom leaves the last line short.
         l->resize(l->width() + 10, l->fontMetrics().lineSpacing() * 3 + 2);
         return l;
     },
     false},
    {"a wrapped label high enough for its lines",
     [](QWidget* w) {
         QLabel* l = sizedLabel(w, kText);
         l->setWordWrap(true);
         // Half the width plus 10 px makes the text wrap. Three times the single-line height gives
         // the wrapped lines room.
         l->resize(l->width() / 2 + 10, l->height() * 3);
         return l;
     },
     true},
    {"a wrapped label one line high",
     [](QWidget* w) {
         QLabel* l = sizedLabel(w, kText);
         l->setWordWrap(true);
         // The same wrapping width, but only one line high, so the wrapped continuation has no
         // room.
         l->resize(l->width() / 2 + 10, l->height());
         return l;
     },
     false},
    {"a check box of its size hint",
     [](QWidget* w) {
         auto* c = new QCheckBox(kText, w);
         c->setGeometry(QRect(QPoint(10, 10), c->sizeHint()));
         return c;
     },
     true},
    {"a check box as wide as its text alone",
     [](QWidget* w) {
         auto* c = new QCheckBox(kText, w);
         // A width equal to the bare text leaves nothing for the indicator and its spacing. The
         // text is pushed right past the box.
         c->setGeometry(10, 10, c->fontMetrics().horizontalAdvance(kText), c->sizeHint().height());
         return c;
     },
     false},
    {"a radio button as wide as its text alone",
     [](QWidget* w) {
         auto* r = new QRadioButton(kText, w);
         r->setGeometry(10, 10, r->fontMetrics().horizontalAdvance(kText), r->sizeHint().height());
         return r;
     },
     false},
    {"a button of its size hint",
     [](QWidget* w) {
         auto* b = new QPushButton(kText, w);
         b->setGeometry(QRect(QPoint(10, 10), b->sizeHint()));
         return b;
     },
     true},
    {"a button narrower than its text",
     [](QWidget* w) {
         auto* b = new QPushButton(kText, w);
         // 10 px narrower than the text, before the button's frame and margins take their share.
         b->setGeometry(10, 10, b->fontMetrics().horizontalAdvance(kText) - 10, 30);
         return b;
     },
     false},
    {"a cut label behind an opaque panel in front",
     [](QWidget* w) {
         QLabel* l = sizedLabel(w, kText, Qt::AlignCenter);
         l->resize(l->width() - 20, l->height());
         // Created after the label, so it stacks in front of it. The filled background makes it
         // opaque, and it spans the whole window. The cut label is therefore out of view and
         // counts as fitting.
         auto* cover = new QWidget(w);
         cover->setAutoFillBackground(true);
         cover->setGeometry(0, 0, 400, 100);
         return l;
     },
     true},
};

TEST(TextFit, FindsTheTextsTheirBoxesCut) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // A fresh window per case, so no control from an earlier case is measured. The unique_ptr
        // deletes the window and its children at the end of each pass.
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("window"));
        window->resize(400, 100);
        QWidget* control = c.make(window.get());
        control->setObjectName(QStringLiteral("control"));
        window->show();
        // Lets pending show and resize events run before the geometry is read.
        QCoreApplication::processEvents();
        const std::vector<textfit::Placed> texts = textfit::placedTexts(window.get());
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& p) { return p.control == control; });
        // An ASSERT here ends the whole test, not just this case.
        ASSERT_NE(it, texts.end());
        EXPECT_EQ(textfit::fits(*it), c.fits) << textfit::describe(*it).toStdString();
    }
}

}  // namespace
