// The steps that draw the worked detailed calculation of sheet 2, on screen
// and on the printed page.
#include "mainwindow/BREVALD.h"

#include "detail/detail_page_a.h"
#include "detail/missing_input_page.h"
#include "detail/page_b.h"
#include "platform/events.h"

void TForm1::buildDetailPages() {
    Button51 = stepButton("Button51", QStringLiteral("四国電力(右画面)"), [this] { Button51Click(); });
    Button52 = stepButton("Button52", QStringLiteral("日本電気協会(右画面)"), [this] { Button52Click(); });
    Image9 = detail::patternBCircuitPicture();
}

// Clears Image16 first; when Button29Tag is 1 it lists the missing inputs and returns, so the
// formula page is not drawn over the list.
void TForm1::Button29Click() {
    clearPicture(Image16);
    if (Button29Tag == 1) {
        detail::drawMissingInputPage(Image16->canvas(), *this, detail::MissingInputs::DetailPage);
        return;
    }
    detail::DetailDrawing d = detail::screenDrawing(Image16, detail::kPageAScreen);
    detail::drawDetailPageA(d, *this);
}

// Draws the same page-A design onto the paper layout, passing the form as the workings.
void TForm1::Button52Click() {
    detail::DetailDrawing d = detail::paperDrawing(*this, detail::kPageAPaper);
    detail::drawDetailPageA(d, *this);
}

// The detail page blocks printing only when page A would print (Panel44 and Panel82 shown and
// RadioButton5 unchecked) while patternAComplete is false.
bool TForm1::detailPagePrintable() const {
    const bool printsDetailPageA =
        platform::isShown(Panel44) && platform::isShown(Panel82) && !RadioButton5->isChecked();
    return !printsDetailPageA || patternAComplete;
}
