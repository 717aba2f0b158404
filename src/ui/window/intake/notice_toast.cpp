/*
 * Turns the record of a finished activity into the toast a window shows: its colour kind, message,
 * optional button and whether a go-to button may be added. notice_toast asks message_of, which
 * picks a group function by activity kind; that function chooses text by the succeeded and failed
 * counts, and the failure reason is appended last. An empty result means that nothing is shown.
 * Settings resets also tie their button to an activity entry, which is_stale_settings_reset_undo
 * later uses to tell whether the Undo still applies.
 */
#include "ui/window/intake/notice_toast.h"

#include "i18n/message_formatters.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/failure_reason.h"
#include "store/page_reset/settings_page.h"
#include "store/page_reset/settings_reset_slot.h"

namespace quorin::ui {
namespace {

using i18n::TextId;
using store::ActivityKind;

std::string text(TextId id) { return std::string(i18n::tr(id)); }

// The count is used twice: it selects the plural form and then replaces the placeholder "n" in the
// chosen text.
std::string notice_count_text(i18n::PluralTextId id, std::uint64_t count) {
  return i18n::fill_placeholder(i18n::tr_plural(id, count), "n", std::to_string(count));
}

// For texts that carry both counts under the placeholder names "ok" and "fail"; a translation has
// to keep these names for the numbers to appear.
std::string ok_fail(TextId id, std::uint64_t succeeded, std::uint64_t failed) {
  return i18n::format_placeholders(i18n::tr(id),
                                   {{"ok", std::to_string(succeeded)}, {"fail", std::to_string(failed)}});
}

// Sets no entry on the button. Only settings_reset_toast does, which is how
// is_stale_settings_reset_undo tells its buttons from these.
ToastButton button(TextId label, std::uint8_t action) { return ToastButton{action, text(label)}; }
ToastButton undo_button(std::uint8_t action) { return button(TextId::activity_undo, action); }

// Starts with offers_go_to false; paste and move switch it on afterwards.
NoticeToast toast(ToastKind kind, std::string message, std::optional<ToastButton> b = {}) {
  return NoticeToast{kind, std::move(message), std::move(b), false};
}

// Operations that either all worked, all failed or partly failed.
NoticeToast by_outcome(std::uint64_t ok, std::uint64_t fail, std::string done, TextId failed, std::string partial) {
  // Failures are tested first, so a notice with both counts at 0 reads as done. With 3 done and 0
  // failed the toast is the Accent one, 0 and 2 give the general error, and 3 and 2 give the
  // partial text, also as an error.
  if (fail == 0) return toast(ToastKind::Accent, std::move(done));
  if (ok == 0) return toast(ToastKind::Error, text(failed));
  return toast(ToastKind::Error, std::move(partial));
}

// Deletions and restores: nothing done is an error, else a plain notice.
NoticeToast done_or_failed(std::uint64_t ok, TextId failed, ToastKind done_kind, std::string done,
                           std::optional<ToastButton> b = {}) {
  // The button is dropped here, since with nothing done there is nothing to undo. Callers can
  // therefore pass one without checking the count.
  if (ok == 0) return toast(ToastKind::Error, text(failed));
  // The failed count is not a parameter: 3 deleted and 1 failed still gives the done message for
  // 3.
  return toast(done_kind, std::move(done), std::move(b));
}

// Installs and their undoing: none worked, all worked, some worked.
NoticeToast setup_outcome(std::uint64_t ok, std::uint64_t fail, TextId failed, TextId done, TextId partial) {
  // Successes are tested first, the reverse of by_outcome, so both counts at 0 read as failed. A
  // mixed result is Neutral here, not an error.
  if (ok == 0) return toast(ToastKind::Error, text(failed));
  if (fail == 0) return toast(ToastKind::Accent, text(done));
  return toast(ToastKind::Neutral, text(partial));
}

// The Undo is offered only while the undo slot holds this reset's snapshot.
NoticeToast settings_reset_toast(const ops::ActivityNotice& n) {
  // The notice's detail carries the key of the settings page; without one the key is empty.
  const std::string key = n.detail.value_or(std::string());
  NoticeToast shown = toast(ToastKind::Neutral, store::settings_reset_text(key));
  const std::optional<std::uint8_t> page = store::settings_page_by_key(key);
  // All three must hold: the key names a page, the notice has an entry, and the undo slot still
  // belongs to that entry and key. Otherwise the toast appears without a button.
  if (page && n.entry && store::settings_reset_undo_offered(*n.entry, key)) {
    // The page number serves as the button's action, and the entry goes along so that
    // is_stale_settings_reset_undo can repeat the same check once the toast is on screen.
    shown.button = ToastButton{*page, text(TextId::activity_undo), *n.entry};
  }
  return shown;
}

// File jobs: copies, moves, deletions, restores, extraction, undo, new
// folders and renames.
std::optional<NoticeToast> file_job_toast(const ops::ActivityNotice& n) {
  const std::uint64_t ok = n.succeeded;
  const std::uint64_t fail = n.failed;
  switch (n.kind) {
    // Copy and cut ignore the failed count and report only how many items were taken.
    case ActivityKind::copy: return toast(ToastKind::Accent, i18n::msg_toast_copied(ok));
    case ActivityKind::cut: return toast(ToastKind::Neutral, i18n::msg_toast_cut(ok));
    case ActivityKind::paste: {
      NoticeToast t = by_outcome(ok, fail, i18n::msg_toast_pasted(ok), TextId::toast_paste_failed,
                                 i18n::msg_toast_pasted_partial(ok, fail));
      // Set whatever the outcome, so a failed paste offers it too; show_activity_notices then asks
      // the window for the actual button.
      t.offers_go_to = true;
      return t;
    }
    case ActivityKind::move: {
      NoticeToast t = by_outcome(ok, fail, i18n::msg_toast_moved(ok), TextId::toast_move_failed,
                                 i18n::msg_toast_moved_partial(ok, fail));
      t.offers_go_to = true;
      return t;
    }
    // Of the three deletions only this one carries an Undo.
    case ActivityKind::del:
      return done_or_failed(ok, TextId::toast_delete_failed, ToastKind::Neutral, i18n::msg_toast_deleted(ok),
                            undo_button(toast_action::kUndoFileOperation));
    case ActivityKind::del_sys:
      return done_or_failed(ok, TextId::toast_delete_failed, ToastKind::Neutral,
                            i18n::msg_toast_deleted_to_system(ok));
    case ActivityKind::del_perm:
      return done_or_failed(ok, TextId::toast_delete_failed, ToastKind::Neutral,
                            i18n::msg_toast_deleted_permanently(ok));
    case ActivityKind::trash_back:
      return done_or_failed(ok, TextId::toast_trash_restore_failed, ToastKind::Accent,
                            i18n::msg_toast_trash_restored(ok));
    case ActivityKind::extract:
      // Special files passed over are always said; with nothing extracted or
      // something failed that is an error.
      if (n.extra > 0) {
        // The total counts every item seen: 5 extracted, 1 failed and 2 passed over make 8, shown
        // as an error. With 5, 0 and 2 the total is 7 and the toast is Neutral.
        return toast(ok == 0 || fail > 0 ? ToastKind::Error : ToastKind::Neutral,
                     i18n::msg_toast_extracted_skipped(ok, ok + fail + n.extra, n.extra));
      }
      // Reached only when nothing was passed over, so the two counts cover the whole job.
      return by_outcome(ok, fail, i18n::msg_toast_extracted(ok), TextId::toast_extract_failed,
                        i18n::msg_toast_extracted_partial(ok, fail));
    case ActivityKind::undo:
      return by_outcome(ok, fail, i18n::msg_toast_undone(ok), TextId::toast_undo_failed,
                        ok_fail(TextId::toast_undone_partial, ok, fail));
    case ActivityKind::newdir:
      return done_or_failed(ok, TextId::toast_new_folder_failed, ToastKind::Accent, text(TextId::toast_new_folder));
    case ActivityKind::rename: {
      NoticeToast t = by_outcome(ok, fail, i18n::msg_toast_batch_renamed(ok), TextId::toast_batch_rename_failed,
                                 i18n::msg_toast_batch_renamed_partial(ok, fail));
      // A partly failed rename keeps its Undo for the items that were renamed; without any success
      // there is no button.
      if (ok > 0) t.button = undo_button(toast_action::kUndoFileOperation);
      return t;
    }
    default:
      // Not reached through message_of, which passes on only the kinds handled above.
      return std::nullopt;
  }
}

// Changes to the stores: themes, tags, hide rules, bookmarks, recents and
// language files.
std::optional<NoticeToast> store_change_toast(const ops::ActivityNotice& n) {
  const std::uint64_t ok = n.succeeded;
  const std::uint64_t fail = n.failed;
  // Most messages below name the tag, rule or bookmark from the detail; a notice without one
  // leaves the name empty.
  const std::string name = n.detail.value_or(std::string());
  switch (n.kind) {
    case ActivityKind::theme_out: return toast(ToastKind::Accent, text(TextId::toast_theme_exported));
    case ActivityKind::theme_in: return toast(ToastKind::Accent, i18n::msg_toast_theme_imported(ok));
    case ActivityKind::theme_bad: return toast(ToastKind::Error, text(TextId::toast_theme_import_invalid));
    case ActivityKind::tag_add: return toast(ToastKind::Accent, i18n::msg_toast_files_tagged(name, ok));
    // Hiding and showing share one undo action, so the button itself does not say which of the two
    // it reverses.
    case ActivityKind::rule_hide:
      return toast(ToastKind::Neutral, i18n::msg_toast_rules_hidden(name, ok), undo_button(toast_action::kUndoHideRules));
    case ActivityKind::rule_show:
      return toast(ToastKind::Neutral, i18n::msg_toast_rules_unhidden(name), undo_button(toast_action::kUndoHideRules));
    case ActivityKind::tag_off: return toast(ToastKind::Neutral, i18n::msg_toast_files_untagged(name, ok));
    case ActivityKind::tag_del:
      // The number shown comes from `extra`, not from the succeeded count.
      return toast(ToastKind::Neutral, i18n::msg_toast_tag_deleted(name, n.extra), undo_button(toast_action::kUndoTagDelete));
    case ActivityKind::tag_clean: return toast(ToastKind::Accent, i18n::msg_toast_tags_cleaned(ok));
    case ActivityKind::tag_import:
      // Two numbers are shown, `extra` first and the succeeded count second; swapping them would
      // still compile.
      return toast(ToastKind::Accent, i18n::msg_toast_finder_tags_imported(n.extra, ok),
                   undo_button(toast_action::kUndoTagImport));
    case ActivityKind::bm_add: return toast(ToastKind::Accent, i18n::msg_toast_dirs_bookmarked(ok));
    case ActivityKind::bm_del:
      return toast(ToastKind::Neutral, i18n::msg_toast_bookmark_removed(name), undo_button(toast_action::kUndoBookmarkRemove));
    case ActivityKind::recent_clear: return toast(ToastKind::Accent, text(TextId::toast_recents_cleared));
    case ActivityKind::locale_out:
      // A single failure makes the whole export an error and leaves out the folder button, even if
      // other files were written.
      if (fail > 0) return toast(ToastKind::Error, text(TextId::toast_locale_export_failed));
      return toast(ToastKind::Accent, i18n::msg_toast_locale_exported(ok),
                   button(TextId::toast_open_folder, toast_action::kOpenLanguageFolder));
    default:
      return std::nullopt;
  }
}

// Saved layouts.
std::optional<NoticeToast> layout_toast(const ops::ActivityNotice& n) {
  const std::string name = n.detail.value_or(std::string());
  switch (n.kind) {
    case ActivityKind::lay_save: return toast(ToastKind::Neutral, i18n::msg_toast_layout_saved(name));
    // Both ways of saving over an existing layout, this one and lay_back, use the same undo
    // action.
    case ActivityKind::lay_into:
      return toast(ToastKind::Neutral, i18n::msg_toast_layout_saved_into(name), undo_button(toast_action::kUndoLayoutSave));
    case ActivityKind::lay_back:
      return toast(ToastKind::Neutral, i18n::msg_toast_layout_captured_back(name),
                   undo_button(toast_action::kUndoLayoutSave));
    case ActivityKind::lay_reload: return toast(ToastKind::Neutral, i18n::msg_toast_layout_reloaded(name));
    case ActivityKind::lay_into_undo: return toast(ToastKind::Neutral, text(TextId::toast_layout_save_into_undone));
    case ActivityKind::lay_dup: return toast(ToastKind::Neutral, i18n::msg_toast_layout_duplicated(name));
    // The flag is the only difference from lay_del_active: it selects the wording for a layout
    // that was not the active one.
    case ActivityKind::lay_del: return toast(ToastKind::Neutral, i18n::msg_toast_layout_deleted(name, false));
    case ActivityKind::lay_del_active: return toast(ToastKind::Neutral, i18n::msg_toast_layout_deleted(name, true));
    case ActivityKind::lay_switch: return toast(ToastKind::Neutral, i18n::msg_toast_layout_switched(name));
    case ActivityKind::lay_kept: return toast(ToastKind::Neutral, i18n::msg_toast_layout_locked_kept(name));
    case ActivityKind::lay_unnamed: return toast(ToastKind::Neutral, text(TextId::toast_layout_unnamed_saved));
    case ActivityKind::lay_lock: return toast(ToastKind::Neutral, i18n::msg_toast_layout_locked(name));
    case ActivityKind::lay_unlock: return toast(ToastKind::Neutral, i18n::msg_toast_layout_unlocked(name));
    default:
      return std::nullopt;
  }
}

// System set-up, volumes, memory caps, user commands, preview tabs and
// settings resets.
std::optional<NoticeToast> system_toast(const ops::ActivityNotice& n) {
  const std::uint64_t ok = n.succeeded;
  const std::uint64_t fail = n.failed;
  const std::string name = n.detail.value_or(std::string());
  switch (n.kind) {
    case ActivityKind::sys_install:
      return setup_outcome(ok, fail, TextId::toast_setup_failed, TextId::toast_setup_ok, TextId::toast_setup_partial);
    case ActivityKind::sys_uninstall:
      return setup_outcome(ok, fail, TextId::toast_uninstall_failed, TextId::toast_uninstall_ok,
                           TextId::toast_uninstall_partial);
    case ActivityKind::sys_integ:
      // Success stays silent: the empty result makes show_activity_notices skip the notice. A
      // failure borrows the general set-up text.
      if (fail == 0) return std::nullopt;
      return toast(ToastKind::Error, text(TextId::toast_setup_failed));
    case ActivityKind::sys_resync:
      // Failures are tested first here, unlike in setup_outcome, so a sync with both counts at 0
      // reads as synced.
      if (fail == 0) return toast(ToastKind::Accent, i18n::msg_toast_post_update_synced(name));
      if (ok == 0) return toast(ToastKind::Error, text(TextId::toast_post_update_sync_failed));
      return toast(ToastKind::Neutral, text(TextId::toast_setup_partial));
    case ActivityKind::eject:
      if (ok == 0) return toast(ToastKind::Error, i18n::msg_toast_volume_eject_failed(name));
      return toast(ToastKind::Accent, i18n::msg_toast_volume_ejected(name));
    case ActivityKind::mem_gpu:
      // The cap to show travels in `extra`; the message takes it as text.
      return toast(ToastKind::Neutral, i18n::msg_toast_mem_gpu_cap(std::to_string(n.extra)),
                   button(TextId::toast_open_settings, toast_action::kOpenSettings));
    case ActivityKind::mem_text:
      return toast(ToastKind::Neutral, i18n::msg_toast_mem_text_cap(std::to_string(n.extra)),
                   button(TextId::toast_open_settings, toast_action::kOpenSettings));
    case ActivityKind::usercmd:
      // The error names the command, while the success message gives only the number started.
      if (ok == 0) return toast(ToastKind::Error, i18n::fill_placeholder(i18n::tr(TextId::toast_usercmd_failed), "name", name));
      return toast(ToastKind::Accent, notice_count_text(i18n::PluralTextId::toast_usercmd_started, ok));
    case ActivityKind::usercmd_fail: return toast(ToastKind::Error, i18n::msg_toast_usercmd_exit_failed(name, ok));
    case ActivityKind::pv_new:
      // Only the value 1 gives the variant with an Undo; any other value gets the plain Accent
      // message.
      if (n.extra == 1) {
        return toast(ToastKind::Neutral, i18n::msg_toast_pv_created_sd(name), undo_button(toast_action::kUndoPreviewTab));
      }
      return toast(ToastKind::Accent, i18n::msg_toast_pv_created(name));
    case ActivityKind::cfg_reset: return settings_reset_toast(n);
    default:
      return std::nullopt;
  }
}

// A new kind needs a case both here and in its group function. Missing here, it never reaches the
// group; missing there, it falls to that function's default. Either way no toast appears.
std::optional<NoticeToast> message_of(const ops::ActivityNotice& n) {
  switch (n.kind) {
    case ActivityKind::copy: case ActivityKind::cut: case ActivityKind::paste: case ActivityKind::move:
    case ActivityKind::del: case ActivityKind::del_sys: case ActivityKind::del_perm: case ActivityKind::trash_back:
    case ActivityKind::extract: case ActivityKind::undo: case ActivityKind::newdir: case ActivityKind::rename:
      return file_job_toast(n);
    case ActivityKind::theme_out: case ActivityKind::theme_in: case ActivityKind::theme_bad:
    case ActivityKind::tag_add: case ActivityKind::rule_hide: case ActivityKind::rule_show:
    case ActivityKind::tag_off: case ActivityKind::tag_del: case ActivityKind::tag_clean:
    case ActivityKind::tag_import: case ActivityKind::bm_add: case ActivityKind::bm_del:
    case ActivityKind::recent_clear: case ActivityKind::locale_out:
      return store_change_toast(n);
    case ActivityKind::lay_save: case ActivityKind::lay_into: case ActivityKind::lay_back:
    case ActivityKind::lay_reload: case ActivityKind::lay_into_undo: case ActivityKind::lay_dup:
    case ActivityKind::lay_del: case ActivityKind::lay_del_active: case ActivityKind::lay_switch:
    case ActivityKind::lay_kept: case ActivityKind::lay_unnamed: case ActivityKind::lay_lock:
    case ActivityKind::lay_unlock:
      return layout_toast(n);
    case ActivityKind::sys_install: case ActivityKind::sys_uninstall: case ActivityKind::sys_integ:
    case ActivityKind::sys_resync: case ActivityKind::eject: case ActivityKind::mem_gpu:
    case ActivityKind::mem_text: case ActivityKind::usercmd: case ActivityKind::usercmd_fail:
    case ActivityKind::pv_new: case ActivityKind::cfg_reset:
      return system_toast(n);
  }
  // Kinds without a case above end here and show nothing.
  return std::nullopt;
}

}  // namespace

std::optional<NoticeToast> notice_toast(const ops::ActivityNotice& notice) {
  std::optional<NoticeToast> shown = message_of(notice);
  // Appended whatever the toast's kind, so a partial result explains its failures as well. A
  // notice that shows nothing stays empty even when it has a reason.
  if (shown && notice.reason) shown->message += i18n::msg_fail_why_suffix(ops::failure_reason_text(*notice.reason));
  return shown;
}

// Serves as the test that withdraw_stale_reset_undos applies to toast buttons.
bool is_stale_settings_reset_undo(const ToastButton& button) {
  // Turns the action back into the page key, the reverse of the lookup in settings_reset_toast;
  // the two lookups must agree for the check to match.
  const std::optional<std::string_view> key = store::settings_page_key(button.action);
  // A button without an entry is never stale, even if its action number equals that of a page.
  // That keeps the other Undo buttons in place when a newer reset takes the slot.
  return key && button.entry && !store::settings_reset_undo_offered(*button.entry, *key);
}

}  // namespace quorin::ui
