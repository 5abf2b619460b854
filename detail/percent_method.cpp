// The percent-method sections of the detailed page of pattern A.
#include "detail/detail_page_a.h"

#include "mainwindow/BREVALD.h"

namespace detail {

void drawPercentSourceImpedance(DetailDrawing&, const TForm1&) {}

void drawPercentAbsorptionAndInflow(DetailDrawing&, const TForm1&) {}

}  // namespace detail
