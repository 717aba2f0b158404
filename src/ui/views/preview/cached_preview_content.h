#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "preview/sheets/sheet_cache.h"
#include "preview/text/text_preview_cache.h"
#include "ui/views/preview/preview_selections.h"

namespace quorin::ui {

// The decoded content of a window's previews, read from its text and sheet
// caches. Which cache key a tab shows (its file's text key, or the sheet
// key of its file and chosen sheet) and the open cell editor's selection
// come from the window, which knows what each preview tab resolves to.
class CachedPreviewContent final : public PreviewContent {
 public:
  using TabKey = std::function<std::optional<std::uint64_t>(const Tab&)>;
  using EditorSelection = std::function<std::optional<std::string>(const Tab&)>;

  CachedPreviewContent(const preview::TextPreviewFields& text, const preview::SheetPreviewFields& sheets,
                       TabKey text_key, TabKey sheet_key, EditorSelection editor_selection);

  const std::vector<std::string>* text_lines(const Tab& tab) override;
  const std::vector<std::vector<preview::SheetCell>>* sheet_cells(const Tab& tab) override;
  std::optional<std::string> cell_editor_selection(const Tab& tab) override;

 private:
  const preview::TextPreviewFields& text_;
  const preview::SheetPreviewFields& sheets_;
  TabKey text_key_;
  TabKey sheet_key_;
  EditorSelection editor_selection_;
};

}  // namespace quorin::ui
