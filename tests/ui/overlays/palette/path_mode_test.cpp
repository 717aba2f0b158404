/*
 * Drives the palette's path mode in a real window: text goes into the query field, the palette
 * lists matching folders, and the chosen row becomes an action that is applied to the window. Text
 * without a separator filters the items of the tab's folder, while text with "/" lists completions
 * from the folder it names. The tests work on folders made under the temporary folder and under
 * HOME, and read the results from the one palette state the window owns.
 */
#include "ui/overlays/palette/path_mode.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "palette_window_fixture.h"
#include "ui/overlays/palette/popovers/choice_popup.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/window/palette_services/palette_list_key.h"
#include "ui/overlays/palette/catalogue/settings_action.h"

namespace quorin::ui {
namespace {

class PathMode : public testing::PaletteWindow {
 protected:
  // HOME has to be set by now, since a path cannot be built from a null pointer. The file and the
  // folder made here are the two rows the first test counts.
  PathMode() : home(std::getenv("HOME")) {
    dir.write("notes.txt", "x");
    dir.mkdir("Projects");
  }

  // As the window opens it: over its focused tab.
  void open_path() { open_path_mode(palette(), active_tab(focused_pane(ui)), fonts); }
  // Replaces the whole query, then routes the edit. The last step is what brings rows and
  // completions up to date, so changing the text alone would leave the old ones in place.
  void type(const std::string& text) {
    text::clear_text_field(palette().query);
    text::insert_text(palette().query, text, fonts);
    route_query_edit(palette(), fonts);
  }
  // Keeps the palette's own order, so a caller that does not care about order has to sort.
  std::vector<std::string> completions() {
    std::vector<std::string> names;
    for (const PathRow& row : palette().path_completions) names.push_back(row.name);
    return names;
  }

