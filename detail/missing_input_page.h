// The page that takes a calculation picture's place when its calculation
// failed: under a maroon heading, one navy line for each entry field of sheet 2
// that is empty, in a fixed order and in the wording of the configuration.
// It exists on screen only; printed pages always show their sections.
#pragma once

class TForm1;

namespace platform {
class Canvas;
}

namespace detail {

enum class MissingInputs {
    DetailPage,  // the pattern-A inputs, in Image16
    TwelvePulse  // the two transformers and their loads, in Image7
};

// Draws the page on a picture's canvas that its step has just cleared white
// (with a clear brush). A field counts as missing only when its text is
// empty; a field on a panel counts only while that panel is shown.
void drawMissingInputPage(platform::Canvas& canvas, const TForm1& f, MissingInputs which);

}  // namespace detail
