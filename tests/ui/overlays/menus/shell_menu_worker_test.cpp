/*
 * Checks the worker that supplies the system entries of a context menu and carries out the chosen
 * one. It takes a target and one end of a channel pair, replies with its items, wakes the menu
 * once and then serves activations and named commands until the menu's link is dropped. The tests
 * hold the link, and the services they pass in record launches, trashing and clipboard work
 * instead of doing them. Further down, the naming, file and probe functions are called directly,
 * partly on real files in a temporary folder.
 */
#include "ui/overlays/menus/shell_menu_worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "i18n/language.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "fs/locations/location.h"
#include "ui/overlays/menus/shell_menu_actions.h"
#include "ui/overlays/menus/shell_menu_probe.h"
#include "ui/overlays/menus/system_item_list.h"

namespace quorin::ui {
namespace {

namespace stdfs = std::filesystem;
using quorin::testing::TempDir;

// One started process as plain values: the program comes first in argv, followed by its arguments,
// so that a whole launch can be compared at once.
struct Launch {
  std::vector<std::string> argv;
  std::optional<std::string> folder;
  bool operator==(const Launch&) const = default;
};

// Everything the worker reached outside itself, in order.
struct Recorder {
  // The callbacks run on the worker's thread. Tests read the fields without this lock, which holds
  // because run_worker has joined that thread by then.
  std::mutex mutex;
  std::vector<Launch> launches;
  std::vector<std::vector<stdfs::path>> trashed;
  std::vector<std::string> events;
  std::optional<file_clipboard::FileClipboardContent> clipboard;

  // The callbacks keep a pointer to this Recorder, so it must stay in place and outlive the
  // services and any worker using them.
  ShellMenuServices services() {
    ShellMenuServices s;
    s.launch = [this](const platform::ProcessLaunch& l) {
      std::lock_guard lock(mutex);
      Launch launch{.argv = {l.program}, .folder = l.working_folder};
      launch.argv.insert(launch.argv.end(), l.args.begin(), l.args.end());
      launches.push_back(std::move(launch));
    };
    s.trash = [this](std::vector<stdfs::path> items) {
      std::lock_guard lock(mutex);
      trashed.push_back(std::move(items));
    };
    s.read_clipboard = [this] {
      std::lock_guard lock(mutex);
      return clipboard;
    };
    s.set_clipboard = [this](std::vector<std::string> paths, bool cut) {
      std::lock_guard lock(mutex);
      events.push_back(std::string(cut ? "cut " : "copy ") + std::to_string(paths.size()));
    };
    s.clear_clipboard = [this] {
      std::lock_guard lock(mutex);
      events.emplace_back("clear");
    };
    s.paste = [this](const stdfs::path& dest, std::vector<stdfs::path> items, bool cut) {
      std::lock_guard lock(mutex);
      // Just the number of items and the folder's own name are kept: two cut files pasted into a
      // folder called dest give "move 2 dest".
      events.push_back((cut ? "move " : "paste ") + std::to_string(items.size()) + " " + dest.filename().string());
    };
    s.new_folder = [this](const stdfs::path& folder) {
      std::lock_guard lock(mutex);
      events.push_back("new folder " + folder.filename().string());
    };
    return s;
  }
};

// The worker's reply once it came; none when none came within ten seconds.
std::optional<ShellMenuReply> reply_within(const ShellMenuLink& link) {
  std::optional<ShellMenuReply> reply;
  // Polls, because the reply comes from another thread. On a timeout the result stays empty and
  // the caller's check fails instead of hanging.
  quorin::testing::within(std::chrono::seconds(10), [&] {
    reply = link.try_take_reply();
    return reply.has_value();
  });
  return reply;
}

class ShellMenuWorker : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_language(i18n::Language{i18n::LanguageKind::En, 0}); }
  void TearDown() override { i18n::set_language(previous); }

