/*
 * Finds the folder an activity entry belongs to and decides by kind whether it is worth offering.
 * Text is returned as a view, not a copy, so the entry must outlive it unchanged.
 */
#include "store/activity/activity_entry_places.h"

namespace quorin::store {
namespace {

// The folder holding a path ("/" separated, a trailing "/" ignored); none
// for the root folder and for a name without a folder.
std::optional<std::string_view> parent_folder(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  // With trailing slashes gone, "/a/b/" gives "/a", "/a" gives "/", and "//" shrinks to "/" and
  // has no parent.
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || path == "/") return std::nullopt;
  return slash == 0 ? path.substr(0, 1) : path.substr(0, slash);
}

// A kind that is not listed falls to the default, so a newly added one has no subject until it is
// named here.
bool has_subject(ActivityKind kind) {
  switch (kind) {
    case ActivityKind::copy:
    case ActivityKind::cut:
    case ActivityKind::paste:
    case ActivityKind::move:
    case ActivityKind::del:
    case ActivityKind::del_sys:
    case ActivityKind::trash_back:
    case ActivityKind::extract:
    case ActivityKind::undo:
    case ActivityKind::newdir:
    case ActivityKind::rename:
    case ActivityKind::tag_add:
    case ActivityKind::tag_off:
    case ActivityKind::bm_add:
    case ActivityKind::locale_out: return true;
    default: return false;
  }
}

}  // namespace

std::optional<std::string_view> activity_entry_folder(const ActivityEntry& entry) {
  // A folder that is set but empty counts as unset, and the first name decides instead.
  if (entry.folder && !entry.folder->empty()) return std::string_view(*entry.folder);
  if (entry.names.empty()) return std::nullopt;
  return parent_folder(entry.names.front());
}

std::string_view activity_entry_label(const ActivityEntry& entry) {
  return entry.detail ? std::string_view(*entry.detail) : std::string_view();
}

std::optional<std::string_view> activity_entry_subject(const ActivityEntry& entry) {
  if (!has_subject(entry.kind)) return std::nullopt;
  return activity_entry_folder(entry);
}

}  // namespace quorin::store
