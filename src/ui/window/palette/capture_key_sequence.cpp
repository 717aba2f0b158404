/*
 * Passes a key pressed in the palette to the first part that takes it. The terms page and a
 * running input method composition swallow it; after them come the open page with keys of its own,
 * the Vim keys of the main list and the list's keys, and what is left edits the query. Pages
 * answer with a PageKey, which recorder_key turns into no action, a refresh or a text edit.
 */
#include "ui/window/palette/capture_key_sequence.h"

#include <utility>

#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/hover/hover_refresh.h"
#include "ui/window/input/input_method.h"
#include "ui/window/input/window_text_input.h"
#include "ui/window/palette/appearance_actions.h"
#include "ui/window/palette/menu_order_keys.h"
#include "ui/window/palette/palette_list_key.h"
#include "ui/window/palette/palette_vim_keys.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/palette/shortcut_capture.h"
#include "ui/window/palette/vim_keys_capture.h"

namespace quorin::ui {
namespace {

using Code = platform::KeyCode;

// The query (or the open page's filter, which follows it) takes the key.
void edit_query(const WindowContext& w, const platform::KeyInput& key) {
  // The repaint happens only when the field took the key, but the input method's area is brought
  // up to date in both cases.
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  if (edit_text_input(input.routing(), TextFocusKind::PaletteQuery, key, w.ui.keyboard.modifiers,
                      system_pasteboard())) {
    w.host.repaint();
  }
  sync_ime_area(w);
}

// The list's own keys: arrows, Enter, Tab and Escape.
bool list_key(const WindowContext& w, const platform::KeyInput& key, PaletteServices& services) {
  // The first matching code decides, and both Enter keys mean the same. A false result, for a key
  // not in the table or one palette_list_key turned down, sends the key on to the query.
  static constexpr std::pair<Code, PaletteKey> kListKeys[] = {
      {Code::ArrowDown, PaletteKey::down}, {Code::ArrowUp, PaletteKey::up},
      {Code::ArrowLeft, PaletteKey::left}, {Code::ArrowRight, PaletteKey::right},
      {Code::Enter, PaletteKey::enter},    {Code::NumpadEnter, PaletteKey::enter},
      {Code::Tab, PaletteKey::tab},        {Code::Escape, PaletteKey::escape},
  };
  const std::uint32_t mods = w.ui.keyboard.modifiers;
  for (const auto& [code, list] : kListKeys) {
    if (!is_key(key, code)) continue;
    return palette_list_key(w.ui, list, (mods & platform::kModShift) != 0, (mods & platform::kModOption) != 0,
                            services);
  }
  return false;
}

// A page with keys of its own: they end the key here, the rest edit its
// filter.
void recorder_key(const WindowContext& w, const platform::KeyInput& key, PageKey outcome) {
  switch (outcome) {
    case PageKey::Kept: return;
    case PageKey::Changed: palette_key_done(w); return;
    case PageKey::Edit: edit_query(w, key); return;
  }
}

}  // namespace

// Hover is worked out again first, since the key may have put another row under a pointer that did
// not move; the repaint then shows it.
void palette_key_done(const WindowContext& w) {
  refresh_hover(w);
  sync_ime_area(w);
  w.host.repaint();
}

// A non-empty preedit means the input method is still composing. Its keys must not get through, or
// the Enter that confirms a composition would also activate a row.
void capture_key_sequence(const WindowContext& w, const platform::KeyInput& key) {
  PaletteState& state = palette_of(w.ui.palette_state);
  // The terms page reads only by the wheel and the pointer.
  if (state.terms_page || !state.query.preedit.empty()) return;
  const std::uint32_t mods = w.ui.keyboard.modifiers;
  if (state.appearance_page) {
    recorder_key(w, key, appearance_page_key(w.ui, key, w.fonts, w.tabs));
    return;
  }
  if (state.keyboard_shortcuts_page) {
    recorder_key(w, key, shortcut_page_key(state, key, mods, w.fonts));
    return;
  }
  if (state.context_menu_order_page) {
    recorder_key(w, key, menu_order_page_key(state, key, mods, w.fonts));
    return;
  }
  if (state.vim_keys_page) {
    recorder_key(w, key, vim_keys_page_key(state, key, mods, w.fonts));
    return;
  }
  PaletteServices services = default_palette_services(w.fonts, w.tabs);
  // An empty result means that no page claimed the key, and only then does it go on. Kept is a
  // claim too: the key ends here without a repaint.
  if (const auto outcome = settings_page_key(w.ui, key, mods, services)) {
    recorder_key(w, key, *outcome);
    return;
  }
  const bool main_list = !any_sub_page_open(state);
  // The tests run from left to right, so palette_vim_key sees a key only on the main list and with
  // Vim mode on.
  if (main_list && store::vim_mode() && palette_vim_key(w.ui, key, mods, services)) {
    palette_key_done(w);
    return;
  }
  if (list_key(w, key, services)) {
    // The key may have closed the palette or changed what takes text, so whether the input method
    // is allowed is settled again before the repaint.
    sync_ime_allowed(w);
    w.host.repaint();
    return;
  }
  edit_query(w, key);
}

}  // namespace quorin::ui