  // Runs a worker on its own thread; `requests` are sent after its reply,
  // then the link is dropped and the worker must end by itself.
  std::vector<SystemItem> run_worker(const ShellMenuTarget& target,
                                     const std::vector<ShellMenuRequest>& requests) {
    auto [link, end] = make_shell_menu_channels();
    // Atomic because the worker's thread counts while this thread owns the variable.
    std::atomic<int> wakes = 0;
    // The worker's end moves into the thread, and the lambda is mutable so that it can be moved on
    // from there.
    std::thread worker([&, end = std::move(end)]() mutable {
      ctxmenu_macos_main(target, std::move(end), [&] { ++wakes; }, services);
    });
    std::optional<ShellMenuReply> reply = reply_within(link);
    // Nothing waits for the requests to finish before the link goes. The tests rely on the worker
    // carrying out what is already queued before it ends.
    for (const ShellMenuRequest& r : requests) {
      if (const auto* a = std::get_if<ShellActivate>(&r)) link.activate(a->index);
      if (const auto* c = std::get_if<ShellCommand>(&r)) link.command(c->name);
    }
    { ShellMenuLink dropped = std::move(link); }
    worker.join();  // ends only because its link is gone
    // One wake for the reply; serving requests adds none.
    EXPECT_EQ(wakes.load(), 1);
    EXPECT_TRUE(reply.has_value());
    return reply ? reply->items : std::vector<SystemItem>{};
  }

  static std::uint32_t index_of(const ShellMenuTarget& target, MacShellAction action) {
    const auto actions = build_system_items(target, true).actions;
    // If the target offers no such action, this gives the size of the list, an index past its end
    // that the worker ignores.
    return static_cast<std::uint32_t>(std::find(actions.begin(), actions.end(), action) - actions.begin());
  }

  i18n::Language previous = i18n::current_language();
  Recorder recorder;
  // Members are initialised in order of declaration, so recorder has to stay above this line.
  ShellMenuServices services = recorder.services();
};

std::vector<std::string> labels(const std::vector<SystemItem>& items) {
  std::vector<std::string> out;
  // Separators carry no label and show up as "-".
  for (const SystemItem& item : items) out.push_back(item.label.value_or("-"));
  return out;
}

TEST_F(ShellMenuWorker, ItemListsFollowTheTarget) {
  TempDir dir;
  const std::string file = dir.write("a.txt", "a");
  const std::string folder = dir.mkdir("f");
  const std::string folder2 = dir.mkdir("g");
  using V = std::vector<std::string>;
  // Open With appears for a single file and Paste Into Folder for a single folder; two folders get
  // neither. The blank area of a folder has a list of its own without file actions.
  const struct {
    ShellMenuTarget target;
    bool clipboard;
    V labels;
  } cases[] = {
      {ShellSelection{{file}}, false,
       V{"Open", "Open With", "-", "Duplicate", "Make Alias", "Compress", "-", "Copy Path", "-", "Copy", "Cut", "-",
         "Move to Trash"}},
      {ShellSelection{{folder}}, false,
       V{"Open", "-", "Duplicate", "Make Alias", "Compress", "-", "Copy Path", "-", "Copy", "Cut",
         "Paste Into Folder", "-", "Move to Trash"}},
      {ShellSelection{{folder, folder2}}, true,
       V{"Open", "-", "Duplicate", "Make Alias", "Compress", "-", "Copy Path", "-", "Copy", "Cut", "-",
         "Move to Trash"}},
      {ShellFolder{folder}, true, V{"Paste", "-", "New Folder", "-", "Open in File Manager", "Open in Terminal"}},
  };
  for (const auto& c : cases) {
    const SystemItemList list = build_system_items(c.target, c.clipboard);
    EXPECT_EQ(labels(list.items), c.labels);
    // Each actionable item indexes its own code; Open is the default.
    std::uint32_t next = 0;
    for (const SystemItem& item : list.items) {
      // Separators have no action and must not use up a number, or later items would point at the
      // wrong code.
      if (item.action) {
        EXPECT_EQ(*item.action, next++);
      }
    }
    // As many numbered items as actions, so no code is left without an item.
    EXPECT_EQ(next, list.actions.size());
    // The folder list starts with Paste, which must not be marked as the default.
    EXPECT_TRUE(list.items.front().is_default == std::holds_alternative<ShellSelection>(c.target));
  }
}

