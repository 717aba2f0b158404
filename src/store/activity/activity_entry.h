#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::store {

// What an activity entry records, stored in activity.ini by its name. The
// order is the order of the names; the codes themselves are never stored.
enum class ActivityKind : std::uint8_t {
  copy, cut, paste, move, del, del_sys, del_perm, trash_back, extract, undo, newdir, rename,
  theme_out, theme_in, theme_bad, tag_add, rule_hide, rule_show, tag_off, tag_del, tag_clean, tag_import,
  bm_add, bm_del, recent_clear, locale_out,
  lay_save, lay_into, lay_back, lay_reload, lay_into_undo, lay_dup, lay_del, lay_del_active, lay_switch, lay_kept,
  lay_unnamed, lay_lock, lay_unlock,
  sys_install, sys_uninstall, sys_integ, sys_resync, eject, mem_gpu, mem_text, usercmd, usercmd_fail, pv_new,
  cfg_reset,
};

inline constexpr std::size_t kActivityKindCount = static_cast<std::size_t>(ActivityKind::cfg_reset) + 1;

std::string_view activity_kind_name(ActivityKind kind);
std::optional<ActivityKind> activity_kind_from_name(std::string_view name);

// Why the failed items of an operation failed. The code numbers are the ones
// the failure texts are keyed by; `os` carries the system's error number.
enum class FailureCode : std::int32_t {
  perm = 0,
  gone = 1,
  full = 2,
  toobig = 3,
  inuse = 4,
  ro = 5,
  longname = 6,
  timeout = 7,
  os = 8,
  inside = 9,  // a folder into itself or below itself
  deep = 10,   // a folder tree nested deeper than file jobs go
  changed = 11,  // undo left a copy the user changed since
};

struct FailureReason {
  FailureCode code = FailureCode::os;
  std::int32_t os_error = 0;  // meaningful for `os` only
  bool operator==(const FailureReason&) const = default;
};

// "perm", "gone", …, and "os:" with the number in decimal.
std::string failure_reason_word(FailureReason reason);
// The reverse; none for anything else ("os:" with a bad number included).
std::optional<FailureReason> failure_reason_from_word(std::string_view word);

inline constexpr std::size_t kActivityMaxNames = 12;

// One operation in the activity history.
struct ActivityEntry {
  std::vector<std::string> names;  // at most 12, in operation order
  std::optional<std::string> folder;
  std::optional<std::string> detail;  // the entry's own subject text (a name some kinds show)
  std::optional<FailureReason> reason;
  std::uint64_t id = 0;
  std::int64_t time = 0;  // Unix seconds
  std::uint64_t succeeded = 0;
  std::uint64_t failed = 0;
  std::uint64_t extra = 0;
  bool undone = false;
  bool seen = false;
  ActivityKind kind = ActivityKind::copy;
  bool operator==(const ActivityEntry&) const = default;
};

}  // namespace quorin::store
