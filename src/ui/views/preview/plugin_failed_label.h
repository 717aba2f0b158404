#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// What the preview says when a playback plug-in cannot play the file: the
// sentence with the plug-in's name, then, when a detail is given and not
// empty, a full-width colon and the detail with no blank around it.
std::string plugin_failed_text(std::string_view plugin, std::optional<std::string_view> detail);

// That text shaped as UI text, up to 4096 px wide.
text::TextLayout plugin_failed_label(text::FontContext& fonts, std::string_view plugin,
                                     std::optional<std::string_view> detail);

}  // namespace quorin::ui
