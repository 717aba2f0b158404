/*
 * Decides where one pasted item goes, without moving or copying that item. transfer_one_checked
 * filters out items that must not be placed, then gathers the item's facts and passes them to
 * transfer_one, which looks at the batch's taken names, then the disk, then the policy or the
 * user's answer. Placed targets enter context.taken, which steers the decisions for later items. A
 * decision can change the disk: a Replace across kinds may send the existing item to the Trash.
 */
#include "ops/transfer/transfer_one.h"

#include <sys/stat.h>

#include <algorithm>

#include "ops/jobs/failure_reason.h"
#include "ops/jobs/job_question.h"
#include "ops/transfer/path_within.h"

namespace quorin::ops {
namespace {

namespace sfs = std::filesystem;

// Normalising keeps a trailing slash, so "/a/b/" and "/a/b" would compare as different. The empty
// last part is dropped by taking the parent, which gives "/a/b" for both. The root has no relative
// path and stays as it is.
sfs::path normal_folder(const sfs::path& path) {
  sfs::path normal = path.lexically_normal();
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

// The suggested name is found the same way as in keep_both but is not reserved, as asking places
// nothing. It is empty when no free name is found.
ConflictQuestion question_for(const TransferContext& context, const std::string& name, const sfs::path& destination,
                              const sfs::path& target, bool more_follow, const ConflictItemInfo& source,
                              const ConflictItemInfo& existing) {
  return ConflictQuestion{
      .target = target.string(),
      .suggested_name = free_sibling_name(destination, name, &context.taken).filename().string(),
      .source_modified = source.modified,
      .existing_modified = existing.modified,
      .source_size = source.size,
      .existing_size = existing.size,
      .source_is_folder = source.is_folder,
      .existing_is_folder = existing.is_folder,
      .more_follow = more_follow,
  };
}

TransferTarget keep_both(TransferContext& context, const sfs::path& destination, const std::string& name) {
  sfs::path free = free_sibling_name(destination, name, &context.taken);
  // An empty path means that no free name was found.
  if (free.empty()) return TransferTarget::skip();
  return TransferTarget::place(std::move(free), false);
}

TransferTarget replace(TransferContext& context, const sfs::path& target, const ConflictItemInfo& source,
                       const ConflictItemInfo& existing) {
  if (source.is_folder == existing.is_folder) return TransferTarget::place(target, true);
  // The other kind cannot be overwritten: it goes to the Trash first.
  if (context.trash) {
    const sfs::path items[] = {target};
    (void)context.trash(items);
  }
  // The disk decides, not the result of the trash call: if the item is still there, the new one is
  // skipped. Once the name is free this is a fresh placement, so replace_in_place is false.
  if (path_exists(target)) return TransferTarget::skip();
  return TransferTarget::place(target, false);
}

}  // namespace

// A link is identified as itself, not as what it points to. Two hard links to one file share one
// identity.
std::optional<FileIdentity> identity_of(const std::filesystem::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{.device = st.st_dev, .inode = st.st_ino};
}

TransferTarget transfer_one_checked(TransferContext& context, const std::filesystem::path& source,
                                    const std::filesystem::path& destination, bool more_follow) {
  // Dot parts are resolved first, so "/a/b/../c" gives "c". A path with a trailing slash, such as
  // "/a/b/", has an empty name and is skipped.
  const sfs::path name = source.lexically_normal().filename();
  if (name.empty() || name == "." || name == "..") return TransferTarget::skip();
  // A folder into itself or below itself (by path, or through a link that
  // leads back into it) would copy itself without end.
  if (pasted_into_itself(source, destination)) {
    return TransferTarget::refused(refusal_error(JobRefusal::inside_source));
  }
  // Moving "/a/x" into "/a/" compares "/a" with "/a" and is skipped. A copy into its own folder
  // goes on and is settled as a name clash.
  if (context.moving && normal_folder(source).parent_path() == normal_folder(destination)) return TransferTarget::skip();
  return transfer_one(context, name.string(), destination, more_follow, conflict_info_of_path(source.string()),
                      identity_of(source));
}

TransferTarget transfer_one(TransferContext& context, const std::string& name, const std::filesystem::path& destination,
                            bool more_follow, const ConflictItemInfo& source, std::optional<FileIdentity> source_identity) {
  const auto decided = [&](TransferTarget result) {
    if (result.kind == TransferTarget::Kind::Place) context.taken.insert(result.target);
    return result;
  };
  const sfs::path target = destination / name;
  // The taken names come before the disk check because a move puts its copies off: an earlier item
  // may own a name that does not exist on disk yet.
  if (context.taken.contains(target)) return decided(keep_both(context, destination, name));
  if (!path_exists(target)) return decided(TransferTarget::place(target, false));

  const ConflictItemInfo existing = conflict_info_of_path(target.string());
  std::optional<ConflictChoice> choice = choice_of_policy(context.policy);
  if (!choice) {
    choice = ask_conflict(context.job,
                          question_for(context, name, destination, target, more_follow, source, existing),
                          clash_kind_of(source.is_folder, existing.is_folder));
    // On Cancelled the calling loops decide no further items.
    if (!choice) return TransferTarget::cancelled();
  }
  // source_identity is tested first because two empty optionals compare equal, which would make
  // two unreadable items look like the same one.
  if (*choice == ConflictChoice::Replace && source_identity && identity_of(target) == source_identity) {
    choice = context.moving ? ConflictChoice::Skip : ConflictChoice::KeepBoth;
  }
  switch (*choice) {
    case ConflictChoice::Replace: return decided(replace(context, target, source, existing));
    case ConflictChoice::KeepBoth: return decided(keep_both(context, destination, name));
    case ConflictChoice::Skip: break;
  }
  return TransferTarget::skip();
}

}  // namespace quorin::ops
