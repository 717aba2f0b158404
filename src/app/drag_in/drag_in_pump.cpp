/*
 * Carries out one drag-in from start to end: the drop is taken out of the window state, promised
 * entries are written into a new staging folder, and the resulting paths go to a paste job, to
 * symbolic links or to the confirmation menu. The staging folder's path travels beside the items,
 * and each outcome either removes the folder, discards it or passes it on with them. For a paste,
 * spawn_staged_paste ties the folder's removal to the end of the job through a small state shared
 * with the job's waker.
 */
#include "app/drag_in/drag_in_pump.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "app/drag_in/drag_in_staging.h"
#include "fs/archives/sanitize_entry_path.h"
#include "store/settings/settings_table.h"
#include "ui/window/drag/discard_staging.h"
#include "ui/window/drag/file_drop.h"
#include "ui/window/state/await_paste.h"

namespace quorin::app {

namespace {

constexpr std::string_view kPumpTarget = "[quorin::app::events::drag_in_pump] ";
constexpr std::string_view kEntryTarget = "[quorin::app::drag_in] ";

// The log callback is optional; calling an empty std::function would throw.
void warn(const DragInPumpContext& c, std::string_view target, std::string line) {
  if (c.log) c.log(base::LogLevel::Warn, std::string(target) + line);
}

// A promised name as a path inside the staging folder: backslashes count
// as separators; absolute names and any ".." part are refused.
std::optional<std::filesystem::path> promised_relative_path(std::string name) {
  // Converting comes before the absolute check, so "\share\x" becomes "/share/x" and is refused,
  // while "a\b.txt" becomes "a/b.txt" and passes on to the sanitizer.
  std::ranges::replace(name, '\\', '/');
  if (name.starts_with('/')) return std::nullopt;
  return fs::sanitize_entry_path(name);
}

// Writes the promised entries into the staging folder; the received
// items, each the staging child of an entry's first path component.
std::vector<std::string> receive_promises(const ui::PromisedDrop& drop, const std::string& staging,
                                          const DragInPumpContext& c) {
  std::vector<std::string> received;
  for (const ui::PromisedEntry& entry : drop.entries) {
    // A refused or failed entry is skipped and the others still go through, so the result may hold
    // fewer items than the drop promised.
    const std::optional<std::filesystem::path> relative = promised_relative_path(entry.name);
    if (!relative) {
      warn(c, kEntryTarget, "拖入：虚拟文件名被拒收（可能含 .. / 盘符 / 非法字符）：" + entry.name);
      continue;
    }
    const std::string target = (std::filesystem::path(staging) / *relative).string();
    if (entry.directory) {
      if (!stage_folder_entry(staging, *relative)) {
        warn(c, kEntryTarget, "拖入：建不出 staging 目录 " + target);
        continue;
      }
    } else {
      // A file entry without a provider counts as failed. The descriptor belongs to
      // stage_file_entry, which closes it; a provider that closed it itself would make that close
      // fail and lose the entry.
      const bool written = drop.provider && stage_file_entry(staging, *relative, [&](int fd) {
                             return drop.provider(entry, fd);
                           });
      if (!written) {
        warn(c, kEntryTarget, "拖入：虚拟文件内容取不出来，跳过：" + entry.name);
        continue;
      }
    }
    // Entries "a/b.txt" and "a/c.txt" both yield "<staging>/a", listed once, so the later paste
    // takes the folder as one item instead of flattening it or pasting it twice.
    std::string item = (std::filesystem::path(staging) / *relative->begin()).string();
    if (std::ranges::find(received, item) == received.end()) received.push_back(std::move(item));
  }
  return received;
}

// One symbolic link per item in the destination, named as the item; a
// name already taken there is left alone.
std::size_t make_links(const std::vector<std::string>& items, const std::string& destination) {
  std::size_t made = 0;
  for (const std::string& item : items) {
    const std::filesystem::path link = std::filesystem::path(destination) / std::filesystem::path(item).filename();
    // symlink fails on an existing name instead of replacing it, so two items with the same file
    // name give one link and a count of 1.
    if (::symlink(item.c_str(), link.c_str()) == 0) ++made;
  }
  return made;
}

// The window state has room for one pending drop. An older one is about to be replaced, and its
// staging folder would then have no holder, so it is discarded first.
void open_confirmation(ui::UiState& ui, const ui::PendingDragIn& drop, std::vector<std::string> items,
                       std::string staging) {
  if (ui.drag_in.pending_drop) {
    ui::discard_staging(ui.drag_in.pending_drop->staging_folder, "又来了一次拖入，旧的确认被顶掉");
  }
  ui::ask_drop_confirmation(
      ui, ui::PendingDrop{.items = std::move(items), .target = ui::DropTarget{0, drop.destination, {}},
                          .staging_folder = std::move(staging)},
      drop.x, drop.y, true);
}

}  // namespace

bool drag_in_pump(ui::UiState& ui, ui::DragInShared& shared, const DragInPumpContext& c) {
  // The slot is emptied before any work, so a drag-in is tried at most once, even when a later
  // step fails and returns early.
  std::optional<ui::PendingDragIn> taken = std::exchange(ui.drag_in.pending_drag_in, std::nullopt);
  if (!taken) return false;
  ui::PendingDragIn& drop = *taken;
  std::vector<std::string> items = std::move(drop.items);
  std::optional<std::string> staging;
  bool save = false;

  // Mode 0 means the items are already usable paths. With another mode the items are replaced by
  // what gets staged: mode 2 goes to the confirmation, the rest are saved.
  if (drop.promise_mode != 0) {
    const std::string mode = std::to_string(drop.promise_mode);
    std::optional<ui::PromisedDrop> promised = ui::drag_in_take_drop(shared);
    if (!promised || promised->entries.empty()) {
      warn(c, kPumpTarget, "拖入：" + mode + " 落定却没有取用凭证，这一场白拖（docs/drag-in.md §4.10）");
      return true;
    }
    auto root = drag_in_staging_root(c.temp_root);
    // Cleaning has to precede the creation below: a new staging folder is still empty and would be
    // swept away with the leftovers.
    if (root) clean_staging_root(*root);
    auto folder = root ? new_staging_folder(*root, c.pid) : std::unexpected(root.error());
    if (!folder) {
      warn(c, kPumpTarget, "拖入：临时目录建不出来，" + mode + " 无处落脚");
      warn(c, kEntryTarget, "staging folder refused: " + folder.error());
      return true;
    }
    items = receive_promises(*promised, *folder, c);
    if (items.empty()) {
      warn(c, kPumpTarget,
           "拖入：" + std::to_string(promised->entries.size()) + " 项 " + mode + " 一个都没落下来（名字被拒 / 内容取不出来）");
      // Even with nothing received the folder may hold subfolders made on the way to a file that
      // then failed, so the whole tree is removed.
      ui::remove_tree_no_follow(*folder);
      return true;
    }
    // This returns before drop.operation is looked at; the staging folder now belongs to the
    // pending drop.
    if (drop.promise_mode == 2) {
      open_confirmation(ui, drop, std::move(items), std::move(*folder));
      return true;
    }
    staging = std::move(*folder);
    save = true;
  }

  switch (drop.operation) {
    case ui::DragInOperation::Copy:
    case ui::DragInOperation::Move: {
      // A save moves the staged files out, so the staging folder ends empty.
      const bool move = save || drop.operation == ui::DragInOperation::Move;
      // A plain Copy gives cut=false and as_copy=false, a plain Move gives true and false, and
      // staged files give true and true whichever of the two operations was asked for.
      ops::PasteRequest request{.destination = drop.destination,
                                .items = {items.begin(), items.end()},
                                .cut = move,
                                .as_copy = save,
                                .conflict_policy = store::conflict_policy(),
                                .selection_token = ui::await_paste(ui)};
      if (c.start_paste) c.start_paste(std::move(request), std::move(staging));
      return true;
    }
    case ui::DragInOperation::Link: {
      // Links to staged files would outlive what they point at.
      const std::size_t made = staging ? 0 : make_links(items, drop.destination);
      // Written on success as well: three items with one name already taken log "2/3", and staged
      // items log 0.
      warn(c, kEntryTarget,
           "拖入：建了 " + std::to_string(made) + "/" + std::to_string(items.size()) + " 个快捷方式 → " +
               drop.destination);
      ui::discard_staging(staging, "链接不了临时文件");
      return true;
    }
    case ui::DragInOperation::None:
      // Promised files have already been written by this point, so the folder must be given up
      // here too.
      ui::discard_staging(staging, "没有任何一台引擎接手");
      return true;
  }
  return true;
}

void spawn_staged_paste(ops::PasteRequest request, std::optional<std::string> staging, ops::Waker waker) {
  if (!staging) {
    ops::spawn_paste_job(std::move(request), std::move(waker));
    return;
  }
  // The job's last wake comes after it has finished; it may come before
  // the job is known here, so whichever side sees the end first cleans up.
  // The job keeps its waker, so the job is held weakly here; a job
  // already gone has finished.
  struct Cleanup {
    // Guards job, known and done. The folder's path is set before the state is shared and does not
    // change afterwards.
    std::mutex mutex;
    std::weak_ptr<ops::FileJob> job;
    // Until this is set, an empty weak pointer means "not stored yet" rather than "gone"; without
    // the flag an early wake would delete the folder under a running job.
    bool known = false;
    bool done = false;
    std::string folder;
    void run_if_finished() {
      const std::lock_guard lock(mutex);
      if (done || !known) return;
      // Goes on when the job is gone or reports itself finished; a wake from a job still running
      // leaves the folder alone.
      if (const ops::FileJobRef running = job.lock(); running && !ops::is_finished(running->state())) return;
      done = true;
      ui::remove_tree_no_follow(folder);
    }
  };
  // Shared because the waker can still fire after this function has returned.
  auto cleanup = std::make_shared<Cleanup>();
  cleanup->folder = std::move(*staging);
  ops::FileJobRef job = ops::spawn_paste_job(std::move(request), [cleanup, waker = std::move(waker)] {
    cleanup->run_if_finished();
    if (waker) waker();
  });
  {
    // The inner scope releases the lock before the call below, which takes the same non-recursive
    // mutex and would otherwise deadlock.
    const std::lock_guard lock(cleanup->mutex);
    cleanup->job = job;
    cleanup->known = true;
  }
  // Covers a last wake that arrived while known was still false: it returned without doing
  // anything, and no further wake would come.
  cleanup->run_if_finished();
}

}  // namespace quorin::app
