// The ohm-method sections of the detailed page of pattern A.
#include "detail/detail_page_a.h"

#include "mainwindow/BREVALD.h"

namespace detail {

void drawOhmSourceImpedance(DetailDrawing&, const TForm1&) {}

void drawOhmBranchesAndInflow(DetailDrawing&, const TForm1&) {}

}  // namespace detail
