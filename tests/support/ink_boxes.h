// What a drawing inks, read back from its recording: the box of the dots each
// text inks, and a mask of the dots its lines and shapes ink. Tests check
// that captions keep clear of each other and of the circuit with them.
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

namespace ink {

// The boxes of the dots a text element inks when painted as the canvas paints
// it, in the element's device dots: one box per word (blanks, ASCII or
// ideographic, part words), none for a text of blanks only.
std::vector<QRect> wordInks(const platform::CanvasElement& text);
// All its words in one box.
QRect textInk(const platform::CanvasElement& text);

// One recorded text with its inked box, and the symbol it is a piece of: a red
// text in a smaller size drawn right after a red text is an index of that
// symbol ("Ｉ" with its "5"), and the pieces of one symbol share a number.
struct Text {
    platform::CanvasElement element;
    QRect ink;                // all its words
    std::vector<QRect> words;  // each word
    int symbol;
};
std::vector<Text> texts(const platform::Recording& recording);

// The dots that the lines, boxes, circles and arcs of a recording ink.
class ShapeMask {
public:
    explicit ShapeMask(const platform::Recording& recording);
    // True when a line or shape inks a dot inside the box.
    bool inks(const QRect& box) const;

private:
    QImage mask_;
    QPoint origin_;
};

// Readable findings, one a line: texts of different symbols whose words'
// inked boxes overlap, and texts with a word whose inked box holds a dot of a
// line or shape. Only texts
// whose inked box lies in `area` are looked at (an empty area: every text).
std::vector<std::string> collisions(const platform::Recording& recording, const QRect& area = QRect());

// A red symbol drawn after a navy caption on the same line (their inked boxes
// share rows) stands right after that caption: its ink begins at least one dot
// and at most an em of its own size right of the caption's ink. A symbol after
// a shorter caption may instead stand further off in line with a symbol that
// stands right after its own caption on another line (a column of symbols:
// their ink begins within a quarter em of each other). The findings where it
// does neither, one a line.
std::vector<std::string> symbolsAfterCaptions(const platform::Recording& recording);

std::string describe(const Text& text);

}  // namespace ink
