/*
 * Lets the user edit the Quick Bar from a palette page: its layout, labels, scales, and which
 * buttons it holds in what order. Each edit goes through change_quick_bar, which works on a copy
 * of the stored settings, stores it, brings the bars up to date and then rebuilds the page. The
 * page holds its own copy of the settings, and the frame handler compares revisions to notice
 * changes made elsewhere. Closing the page empties the text fields but leaves filtering the
 * palette's list to the caller.
 */
#include "ui/window/palette/quick_bar_page_actions.h"

#include <utility>

#include "store/quickbar/quick_bar.h"
#include "store/settings/settings_signals.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/kit/paint/relayout_requests.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/quick_bar_page.h"
#include "ui/overlays/palette/quick_bar_page_geometry.h"
#include "ui/overlays/palette/quick_bar_page_paint.h"
#include "ui/window/frame/window_relayout.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

// Applies an edit to a copy of the bar's settings; a change is stored,
// marked for saving and shown by every window's bar. The page follows.
template <class Edit>
bool change_quick_bar(UiState& ui, text::FontContext& fonts, Edit edit) {
  // Whether something changed is decided by set_quick_bar_settings and not by the edit, so an edit
  // may return early and leave the copy alone.
  store::QuickBarSettings settings = store::quick_bar_settings();
  edit(settings);
  const bool changed = store::set_quick_bar_settings(settings);
  if (changed) {
    store::mark_settings_changed();
    refresh_quick_bar(ui);
    // This window's bar is refreshed directly above; the request is for the other windows.
    request_relayout_elsewhere(ui.frame.relayout_elsewhere, RelayoutKind::QuickBar, 1.0F);
  }
  // Runs without a change too, so the page also catches up when its rows were out of date.
  refresh_quick_bar_page(palette_of(ui.palette_state), fonts);
  return changed;
}

// Turns a row of the page into a position in the bar, or nothing when the row holds no bar item.
// The page must be open: it is dereferenced untested, after the check in quick_bar_click.
std::optional<std::size_t> bar_item_of(UiState& ui, std::uint64_t row) {
  return quick_bar_page_row(*palette_of(ui.palette_state).page<QuickBarPage>(), static_cast<std::size_t>(row));
}

void move_item(UiState& ui, text::FontContext& fonts, std::uint64_t row, bool up) {
  const std::optional<std::size_t> at = bar_item_of(ui, row);
  if (!at) return;
  change_quick_bar(ui, fonts, [&](store::QuickBarSettings& s) {
    // For the first item moving up, 0 - 1 wraps round to the largest size_t, which the next line
    // catches before use. Moving down from position 10 of 11 gives 11 and is refused as well.
    const std::size_t other = up ? *at - 1 : *at + 1;
    if ((up && *at == 0) || other >= s.items.size()) return;
    std::swap(s.items[*at], s.items[other]);
  });
}

void add_item(UiState& ui, text::FontContext& fonts, std::uint64_t row) {
  const QuickBarPage& page = *palette_of(ui.palette_state).page<QuickBarPage>();
  // Here the index is used directly as a page row, unlike the up, down and remove buttons, which
  // go through bar_item_of.
  if (row >= page.rows.size()) return;
  const QuickBarPageRow& q = page.rows[row];
  if (q.kind != QuickBarPage::kAvailableRow || !q.can_add || !q.item) return;
  // The item is copied out of the page's row, so the edit doesn't depend on rows that the refresh
  // rebuilds.
  const store::QuickBarItem item = *q.item;
  // New buttons go to the end of the bar; the up and down buttons place them from there.
  change_quick_bar(ui, fonts, [&](store::QuickBarSettings& s) { s.items.push_back(item); });
}

