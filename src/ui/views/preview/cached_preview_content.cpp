/*
 * Answers what a preview tab shows by asking the window's callback for a cache key and looking
 * that key up. A tab without a key and a key without an entry both give null. The pointers lead
 * into the caches, so they hold only while the entry does.
 */
#include "ui/views/preview/cached_preview_content.h"

#include <utility>

namespace quorin::ui {

// Both caches are kept by reference and must outlive this object. The two key functions must be
// set, as they are called unchecked; editor_selection may be empty.
CachedPreviewContent::CachedPreviewContent(const preview::TextPreviewFields& text,
                                           const preview::SheetPreviewFields& sheets, TabKey text_key, TabKey sheet_key,
                                           EditorSelection editor_selection)
    : text_(text),
      sheets_(sheets),
      text_key_(std::move(text_key)),
      sheet_key_(std::move(sheet_key)),
      editor_selection_(std::move(editor_selection)) {}

const std::vector<std::string>* CachedPreviewContent::text_lines(const Tab& tab) {
  const auto key = text_key_(tab);
  if (!key) return nullptr;
  const auto found = text_.text_cache.find(*key);
  return found == text_.text_cache.end() ? nullptr : &found->second.lines;
}

const std::vector<std::vector<preview::SheetCell>>* CachedPreviewContent::sheet_cells(const Tab& tab) {
  const auto key = sheet_key_(tab);
  if (!key) return nullptr;
  const auto found = sheets_.sheet_cache.find(*key);
  return found == sheets_.sheet_cache.end() ? nullptr : &found->second.rows;
}

std::optional<std::string> CachedPreviewContent::cell_editor_selection(const Tab& tab) {
  return editor_selection_ ? editor_selection_(tab) : std::nullopt;
}

}  // namespace quorin::ui
