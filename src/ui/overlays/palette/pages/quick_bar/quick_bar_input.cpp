/*
 * Turns presses, keys and filter edits on the Quick Bar page into changes of the stored bar
 * settings. Every change goes through change_quick_bar, which edits a copy, stores it, announces a
 * real change and builds the page again. A press names a row of the page as last built, so the row
 * is first resolved to a place in the bar's list. step() catches changes made elsewhere by
 * comparing revisions, and leaving by Back or Escape closes the page before the palette is
 * filtered again.
 */
#include <utility>

#include "i18n/text_lookup.h"
#include "store/quickbar/quick_bar.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/quick_bar/quick_bar.h"
#include "ui/overlays/palette/subpage/page_closing.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

// The open page built again from the stores for the palette's filter.
void rebuild_quick_bar_page(PageServices& services) {
  // Without an open page this does nothing, so a settings change such as reset_buttons can also
  // run while the page is closed.
  PaletteState& palette = services.palette();
  if (QuickBarPage* page = palette.page<QuickBarPage>()) {
    refresh_quick_bar_page(*page, services.fonts(), palette.filter_field.text);
  }
}

// Applies an edit to a copy of the bar's settings; a change is stored and
// shown by every window's bar. The page follows.
template <class Edit>
bool change_quick_bar(PageServices& services, Edit edit) {
  store::QuickBarSettings settings = store::quick_bar_settings();
  // An edit that finds nothing to do just returns and leaves the copy as it was; the store's
  // answer then decides whether anything is announced.
  edit(settings);
  const bool changed = store::set_quick_bar_settings(settings);
  if (changed) services.quick_bar_changed();
  rebuild_quick_bar_page(services);
  return changed;
}

// The page must be open, as the pointer is used without a check. Rows that do not show a bar item
// give no place.
std::optional<std::size_t> bar_item_of(PageServices& services, std::uint64_t row) {
  return quick_bar_page_row(*services.palette().page<QuickBarPage>(), static_cast<std::size_t>(row));
}

void move_item(PageServices& services, std::uint64_t row, bool up) {
  const std::optional<std::size_t> at = bar_item_of(services, row);
  if (!at) return;
  change_quick_bar(services, [&](store::QuickBarSettings& s) {
    // At place 0, moving up wraps the unsigned number round, so the next line tests for that case
    // before it is used. Moving down from place 4 of 5 gives 5, which is not below the size and is
    // refused.
    const std::size_t other = up ? *at - 1 : *at + 1;
    if ((up && *at == 0) || other >= s.items.size()) return;
    std::swap(s.items[*at], s.items[other]);
  });
}

void add_item(PageServices& services, std::uint64_t row) {
  const QuickBarPage& page = *services.palette().page<QuickBarPage>();
  if (row >= page.rows.size()) return;
  const QuickBarPageRow& q = page.rows[row];
  // can_add is false for an action or command the bar already held when the page was built, so a
  // press on such a row adds no second one.
  if (q.kind != QuickBarPage::kAvailableRow || !q.can_add || !q.item) return;
  // The item is copied out of the row, because change_quick_bar ends by replacing the page's rows.
  const store::QuickBarItem item = *q.item;
  change_quick_bar(services, [&](store::QuickBarSettings& s) { s.items.push_back(item); });
}

}  // namespace

void QuickBar::open(PageServices& services) {
  PaletteState& palette = services.palette();
  close_sub_pages(palette);
  text::clear_text_field(palette.query);
  text::clear_text_field(palette.filter_field);
  // The list is filtered after both fields are emptied, so no old text narrows it; the page is
  // then built with the same empty filter.
  filter_palette(palette);
  palette.show(build_quick_bar_page(services.fonts(), ""));
}

