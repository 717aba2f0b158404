/*
 * Routes one press on the palette to the code that carries it out. The press is offered in turn to
 * the open folder field, the sub-pages, the sliders and the switches, and what is left is decided
 * by element kind. Most branches change the palette state or call into the settings code. Drags
 * only begin here: the state they leave behind is stored or cleared on release.
 */
#include "ui/window/palette_services/palette_clicks.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/overlays/palette/pages/page_table.h"

#include <algorithm>

#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_geometry_rows.h"
#include "ui/overlays/palette/palette_hit.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_slider_drag.h"
#include "ui/overlays/palette/palette_values.h"
#include "ui/overlays/palette/catalogue/settings_action.h"
#include "ui/overlays/palette/catalogue/settings_switches.h"
#include "ui/overlays/palette/update/update_hint.h"
#include "ui/window/palette_services/update_notice_click.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

constexpr std::uint8_t kSpecificFolderId = 31;

bool is_specific_folder_row(const PaletteState& state, std::uint64_t position) {
  const PaletteEntry* e = row_entry(state, static_cast<std::size_t>(position));
  return e != nullptr && e->id == kSpecificFolderId;
}

// The folder button at the end of the "Specific Folder" row.
bool on_specific_folder_button(const PaletteState& state, const PaletteClick& click) {
  const std::optional<Rect> button = custom_folder_button_rect(state, click.window_width, click.window_height);
  return button && point_in_rect(*button, click.x, click.y);
}

void place_caret(const PaletteClick& click) {
  if (click.place_caret) click.place_caret();
}

// Path mode opens a row on the second press within the double-click time.
void press_path_row(UiState& ui, const PaletteClick& click, std::size_t position, PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  // Holds the time and row of the previous press. With an interval of 400, presses on row 4 at
  // 1000 and 1300 open it, while a second press at 1500 comes too late and starts a new pair. The
  // test for a negative difference rejects a clock value older than the stored one.
  const auto& last = state.path_double_click;
  if (last && last->second == position && click.now - last->first >= 0 &&
      click.now - last->first <= click.double_click_interval) {
    // Forgotten before the row is opened, so a third quick press counts as a first one again.
    state.path_double_click.reset();
    SettingsAction action;
    if (const PathRow* row = path_row(state, position)) {
      // A row that is not a folder is sent with the close_palette tag, but its path goes along in
      // the action as well.
      action.tag = row->is_folder ? SettingsTag::open_path : SettingsTag::close_palette;
      action.path = row->path;
    }
    apply_setting(ui, action, services, false);
    return;
  }
  state.path_double_click = std::pair{click.now, position};
}

void header_back(PaletteState& state) {
  close_palette(state);
}

// Starts a scrollbar drag: 0 is the list, 1 the rail. The offset kept is the distance from the
// thumb's top to the pointer, so a press at y 135 on a thumb starting at 120 stores 15. Without a
// scrollbar no drag starts.
void grab_thumb(PaletteState& state, const PaletteClick& c, std::uint8_t which) {
  const auto bar = which == 0 ? list_scrollbar_rect(state, c.window_width, c.window_height)
                              : rail_scrollbar_rect(state, c.window_width, c.window_height);
  if (bar) state.scrollbar_drag = {which, c.y - bar->thumb.y};
}

// Scrolls by one row less than is shown, so one row of the old page stays in view. With 10 rows
// shown, a press below the thumb moves the first row from 0 to 9; if the furthest scroll is 14,
// the next press stops at 14 and one more returns false. The sums are signed because paging up can
// go below zero before the clamp.
bool page_list(PaletteState& state, const PaletteClick& c) {
  const auto info = shown_list_info(state, c.window_width, c.window_height);
  const auto bar = list_scrollbar_rect(state, c.window_width, c.window_height);
  if (!info || !bar) return false;
  const auto page = static_cast<std::int64_t>(info->shown > 0 ? info->shown - 1 : 0);
  const auto max = static_cast<std::int64_t>(list_max_scroll(state, c.window_width, c.window_height));
  const std::int64_t step = c.y < bar->thumb.y ? -page : page;
  const auto first = static_cast<std::int64_t>(info->first);
  const std::int64_t next = std::clamp<std::int64_t>(first + step, 0, std::max<std::int64_t>(max, 0));
  if (next == first) return false;
  set_list_scroll(state, static_cast<std::size_t>(next));
  return true;
}

