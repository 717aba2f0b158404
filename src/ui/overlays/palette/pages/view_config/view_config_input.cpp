/*
 * Handles presses and keys on the View Configuration page and carries their results into the
 * stored settings. A change follows one path: read the levels from the store, alter the copy,
 * store it, signal the change, then rebuild the page from the store. The palette's query field
 * doubles as the edit box for a level, so starting, ending or resetting an edit must also take
 * care of the query. Rebuilding replaces the whole page, so references to its rows do not survive
 * it.
 */
#include <string>
#include <vector>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/settings_reset_record.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/page_reset/settings_snapshot.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/palette/pages/page_services.h"
#include "ui/overlays/palette/pages/view_config/view_config.h"
#include "ui/overlays/palette/subpage/page_closing.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui::pages {

namespace {

using EK = ElementKind;
using store::ViewLevelKind;
using ConfigRow = ViewConfigRow;

void rebuild_view_config(PaletteState& s, text::FontContext& fonts) {
  if (s.page<ViewConfigPage>()) refresh_view_config_page(*s.page<ViewConfigPage>(), fonts);
}

// The change is signalled only when the store reports one, but the page is rebuilt either way,
// which also ends an open edit.
void store_levels(PaletteState& s, text::FontContext& fonts, ViewLevelKind mode, std::vector<std::uint16_t> levels) {
  if (store_view_levels(mode, std::move(levels))) store::mark_settings_changed();
  rebuild_view_config(s, fonts);
}

// The levels are read afresh, so the row's position is checked against the list as it is now. With
// 50, 100 and 150 stored, removing position 2 leaves 50 and 100.
void remove_level(PaletteState& s, text::FontContext& fonts, const ConfigRow& row) {
  std::vector<std::uint16_t> levels = view_levels_of(row.mode);
  if (!row.removable || row.position >= levels.size()) return;
  levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(row.position));
  store_levels(s, fonts, row.mode, std::move(levels));
}

// Flips whether this icon size is in the separate full-resolution list; the size table itself is
// not altered. If 48 is listed it is taken out, otherwise it is appended. Sizes marked `small`
// have no choice to flip and are left alone.
void toggle_full_res(PaletteState& s, text::FontContext& fonts, const ConfigRow& row) {
  const std::vector<std::uint16_t> levels = view_levels_of(row.mode);
  if (row.hd == ConfigRow::Hd::none || row.hd == ConfigRow::Hd::small || row.position >= levels.size()) return;
  const std::uint16_t level = levels[row.position];
  std::vector<std::uint16_t> hd = store::view_levels(ViewLevelKind::IconHd);
  if (const auto found = std::ranges::find(hd, level); found != hd.end()) {
    hd.erase(found);
  } else {
    hd.push_back(level);
  }
  store_levels(s, fonts, ViewLevelKind::IconHd, std::move(hd));
}

void clear_folder_memory(PageServices& services) {
  // Counted before the clearing, since the toast needs the number that was removed.
  const std::size_t n = store::folder_view_count();
  store::clear_folder_views();
  rebuild_view_config(services.palette(), services.fonts());
  std::string text = n == 0 ? std::string(i18n::tr(i18n::TextId::toast_folder_views_empty))
                            : i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::toast_folder_views_cleared, n),
                                                     "n", std::to_string(n));
  push_toast(services.toasts(), ToastKind::Neutral, std::move(text));
}

// An edit already open is committed first, then ended whether or not its value was accepted, so
// the new one starts from an empty query.
void start_level_edit(PaletteState& s, text::FontContext& fonts, std::size_t row) {
  ViewConfigPage& page = *s.page<ViewConfigPage>();
  commit_level_edit(page, s.query, fonts);
  leave_level_edit(page, s.query);
  begin_level_edit(page, s.query, row, fonts);
}

}  // namespace

void ViewConfig::open(PageServices& services) {
  PaletteState& s = services.palette();
  // Other pages are closed and both fields emptied before the new page is shown, so the list is
  // filtered at the end with no leftover text.
  close_sub_pages(s);
  text::clear_text_field(s.query);
  text::clear_text_field(s.filter_field);
  s.show(build_view_config_page(services.fonts()));
  filter_palette(s);
}

