/*
 * Builds the plain records that the sheet-2 drawings read, each taken from the main window's
 * current state. Configuration and pattern are mapped from the sheets enums into the diagrams
 * enums. The entry-field record holds only emptiness flags and panel visibility, while the
 * 12-pulse records copy field and cell texts as they stand, without parsing them. circuitInputs
 * and calculationTexts both get their combination from checkedBridge. paneScale reads the job's
 * scale, and keepPaneScale writes a readied one back into the window.
 */
#include "mainwindow/drawing_records.h"

#include "mainwindow/BREVALD.h"
#include "platform/events.h"

namespace {

// The checked combination button and its caption (None and no caption when
// none is checked).
struct CheckedBridge {
    twelvepulse::Bridge bridge = twelvepulse::Bridge::None;
    QString caption;
};
// Scans the four buttons in list order and stops at the first checked one, so RadioButton6 wins if
// several are checked. With none checked it returns the default: Bridge::None and an empty
// caption.
CheckedBridge checkedBridge(const TForm1& f) {
    using twelvepulse::Bridge;
    const std::pair<const QRadioButton*, Bridge> buttons[] = {{f.RadioButton6, Bridge::DdDy},
                                                              {f.RadioButton7, Bridge::DdYd},
                                                              {f.RadioButton8, Bridge::YyDy},
                                                              {f.RadioButton9, Bridge::YyYd}};
    for (const auto& [radio, bridge] : buttons)
        if (radio->isChecked()) return {bridge, radio->text()};
    return {};
}

}  // namespace

diagrams::Configuration diagramConfiguration(const TForm1& f) {
    using diagrams::Configuration;
    // Only the four named two-step configurations carry over. TwelvePulse and None break out and
    // reach the None return below.
    switch (f.configuration()) {
        case sheets::Configuration::HvL1C1:
            return Configuration::HvL1C1;
        case sheets::Configuration::HvL2C2:
            return Configuration::HvL2C2;
        case sheets::Configuration::HvL1C2:
            return Configuration::HvL1C2;
        case sheets::Configuration::LvL1C1:
            return Configuration::LvL1C1;
        case sheets::Configuration::TwelvePulse:
        case sheets::Configuration::None:
            break;
    }
    return Configuration::None;
}

diagrams::Pattern diagramPattern(const TForm1& f) {
    // Anything other than sheets::Pattern::A maps to B.
    return f.pattern() == sheets::Pattern::A ? diagrams::Pattern::A : diagrams::Pattern::B;
}

diagrams::PaperScale diagramScale(const TForm1& f) { return {f.xs, f.ys, f.fs}; }

detail::PatternAWorkings patternAWorkings(const TForm1& f) { return {{f.patternATexts}, f.configuration()}; }

detail::EntryFields entryFields(const TForm1& f) {
    detail::EntryFields e;
    // A field holding anything, even a blank, is not empty.
    e.edit10Empty = f.Edit10->text().isEmpty();
    e.edit12Empty = f.Edit12->text().isEmpty();
    e.edit13Empty = f.Edit13->text().isEmpty();
    e.edit14Empty = f.Edit14->text().isEmpty();
    e.edit15Empty = f.Edit15->text().isEmpty();
    e.edit16Empty = f.Edit16->text().isEmpty();
    e.edit17Empty = f.Edit17->text().isEmpty();
    e.edit18Empty = f.Edit18->text().isEmpty();
    e.edit19Empty = f.Edit19->text().isEmpty();
    e.edit20Empty = f.Edit20->text().isEmpty();
    e.edit21Empty = f.Edit21->text().isEmpty();
    e.edit22Empty = f.Edit22->text().isEmpty();
    e.edit23Empty = f.Edit23->text().isEmpty();
    e.edit24Empty = f.Edit24->text().isEmpty();
    e.edit25Empty = f.Edit25->text().isEmpty();
    e.panel61Shown = platform::isShown(f.Panel61);
    e.panel63Shown = platform::isShown(f.Panel63);
    e.panel65Shown = platform::isShown(f.Panel65);
    e.panel86Shown = platform::isShown(f.Panel86);
    e.panel93Shown = platform::isShown(f.Panel93);
    return e;
}

twelvepulse::CircuitInputs circuitInputs(const TForm1& f) {
    twelvepulse::CircuitInputs in;
    // Bridge::None when no combination button is checked. The text fields below are passed
    // unparsed, even if they are empty.
    in.bridge = checkedBridge(f).bridge;
    in.patternA = f.pattern() == sheets::Pattern::A;
    in.fva1 = f.Edit24->text();
    in.fva2 = f.Edit25->text();
    in.pt1 = f.Edit20->text();
    in.xt1 = f.Edit21->text();
    in.pt2 = f.Edit22->text();
    in.xt2 = f.Edit23->text();
    return in;
}

twelvepulse::CalculationTexts calculationTexts(const TForm1& f) {
    // Reads the buttons once, so the bridge and its caption always come from the same button.
    CheckedBridge checked = checkedBridge(f);
    // Columns 1 and 2 of row 3 of StringGrid5, the row its painter colours as verdicts, are copied
    // as they stand.
    return {{f.twelvePulseTexts},
            checked.bridge,
            std::move(checked.caption),
            f.StringGrid5->cell(1, 3),
            f.StringGrid5->cell(2, 3)};
}

// Unlike the diagrams' scale, this one carries p_size and fs1 rather than fs.
detail::PaneScale paneScale(const TForm1& f) { return {f.xs, f.ys, f.p_size, f.fs1}; }

// Writes back xs, ys and fs1 only; p_size, though read by paneScale, is left unchanged.
void keepPaneScale(TForm1& f, const detail::PaneScale& readied) {
    f.xs = readied.xs;
    f.ys = readied.ys;
    f.fs1 = readied.fs1;
}
