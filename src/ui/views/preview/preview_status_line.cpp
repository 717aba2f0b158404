/*
 * Picks the text that explains a missing preview and draws it from a layout shaped beforehand.
 * Drawing compares a key made from message, width and size with the one on the tab's shaped
 * message. On a mismatch it leaves a request in the tab's pending slot, which
 * `shape_pending_status_message` turns into the layout for a later draw.
 */
#include "ui/views/preview/preview_status_line.h"

#include <algorithm>
#include <cstddef>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "preview/requests/file_kinds.h"
#include "store/settings/look_settings.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/text_painting.h"
#include "ui/views/file_view/shaped_text_key.h"

namespace quorin::ui {

std::optional<std::string> status_message_text(std::uint8_t status, const PreviewLookup& lookup,
                                               std::string_view path) {
  if (status != 4) return std::nullopt;
  if (const std::optional<std::string> tripped = preview::tripped_plugin_for_file(path)) {
    return i18n::fill_placeholder(i18n::tr(i18n::TextId::pb_plugin_tripped), "plugin", *tripped);
  }
  if (const std::optional<std::string_view> failure = lookup.failure_text(path)) return std::string(*failure);
  return std::nullopt;
}

void draw_status_message(gpu::DrawList& list, const Tab& tab, const std::string& message,
                         const StatusMessageArea& area, float font_size, gpu::Color colour, float baseline) {
  const ShapedTextKey key = shaped_text_key(message, area.room, font_size);
  const std::optional<ShapedStatusMessage>& shaped = tab.status_message;
  if (!shaped || !(shaped->key == key) || !shaped->layout) {
    // The slot is written through a const `Tab`, so painting can leave a request without otherwise
    // changing the tab.
    tab.pending_status_text =
        PendingStatusText{.key = key, .text = message, .max_width = area.room, .text_size = font_size};
    return;
  }
  const text::TextLayout& layout = *shaped->layout;
  const float width = text::text_width(layout);
  if (width > area.room) return;
  // `baseline` is that of the first line: three runs at size 14 and spacing 1 put the last one 2 ×
  // 22 = 44 lower, and that one must still lie above `bottom`. Taking at least one run keeps the
  // unsigned subtraction from wrapping on an empty layout.
  const auto extra = static_cast<float>(std::max<std::size_t>(layout.runs.size(), 1) - 1);
  if (!(area.bottom >= baseline + extra * (font_size + 8.0F * store::spacing()))) return;
  draw_text_lines(list, layout, colour, frame_glyph_size(font_size), area.centre_x - width / 2.0F, baseline);
}

}  // namespace quorin::ui
