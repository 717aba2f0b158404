#pragma once

#include <optional>
#include <string>

#include "ui/views/file_view/tab.h"
#include "plugins/tab_media.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/preview/preview_panel_press.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The width of a player-bar time label: four of the widest digit and the
// colon, so the label never jitters as it counts.
float time_label_width(const SharedLabels& labels);

// What the window knows around a tab's preview panel, in window pixels.
struct PreviewPanelFacts {
  std::optional<Rect> panel;        // where the panel paints its preview
  std::optional<std::string> item;  // the item shown large
  // The plug-in that plays the item (its shown name); none when no
  // installed plug-in plays it.
  std::optional<std::string> media_plugin;
  const plugins::TabMedia* media = nullptr;  // what plays for the tab
  float display_scale = 1.0F;
  float time_label_width = 0.0F;
  float strip_reveal = 0.0F;
  bool decoded_preview_shown = false;
  std::uint32_t volume = 100;
  bool muted = false;
};

// The press handler's view of a tab's panel for a press at (x, y): the
// card is the panel's preview area, the player bar is laid out over it
// while the tab plays (or opens) something, exactly as painted.
PreviewPanelState preview_panel_state(const Tab& tab, const PreviewPanelFacts& facts, float x, float y);

}  // namespace quorin::ui
