#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "base/clock.h"
#include "text/font_context.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

// The item a tab shows large now: a preview tab's resolved item, else the
// file view's current item; none when it shows none.
std::optional<std::string> shown_preview_item(const UiState& ui, const Tab& tab);

// Every tab of every pane that plays a file through a plug-in takes its
// frame: media whose tab now shows another item is dropped; the rest open,
// play, pause or fail (plugins::step_tab_media). True while one wants
// another frame.
bool step_window_media(const UiState& ui, PreviewFrameMemory& memory, float dt, base::SteadyTime now);

// Writes a picture under a texture key; false when it was not written.
using PlaybackUpload =
    std::function<bool(std::uint64_t key, std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t>)>;

// The pictures the playing tabs copied out this frame become their
// textures; a tab whose picture was written shows it at its size.
void upload_window_media(PreviewFrameMemory& memory, const PlaybackUpload& upload);

// The sentence of each failed playback ("Plugin {plugin} can't play this
// file", with the plug-in's reason after it), shaped once per text; a
// record whose media plays or is gone drops it.
void shape_media_failures(PreviewFrameMemory& memory, text::FontContext& fonts);

}  // namespace quorin::ui
