/*
 * Keeps a PreviewIndex in step with two windows while their preview tabs are opened, closed, moved
 * and replaced. Each change runs on freshly built windows between two updates, and the index must
 * then list the same tabs, in the same order, as a full walk of each window's tree. The first
 * update matters: it gives the index something that the change can make out of date.
 */
#include "ui/window/follow/preview_index.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/window/frame/walk_tree_support.h"

namespace quorin::ui {
namespace {

Tab indexed_preview_tab() { return new_preview_tab(TabContext{}, fs::PreviewFollow{}); }

// Two windows: the first with panes 1 [preview, plain] and 2 [plain], the
// second with pane 1 [plain]; room for two more tabs in every pane, so
// most changes below keep each pane's tab storage.
std::array<UiState, 2> two_indexed_windows() {
  std::array<UiState, 2> w;
  w[0].window_serial = 1;
  w[0].pane_root = testing::split(testing::leaf(1), testing::leaf(2));
  w[1].window_serial = 2;
  w[1].pane_root = testing::leaf(1);
  for (UiState& ui : w) walk_panes(ui.pane_root, [](Pane& pane) { pane.tabs.reserve(pane.tabs.size() + 2); });
  // The room reserved above lets this insert shift the plain tab along without moving the pane's
  // storage.
  find_pane(w[0].pane_root, 1)->tabs.insert(find_pane(w[0].pane_root, 1)->tabs.begin(), indexed_preview_tab());
  return w;
}

// Collects addresses, not copies, so the comparison also fails on a pointer to the right kind of
// tab in the wrong place.
std::vector<Tab*> walked_previews(UiState& ui) {
  std::vector<Tab*> out;
  walk_tabs(ui.pane_root, [&](Tab& tab) {
    if (tab.preview) out.push_back(&tab);
  });
  return out;
}

TEST(PreviewIndex, ListsEveryWindowsPreviewsThroughEveryWayTheyChange) {
  using Change = std::function<void(std::array<UiState, 2>&)>;
  const std::vector<std::pair<std::string, Change>> changes{
      {"nothing", [](auto&) {}},
      {"a preview opened", [](auto& w) { find_pane(w[1].pane_root, 1)->tabs.push_back(indexed_preview_tab()); }},
      {"a preview closed", [](auto& w) { find_pane(w[0].pane_root, 1)->tabs.erase(find_pane(w[0].pane_root, 1)->tabs.begin()); }},
      {"a preview that became a plain tab", [](auto& w) { find_pane(w[0].pane_root, 1)->tabs[0].preview.reset(); }},
      {"a new preview in a plain tab's place", [](auto& w) { find_pane(w[0].pane_root, 2)->tabs[0] = indexed_preview_tab(); }},
      {"a preview moved within its pane",
       [](auto& w) { std::swap(find_pane(w[0].pane_root, 1)->tabs[0], find_pane(w[0].pane_root, 1)->tabs[1]); }},
      // Like a tab torn off into another window: the receiving pane keeps
      // its storage and its tab count.
      {"a preview moved in place of another window's tab",
       [](auto& w) {
         std::vector<Tab>& from = find_pane(w[0].pane_root, 1)->tabs;
         std::vector<Tab>& to = find_pane(w[1].pane_root, 1)->tabs;
         // Clearing keeps the capacity, so the preview lands at the address the plain tab had, and
         // the count is 1 before and after. Neither storage nor count tells the index of this
         // change.
         to.clear();
         to.push_back(std::move(from[0]));
         from.erase(from.begin());
       }},
      {"a pane split", [](auto& w) {
         split_pane(w[0].pane_root, 2, SplitDirection::SideBySide, w[0].next_pane_id, 100.0F, TabContext{});
       }}};
  for (const auto& [name, change] : changes) {
    std::array<UiState, 2> w = two_indexed_windows();
    // The tree was built by hand with ids 1 and 2 in this window, so 3 is the next free one for
    // the split.
    w[0].next_pane_id = 3;
    PreviewIndex index;
    // The return type is spelled out because a deduced one would copy the window, and the index
    // would then point into the copy's tabs.
    const auto update = [&] { index.update(w.size(), [&](std::size_t i) -> UiState& { return w[i]; }); };
    update();
    change(w);
    update();
    for (std::size_t i = 0; i < w.size(); ++i) {
      const std::span<Tab* const> listed = index.of_window(i);
      EXPECT_EQ(std::vector<Tab*>(listed.begin(), listed.end()), walked_previews(w[i])) << name << ", window " << i;
    }
  }
}

}  // namespace
}  // namespace quorin::ui
