#pragma once

#include <optional>
#include <string>

#include "ui/views/file_view/tab_context.h"
#include "ops/naming/batch_rename_plan.h"
#include "text/font_context.h"
#include "ui/views/rename/batch_rename_ops.h"

namespace quorin::ui {

struct UiState;

// Opens the batch-rename bar on the focused tab's selected items in entry
// order (without a selection, on `item`), closing an inline rename. Items
// that are volume roots or whose names are not valid UTF-8 are left out;
// with none left nothing opens.
bool open_batch_rename(UiState& ui, std::optional<std::string> item, text::FontContext& fonts,
                       const ops::BatchRenameProbe& probe = ops::disk_probe());

// A press anywhere but on the bar's fields: the row editor's text becomes
// its row's own new name and the preview is worked out again. False when
// no row editor was open.
bool refresh_batch_rename(UiState& ui, text::FontContext& fonts,
                          const ops::BatchRenameProbe& probe = ops::disk_probe());

// Enter or Apply: renames every changing row when the pattern is valid and
// nothing clashes, then clears the selection and lists the pane again.
bool apply_batch_rename(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                        const ops::BatchRenameProbe& probe = ops::disk_probe());

// False when no bar was open.
bool close_batch_rename(UiState& ui);

}  // namespace quorin::ui
