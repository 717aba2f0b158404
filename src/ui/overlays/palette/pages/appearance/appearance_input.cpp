/*
 * Drives the Appearance page from presses, drags, keys and the wheel. Input ends either in the
 * page state (selected row, open font list, held slider) or in a setting, which goes through
 * `apply_slider`, `set_font_family`, `flip_switch` or `reset`. The palette's query doubles as the
 * font list's filter, so it is emptied whenever the list or the page opens or closes. A held
 * slider is marked by `drag_kind`: a press sets it, `drag` follows it and `release` clears it.
 * Closing destroys the list or the page, so no reference into them may be used afterwards.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "store/settings/look_settings.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/font_catalog.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/appearance/appearance.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"
#include "ui/overlays/palette/palette_geometry.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using platform::KeyCode;

// A jump target is taken by `open` only when its command group equals this.
constexpr std::uint8_t kAppearanceGroup = 0;

// The list scrolls so that its selection shows (the configured family
// when it opens).
void reveal_font_selection(PaletteState& state) {
  // Needs both the page and its font list, since neither is checked here.
  FontList& list = *state.page<AppearancePage>()->font_list;
  list.reveal = false;
  if (!state.window_size) return;
  // At least one row is assumed. With zero, the last line would set the first row one past the
  // selection and hide it.
  const std::size_t rows = std::max<std::size_t>(
      font_list_visible_rows(palette_rect(state, state.window_size->first, state.window_size->second)), 1);
  if (list.selected < list.first_visible) list.first_visible = list.selected;
  // With 10 rows shown from 0 and row 14 selected, the first becomes 14 + 1 - 10 = 5. This can't
  // drop below zero, because the selection is at least `rows` here.
  if (list.selected >= list.first_visible + rows) list.first_visible = list.selected + 1 - rows;
}

// The list must be in the page before the palette is filtered, and the selection is revealed last,
// once the query is empty and the filter has run.
void open_font_list(PaletteState& state, text::FontContext& fonts) {
  if (!state.page<AppearancePage>()) return;
  FontList list = build_font_list(fonts.catalog().family_names(), store::font_family());
  shape_font_list(list, fonts);
  state.page<AppearancePage>()->font_list = std::move(list);
  text::clear_text_field(state.query);
  filter_palette(state);
  reveal_font_selection(state);
}

// The result tells `back` whether there was a list to close. On false it closes the page instead,
// so one Escape takes one step.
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

void flip_switch(PageServices& services, std::size_t row) {
  // Any row other than the subpixel one means animations, so callers pass only the two switch
  // rows. No text is shaped again, as neither setting goes through `finish_change`.
  auto& setting = row == kSubpixelRow ? store::subpixel_text : store::animations;
  setting.set(!setting());
  store::mark_settings_changed();
  if (AppearancePage* page = services.palette().page<AppearancePage>()) {
    refresh_appearance_values(*page, services.fonts());
  }
}

// `position` is the clicked row's place in the filtered names, or none for Enter. Without a
// resulting family the list stays open.
void take_font_choice(PageServices& services, std::optional<std::size_t> position) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  if (page == nullptr || !page->font_list) return;
  const std::optional<std::string> family = font_list_choice(*page->font_list, position);
  if (!family) return;
  // `family` holds its own string, so it outlives the list destroyed here. The list closes before
  // the family is applied, so the shaping that follows finds the page without it.
  close_font_list(services.palette());
  Appearance::set_font_family(services, *family);
}

// Enter: the font list's choice, the font row opens the list, a switch row
// flips its switch.
void activate(PageServices& services) {
  // The page must be open. `key`, the caller, relies on the same.
  PaletteState& state = services.palette();
  AppearancePage& page = *state.page<AppearancePage>();
  if (page.font_list) {
    take_font_choice(services, std::nullopt);
  } else if (page.selected_row == 0) {
    open_font_list(state, services.fonts());
  } else if (page.selected_row == kSubpixelRow || page.selected_row == kAnimationsRow) {
    flip_switch(services, page.selected_row);
  }
}

std::optional<AppearanceSliderKind> slider_of_row(std::size_t row) {
  // Row 0 is the font row and the sliders follow it, so row 3 is slider 2. Switch rows give none.
  if (row < 1 || row > kAppearanceSliderCount) return std::nullopt;
  return static_cast<AppearanceSliderKind>(row - 1);
}

// A press or move on a held slider: the raw value is kept for painting and
// its snapped value stored.
bool slide_to(PageServices& services, AppearanceSliderKind kind, float px, const Rect& panel, bool press) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  if (page == nullptr) return false;
  const std::optional<float> raw = appearance_slider_value_at(*page, panel, kind, px);
  // No value means the slider has no track, so a press there doesn't start a drag.
  if (!raw) return false;
  // A move that leaves the raw value in place needs no work. A press goes on regardless, since it
  // has to mark the slider as held.
  if (!press && std::abs(*raw - page->drag_value) <= 1e-4F) return false;
  page->drag_kind = static_cast<std::uint8_t>(kind);
  page->drag_value = *raw;
  // Many raw values snap to one setting, and `apply_slider` then finds nothing new to store. The
  // move still counts as handled, because the raw value has changed.
  if (const auto change = snap_appearance_value(kind, *raw)) Appearance::apply_slider(services, *change);
  return true;
}

}  // namespace

// The page opens with the row the settings search asked for selected (row
// 0 otherwise), the query emptied.
void Appearance::open(PageServices& services) {
  PaletteState& state = services.palette();
  AppearancePage page = build_appearance_page(services.fonts());
  // Taking the target also clears it, so the next opening of the page doesn't jump to the same row
  // again.
  const PaletteCommand target = std::exchange(state.pending_jump_target, kNoJumpTarget);
  if (target != kNoJumpTarget && is_page_item(target) && command_group(target) == kAppearanceGroup) {
    if (const auto row = appearance_row_of_item(static_cast<std::uint8_t>(target - kFirstPageItem))) {
      page.selected_row = std::min<std::size_t>(*row, kAppearanceRowCount - 1);
    }
  }
  state.show(std::move(page));
  text::clear_text_field(state.query);
  filter_palette(state);
}

// None means the element isn't one of this page's. True means the press was used up, even where it
// changed nothing.
std::optional<bool> Appearance::press(PageServices& services, const PaletteClick& click) {
  PaletteState& state = services.palette();
  AppearancePage* page = state.page<AppearancePage>();
  if (page == nullptr) return std::nullopt;
  const SettingsElement& e = click.element;
  switch (e.kind) {
    case EK::AppearanceBack: back(state); return true;
    case EK::AppearanceRow:
      // A press on a row selects it, and only the font row does more. Switches flip from their own
      // toggle elements or by Enter.
      page->selected_row = std::min<std::size_t>(static_cast<std::size_t>(e.index), kAppearanceRowCount - 1);
      if (page->selected_row == 0) open_font_list(state, services.fonts());
      return true;
    case EK::AppearanceSlider: {
      if (e.a >= kAppearanceSliderCount) return true;
      // The reverse of `slider_of_row`: slider 2 sits in row 3. Selecting it lets Left and Right
      // carry on from where the mouse left off.
      page->selected_row = e.a + 1U;
      const Rect panel = palette_rect(state, click.window_width, click.window_height);
      slide_to(services, static_cast<AppearanceSliderKind>(e.a), click.x, panel, true);
      return true;
    }
    case EK::AppearanceSubpixelToggle: flip_switch(services, kSubpixelRow); return true;
    case EK::AppearanceAnimationsToggle: flip_switch(services, kAnimationsRow); return true;
    case EK::AppearanceReset: reset(services); return true;
    case EK::FontListRow: take_font_choice(services, static_cast<std::size_t>(e.index)); return true;
    default: return std::nullopt;
  }
}

// Ends a slider drag; true when one was held.
bool Appearance::release(PageServices& services, const PagePointer&) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  if (page == nullptr) return false;
  // Nothing is stored here, as each move has already stored its snapped value. `hit` and `drag`
  // take any `drag_kind` below the slider count as held, so forgetting to clear it would leave the
  // slider stuck to the pointer.
  return std::exchange(page->drag_kind, kNoAppearanceDrag) != kNoAppearanceDrag;
}

// While a slider is held every move belongs to it, whether or not the
// shown value moves.
bool Appearance::drag(PageServices& services, const PagePointer& pointer) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  if (page == nullptr || page->drag_kind >= kAppearanceSliderCount) return false;
  const auto kind = static_cast<AppearanceSliderKind>(page->drag_kind);
  slide_to(services, kind, pointer.x, pointer.frame.panel, false);
  return true;
}

// Up/Down, Left/Right on a slider row, Enter, Escape; with the font list
// open, other keys type into the query (its filter).
std::optional<PageKey> Appearance::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  PaletteState& state = services.palette();
  AppearancePage& page = *state.page<AppearancePage>();
  if (is_key(key, KeyCode::Escape)) {
    // This may destroy the page that `page` refers to, so the function returns without touching it
    // again.
    back(state);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::ArrowDown) || is_key(key, KeyCode::ArrowUp)) {
    move_selection(services, is_key(key, KeyCode::ArrowDown) ? 1 : -1);
    return PageKey::Changed;
  }
  if (is_key(key, KeyCode::Enter) || is_key(key, KeyCode::NumpadEnter)) {
    // Auto-repeat is dropped on the page itself, or a held Enter would flip a switch back and
    // forth.
    if (key.repeat && !page.font_list) return PageKey::Kept;
    activate(services);
    return PageKey::Changed;
  }
  // Placed after Escape, Up, Down and Enter, which act on the list, and before Left and Right,
  // which therefore go to the query while the list is open.
  if (page.font_list) return PageKey::Edit;
  if (is_key(key, KeyCode::ArrowLeft) || is_key(key, KeyCode::ArrowRight)) {
    const auto kind = slider_of_row(page.selected_row);
    if (!kind) return PageKey::Kept;
    const auto change = step_appearance_slider(*kind, is_key(key, KeyCode::ArrowRight) ? 1 : -1);
    if (!change) return PageKey::Kept;
    apply_slider(services, *change);
    return PageKey::Changed;
  }
  return PageKey::Kept;
}

void Appearance::refresh(PageServices& services) {
  if (AppearancePage* page = services.palette().page<AppearancePage>()) {
    refresh_appearance_values(*page, services.fonts());
  }
}

void Appearance::relayout(PageServices& services) {
  if (AppearancePage* page = services.palette().page<AppearancePage>()) {
    reshape_appearance_page(*page, services.fonts());
  }
}

// Every edit of the query filters the open font list.
void Appearance::query_edited(State& page, PaletteState& palette, text::FontContext&) {
  if (page.font_list) filter_font_list(*page.font_list, palette.query.text);
}

// The switches' knobs ease toward their settings.
bool Appearance::step(PageServices& services, const PageFrame&, float dt) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  return page != nullptr && animate_appearance_knobs(*page, dt);
}

std::optional<SubpageInput> Appearance::input(const State&, const PaletteState&) { return std::nullopt; }

// The open font list filters by the query; the page itself by nothing.
PageTyping Appearance::typing(const State& page) { return {.into_filter = !page.font_list, .edit_open = false}; }

bool Appearance::hover(State&, const SettingsElement&) { return false; }  // the painter reads the hovered element

void Appearance::move_selection(PageServices& services, std::int64_t n) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  if (page == nullptr) return;
  if (!page->font_list) {
    // Wraps at both ends: one step up from row 0 lands on the last row.
    page->selected_row = wrap_step(page->selected_row, n, kAppearanceRowCount);
    return;
  }
  FontList& list = *page->font_list;
  // A filter that matches nothing leaves no row to select and a count of zero to wrap by.
  if (list.filtered.empty()) return;
  list.selected = wrap_step(list.selected, n, list.filtered.size());
  reveal_font_selection(services.palette());
}

bool Appearance::wheel_slider(PageServices& services, const PagePointer& pointer, int direction) {
  AppearancePage* page = services.palette().page<AppearancePage>();
  if (page == nullptr || page->font_list) return false;
  const Rect& panel = pointer.frame.panel;
  // The same inset of 8 that the rows have on both sides.
  if (pointer.x < panel.x + 8 || pointer.x > panel.x + panel.width - 8) return false;
  for (std::size_t row = 1; row <= kAppearanceSliderCount; ++row) {
    const Rect r = appearance_row_rect(panel, row);
    if (pointer.y < r.y || pointer.y >= r.y + r.height) continue;
    const auto kind = static_cast<AppearanceSliderKind>(row - 1);
    // A slider that can't step further changes nothing, but the wheel still counts as used, so the
    // caller is told the pointer was over one.
    if (const auto change = step_appearance_slider(kind, direction)) apply_slider(services, *change);
    return true;
  }
  return false;
}

}  // namespace quorin::ui::pages
