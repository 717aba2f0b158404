#include "ops/transfer/copy_item.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "base/unique_fd.h"
#include "ops/jobs/failure_reason.h"
#include "ops/transfer/file_copy.h"
#include "ops/items/folder_names.h"
#include "ops/items/open_folder_at.h"
#include "ops/transfer/place_file.h"
#include "ops/transfer/remove_path.h"
#include "ops/transfer/transfer_one.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

constexpr mode_t kPermissionBits = 0777;

// One end of a copy: a name inside an open folder, and its full path for
// decisions, records and messages.
struct Side {
  int dir = -1;
  std::string name;
  sfs::path path;
  dev_t device = 0;  // of the folder `dir`; asked on the target side only
  // A target inside a folder this copy made and has not yet given its name
  // (folders are built under a temporary one): nothing else can know the
  // name, and a cut-short file there never shows under a whole folder.
  bool in_new_folder = false;

  Side child(int child_dir, const std::string& child_name) const {
    return {child_dir, child_name, path / child_name, device};
  }
};

void set_times(int fd, const struct stat& source) {
  const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
  ::futimens(fd, times);
}


class Copier {
 public:
  Copier(CopyEnv& env, TransferRecords& placed) : env_(env), placed_(placed) {}

  // Places one item and records it (a merge records its inner items).
  OpResult place(const Side& from, const Side& to, bool replace, bool moving, const ListedEntry* listing = nullptr) {
    if (stopped()) return os_error(ECANCELED);
    struct stat st {};
    if (::fstatat(from.dir, from.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return last_os_error();
    if (S_ISDIR(st.st_mode) && replace) return merge(from, to, moving);
    std::vector<sfs::path> copied;
    if (auto done = copy_fresh(from, to, replace, st, moving ? &copied : nullptr, listing, true); !done) return done;
    if (moving) delete_sources(copied);
    placed_.push_back({from.path, to.path, std::nullopt, moving, replace && !S_ISDIR(st.st_mode)});
    return {};
  }

 private:
  bool stopped() const { return env_.job != nullptr && env_.job->wait_if_paused(); }
  void item_done() const {
    if (env_.job != nullptr) env_.job->done_items.fetch_add(1, std::memory_order_relaxed);
  }

  // Copies an item onto a free name (or a file over a file). Leaves nothing
  // behind when it fails. Collects the copied sources, children first, when
  // the caller is to delete them afterwards. A whole item (not a folder's
  // child) that is a folder is built under a temporary name and renamed onto
  // its name when complete, so a copy killed half way never leaves a folder
  // that looks whole.
  OpResult copy_fresh(const Side& from, const Side& to, bool replace, const struct stat& st,
                      std::vector<sfs::path>* copied, const ListedEntry* listing, bool whole_item = false) {
    OpResult result;
    if (S_ISDIR(st.st_mode) && whole_item) {
      result = copy_folder_whole(from, to, copied, listing);
    } else if (S_ISDIR(st.st_mode)) {
      result = copy_folder(from, to, copied, listing);
    } else if (S_ISLNK(st.st_mode)) {
      result = copy_link(from, to, replace, st);
    } else if (S_ISREG(st.st_mode)) {
      result = copy_file(from, to, replace, copied != nullptr);
    } else {
      result = os_error(ENOTSUP);  // sockets, devices and pipes are not copied
    }
    if (result && copied != nullptr) copied->push_back(from.path);
    if (result) item_done();
    return result;
  }

  OpResult copy_file(const Side& from, const Side& to, bool replace, bool moving) {
    base::UniqueFd source(::openat(from.dir, from.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.valid()) return last_os_error();
    // The one look at the source's status: mode, times, size and whether it
    // has holes all come from here.
    struct stat st {};
    if (::fstat(source.get(), &st) != 0) return last_os_error();
    // Inside a folder still being built the file takes its own name at
    // once: the folder, not the file, is what shows when it is complete.
    if (!replace && to.in_new_folder) return copy_file_named(source.get(), st, to, moving);
    // A file only ever goes onto a free name unnamed: a link cannot replace.
    if (!replace && env_.unnamed_files.available()) {
      if (base::UniqueFd target = env_.unnamed_files.create(to.dir); target.valid()) {
        const auto written = write_into(source.get(), target.get(), st, to, moving);
        if (!written) return std::unexpected(written.error());
        const OpResult linked = env_.unnamed_files.link(target.get(), to.dir, to.name);
        if (linked || env_.unnamed_files.available()) return linked;
        // No way to link it here: written again the named way.
        if (env_.job != nullptr) env_.job->done_bytes.fetch_sub(*written, std::memory_order_relaxed);
        if (::lseek(source.get(), 0, SEEK_SET) != 0) return last_os_error();
      }
    }
    const std::string temp = temporary_name();
    base::UniqueFd target(
        ::openat(to.dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!target.valid()) return last_os_error();
    const auto written = write_into(source.get(), target.get(), st, to, moving);
    target.reset();
    if (!written) {
      ::unlinkat(to.dir, temp.c_str(), 0);
      return std::unexpected(written.error());
    }
    if (auto placed = place_temporary(to.dir, temp, to.name, replace); !placed) {
      ::unlinkat(to.dir, temp.c_str(), 0);
      return placed;
    }
    return {};
  }

  OpResult copy_file_named(int source, const struct stat& st, const Side& to, bool moving) {
    base::UniqueFd target(
        ::openat(to.dir, to.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!target.valid()) return last_os_error();
    const auto written = write_into(source, target.get(), st, to, moving);
    if (!written) {
      target.reset();
      ::unlinkat(to.dir, to.name.c_str(), 0);
      return std::unexpected(written.error());
    }
    return {};
  }

  // The source's bytes, then its mode and times, into a new file not yet
  // under its name. Gives the bytes copied.
  std::expected<std::uint64_t, std::error_code> write_into(int source, int target, const struct stat& st,
                                                           const Side& to, bool moving) {
    const KnownFiles known{.source = st, .target_device = to.device, .refusals = &env_.clone_refusals};
    const auto copied = copy_file_data(source, target, known, env_.buffer, env_.job);
    if (!copied) return copied;
    // A source about to be deleted must not have changed size meanwhile.
    struct stat after {};
    if (moving && (::fstat(source, &after) != 0 || static_cast<std::uint64_t>(after.st_size) != *copied)) {
      return std::unexpected(std::error_code(EIO, std::generic_category()));
    }
    // Mode and times on the open file, before it takes the name.
    ::fchmod(target, st.st_mode & kPermissionBits);
    set_times(target, st);
    return copied;
  }

  OpResult copy_link(const Side& from, const Side& to, bool replace, const struct stat& st) {
    std::string text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlinkat(from.dir, from.name.c_str(), text.data(), text.size());
    if (length < 0) return last_os_error();
    text.resize(static_cast<std::size_t>(length));
    const std::string name = replace ? temporary_name() : to.name;
    if (::symlinkat(text.c_str(), to.dir, name.c_str()) != 0) return last_os_error();
    const timespec times[2] = {{0, UTIME_OMIT}, st.st_mtim};
    ::utimensat(to.dir, name.c_str(), times, AT_SYMLINK_NOFOLLOW);
    if (replace) {
      if (auto placed = place_temporary(to.dir, name, to.name, true); !placed) {
        ::unlinkat(to.dir, name.c_str(), 0);
        return placed;
      }
    }
    return {};
  }

  OpResult copy_folder(const Side& from, const Side& to, std::vector<sfs::path>* copied, const ListedEntry* listing) {
    const LevelGuard level(depth_);
    if (depth_ > kMaxTreeDepth) return std::unexpected(refusal_error(JobRefusal::too_deep));
    base::UniqueFd source = open_folder_at(from.dir, from.name);
    if (!source.valid()) return last_os_error();
    struct stat st {};
    if (::fstat(source.get(), &st) != 0) return last_os_error();
    if (::mkdirat(to.dir, to.name.c_str(), 0700) != 0) return last_os_error();
    const auto fail = [&](std::error_code error) -> OpResult {
      (void)remove_at(to.dir, to.name);
      return std::unexpected(error);
    };
    base::UniqueFd target = open_folder_at(to.dir, to.name);
    if (!target.valid()) return fail(std::error_code(errno, std::generic_category()));
    const auto copy_child = [&](const std::string& name, const ListedEntry* seen) -> OpResult {
      if (stopped()) return os_error(ECANCELED);
      struct stat child {};
      if (seen != nullptr && seen->mode != 0) {
        child = seen->as_stat();
      } else if (::fstatat(source.get(), name.c_str(), &child, AT_SYMLINK_NOFOLLOW) != 0) {
        return last_os_error();
      }
      Side child_to = to.child(target.get(), name);
      child_to.in_new_folder = true;
      auto done = copy_fresh(from.child(source.get(), name), child_to, false, child, copied, seen);
      // An entry removed since it was listed is skipped, as a fresh reading
      // of the folder would have left it out.
      if (!done && seen != nullptr && done.error() == std::errc::no_such_file_or_directory &&
          ::fstatat(source.get(), name.c_str(), &child, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        return {};
      }
      return done;
    };
    if (listing != nullptr && listing->still_lists(st)) {
      for (const ListedEntry& entry : listing->children) {
        if (auto done = copy_child(entry.name, &entry); !done) return fail(done.error());
      }
    } else {
      auto names = names_in_folder(source.get());
      if (!names) return fail(names.error());
      for (const std::string& name : *names) {
        if (auto done = copy_child(name, nullptr); !done) return fail(done.error());
      }
    }
    ::fchmod(target.get(), st.st_mode & kPermissionBits);
    set_times(target.get(), st);
    return {};
  }

  OpResult copy_folder_whole(const Side& from, const Side& to, std::vector<sfs::path>* copied,
                             const ListedEntry* listing) {
    const std::string temp = temporary_name();
    // Records and messages name the final path; only the entry differs.
    Side building = to;
    building.name = temp;
    if (auto done = copy_folder(from, building, copied, listing); !done) return done;
    if (auto placed = rename_folder_onto_free_name(to.dir, temp, to.name); !placed) {
      (void)remove_at(to.dir, temp);
      return placed;
    }
    return {};
  }

  static OpResult rename_folder_onto_free_name(int dir, const std::string& temp, const std::string& name) {
    if (::renameat2(dir, temp.c_str(), dir, name.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return last_os_error();
    // A file system without no-replace renames (a folder cannot be hard
    // linked): the name is checked free just before.
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return os_error(EEXIST);
    if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) return last_os_error();
    return {};
  }

  // Copies a folder's entries into an existing folder, each inner clash
  // decided on its own; what was placed before a failure stays placed.
  OpResult merge(const Side& from, const Side& to, bool moving) {
    if (env_.context == nullptr) return os_error(EEXIST);
    const LevelGuard level(depth_);
    if (depth_ > kMaxTreeDepth) return std::unexpected(refusal_error(JobRefusal::too_deep));
    base::UniqueFd target = open_folder_at(to.dir, to.name);
    if (!target.valid()) return last_os_error();
    // An existing folder may be another file system mounted there.
    struct stat target_st {};
    if (::fstat(target.get(), &target_st) != 0) return last_os_error();
    base::UniqueFd source = open_folder_at(from.dir, from.name);
    if (!source.valid()) return last_os_error();
    auto names = names_in_folder(source.get());
    if (!names) return std::unexpected(names.error());
    for (const std::string& name : *names) {
      const TransferTarget decided = transfer_one_checked(*env_.context, from.path / name, to.path, true);
      if (decided.kind == TransferTarget::Kind::Cancelled) return os_error(ECANCELED);
      if (decided.kind == TransferTarget::Kind::Refused) return std::unexpected(decided.refusal);
      if (decided.kind == TransferTarget::Kind::Skip) continue;
      const Side child_to{target.get(), decided.target.filename().string(), decided.target, target_st.st_dev};
      if (auto done = place(from.child(source.get(), name), child_to, decided.replace_in_place, moving); !done) {
        return done;
      }
    }
    if (moving) ::unlinkat(from.dir, from.name.c_str(), AT_REMOVEDIR);  // stays when something was skipped
    item_done();
    return {};
  }

  // After a whole item was copied: its sources go, children before their
  // folder; a folder that is not empty by then stays.
  static void delete_sources(const std::vector<sfs::path>& copied) {
    for (const sfs::path& path : copied) {
      if (::unlink(path.c_str()) != 0 && (errno == EISDIR || errno == EPERM)) ::rmdir(path.c_str());
    }
  }

  // One folder level down for as long as it lives.
  struct LevelGuard {
    explicit LevelGuard(int& depth) : depth_ref(depth) { ++depth_ref; }
    ~LevelGuard() { --depth_ref; }
    LevelGuard(const LevelGuard&) = delete;
    LevelGuard& operator=(const LevelGuard&) = delete;
    int& depth_ref;
  };

  CopyEnv& env_;
  TransferRecords& placed_;
  int depth_ = 0;  // folder levels entered below the item
};

base::UniqueFd open_parent(const sfs::path& path) {
  const sfs::path parent = path.parent_path();
  return base::UniqueFd(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

OpResult copy_item(const std::filesystem::path& source, const std::filesystem::path& target, bool replace_in_place,
                   bool moving, CopyEnv& env, TransferRecords& placed, const ListedEntry* listing) {
  if (!source.has_filename() || !target.has_filename()) return os_error(EINVAL);
  base::UniqueFd source_dir = open_parent(source);
  if (!source_dir.valid()) return last_os_error();
  base::UniqueFd target_dir = open_parent(target);
  if (!target_dir.valid()) return last_os_error();
  struct stat target_st {};
  if (::fstat(target_dir.get(), &target_st) != 0) return last_os_error();
  Copier copier(env, placed);
  return copier.place({source_dir.get(), source.filename().string(), source, 0},
                      {target_dir.get(), target.filename().string(), target, target_st.st_dev}, replace_in_place, moving,
                      listing);
}

}  // namespace quorin::ops
