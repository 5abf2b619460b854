// The captions of the sheet-2 diagrams keep clear, in every configuration and
// pattern, on the screen picture and on A4 and A3 pages: no two captions ink
// over each other, no line or shape of the drawing (page frame included)
// runs through a caption, and a symbol that follows its caption on the same
// line stands right after it.
#include "diagram_fixture.h"

#include "mainwindow/page_records.h"
#include "printing/page2.h"
#include "support/ink_boxes.h"

#include <gtest/gtest.h>

namespace {

enum class Medium { Screen, A4, A3 };

struct Case {
    Config config;
    Pat pattern;
    Medium medium;
};

std::vector<Case> everyCase() {
    std::vector<Case> cases;
    for (Medium m : {Medium::Screen, Medium::A4, Medium::A3})
        for (Config c : {Config::HvL1C1, Config::HvL2C2, Config::HvL1C2, Config::LvL1C1})
            for (Pat p : {Pat::A, Pat::B}) cases.push_back({c, p, m});
    return cases;
}

std::string caseName(const Case& k) {
    const char* media[] = {"screen", "A4", "A3"};
    return std::string(name(k.config)) + (k.pattern == Pat::A ? " A " : " B ") + media[static_cast<int>(k.medium)];
}

void expectNone(const std::vector<std::string>& findings) {
    std::string all;
    for (const std::string& f : findings) all += "\n  " + f;
    if (!findings.empty()) ADD_FAILURE() << all;
}

class DiagramClearanceTest : public DiagramTest {
protected:
    // What page 2 draws of its frame, captions and diagrams, as the page step
    // does it, recorded in printer dots.
    void printPage2(QPageSize::PageSizeId paper) {
        beginJob(paper);
        TForm1& f = *Form1;
        printing::PageCanvas canvas(page(), f.xs, f.ys, f.fs);
        printing::drawPage2(canvas, sheetHeaderRecord(f), resultTableRecord(f), f.pattern());
        const bool patternA = !f.Panel82->isHidden();
        f.Button24Click();
        if (!patternA) f.Button50Click();
        f.printSingleLineDiagramTexts();
        if (patternA) {
            f.printEquivalentCircuitA();
        } else {
            f.printEquivalentCircuitBTexts();
        }
        endJob();
    }
    // The diagram pane of page 2 in printer dots: left of the detail pane,
    // under the pane heading.
    QRect diagramPane() const {
        const TForm1& f = *Form1;
        return QRect(QPoint(f.xs.map(446), f.ys.map(1010)), QPoint(f.xs.map(3281), f.ys.map(4400)));
    }
};

TEST_F(DiagramClearanceTest, CaptionsKeepClearOfEachOtherAndOfTheCircuit) {
    for (const Case& k : everyCase()) {
        SCOPED_TRACE(caseName(k));
        configure(k.config, k.pattern);
        if (k.medium == Medium::Screen) {
            for (platform::Picture* picture : {Form1->Image2, Form1->Image14}) {
                SCOPED_TRACE(picture == Form1->Image2 ? "Image2" : "Image14");
                const Recording r = drawn(picture, [] {
                    Form1->Button23Click();
                    Form1->Button25Click();
                });
                expectNone(ink::collisions(r));
                expectNone(ink::symbolsAfterCaptions(r));
            }
            continue;
        }
        printPage2(k.medium == Medium::A4 ? QPageSize::A4 : QPageSize::A3);
        expectNone(ink::collisions(rec, diagramPane()));
        expectNone(ink::symbolsAfterCaptions(rec));
    }
}

}  // namespace
