#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "plugins/tab_media.h"
#include "text/text_layout.h"
#include "ui/views/file_view/tab.h"

namespace quorin::ui {

// The text file a tab's text view shows, how far down it is scrolled and
// how far sideways (pixels; sideways only while long lines are not
// wrapped); both start over when another file comes. The shaped
// rows live with each file's preview entry, so a new file never shows the
// rows of the one before.
struct TextViewMemory {
  std::string path;
  float scroll = 0.0F;
  float scroll_x = 0.0F;
};

// The spreadsheet a tab's sheet view shows, the sheet it is on and its
// cell scroll (pixels); back to the first sheet's top-left corner when
// another file comes.
struct SheetViewMemory {
  std::string path;
  std::uint32_t sheet = 0;
  float scroll_x = 0.0F;
  float scroll_y = 0.0F;
};

// The sentence a failed playback shows, shaped by the frame (painters
// never shape) from `text`.
struct ShapedMediaFailure {
  std::string text;
  text::TextLayout layout;
};

// What the frame's preview steps keep of one tab from frame to frame: the
// icon grid's visible rows last asked for (first, end), the paged file its
// page view last showed, its text and sheet views, and what a
// plug-in plays for it (none while nothing plays) with its failure
// sentence once it failed.
struct TabPreviewMemory {
  std::optional<std::pair<std::size_t, std::size_t>> icon_range;
  std::string paged_item_path;
  TextViewMemory text_view;
  SheetViewMemory sheet_view;
  std::unique_ptr<plugins::TabMedia> media;
  std::optional<ShapedMediaFailure> media_failure;
};

// The window's record of it, by tab id. A tab that closes takes its record
// (and so its playback) with it at the next frame.
struct PreviewFrameMemory {
  std::unordered_map<std::uint64_t, TabPreviewMemory> tabs;
};

// The tab's record, none when the tab has none yet.
const TabPreviewMemory* tab_memory(const PreviewFrameMemory& memory, const Tab& tab);

struct PaneNode;

// Forgets every shaped failure sentence, so the next frame shapes it in
// the current font and language.
void drop_media_failure_labels(PreviewFrameMemory& memory);

// Drops the records of tabs no longer held by the window's pane tree.
void forget_closed_tabs(PreviewFrameMemory& memory, const PaneNode& root);

}  // namespace quorin::ui
