/*
 * Handles the keys of a pane's filter box and tells the caller which bound action to run, if any,
 * and whether the box changed. The order of the tests decides who wins: a composition, the actions
 * allowed inside the box, Enter and Escape, other bound chords, and last plain editing.
 */
#include "ui/window/input/pane_filter.h"

#include "ui/views/file_view/filter_text.h"
#include "platform/window/window_event.h"
#include "store/keys/chord.h"
#include "store/keys/key_map.h"
#include "ui/window/actions/action_sets.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

bool clear_pane_filter(UiState& ui, const ui::TabContext& ctx) {
  const auto pane_id = filter_focus_pane(ui);
  if (!pane_id) return false;
  // A focus that names a pane no longer found is still dropped, and the call still returns true.
  if (Pane* pane = find_pane_cached(ui, *pane_id)) {
    Tab& tab = active_tab(*pane);
    text::clear_text_field(tab.filter_field);
    tab.filter_invalid = false;
    apply_filter_text(tab, ctx);
  }
  set_filter_focus_pane(ui, false, 0);
  return true;
}

PaneFilterKey pane_filter_key(const TextRouting& r, const platform::KeyInput& key, std::uint32_t modifiers,
                              const TextPasteboard& pasteboard) {
  constexpr std::uint32_t kCommandKeys = platform::kModControl | platform::kModOption | platform::kModCommand;
  // A composition in the box takes every key until it ends.
  if (focused_field_composing(r, TextFocusKind::PaneFilter)) return {};
  const std::optional<platform::KeyCode> code = key.physical_key.code();
  if (code && (modifiers & kCommandKeys) == 0) {
    // These actions run while the box keeps the focus. Standing before Enter and Escape, a binding
    // from this set wins over their meaning here; Shift is allowed, and so are repeats.
    if (const auto bound = store::action_for_chord(store::chord_from_key(modifiers, *code))) {
      const auto action = static_cast<store::Action>(*bound);
      if (action_in(kFilterFieldActions, action)) return PaneFilterKey{.action = action, .changed = false};
    }
  }
  if (is_key(key, platform::KeyCode::Enter)) {
    // Enter gives up the focus but leaves the filter text in place, unlike Escape, which clears
    // it.
    set_filter_focus_pane(r.ui, false, 0);
    return PaneFilterKey{.action = std::nullopt, .changed = true};
  }
  if (is_key(key, platform::KeyCode::Escape)) return PaneFilterKey{.action = std::nullopt, .changed = clear_pane_filter(r.ui, r.tabs)};
  // A bound chord the box has no use for (new tab, next tab, quit) leaves
  // the box with its text and runs.
  if (code && !key.repeat && !is_text_editing_key(key, modifiers)) {
    if (const auto bound = store::action_for_chord(store::chord_from_key(modifiers, *code))) {
      set_filter_focus_pane(r.ui, false, 0);
      return PaneFilterKey{.action = static_cast<store::Action>(*bound), .changed = true};
    }
  }
  // Repeats of a chord that would leave the box also end up here, as do the text-editing keys,
  // even when bound.
  return PaneFilterKey{.action = std::nullopt,
                       .changed = edit_text_input(r, TextFocusKind::PaneFilter, key, modifiers, pasteboard)};
}

}  // namespace quorin::ui
