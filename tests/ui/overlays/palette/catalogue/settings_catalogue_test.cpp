/*
 * Checks the list behind the settings palette: which sections and rows it holds, in which order,
 * and what text goes with them. build_settings_sections turns a set of conditions into headers and
 * rows, and build_command_entries takes that result to derive the command entries, so the settings
 * have to be built first. Ids are compared in list order, so moving a row can fail a test just as
 * removing it does.
 */
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"

namespace quorin::ui {
namespace {

// The ids of one section's rows, in list order.
std::vector<int> section_ids(const std::vector<PaletteEntry>& entries, std::uint8_t section) {
  std::vector<int> ids;
  for (const PaletteEntry& e : entries) {
    // Kind 0 marks a header; leaving it out lets the expected lists name rows alone.
    if (e.section == section && e.kind != 0) ids.push_back(e.id);
  }
  return ids;
}

class SettingsCatalogue : public ::testing::Test {
 protected:
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(SettingsCatalogue, EverySectionHasItsHeaderFirstAndAllRowsShowWhenEveryConditionHolds) {
  // Filled by position: a flag added at the end of the struct would keep its default until another
  // true is written here.
  const CatalogueConditions all{true, true, true, true, true, true, true};
  const auto entries = build_settings_sections(fonts, all);
  std::size_t headers = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind != 0) continue;
    // Both fields must equal the running count, so the headers have to come in section order, 0 to
    // 9, with no gap or repeat.
    EXPECT_EQ(entries[i].extra, headers);
    EXPECT_EQ(entries[i].section, headers);
    EXPECT_EQ(entries[i].label_text, settings_category_label(static_cast<std::uint8_t>(headers)));
    ++headers;
  }
  EXPECT_EQ(headers, 10U);
  const std::vector<std::string_view> labels = {"General", "Appearance", "Sidebar", "View", "Tabs", "Input",
                                                "Display & Performance", "Notifications", "Maintenance", "About"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(settings_category_label(static_cast<std::uint8_t>(i)), labels[i]) << i;
  }
  // 10 headers and 86 rows; a row added to the catalogue changes the second number.
  EXPECT_EQ(entries.size(), 10U + 86U);
  EXPECT_EQ(entries[1].label_text, "Language");
  EXPECT_EQ(entries.back().label_text, "Terms & Privacy Policy");
}

TEST_F(SettingsCatalogue, ConditionalRowsFollowTheirSettings) {
  struct Case {
    CatalogueConditions conditions;
    std::uint8_t section;
    std::vector<int> ids;
  };
  const CatalogueConditions none{};
  // Each section is built with its flags off and then on. display_has_scale, for instance, puts id
  // 3 between 2 and 4 in section 0. The ids stand in list order, so they needn't ascend.
  const Case cases[] = {
      {none, 0, {1, 2, 4, 5, 34}},
      {{.display_has_scale = true}, 0, {1, 2, 3, 4, 5, 34}},
      {none, 1, {15, 48, 20, 10, 11, 76, 12}},
      {{.theme_follow_system = true}, 1, {15, 16, 17, 48, 20, 10, 11, 76, 12}},
      {none, 3, {18, 21, 25, 26, 27, 28, 13, 37, 19}},
      {{.new_tab_icons = true}, 3, {18, 21, 25, 26, 27, 28, 13, 37, 38, 19}},
      {none, 4, {22, 23, 24, 29, 30, 36, 60, 61}},
      {{.new_tab_specific = true}, 4, {22, 23, 24, 29, 30, 31, 36, 60, 61}},
      // The status row shows with the speed-up off; the whole-PC row only with it on.
      {none, 5, {49, 50, 51, 52, 46, 47, 57, 59, 58, 56, 54, 55, 64, 66}},
      {{.index_search = true}, 5, {49, 50, 51, 52, 46, 47, 57, 59, 58, 56, 54, 55, 64, 65, 66}},
      {none, 6, {14, 39, 41, 42, 43, 32}},
      {{.custom_frame_rate = true, .custom_preview_cache = true}, 6, {14, 39, 40, 41, 42, 43, 32, 44, 45}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(section_ids(build_settings_sections(fonts, c.conditions), c.section), c.ids)
        << "section " << int(c.section);
  }
}

TEST_F(SettingsCatalogue, DescriptionsOnlyWhereTheCatalogueHasThem) {
  // A description is looked up by id and extra together, since rows of the sidebar section share
  // one id; value_or turns a missing one into a plain mismatch.
  EXPECT_EQ(entry_description(kSidebarSectionRowId, 0).value_or(""),
            "Hiding a section only removes it from the sidebar; its data keeps working and comes back when you turn "
            "it on again");
  EXPECT_FALSE(entry_description(kSidebarSectionRowId, 1));
  EXPECT_FALSE(entry_description(10, 0));  // Zebra Striping
  EXPECT_FALSE(entry_description(0, 3));   // a header
  // The extra of a command entry is either a page item, offset by kFirstPageItem, or an action;
  // both kinds have a description.
  EXPECT_EQ(entry_description(kCommandEntryId, kFirstPageItem + 2).value_or(""), "Appearance");
  EXPECT_EQ(entry_description(kCommandEntryId, 5).value_or(""), "Keyboard Shortcuts");  // an action
  const auto entries = build_settings_sections(fonts, {});
  const auto recents = std::find_if(entries.begin(), entries.end(), [](const PaletteEntry& e) {
    return e.id == kSidebarSectionRowId && e.extra == 0;
  });
  // Must hold before recents is dereferenced below.
  ASSERT_NE(recents, entries.end());
  EXPECT_EQ(recents->label_text, "Recents");
  EXPECT_TRUE(recents->description.has_value());
}

TEST_F(SettingsCatalogue, CommandEntriesSkipTheHiddenItemsAndPagesWithoutARow) {
  const auto settings = build_settings_sections(fonts, {});
  const auto commands = build_command_entries(fonts, settings);
  std::vector<int> items;
  for (const PaletteEntry& e : commands) {
    EXPECT_EQ(e.id, kCommandEntryId);
    EXPECT_EQ(e.kind, 4);
    // Actions are passed over here but counted in the size check below.
    if (is_page_item(e.extra)) items.push_back(e.extra - kFirstPageItem);
  }
  // Items 9-11 are never listed; 25-28 belong to the install page, which has no row.
  std::vector<int> expected;
  for (int i = 0; i <= 24; ++i) {
    if (i < 9 || i > 11) expected.push_back(i);
  }
  EXPECT_EQ(items, expected);
  // 25 items less the 3 hidden ones make 22, and 60 actions bring the total to 82.
  EXPECT_EQ(commands.size(), expected.size() + 60);
  // A command entry sits in its page's section: Font in Appearance, an action in Input.
  EXPECT_EQ(commands.front().section, 1);
  EXPECT_EQ(commands.back().section, 5);
}

}  // namespace
}  // namespace quorin::ui
