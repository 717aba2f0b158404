/*
 * Turns a stored activity entry into the sentence shown for it, and holds helpers for shortening
 * paths and for local times. One switch on the entry's kind picks the message. What the succeeded,
 * failed and extra counts mean depends on that kind: a number of items in one, a plain yes-or-no
 * flag in another. Kinds with three outcomes go through by_count or pick_by_outcome, which rank
 * their conditions differently. Local days are found by shifting Unix seconds to local time first
 * and dividing afterwards.
 */
#include "ui/chrome/activity/activity_entry_text.h"

#include <cmath>

#include "fs/rows/time_texts.h"
#include "i18n/message_formatters.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/activity/activity_entry_places.h"
#include "store/page_reset/settings_page.h"

namespace quorin::ui {

namespace {

using i18n::TextId;
using store::ActivityKind;

std::string text(TextId id) { return std::string(i18n::tr(id)); }

// Operations that report how many items worked and how many failed: all
// worked, some failed, or none worked.
std::string by_count(std::uint64_t n, std::uint64_t f, std::string done, std::string partial, TextId failed) {
  // The failure count is tested first, so an operation with nothing done and nothing failed (0, 0)
  // reads as done. With n = 3 and f = 1 the partial text is used, and with n = 0 and f = 1 the
  // failed one.
  if (f == 0) return done;
  if (n > 0) return partial;
  return text(failed);
}

}  // namespace

std::string pick_by_outcome(bool succeeded, bool partial, std::string ok, std::string partial_text,
                            std::string failed) {
  // Lack of success outranks the partial flag: false with partial set still gives the failed text.
  // Unlike by_count, an entry with both counts at 0 therefore reads as failed here.
  if (!succeeded) return failed;
  return partial ? partial_text : ok;
}

std::string activity_entry_text(const store::ActivityEntry& e) {
  const std::uint64_t n = e.succeeded;
  const std::uint64_t f = e.failed;
  const std::uint64_t x = e.extra;
  const std::string name(store::activity_entry_label(e));
  switch (e.kind) {
    case ActivityKind::copy: return i18n::msg_toast_copied(n);
    case ActivityKind::cut: return i18n::msg_toast_cut(n);
    case ActivityKind::paste:
      return by_count(n, f, i18n::msg_toast_pasted(n), i18n::msg_toast_pasted_partial(n, f), TextId::toast_paste_failed);
    case ActivityKind::move:
      return by_count(n, f, i18n::msg_toast_moved(n), i18n::msg_toast_moved_partial(n, f), TextId::toast_move_failed);
    case ActivityKind::del: return i18n::msg_toast_deleted(n);
    case ActivityKind::del_sys: return i18n::msg_toast_deleted_to_system(n);
    case ActivityKind::del_perm: return i18n::msg_toast_deleted_permanently(n);
    case ActivityKind::trash_back: return i18n::msg_toast_trash_restored(n);
    case ActivityKind::extract:
      // Skipped items take precedence over failures. The total passed on is everything attempted:
      // 3 extracted, 1 failed and 2 skipped give 3 of 6 with 2 skipped, and the failure is not
      // mentioned separately.
      if (x > 0) return i18n::msg_toast_extracted_skipped(n, n + f + x, x);
      return by_count(n, f, i18n::msg_toast_extracted(n), i18n::msg_toast_extracted_partial(n, f),
                      TextId::toast_extract_failed);
    case ActivityKind::undo: return i18n::msg_toast_undone(n);
    case ActivityKind::newdir: return text(TextId::toast_new_folder);
    case ActivityKind::rename:
      return by_count(n, f, i18n::msg_toast_batch_renamed(n), i18n::msg_toast_batch_renamed_partial(n, f),
                      TextId::toast_batch_rename_failed);
    case ActivityKind::theme_out: return text(TextId::toast_theme_exported);
    case ActivityKind::theme_in: return i18n::msg_toast_theme_imported(n);
    case ActivityKind::theme_bad: return text(TextId::toast_theme_import_invalid);
    case ActivityKind::tag_add: return i18n::msg_toast_files_tagged(name, n);
    case ActivityKind::rule_hide: return i18n::msg_toast_rules_hidden(name, n);
    case ActivityKind::rule_show: return i18n::msg_toast_rules_unhidden(name);
    case ActivityKind::tag_off: return i18n::msg_toast_files_untagged(name, n);
    case ActivityKind::tag_del: return i18n::msg_toast_tag_deleted(name, x);
    case ActivityKind::tag_clean: return i18n::msg_toast_tags_cleaned(n);
    case ActivityKind::tag_import: return i18n::msg_toast_finder_tags_imported(x, n);
    case ActivityKind::bm_add: return i18n::msg_toast_dirs_bookmarked(n);
    case ActivityKind::bm_del: return i18n::msg_toast_bookmark_removed(name);
    case ActivityKind::recent_clear: return text(TextId::toast_recents_cleared);
    case ActivityKind::locale_out:
      return f == 0 ? i18n::msg_toast_locale_exported(n) : text(TextId::toast_locale_export_failed);
    case ActivityKind::lay_save: return i18n::msg_toast_layout_saved(name);
    case ActivityKind::lay_into: return i18n::msg_toast_layout_saved_into(name);
    case ActivityKind::lay_back: return i18n::msg_toast_layout_captured_back(name);
    case ActivityKind::lay_reload: return i18n::msg_toast_layout_reloaded(name);
    case ActivityKind::lay_into_undo: return text(TextId::toast_layout_save_into_undone);
    case ActivityKind::lay_dup: return i18n::msg_toast_layout_duplicated(name);
    case ActivityKind::lay_del: return i18n::msg_toast_layout_deleted(name, false);
    case ActivityKind::lay_del_active: return i18n::msg_toast_layout_deleted(name, true);
    case ActivityKind::lay_switch: return i18n::msg_toast_layout_switched(name);
    case ActivityKind::lay_kept: return i18n::msg_toast_layout_locked_kept(name);
    case ActivityKind::lay_unnamed: return text(TextId::toast_layout_unnamed_saved);
    case ActivityKind::lay_lock: return i18n::msg_toast_layout_locked(name);
    case ActivityKind::lay_unlock: return i18n::msg_toast_layout_unlocked(name);
    case ActivityKind::sys_install:
      // Here the counts act as flags: any nonzero n means the setup worked, and any nonzero f that
      // a part of it failed.
      return pick_by_outcome(n != 0, f != 0, text(TextId::toast_setup_ok), text(TextId::toast_setup_partial),
                             text(TextId::toast_setup_failed));
    case ActivityKind::sys_uninstall:
      return pick_by_outcome(n != 0, f != 0, text(TextId::toast_uninstall_ok), text(TextId::toast_uninstall_partial),
                             text(TextId::toast_uninstall_failed));
    case ActivityKind::sys_integ: return text(f != 0 ? TextId::toast_setup_failed : TextId::toast_setup_ok);
    case ActivityKind::sys_resync:
      // No failure is enough for the synced message, whatever n holds; n matters only for telling
      // a partial result from a failed one.
      if (f == 0) return i18n::msg_toast_post_update_synced(name);
      return text(n != 0 ? TextId::toast_setup_partial : TextId::toast_post_update_sync_failed);
    case ActivityKind::eject:
      return n != 0 ? i18n::msg_toast_volume_ejected(name) : i18n::msg_toast_volume_eject_failed(name);
    case ActivityKind::mem_gpu: return i18n::msg_toast_mem_gpu_cap(std::to_string(x));
    case ActivityKind::mem_text: return i18n::msg_toast_mem_text_cap(std::to_string(x));
    case ActivityKind::usercmd: return i18n::fill_placeholder(i18n::tr(TextId::act_usercmd_ran), "name", name);
    case ActivityKind::usercmd_fail: return i18n::msg_toast_usercmd_exit_failed(name, n);
    case ActivityKind::pv_new: return x == 1 ? i18n::msg_toast_pv_created_sd(name) : i18n::msg_toast_pv_created(name);
    case ActivityKind::cfg_reset: return store::settings_reset_text(name);
  }
  // Reached only for a value that matches no case. The switch has no default, so compilers that
  // warn about unhandled enumerators can point out a newly added kind.
  return {};
}

std::vector<std::string_view> path_components(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    // The loop takes one step past the last byte so that a final component without a trailing
    // slash is stored too. The size test must come first, since path[i] is out of range on that
    // step.
    if (i < path.size() && path[i] != '/') continue;
    // An empty piece comes from a leading, doubled or trailing slash and is dropped: "/a//b/"
    // gives "a" and "b". The views point into the caller's bytes and must not outlive them.
    if (i > start) parts.push_back(path.substr(start, i - start));
    start = i + 1;
  }
  return parts;
}