// Steps like page_list, by the rows that fit less one, but leaves the limits and the result to
// scroll_category_rail. The fit is unsigned, so zero is tested before one is subtracted.
bool page_rail(PaletteState& state, const PaletteClick& c) {
  const auto bar = rail_scrollbar_rect(state, c.window_width, c.window_height);
  if (!bar) return false;
  const std::size_t fit = rail_rows_fit(state, c.window_width, c.window_height);
  const auto page = static_cast<std::int64_t>(fit > 0 ? fit - 1 : 0);
  return scroll_category_rail(state, c.y < bar->thumb.y ? -page : page, c.window_width, c.window_height);
}

// Track and knob of a slider give the same answer, so a press on either starts the drag. The two
// budget sliders share their element kinds and are told apart by the element's a value, 0 being
// the video memory one.
std::optional<ListSlider> slider_of(const SettingsElement& e) {
  switch (e.kind) {
    case EK::ScaleTrack: case EK::ScaleKnob: return ListSlider::ui_scale;
    case EK::IconSizeTrack: case EK::IconSizeKnob: return ListSlider::icon_size;
    case EK::FrameRateTrack: case EK::FrameRateKnob: return ListSlider::frame_rate;
    case EK::BudgetTrack: case EK::BudgetKnob: return e.a == 0 ? ListSlider::vram_budget : ListSlider::text_budget;
    default: return std::nullopt;
  }
}

}  // namespace

bool cancel_shortcut_capture(PaletteState& state) {
  if (!state.key_capture.active) return false;
  // The whole capture is replaced, so nothing recorded so far is carried into the next one.
  state.key_capture = KeyCapture{};
  return true;
}

bool handle_palette_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  const SettingsElement& e = click.element;
  // While the field is open, a press anywhere on its own row only places the caret, the folder
  // button's area included. A press elsewhere first commits the text, dropping it if the folder
  // does not exist, and then still does its own work below.
  if (state.folder_field) {
    if (e.kind == EK::ListRow && is_specific_folder_row(state, e.index)) {
      place_caret(click);
      return true;
    }
    commit_new_tab_folder_field(ui, false, services.fonts);
  }
  WindowPageServices page_services{ui, services.fonts, services.tabs};
  // An empty result means the pages did not take the press; a value ends the handling and is the
  // answer itself.
  if (const auto taken = page_press(page_services, click)) return *taken;
  if (const auto slider = slider_of(e)) {
    start_list_slider_drag(state, services.fonts, *slider, click.x, click.window_width, click.window_height);
    return true;
  }
  // A switch element is applied by its setting id, so it works without moving the list's
  // selection.
  if (const auto id = toggle_element_setting(e.kind)) {
    apply_setting(ui, settings_row_action(*id, 0), services, false);
    return true;
  }
  switch (e.kind) {
    case EK::Close:
    case EK::Outside: close_palette(state); break;
    case EK::QueryField: place_caret(click); break;
    case EK::ListRow:
      // Must be set before the action is resolved, since resolve_settings_action is given only the
      // state and not the pressed row.
      state.selected = e.index;
      if (state.path_mode) {
        press_path_row(ui, click, static_cast<std::size_t>(e.index), services);
      } else if (is_specific_folder_row(state, e.index) && on_specific_folder_button(state, click)) {
        open_new_tab_folder_picker(ui, services);
      } else {
        apply_setting(ui, resolve_settings_action(state), services, false);
      }
      break;
    case EK::HeaderBack: header_back(state); break;
    case EK::CategoryRow: open_palette_section(state, static_cast<std::size_t>(e.index)); break;
    case EK::UpdateLink: run_update_notice_click(ui, services); break;
    case EK::Panel: return cancel_shortcut_capture(state);
    case EK::ChoiceItem: apply_choice(ui, e.a, static_cast<std::size_t>(e.index), services); break;
    case EK::ChoiceOutside: state.choice.kind = kNoChoicePopup; break;
    // The shift key is passed as the fine argument of step_ui_scale.
    case EK::ScaleMinus:
    case EK::ScalePlus: step_ui_scale(ui, e.kind == EK::ScalePlus ? 1 : -1, click.shift, services.fonts); break;
    case EK::SidebarSectionToggle: toggle_sidebar_section(static_cast<std::uint32_t>(e.index)); break;
    case EK::FolderSizeToggle: toggle_folder_size_option(ui, static_cast<std::uint32_t>(e.index), services); break;
    case EK::ListThumb: grab_thumb(state, click, 0); break;
    case EK::RailThumb: grab_thumb(state, click, 1); break;
    case EK::ListTrack: return page_list(state, click);
    case EK::RailTrack: return page_rail(state, click);
    default: break;  // description links and the sub-pages' elements have their own handlers
  }
  return true;
}

}  // namespace quorin::ui