// True means the element belongs to this page, even if the press changed nothing. An empty answer
// means it is not one of this page's elements.
std::optional<bool> QuickBar::press(PageServices& services, const PaletteClick& click) {
  const SettingsElement& e = click.element;
  const std::uint8_t chip = e.a;
  switch (e.kind) {
    case EK::QuickBarShowAs:
      // The chip's place is stored as the enum's value, so the bound is checked before the cast;
      // chip 2 is the last one accepted.
      if (chip < 3) change_quick_bar(services, [&](auto& s) { s.layout = static_cast<store::QuickBarLayout>(chip); });
      return true;
    case EK::QuickBarButtonLabels:
      if (chip < 3) change_quick_bar(services, [&](auto& s) { s.labels = static_cast<store::QuickBarLabels>(chip); });
      return true;
    // The switch flips the value in the fresh copy of the settings, not the one the page shows.
    case EK::QuickBarShowTools: change_quick_bar(services, [](auto& s) { s.tools = !s.tools; }); return true;
    case EK::QuickBarShowFavorites: change_quick_bar(services, [](auto& s) { s.favorites = !s.favorites; }); return true;
    case EK::QuickBarToolsScale:
      // What is stored is the place in kQuickBarScales, not the percentage.
      if (chip < store::kQuickBarScales.size()) change_quick_bar(services, [&](auto& s) { s.tools_scale = chip; });
      return true;
    case EK::QuickBarFavoritesScale:
      if (chip < store::kQuickBarScales.size()) change_quick_bar(services, [&](auto& s) { s.favorites_scale = chip; });
      return true;
    case EK::QuickBarItemUp: move_item(services, e.index, true); return true;
    case EK::QuickBarItemDown: move_item(services, e.index, false); return true;
    case EK::QuickBarItemRemove:
      if (const std::optional<std::size_t> at = bar_item_of(services, e.index)) {
        change_quick_bar(services, [&](auto& s) {
          // The place comes from the page but the list is read anew, so it is checked again:
          // erasing at or past the end would be undefined.
          if (*at < s.items.size()) s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(*at));
        });
      }
      return true;
    case EK::QuickBarItemAdd: add_item(services, e.index); return true;
    case EK::QuickBarReset: reset_buttons(services); return true;
    case EK::QuickBarBack:
      // close empties the query, so it has to run before the list is filtered.
      close(services);
      filter_palette(services.palette());
      return true;
    default: return std::nullopt;
  }
}

bool QuickBar::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool QuickBar::drag(PageServices&, const PagePointer&) { return false; }

std::optional<PageKey> QuickBar::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  if (is_key(key, platform::KeyCode::Escape)) {
    close(services);
    filter_palette(services.palette());
    return PageKey::Changed;
  }
  if (is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter)) return PageKey::Kept;
  return PageKey::Edit;
}

void QuickBar::refresh(PageServices& services) { rebuild_quick_bar_page(services); }

void QuickBar::relayout(PageServices& services) { rebuild_quick_bar_page(services); }

// The filter line changed: the page is built for it from its top.
void QuickBar::query_edited(State& page, PaletteState& palette, text::FontContext& fonts) {
  refresh_quick_bar_page(page, fonts, palette.filter_field.text);
  // The refresh keeps the old scroll place, so going to the top must come after it; otherwise the
  // best matches could stay scrolled out of view.
  page.first_visible = 0;
}

// Another window or the bar's own menu may change the buttons while the
// page is open.
bool QuickBar::step(PageServices& services, const PageFrame&, float) {
  const QuickBarPage* page = services.palette().page<QuickBarPage>();
  // The page keeps the settings it was built from, revision included. Building it again takes over
  // the current revision, so the test does not fire on each frame.
  if (page != nullptr && page->settings.revision != store::quick_bar_settings().revision) {
    rebuild_quick_bar_page(services);
  }
  return false;
}

std::optional<SubpageInput> QuickBar::input(const State&, const PaletteState&) {
  return SubpageInput{i18n::tr(i18n::TextId::qb_filter_hint)};
}

PageTyping QuickBar::typing(const State&) { return {}; }  // typing filters the page

void QuickBar::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool QuickBar::hover(State&, const SettingsElement&) { return false; }  // nothing of its own to highlight

bool QuickBar::close(PageServices& services) {
  return close_page_emptying<QuickBarPage>(services.palette(), ClosingFields::query_and_filter);
}

bool QuickBar::reset_buttons(PageServices& services) {
  // Only the items are compared and put back; scales, labels and switches keep their values.
  if (store::is_default_quick_bar(store::quick_bar_settings().items)) return false;
  return change_quick_bar(services, [](store::QuickBarSettings& s) { s.items = store::default_quick_bar(); });
}

}  // namespace quorin::ui::pages
