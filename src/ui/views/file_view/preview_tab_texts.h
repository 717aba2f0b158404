#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/tabs/preview_view.h"

namespace quorin::ui {

// What a preview tab shows in place of a preview.
enum class PlaceholderStatus : std::uint8_t {
  None = 0,
  SeveralItems = 1,
  NoFile = 2,
  NoSource = 3,
  SourceGone = 4,
  FileGone = 5,
  Cleared = 6,
};

// What the placeholder texts are made of: the selection summary, and the
// title of the location the preview follows.
struct PlaceholderFacts {
  std::uint64_t items = 0;
  std::uint64_t files = 0;
  std::uint64_t folders = 0;
  std::uint64_t bytes = 0;
  std::string source_title;
};

struct PlaceholderTexts {
  std::string title;
  std::vector<std::string> lines;
  bool operator==(const PlaceholderTexts&) const = default;
};

// The title and lines of a placeholder; none for None and Cleared.
std::optional<PlaceholderTexts> placeholder_texts(PlaceholderStatus status, const PlaceholderFacts& facts);

// The key the shaped placeholder is kept under: the font size and the
// title and lines joined by U+001F, separated by "|".
std::string placeholder_key(float font_size, const PlaceholderTexts& texts);

// Who a preview tab follows, for its chip: a group (a pane) of this window
// or of another one, one tab, the focus, or one pinned file.
struct ChipFacts {
  PlaceholderStatus status = PlaceholderStatus::None;
  fs::PreviewFollow::Kind follow = fs::PreviewFollow::Kind::Focus;
  std::optional<std::uint64_t> remote_window;  // the followed window's number
  bool remote_window_open = true;
  std::uint64_t group = 0;  // the group's number as its badge shows it (0: gone)
  bool operator==(const ChipFacts&) const = default;
};
std::string preview_chip_text(const ChipFacts& facts);

// The preview tab's title: "◈ " and the shown file's name while a file
// shows (statuses None, SourceGone and FileGone), else the plain title.
std::string preview_tab_title(PlaceholderStatus status, std::optional<std::string_view> file_name);

}  // namespace quorin::ui
