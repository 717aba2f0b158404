#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/bookmarks/bookmark_store.h"
#include "store/commands/custom_command.h"
#include "store/quickbar/quick_bar.h"
#include "text/font_context.h"
#include "ui/chrome/quickbar/quick_bar.h"
#include "ui/chrome/quickbar/quick_bar_style.h"

namespace quorin::ui {

// A bookmark folder or a bookmark directly inside the favourites root.
struct QuickBarFavourite {
  bool is_folder = false;
  std::uint32_t folder_id = 0;
  std::string path{};
  std::string name{};
};

// The direct children of the folder (folders first, then bookmarks, each
// by their order); of the top level when the id is unset or names no folder.
std::vector<QuickBarFavourite> quick_bar_favourites(const store::BookmarkStore& bookmarks,
                                                    std::optional<std::uint32_t> root);

// The label an item shows.
std::string quick_bar_item_label(const store::QuickBarItem& item, std::span<const store::CustomCommand> commands,
                                 std::span<const QuickBarFavourite> favourites);

// What a rebuild reads.
struct QuickBarSources {
  const store::QuickBarSettings& settings;
  std::span<const QuickBarFavourite> favourites;
  std::span<const store::CustomCommand> commands;
  QuickBarRevisions revisions{};
};

// Builds the bar's cells, widths, style and revisions afresh; closes both
// pop-ups and clears the hover. A change in the number of cells stops any
// slide.
void rebuild_quick_bar(QuickBar& bar, const QuickBarSources& sources, text::FontContext& fonts,
                       const QuickBarMetrics& m);

// The same from the process-wide stores.
void rebuild_quick_bar(QuickBar& bar, text::FontContext& fonts, const QuickBarRevisions& revisions);

}  // namespace quorin::ui
