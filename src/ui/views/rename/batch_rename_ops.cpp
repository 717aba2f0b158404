/*
 * Builds a batch rename's session and keeps it current: which items have rows, what new names they
 * get and the layouts the views draw. Items go from the tab through `batch_rename_items` into
 * rows, `set_batch_rows` installs these, and `batch_rename_recompute` then derives names, flags
 * and status from the two fields. Name layouts are made apart from that, by `shape_batch_preview`,
 * and `batch_rename_preview` holds back one whose text is out of date. `rows`, `previews` and
 * `row_of_name` share one index, so rows are replaced through `set_batch_rows`.
 */
#include "ui/views/rename/batch_rename_ops.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/text.h"
#include "fs/locations/volume_roots.h"
#include "fs/tabs/selection.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {
namespace {

using i18n::TextId;

text::TextLayout shaped_label(text::FontContext& fonts, std::string_view s) {
  return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT);
}

// Reads `bar.counts`, so it must run after they are computed. A pattern error hides the numbers,
// and with conflicts their number takes the place of the changed count.
std::string status_text(const BatchRenameSession& bar) {
  const ops::BatchRenameCounts& c = bar.counts;
  if (c.pattern_error) return std::string(i18n::tr(TextId::batch_regex_error));
  const std::string total = std::to_string(c.total);
  if (c.conflicts == 0) {
    return i18n::format_placeholders(i18n::tr(TextId::batch_status_ok),
                                     {{"total", total}, {"changed", std::to_string(c.changed)}});
  }
  return i18n::format_placeholders(i18n::tr(TextId::batch_status_conflict),
                                   {{"total", total}, {"conflict", std::to_string(c.conflicts)}});
}

// The fields' placeholders and the two buttons' labels.
void shape_bar_labels(BatchRenameSession& bar, text::FontContext& fonts) {
  bar.pattern_placeholder = shaped_label(fonts, i18n::tr(TextId::batch_pattern_ph));
  bar.replacement_placeholder = shaped_label(fonts, i18n::tr(TextId::batch_replace_ph));
  bar.button_labels = {shaped_label(fonts, i18n::tr(TextId::batch_cancel)), shaped_label(fonts, i18n::tr(TextId::batch_apply))};
}

// The row of the item at `path` when its name changes or cannot change as
// asked.
std::string_view last_component(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The map is keyed by old name, so the path is cut to its last component first: "/a/b.txt" looks
// up "b.txt".
std::optional<std::size_t> row_with_result(const BatchRenameSession& bar, std::string_view path) {
  const auto it = bar.row_of_name.find(std::string(last_component(path)));
  if (it == bar.row_of_name.end() || it->second >= bar.rows.size() || !bar.rows[it->second].has_result()) {
    return std::nullopt;
  }
  return it->second;
}

}  // namespace

std::vector<std::string> batch_rename_items(const Tab& tab, const std::optional<std::string>& item) {
  std::vector<std::string> items;
  // Walking the entries rather than the selection gives the view's order; the selection is looked
  // up by path alone.
  for (const fs::DirEntry& entry : tab.entries) {
    if (tab.selection.contains(entry.path)) items.push_back(entry.path);
  }
  if (items.empty() && item) items.push_back(*item);
  std::erase_if(items, [](const std::string& path) { return path.empty() || fs::is_volume_root(path); });
  return items;
}

BatchRenameSession::Source batch_rename_source(const Tab& tab) {
  return {.selection = tab.selection,
          .cursor = tab.cursor,
          .layout_generation = tab.layout_generation,
          .entry_count = tab.entries.size()};
}

void set_batch_rows(BatchRenameSession& bar, std::vector<ops::BatchRenameRow> rows) {
  // A name typed for one row stays with its item while the item stays.
  std::unordered_map<std::string, std::string> typed;
  // The typed names are moved out before the old rows are replaced, keyed by path because an
  // item's index may differ in the new rows.
  for (ops::BatchRenameRow& row : bar.rows) {
    if (row.override_name) typed.try_emplace(row.path, std::move(*row.override_name));
  }
  for (ops::BatchRenameRow& row : rows) {
    if (const auto it = typed.find(row.path); it != typed.end()) row.override_name = std::move(it->second);
  }
  bar.rows = std::move(rows);
  bar.row_of_name.clear();
  // When two rows share an old name, the first keeps the entry.
  for (std::size_t i = 0; i < bar.rows.size(); ++i) bar.row_of_name.try_emplace(bar.rows[i].old_name, i);
  // Old layouts belong to the old indices, so all of them are dropped instead of resized.
  bar.previews.assign(bar.rows.size(), {});
}

