/*
 * Runs the Appearance page of the palette: opening it, its font list, sliders, switches, keys,
 * clicks, wheel and reset. Slider input from each source ends in apply_appearance_slider, which
 * stores the value and passes on to finish_appearance_change; that saves, re-shapes texts if their
 * metrics changed and refreshes the page's shown values. The line height has to be read before a
 * value is stored, because the re-shaping scales by new height over old. The page and its optional
 * font list live in the palette state and share its query field.
 */
#include "ui/window/palette/appearance_actions.h"

#include <algorithm>
#include <utility>

#include "ops/jobs/settings_reset_record.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/font_catalog.h"
#include "text/ui_fonts.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/overlays/palette/appearance_layout.h"
#include "ui/overlays/palette/palette_commands.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/frame/window_relayout.h"
#include "ui/window/palette/apply_setting.h"
#include "ui/window/palette/palette_clicks.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;
using platform::KeyCode;

// A pending jump target selects a row on this page only if its command group equals this.
constexpr std::uint8_t kAppearanceGroup = 0;

// Null while the page is closed, which the setting changes below allow for, as they can run
// without it. The pointer leads into the palette state and must not be used after the page closes.
AppearancePage* page_of(UiState& ui) {
  PaletteState& state = palette_of(ui.palette_state);
  return state.page<AppearancePage>() ? &*state.page<AppearancePage>() : nullptr;
}

// Re-shapes every text of this window and asks the others to follow.
void reshape_everything(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float factor) {
  relayout_all_texts(ui, fonts, tabs, factor);
  request_relayout_elsewhere(ui.frame.relayout_elsewhere, RelayoutKind::Texts, factor);
}

// These kinds need every text shaped again; the others only need the page's values refreshed.
// Weight is not part of appearance_line_height, so its re-shaping runs with a factor of 1.
bool changes_metrics(AppearanceSliderKind kind) {
  return kind == AppearanceSliderKind::font_weight || kind == AppearanceSliderKind::font_size ||
         kind == AppearanceSliderKind::spacing;
}

// The list scrolls so that its selection shows (the configured family
// when it opens).
void reveal_font_selection(PaletteState& state) {
  // The page and its font list must both exist here.
  FontList& list = *state.page<AppearancePage>()->font_list;
  list.reveal = false;
  if (!state.window_size) return;
  // At least one row is assumed; with zero, the last line below would scroll past the selection.
  const std::size_t rows = std::max<std::size_t>(
      font_list_visible_rows(palette_rect(state, state.window_size->first, state.window_size->second)), 1);
  if (list.selected < list.first_visible) list.first_visible = list.selected;
  // Puts the selection on the last visible row: with 8 rows and selection 10, the first visible
  // row becomes 3, showing 3 to 10.
  if (list.selected >= list.first_visible + rows) list.first_visible = list.selected + 1 - rows;
}

void open_font_list(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<AppearancePage>()) return;
  FontList list = build_font_list(fonts.catalog().family_names(), store::font_family());
  shape_font_list(list, fonts);
  state.page<AppearancePage>()->font_list = std::move(list);
  // The query is emptied before filtering, so text typed earlier does not narrow the new list, and
  // the scrolling comes last because it needs the list in place.
  text::clear_text_field(state.query);
  filter_palette(state);
  reveal_font_selection(state);
}

bool close_font_list(PaletteState& state) {
  if (!state.page<AppearancePage>() || !state.page<AppearancePage>()->font_list) return false;
  state.page<AppearancePage>()->font_list.reset();
  text::clear_text_field(state.query);
  filter_palette(state);
  return true;
}

void close_appearance_page(PaletteState& state) {
  if (!state.page<AppearancePage>()) return;
  state.close<AppearancePage>();
  text::clear_text_field(state.query);
  filter_palette(state);
}

// Back, or Escape: the font list first, then the page.
void back(PaletteState& state) {
  if (!close_font_list(state)) close_appearance_page(state);
}

