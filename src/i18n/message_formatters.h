#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "i18n/text_id.h"

namespace quorin::i18n {

// Finished UI sentences in the current language, one formatter per message
// that several places show, named msg_ + the key of its text. Counts are
// written as plain decimal numbers; text arguments are inserted unchanged.

std::string msg_hidepat_in(std::string_view folder);
std::string msg_ctxmenu_search_hint(std::string_view key);
std::string msg_tip_pane_badge(std::uint64_t number);
std::string msg_fail_why_suffix(std::string_view reason);
std::string msg_toast_pv_created(std::string_view group);
std::string msg_toast_pv_created_sd(std::string_view group);
std::string msg_term_start_failed(std::string_view error);
std::string msg_toast_mem_gpu_cap(std::string_view budget);
std::string msg_toast_mem_text_cap(std::string_view budget);
std::string msg_toast_settings_reset(std::string_view page);
std::string msg_toast_post_update_synced(std::string_view version);

std::string msg_toast_layout_saved(std::string_view name);
std::string msg_toast_layout_locked(std::string_view name);
std::string msg_toast_rules_unhidden(std::string_view name);
std::string msg_toast_volume_ejected(std::string_view name);
std::string msg_toast_layout_reloaded(std::string_view name);
std::string msg_toast_layout_switched(std::string_view name);
std::string msg_toast_layout_unlocked(std::string_view name);
std::string msg_toast_bookmark_removed(std::string_view name);
std::string msg_toast_layout_duplicated(std::string_view name);
std::string msg_toast_layout_saved_into(std::string_view name);
std::string msg_toast_layout_locked_kept(std::string_view name);
std::string msg_toast_volume_eject_failed(std::string_view name);
std::string msg_toast_layout_captured_back(std::string_view name);
// was_active picks the text for deleting the window's active layout.
std::string msg_toast_layout_deleted(std::string_view name, bool was_active);

std::string msg_toast_moved_partial(std::uint64_t succeeded, std::uint64_t failed);
std::string msg_toast_pasted_partial(std::uint64_t succeeded, std::uint64_t failed);
std::string msg_toast_extracted_partial(std::uint64_t succeeded, std::uint64_t failed);
// An extraction that passed over links, devices, FIFOs or sockets: `total`
// counts every item, the skipped ones and failed ones included.
std::string msg_toast_extracted_skipped(std::uint64_t done, std::uint64_t total, std::uint64_t skipped);
std::string msg_toast_batch_renamed_partial(std::uint64_t succeeded, std::uint64_t failed);
std::string msg_toast_finder_tags_imported(std::uint64_t tags, std::uint64_t files);
// size_text is the free space as the byte-size formatter writes it; that
// formatter lives in a layer above this one.
std::string msg_sidebar_storage_free(std::string_view size_text);

// Counted messages: the form for the count, with {n} filled.
std::string msg_toast_moved(std::uint64_t count);
std::string msg_toast_copied(std::uint64_t count);
std::string msg_toast_pasted(std::uint64_t count);
std::string msg_toast_undone(std::uint64_t count);
std::string msg_toast_deleted(std::uint64_t count);
std::string msg_toast_extracted(std::uint64_t count);
std::string msg_ctxmenu_n_selected(std::uint64_t count);
std::string msg_toast_batch_renamed(std::uint64_t count);
std::string msg_toast_theme_imported(std::uint64_t count);
std::string msg_toast_trash_restored(std::uint64_t count);
std::string msg_toast_dirs_bookmarked(std::uint64_t count);
std::string msg_toast_locale_exported(std::uint64_t count);
std::string msg_toast_deleted_to_system(std::uint64_t count);
std::string msg_toast_deleted_permanently(std::uint64_t count);
std::string msg_toast_cut(std::uint64_t count);
std::string msg_toast_files_tagged(std::string_view name, std::uint64_t count);
std::string msg_toast_files_untagged(std::string_view name, std::uint64_t count);
std::string msg_toast_rules_hidden(std::string_view name, std::uint64_t count);
std::string msg_transfer_pill(std::uint64_t tasks, std::string_view speed);

// A tag deleted from no file, or from some files.
std::string msg_toast_tag_deleted(std::string_view name, std::uint64_t files);
// No stale references, or the counted clean-up.
std::string msg_toast_tags_cleaned(std::uint64_t count);
// One failed process, or several.
std::string msg_toast_usercmd_exit_failed(std::string_view name, std::uint64_t processes);
// The footer's filter label; plus marks the total as a lower bound, and a
// checked count above 0 prefixes it with the number of checked items.
std::string msg_footer_filter(std::uint64_t total, bool plus, std::uint64_t checked);

// The text of a tag colour's name (0-6); any other index gives the untitled
// tag text.
TextId tag_color_text(std::uint8_t index);
// The name of a tag colour (0-6) in the UI language; any other index gives
// the untitled tag text.
std::string_view tag_color_name(std::uint8_t index);
// The name of a drop action: 0 copy, 1 move, 2 ask.
std::string_view drag_action_text(std::uint8_t action);

}  // namespace quorin::i18n
