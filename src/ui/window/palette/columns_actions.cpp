/*
 * Runs the List view columns page: its opening and closing, its clicks and keys, and the changes
 * to the column sets behind its rows. columns_click passes a press to one of the public functions,
 * which change the sets and then build the page again, so that it shows the result.
 * ui.window_columns decides which sets are meant: empty stands for the global ones, a value for
 * the window's own copy. The opener, painter and input handlers work only once
 * register_columns_page has run.
 */
#include "ui/window/palette/columns_actions.h"

#include <functional>

#include "ops/jobs/settings_reset_record.h"
#include "store/page_reset/settings_snapshot.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/columns_geometry.h"
#include "ui/overlays/palette/columns_paint.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/views/details/window_column_sets.h"
#include "ui/window/palette/palette_openers.h"
#include "ui/window/palette/settings_page_actions.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

using EK = ElementKind;

WindowColumnSets sets_of(UiState& ui) { return WindowColumnSets{ui.window_columns, ui.pane_root}; }

// The order counts: the folder set comes first and the This PC set second, which is what false and
// true select in window_column_set.
store::ColumnsBook shown_book(const UiState& ui) {
  return store::ColumnsBook{{window_column_set(ui.window_columns, false), window_column_set(ui.window_columns, true)}};
}

// Common path of the switch and the move buttons. The row is looked up in the open page, change
// makes a new set from the current one or returns nothing to refuse, and the page is rebuilt only
// after set_column_set accepted the result. A row that stands for no column gives false.
bool change_column(UiState& ui, text::FontContext& fonts, std::size_t row,
                   const std::function<std::optional<store::ColumnSet>(const store::ColumnSet&, store::ColumnKind)>& change) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ColumnsPage>()) return false;
  const std::optional<ColumnRef> ref = columns_page_row(*s.page<ColumnsPage>(), row);
  if (!ref) return false;
  const store::ColumnSet current = window_column_set(ui.window_columns, ref->set == store::kThisPcColumns);
  std::optional<store::ColumnSet> next = change(current, ref->column);
  if (!next || !set_column_set(sets_of(ui), ref->set, std::move(*next))) return false;
  refresh_window_columns_page(ui, fonts);
  return true;
}

// The filter runs again so that the list below matches the query, which is kept.
void close_columns_page(UiState& ui) {
  PaletteState& s = palette_of(ui.palette_state);
  s.close<ColumnsPage>();
  filter_palette(s);
}

// An empty result leaves the press to others: the page is closed or the element is not its own.
// True means the press was taken, even when the set did not change.
std::optional<bool> columns_click(UiState& ui, const PaletteClick& click, PaletteServices& services) {
  if (!palette_of(ui.palette_state).page<ColumnsPage>()) return std::nullopt;
  const SettingsElement& e = click.element;
  // A row number for the switch and move buttons; for ColumnsScope the same index is the chip's
  // segment.
  const auto row = static_cast<std::size_t>(e.index);
  switch (e.kind) {
    case EK::ColumnsScope: choose_columns_scope(ui, services.fonts, static_cast<std::uint8_t>(e.index)); return true;
    case EK::ColumnsToggle: toggle_page_column(ui, services.fonts, row); return true;
    case EK::ColumnsMoveUp: move_page_column(ui, services.fonts, row, -1); return true;
    case EK::ColumnsMoveDown: move_page_column(ui, services.fonts, row, 1); return true;
    case EK::ColumnsReset: reset_page_columns(ui, services.fonts); return true;
    case EK::ColumnsBack: close_columns_page(ui); return true;
    default: return std::nullopt;
  }
}

std::optional<PageKey> columns_key(UiState& ui, const platform::KeyInput& key, std::uint32_t, PaletteServices&) {
  if (!palette_of(ui.palette_state).page<ColumnsPage>()) return std::nullopt;
  if (is_key(key, platform::KeyCode::Escape)) {
    close_columns_page(ui);
    return PageKey::Changed;
  }
  // Other keys are swallowed, so typing on this page does not change the query.
  return PageKey::Kept;
}

}  // namespace

// Does nothing without a palette or with another page open, so callers need not check first.
void refresh_window_columns_page(UiState& ui, text::FontContext& fonts) {
  if (!ui.palette_state || !ui.palette_state->page<ColumnsPage>()) return;
  refresh_columns_page(*ui.palette_state->page<ColumnsPage>(), fonts, shown_book(ui), ui.window_columns.has_value());
}

void open_columns_page(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  // Other sub-pages are closed before this one is shown, so two are not open together.
  close_sub_pages(s);
  s.show(build_columns_page(fonts, shown_book(ui), ui.window_columns.has_value()));
  filter_palette(s);
}

// A segment other than 1 means "All windows". Segment 1 with window_columns empty compares true
// with false and makes the copy; pressed again, it compares true with true and returns false, so
// the window's own changes are not overwritten by a fresh copy.
bool choose_columns_scope(UiState& ui, text::FontContext& fonts, std::uint8_t segment) {
  const bool own = segment == 1;
  if (own == ui.window_columns.has_value()) return false;
  if (own) {
    use_window_column_sets(sets_of(ui), *store::columns_book_read());
  } else {
    // The window's own sets are lost here. The panes still show them until the next call gives
    // them the global columns.
    ui.window_columns.reset();
    apply_columns_to_panes(ui.window_columns, ui.pane_root);
  }
  refresh_window_columns_page(ui, fonts);
  return true;
}

bool toggle_page_column(UiState& ui, text::FontContext& fonts, std::size_t row) {
  return change_column(ui, fonts, row, [](const store::ColumnSet& set, store::ColumnKind kind) {
    return toggle_column(set, kind);
  });
}

bool move_page_column(UiState& ui, text::FontContext& fonts, std::size_t row, int direction) {
  return change_column(ui, fonts, row, [direction](const store::ColumnSet& set, store::ColumnKind kind) {
    return swap_column(set, kind, direction);
  });
}

bool reset_page_columns(UiState& ui, text::FontContext& fonts) {
  PaletteState& s = palette_of(ui.palette_state);
  if (!s.page<ColumnsPage>() || s.page<ColumnsPage>()->at_defaults) return false;
  // Taken before the sets change, because Undo needs the values from before the reset.
  store::SettingsSnapshot snapshot = store::take_settings_snapshot(store::SettingsPageKind::Columns);
  bool changed = set_column_set(sets_of(ui), store::kFolderColumns, store::default_column_set(false));
  // The compound assignment evaluates its right side in any case, so the This PC set is reset even
  // when the folder set already changed.
  changed |= set_column_set(sets_of(ui), store::kThisPcColumns, store::default_column_set(true));
  if (changed) refresh_window_columns_page(ui, fonts);
  // The snapshot comes from the stored settings, not from a window's own sets, so Undo is offered
  // only when the global sets were the ones reset.
  ops::record_settings_reset(std::move(snapshot), changed, !ui.window_columns.has_value());
  return changed;
}

void register_columns_page() {
  register_palette_opener(PaletteOpener::columns_page,
                          [](UiState& ui, text::FontContext& fonts) { open_columns_page(ui, fonts); });
  register_columns_page_hooks();
  register_subpage_painter(SettingsPage::columns, draw_columns_page);
  // The page has no drag and no per-frame work, so those handlers stay null.
  register_settings_page_actions(SettingsPage::columns, SettingsPageActions{
                                                            .click = columns_click,
                                                            .key = columns_key,
                                                            .frame = nullptr,
                                                            .pointer_moved = nullptr,
                                                            .pointer_released = nullptr,
                                                        });
}

}  // namespace quorin::ui