// A row other than kSubpixelRow flips the animations, so callers pass one of the two switch rows
// only.
void flip_switch(UiState& ui, text::FontContext& fonts, std::size_t row) {
  auto& setting = row == kSubpixelRow ? store::subpixel_text : store::animations;
  setting.set(!setting());
  store::mark_settings_changed();
  if (AppearancePage* page = page_of(ui)) refresh_appearance_values(*page, fonts);
}

void take_font_choice(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                      std::optional<std::size_t> position) {
  AppearancePage* page = page_of(ui);
  if (page == nullptr || !page->font_list) return;
  // The family is a copy, so it outlives the list, which closes before the font is applied.
  const std::optional<std::string> family = font_list_choice(*page->font_list, position);
  if (!family) return;
  close_font_list(palette_of(ui.palette_state));
  set_font_family_from_list(ui, fonts, tabs, *family);
}

// Enter: the font list's choice, the font row opens the list, a switch row
// flips its switch.
void activate(UiState& ui, text::FontContext& fonts, const TabContext& tabs) {
  PaletteState& state = palette_of(ui.palette_state);
  AppearancePage& page = *state.page<AppearancePage>();
  if (page.font_list) {
    take_font_choice(ui, fonts, tabs, std::nullopt);
  } else if (page.selected_row == 0) {
    open_font_list(state, fonts);
  } else if (page.selected_row == kSubpixelRow || page.selected_row == kAnimationsRow) {
    flip_switch(ui, fonts, page.selected_row);
  }
}

// Row 0 is the font row and the sliders follow from row 1, so row 3 gives kind 2. The order of
// AppearanceSliderKind must therefore match the order of the rows.
std::optional<AppearanceSliderKind> slider_of_row(std::size_t row) {
  if (row < 1 || row > kAppearanceSliderCount) return std::nullopt;
  return static_cast<AppearanceSliderKind>(row - 1);
}

// A press or move on a held slider: the raw value is kept for painting and
// its snapped value stored.
bool slide_to(UiState& ui, text::FontContext& fonts, const TabContext& tabs, AppearanceSliderKind kind, float px,
              const Rect& panel, bool press) {
  AppearancePage* page = page_of(ui);
  if (page == nullptr) return false;
  const std::optional<float> raw = appearance_slider_value_at(*page, panel, kind, px);
  if (!raw) return false;
  // A move of at most 0.0001 from the kept value is ignored. A press always goes on, because
  // drag_value may still be that of an earlier drag.
  if (!press && std::abs(*raw - page->drag_value) <= 1e-4F) return false;
  page->drag_kind = static_cast<std::uint8_t>(kind);
  page->drag_value = *raw;
  // The result is true even when the snapped value stays the same, since the raw position has
  // moved and has to be painted.
  if (const auto change = snap_appearance_value(kind, *raw)) apply_appearance_slider(ui, fonts, tabs, *change);
  return true;
}

}  // namespace

void register_appearance_page_opener() {
  register_palette_opener(PaletteOpener::appearance_page, [](UiState& ui, text::FontContext& fonts) {
    PaletteState& state = palette_of(ui.palette_state);
    AppearancePage page = build_appearance_page(fonts);
    // Taking the target also clears it, so the next plain opening does not jump to the same row.
    const PaletteCommand target = std::exchange(state.pending_jump_target, kNoJumpTarget);
    if (target != kNoJumpTarget && is_page_item(target) && command_group(target) == kAppearanceGroup) {
      if (const auto row = appearance_row_of_item(static_cast<std::uint8_t>(target - kFirstPageItem))) {
        page.selected_row = std::min<std::size_t>(*row, kAppearanceRowCount - 1);
      }
    }
    state.show(std::move(page));
    text::clear_text_field(state.query);
    filter_palette(state);
  });
}

// Size 14 with spacing 1 gives 22; spacing 1.5 gives 26.
float appearance_line_height() { return store::font_size() + 8 * store::spacing(); }

// The new values must be stored already, and line_before must date from before that. Going from
// size 14 to 16 at spacing 1 scales by 24 / 22, about 1.09; a line_before of zero or less falls
// back to 1.
void finish_appearance_change(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float line_before,
                              bool reshape) {
  store::mark_settings_changed();
  if (reshape) {
    const float after = appearance_line_height();
    reshape_everything(ui, fonts, tabs, line_before > 0 ? after / line_before : 1.0F);
  }
  if (AppearancePage* page = page_of(ui)) refresh_appearance_values(*page, fonts);
}

