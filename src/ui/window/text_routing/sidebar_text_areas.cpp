/*
 * Works out where the input method's area goes for the sidebar's inputs. The search field is
 * placed from its own rectangle, while the inline inputs need the whole sidebar frame laid out
 * first. Visibility is checked before that geometry is used, and a kind that belongs to neither
 * gets no area.
 */
#include "ui/window/text_routing/sidebar_text_areas.h"

#include "text/text_layout.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/kit/text_input/ime_area.h"

namespace quorin::ui {
namespace {

// The search field's text starts 8 px into its box.
constexpr float kFilterTextInset = 8.0F;
// The inline inputs' text keeps 6 px from both ends of its box.
constexpr float kInlineInputInset = 6.0F;

}  // namespace

std::optional<Rect> sidebar_text_area(const Sidebar& s, TextFocusKind kind, float caret, float window_w,
                                      float window_h) {
  const SidebarMetrics metrics = current_sidebar_metrics();
  if (kind == TextFocusKind::SidebarFilter) {
    if (!s.filter.focused || !sidebar_visible(s, window_w)) return std::nullopt;
    const Rect box = sidebar_filter_rect(s, metrics, window_w);
    return sidebar_filter_ime_area(box, box.x + kFilterTextInset, caret);
  }
  if (kind != TextFocusKind::SidebarEditor || !sidebar_visible(s, window_w)) return std::nullopt;
  const SidebarFrame frame = sidebar_frame(s, metrics, window_w, window_h);
  // The inline box is tried first, so the tag editor is reached only when the frame has none.
  if (const std::optional<Rect> box = inline_rename_rect(frame)) {
    return inset_field_ime_area(*box, kInlineInputInset, caret);
  }
  if (const std::optional<Rect> box = tag_editor_rect(frame)) {
    // The label in front of the hex digits is measured here, so s.tag_editor must be set whenever
    // the frame holds a tag editor box.
    return tag_editor_ime_area(*box, text::text_width(s.tag_editor->hash_label), caret);
  }
  return std::nullopt;
}

}  // namespace quorin::ui