std::optional<bool> ViewConfig::press(PageServices& services, const PaletteClick& click) {
  PaletteState& s = services.palette();
  ViewConfigPage& page = *s.page<ViewConfigPage>();
  text::FontContext& fonts = services.fonts();
  const SettingsElement& e = click.element;
  const auto index = static_cast<std::size_t>(e.index);
  // Null when the element's index lies beyond the rows; the cases that need a row check for it and
  // for its kind before using it.
  const ConfigRow* row = index < page.rows.size() ? &page.rows[index] : nullptr;
  switch (e.kind) {
    case EK::ViewLevelRow:
      // A press in the row being edited just moves the caret. Starting the edit again would commit
      // the text and select it all.
      if (page.editing == index) {
        if (click.place_caret) click.place_caret();
      } else if (row != nullptr && row->kind == ConfigRow::kLevel) {
        start_level_edit(s, fonts, index);
      }
      return true;
    case EK::ViewLevelAdd:
      if (row != nullptr && row->kind == ConfigRow::kAdd) start_level_edit(s, fonts, index);
      return true;
    case EK::ViewOwnershipSegment: {
      // The element's `a` is the chip's number from the left, translated to the stored value by
      // the table; a number outside the table gives 2.
      const std::uint8_t value = e.a < kOwnershipChipValues.size() ? kOwnershipChipValues[e.a] : 2;
      if (store::view_ownership.set(value)) store::mark_settings_changed();
      rebuild_view_config(s, fonts);
      return true;
    }
    case EK::ClearFolderViews: clear_folder_memory(services); return true;
    case EK::ViewLevelRemove:
      // The row is handed over as a copy because the rebuild inside replaces `page.rows` while the
      // callee is still running.
      if (row != nullptr && row->kind == ConfigRow::kLevel) remove_level(s, fonts, ConfigRow{*row});
      return true;
    case EK::ViewLevelFullRes:
      if (row != nullptr && row->kind == ConfigRow::kLevel) toggle_full_res(s, fonts, ConfigRow{*row});
      return true;
    case EK::ViewConfigReset: reset_tables(services); return true;
    case EK::ViewConfigBack: close(services); return true;
    default: return std::nullopt;
  }
}

bool ViewConfig::release(PageServices&, const PagePointer&) { return false; }  // no drags
bool ViewConfig::drag(PageServices&, const PagePointer&) { return false; }

// Escape works in two stages: it first drops an open edit, and closes the page only when there was
// none. Enter on a refused value shows a toast and leaves the edit and its text in place to be
// corrected.
std::optional<PageKey> ViewConfig::key(PageServices& services, const platform::KeyInput& key, std::uint32_t) {
  PaletteState& s = services.palette();
  ViewConfigPage& page = *s.page<ViewConfigPage>();
  const bool enter = is_key(key, platform::KeyCode::Enter) || is_key(key, platform::KeyCode::NumpadEnter);
  if (is_key(key, platform::KeyCode::Escape)) {
    if (!leave_level_edit(page, s.query)) close(services);
    return PageKey::Changed;
  }
  if (!page.editing) return PageKey::Kept;
  if (enter) {
    if (commit_level_edit(page, s.query, services.fonts()) == LevelCommit::refused) {
      push_toast(services.toasts(), ToastKind::Error, std::string(i18n::tr(i18n::TextId::toast_vl_invalid)));
    }
    return PageKey::Changed;
  }
  return PageKey::Edit;
}

// The stores changed elsewhere: the page is read again and an edit ends.
void ViewConfig::refresh(PageServices& services) { rebuild_view_config(services.palette(), services.fonts()); }

// Shaped again in the font and language of the moment; the edit stays.
void ViewConfig::relayout(PageServices& services) {
  ViewConfigPage* page = services.palette().page<ViewConfigPage>();
  if (page == nullptr) return;
  // The refresh puts a new page in place with no edit open, so the row index is saved across it.
  // The query is not touched and still holds the typed text.
  const auto editing = page->editing;
  refresh_view_config_page(*page, services.fonts());
  page->editing = editing;
}

// The query holds the level being typed, which the page reads on Enter.
void ViewConfig::query_edited(State&, PaletteState&, text::FontContext&) {}

bool ViewConfig::step(PageServices&, const PageFrame&, float) { return false; }  // nothing moves on its own

std::optional<SubpageInput> ViewConfig::input(const State&, const PaletteState&) { return std::nullopt; }

PageTyping ViewConfig::typing(const State& page) { return {.into_filter = true, .edit_open = page.editing.has_value()}; }

void ViewConfig::paint_popovers(const State&, const PaletteState&, const PopoverCanvas&, PopoverLayer) {}  // none

bool ViewConfig::hover(State&, const SettingsElement&) { return false; }  // nothing of its own to highlight

// The palette list is filtered again only after a page was really closed, because emptying the
// query changes what it should show.
bool ViewConfig::close(PageServices& services) {
  if (!close_page_emptying<ViewConfigPage>(services.palette(), ClosingFields::query)) return false;
  filter_palette(services.palette());
  return true;
}

bool ViewConfig::reset_tables(PageServices& services) {
  PaletteState& s = services.palette();
  // Taken before the reset, as it must hold the old tables for Undo.
  store::SettingsSnapshot snapshot = store::take_settings_snapshot(store::SettingsPageKind::ViewLevels);
  const bool changed = reset_view_level_tables();
  if (changed) store::mark_settings_changed();
  // The rebuild ends an open edit but leaves the query alone, so half-typed text has to be cleared
  // here.
  text::clear_text_field(s.query);
  rebuild_view_config(s, services.fonts());
  ops::record_settings_reset(std::move(snapshot), changed, true);
  return changed;
}

}  // namespace quorin::ui::pages
