/*
 * Checks the walks over a window's pane tree that work out what its preview tabs follow, which
 * item each one shows, and where a copy would take its content from. Each test builds a small
 * tree, adds preview tabs behind the tab a pane already has, and calls a walk, often with the id
 * of the focused pane. Some walks store what they learn in the previews: remote items have to be
 * taken, and pinned files looked up, before the later resolving can report them.
 */
#include "ui/window/frame/preview_walks.h"

#include <gtest/gtest.h>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/panes/pane_tree.h"
#include "ui/window/frame/walk_tree_support.h"
#include "ui/views/panes/tab_build.h"
#include "ui/views/panes/tab_context.h"

namespace quorin::ui {
namespace {

using WalkFollowKind = fs::PreviewFollow::Kind;

Tab following(fs::PreviewFollow follow) { return ui::new_preview_tab(ui::TabContext{}, std::move(follow)); }

// A source in another window is named by its window and pane together, since a pane id alone would
// be looked for in this tree.
fs::PreviewFollow remote(std::uint64_t window, std::uint64_t pane) {
  return {.kind = WalkFollowKind::Group, .pane_id = pane, .tab_id = 0, .remote_window = window, .path = {}};
}

// Previews "show" text or cells when the test says so.
class FakeContent : public PreviewContent {
 public:
  // A null pointer says that the tab shows no text. The lines belong to this object, so it has to
  // outlive the use of the result.
  const std::vector<std::string>* text_lines(const Tab& tab) override {
    return tab.preview && tab.preview->follow.path == "/t.txt" ? &lines_ : nullptr;
  }
  // Cells go with another pinned path than the text, so a tab never shows both.
  const std::vector<std::vector<preview::SheetCell>>* sheet_cells(const Tab& tab) override {
    return tab.preview && tab.preview->follow.path == "/s.csv" ? &cells_ : nullptr;
  }
  // No cell is ever being edited, so copying from a sheet rests on its selection alone.
  std::optional<std::string> cell_editor_selection(const Tab&) override { return std::nullopt; }

 private:
  std::vector<std::string> lines_{"x"};
  std::vector<std::vector<preview::SheetCell>> cells_{{{"1", true}}};
};

fs::PreviewFollow pinned(std::string path) {
  return {.kind = WalkFollowKind::Pin, .pane_id = 0, .tab_id = 0, .remote_window = {}, .path = std::move(path)};
}

TEST(PreviewWalks, RemoteFollowersTakeTheSourcesCurrentItemOnlyWhenItChanged) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  Pane& pane = *find_pane(root, 2);
  // The pane already holds its folder tab at index 0, so the two previews are at 1 and 2.
  pane.tabs.push_back(following(remote(7, 1)));
  pane.tabs.push_back(following(remote(8, 1)));

  // Before anything is taken the follower shows no source.
  EXPECT_EQ(preview_frame_data(root, 1)[0].target.kind, FollowTarget::Kind::NoSource);

  // The items are listed in the opposite order to the tabs, so a right match has to go by window
  // and pane and not by position.
  const std::vector<SourceItem> current{{{8, 1}, "/x/other"}, {{7, 1}, "/x/one"}};
  EXPECT_TRUE(update_following_previews(root, current));
  EXPECT_EQ(pane.tabs[1].preview->taken_item, "/x/one");
  EXPECT_EQ(pane.tabs[2].preview->taken_item, "/x/other");
  // The same items again change nothing, and the walk says so by returning false.
  EXPECT_FALSE(update_following_previews(root, current));

