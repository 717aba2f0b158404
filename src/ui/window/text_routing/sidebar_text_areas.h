#pragma once

#include <optional>

#include "ui/chrome/sidebar/sidebar.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/text_input/text_focus_kind.h"

namespace quorin::ui {

// Where the input method's candidates go for the sidebar's inputs, in
// window pixels of a window of the given logical size, with the caret
// `caret` px into the field's shown text: for SidebarFilter the search
// field while the sidebar shows, for SidebarEditor the open inline input
// over its row, else the tag editor's hex field. None while the input is
// not shown. At caret 0 the area starts where the field's text does.
std::optional<Rect> sidebar_text_area(const Sidebar& s, TextFocusKind kind, float caret, float window_w,
                                      float window_h);

}  // namespace quorin::ui
