/*
 * Puts drops by hand into the UI state, calls drag_in_pump and checks which paste requests,
 * staging folders, links and log lines come out. The fixture's context records pastes and log
 * lines instead of acting on them; the last test runs a real paste job in its place. Promised
 * files are really written, below the fixture's own temp root. A test must fill the pending drop,
 * and the shared promise for promised files, before it calls the pump.
 */
#include "app/drag_in/drag_in_pump.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "ops/jobs/file_job_list.h"
#include "ops/undo/undo_stack.h"
#include "store/activity/activity_log.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

namespace fsys = std::filesystem;

// A program that promises files: each file's content is its own name; a
// name listed in `failing` cannot be fetched.
ui::PromisedDrop promise(std::vector<ui::PromisedEntry> entries, std::vector<std::string> failing = {}) {
  return ui::PromisedDrop{
      .entries = std::move(entries),
      .provider =
          [failing = std::move(failing)](const ui::PromisedEntry& entry, int fd) {
            // The bytes written before the failure let a test see that a fetch which breaks off
            // halfway leaves no file behind.
            if (std::ranges::find(failing, entry.name) != failing.end()) {
              (void)::write(fd, "part", 4);
              return false;
            }
            // A short write or -1 makes the comparison false and so counts as a failed fetch.
            return ::write(fd, entry.name.data(), entry.name.size()) == static_cast<ssize_t>(entry.name.size());
          },
  };
}

class DragInPumpTest : public ::testing::Test {
 protected:
  // Mode 0 goes with plain paths or links. Promised drops use 1, which pastes at once, or 2, which
  // waits for the user's answer at a menu anchored at x and y.
  ui::PendingDragIn pending(std::vector<std::string> items, ui::DragInOperation op, std::uint8_t mode = 0, float x = 0,
                            float y = 0) const {
    return ui::PendingDragIn{
        .destination = destination, .items = std::move(items), .x = x, .y = y, .promise_mode = mode, .operation = op};
  }
  DragInPumpTest() {
    destination = dir.mkdir("dest").string();
    temp_root = dir.mkdir("tmp").string();
    context.temp_root = temp_root;
    // A fixed pid lets a test check the start of the staging folder's name.
    context.pid = 4711;
    // Only records the call, so the staged files stay in place and can be read after the pump
    // returns.
    context.start_paste = [this](ops::PasteRequest request, std::optional<std::string> staging) {
      pastes.push_back(std::move(request));
      stagings.push_back(std::move(staging));
    };
    context.log = [this](base::LogLevel, std::string line) { lines.push_back(std::move(line)); };
  }

  // Must match the path the pump builds: for user id 1000 it is quorin-1000/drag-in below the temp
  // root, and each drop's staging folder is a direct child of it.
  std::string staging_root() const { return temp_root + "/quorin-" + std::to_string(::geteuid()) + "/drag-in"; }
  bool logged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // The pending drop carries no items, as the names come from the promise. The pump returns true
  // even when the whole drop is refused, so tests look at the log and the pastes for the outcome.
  void drop_promised(std::uint8_t mode, ui::PromisedDrop drop, float x = 40, float y = 50) {
    shared.promised = std::move(drop);
    ui.drag_in.pending_drag_in = pending({}, ui::DragInOperation::Copy, mode, x, y);
    EXPECT_TRUE(drag_in_pump(ui, shared, context));
  }

  testing::TempDir dir;
  std::string destination, temp_root;
  ui::UiState ui;
  ui::DragInShared shared;
  DragInPumpContext context;
  std::vector<ops::PasteRequest> pastes;
  // Entry i belongs to pastes[i]; nullopt means the paste has no staging folder.
  std::vector<std::optional<std::string>> stagings;
  std::vector<std::string> lines;
};

TEST_F(DragInPumpTest, NothingPendingDoesNothing) {
  EXPECT_FALSE(drag_in_pump(ui, shared, context));
  EXPECT_TRUE(pastes.empty());
}

TEST_F(DragInPumpTest, PlainFilesAreCopiedOrMovedIntoTheDestination) {
  for (const auto op : {ui::DragInOperation::Copy, ui::DragInOperation::Move}) {
    ui.drag_in.pending_drag_in = pending({"/x/a", "/x/b"}, op);
    EXPECT_TRUE(drag_in_pump(ui, shared, context));
  }
  ASSERT_EQ(pastes.size(), 2U);
  EXPECT_EQ(pastes[0].destination, destination);
  EXPECT_EQ(pastes[0].items, (std::vector<fsys::path>{"/x/a", "/x/b"}));
  EXPECT_FALSE(pastes[0].cut);
  EXPECT_TRUE(pastes[1].cut);
  // A move sets cut alone; a promised save sets both cut and as_copy.
  EXPECT_FALSE(pastes[1].as_copy);
  EXPECT_EQ(stagings[0], std::nullopt);
  EXPECT_FALSE(ui.drag_in.pending_drag_in) << "taken out";
}