  const std::vector<PreviewFrameRecord> frame = preview_frame_data(root, 1);
  // Only preview tabs get a record; the two folder tabs in the tree are passed over.
  ASSERT_EQ(frame.size(), 2U);
  EXPECT_EQ(frame[0].target.item, "/x/one");
  EXPECT_EQ(frame[0].pane_id, 2U);
  EXPECT_EQ(frame[0].tab_index, 1U);
  EXPECT_FALSE(frame[0].source_pane.has_value());  // the source is in another window
}

TEST(PreviewWalks, FrameRecordsResolveEachWayOfFollowing) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  Pane& source = *find_pane(root, 1);
  active_tab(source).cursor = "/a/f";
  // Following a tab goes by its id, so the follow below can leave the pane at 0 and the walk still
  // finds pane 1.
  const std::uint64_t source_tab = active_tab(source).tab_id;
  Pane& previews = *find_pane(root, 2);
  previews.tabs.push_back(
      following({.kind = WalkFollowKind::Tab, .pane_id = 0, .tab_id = source_tab, .remote_window = {}, .path = {}}));
  previews.tabs.push_back(following({.kind = WalkFollowKind::Group, .pane_id = 1, .tab_id = 0, .remote_window = {},
                                     .path = {}}));
  // The tree has no pane 9, which makes this the case of a source that has been closed.
  previews.tabs.push_back(following({.kind = WalkFollowKind::Group, .pane_id = 9, .tab_id = 0, .remote_window = {},
                                     .path = {}}));
  previews.tabs.push_back(following(pinned("/p.png")));
  // Index 4 is the fourth preview, as the folder tab takes index 0. It matches the last frame
  // record.
  previews.active = 4;

  const std::vector<PreviewFrameRecord> frame = preview_frame_data(root, 1);
  ASSERT_EQ(frame.size(), 4U);
  EXPECT_EQ(frame[0].target.item, "/a/f");
  EXPECT_EQ(frame[0].source_pane, 1U);
  EXPECT_EQ(frame[1].target.item, "/a/f");
  EXPECT_EQ(frame[1].source_pane, 1U);
  EXPECT_EQ(frame[2].target.kind, FollowTarget::Kind::PaneGone);
  EXPECT_FALSE(frame[2].source_pane.has_value());
  EXPECT_EQ(frame[3].target.item, "/p.png");
  EXPECT_TRUE(frame[3].active);
  EXPECT_FALSE(frame[0].active);
}

TEST(PreviewWalks, TheFirstPaneWithTheFollowButtonHoveredDecides) {
  PaneNode root = testing::four_panes();
  find_pane(root, 2)->tabs.push_back(following(pinned("/p.png")));
  // The button hovered in a pane's header belongs to its active tab, so each preview is put in
  // front.
  find_pane(root, 2)->active = 1;
  find_pane(root, 3)->tabs.push_back(following(remote(7, 4)));
  find_pane(root, 3)->active = 1;
  find_pane(root, 4)->tabs.push_back(following(remote(7, 5)));
  find_pane(root, 4)->active = 1;
  EXPECT_FALSE(hovered_follow_source(root).has_value());
  EXPECT_FALSE(hovered_preview_follow(root).has_value());

  find_pane(root, 3)->header_hover.code = kFollowButtonHover;
  find_pane(root, 4)->header_hover.code = kFollowButtonHover;
  // Panes 3 and 4 are both hovered, and pane 3 comes first in the tree. Its source is window 7,
  // pane 4.
  EXPECT_EQ(hovered_follow_source(root), (FollowSource{7, 4}));
  EXPECT_EQ(hovered_preview_follow(root), (HoveredPreviewFollow{WalkFollowKind::Group, std::nullopt}));

  // A pinned preview earlier in tree order follows no source.
  find_pane(root, 2)->header_hover.code = kFollowButtonHover;
  EXPECT_FALSE(hovered_follow_source(root).has_value());
  EXPECT_EQ(hovered_preview_follow(root), (HoveredPreviewFollow{WalkFollowKind::Pin, std::nullopt}));
}