bool follow_batch_rename_source(BatchRenameSession& bar, const Tab& tab, text::FontContext& fonts,
                                const ops::BatchRenameProbe& probe) {
  const BatchRenameSession::Source& seen = bar.source;
  // Runs the cheap number comparisons first; the selection, which may hold thousands of paths, is
  // compared last.
  if (seen.layout_generation == tab.layout_generation && seen.entry_count == tab.entries.size() &&
      seen.cursor == tab.cursor && seen.selection == tab.selection) {
    return false;
  }
  // Stored before the items are compared, so a change that yields the same items, such as a cursor
  // move beside a selection, is not worked out again on the next call.
  bar.source = batch_rename_source(tab);
  std::vector<ops::BatchRenameRow> rows = ops::batch_rows_for(batch_rename_items(tab, tab.cursor));
  // Paths are compared in order, so the same items in a new order count as a change.
  if (std::ranges::equal(rows, bar.rows, {}, &ops::BatchRenameRow::path, &ops::BatchRenameRow::path)) return false;
  set_batch_rows(bar, std::move(rows));
  batch_rename_recompute(bar, fonts, probe);
  return true;
}

std::optional<BatchRenameSession> new_batch_rename(const Pane& pane, std::optional<std::string> item,
                                                   text::FontContext& fonts, const ops::BatchRenameProbe& probe) {
  const Tab* tab = pane.tabs.empty() ? nullptr : &active_tab(pane);
  std::vector<std::string> items = tab != nullptr ? batch_rename_items(*tab, item) : std::vector<std::string>{};
  // Without a tab there are no entries to filter, so the item gets the same empty and volume root
  // checks here.
  if (tab == nullptr && item && !item->empty() && !fs::is_volume_root(*item)) items.push_back(*item);
  std::vector<ops::BatchRenameRow> rows = ops::batch_rows_for(items);
  if (rows.empty()) return std::nullopt;
  BatchRenameSession bar;
  bar.pane_id = pane.id;
  bar.tab_id = tab != nullptr ? tab->tab_id : 0;
  if (tab != nullptr) bar.source = batch_rename_source(*tab);
  // The fields and rows must be in place before the recompute below, which reads both.
  bar.pattern = text::new_text_field(fonts);
  bar.replacement = text::new_text_field(fonts);
  shape_bar_labels(bar, fonts);
  set_batch_rows(bar, std::move(rows));
  batch_rename_recompute(bar, fonts, probe);
  return bar;
}

// Needed after any change to the pattern, the replacement, the rows or an override. It shapes the
// status but no names; outdated previews stay until they are asked for again.
void batch_rename_recompute(BatchRenameSession& bar, text::FontContext& fonts, const ops::BatchRenameProbe& probe) {
  bar.counts = ops::compute_batch_rename(bar.rows, bar.pattern.text, bar.replacement.text, probe);
  bar.pattern_error = bar.counts.pattern_error;
  bar.blocked = bar.counts.conflicts > 0;
  bar.has_changes = bar.counts.changed > 0;
  bar.status = shaped_label(fonts, status_text(bar));
  // Layouts at surviving indices are kept, so a row whose new name did not change need not be
  // shaped again.
  bar.previews.resize(bar.rows.size());
}

const BatchRenameSession* batch_rename_on(const std::optional<BatchRenameSession>& bar, const Pane& pane) {
  if (!bar || bar->pane_id != pane.id || pane.tabs.empty()) return nullptr;
  return active_tab(pane).tab_id == bar->tab_id ? &*bar : nullptr;
}

