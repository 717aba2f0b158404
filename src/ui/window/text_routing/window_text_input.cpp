/*
 * Wraps the platform's pasteboard calls in the two callbacks that the editing keys use for copy,
 * cut and paste.
 */
#include "ui/window/text_routing/window_text_input.h"

#include "platform/transfer/pasteboard.h"

namespace quorin::ui {

TextPasteboard system_pasteboard() {
  return TextPasteboard{.read = [] { return platform::pasteboard_text(); },
                        .write = [](const std::string& text) { platform::set_pasteboard_text(text); }};
}

}  // namespace quorin::ui
