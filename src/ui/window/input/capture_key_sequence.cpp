#include "ui/window/input/capture_key_sequence.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_wheel.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/window/palette_services/palette_list_key.h"
#include "ui/window/palette_services/palette_rail_keys.h"
#include "ui/window/palette_services/palette_vim_keys.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/overlays/palette/pages/page_table.h"

namespace quorin::ui {
namespace {

using Code = platform::KeyCode;

constexpr std::int64_t kPageRows = 12;
// A pointer place left of every palette, so that the wheel's path scrolls
// the list rather than the rail.
constexpr float kNotOverRail = -1e9F;

// The query (or the open page's filter, which follows it) takes the key.
void edit_query(const WindowContext& w, const platform::KeyInput& key) {
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  if (edit_text_input(input.routing(), TextFocusKind::PaletteQuery, key, w.ui.keyboard.modifiers,
                      system_pasteboard())) {
    w.host.repaint();
  }
  sync_ime_area(w);
}

// The list's own keys: arrows, Enter, Tab and Escape.
bool list_key(const WindowContext& w, const platform::KeyInput& key, PaletteServices& services) {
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

// PageDown and PageUp move the shown list (the main list's selection, or
// the open page's rows) by twelve rows.
bool page_key(const WindowContext& w, const platform::KeyInput& key, bool main_list) {
  const bool down = is_key(key, Code::PageDown);
  if (!down && !is_key(key, Code::PageUp)) return false;
  PaletteState& state = palette_of(w.ui.palette_state);
  if (main_list) {
    // Stops at the ends, where a single step would wrap round.
    const auto last = static_cast<std::int64_t>(list_row_count(state)) - 1;
    const std::int64_t to = static_cast<std::int64_t>(state.selected) + (down ? kPageRows : -kPageRows);
    state.selected = static_cast<std::uint64_t>(std::clamp<std::int64_t>(to, 0, std::max<std::int64_t>(last, 0)));
    clamp_selection(state);
    scroll_selection_into_view(state);
    return true;
  }
  const auto [width, height] = state.window_size.value_or(std::pair<std::uint32_t, std::uint32_t>{0, 0});
  scroll_palette(state, down ? kPageRows : -kPageRows, width, height, kNotOverRail);
  return true;
}

// A setting's value field while it is open: Enter commits it, Escape
// closes it, other keys edit it.
void value_field_key(const WindowContext& w, const platform::KeyInput& key) {
  PaletteState& state = palette_of(w.ui.palette_state);
  if (is_key(key, Code::Enter)) {
    commit_new_tab_folder_field(w.ui, false, w.fonts);
  } else if (is_key(key, Code::Escape)) {
    state.folder_field.reset();
  } else {
    edit_query(w, key);
    return;
  }
  palette_key_done(w);
}

// A page with keys of its own: they end the key here, the rest edit its
// filter.
void recorder_key(const WindowContext& w, const platform::KeyInput& key, PageKey outcome) {
  switch (outcome) {
    case PageKey::Kept: return;
    case PageKey::Changed: palette_key_done(w); return;
    case PageKey::Edit:
      if (page_key(w, key, false)) {
        palette_key_done(w);
        return;
      }
      edit_query(w, key);
      return;
  }
}

}  // namespace

void palette_key_done(const WindowContext& w) {
  refresh_hover(w);
  sync_ime_area(w);
  w.host.repaint();
}

void capture_key_sequence(const WindowContext& w, const platform::KeyInput& key) {
  PaletteState& state = palette_of(w.ui.palette_state);
  if (!state.query.preedit.empty()) return;
  const std::uint32_t mods = w.ui.keyboard.modifiers;
  PaletteServices services = default_palette_services(w.fonts, w.tabs);
  WindowPageServices page_services{w.ui, w.fonts, w.tabs};
  if (const auto outcome = page_key(page_services, key, mods)) {
    recorder_key(w, key, *outcome);
    return;
  }
  const bool vim = store::vim_mode();
  if (palette_rail_key(state, key, vim)) {
    palette_key_done(w);
    return;
  }
  if (state.folder_field) {
    value_field_key(w, key);
    return;
  }
  const bool main_list = !any_sub_page_open(state);
  if (main_list && is_key(key, Code::Tab) && !state.path_mode && focus_palette_rail(state)) {
    palette_key_done(w);
    return;
  }
  if (main_list && vim && palette_vim_key(w.ui, key, mods, services)) {
    palette_key_done(w);
    return;
  }
  if (page_key(w, key, main_list) || list_key(w, key, services)) {
    sync_ime_allowed(w);
    w.host.repaint();
    return;
  }
  edit_query(w, key);
}

}  // namespace quorin::ui
