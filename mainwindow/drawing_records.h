// The records the sheet-2 drawings read, filled from the main window: the
// diagrams' configuration, pattern and scale, the workings of the pattern-A
// calculation, the entry fields the missing-input page lists, the 12-pulse
// circuit and calculation texts, and the job's scale for a detailed pane.
#pragma once

#include "detail/detail_page_a.h"
#include "detail/missing_input_page.h"
#include "detail/placement.h"
#include "diagrams/diagrams.h"
#include "twelvepulse/calculation_text.h"
#include "twelvepulse/circuit.h"

class TForm1;

// The configuration the diagrams show (the 12-pulse configuration and none
// checked are both None), the pattern of the view shown, and the job's scale.
diagrams::Configuration diagramConfiguration(const TForm1& f);
diagrams::Pattern diagramPattern(const TForm1& f);
diagrams::PaperScale diagramScale(const TForm1& f);

// The st_ texts of the last pattern-A calculation and the checked configuration.
detail::PatternAWorkings patternAWorkings(const TForm1& f);

// Which entry fields of sheet 2 are empty and which of their panels are shown.
detail::EntryFields entryFields(const TForm1& f);

// The 12-pulse circuit as the inputs stand, and the texts of its calculation.
twelvepulse::CircuitInputs circuitInputs(const TForm1& f);
twelvepulse::CalculationTexts calculationTexts(const TForm1& f);

// The job's scale as the main window holds it (xs, ys, p_size, fs1), and the
// readied scale of a pane kept back in the main window.
detail::PaneScale paneScale(const TForm1& f);
void keepPaneScale(TForm1& f, const detail::PaneScale& readied);
