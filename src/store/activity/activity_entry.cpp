/*
 * Converts activity kinds and failure reasons to the short words used for them in text, and back.
 * Both directions read the same tables, where a position is the enum's numeric value, so the order
 * of a table must follow its enum. An unknown word gives no value, which leaves the decision to
 * the caller.
 */
#include "store/activity/activity_entry.h"

#include <charconv>

namespace quorin::store {
namespace {

// A new kind needs its name at the matching position. Too many names do not compile, but a missing
// one leaves an empty name at the end and shifts those after the gap.
constexpr std::array<std::string_view, kActivityKindCount> kKindNames = {
    "copy",         "cut",          "paste",       "move",          "del",        "del_sys",      "del_perm",
    "trash_back",   "extract",      "undo",        "newdir",        "rename",     "theme_out",    "theme_in",
    "theme_bad",    "tag_add",      "rule_hide",   "rule_show",     "tag_off",    "tag_del",      "tag_clean",
    "tag_import",   "bm_add",       "bm_del",      "recent_clear",  "locale_out", "lay_save",     "lay_into",
    "lay_back",     "lay_reload",   "lay_into_undo", "lay_dup",     "lay_del",    "lay_del_active", "lay_switch",
    "lay_kept",     "lay_unnamed",  "lay_lock",    "lay_unlock",    "sys_install", "sys_uninstall", "sys_integ",
    "sys_resync",   "eject",        "mem_gpu",     "mem_text",      "usercmd",    "usercmd_fail", "pv_new",
    "cfg_reset",
};

// By code; `os` has no word of its own (it is written with its number).
constexpr std::array<std::string_view, 12> kReasonWords = {"perm",     "gone",    "full", "toobig", "inuse", "ro",
                                                           "longname", "timeout", "",     "inside", "deep",  "changed"};

constexpr std::string_view kOsPrefix = "os:";

}  // namespace

// No range check: the kind must be below kActivityKindCount.
std::string_view activity_kind_name(ActivityKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<ActivityKind> activity_kind_from_name(std::string_view name) {
  for (std::size_t i = 0; i < kKindNames.size(); ++i) {
    if (kKindNames[i] == name) return static_cast<ActivityKind>(i);
  }
  return std::nullopt;
}

// An os reason with error 13 becomes "os:13". A code beyond the table is written in this form too,
// which avoids reading past its end.
std::string failure_reason_word(FailureReason reason) {
  const auto index = static_cast<std::size_t>(reason.code);
  if (reason.code != FailureCode::os && index < kReasonWords.size()) return std::string(kReasonWords[index]);
  return std::string(kOsPrefix) + std::to_string(reason.os_error);
}

std::optional<FailureReason> failure_reason_from_word(std::string_view word) {
  for (std::size_t i = 0; i < kReasonWords.size(); ++i) {
    // The empty slot belongs to os and is skipped, so an empty word does not match it.
    if (!kReasonWords[i].empty() && kReasonWords[i] == word) return FailureReason{.code = static_cast<FailureCode>(i)};
  }
  if (!word.starts_with(kOsPrefix)) return std::nullopt;
  const std::string_view number = word.substr(kOsPrefix.size());
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole rest must be one number that fits 32 bits: "os:13" is accepted, while "os:",
  // "os:13x" and an overflowing number are refused.
  if (error != std::errc{} || end != number.data() + number.size() || number.empty()) return std::nullopt;
  return FailureReason{.code = FailureCode::os, .os_error = value};
}

}  // namespace quorin::store
