#pragma once

#include "text/font_context.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane_node.h"

namespace quorin::ui {

// Shapes the zoom text of each pane's view button (`view_zoom_text`) that
// the label cache does not hold yet. The cache keeps them until the labels
// are shaped anew for another font or language.
void shape_zoom_labels(const PaneNode& root, SharedLabels& labels, text::FontContext& fonts);

}  // namespace quorin::ui
