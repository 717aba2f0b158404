/*
 * Walks the panes and adds missing zoom texts to the shared label cache.
 */
#include "ui/chrome/footer/zoom_labels.h"

#include <optional>
#include <string>

#include "text/shape_text.h"
#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

void shape_zoom_labels(const PaneNode& root, SharedLabels& labels, text::FontContext& fonts) {
  walk_panes(root, [&](const Pane& pane) {
    if (pane.tabs.empty()) return;
    const std::optional<std::string> zoom = view_zoom_text(active_tab(pane));
    // Each new text is cached at once, so a second pane with the same zoom finds it and shapes
    // nothing.
    if (!zoom || find_label_for_text(labels.cache, *zoom) != nullptr) return;
    labels.cache.emplace(*zoom, text::shape_ui_label(fonts, *zoom));
  });
}

}  // namespace quorin::ui
