/*
 * Hands plug-in texts to the shared display-text cleaner with the caller's limit.
 */
#include "plugins/plugin_text.h"

#include "base/display_text.h"

namespace quorin::plugins {

std::string clean_plugin_text(std::string_view text, std::size_t max_chars) {
  return base::cleaned_display_text(text, max_chars);
}

}  // namespace quorin::plugins
