/*
 * Reads back what a recording's texts and shapes ink by repainting elements into white QImages
 * with platform::paintElement and scanning for dots that are not white. wordInks splits a text at
 * blanks and gives each inked dot to the word whose advance span is nearest. texts builds on
 * wordInks and groups red index pieces into symbols. ShapeMask paints every non-text element once,
 * so collisions can test word boxes against it. collisions and symbolsAfterCaptions turn these
 * boxes into readable findings through describe.
 */
#include "support/ink_boxes.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace ink {

using platform::CanvasElement;
using platform::Recording;
using platform::Shape;

namespace {

// The colours must match exactly: a red or navy of a slightly different shade does not count.
bool isRed(const CanvasElement& e) { return e.fontColour == QColor(Qt::red); }
bool isNavy(const CanvasElement& e) { return e.fontColour == QColor(0, 0, 128); }

}  // namespace

// The copy clears the brush so that only glyph dots are inked, not a background box. The pixel
// size is at least 1, so an element with size 0 or less still gets a usable font.
std::vector<QRect> wordInks(const CanvasElement& text) {
    CanvasElement e = text;
    e.brushStyle = platform::BrushStyle::Clear;
    QFont font(e.face);
    font.setPixelSize(std::max(1, e.pixelSize));
    font.setBold(e.bold);
    font.setItalic(e.italic);
    font.setKerning(false);
    const QFontMetricsF metrics(font);
    // Room of an em on every side of the text cell for glyphs that ink outside it.
    const int em = std::max(1, e.pixelSize);
    // The image is the advance plus an em on each side wide, and the line height plus an em on
    // each side tall. For example, pixelSize 20, advance 100 and height 24 give a 140 × 64 image.
    QImage image(static_cast<int>(metrics.horizontalAdvance(e.text)) + 2 * em,
                 static_cast<int>(metrics.height()) + 2 * em, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QPoint offset = e.p1 - QPoint(em, em);
    {
        QPainter painter(&image);
        // Translating by -offset puts the element's p1 at image point (em, em); adding offset
        // later maps image dots back to device dots.
        painter.translate(-offset);
        platform::paintElement(painter, e);
    }
    // The words and where their advances run, in image columns.
    struct Word {
        double from, to;
        int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    };
    std::vector<Word> words;
    // A blank is an ASCII space or U+3000, the ideographic space.
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
    for (qsizetype i = 0; i < e.text.size();) {
        if (blank(e.text[i])) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < e.text.size() && !blank(e.text[j])) ++j;
        // A word's span runs from the advance of the text before it to the advance through its
        // end, shifted by em into image columns. For "ab cd", the second word spans advance("ab ")
        // to advance("ab cd").
        words.push_back({em + metrics.horizontalAdvance(e.text.left(i)), em + metrics.horizontalAdvance(e.text.left(j))});
        i = j;
    }
    // A text of blanks only yields no boxes; this return also keeps words.front() valid below.
    if (words.empty()) return {};
    // Each inked dot belongs to the word whose advance is nearest to it.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Only the colour bits are compared, so any dot that is not pure white counts as ink.
            if ((row[x] & 0xffffff) == 0xffffff) continue;
            // Distance is measured from the dot's centre, and a dot inside a span has distance 0.
            // Only a strictly smaller distance replaces the current choice, so ties go to the
            // earlier word.
            const double c = x + 0.5;
            Word* nearest = &words.front();
            double best = 1e9;
            for (Word& w : words) {
                const double d = c < w.from ? w.from - c : c > w.to ? c - w.to : 0;
                if (d < best) best = d, nearest = &w;
            }
            nearest->left = std::min(nearest->left, x);
            nearest->right = std::max(nearest->right, x);
            nearest->top = std::min(nearest->top, y);
            nearest->bottom = std::max(nearest->bottom, y);
        }
    }
    std::vector<QRect> boxes;
    for (const Word& w : words)
        if (w.right >= 0) boxes.push_back(QRect(QPoint(w.left, w.top), QPoint(w.right, w.bottom)).translated(offset));
    return boxes;
}

QRect textInk(const CanvasElement& text) {
    QRect all;
    // Uniting with the empty starting rect leaves just the word boxes, so a text with no ink gives
    // an empty box.
    for (const QRect& w : wordInks(text)) all |= w;
    return all;
}

std::vector<Text> texts(const Recording& recording) {
    std::vector<Text> found;
    // Starting at -1 gives the first text symbol 0.
    int symbol = -1;
    for (const CanvasElement& e : recording.of(Shape::Text)) {
        // A text joins the previous symbol only when both are red and it is smaller than the text
        // just before it: a red "Ｉ" followed by a smaller red "5" share one number. A further red
        // text must be smaller still than that index to join.
        const bool index = !found.empty() && isRed(e) && isRed(found.back().element) &&
                           e.pixelSize < found.back().element.pixelSize;
        if (!index) ++symbol;
        const std::vector<QRect> words = wordInks(e);
        QRect all;
        for (const QRect& w : words) all |= w;
        found.push_back({e, all, words, symbol});
    }
    return found;
}