std::optional<bool> quick_bar_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  PaletteState& state = palette_of(ui.palette_state);
  if (!state.page<QuickBarPage>()) return std::nullopt;
  text::FontContext& fonts = services.fonts;
  const SettingsElement& e = click.element;
  const std::uint8_t chip = e.a;
  switch (e.kind) {
    case EK::QuickBarShowAs:
      // The chip number is cast straight to the enum, so the limit keeps it to 0, 1 or 2. A higher
      // number changes nothing, but the click still counts as handled. The label chips follow the
      // same rule.
      if (chip < 3) {
        change_quick_bar(ui, fonts, [&](auto& s) { s.layout = static_cast<store::QuickBarLayout>(chip); });
      }
      return true;
    case EK::QuickBarButtonLabels:
      if (chip < 3) {
        change_quick_bar(ui, fonts, [&](auto& s) { s.labels = static_cast<store::QuickBarLabels>(chip); });
      }
      return true;
    case EK::QuickBarShowTools: change_quick_bar(ui, fonts, [](auto& s) { s.tools = !s.tools; }); return true;
    case EK::QuickBarShowFavorites:
      change_quick_bar(ui, fonts, [](auto& s) { s.favorites = !s.favorites; });
      return true;
    case EK::QuickBarToolsScale:
      // What is stored is the index into kQuickBarScales, not the scale itself, so it must stay
      // below the table's size.
      if (chip < store::kQuickBarScales.size()) change_quick_bar(ui, fonts, [&](auto& s) { s.tools_scale = chip; });
      return true;
    case EK::QuickBarFavoritesScale:
      if (chip < store::kQuickBarScales.size()) {
        change_quick_bar(ui, fonts, [&](auto& s) { s.favorites_scale = chip; });
      }
      return true;
    case EK::QuickBarItemUp: move_item(ui, fonts, e.index, true); return true;
    case EK::QuickBarItemDown: move_item(ui, fonts, e.index, false); return true;
    case EK::QuickBarItemRemove:
      if (const std::optional<std::size_t> at = bar_item_of(ui, e.index)) {
        change_quick_bar(ui, fonts, [&](auto& s) {
          // The position comes from the page's rows while the items are read afresh, so it is
          // checked again. If the page knew 11 items and another window removed one, position 10
          // is no longer below 10 and the click does nothing.
          if (*at < s.items.size()) s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(*at));
        });
      }
      return true;
    case EK::QuickBarItemAdd: add_item(ui, fonts, e.index); return true;
    case EK::QuickBarReset: reset_quick_bar_buttons(ui, fonts); return true;
    case EK::QuickBarBack:
      close_quick_bar_page(ui);
      // state belongs to the palette, not to the page, so it can still be used after the page is
      // closed.
      filter_palette(state);
      return true;
    default: return std::nullopt;
  }
}

// While the page is open this never answers nullopt: Escape gives Changed, Enter gives Kept and
// any other key gives Edit.
std::optional<PageKey> quick_bar_key(UiState& ui, const platform::KeyInput& key, std::uint32_t, PaletteServices&) {
  PaletteState& state = palette_of(ui.palette_state);
  if (!state.page<QuickBarPage>()) return std::nullopt;
  if (is_key(key, platform::KeyCode::Escape)) {
    close_quick_bar_page(ui);
    filter_palette(state);
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter)) return PageKey::Kept;
  return PageKey::Edit;
}

// Another window or the bar's own menu may change the buttons while the
// page is open.
bool quick_bar_frame(UiState& ui, text::FontContext& fonts, std::uint32_t, std::uint32_t, float) {
  PaletteState& state = palette_of(ui.palette_state);
  // Comparing revisions keeps this cheap enough for every frame: the page is rebuilt only when the
  // stored settings have moved on from its copy. Edits made on the page have already refreshed it
  // through change_quick_bar.
  if (state.page<QuickBarPage>() && state.page<QuickBarPage>()->settings.revision != store::quick_bar_settings().revision) {
    refresh_quick_bar_page(state, fonts);
  }
  // False even after a rebuild, so this page never reports a running animation.
  return false;
}

}  // namespace

void open_quick_bar_page(UiState& ui, text::FontContext& fonts) {
  PaletteState& state = palette_of(ui.palette_state);
  close_sub_pages(state);
  // Both fields are emptied before filtering, so the list underneath is filtered without leftover
  // text, and the page is then built with an empty filter.
  text::clear_text_field(state.query);
  text::clear_text_field(state.filter_field);
  filter_palette(state);
  state.show(build_quick_bar_page(fonts, ""));
}

bool close_quick_bar_page(UiState& ui) {
  PaletteState& state = palette_of(ui.palette_state);
  // When the page isn't open, false comes back before the text fields are touched, so a needless
  // call can't wipe what is typed in the palette.
  if (!state.page<QuickBarPage>()) return false;
  state.close<QuickBarPage>();
  text::clear_text_field(state.query);
  text::clear_text_field(state.filter_field);
  return true;
}

bool reset_quick_bar_buttons(UiState& ui, text::FontContext& fonts) {
  // Only the buttons are compared and replaced; layout, labels, visibility and scales keep their
  // values after a reset.
  if (store::is_default_quick_bar(store::quick_bar_settings().items)) return false;
  return change_quick_bar(ui, fonts, [](store::QuickBarSettings& s) { s.items = store::default_quick_bar(); });
}

void register_quick_bar_page() {
  register_palette_opener(PaletteOpener::quick_bar_page,
                          [](UiState& ui, text::FontContext& fonts) { open_quick_bar_page(ui, fonts); });
  // Drawing, hit-testing and scrolling are registered apart from the input handlers below, and
  // both use the same page key.
  register_settings_page(SettingsPage::quick_bar, SettingsPageHooks{
                                                      .list_info = quick_bar_list_info,
                                                      .set_list_scroll = set_quick_bar_scroll,
                                                      .list_max_scroll = nullptr,
                                                      .hit_test = quick_bar_hit_test,
                                                  });
  register_subpage_painter(SettingsPage::quick_bar, draw_quick_bar_page);
  register_settings_page_actions(SettingsPage::quick_bar, SettingsPageActions{
                                                              .click = quick_bar_click,
                                                              .key = quick_bar_key,
                                                              .frame = quick_bar_frame,
                                                              .pointer_moved = nullptr,
                                                              .pointer_released = nullptr,
                                                          });
}

}  // namespace quorin::ui
