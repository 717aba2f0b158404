#pragma once

#include "ui/kit/text_input/text_edit.h"
#include "ui/window/text_routing/text_focus.h"

namespace quorin::ui {

// Applies an edit to the kind's field and runs its owner's follow-up after
// a change (the batch rename recomputes its preview, the menu re-filters
// and resets its navigation, a pane filter re-filters its tab, the palette,
// sidebar, find bar and activity search run their input handlers, a tag
// colour field recolours its tag; the page field keeps only digits). False
// when the input is not open, and for inserts and the editing kinds when
// nothing changed.
bool route_text_edit(const TextRouting& r, TextFocusKind kind, const TextEdit& edit);

}  // namespace quorin::ui