std::string shorten_path(std::string_view path, std::size_t k) {
  const std::vector<std::string_view> parts = path_components(path);
  const std::size_t m = parts.size();
  // Shortening has to leave out at least one component, so a path whose first and last k pieces
  // already cover everything is returned as it came.
  if (m < 2 || k + 1 >= m) return std::string(path);
  // For "/a/b/c/d" and k = 2 there are 4 components, so the last 2 are kept and the result is
  // "a/…/c/d". The lower bound raises a k of 0 to 1.
  const std::size_t keep = std::min(std::max<std::size_t>(k, 1), m - 2);
  std::string out(parts.front());
  out += "/…";
  for (std::size_t i = m - keep; i < m; ++i) {
    out += '/';
    out += parts[i];
  }
  return out;
}

std::string format_clock_time(std::int64_t seconds) {
  const fs::CivilTime t = fs::civil_from_secs(seconds);
  // Room for five characters and the terminating zero, with two bytes to spare.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02u:%02u", static_cast<unsigned>(t.hour), static_cast<unsigned>(t.minute));
  return buf;
}

std::int64_t to_local_time(std::int64_t unix_seconds) {
  return unix_seconds + fs::local_utc_offset_at(unix_seconds).value_or(0);
}

std::int64_t local_day(std::int64_t unix_seconds) {
  const std::int64_t local = to_local_time(unix_seconds);
  // Integer division rounds toward zero, which would put the last second before 1970 into day 0.
  // Adding 86399 to the negated value rounds away from zero instead: -1 gives -(86400 / 86400) =
  // -1, and -86400 also gives -1.
  return local >= 0 ? local / 86400 : -((-local + 86399) / 86400);
}

}  // namespace quorin::ui
