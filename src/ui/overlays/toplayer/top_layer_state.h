#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "text/measured_label.h"
#include "text/text_layout.h"
#include "ui/overlays/toplayer/key_reference_texts.h"
#include "ui/kit/overlay/tooltip_state.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/memory_overlay.h"

namespace quorin::ui {

// The frame-rate readout at the bottom left; no text while it is off.
struct FrameRateReadout {
  std::optional<text::TextLayout> text;
  float width = 0;
  bool measured = false;  // a measured rate rather than "idle"
};

// The vim mode label ("NOR", "VIS", …) and the keys typed so far, beside
// the readout. No label while it is hidden.
struct StatusLine {
  std::optional<text::TextLayout> label;
  std::optional<text::TextLayout> detail;
  std::string label_text;
  std::string detail_text;
  float label_width = 0;
  float detail_width = 0;
};

// The keys that may follow a pending first key, at the bottom right.
struct WhichKeyPopup {
  std::optional<text::MeasuredLabel> title;  // the pending key and "next key"
  std::vector<VimReferenceRow> rows;
  // What the rows were built for: the pending key, its scope and the key
  // tables' revision.
  std::int32_t key = -1;
  std::uint8_t scope = 0;
  std::uint64_t revision = 0;
};

// The window's top-layer panels other than toasts, the transfer pill and the
// key reference, which live beside them in the window state.
struct TopLayer {
  Tooltip tooltip;
  // The tip a widget registered for itself while the last frame was drawn
  // (a label cut short under the pointer), one of the tooltip's sources.
  std::optional<TruncatedLabelHover> registered_tip;
  // The collapsed transfer pill's summary ("2 tasks · 3 MB/s", "All done").
  std::optional<text::TextLayout> transfer_summary;
  FrameRateReadout frame_rate;
  // The memory figures stacked above the readout; no lines while they are
  // off.
  MemoryOverlay memory;
  StatusLine status_line;
  WhichKeyPopup which_key;
};

}  // namespace quorin::ui
