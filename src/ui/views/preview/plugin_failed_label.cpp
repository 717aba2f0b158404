/*
 * Builds the sentence shown when a plug-in fails to play a file, from a translated template, the
 * plug-in's name and an optional detail, and shapes it for drawing.
 */
#include "ui/views/preview/plugin_failed_label.h"

#include "i18n/placeholders.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

std::string plugin_failed_text(std::string_view plugin, std::optional<std::string_view> detail) {
  std::string text = i18n::fill_placeholder(i18n::tr(i18n::TextId::pb_plugin_failed), "plugin", plugin);
  // An empty detail counts as none, so no colon is added without text to follow it.
  if (detail && !detail->empty()) {
    text += "\uFF1A";
    text += *detail;
  }
  return text;
}

text::TextLayout plugin_failed_label(text::FontContext& fonts, std::string_view plugin,
                                     std::optional<std::string_view> detail) {
  return text::shape_ui_text(fonts, plugin_failed_text(plugin, detail), 4096.0F);
}

}  // namespace quorin::ui