BatchRenameSession* batch_rename_on(std::optional<BatchRenameSession>& bar, const Pane& pane) {
  // `as_const` selects the const overload; without it this function would call itself. Casting
  // const away is sound because the caller's bar is not const.
  return const_cast<BatchRenameSession*>(batch_rename_on(std::as_const(bar), pane));
}

std::optional<BatchPreview> batch_rename_preview(const BatchRenameSession& bar, std::string_view path) {
  const std::optional<std::size_t> row = row_with_result(bar, path);
  // Compares texts because a recompute leaves old layouts behind: after the new name goes from
  // "b.txt" to "bc.txt", the layout for "b.txt" is held back until the row is shaped again.
  if (!row || *row >= bar.previews.size() || bar.previews[*row].text != bar.rows[*row].new_name) return std::nullopt;
  return BatchPreview{.name = &bar.previews[*row], .renames = bar.rows[*row].ok()};
}

void shape_batch_preview(BatchRenameSession& bar, std::string_view path, text::FontContext& fonts,
                         const ui::ItemMetrics& metrics) {
  const std::optional<std::size_t> row = row_with_result(bar, path);
  if (!row) return;
  if (bar.previews.size() != bar.rows.size()) bar.previews.resize(bar.rows.size());
  const std::string& name = bar.rows[*row].new_name;
  text::TextLayout& preview = bar.previews[*row];
  // A layout is reused when text, font size and line height all match, which makes repeated calls
  // for a shown item cheap.
  if (preview.text == name && preview.font_size == metrics.font_size && preview.line_height == metrics.line_height) {
    return;
  }
  preview = text::shape_text(fonts, name, metrics.max_width, metrics.font_size, metrics.line_height);
}

void relayout_batch_rename(BatchRenameSession& bar, text::FontContext& fonts) {
  text::relayout_text_field(bar.pattern, fonts);
  text::relayout_text_field(bar.replacement, fonts);
  if (bar.row_editor) relayout_inline_editor(*bar.row_editor, fonts);
  shape_bar_labels(bar, fonts);
  bar.status = shaped_label(fonts, status_text(bar));
  // Emptied outright, since after a font change the text and sizes may still match and
  // `shape_batch_preview` would keep the old glyphs.
  bar.previews.assign(bar.rows.size(), {});
}

bool begin_batch_row_edit(BatchRenameSession& bar, std::string_view name, text::FontContext& fonts) {
  const auto it = bar.row_of_name.find(std::string(name));
  if (it == bar.row_of_name.end()) return false;
  // The row index goes into the first owner slot, where `commit_batch_row_edit` reads it back.
  bar.row_editor = new_inline_editor({it->second, 0, 0}, bar.rows[it->second].new_name, fonts);
  select_all_text(bar.row_editor->field);
  return true;
}

bool request_batch_row_edit(BatchRenameSession& bar, std::string_view path) {
  // Keeps the old name rather than an index, so the request can still be resolved after the rows
  // are replaced.
  std::string name(last_component(path));
  if (!bar.row_of_name.contains(name)) return false;
  bar.row_edit_request = std::move(name);
  return true;
}

void commit_batch_row_edit(BatchRenameSession& bar, text::FontContext& fonts, const ops::BatchRenameProbe& probe) {
  if (!bar.row_editor) return;
  const std::size_t index = bar.row_editor->owner[0];
  // The text is copied and trimmed before the reset, which destroys the field holding it.
  std::string typed(base::trim(bar.row_editor->field.text));
  bar.row_editor.reset();
  if (index >= bar.rows.size()) return;
  ops::BatchRenameRow& row = bar.rows[index];
  // A name the pattern gives anyway is no override: the row keeps following
  // the pattern (an editor left untouched changes nothing).
  row.override_name.reset();
  // With the override gone, this makes `new_name` the pattern's own result for the comparison
  // below. If the pattern gives "b.txt", typing "b.txt" stores nothing, while "c.txt" becomes an
  // override and needs the second recompute.
  batch_rename_recompute(bar, fonts, probe);
  if (typed == row.old_name || typed == row.new_name) return;
  row.override_name = std::move(typed);
  batch_rename_recompute(bar, fonts, probe);
}

}  // namespace quorin::ui
