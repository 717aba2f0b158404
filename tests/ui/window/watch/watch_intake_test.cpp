#include "ui/window/watch/watch_intake.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "fs/watch/dir_watcher.h"
#include "support/ui_window_fixture.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {
namespace {

// Never starts a stream: the intake is fed by hand.
class NoEvents final : public platform::FsEventSource {
 public:
  std::expected<std::unique_ptr<platform::FsEventStream>, std::string> start(const std::vector<std::string>&,
                                                                             platform::FsEventCallback) override {
    return std::unexpected(std::string("none"));
  }
};

class WatchIntakeTest : public quorin::testing::UiWindowTest {
 protected:
  WatchIntakeTest() {
    dir.write("a/f", "");
    open_window(at("a"));
    ui.watcher = std::make_unique<fs::DirWatcher>(std::make_shared<NoEvents>());
    second = *ui::split_pane(ui.pane_root, ui.focused_pane_id, ui::SplitDirection::SideBySide, ui.next_pane_id,
                             800.0F, ctx);
  }
  ui::Tab& tab(std::uint32_t id) { return ui::active_tab(*ui::find_pane(ui.pane_root, id)); }
  void report(std::uint32_t id, bool listing_changed) {
    ui.watcher->reports->send(fs::WatchReport{tab(id).location, tab(id).load_generation, listing_changed});
  }

  std::uint32_t second = 0;
};

TEST_F(WatchIntakeTest, EachReportedPaneIsReloadedOnceAndStaleReportsAreDropped) {
  const std::uint32_t first = ui.focused_pane_id;
  const std::size_t listed_second = tab(second).entries.size();
  tab(first).cursor = at("a/f");
  tab(first).selection.insert(at("a/f"));
  report(first, false);
  report(first, false);  // the same folder twice in one look
  ui.watcher->reports->send(fs::WatchReport{at("a"), 12345, true});  // a generation no tab has
  dir.write("a/g", "");
  EXPECT_TRUE(apply_watch_reports(ui, ctx));
  // Only the pane listed under the reported generation is reloaded and
  // shows the new file; the other pane shows the same folder under its own
  // generation and waits for its own report.
  EXPECT_EQ(tab(first).entries.size(), 2U);
  EXPECT_EQ(tab(second).entries.size(), listed_second);
  EXPECT_EQ(tab(first).cursor, at("a/f"));  // what the user picked stays picked
  EXPECT_TRUE(tab(first).selection.contains(at("a/f")));
  EXPECT_FALSE(apply_watch_reports(ui, ctx));  // nothing more was reported
}

TEST_F(WatchIntakeTest, AFolderDeletedWhileShownShowsThatItIsGone) {
  std::filesystem::remove_all(at("a"));
  report(ui.focused_pane_id, true);
  EXPECT_TRUE(apply_watch_reports(ui, ctx));
  const ui::Tab& shown = tab(ui.focused_pane_id);
  ASSERT_TRUE(shown.listing_status_label);
  EXPECT_EQ(shown.listing_status_label->text, "This location no longer exists or is inaccessible");
}

TEST_F(WatchIntakeTest, AnEqualImageListAsksForNoRedraw) {
  const fs::FolderImages found{.path = at("a"), .images = {{.name = "p.png", .modified = std::nullopt, .size = 1}}};
  ui.watcher->images->send(found);
  EXPECT_TRUE(take_folder_images(ui));
  ui.watcher->images->send(found);
  EXPECT_FALSE(take_folder_images(ui));
}

}  // namespace
}  // namespace quorin::ui
