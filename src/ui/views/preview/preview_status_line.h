#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gpu/color.h"
#include "gpu/draw_list.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/preview/preview_lookup.h"

namespace quorin::ui {

// The message of a status 4 (no preview): the plug-in switched off for
// this run, else why the decode failed; none for other statuses or when
// nothing is known.
std::optional<std::string> status_message_text(std::uint8_t status, const PreviewLookup& lookup,
                                               std::string_view path);

// Where a status message goes: centred on `centre_x`, its lines at most
// `room` wide, the last one above `bottom`.
struct StatusMessageArea {
  float centre_x = 0;
  float room = 0;
  float bottom = 0;
};

// Draws the message once the frame has shaped it for this width and size;
// until then hands it to the tab's pending slot, so it shows one frame
// later and painting never shapes.
void draw_status_message(gpu::DrawList& list, const Tab& tab, const std::string& message,
                         const StatusMessageArea& area, float font_size, gpu::Color colour, float baseline);

}  // namespace quorin::ui
