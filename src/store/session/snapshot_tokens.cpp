/*
 * Translates view settings between their stored values and the words used in text, with one table
 * per setting. A value is the index of its word, so word_at and token_index serve all the tables.
 * The order of a table is therefore fixed: moving a word would make it stand for another value
 * when existing text is read. The list and columns views have no variants and are matched as
 * single words.
 */
#include "store/session/snapshot_tokens.h"

#include <array>
#include <span>

namespace quorin::store {
namespace {

constexpr std::array<std::string_view, 7> kSortKeys = {"name", "modified", "type", "folders", "files", "size", "drive"};
constexpr std::array<std::string_view, 6> kGroupings = {"none", "type", "modified", "size", "initial", "ext"};
constexpr std::array<std::string_view, 3> kPlacements = {"mixed", "foldersfirst", "filesfirst"};
constexpr std::array<std::string_view, 4> kGalleryLayouts = {"grid", "justified", "masonry", "mosaic"};
// Same order as PanelSide, as is kGalleryViews: Left is 2, which gives "l" here and "gallery-left"
// there.
constexpr std::array<std::string_view, 4> kSides = {"b", "t", "l", "r"};
constexpr std::array<std::string_view, 4> kIconViews = {"icons", "icons-medium", "icons-large", "icons-xlarge"};
constexpr std::array<std::string_view, 4> kGalleryViews = {"gallery", "gallery-top", "gallery-left", "gallery-right"};
constexpr std::string_view kListView = "list";
constexpr std::string_view kColumnsView = "columns";

std::string_view word_at(std::span<const std::string_view> table, std::size_t index) {
  return index < table.size() ? table[index] : table.front();
}

std::optional<std::uint8_t> token_index(std::span<const std::string_view> table, std::string_view word) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The index fits a byte, as the longest table has seven words.
    if (table[i] == word) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace

// The word carries only what its own view uses: a gallery choice with icon_class 2 reads back with
// icon_class 0.
std::string_view view_token(const ViewChoice& choice) {
  switch (choice.view) {
    case kViewIcons: return word_at(kIconViews, choice.icon_class);
    case kViewGallery: return word_at(kGalleryViews, static_cast<std::size_t>(choice.strip_side));
    case kViewColumns: return kColumnsView;
    // kViewDetails lands here, and so does any byte the cases above do not name.
    default: return kListView;
  }
}

std::optional<ViewChoice> parse_view_token(std::string_view word) {
  if (word == kListView) return ViewChoice{.view = kViewDetails};
  if (word == kColumnsView) return ViewChoice{.view = kViewColumns};
  if (const auto size_class = token_index(kIconViews, word)) {
    return ViewChoice{.view = kViewIcons, .icon_class = *size_class};
  }
  if (const auto side = token_index(kGalleryViews, word)) {
    // The cast gives a named side because the table has one word for each PanelSide value.
    return ViewChoice{.view = kViewGallery, .strip_side = static_cast<PanelSide>(*side)};
  }
  return std::nullopt;
}

std::string_view sort_key_token(std::uint8_t sort_key) { return word_at(kSortKeys, sort_key); }
std::optional<std::uint8_t> parse_sort_key_token(std::string_view word) { return token_index(kSortKeys, word); }

std::string_view group_by_token(std::uint8_t group_by) { return word_at(kGroupings, group_by); }
std::optional<std::uint8_t> parse_group_by_token(std::string_view word) { return token_index(kGroupings, word); }

std::string_view placement_token(std::uint8_t placement) { return word_at(kPlacements, placement); }
std::optional<std::uint8_t> parse_placement_token(std::string_view word) { return token_index(kPlacements, word); }

std::string_view gallery_layout_token(GalleryLayout layout) {
  return word_at(kGalleryLayouts, static_cast<std::size_t>(layout));
}
std::optional<GalleryLayout> parse_gallery_layout_token(std::string_view word) {
  const auto index = token_index(kGalleryLayouts, word);
  // The value is wrapped in an optional because a bare enum and nullopt have no common type for
  // the conditional.
  return index ? std::optional(static_cast<GalleryLayout>(*index)) : std::nullopt;
}

std::string_view side_token(PanelSide side) { return word_at(kSides, static_cast<std::size_t>(side)); }
std::optional<PanelSide> parse_side_token(std::string_view word) {
  const auto index = token_index(kSides, word);
  return index ? std::optional(static_cast<PanelSide>(*index)) : std::nullopt;
}

}  // namespace quorin::store
