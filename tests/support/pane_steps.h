// Listening to the right-hand pane step that page 2 runs last.
#pragma once

#include "printing/page2.h"

namespace printing {

// An empty listener stops listening.
void setPaneStepListener(PaneStepListener listener);

}  // namespace printing