TEST(PreviewWalks, CopySourcesPreferSelectionsAndTheFocusedPreviewsContent) {
  PaneNode root = testing::four_panes();
  // Returns a pointer into the pane's tabs. It stays valid because each pane gets one tab only; a
  // second push to the same pane could move them.
  const auto show = [&](std::uint32_t id, fs::PreviewFollow follow) {
    Pane& pane = *find_pane(root, id);
    pane.tabs.push_back(following(std::move(follow)));
    pane.active = 1;
    return &pane.tabs.back();
  };
  show(1, pinned("/t.txt"));
  Tab* sheet = show(2, pinned("/s.csv"));
  // The fake content has no text for this path, so this pane can give something to copy only
  // through its selection.
  Tab* text = show(3, pinned("/u.md"));
  FakeContent content;

  // Unfocused previews without selections give nothing to copy.
  EXPECT_EQ(copy_source_panes(root, 4, content), CopySources{});
  // The focused preview counts without a selection, because its text is on show.
  EXPECT_EQ(copy_source_panes(root, 1, content), (CopySources{1, std::nullopt}));

  text->text_selection.set = true;
  sheet->sheet_selection.set = true;
  // The first value is the pane for text and the second the pane for cells. Both selections are
  // found although the focus is in pane 4, a folder.
  EXPECT_EQ(copy_source_panes(root, 4, content), (CopySources{3, 2}));

  const auto source = sheet_selection_source(root, 4, content);
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(source->pane_id, 2U);
  EXPECT_EQ(source->path, "/s.csv");
}

// Pinned previews look at their file again only after a whole second or
// when pinned to another file; a gone file resolves to no item.
TEST(PreviewWalks, PinnedPreviewsLookAgainAfterASecondOrANewFile) {
  PaneNode root = testing::split(testing::leaf(1, "/a"), testing::leaf(2, "/b"));
  find_pane(root, 2)->tabs.push_back(following(pinned("/p/one.txt")));
  find_pane(root, 2)->tabs.push_back(following(fs::PreviewFollow{}));  // follows the focus: no file of its own
  // The view is held by a pointer of its own, so this reference would stay good even if the tabs
  // were moved.
  fs::PreviewView& preview = *find_pane(root, 2)->tabs[1].preview;
  std::vector<std::string> looked;
  bool there = true;
  // Records each look, so the steps can tell a kept answer from a fresh one.
  const FileExists exists = [&](const std::string& path) {
    looked.push_back(path);
    return there;
  };
  using std::chrono::milliseconds;
  const std::chrono::steady_clock::time_point t0{std::chrono::seconds(100)};
  struct Step {
    milliseconds at;
    bool there;
    std::string pin;  // empty: unchanged
    std::size_t looks;
    bool exists;
  };
  // Time is handed in, so nothing has to wait. The last step is only 200 milliseconds after the
  // look before it, so the new path alone explains its look.
  const std::vector<Step> steps{
      {milliseconds(0), true, "", 1, true},          // never looked at: looks
      {milliseconds(400), false, "", 1, true},       // within the second: the answer kept
      {milliseconds(1000), false, "", 2, false},     // a whole second later: looks again
      {milliseconds(1200), true, "/p/two.txt", 3, true},  // pinned to another file: looks at once
  };
  for (const Step& s : steps) {
    there = s.there;
    if (!s.pin.empty()) preview.follow.path = s.pin;
    const std::vector<PinnedPreviewState> states = fixed_path_preview_states(root, t0 + s.at, exists);
    ASSERT_EQ(states.size(), 1U) << "only the pinned preview";
    EXPECT_EQ(states[0], (PinnedPreviewState{preview.follow.path, s.exists})) << s.at.count();
    EXPECT_EQ(looked.size(), s.looks) << s.at.count();
  }
  there = false;
  // The last look was at 1200, so 2400 is more than a second later and the file is looked for
  // again. The answer is kept in the preview, where resolve_preview finds it.
  fixed_path_preview_states(root, t0 + milliseconds(2400), exists);
  EXPECT_EQ(resolve_preview(root, preview, 1).kind, FollowTarget::Kind::FileGone);
  there = true;
  // Another 1200 milliseconds on, the file is found again and the same pin resolves to its path.
  fixed_path_preview_states(root, t0 + milliseconds(3600), exists);
  EXPECT_EQ(resolve_preview(root, preview, 1).item, "/p/two.txt");
}

}  // namespace
}  // namespace quorin::ui