TEST_F(ShellMenuWorker, PasteItemsSayWhyTheyAreDisabled) {
  TempDir dir;
  const std::string folder = dir.mkdir("f");
  // No such path exists on disk, so it acts as a page that files cannot be pasted into.
  const std::string not_folder = "/no/such/page";
  const std::string empty_tip = "No files in the clipboard\nCopy or cut files first to paste here";
  const std::string no_dest_tip = "Can't paste here\nThis page isn't a real folder on disk";
  // Row 10 of a single folder's list is Paste Into Folder, and row 0 of a blank area is Paste.
  // When both reasons apply, as in the last case, the tooltip names the empty clipboard.
  const struct {
    ShellMenuTarget target;
    std::size_t row;
    bool clipboard;
    bool enabled;
    std::optional<std::string> tip;
  } cases[] = {
      {ShellSelection{{folder}}, 10, true, true, std::nullopt},
      {ShellSelection{{folder}}, 10, false, false, empty_tip},
      {ShellFolder{folder}, 0, true, true, std::nullopt},
      {ShellFolder{not_folder}, 0, true, false, no_dest_tip},
      {ShellFolder{not_folder}, 0, false, false, empty_tip},
  };
  for (const auto& c : cases) {
    // at() throws if a change shortens the list, where [] would read past its end. The item is
    // copied because the list is a temporary.
    const SystemItem item = build_system_items(c.target, c.clipboard).items.at(c.row);
    EXPECT_EQ(item.enabled, c.enabled);
    EXPECT_EQ(item.tooltip, c.tip);
  }
}

TEST_F(ShellMenuWorker, EachProgramActionRunsItsExactArgv) {
  TempDir dir;
  const std::string a = dir.write("a.txt", "a");
  // A name that looks like an option: passed bare, zip would read it as a switch and not as a
  // file.
  const std::string dash = dir.write("-T", "b");
  const std::string folder = dir.path().string();
  const ShellMenuTarget two{ShellSelection{{a, dash}}};
  const ShellMenuTarget one{ShellSelection{{dash}}};
  const ShellMenuTarget blank{ShellFolder{folder}};
  // Open starts one process per file with its full path. Compress starts a single one inside the
  // folder with bare names, placed after "--" so that "-T" counts as a file; the "./" does the
  // same for the archive's name.
  const struct {
    ShellMenuTarget target;
    MacShellAction action;
    std::vector<Launch> expected;
  } cases[] = {
      {two, MacShellAction::Open, {{{"xdg-open", a}, std::nullopt}, {{"xdg-open", dash}, std::nullopt}}},
      {two, MacShellAction::Compress, {{{"zip", "-r", "-X", "./Archive.zip", "--", "a.txt", "-T"}, folder}}},
      // A stem that starts with "-" still cannot become an option.
      {one, MacShellAction::Compress, {{{"zip", "-r", "-X", "./-T.zip", "--", "-T"}, folder}}},
      {blank, MacShellAction::OpenInFileManager, {{{"xdg-open", folder}, std::nullopt}}},
      {blank, MacShellAction::OpenInTerminal, {{{"x-terminal-emulator"}, folder}}},
  };
  for (const auto& c : cases) {
    // Cases share the recorder, and the previous worker has been joined, so nothing can still be
    // writing here.
    recorder.launches.clear();
    run_worker(c.target, {ShellActivate{index_of(c.target, c.action)}});
    EXPECT_EQ(recorder.launches, c.expected) << static_cast<int>(c.action);
  }
}

TEST_F(ShellMenuWorker, WrongRequestsAreIgnoredAndDeleteTrashes) {
  TempDir dir;
  const std::string a = dir.write("a.txt", "a");
  const ShellMenuTarget selection{ShellSelection{{a}}};
  const ShellMenuTarget blank{ShellFolder{dir.path().string()}};
  // Past the action list, an unknown command, a command in the wrong case:
  // nothing happens, and the worker still serves what follows.
  run_worker(selection, {ShellActivate{999}, ShellCommand{"rename"}, ShellCommand{"Delete"}, ShellCommand{"delete"}});
  // Of the four requests just the last one counts; stopping here keeps front() from being called
  // on an empty list.
  ASSERT_EQ(recorder.trashed.size(), 1u);
  EXPECT_EQ(recorder.trashed.front(), std::vector<stdfs::path>{a});
  // On a folder's blank area "delete" does nothing.
  run_worker(blank, {ShellCommand{"delete"}});
  // The count is unchanged from the first run, so the second worker trashed nothing.
  EXPECT_EQ(recorder.trashed.size(), 1u);
  EXPECT_TRUE(recorder.launches.empty());
}

