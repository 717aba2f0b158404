#include "ui/actions/action_targets.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"

namespace quorin::ui {
namespace {

fs::DirEntry entry(const std::string& name) {
  fs::DirEntry e;
  e.name = name;
  e.path = "/f/" + name;
  return e;
}

// Entries a b c d; the rows show them sorted by name; "d" is filtered out.
fs::FileTab tab_of_four() {
  fs::FileTab tab = fs::build_file_tab(fs::TabContext{}, "/f", {entry("c"), entry("a"), entry("d"), entry("b")});
  std::erase_if(tab.rows, [&](const fs::ViewRow& r) { return tab.entries[r.entry].name == "d"; });
  return tab;
}

TEST(ActionTargets, ViewOrderThenHiddenSelectionThenTheCursorAlone) {
  struct Case {
    std::vector<std::string> selected;
    std::optional<std::string> cursor;
    std::vector<std::string> targets;
  };
  const std::vector<Case> cases = {
      {{}, "/f/b", {"/f/b"}},
      {{}, std::nullopt, {}},
      {{"/f/c", "/f/a"}, std::nullopt, {"/f/a", "/f/c"}},
      {{"/f/c"}, "/f/a", {"/f/a", "/f/c"}},              // the cursor joins a selection
      {{"/f/d", "/f/b"}, std::nullopt, {"/f/b", "/f/d"}},  // a selected item no row shows comes last
      {{"/gone"}, "/f/zzz", {"/f/zzz"}},                  // no entry selected: the cursor alone
  };
  for (const Case& c : cases) {
    fs::FileTab tab = tab_of_four();
    tab.selection = {c.selected.begin(), c.selected.end()};
    tab.cursor = c.cursor;
    EXPECT_EQ(action_targets(tab), c.targets) << testing::PrintToString(c.selected);
  }
}

}  // namespace
}  // namespace quorin::ui