TEST_F(DragInPumpTest, PromisedNamesThatClimbOutOrAreAbsoluteAreRefusedTheRestArrive) {
  // One drop covers each outcome: two files share a folder, three names are refused, ok.txt
  // arrives, the entry marked true is a folder, and lost.txt fails after four bytes.
  drop_promised(1, promise({{"a/b.txt"}, {"a/c.txt"}, {"../evil.txt"}, {"/etc/evil.txt"}, {"x\\..\\evil.txt"},
                            {"ok.txt"}, {"empty", true}, {"lost.txt"}},
                           {"lost.txt"}));
  ASSERT_EQ(pastes.size(), 1U);
  ASSERT_TRUE(stagings[0]);
  const std::string staging = *stagings[0];
  EXPECT_EQ(fsys::path(staging).parent_path(), staging_root());
  // With position 0, rfind can match only at the start, so this checks a prefix.
  EXPECT_EQ(fsys::path(staging).filename().string().rfind("4711-", 0), 0U);
  // a/b.txt and a/c.txt are one item, the staging folder's child "a".
  EXPECT_EQ(pastes[0].items, (std::vector<fsys::path>{staging + "/a", staging + "/ok.txt", staging + "/empty"}));
  EXPECT_TRUE(pastes[0].cut) << "a save moves the staged files out";
  EXPECT_TRUE(pastes[0].as_copy);
  EXPECT_EQ(testing::read_file(staging + "/a/c.txt"), "a/c.txt");
  EXPECT_TRUE(fsys::is_directory(staging + "/empty"));
  EXPECT_FALSE(fsys::exists(staging + "/lost.txt")) << "a failed fetch leaves no partial file";
  // A backslash is an ordinary file name character on Linux, yet the name with "\\..\\" is refused
  // like the others.
  for (const char* name : {"../evil.txt", "/etc/evil.txt", "x\\..\\evil.txt"}) {
    EXPECT_TRUE(logged(std::string("拖入：虚拟文件名被拒收（可能含 .. / 盘符 / 非法字符）：") + name)) << name;
  }
  EXPECT_TRUE(logged("拖入：虚拟文件内容取不出来，跳过：lost.txt"));
  // Joined to the staging folder, "../evil.txt" would land exactly here, one level up.
  EXPECT_FALSE(fsys::exists(fsys::path(staging_root()) / "evil.txt"));
  EXPECT_FALSE(fsys::exists(fsys::path(temp_root) / "evil.txt"));
}

TEST_F(DragInPumpTest, APromisedDropWithNothingReceivedOrNoPromisesEndsWithALogLine) {
  ui.drag_in.pending_drag_in = pending({}, ui::DragInOperation::Copy, 1);
  EXPECT_TRUE(drag_in_pump(ui, shared, context));
  EXPECT_TRUE(logged("拖入：1 落定却没有取用凭证，这一场白拖（docs/drag-in.md §4.10）"));

  // One name is refused and one fetch fails; the logged 2 counts both.
  drop_promised(1, promise({{".."}, {"gone"}}, {"gone"}));
  EXPECT_TRUE(logged("拖入：2 项 1 一个都没落下来（名字被拒 / 内容取不出来）"));
  EXPECT_TRUE(pastes.empty());
  // is_empty throws on a missing path, so this also shows that the staging root itself stays.
  EXPECT_TRUE(fsys::is_empty(staging_root())) << "the empty staging folder is removed";
}

TEST_F(DragInPumpTest, ASecondConfirmedDragInDiscardsTheFirstStagingFolder) {
  drop_promised(2, promise({{"first.txt"}}), 10, 20);
  ASSERT_TRUE(ui.drag_in.pending_drop);
  // Copied because the second drop replaces pending_drop, and with it the path of the first
  // folder.
  const std::optional<std::string> first = ui.drag_in.pending_drop->staging_folder;
  ASSERT_TRUE(first);
  EXPECT_TRUE(ui.small_menus.drop_confirm.open);
  EXPECT_EQ(ui.small_menus.drop_confirm.anchor_x, 10);
  EXPECT_TRUE(pastes.empty()) << "nothing is copied before the answer";

  drop_promised(2, promise({{"second.txt"}}), 30, 40);
  EXPECT_FALSE(fsys::exists(*first));
  ASSERT_TRUE(ui.drag_in.pending_drop);
  EXPECT_EQ(ui.drag_in.pending_drop->items,
            std::vector<std::string>{*ui.drag_in.pending_drop->staging_folder + "/second.txt"});
  EXPECT_EQ(ui.drag_in.pending_drop->target.folder, destination);
  EXPECT_EQ(ui.small_menus.drop_confirm.anchor_y, 40);
}

