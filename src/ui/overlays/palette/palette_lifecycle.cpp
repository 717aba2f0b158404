/*
 * Opens, closes and rebuilds the palette and advances it frame by frame. Opening resets the state,
 * builds the texts if there are no entries yet and filters the list; closing clears the shown
 * flag, and step_palette_frame drops the pages once the closing spring has settled. Whatever
 * rebuilds the entries sets description_wrap_width to 0, which makes a later frame wrap the
 * descriptions for the current row width. The index probe's starter is shared by the whole process
 * and guarded by a mutex.
 */
#include "ui/overlays/palette/palette_lifecycle.h"

#include "ui/overlays/palette/pages/terms/terms.h"
#include "ui/overlays/palette/catalogue/entry_description_wrap.h"

#include "ui/overlays/palette/palette_geometry.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

#include "fs/search/index_availability.h"
#include "i18n/text_lookup.h"
#include "store/settings/display_scale.h"
#include "text/shape_text.h"
#include "ui/kit/paint/animation.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

constexpr float kOpenPeriod = 0.22F;
constexpr float kClosePeriod = 0.16F;
constexpr float kFlash = 1.2F;

std::mutex& probe_mutex() {
  static std::mutex m;
  return m;
}

IndexProbeStarter& probe_starter() {
  static IndexProbeStarter starter = [] {
    return fs::index_availability().start_reprobe(fs::process_name_index());
  };
  return starter;
}

float list_row_width(const PaletteState& state, float window_width) {
  const float panel = palette_panel_width(window_width);
  return panel - 16 - (rail_shown(state) ? rail_width(state) : 0);
}

// Every description of the settings and then the command entries is
// wrapped again at the room its row leaves it.
void rewrap_descriptions(PaletteState& state, text::FontContext& fonts, float row_width) {
  const float size = description_font_size();
  // The count runs on across both lists and past entries without a wrap, so the first command
  // entry is numbered state.entries.size().
  std::size_t running = 0;
  for (std::vector<PaletteEntry>* list : {&state.entries, &state.command_entries}) {
    for (PaletteEntry& e : *list) {
      if (const std::optional<DescriptionWrap> wrap = entry_description_wrap(row_width, running, e)) {
        e.description = text::shape_wrapped_text(fonts, wrap->text, wrap->width, size, size * 1.35F);
      }
      ++running;
    }
  }
}

void follow_rail(PaletteState& state) {
  const auto position = current_category_position(state);
  if (!position) {
    state.rail_follow.reset();
    return;
  }
  // Scrolling happens just when the category changes; otherwise each frame would undo scrolling
  // done in the rail itself.
  if (state.rail_follow == position) return;
  state.rail_follow = position;
  const std::size_t count = state.categories.size();
  const float footer = text::ui_line_height() + 14 + text::ui_font_size();
  // With a list height of 400 and a footer of 40 the rows get 368, which holds 9 rows of 40. At
  // least one row counts as fitting, however low the list is.
  const float rows_height = std::max(state.list_height + 16 - 8 - footer, 0.0F);
  const std::size_t fit = std::min(count, std::max<std::size_t>(static_cast<std::size_t>(rows_height / 40), 1));
  std::size_t s = state.rail_scroll;
  if (*position < s) {
    s = *position;
  } else if (*position >= s + fit) {
    // The smallest move that shows the row: with 9 fitting, position 11 moves the top from 0 to 3,
    // so rows 3 to 11 show.
    s = *position - fit + 1;
  }
  state.rail_scroll = std::min<std::size_t>(s, count > fit ? count - fit : 0);
}

}  // namespace

void set_index_probe_starter(IndexProbeStarter starter) {
  const std::lock_guard lock(probe_mutex());
  probe_starter() = std::move(starter);
}

bool start_index_probe() {
  IndexProbeStarter starter;
  {
    const std::lock_guard lock(probe_mutex());
    // The starter is copied under the lock and called after its release, so one that replaces the
    // starter itself does not deadlock on the mutex.
    starter = probe_starter();
  }
  return starter ? starter() : false;
}

