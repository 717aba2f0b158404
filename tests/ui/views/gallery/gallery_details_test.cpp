/*
 * Checks which caption and value pairs the gallery's details list for an entry, and in what order.
 * The tab is filled by hand with one folder and one file, without any shaped rows, so the captions
 * alone are compared.
 */
#include "ui/views/gallery/gallery_details.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(GalleryDetails, AFolderAddsItsCountsBetweenTypeAndSize) {
  Tab tab;
  tab.location = "/d";
  for (const auto& [name, folder] : {std::pair{"sub", true}, std::pair{"a.txt", false}}) {
    fs::DirEntry entry;
    entry.name = name;
    entry.path = std::string("/d/") + name;
    entry.is_folder = folder;
    tab.entries.push_back(entry);
  }
  SharedLabels labels;
  // Captions are compared by address, not by text: details_pairs points into the shared labels,
  // and title below takes the address of the same label.
  const auto captions = [&](std::size_t entry) {
    std::vector<const text::TextLayout*> out;
    for (const DetailsPair& pair : details_pairs(tab, labels, entry)) {
      out.push_back(pair.caption);
      EXPECT_EQ(pair.value, nullptr) << "no row is shaped";
    }
    return out;
  };
  const ColumnTitleContext context = location_class(tab.location);
  const auto title = [&](store::ColumnKind kind) { return &column_label(labels.column_labels, context, kind); };
  using store::ColumnKind;
  EXPECT_EQ(captions(0), (std::vector{title(ColumnKind::Type), title(ColumnKind::Folders), title(ColumnKind::Files),
                                      title(ColumnKind::Size), title(ColumnKind::Date)}));
  EXPECT_EQ(captions(1), (std::vector{title(ColumnKind::Type), title(ColumnKind::Size), title(ColumnKind::Date)}));
  // Index 2 is past the two entries and gives an empty list.
  EXPECT_TRUE(details_pairs(tab, labels, 2).empty());
}

}  // namespace
}  // namespace quorin::ui
