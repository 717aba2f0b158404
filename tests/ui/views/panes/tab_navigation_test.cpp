#include "ui/views/panes/tab_navigation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fs/english_texts.h"
#include "fs/tabs/file_tab_build.h"
#include "support/temp_dir.h"

namespace quorin::ui {
namespace {

using testing::EnglishTexts;

class TabNavigationTest : public ::testing::Test {
 protected:
  TabNavigationTest() {
    for (const char* name : {"a", "b"}) dir.write(std::string(name) + "/file.txt", "x");
  }
  std::string at(std::string_view relative) const { return (dir.path() / relative).string(); }

  // A tab that went from a to b, with "zzz" typed into its filter bar.
  Tab typed_tab() {
    Tab tab = fs::file_tab_from_session(ctx, at("a"));
    enter_folder(tab, ctx, at("b"));
    tab.filter_field.text = tab.filter_text = "zzz";
    return tab;
  }

  EnglishTexts english;
  ::quorin::testing::TempDir dir;
  fs::TabContext ctx;
};

// Every move the window makes empties the filter bar's field with the
// filter; a step that goes nowhere leaves both as typed.
TEST_F(TabNavigationTest, AMoveEmptiesTheFilterBarAndAStepThatGoesNowhereKeepsIt) {
  const struct {
    const char* name;
    std::function<void(Tab&)> step;
    bool moves;
  } cases[] = {
      {"navigate", [&](Tab& t) { navigate_to(t, ctx, at("a")); }, true},
      {"enter", [&](Tab& t) { enter_folder(t, ctx, at("a")); }, true},
      {"enter the same folder", [&](Tab& t) { enter_folder(t, ctx, at("b")); }, false},
      {"back", [&](Tab& t) { EXPECT_TRUE(tab_go_back(t, ctx)); }, true},
      {"forward at the end", [&](Tab& t) { EXPECT_FALSE(tab_go_forward(t, ctx)); }, false},
      {"history jump", [&](Tab& t) { EXPECT_TRUE(navigate_history_to(t, ctx, 0)); }, true},
      {"history jump to the current entry", [&](Tab& t) { EXPECT_FALSE(navigate_history_to(t, ctx, 1)); }, false},
      {"parent", [&](Tab& t) { EXPECT_TRUE(go_to_parent_folder(t, ctx)); }, true},
  };
  for (const auto& c : cases) {
    Tab tab = typed_tab();
    c.step(tab);
    const std::string left = c.moves ? "" : "zzz";
    EXPECT_EQ(tab.filter_field.text, left) << c.name;
    EXPECT_EQ(tab.filter_text, left) << c.name;
  }
}

}  // namespace
}  // namespace quorin::ui
