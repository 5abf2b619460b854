// The page that takes a calculation picture's place when its calculation
// failed: under a maroon heading, one navy line for each entry field of sheet 2
// that is empty, in a fixed order and in the wording of the configuration.
// It exists on screen only; printed pages always show their sections.
#pragma once

namespace platform {
class Canvas;
}

namespace detail {

enum class MissingInputs {
    DetailPage,  // the pattern-A inputs, in Image16
    TwelvePulse  // the two transformers and their loads, in Image7
};

// The entry fields of sheet 2 as the page reads them: whether each holds no
// text at all (a blank is text), and whether the panels that hold some of
// them are shown.
struct EntryFields {
    bool edit10Empty = false;   // breaking capacity
    bool edit12Empty = false;   // reactor (No.1) %impedance
    bool edit13Empty = false;   // capacitor (No.1) capacity
    bool edit14Empty = false;   // power transformer capacity
    bool edit15Empty = false;   // capacitor (No.1) voltage
    bool edit16Empty = false;   // No.2 capacitor capacity
    bool edit17Empty = false;   // No.2 capacitor voltage
    bool edit18Empty = false;   // No.2 reactor %impedance
    bool edit19Empty = false;   // power transformer %impedance
    bool edit20Empty = false;   // No.1 transformer capacity (12-pulse)
    bool edit21Empty = false;   // No.1 transformer %impedance
    bool edit22Empty = false;   // No.2 transformer capacity
    bool edit23Empty = false;   // No.2 transformer %impedance
    bool edit24Empty = false;   // No.1 transformer load
    bool edit25Empty = false;   // No.2 transformer load
    bool panel61Shown = false;  // the reactor
    bool panel63Shown = false;  // the capacitor
    bool panel65Shown = false;  // the power transformer
    bool panel86Shown = false;  // the No.2 capacitor
    bool panel93Shown = false;  // the No.2 reactor

    bool operator==(const EntryFields&) const = default;
};

// Draws the page on a picture's canvas that its step has just cleared white
// (with a clear brush). A field counts as missing only when it is empty; a
// field on a panel counts only while that panel is shown.
void drawMissingInputPage(platform::Canvas& canvas, const EntryFields& fields, MissingInputs which);

}  // namespace detail