  std::filesystem::path home;
};

TEST_F(PathMode, OpensOnTheTabsFolderWithItsItemsAndTheLocationSelected) {
  open_path();
  ASSERT_TRUE(palette().path_mode);
  EXPECT_EQ(palette().path_rows.size(), 2U);
  EXPECT_EQ(palette().query.text, dir.path().string());
  EXPECT_EQ(palette().path_ranking.size(), 2U);
  // No "/" here, so this filters the two rows already listed. The match ignores case: "proj" finds
  // "Projects".
  type("proj");
  ASSERT_EQ(palette().path_ranking.size(), 1U);
  EXPECT_EQ(path_row(palette(), 0)->name, "Projects");
  // A second opening while shown closes the palette.
  open_path();
  EXPECT_FALSE(palette().shown);
}

TEST_F(PathMode, CompletesTypedFoldersCaseSensitivelyWithHomeAndVariables) {
  for (const char* name : {"Documents", "Downloads", "docs", "Music"}) std::filesystem::create_directories(home / name);
  // A folder in spite of its name. The lower-case "docs" above is the counterpart that "~/Do" must
  // not match.
  std::filesystem::create_directories(home / "Dodo.txt");
  ::setenv("QUORIN_PALETTE_TEST_DIR", dir.path().c_str(), 1);
  open_path();
  struct Case {
    std::string query;
    std::vector<std::string> completions;
  };
  const Case cases[] = {
      {"~/Do", {"Documents", "Dodo.txt", "Downloads"}},
      {"~/Doc", {"Documents"}},
      {"%HOME%/Do", {"Documents", "Dodo.txt", "Downloads"}},
      {"%QUORIN_PALETTE_TEST_DIR%/", {"Projects"}},
      {"%QUORIN_NO_SUCH_VARIABLE%/", {}},
      {dir.path().string() + "/notes.txt/", {}},  // not a folder: nothing listed
  };
  for (const Case& c : cases) {
    type(c.query);
    auto got = completions();
    // Both sides are sorted, so the cases check which names are listed and not their order.
    std::sort(got.begin(), got.end());
    auto want = c.completions;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.query;
    // Holds for the empty results too: a query with "/" counts as a listing even when its folder
    // gives nothing.
    EXPECT_TRUE(palette().path_listing);
  }
  // An unknown variable stays as typed in the folder it names.
  type("%QUORIN_NO_SUCH_VARIABLE%/");
  ASSERT_TRUE(palette().path_cache);
  EXPECT_NE(palette().path_cache->folder.find("%QUORIN_NO_SUCH_VARIABLE%"), std::string::npos);
  ::unsetenv("QUORIN_PALETTE_TEST_DIR");
}

TEST_F(PathMode, TabCompletesTheSelectedFolderAndEnterOpensIt) {
  std::filesystem::create_directories(home / "Documents" / "inner");
  open_path();
  type("~/Doc");
  // Tab acts on the selected row, so the row is fixed first. It writes the full path with "~"
  // expanded and a "/" at the end, which at once lists the contents of that folder.
  palette().selected = 0;
  EXPECT_TRUE(palette_list_key(ui, PaletteKey::tab, false, false, services));
  EXPECT_EQ(palette().query.text, home.string() + "/Documents/");
  EXPECT_EQ(completions(), std::vector<std::string>{"inner"});

  // Stands in for Enter by resolving and applying the action directly. The path in the action has
  // lost the "/" that the query ends with.
  const SettingsAction action = resolve_settings_action(palette());
  EXPECT_EQ(action.tag, SettingsTag::open_path);
  EXPECT_EQ(action.path, home.string() + "/Documents");
  apply_setting(ui, action, services, false);
  EXPECT_FALSE(palette().shown);
  EXPECT_EQ(active_tab(focused_pane(ui)).location, (home / "Documents").string());
}

TEST_F(PathMode, AtMost128CompletionsAndNothingForAMissingPath) {
  // 200 folders are more than the cap, so the count below can only come from the limit.
  for (int i = 0; i < 200; ++i) dir.mkdir("many/d" + std::to_string(i));
  open_path();
  type(dir.path().string() + "/many/");
  EXPECT_EQ(palette().path_completions.size(), kMaxPathCompletions);

  // A path that is neither a folder nor a network path is dropped: the
  // palette stays open.
  type(dir.path().string() + "/nowhere/x");
  EXPECT_TRUE(palette().path_completions.empty());
  apply_setting(ui, resolve_settings_action(palette()), services, false);
  EXPECT_TRUE(palette().shown);
}

TEST_F(PathMode, AFileRowClosesThePaletteAndABackslashIsAName) {
  dir.mkdir("a\\b");
  open_path();
  type("notes");
  const SettingsAction action = resolve_settings_action(palette());
  EXPECT_EQ(action.tag, SettingsTag::close_palette);
  type("~\\");
  EXPECT_FALSE(palette().path_listing);  // only "/" separates
}

// With a choice pop-up open the arrows move its highlight, Escape closes
// the pop-up alone and a second Escape the palette.
TEST_F(PathMode, KeysGoToAnOpenChoicePopupFirst) {
  open_palette(palette(), fonts);
  // The size is stored before the pop-up opens because the choice context is built from it.
  palette().window_size = std::pair<std::uint32_t, std::uint32_t>{1000, 700};
  open_choice_popup(palette().choice, 2, ChoiceContext::current(palette().window_size));
  // Both values are kept so that the key press can be shown to move the highlight and leave the
  // list's selection alone.
  const std::size_t selected = palette().selected;
  const auto highlighted = palette().choice.highlighted;
  EXPECT_TRUE(palette_list_key(ui, PaletteKey::down, false, false, services));
  EXPECT_NE(palette().choice.highlighted, highlighted);
  EXPECT_EQ(palette().selected, selected);
  EXPECT_TRUE(palette_list_key(ui, PaletteKey::escape, false, false, services));
  EXPECT_EQ(palette().choice.kind, kNoChoicePopup);
  EXPECT_TRUE(palette().shown);
  EXPECT_TRUE(palette_list_key(ui, PaletteKey::escape, false, false, services));
  EXPECT_FALSE(palette().shown);
}

}  // namespace
}  // namespace quorin::ui
