/*
 * Handles opening, clicks, keys and changes on the List view columns page. A click arrives as the
 * element found by hit-testing, and press sends it to an action that works out a new column set,
 * stores it through set_column_set and then rebuilds the page. The page is only a picture of the
 * sets: every action reads services.column_sets() afresh and never edits the rows themselves.
 * Actions return whether something changed, and the page is rebuilt only if so.
 */
#include <functional>

#include "ops/jobs/settings_reset_record.h"
#include "store/page_reset/settings_snapshot.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/columns/columns.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/views/details/window_column_sets.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;

// The folder set comes first and the This PC set second, since build_columns_page picks them out
// by kFolderColumns and kThisPcColumns.
store::ColumnsBook shown_book(const WindowColumnSets& sets) {
  return store::ColumnsBook{{window_column_set(sets.own, false), window_column_set(sets.own, true)}};
}

// The open page built again for the sets the window shows now.
void rebuild(PageServices& services) {
  ColumnsPage* page = services.palette().page<ColumnsPage>();
  if (page == nullptr) return;
  const WindowColumnSets sets = services.column_sets();
  refresh_columns_page(*page, services.fonts(), shown_book(sets), sets.own.has_value());
}

using ColumnChange = std::function<std::optional<store::ColumnSet>(const store::ColumnSet&, store::ColumnKind)>;

// Shared path of toggling and moving: finds the set and column behind the page row, lets change
// derive a new set, and stores it. Returns false, with the page left as it was, when the row is
// not a column, when change refuses, or when set_column_set reports false.
bool change_column(PageServices& services, std::size_t row, const ColumnChange& change) {
  const ColumnsPage* page = services.palette().page<ColumnsPage>();
  if (page == nullptr) return false;
  // A copy, not a pointer into the rows, because rebuild replaces them.
  const std::optional<ColumnRef> ref = columns_page_row(*page, row);
  if (!ref) return false;
  const WindowColumnSets sets = services.column_sets();
  const store::ColumnSet current = window_column_set(sets.own, ref->set == store::kThisPcColumns);
  std::optional<store::ColumnSet> next = change(current, ref->column);
  if (!next || !set_column_set(sets, ref->set, std::move(*next))) return false;
  rebuild(services);
  return true;
}

void close(PaletteState& palette) {
  palette.close<ColumnsPage>();
  filter_palette(palette);
}

}  // namespace

void Columns::open(PageServices& services) {
  PaletteState& palette = services.palette();
  const WindowColumnSets sets = services.column_sets();
  palette.show(build_columns_page(services.fonts(), shown_book(sets), sets.own.has_value()));
  filter_palette(palette);
}

// The element's index is a chip number for ColumnsScope and a page row for the toggle and move
// kinds. The page's own elements answer true even when the action changed nothing; nullopt means
// the click was not for one of them.
std::optional<bool> Columns::press(PageServices& services, const PaletteClick& click) {
  const SettingsElement& e = click.element;
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::ColumnsScope: choose_scope(services, static_cast<std::uint8_t>(e.index)); return true;
    case EK::ColumnsToggle: toggle_column(services, row); return true;
    case EK::ColumnsMoveUp: move_column(services, row, -1); return true;
    case EK::ColumnsMoveDown: move_column(services, row, 1); return true;
    case EK::ColumnsReset: reset(services); return true;
    case EK::ColumnsBack: close(services.palette()); return true;
    default: return std::nullopt;
  }
}

bool Columns::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool Columns::drag(PageServices&, const PagePointer&) { return false; }

std::optional<PageKey> Columns::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  if (is_key(key, platform::KeyCode::Escape)) {
    close(services.palette());
    return PageKey::Changed;
  }
  return PageKey::Kept;
}

// The labels are text already shaped with the fonts, so both refresh and relayout build the page
// anew instead of adjusting it.
void Columns::refresh(PageServices& services) { rebuild(services); }

void Columns::relayout(PageServices& services) { rebuild(services); }

void Columns::query_edited(State&, PaletteState&, text::FontContext&) {}  // the page has no filter

bool Columns::step(PageServices&, const PageFrame&, float) { return false; }  // nothing moves on its own

std::optional<SubpageInput> Columns::input(const State&, const PaletteState&) { return std::nullopt; }

// Typing goes to the filter line, which the page does not show.
PageTyping Columns::typing(const State&) { return {}; }

void Columns::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool Columns::hover(State&, const SettingsElement&) { return false; }  // nothing of its own to highlight

// Segment 1 is the window's own sets, any other the global ones. Choosing the scope already in
// force returns early, so existing own sets are not overwritten by the stored book.
bool Columns::choose_scope(PageServices& services, std::uint8_t segment) {
  const WindowColumnSets sets = services.column_sets();
  const bool own = segment == 1;
  if (own == sets.own.has_value()) return false;
  if (own) {
    use_window_column_sets(sets, *store::columns_book_read());
  } else {
    // Cleared before the call below, which is handed the emptied value to bring the panes in line.
    sets.own.reset();
    apply_columns_to_panes(sets.own, sets.panes);
  }
  rebuild(services);
  return true;
}

bool Columns::toggle_column(PageServices& services, std::size_t row) {
  return change_column(services, row, [](const store::ColumnSet& set, store::ColumnKind kind) {
    // The qualifier is needed: inside this member a bare toggle_column would find the member, not
    // the free function.
    return ui::toggle_column(set, kind);
  });
}

bool Columns::move_column(PageServices& services, std::size_t row, int direction) {
  return change_column(services, row, [direction](const store::ColumnSet& set, store::ColumnKind kind) {
    return swap_column(set, kind, direction);
  });
}

bool Columns::reset(PageServices& services) {
  const ColumnsPage* page = services.palette().page<ColumnsPage>();
  if (page == nullptr || page->at_defaults) return false;
  const WindowColumnSets sets = services.column_sets();
  // Taken before either set is replaced, so that it holds the settings from before the reset.
  store::SettingsSnapshot snapshot = store::take_settings_snapshot(store::SettingsPageKind::Columns);
  bool changed = set_column_set(sets, store::kFolderColumns, store::default_column_set(false));
  // With |= both sets are written whatever the first call returned; || would skip the second after
  // a success.
  changed |= set_column_set(sets, store::kThisPcColumns, store::default_column_set(true));
  if (changed) rebuild(services);
  // Recorded even when nothing changed, with the flag saying so. The last argument is true when
  // the window follows the global sets.
  ops::record_settings_reset(std::move(snapshot), changed, !sets.own.has_value());
  return changed;
}

}  // namespace quorin::ui::pages
