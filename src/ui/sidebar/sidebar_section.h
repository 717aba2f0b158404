#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// The seven sections of the sidebar; 255 names none.
enum class SidebarSectionKind : std::uint8_t {
  Layouts = 0,
  Recents = 1,
  Bookmarks = 2,
  Tags = 3,
  Storage = 4,
  Places = 5,
  OpenTabs = 6,
  None = 255,
};

// One row of a sidebar section: its shaped name and the path it stands for.
struct SidebarRow {
  text::TextLayout label;
  std::string path;
};

// A titled list of rows of the sidebar, with its own scroll offsets.
struct SidebarSection {
  text::TextLayout title;
  std::vector<SidebarRow> rows;
  float scroll_y = 0;
  float scroll_x = 0;
  SidebarSectionKind kind = SidebarSectionKind::None;
};

// A section of `kind` titled `title`, holding `rows`, scrolled to the top.
SidebarSection new_sidebar_section(text::FontContext& fonts, SidebarSectionKind kind, std::string_view title,
                                   std::vector<SidebarRow> rows);

}  // namespace quorin::ui