TEST_F(ShellMenuWorker, ClipboardActions) {
  TempDir dir;
  const std::string folder = dir.mkdir("dest");
  const ShellMenuTarget blank{ShellFolder{folder}};
  const ShellMenuTarget one_folder{ShellSelection{{folder}}};
  // An empty clipboard pastes nothing.
  run_worker(blank, {ShellActivate{index_of(blank, MacShellAction::Paste)}});
  // The worker was asked to paste even though the menu shows that item as disabled, so it has to
  // look at the clipboard itself.
  EXPECT_TRUE(recorder.events.empty());
  // Cut items are moved and the clipboard lets go of them at once.
  recorder.clipboard = file_clipboard::FileClipboardContent{.paths = {"/x", "/y"}, .cut = true};
  run_worker(blank, {ShellActivate{index_of(blank, MacShellAction::Paste)},
                     ShellActivate{index_of(blank, MacShellAction::NewFolder)}});
  // The same folder is first the copied item and then the place to paste into.
  run_worker(one_folder, {ShellActivate{index_of(one_folder, MacShellAction::Copy)},
                          ShellActivate{index_of(one_folder, MacShellAction::PasteInto)}});
  // The recorder logs "clear" without emptying its clipboard, so the second paste still finds the
  // two cut files and produces "move 2 dest" and "clear" again.
  EXPECT_EQ(recorder.events,
            (std::vector<std::string>{"move 2 dest", "clear", "new folder dest", "copy 1", "move 2 dest", "clear"}));
}

TEST_F(ShellMenuWorker, AMenuGoneBeforeTheReplyStillWakesAndEnds) {
  auto [link, end] = make_shell_menu_channels();
  { ShellMenuLink dropped = std::move(link); }
  int wakes = 0;
  // Runs on the test's own thread, so a worker that waited for requests would hang here. The end
  // is not moved in, because its reply channel is looked at afterwards.
  ctxmenu_macos_main(ShellFolder{"/"}, end, [&] { ++wakes; }, services);  // returns: nothing to wait for
  EXPECT_EQ(wakes, 1);
  // The reply had no one to take it and must not be left in the channel.
  EXPECT_FALSE(end.replies->try_recv().has_value());
}

TEST_F(ShellMenuWorker, SpawnedWorkerRepliesOnce) {
  std::optional<ShellMenuLink> link = spawn_ctxmenu_macos(ShellFolder{"/"}, [] {}, services);
  ASSERT_TRUE(link.has_value());
  const std::optional<ShellMenuReply> reply = reply_within(*link);
  ASSERT_TRUE(reply.has_value());
  // Four actions and the two separators between them.
  EXPECT_EQ(reply->items.size(), 6u);
  // Taking the reply removes it, so the menu cannot add the same items twice.
  EXPECT_FALSE(link->try_take_reply().has_value());
}

TEST(ShellMenuNames, DuplicateAliasAndArchiveNamesSkipTakenOnes) {
  TempDir dir;
  const stdfs::path notes = dir.write("notes.txt", "n");
  const stdfs::path app = dir.mkdir("Photos.app");
  // For a file the suffix goes before the extension. A folder's name is kept whole, so
  // "Photos.app" becomes "Photos.app copy".
  EXPECT_EQ(duplicate_path(notes), dir.path() / "notes copy.txt");
  dir.write("notes copy.txt", "");
  // The first duplicate has no number, and counting starts at 2 once that name is taken.
  EXPECT_EQ(duplicate_path(notes), dir.path() / "notes copy 2.txt");
  EXPECT_EQ(duplicate_path(app), dir.path() / "Photos.app copy");

  // The file is not created: the archive's name comes from the path's text, and the folder is
  // searched just for names already taken.
  const std::vector<std::string> lone = {(dir.path() / "a.txt").string()};
  EXPECT_EQ(free_archive_name(dir.path(), lone), "a.zip");
  dir.write("a.zip", "");
  EXPECT_EQ(free_archive_name(dir.path(), lone), "a 2.zip");
  // With several items no single name fits, so a fixed one is used.
  EXPECT_EQ(free_archive_name(dir.path(), {notes.string(), app.string()}), "Archive.zip");
}