TEST_F(DragInPumpTest, AStagingRootThatIsALinkOrOpenToOthersEndsTheDrop) {
  const std::string own = temp_root + "/quorin-" + std::to_string(::geteuid());
  const std::string elsewhere = dir.mkdir("elsewhere").string();
  fsys::create_directory_symlink(elsewhere, own);
  drop_promised(1, promise({{"a.txt"}}));
  EXPECT_TRUE(logged("拖入：临时目录建不出来，1 无处落脚"));
  EXPECT_TRUE(fsys::is_empty(elsewhere)) << "nothing is written through the link";
  EXPECT_TRUE(pastes.empty());

  // remove deletes the link itself, not the folder it points to, so a real folder can take its
  // place.
  fsys::remove(own);
  fsys::create_directory(own);
  ::chmod(own.c_str(), 0755);
  // The expected line is the same in all three cases; without clearing, an earlier one would
  // satisfy the next check.
  lines.clear();
  drop_promised(1, promise({{"a.txt"}}));
  EXPECT_TRUE(logged("拖入：临时目录建不出来，1 无处落脚"));
  EXPECT_TRUE(fsys::is_empty(own));

  // The inner folder planted as a link is refused too.
  ::chmod(own.c_str(), 0700);
  // The outer folder is now a real one with mode 0700, so only the inner link can cause the
  // refusal.
  fsys::create_directory_symlink(elsewhere, own + "/drag-in");
  lines.clear();
  drop_promised(1, promise({{"a.txt"}}));
  EXPECT_TRUE(logged("拖入：临时目录建不出来，1 无处落脚"));
  EXPECT_TRUE(fsys::is_empty(elsewhere));
}

TEST_F(DragInPumpTest, ALinkDropMakesOneSymbolicLinkPerItemAndCountsThem) {
  const std::string a = dir.write("src/a.txt", "a").string();
  const std::string b = dir.write("src/b.txt", "b").string();
  // Occupies b.txt's name in the destination, so one of the two links can be made and the log says
  // 1/2.
  dir.write("dest/b.txt", "taken");
  ui.drag_in.pending_drag_in = pending({a, b}, ui::DragInOperation::Link);
  EXPECT_TRUE(drag_in_pump(ui, shared, context));
  EXPECT_TRUE(fsys::is_symlink(destination + "/a.txt"));
  EXPECT_EQ(fsys::read_symlink(destination + "/a.txt"), a);
  EXPECT_FALSE(fsys::is_symlink(destination + "/b.txt")) << "a taken name is left alone";
  EXPECT_TRUE(logged("拖入：建了 1/2 个快捷方式 → " + destination));
  EXPECT_TRUE(pastes.empty());
}

TEST_F(DragInPumpTest, ASavedPromisedDropLeavesTheStagingRootEmpty) {
  // Blocks until the job reports its end, so the files can be checked as soon as the pump returns.
  context.start_paste = [](ops::PasteRequest request, std::optional<std::string> staging) {
    std::promise<void> ended;
    std::future<void> done = ended.get_future();
    // A second set_value would throw. The flag is shared with the callback and outlives this
    // lambda, so a later call finds it used and does not touch the promise, which is gone by then.
    auto once = std::make_shared<std::once_flag>();
    spawn_staged_paste(std::move(request), std::move(staging),
                       [&ended, once] { std::call_once(*once, [&] { ended.set_value(); }); });
    done.wait();
  };
  drop_promised(1, promise({{"mail/attachment.pdf"}, {"note.txt"}}));
  EXPECT_EQ(testing::read_file(destination + "/mail/attachment.pdf"), "mail/attachment.pdf");
  EXPECT_EQ(testing::read_file(destination + "/note.txt"), "note.txt");
  EXPECT_TRUE(fsys::is_empty(staging_root()));
  // The job's traces are process-wide; later tests start without them.
  ops::reset_file_jobs_for_tests();
  ops::reset_undo_stack_for_tests();
  store::reset_activity_log_for_tests();
  (void)ops::take_activity_notices();
  (void)ops::take_fs_changed();
}

}  // namespace
}  // namespace quorin::app