// For values written back from outside this page's controls: the family is applied before the
// texts are shaped, and the re-shaping is unconditional.
void look_values_restored(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float line_before) {
  text::apply_font_family(fonts);
  finish_appearance_change(ui, fonts, tabs, line_before, true);
}

bool apply_appearance_slider(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                             const AppearanceChange& change) {
  const float before = appearance_line_height();
  // When the store reports no change, nothing is saved, shaped or refreshed.
  if (!store_appearance_value(change)) return false;
  finish_appearance_change(ui, fonts, tabs, before, changes_metrics(change.kind));
  return true;
}

void set_font_family_from_list(UiState& ui, text::FontContext& fonts, const TabContext& tabs,
                               const std::string& family) {
  if (store::set_font_family(family)) {
    text::apply_font_family(fonts);
    // The family does not enter the line height, so reading it after the change is fine and the
    // factor comes out as 1.
    finish_appearance_change(ui, fonts, tabs, appearance_line_height(), true);
    return;
  }
  if (AppearancePage* page = page_of(ui)) refresh_appearance_values(*page, fonts);
}

void reset_appearance_page(UiState& ui, text::FontContext& fonts, const TabContext& tabs) {
  // Taken before the first set below, as it holds the values an undo brings back; it is committed
  // only once the defaults are in force.
  store::SettingsSnapshot before = store::take_settings_snapshot(store::SettingsPageKind::Look);
  const store::LookSettings was = store::look_settings();
  const float line_before = appearance_line_height();
  store::font_size.set(14);
  store::set_spacing(1.0F);
  store::set_font_family({});
  store::set_font_weight(400);
  store::set_roundness(1.0F);
  store::animations.set(true);
  store::subpixel_text.set(true);
  store::set_text_gamma(1.0F);
  store::lcd_text.set(false);
  store::font_hinting.set(0);
  store::classic_text_engine.set(true);
  store::tab_outline_alpha.set(45);
  store::tab_outline_width.set(1);
  const store::LookSettings now = store::look_settings();
  // Comparing before and after spares the re-shaping when only other values differed, such as the
  // roundness. The save and the refresh happen either way.
  const bool metrics = was.font_family != now.font_family || was.font_weight != now.font_weight ||
                       was.spacing != now.spacing || was.font_size != now.font_size;
  if (metrics) text::apply_font_family(fonts);
  finish_appearance_change(ui, fonts, tabs, line_before, metrics);
  ops::commit_settings_reset(std::move(before));
}

void move_appearance_selection(UiState& ui, std::int64_t n) {
  AppearancePage* page = page_of(ui);
  if (page == nullptr) return;
  if (!page->font_list) {
    page->selected_row = wrap_step(page->selected_row, n, kAppearanceRowCount);
    return;
  }
  FontList& list = *page->font_list;
  // With no family matching the query there is nothing to select, and wrap_step would get a count
  // of zero.
  if (list.filtered.empty()) return;
  list.selected = wrap_step(list.selected, n, list.filtered.size());
  reveal_font_selection(palette_of(ui.palette_state));
}

// True means the click was used, even if it changed nothing; false leaves it to other handlers, as
// when the page is closed or the element is not one of its own.
bool appearance_page_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  if (!state.page<AppearancePage>()) return false;
  AppearancePage& page = *state.page<AppearancePage>();
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::AppearanceBack: back(state); return true;
    case EK::AppearanceRow:
      // A row click only selects, except on the font row, which also opens its list. The switches
      // flip through toggle elements of their own.
      page.selected_row = std::min<std::size_t>(static_cast<std::size_t>(e.index), kAppearanceRowCount - 1);
      if (page.selected_row == 0) open_font_list(state, services.fonts);
      return true;
    case EK::AppearanceSlider: {
      if (e.a >= kAppearanceSliderCount) return true;
      page.selected_row = e.a + 1U;
      const Rect panel = palette_rect(state, click.window_width, click.window_height);
      slide_to(ui, services.fonts, services.tabs, static_cast<AppearanceSliderKind>(e.a), click.x, panel, true);
      return true;
    }
    case EK::AppearanceSubpixelToggle: flip_switch(ui, services.fonts, kSubpixelRow); return true;
    case EK::AppearanceAnimationsToggle: flip_switch(ui, services.fonts, kAnimationsRow); return true;
    case EK::AppearanceReset: reset_appearance_page(ui, services.fonts, services.tabs); return true;
    case EK::FontListRow: take_font_choice(ui, services.fonts, services.tabs, static_cast<std::size_t>(e.index)); return true;
    default: return false;
  }
}

