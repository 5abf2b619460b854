// The single-line diagram and the equivalent circuit of sheet 2, each one
// design for the screen picture and for printed page 2. The screen forms draw
// into a picture's canvas, scaled to pixels; the paper forms draw on the
// print job's canvas in page units placed by the job's scale.
#pragma once

#include "platform/canvas.h"
#include "platform/decimal.h"
#include "printing/page_scale.h"

namespace diagrams {

// The circuit configuration the drawings show (None: the 12-pulse case).
enum class Configuration { None, HvL1C1, HvL2C2, HvL1C2, LvL1C1 };
enum class Pattern { A, B };

// The print job's scale as page 2 finds it.
struct PaperScale {
    printing::JobScale xs;
    printing::JobScale ys;
    platform::Decimal fs;
};

// Screen forms, on a picture already cleared white with a clear brush; the
// lines use the picture's pen.
// The single-line diagram at 0.19: "ＭＳ Ｐ明朝" regular 10 pt navy, the lines, then the texts.
void drawSingleLineScreen(platform::Canvas& canvas, Configuration configuration, Pattern pattern);
// The pattern-A equivalent circuit: its captions at their pixels, the lines at
// 0.23, the source circle and its bold arrow; leaves "ＭＳ Ｐ明朝" 22 pt black regular.
void drawPatternAScreen(platform::Canvas& canvas, Configuration configuration);
// The pattern-B equivalent circuit: its captions and lines at 0.21 in the
// canvas's current face (the same in every configuration).
void drawPatternBScreen(platform::Canvas& canvas);

// Paper forms, in page units on page 2; they change neither pen nor brush.
// The single-line diagram's lines, shifted by (520, 1400); no font change.
void drawSingleLinePaperLines(platform::Canvas& canvas, Configuration configuration, const PaperScale& scale);
// Its texts in the face the page set, sizes × fs, the inflow texts `w3` to the right.
void drawSingleLinePaperTexts(platform::Canvas& canvas, Configuration configuration, Pattern pattern, int w3,
                              const PaperScale& scale);
// The whole pattern-A equivalent circuit at 1.15: captions, lines, circle and
// arrow in "ＭＳ Ｐ明朝"; leaves that face at 22 pt, black, regular.
void drawPatternAPaper(platform::Canvas& canvas, Configuration configuration, const PaperScale& scale);
// The pattern-B equivalent circuit's lines, from where the single-line
// diagram ended (xx3, yy4); no font change.
void drawPatternBPaperLines(platform::Canvas& canvas, int xx3, int yy4, const PaperScale& scale);
// Its captions in the face the page set, sizes × fs; leaves Round(8 × fs) red.
void drawPatternBPaperTexts(platform::Canvas& canvas, const PaperScale& scale);

}  // namespace diagrams
