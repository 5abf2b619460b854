/*
 * Stores the listener in the shared slot, replacing any earlier one.
 */
#include "support/pane_steps.h"

namespace printing {

void setPaneStepListener(PaneStepListener listener) { paneStepListener() = std::move(listener); }

}  // namespace printing