bool drag_appearance_slider(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float px,
                            std::uint32_t window_width, std::uint32_t window_height) {
  AppearancePage* page = page_of(ui);
  // A drag_kind outside the slider range means that no slider is held.
  if (page == nullptr || page->drag_kind >= kAppearanceSliderCount) return false;
  const Rect panel = palette_rect(palette_of(ui.palette_state), window_width, window_height);
  return slide_to(ui, fonts, tabs, static_cast<AppearanceSliderKind>(page->drag_kind), px, panel, false);
}

bool end_appearance_drag(UiState& ui) {
  AppearancePage* page = page_of(ui);
  if (page == nullptr) return false;
  // True only if a slider was held until now, so a release without a drag reports no change.
  return std::exchange(page->drag_kind, kNoAppearanceDrag) != kNoAppearanceDrag;
}

bool appearance_wheel(UiState& ui, text::FontContext& fonts, const TabContext& tabs, float x, float y, int direction,
                      std::uint32_t window_width, std::uint32_t window_height) {
  AppearancePage* page = page_of(ui);
  if (page == nullptr || page->font_list) return false;
  const Rect panel = palette_rect(palette_of(ui.palette_state), window_width, window_height);
  // The wheel counts only between the 8-unit margins at the panel's left and right.
  if (x < panel.x + 8 || x > panel.x + panel.width - 8) return false;
  for (std::size_t row = 1; row <= kAppearanceSliderCount; ++row) {
    const Rect r = appearance_row_rect(panel, row);
    // The lower edge is excluded, so a point on the border of two touching rows belongs to the
    // lower one.
    if (y < r.y || y >= r.y + r.height) continue;
    const auto kind = static_cast<AppearanceSliderKind>(row - 1);
    if (const auto change = step_appearance_slider(kind, direction)) apply_appearance_slider(ui, fonts, tabs, *change);
    // The wheel is used up over a slider row even when the slider cannot step further.
    return true;
  }
  return false;
}

// The page must be open, as it is read without a check. The order of the tests matters: Escape,
// the vertical arrows and Enter serve both the font list and the page, while the horizontal arrows
// reach the sliders only with the list closed.
PageKey appearance_page_key(UiState& ui, const platform::KeyInput& key, text::FontContext& fonts,
                            const TabContext& tabs) {
  PaletteState& state = palette_of(ui.palette_state);
  AppearancePage& page = *state.page<AppearancePage>();
  if (is_key(key, KeyCode::Escape)) {
    back(state);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::ArrowDown) || is_key(key, KeyCode::ArrowUp)) {
    move_appearance_selection(ui, is_key(key, KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) {
    // Holding Enter would otherwise flip a switch again with each key repeat.
    if (key.repeat && !page.font_list) return PageKey::Kept;
    activate(ui, fonts, tabs);
    return PageKey::Changed;
  }
  if (page.font_list) return PageKey::Edit;
  if (is_key(key, KeyCode::ArrowLeft) || is_key(key, KeyCode::ArrowRight)) {
    const auto kind = slider_of_row(page.selected_row);
    if (!kind) return PageKey::Kept;
    const auto change = step_appearance_slider(*kind, is_key(key, KeyCode::ArrowRight) ? 1 : -1);
    if (!change) return PageKey::Kept;
    apply_appearance_slider(ui, fonts, tabs, *change);
    return PageKey::Changed;
  }
  return PageKey::Kept;
}

}  // namespace quorin::ui
