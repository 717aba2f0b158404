#pragma once

#include <optional>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/views/rename/batch_rename_session.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_layout.h"

namespace quorin::ui {

// Panes whose footer is revealed less than this get no footer painting.
inline constexpr float kFooterShownReveal = 0.01F;

// What a pane's footer row shows of the window besides its pane: the
// pointer (for the hover) and the batch rename running in the rename bar.
struct FooterWindowFacts {
  const SharedLabels& labels;
  float pointer_x = 0;
  float pointer_y = 0;
  const BatchRenameSession* rename = nullptr;
  RenameBarHover rename_hover{};
};

// The footer row (and rename bar) of `pane` at `rect`, in layer 0; nothing
// without a pane.
void paint_pane_footer(gpu::FrameLayers& layers, const Pane* pane, const FooterWindowFacts& window,
                       const PaneRect& rect, const store::ThemePalette& palette);

// The footer controls and their pop-overs of `pane` at `rect` while its
// footer shows, in layer 1.
void paint_pane_footer_controls(gpu::FrameLayers& layers, const Pane* pane, const SharedLabels& labels,
                                const PaneRect& rect, const store::ThemePalette& palette);

}  // namespace quorin::ui
