#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "ui/kit/labels/tab_label.h"
#include "ops/naming/batch_rename_plan.h"
#include "text/font_context.h"
#include "ui/views/rename/batch_rename_session.h"

namespace quorin::ui {

struct Pane;
struct Tab;

// A bar over the pane's active tab's selected items in entry order
// (without a selection, over `item`). Items that are volume roots or whose
// names are not valid UTF-8 are left out; none when no item is left.
std::optional<BatchRenameSession> new_batch_rename(const Pane& pane, std::optional<std::string> item,
                                                   text::FontContext& fonts,
                                                   const ops::BatchRenameProbe& probe = ops::disk_probe());

// The items a bar over `tab` renames: the selected entries in entry order,
// else `item`; volume roots are left out.
std::vector<std::string> batch_rename_items(const Tab& tab, const std::optional<std::string>& item);
// What a bar's rows are taken from, as the tab has it now.
BatchRenameSession::Source batch_rename_source(const Tab& tab);
// New rows for the bar; a row keeps the name typed for it alone when its
// item had a row before. The previews are shaped anew.
void set_batch_rows(BatchRenameSession& bar, std::vector<ops::BatchRenameRow> rows);
// The tab's selection, cursor or entries changed since the rows were taken
// (only then are the items worked out again) and the items differ: the
// rows are taken again and the preview worked out. True when they were.
bool follow_batch_rename_source(BatchRenameSession& bar, const Tab& tab, text::FontContext& fonts,
                                const ops::BatchRenameProbe& probe = ops::disk_probe());

// Works out every row's new name again and re-shapes the status line.
void batch_rename_recompute(BatchRenameSession& bar, text::FontContext& fonts,
                            const ops::BatchRenameProbe& probe = ops::disk_probe());

// The bar when it is open on this pane's shown tab, whose file views then
// draw its previews; none otherwise.
const BatchRenameSession* batch_rename_on(const std::optional<BatchRenameSession>& bar, const Pane& pane);
BatchRenameSession* batch_rename_on(std::optional<BatchRenameSession>& bar, const Pane& pane);

// What a file view draws in place of an item's name while the bar is open
// on its tab: the shaped new name of a row that renames (`renames`) or that
// clashes or is not allowed. None for an item without such a row.
struct BatchPreview {
  const text::TextLayout* name = nullptr;
  bool renames = false;
};
// None also while the row's new name is not shaped yet.
std::optional<BatchPreview> batch_rename_preview(const BatchRenameSession& bar, std::string_view path);
// Shapes the preview of the item at `path` at the size the view shapes its
// names at, when the item has a row with a result whose shaped preview is
// missing, names another text or was shaped at another size.
void shape_batch_preview(BatchRenameSession& bar, std::string_view path, text::FontContext& fonts,
                         const ui::ItemMetrics& metrics);
// After a change of font or language: the fields, the row editor and the
// labels are shaped again; previews are shaped anew when next shown.
void relayout_batch_rename(BatchRenameSession& bar, text::FontContext& fonts);

// A single row's own new name: the editor opens with its preview name; its
// trimmed text becomes the row's override (none when it is the old name or
// the name the pattern gives the row).
bool begin_batch_row_edit(BatchRenameSession& bar, std::string_view name, text::FontContext& fonts);
// A press handed the item at `path` to the bar: its row's editor opens
// with the next frame. False when the bar has no row for the item.
bool request_batch_row_edit(BatchRenameSession& bar, std::string_view path);
// The row editor's text becomes its row's own new name and the preview is
// worked out again; nothing while no row editor is open.
void commit_batch_row_edit(BatchRenameSession& bar, text::FontContext& fonts,
                           const ops::BatchRenameProbe& probe = ops::disk_probe());

}  // namespace quorin::ui