// The bounds cover every non-text element, grown by its pen width (at least 1) on each side so
// thick strokes are not clipped. Normalizing handles elements recorded with reversed corners. A
// recording without shapes still gets a 1 × 1 white mask.
ShapeMask::ShapeMask(const Recording& recording) {
    QRect bounds;
    for (const CanvasElement& e : recording.elements) {
        if (e.shape == Shape::Text) continue;
        const int pen = std::max(1, e.penWidth);
        bounds |= QRect(e.p1, e.p2).normalized().adjusted(-pen, -pen, pen, pen);
    }
    origin_ = bounds.topLeft();
    mask_ = QImage(std::max(1, bounds.width()), std::max(1, bounds.height()), QImage::Format_RGB32);
    mask_.fill(Qt::white);
    QPainter painter(&mask_);
    painter.translate(-origin_);
    for (const CanvasElement& e : recording.elements)
        if (e.shape != Shape::Text) platform::paintElement(painter, e);
}

bool ShapeMask::inks(const QRect& box) const {
    // The box is moved into mask coordinates and clipped to the image, so any part outside the
    // drawn area never counts; a box wholly outside returns false.
    const QRect inside = box.translated(-origin_) & mask_.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(mask_.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            if ((row[x] & 0xffffff) != 0xffffff) return true;
    }
    return false;
}

std::string describe(const Text& t) {
    std::ostringstream out;
    out << '"' << t.element.text.toStdString() << "\" at (" << t.element.p1.x() << ',' << t.element.p1.y()
        << ") inked (" << t.ink.left() << ',' << t.ink.top() << ")-(" << t.ink.right() << ',' << t.ink.bottom()
        << ')';
    return out.str();
}

std::vector<std::string> collisions(const Recording& recording, const QRect& area) {
    std::vector<Text> all = texts(recording);
    // Texts that ink nothing are dropped. When the area is non-empty, only texts whose whole ink
    // box lies inside it stay.
    std::erase_if(all, [&](const Text& t) { return t.ink.isEmpty() || (!area.isEmpty() && !area.contains(t.ink)); });
    const ShapeMask shapes(recording);
    std::vector<std::string> found;
    for (size_t i = 0; i < all.size(); ++i) {
        // Each word is tested on its own rather than the whole box, so a line running through the
        // gap between two words is not a finding.
        for (const QRect& word : all[i].words)
            if (shapes.inks(word)) found.push_back(describe(all[i]) + " is crossed by the drawing");
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Each pair is compared once (j > i). Pieces of one symbol, such as an index touching
            // its base, are never reported against each other.
            if (all[i].symbol == all[j].symbol) continue;
            const bool overlap = std::any_of(all[i].words.begin(), all[i].words.end(), [&](const QRect& a) {
                return std::any_of(all[j].words.begin(), all[j].words.end(),
                                   [&](const QRect& b) { return a.intersects(b); });
            });
            if (overlap) found.push_back(describe(all[i]) + " overlaps " + describe(all[j]));
        }
    }
    return found;
}

// Only a text and the one recorded right after it are paired, so following is judged in recording
// order, not by position.
std::vector<std::string> symbolsAfterCaptions(const Recording& recording) {
    const std::vector<Text> all = texts(recording);
    struct Follower {
        const Text* caption;
        const Text* symbol;
        int gap;
    };
    std::vector<Follower> followers;
    for (size_t i = 1; i < all.size(); ++i) {
        const Text& caption = all[i - 1];
        const Text& symbol = all[i];
        if (!isNavy(caption.element) || !isRed(symbol.element) || caption.ink.isEmpty() || symbol.ink.isEmpty())
            continue;
        const bool sameLine = symbol.ink.top() <= caption.ink.bottom() && caption.ink.top() <= symbol.ink.bottom();
        // The gap counts the blank dots between the two inks: caption ink ending at column 99 and
        // symbol ink starting at 103 give gap 3.
        const int gap = symbol.ink.left() - caption.ink.right() - 1;
        // Pairs not on the same line, or more than two ems apart, are not judged at all.
        if (!sameLine || gap > 2 * symbol.element.pixelSize) continue;
        followers.push_back({&caption, &symbol, gap});
    }
    // With pixelSize 20, gaps from 1 to 20 pass. A gap of 0 or less (touching or overlapping) and
    // gaps from 21 to 40 become findings unless the column rule excuses them.
    const auto rightAfter = [](const Follower& f) { return f.gap >= 1 && f.gap <= f.symbol->element.pixelSize; };
    std::vector<std::string> found;
    for (const Follower& f : followers) {
        if (rightAfter(f)) continue;
        // The gap must be positive, so a touching symbol is never excused. The other symbol must
        // stand right after its own caption, have a different top row, and start within a quarter
        // em: with pixelSize 20, a left difference of 5 dots passes and 6 fails.
        const bool inColumn =
            f.gap > 0 && std::any_of(followers.begin(), followers.end(), [&](const Follower& other) {
                return &other != &f && rightAfter(other) && other.symbol->ink.top() != f.symbol->ink.top() &&
                       std::abs(other.symbol->ink.left() - f.symbol->ink.left()) * 4 <= f.symbol->element.pixelSize;
            });
        if (!inColumn)
            found.push_back(describe(*f.symbol) + " stands " + std::to_string(f.gap) + " dots after " +
                            describe(*f.caption));
    }
    return found;
}

}  // namespace ink