std::vector<PaletteCategory> build_categories(text::FontContext& fonts, const std::vector<PaletteEntry>& entries) {
  std::vector<PaletteCategory> out;
  for (const PaletteEntry& e : entries) {
    if (e.kind == 0) out.push_back({e.section, text::shape_ui_label(fonts, settings_category_label(e.section))});
  }
  return out;
}

void shape_palette_texts(PaletteState& state, text::FontContext& fonts) {
  state.placeholder = text::shape_ui_label(fonts, i18n::tr(i18n::TextId::palette_placeholder));
  state.empty_text = text::shape_ui_label(fonts, i18n::tr(i18n::TextId::palette_root_empty));
  state.entries = build_settings_sections(fonts);
  // The command entries are built from the settings entries, so those come first. Until
  // commands_built is set, building them is left to open_palette.
  if (state.commands_built) state.command_entries = build_command_entries(fonts, state.entries);
  state.categories = build_categories(fonts, state.entries);
  shape_palette_values(state, fonts);
  state.update_hint.version.reset();
  update_hint_label(state, fonts);
  state.description_wrap_width = 0;
}

float settings_view_content_height(PaletteSlot& slot, text::FontContext& fonts) {
  PaletteState& state = palette_of(slot);
  if (state.entries.empty()) shape_palette_texts(state, fonts);
  return palette_content_height(state);
}

void close_sub_pages(PaletteState& state) {
  state.open_page = std::monostate{};
  state.folder_field.reset();
  state.scheme_base_open = false;
}

void open_palette(PaletteState& state, text::FontContext& fonts) {
  state.shown = true;
  if (state.entries.empty()) shape_palette_texts(state, fonts);
  if (!state.commands_built) {
    state.command_entries = build_command_entries(fonts, state.entries);
    state.commands_built = true;
    state.description_wrap_width = 0;
  }
  state.key_capture = KeyCapture{};
  state.vim_normal = false;
  state.path_mode = false;
  state.path_rows.clear();
  state.path_ranking.clear();
  state.path_double_click.reset();
  state.first_visible = 0;
  state.selected = 0;
  close_sub_pages(state);
  text::clear_text_field(state.query);
  text::clear_text_field(state.filter_field);
  open_palette_at_entry(state, kNoSettingId, fonts);
}

void open_palette_at_entry(PaletteState& state, std::uint8_t id, text::FontContext& fonts) {
  start_index_probe();
  if (state.entries.empty()) shape_palette_texts(state, fonts);
  state.initialised = true;
  text::clear_text_field(state.query);
  state.flash = 0;
  state.rail_follow.reset();
  state.rail_scroll = 0;
  state.first_visible = 0;
  if (!state.categories.empty()) state.current_section = state.categories.front().section;
  filter_palette(state);
  if (id != kNoSettingId) {
    const auto entry = std::find_if(state.entries.begin(), state.entries.end(),
                                    [&](const PaletteEntry& e) { return e.id == id; });
    if (entry != state.entries.end()) {
      const auto index = static_cast<std::size_t>(entry - state.entries.begin());
      state.current_section = entry->section;
      // Rows hold the current section alone while the query is empty, so the entry's section must
      // be listed before its row can be found. If entry 12 belongs to a section that starts at 10,
      // its row is 2.
      filter_palette(state);
      const auto row = std::find(state.rows.begin(), state.rows.end(), index);
      if (row != state.rows.end()) {
        state.selected = static_cast<std::uint64_t>(row - state.rows.begin());
        state.flash = kFlash;
        return;
      }
    }
  }
  state.selected = 0;
  // Row 0 can be the section's header; clamping then moves the selection on to a selectable row.
  clamp_selection(state);
}

void close_palette(PaletteState& state) {
  state.shown = false;
  state.key_capture = KeyCapture{};
  state.choice.kind = kNoChoicePopup;
  state.rail_focus.reset();
  state.scrollbar_drag = PaletteScrollbarDrag{};
  state.ui_scale_dragging = false;
}

void toggle_palette(PaletteState& state, text::FontContext& fonts) {
  if (!state.shown) {
    open_palette(state, fonts);
    return;
  }
  // The pages that edit at length stay open over a stray toggle.
  if (pages::Terms::answer_required(state) || open_settings_page_id(state) == SettingsPage::scheme_editor) return;
  close_palette(state);
}

