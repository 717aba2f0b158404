#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "text/text_layout.h"

namespace quorin::ui {

// What a message was shaped for: its text (hashed), the width it was
// wrapped to (whole pixels) and its text size. A shaped message is drawn
// only while its key matches, so a change of any of them shapes it once
// more, never twice.
struct ShapedTextKey {
  std::uint64_t text_hash = 0;
  std::uint32_t max_width = 0;
  std::uint16_t text_size = 0;
  bool operator==(const ShapedTextKey&) const = default;
};
ShapedTextKey shaped_text_key(std::string_view text, float max_width, float text_size);

// A message shaped by the frame's shaping pass, with the key it was shaped
// for.
struct ShapedStatusMessage {
  ShapedTextKey key;
  std::shared_ptr<const text::TextLayout> layout;
};

// A message a painter wants shown: the shaping pass shapes it for the next
// frame.
struct PendingStatusText {
  ShapedTextKey key;
  std::string text;
  float max_width = 0.0F;
  float text_size = 0.0F;
};

}  // namespace quorin::ui
