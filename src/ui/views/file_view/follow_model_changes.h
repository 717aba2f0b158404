#pragma once

#include <type_traits>

#include "ui/views/file_view/tab.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

// Takes up, oldest first, what the tab's folder model noted for its view
// (fs::TabChange): a new location starts the view over (scroll offsets,
// the preview stage, the columns' offsets and widths, the filter bar's
// field), new entries empty the row cache and drop the hover, a placed
// cursor is brought into view, the columns' offsets and widths follow the
// column stack, and the labels follow the model's texts.
void follow_model_changes(Tab& tab, const TabContext& ctx);

// The same where no shapers are at hand: what needs shaping (the labels, a
// row's statistics cells) stays noted for the next call with a context.
void follow_model_changes(Tab& tab);

// Runs a step of the folder model on the tab and has the view follow it;
// gives what the step gives.
template <typename Step>
auto with_view_following(Tab& tab, const TabContext& ctx, Step step) {
  if constexpr (std::is_void_v<decltype(step())>) {
    step();
    follow_model_changes(tab, ctx);
  } else {
    auto result = step();
    follow_model_changes(tab, ctx);
    return result;
  }
}
template <typename Step>
auto with_view_following(Tab& tab, Step step) {
  if constexpr (std::is_void_v<decltype(step())>) {
    step();
    follow_model_changes(tab);
  } else {
    auto result = step();
    follow_model_changes(tab);
    return result;
  }
}

}  // namespace quorin::ui