void rebuild_settings_entries(PaletteState& state, text::FontContext& fonts) {
  state.entries = build_settings_sections(fonts);
  if (state.commands_built) state.command_entries = build_command_entries(fonts, state.entries);
  state.categories = build_categories(fonts, state.entries);
  // state.rows holds indices into the lists just replaced and must be filtered again before it is
  // read.
  filter_palette(state);
  state.description_wrap_width = 0;
}

void relayout_palette(PaletteState& state, text::FontContext& fonts) {
  const std::uint8_t section = state.current_section;
  const std::uint64_t selected = state.selected;
  shape_palette_texts(state, fonts);
  text::relayout_text_field(state.query, fonts);
  text::relayout_text_field(state.filter_field, fonts);
  if (state.folder_field) text::relayout_text_field(*state.folder_field, fonts);
  // The section has to be back before the filter runs, which lists its rows, and so does the
  // selection, which the filter may adjust.
  state.current_section = section;
  state.selected = selected;
  filter_palette(state);
}

float palette_panel_width(float window_width) {
  // A window of 1000 gives 618, one of 1400 is held to 760 and one of 700 is raised to 480. The
  // second limit wins on narrow windows: 400 gives 396.
  const float w = std::min(std::max(0.618F * window_width, 480.0F), 760.0F);
  return std::min(w, std::max(window_width - 4, 0.0F));
}

float palette_panel_height(const PaletteState& state, float window_width, float window_height) {
  // The test is false for negative values and NaN as well, so the unsigned cast gets no negative
  // number.
  const auto to_pixels = [](float v) { return v > 0 ? static_cast<std::uint32_t>(std::lround(v)) : 0U; };
  return palette_rect(state, to_pixels(window_width), to_pixels(window_height)).height;
}

bool step_palette_frame(PaletteState& state, text::FontContext& fonts, const PaletteFrame& frame) {
  const float target = state.shown ? 1.0F : 0.0F;
  const bool moving = spring_step(state.open_position, state.open_velocity, target, frame.dt,
                                  state.shown ? kOpenPeriod : kClosePeriod);
  // Pages and path rows outlive close_palette, so the panel still has its contents while the
  // closing spring runs.
  if (!moving && !state.shown) {
    close_sub_pages(state);
    if (state.path_mode) {
      state.path_mode = false;
      state.path_rows.clear();
      state.path_ranking.clear();
      state.path_listing = false;
      state.path_cache.reset();
      state.path_completions.clear();
    }
  }
  ChoicePopup& choice = state.choice;
  const bool popup_moving =
      step_open_spring(choice.progress, choice.progress_velocity, choice.kind != kNoChoicePopup, frame.dt);
  // The cap keeps one long frame from swallowing the flash: from 1.2 it takes at least 37 frames
  // to run out.
  state.flash = std::max(state.flash - std::min(frame.dt, 0.033F), 0.0F);
  // Set before follow_rail, which reads it. The 52 and 16 taken off add up to the 68 that
  // palette_content_height adds.
  state.list_height =
      std::max(palette_panel_height(state, frame.window_width, frame.window_height) - 52 - 16, 0.0F);

  if (!state.path_mode) {
    const float row_width = list_row_width(state, frame.window_width);
    // A change of up to half a pixel keeps the present wrapping. A width reset to 0 differs from a
    // normal row width and so forces a new wrap, which in path mode waits until the settings list
    // returns.
    if (std::abs(row_width - state.description_wrap_width) > 0.5F) {
      state.description_wrap_width = row_width;
      rewrap_descriptions(state, fonts, row_width);
    }
  }
  if (state.initialised && rail_shown(state)) follow_rail(state);

  const std::pair<std::uint32_t, std::uint32_t> size{static_cast<std::uint32_t>(std::lround(frame.window_width)),
                                                     static_cast<std::uint32_t>(std::lround(frame.window_height))};
  if (state.window_size != size) state.window_size = size;
  return moving || popup_moving || state.flash > 0;
}

}  // namespace quorin::ui
