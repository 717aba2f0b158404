/*
 * Wraps the folder model's navigation so that the filter field follows it. Each function hands its
 * model step to one helper, which compares the tab's load generation before and after the step and
 * empties the field only when it changed. The model calls must keep their fs:: prefix: without it
 * the function of the same name here would be chosen and call itself.
 */
#include "ui/views/panes/tab_navigation.h"

#include <cstdint>
#include <type_traits>

#include "fs/tabs/navigation.h"
#include "fs/tabs/parent_folder.h"
#include "text/editing/text_field.h"

namespace quorin::ui {

namespace {

// Runs a model step and resets the view when the step navigated: every
// navigation starts a new load generation, a refused step leaves it.
template <typename Step>
auto moved(Tab& tab, Step step) {
  // Must be read before the step runs, since the step itself changes it.
  const std::uint64_t generation = tab.load_generation;
  const auto reset_view = [&] {
    if (tab.load_generation != generation) text::clear_text_field(tab.filter_field);
  };
  // A void result cannot be held in a variable while the view is reset, so such steps take their
  // own branch. The decltype does not run the step.
  if constexpr (std::is_void_v<decltype(step())>) {
    step();
    reset_view();
  } else {
    auto result = step();
    reset_view();
    return result;
  }
}

}  // namespace

void navigate_to(Tab& tab, const fs::TabContext& ctx, std::string_view location, const base::Clock& clock) {
  moved(tab, [&] { fs::navigate_to(tab, ctx, location, clock); });
}

void enter_folder(Tab& tab, const fs::TabContext& ctx, std::string_view location, const base::Clock& clock) {
  moved(tab, [&] { fs::enter_folder(tab, ctx, location, clock); });
}

bool tab_go_back(Tab& tab, const fs::TabContext& ctx, const base::Clock& clock) {
  return moved(tab, [&] { return fs::tab_go_back(tab, ctx, clock); });
}

bool tab_go_forward(Tab& tab, const fs::TabContext& ctx, const base::Clock& clock) {
  return moved(tab, [&] { return fs::tab_go_forward(tab, ctx, clock); });
}

bool navigate_history_to(Tab& tab, const fs::TabContext& ctx, std::size_t index, const base::Clock& clock) {
  return moved(tab, [&] { return fs::navigate_history_to(tab, ctx, index, clock); });
}

bool go_to_parent_folder(Tab& tab, const fs::TabContext& ctx, const base::Clock& clock) {
  return moved(tab, [&] { return fs::go_to_parent_folder(tab, ctx, clock); });
}

}  // namespace quorin::ui
