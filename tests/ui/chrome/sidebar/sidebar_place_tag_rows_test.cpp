/*
 * Builds the rows of the Places, Tags and Recents sections and checks their paths, labels, order,
 * counts and icons. Places rows come from a set of callbacks, so a fake home and fake folders
 * stand in for the real disk, and Tags rows come from a store local to the test. Recents rows come
 * from a store shared by all sidebars: a visit or a removal changes that store, and a sidebar
 * shows the change once its own rows are refreshed. The Recents fixture therefore resets the
 * settings before and after each test.
 */
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "platform/desktop/user_dirs.h"
#include "store/recents/recent_folders.h"
#include "store/tags/tag_paths.h"
#include "store/tags/tag_store.h"
#include "text/pinned_fonts.h"
#include "ui/chrome/sidebar/place_tag_rows.h"
#include "ui/chrome/sidebar/recent_rows.h"
#include "ui/chrome/sidebar/recent_visits.h"
#include "sidebar_fixture.h"

namespace quorin::ui {
namespace {

std::vector<std::string> paths(const std::vector<SidebarRow>& rows) {
  std::vector<std::string> out;
  for (const SidebarRow& row : rows) out.push_back(row.path);
  return out;
}

// The callbacks capture their data by value, so the result stays valid after the arguments are
// gone. The one network place is not among the folders a test passes, so it serves as a place that
// cannot be found.
PlaceSources fake_places(std::optional<std::string> home, std::set<std::string> folders,
                         std::map<std::string, std::string> user_dirs = {}) {
  return PlaceSources{
      .home = [home] { return home; },
      .user_dir = [user_dirs](std::string_view key) -> std::optional<std::string> {
        // The map is keyed by std::string with the default ordering, which cannot look up a
        // string_view, so the key is copied first.
        const auto it = user_dirs.find(std::string(key));
        if (it == user_dirs.end()) return std::nullopt;
        return it->second;
      },
      .is_folder = [folders](std::string_view p) { return folders.contains(std::string(p)); },
      .network_places = [] { return std::vector<std::string>{"/mnt/gone/share"}; },
      .icon = [](std::string_view) { return std::optional<fs::IconKey>{}; },
      .trash_folder = [home]() -> std::optional<std::string> {
        if (!home) return std::nullopt;
        return *home + "/.local/share/Trash";
      },
  };
}

// A standard folder is listed only if is_folder knows it: without "/h/Pictures" in the set, the
// second case has no such row. A configured name replaces the default one, so the third case lists
// "/h/Bilder" and leaves out "/h/Pictures" although that folder exists. The Trash and the network
// place close the list in each case, in this order.
TEST(SidebarPlaceRows, StandardFoldersTrashAndNetworkPlaces) {
  text::FontContext fonts = text::testing::pinned_fonts();
  const Sidebar s = testing::plain_sidebar();
  const std::string trash = fs::trash_location();
  const struct {
    std::optional<std::string> home;
    std::set<std::string> folders;
    std::map<std::string, std::string> user_dirs;
    std::vector<std::string> expected;
  } cases[] = {
      // No home: the Trash and the network places only (a missing place is
      // still listed, by its whole path).
      {std::nullopt, {}, {}, {trash, "/mnt/gone/share"}},
      // No Pictures folder.
      {"/h",
       {"/h", "/h/Desktop", "/h/Documents", "/h/Downloads"},
       {},
       {"/h", "/h/Desktop", "/h/Documents", "/h/Downloads", trash, "/mnt/gone/share"}},
      // The desktop's own names from user-dirs.dirs.
      {"/h",
       {"/h", "/h/Schreibtisch", "/h/Bilder", "/h/Pictures"},
       {{"XDG_DESKTOP_DIR", "/h/Schreibtisch"}, {"XDG_PICTURES_DIR", "/h/Bilder"}},
       {"/h", "/h/Schreibtisch", "/h/Bilder", trash, "/mnt/gone/share"}},
  };
  for (const auto& c : cases) {
    const auto rows = build_place_rows(fonts, fake_places(c.home, c.folders, c.user_dirs), s);
    EXPECT_EQ(paths(rows), c.expected);
    // The network place is the last row, and 3 is the glyph expected for it.
    EXPECT_EQ(rows.back().glyph, 3);
    EXPECT_EQ(rows.back().label.text, "/mnt/gone/share");
  }
}

TEST(SidebarPlaceRows, UserDirsFileLines) {
  const std::string text =
      "# written by the desktop\n"
      "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
      "XDG_DOWNLOAD_DIR=\"/data/dl\"\n"
      "XDG_PICTURES_DIR=\"$HOME/\"\n"
      "XDG_MUSIC_DIR=\"Music\"\n";
  // $HOME is replaced by the home passed in, while an absolute path is returned as it stands.
  EXPECT_EQ(platform::parse_user_dir(text, "XDG_DESKTOP_DIR", "/home/u"), "/home/u/Schreibtisch");
  EXPECT_EQ(platform::parse_user_dir(text, "XDG_DOWNLOAD_DIR", "/home/u"), "/data/dl");
  EXPECT_FALSE(platform::parse_user_dir(text, "XDG_PICTURES_DIR", "/home/u"));  // switched off
  EXPECT_FALSE(platform::parse_user_dir(text, "XDG_MUSIC_DIR", "/home/u"));     // not absolute
  // A key that the text does not contain gives no value, not a default.
  EXPECT_FALSE(platform::parse_user_dir(text, "XDG_DOCUMENTS_DIR", "/home/u"));
}

TEST(SidebarTagRows, TreeFoldingCountsAndColours) {
  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
  store::TagStore store = store::default_tag_store();  // Red … Gray, ids 1–7
  const std::uint32_t child = store::create_tag(store, "Child", {.kind = store::TagColor::Kind::rgb, .payload = {255, 128, 0}});
  ASSERT_TRUE(store::set_tag_parent(store, child, 1));
  // The paths are tagged with the child alone, so a count on "Red" can only come from adding up
  // its children.
  for (int i = 0; i < 1500; ++i) store::add_tag_to_path(store, "/p/" + std::to_string(i), child);

  auto rows = tag_section_rows(fonts, store, std::nullopt);
  // Seven starting tags and the child make eight rows, with the child directly under its parent.
  ASSERT_EQ(rows.size(), 8U);
  EXPECT_EQ(rows[0].label.text, "Red");
  EXPECT_EQ(rows[0].expander, kRowExpanded);
  EXPECT_EQ(rows[0].count_label->text, "1.5k");  // its child's paths count too
  EXPECT_EQ(rows[1].label.text, "Child");
  EXPECT_EQ(rows[1].depth, 1);
  // The child was created last, so it is at the back of the store although it is shown second.
  EXPECT_EQ(rows[1].colour, pack_row_colour(store.tags.back().color));
  EXPECT_EQ(rows[2].label.text, "Orange");
  // A tag without paths has no count label at all, rather than a zero.
  EXPECT_FALSE(rows[2].count_label);
  EXPECT_EQ(rows[2].expander, kRowNoExpander);
  EXPECT_EQ(rows[2].path, fs::tag_location(2));

  // Folding is kept by tag id, and 1 is the id of "Red".
  store.collapsed.insert(1);
  rows = tag_section_rows(fonts, store, std::nullopt);
  EXPECT_EQ(rows.size(), 7U);
  EXPECT_EQ(rows[0].expander, kRowCollapsed);
  // Tag 1 is still marked as collapsed here, but naming it as the tag being animated keeps its
  // child row in the list, so that there is something to draw while it folds.
  EXPECT_EQ(tag_section_rows(fonts, store, 1).size(), 8U);  // its fold animation runs
}

// The recent folders are cleared along with the settings, so visits from one test cannot reach the
// next.
class SidebarRecentRows : public ::testing::Test {
 protected:
  SidebarRecentRows() { store::reset_all_settings_for_tests(); }
  ~SidebarRecentRows() override { store::reset_all_settings_for_tests(); }
  text::FontContext fonts = text::testing::pinned_fonts();
  Sidebar s = testing::plain_sidebar();
  Sidebar other = testing::plain_sidebar();  // another window
  std::vector<SidebarRow>& rows() { return s.sections[testing::index_of(s, SidebarSectionKind::Recents)].rows; }
};

TEST_F(SidebarRecentRows, TopTenOfEveryWindowAndRemoval) {
  // Times rise with i, so f11 is the newest. Of the twelve folders the ten newest are shown, f11
  // down to f2, which leaves out f0 and f1.
  for (int i = 0; i < 12; ++i) store::add_recent_visit("/r/f" + std::to_string(i), 1'700'000'000 + i);
  refresh_recent_rows(s, fonts);
  ASSERT_EQ(rows().size(), 10U);
  EXPECT_EQ(rows()[0].path, "/r/f11");
  EXPECT_EQ(rows()[0].label.text, "f11");

  // A visit recorded through the window's path; welcome and tag pages never.
  record_recent_visit(fs::welcome_location());
  record_recent_visit(fs::tag_location(3));
  // The trailing slash makes no second entry: the store stays at twelve folders, and "/r/f0" moves
  // from outside the list to its top.
  record_recent_visit("/r/f0/");
  refresh_recent_rows(s, fonts);
  EXPECT_EQ(store::recent_folders().size(), 12U);
  EXPECT_EQ(rows()[0].path, "/r/f0");  // visited again now

  // Filled while "/r/f0" is still recorded, so its absence at the end shows that the removal
  // reached this sidebar too.
  refresh_recent_rows(other, fonts);
  const std::size_t section = testing::index_of(s, SidebarSectionKind::Recents);
  // A child row lies in the section without being a recorded visit itself, so there is nothing to
  // remove for it.
  rows().push_back(SidebarRow{.path = "/r/f11/sub", .tree_kind = TreePayloadKind::Child, .depth = 1});
  EXPECT_FALSE(remove_recent_row(s, fonts, section, rows().size() - 1));  // a child-folder row
  EXPECT_FALSE(remove_recent_row(s, fonts, testing::index_of(s, SidebarSectionKind::Places), 0));
  EXPECT_TRUE(remove_recent_row(s, fonts, section, 0));
  // The removal has already rebuilt the rows of the sidebar it was called on, with no refresh in
  // between.
  EXPECT_EQ(rows()[0].path, "/r/f11");
  refresh_recent_rows(other, fonts);
  // The index was found in s but fits here too, as both sidebars are built the same way.
  for (const SidebarRow& row : other.sections[section].rows) EXPECT_NE(row.path, "/r/f0");
  EXPECT_EQ(store::recent_folders().size(), 11U);
}

// The Trash, once visited, reads "Trash" in Recents as in Places, and
// borrows the Places row's icon.
TEST_F(SidebarRecentRows, TheVisitedTrashReadsTrashWithThePlacesIcon) {
  quorin::testing::EnglishTexts english;
  // The id is a freely chosen marker, so the icon can be recognised when it turns up in Recents.
  const fs::IconKey trash_icon = fs::IconKey::with_id(fs::IconKey::Kind::Path, 7);
  // The Places row has to be there before the refresh below, which is when its icon is taken over.
  s.sections[testing::index_of(s, SidebarSectionKind::Places)].rows.push_back(
      SidebarRow{.path = fs::trash_location(), .icon = trash_icon});
  store::add_recent_visit(fs::trash_location(), 1'700'000'000);
  refresh_recent_rows(s, fonts);
  ASSERT_EQ(rows().size(), 1U);
  EXPECT_EQ(rows()[0].label.text, "Trash");
  EXPECT_EQ(rows()[0].icon, trash_icon);
}

// A folder that is no place or volume shows the theme's folder icon, not an
// empty space before its name.
TEST_F(SidebarRecentRows, APlainFolderShowsAFolderIcon) {
  store::add_recent_visit("/r/plain", 1'700'000'000);
  refresh_recent_rows(s, fonts);
  ASSERT_EQ(rows().size(), 1U);
  EXPECT_EQ(rows()[0].icon, fs::file_icon_key("/r/plain", true));
}

}  // namespace
}  // namespace quorin::ui
