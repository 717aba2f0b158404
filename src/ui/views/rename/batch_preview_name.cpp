/*
 * Picks the name layout and colour for an item without shaping anything: the result points into
 * the bar's previews or at the caller's `own`, and must not outlive either.
 */
#include "ui/views/rename/batch_preview_name.h"

#include "store/themes/theme_palette.h"
#include "ui/views/rename/batch_rename_ops.h"

namespace quorin::ui {

ShownItemName shown_item_name(const BatchRenameSession* bar, std::string_view path, const text::TextLayout* own,
                              gpu::Color own_colour, gpu::Color renames_colour) {
  if (bar != nullptr) {
    if (const std::optional<BatchPreview> preview = batch_rename_preview(*bar, path)) {
      return {preview->name,
              preview->renames ? renames_colour : store::theme_palette()[store::PaletteEntry::danger]};
    }
  }
  return {own, own_colour};
}

}  // namespace quorin::ui
