/*
 * Checks how a location string turns into the text a user reads: a short title, a full display
 * path, and the rows of the history drop-down. Each test goes through the fixture's tab context,
 * whose tag lookup knows a single tag, so both a found name and the fallback wording come up. The
 * drop-down test also needs a pane, because its labels depend on whether that pane's history is
 * open.
 */
#include "ui/chrome/window_panes/location_title.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/locations/location.h"
#include "ui/pane_test_support.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

// Dereferences the result unchecked, so pass only a file and inner path that form an archive
// location. An empty inner path means the archive's root.
fs::Location archive(std::string_view file, std::string_view inner) { return *fs::archive_location(file, inner); }

class LocationTitleTest : public ::testing::Test {
 protected:
  LocationTitleTest() {
    ctx.tag_name = [](std::uint32_t id) -> std::optional<std::string> {
      if (id == 1) return "Work";
      return std::nullopt;
    };
  }
  quorin::testing::EnglishTexts english;
  ui::TabContext ctx;
};

TEST_F(LocationTitleTest, Titles) {
  struct Case {
    fs::Location location;
    const char* title;
  };
  const Case cases[] = {
      {"", "This PC"},
      {fs::sidebar_section_location(9), "#9"},
      {fs::tag_location(1), "Work"},
      {fs::tag_location(2), "Untitled Tag"},
      {archive("/Users/me/a.zip", ""), "a.zip"},
      {archive("/Users/me/a.zip", "docs/img"), "img"},
      {"/", "/"},
      {"/home/me/Music/", "Music"},
      {"foo/..", "foo"},
      {"/d/rtl\u202Etxt", "rtl\u2039U+202E\u203Atxt"},  // a name's controls show as marks
  };
  for (const Case& c : cases) EXPECT_EQ(location_title(c.location, ctx), c.title) << c.location;
}

TEST_F(LocationTitleTest, DisplayPaths) {
  // The empty location has the title "This PC" but an empty display path.
  EXPECT_EQ(location_display_path("", ctx), "");
  EXPECT_EQ(location_display_path("/home/me/a b", ctx), "/home/me/a b");
  EXPECT_EQ(location_display_path(archive("/Users/me/a.zip", "docs/img"), ctx),
            "/ › Users › me › a.zip › docs › img");
  EXPECT_EQ(location_display_path(fs::tag_location(1), ctx), "Work");
}

TEST_F(LocationTitleTest, HistoryRowsKeepWholeTextsAndFollowTheDropDown) {
  Pane pane = testing::make_pane(1, "/");
  Tab& tab = active_tab(pane);
  // The fourth entry stays "foo/.." in the drop-down, although location_title shortens it to
  // "foo".
  tab.history = {"/", "", fs::terminal_location(), "foo/..", archive("/x/b.zip", "")};
  EXPECT_EQ(history_dropdown_titles(tab, ctx),
            (std::vector<std::string>{"/", "This PC", fs::terminal_location(), "foo/..", "b.zip"}));
  // No labels are given while the drop-down is closed; once history_open is set there is one per
  // history entry.
  EXPECT_FALSE(history_dropdown_labels(pane, ctx).has_value());
  pane.history_open = true;
  const auto labels = history_dropdown_labels(pane, ctx);
  ASSERT_TRUE(labels.has_value());
  EXPECT_EQ(labels->size(), 5U);
}

}  // namespace
}  // namespace quorin::ui