TEST(ShellMenuNames, DuplicateAndAliasWorkOnDisk) {
  TempDir dir;
  const stdfs::path notes = dir.write("notes.txt", "n");
  const ShellMenuTarget target{ShellSelection{{notes.string()}}};
  // No service is set, so duplicating and aliasing have to work on the disk by themselves.
  const ShellMenuServices none;
  // The second round finds the names of the first taken and must move on to the numbered ones.
  for (int i = 0; i < 2; ++i) {
    run_shell_action(MacShellAction::Duplicate, target, none);
    run_shell_action(MacShellAction::MakeAlias, target, none);
  }
  EXPECT_EQ(quorin::testing::read_file(dir.path() / "notes copy 2.txt"), "n");
  // The link holds the bare file name, which is resolved from the link's own folder, so both can
  // be moved together without breaking it.
  EXPECT_EQ(stdfs::read_symlink(dir.path() / "notes.txt alias"), "notes.txt");
  EXPECT_EQ(stdfs::read_symlink(dir.path() / "notes.txt alias 2"), "notes.txt");
}

TEST(ShellMenuProbes, SampleTargetsPerMenuKind) {
  Tab tab;
  tab.location = "/home/u";
  // The folder comes first, so the probe has to skip it to find the file.
  for (const auto& [path, folder] : {std::pair{"/home/u/d", true}, std::pair{"/home/u/f", false}}) {
    fs::DirEntry entry;
    entry.path = path;
    entry.is_folder = folder;
    tab.entries.push_back(std::move(entry));
  }
  const std::string exe = "/usr/bin/self";
  ShellMenuProbeTargets t = shell_menu_probe_targets(tab, false, false, exe);
  // The optionals are dereferenced below, so the test stops here if either is empty.
  ASSERT_TRUE(t.files && t.background);
  EXPECT_EQ(std::get<ShellSelection>(*t.files).paths, std::vector<std::string>{"/home/u/f"});
  EXPECT_EQ(std::get<ShellFolder>(*t.background).path, "/home/u");
  // Folders only: the program's own file stands in; a known kind is skipped.
  tab.entries.pop_back();
  t = shell_menu_probe_targets(tab, false, true, exe);
  EXPECT_EQ(std::get<ShellSelection>(*t.files).paths, std::vector<std::string>{exe});
  // The third argument says that the background kind is already known, so no target is made for
  // it.
  EXPECT_FALSE(t.background);
  // These locations are pages of the program and not folders on disk, so they have no blank area
  // to probe.
  for (const fs::Location& page : {fs::welcome_location(), fs::tag_location(3), fs::preview_location()}) {
    tab.location = page;
    EXPECT_FALSE(shell_menu_probe_targets(tab, true, false, exe).background);
  }
  // A probe that cannot start is left out.
  int started = 0;
  const auto probes = start_shell_menu_session(
      ShellMenuProbeTargets{.files = ShellSelection{{exe}}, .background = ShellFolder{"/"}},
      [&](ShellMenuTarget target) -> std::optional<ShellMenuLink> {
        ++started;
        if (std::holds_alternative<ShellFolder>(target)) return std::nullopt;
        return std::move(make_shell_menu_channels().first);
      });
  // Both targets were tried, so one failed start does not keep the other from running.
  EXPECT_EQ(started, 2);
  ASSERT_EQ(probes.size(), 1u);
  // A probe remembers its menu kind, which stays correct even though the other one is missing from
  // the list.
  EXPECT_EQ(probes.front().kind, store::MenuKind::files);
}

}  // namespace
}  // namespace quorin::ui
