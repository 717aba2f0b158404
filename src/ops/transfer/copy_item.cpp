#include "ops/transfer/copy_item.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/pool_assist.h"
#include "base/unique_fd.h"
#include "base/worker_pool.h"
#include "ops/jobs/failure_reason.h"
#include "ops/transfer/file_copy.h"
#include "ops/transfer/first_failure.h"
#include "ops/items/folder_names.h"
#include "ops/items/open_folder_at.h"
#include "ops/transfer/place_file.h"
#include "ops/transfer/remove_path.h"
#include "ops/transfer/transfer_one.h"
#include "platform/process/process_umask.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

constexpr mode_t kPermissionBits = 0777;

// The files of a folder being built are written on several threads: a
// small file costs a few system calls that wait on the file system more
// than on the processor, so writing several at once shortens a copy of
// many of them. Larger files are written one by one, in the walk.
constexpr off_t kSharedFileBelow = 1 << 20;
constexpr std::size_t kSharedFileHelpers = 3;
constexpr std::size_t kSharedFilesPerBlock = 4;
// Each thread's own buffer, used only where the kernel cannot copy between
// the two files itself.
constexpr std::size_t kSharedFileBuffer = 64 << 10;

// One entry of a folder being copied: its name, what counting saw of it,
// and its status once read.
struct FolderChild {
  const std::string* name = nullptr;
  const ListedEntry* seen = nullptr;
  struct stat st {};
  bool shared = false;  // written by the folder's helper threads
};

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
      result = copy_file(from, to, replace, copied != nullptr, env_.buffer);
    } else {
      result = os_error(ENOTSUP);  // sockets, devices and pipes are not copied
    }
    if (result && copied != nullptr) copied->push_back(from.path);
    if (result) item_done();
    return result;
  }

  OpResult copy_file(const Side& from, const Side& to, bool replace, bool moving, std::span<std::byte> buffer) {
    base::UniqueFd source(::openat(from.dir, from.name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!source.valid()) return last_os_error();
    // The one look at the source's status: mode, times, size and whether it
    // has holes all come from here.
    struct stat st {};
    if (::fstat(source.get(), &st) != 0) return last_os_error();
    // Inside a folder still being built the file takes its own name at
    // once: the folder, not the file, is what shows when it is complete.
    if (!replace && to.in_new_folder) return copy_file_named(source.get(), st, to, moving, buffer);
    // A file only ever goes onto a free name unnamed: a link cannot replace.
    if (!replace && env_.unnamed_files.available()) {
      if (base::UniqueFd target = env_.unnamed_files.create(to.dir); target.valid()) {
        const auto written = write_into(source.get(), target.get(), st, to, moving, buffer, false);
        if (!written) return std::unexpected(written.error());
        const OpResult linked = env_.unnamed_files.link(target.get(), to.dir, to.name);
        if (linked || env_.unnamed_files.available()) return linked;
        // No way to link it here: written again the named way.
        if (env_.job != nullptr) env_.job->done_bytes.fetch_sub(*written, std::memory_order_relaxed);
        if (::lseek(source.get(), 0, SEEK_SET) != 0) return last_os_error();
      }
    }
    const std::string temp = env_.temporaries.copy_name_in(to.dir);
    base::UniqueFd target(
        ::openat(to.dir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!target.valid()) return last_os_error();
    const auto written = write_into(source.get(), target.get(), st, to, moving, buffer, false);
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

  OpResult copy_file_named(int source, const struct stat& st, const Side& to, bool moving,
                           std::span<std::byte> buffer) {
    // No one else sees the folder yet: where nothing masks the mode, the
    // file is created with it and needs no change of mode afterwards.
    const mode_t mode = st.st_mode & kPermissionBits;
    const bool mode_given = create_mask_ && (mode & *create_mask_) == 0;
    base::UniqueFd target(::openat(to.dir, to.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   mode_given ? mode : 0600));
    if (!target.valid()) return last_os_error();
    const auto written = write_into(source, target.get(), st, to, moving, buffer, mode_given);
    if (!written) {
      target.reset();
      ::unlinkat(to.dir, to.name.c_str(), 0);
      return std::unexpected(written.error());
    }
    return {};
  }

  // The source's bytes, then its mode (unless `mode_given` at its
  // creation) and times, into a new file not yet under its name. Gives the
  // bytes copied.
  std::expected<std::uint64_t, std::error_code> write_into(int source, int target, const struct stat& st,
                                                           const Side& to, bool moving, std::span<std::byte> buffer,
                                                           bool mode_given) {
    const KnownFiles known{.source = st, .target_device = to.device, .refusals = &env_.clone_refusals};
    const auto copied = copy_file_data(source, target, known, buffer, env_.job);
    if (!copied) return copied;
    // A source about to be deleted must not have changed size meanwhile.
    struct stat after {};
    if (moving && (::fstat(source, &after) != 0 || static_cast<std::uint64_t>(after.st_size) != *copied)) {
      return std::unexpected(std::error_code(EIO, std::generic_category()));
    }
    // Mode and times on the open file, before it takes the name.
    if (!mode_given) ::fchmod(target, st.st_mode & kPermissionBits);
    set_times(target, st);
    return copied;
  }

  OpResult copy_link(const Side& from, const Side& to, bool replace, const struct stat& st) {
    std::string text(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlinkat(from.dir, from.name.c_str(), text.data(), text.size());
    if (length < 0) return last_os_error();
    text.resize(static_cast<std::size_t>(length));
    const std::string name = replace ? env_.temporaries.copy_name_in(to.dir) : to.name;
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
    std::vector<std::string> names;  // read again when the listing no longer holds
    std::vector<FolderChild> children;
    if (listing != nullptr && listing->still_lists(st)) {
      children.reserve(listing->children.size());
      for (const ListedEntry& entry : listing->children) children.push_back({.name = &entry.name, .seen = &entry});
    } else {
      auto read = names_in_folder(source.get());
      if (!read) return fail(read.error());
      names = std::move(*read);
      children.reserve(names.size());
      for (const std::string& name : names) children.push_back({.name = &name});
    }
    if (auto done = copy_children(from, source.get(), to, target.get(), children, copied); !done) {
      return fail(done.error());
    }
    ::fchmod(target.get(), st.st_mode & kPermissionBits);
    set_times(target.get(), st);
    return {};
  }

  // Copies a folder's entries into the new folder `target_dir`, as if one
  // by one in order: the first entry that fails, in order, is the error,
  // and nothing after it is copied that one-by-one copying would not have
  // copied either (the caller removes the folder anyway). Small files are
  // written on helper threads meanwhile; the rest here, in order.
  OpResult copy_children(const Side& from, int source_dir, const Side& to, int target_dir,
                         std::vector<FolderChild>& children, std::vector<sfs::path>* copied) {
    FirstFailure failure(children.size());
    std::vector<std::size_t> shared;
    std::size_t looked_at = 0;
    for (; looked_at < children.size(); ++looked_at) {
      FolderChild& child = children[looked_at];
      if (child.seen != nullptr && child.seen->mode != 0) {
        child.st = child.seen->as_stat();
      } else if (::fstatat(source_dir, child.name->c_str(), &child.st, AT_SYMLINK_NOFOLLOW) != 0) {
        failure.note(looked_at, std::error_code(errno, std::generic_category()));
        break;
      }
      // A move deletes each source after its copy, in order: not shared.
      child.shared = copied == nullptr && S_ISREG(child.st.st_mode) && child.st.st_size < kSharedFileBelow;
      if (child.shared) shared.push_back(looked_at);
    }
    const auto copy_shared = [&](std::size_t begin, std::size_t end) {
      const auto memory = std::make_unique_for_overwrite<std::byte[]>(kSharedFileBuffer);
      const std::span<std::byte> buffer(memory.get(), kSharedFileBuffer);
      for (std::size_t k = begin; k < end; ++k) {
        const std::size_t i = shared[k];
        if (failure.passed(i)) continue;
        if (auto done = copy_child(from, source_dir, to, target_dir, children[i], copied, buffer); !done) {
          failure.note(i, done.error());
        }
      }
    };
    base::run_with_pool_help(base::copy_pool(), kSharedFileHelpers, shared.size(), kSharedFilesPerBlock,
                             copy_shared);
    for (std::size_t i = 0; i < looked_at && !failure.passed(i); ++i) {
      if (children[i].shared) continue;
      if (auto done = copy_child(from, source_dir, to, target_dir, children[i], copied, env_.buffer); !done) {
        failure.note(i, done.error());
      }
    }
    if (const auto error = failure.error()) return std::unexpected(*error);
    return {};
  }

  // One entry of a folder into the new folder `target_dir`. An entry
  // removed since it was listed is skipped, as a fresh reading of the folder
  // would have left it out.
  OpResult copy_child(const Side& from, int source_dir, const Side& to, int target_dir, const FolderChild& child,
                      std::vector<sfs::path>* copied, std::span<std::byte> buffer) {
    if (stopped()) return os_error(ECANCELED);
    const Side child_from = from.child(source_dir, *child.name);
    Side child_to = to.child(target_dir, *child.name);
    child_to.in_new_folder = true;
    OpResult done;
    if (child.shared) {
      done = copy_file(child_from, child_to, false, false, buffer);
      if (done) item_done();
    } else {
      done = copy_fresh(child_from, child_to, false, child.st, copied, child.seen);
    }
    struct stat now {};
    if (!done && child.seen != nullptr && done.error() == std::errc::no_such_file_or_directory &&
        ::fstatat(source_dir, child.name->c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
      return {};
    }
    return done;
  }

  // What the system takes off the mode of a file created inside a folder
  // made in `dir`: the process's mask, unless default access lists there
  // decide instead (none: the mode is set after creating).
  std::optional<mode_t> creation_mask(int dir) {
    if (::fgetxattr(dir, "system.posix_acl_default", nullptr, 0) >= 0 || (errno != ENODATA && errno != ENOTSUP)) {
      return std::nullopt;
    }
    if (!umask_) umask_ = platform::process_umask();
    return umask_;
  }

  OpResult copy_folder_whole(const Side& from, const Side& to, std::vector<sfs::path>* copied,
                             const ListedEntry* listing) {
    create_mask_ = creation_mask(to.dir);
    const std::string temp = env_.temporaries.copy_name_in(to.dir);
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
  std::optional<mode_t> umask_;  // the process's, read once per copy
  // Set while a folder is built: what is taken off the modes of the files
  // created in it, when the system says.
  std::optional<mode_t> create_mask_;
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
