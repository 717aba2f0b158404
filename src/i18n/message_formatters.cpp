/*
 * Builds finished sentences in two steps: look up a text in the current language, then put the
 * arguments in place of its {name} marks. Texts with one wording go through tr, while counted ones
 * go through tr_plural, which picks the form by the number. Four helpers cover the common shapes,
 * and the one-line functions only bind a text id to the placeholder name its text uses. The
 * language is read at each call, so a string built earlier keeps its old language after a switch.
 * The tag colour and drop action functions at the end return an id or a view instead of a new
 * string.
 */
#include "i18n/message_formatters.h"

#include <array>

#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"

namespace quorin::i18n {
namespace {

// The name has to equal the one between the braces of the text exactly. On a mismatch nothing
// fails: the placeholder stays visible in the sentence and the value is dropped. This holds for
// translated texts too.
std::string fill(TextId id, std::string_view name, std::string_view value) {
  return fill_placeholder(tr(id), name, value);
}

// The count is used twice, once to choose the form and once as the digits for {n}. A form without
// {n} is fine, it just shows no number.
std::string counted(PluralTextId id, std::uint64_t count) {
  return fill_placeholder(tr_plural(id, count), "n", std::to_string(count));
}

// Only the count affects the form; the name is inserted as it is. The std::to_string temporaries
// behind the pairs live until the full expression ends, which covers the call. Keeping the pairs
// in a variable would leave their views dangling.
std::string named_count(PluralTextId id, std::string_view name, std::uint64_t count) {
  return format_placeholders(tr_plural(id, count), {{"name", name}, {"n", std::to_string(count)}});
}

// Uses tr, not tr_plural, so the wording stays the same whatever the two numbers are: 1 and 5 read
// alike, and a zero is printed as 0.
std::string ok_fail(TextId id, std::uint64_t succeeded, std::uint64_t failed) {
  return format_placeholders(tr(id), {{"ok", std::to_string(succeeded)}, {"fail", std::to_string(failed)}});
}

}  // namespace

std::string msg_hidepat_in(std::string_view folder) { return fill(TextId::hidepat_in, "folder", folder); }
std::string msg_ctxmenu_search_hint(std::string_view key) {
  return fill(TextId::ctxmenu_search_hint, "key", key);
}
std::string msg_tip_pane_badge(std::uint64_t number) {
  return fill(TextId::tip_pane_badge, "n", std::to_string(number));
}
std::string msg_fail_why_suffix(std::string_view reason) { return fill(TextId::fail_why_suffix, "why", reason); }
// Here {n} takes a ready-made text, not a count, so no plural form is chosen.
std::string msg_toast_pv_created(std::string_view group) { return fill(TextId::toast_pv_created, "n", group); }
std::string msg_toast_pv_created_sd(std::string_view group) { return fill(TextId::toast_pv_created_sd, "n", group); }
std::string msg_term_start_failed(std::string_view error) { return fill(TextId::term_start_failed, "err", error); }
// The caller passes the budget as text already; no unit conversion or rounding happens here,
// although the placeholder is called mb.
std::string msg_toast_mem_gpu_cap(std::string_view budget) { return fill(TextId::toast_mem_gpu_cap, "mb", budget); }
std::string msg_toast_mem_text_cap(std::string_view budget) { return fill(TextId::toast_mem_text_cap, "mb", budget); }
std::string msg_toast_settings_reset(std::string_view page) { return fill(TextId::toast_settings_reset, "page", page); }
std::string msg_toast_post_update_synced(std::string_view version) {
  return fill(TextId::toast_post_update_synced, "version", version);
}

std::string msg_toast_layout_saved(std::string_view name) { return fill(TextId::toast_layout_saved, "name", name); }
std::string msg_toast_layout_locked(std::string_view name) { return fill(TextId::toast_layout_locked, "name", name); }
std::string msg_toast_rules_unhidden(std::string_view name) { return fill(TextId::toast_rules_unhidden, "name", name); }
std::string msg_toast_volume_ejected(std::string_view name) { return fill(TextId::toast_volume_ejected, "name", name); }
std::string msg_toast_layout_reloaded(std::string_view name) {
  return fill(TextId::toast_layout_reloaded, "name", name);
}
std::string msg_toast_layout_switched(std::string_view name) {
  return fill(TextId::toast_layout_switched, "name", name);
}
std::string msg_toast_layout_unlocked(std::string_view name) {
  return fill(TextId::toast_layout_unlocked, "name", name);
}
std::string msg_toast_bookmark_removed(std::string_view name) {
  return fill(TextId::toast_bookmark_removed, "name", name);
}
std::string msg_toast_layout_duplicated(std::string_view name) {
  return fill(TextId::toast_layout_duplicated, "name", name);
}
std::string msg_toast_layout_saved_into(std::string_view name) {
  return fill(TextId::toast_layout_saved_into, "name", name);
}
std::string msg_toast_layout_locked_kept(std::string_view name) {
  return fill(TextId::toast_layout_locked_kept, "name", name);
}
std::string msg_toast_volume_eject_failed(std::string_view name) {
  return fill(TextId::toast_volume_eject_failed, "name", name);
}
std::string msg_toast_layout_captured_back(std::string_view name) {
  return fill(TextId::toast_layout_captured_back, "name", name);
}
// The flag only swaps the text id. Both texts receive the same {name}, so a translation of either
// one can use it.
std::string msg_toast_layout_deleted(std::string_view name, bool was_active) {
  return fill(was_active ? TextId::toast_layout_deleted_active : TextId::toast_layout_deleted, "name", name);
}

std::string msg_toast_moved_partial(std::uint64_t succeeded, std::uint64_t failed) {
  return ok_fail(TextId::toast_moved_partial, succeeded, failed);
}
std::string msg_toast_pasted_partial(std::uint64_t succeeded, std::uint64_t failed) {
  return ok_fail(TextId::toast_pasted_partial, succeeded, failed);
}
std::string msg_toast_extracted_partial(std::uint64_t succeeded, std::uint64_t failed) {
  return ok_fail(TextId::toast_extracted_partial, succeeded, failed);
}
// The three numbers are printed as given, with no check that they add up. With done 7, total 10
// and skipped 2, the one failed item is not mentioned separately.
std::string msg_toast_extracted_skipped(std::uint64_t done, std::uint64_t total, std::uint64_t skipped) {
  return format_placeholders(tr(TextId::toast_extracted_skipped), {{"done", std::to_string(done)},
                                                                   {"total", std::to_string(total)},
                                                                   {"skipped", std::to_string(skipped)}});
}
std::string msg_toast_batch_renamed_partial(std::uint64_t succeeded, std::uint64_t failed) {
  return ok_fail(TextId::toast_batch_renamed_partial, succeeded, failed);
}
// Two counts: the sentence takes its form from the tag count, and the file
// count comes in as its own counted phrase, so each noun agrees with its
// number and every language keeps its word order.
std::string msg_toast_finder_tags_imported(std::uint64_t tags, std::uint64_t files) {
  // The file phrase is completed first and then inserted as a plain value. In English, 1 tag and 3
  // files give the one form outside and the other form inside.
  return format_placeholders(tr_plural(PluralTextId::toast_finder_tags_imported, tags),
                             {{"tags", std::to_string(tags)},
                              {"files", counted(PluralTextId::toast_finder_tags_files, files)}});
}
std::string msg_sidebar_storage_free(std::string_view size_text) {
  return fill(TextId::sidebar_storage_free, "size", size_text);
}

// From here on the count picks the form through the plural rule of the current language. Zero gets
// no special text: in English it takes the other form.
std::string msg_toast_moved(std::uint64_t count) { return counted(PluralTextId::toast_moved, count); }
std::string msg_toast_copied(std::uint64_t count) { return counted(PluralTextId::toast_copied, count); }
std::string msg_toast_pasted(std::uint64_t count) { return counted(PluralTextId::toast_pasted, count); }
std::string msg_toast_undone(std::uint64_t count) { return counted(PluralTextId::toast_undone, count); }
std::string msg_toast_deleted(std::uint64_t count) { return counted(PluralTextId::toast_deleted, count); }
std::string msg_toast_extracted(std::uint64_t count) { return counted(PluralTextId::toast_extracted, count); }
std::string msg_ctxmenu_n_selected(std::uint64_t count) { return counted(PluralTextId::ctxmenu_n_selected, count); }
std::string msg_toast_batch_renamed(std::uint64_t count) { return counted(PluralTextId::toast_batch_renamed, count); }
std::string msg_toast_theme_imported(std::uint64_t count) {
  return counted(PluralTextId::toast_theme_imported, count);
}
std::string msg_toast_trash_restored(std::uint64_t count) {
  return counted(PluralTextId::toast_trash_restored, count);
}
std::string msg_toast_dirs_bookmarked(std::uint64_t count) {
  return counted(PluralTextId::toast_dirs_bookmarked, count);
}
std::string msg_toast_locale_exported(std::uint64_t count) {
  return counted(PluralTextId::toast_locale_exported, count);
}
std::string msg_toast_deleted_to_system(std::uint64_t count) {
  return counted(PluralTextId::toast_deleted_to_system, count);
}
std::string msg_toast_deleted_permanently(std::uint64_t count) {
  return counted(PluralTextId::toast_deleted_permanently, count);
}
std::string msg_toast_cut(std::uint64_t count) { return counted(PluralTextId::toast_cut, count); }
std::string msg_toast_files_tagged(std::string_view name, std::uint64_t count) {
  return named_count(PluralTextId::toast_files_tagged, name, count);
}
std::string msg_toast_files_untagged(std::string_view name, std::uint64_t count) {
  return named_count(PluralTextId::toast_files_untagged, name, count);
}
std::string msg_toast_rules_hidden(std::string_view name, std::uint64_t count) {
  return named_count(PluralTextId::toast_rules_hidden, name, count);
}
// The number of tasks selects the form, and the speed arrives already formatted.
std::string msg_transfer_pill(std::uint64_t tasks, std::string_view speed) {
  return format_placeholders(tr_plural(PluralTextId::transfer_pill, tasks),
                             {{"n", std::to_string(tasks)}, {"speed", speed}});
}

// Without files the sentence has no number at all. With files it is a plain text rather than a
// counted one, so 1 and 20 files share the same wording.
std::string msg_toast_tag_deleted(std::string_view name, std::uint64_t files) {
  if (files == 0) return fill(TextId::toast_tag_deleted, "name", name);
  return format_placeholders(tr(TextId::toast_tag_deleted_with_files), {{"name", name}, {"n", std::to_string(files)}});
}

// Zero is answered before the plural lookup, which has no category of its own for it and would
// give a sentence with the number 0. The view from tr is copied because the function returns an
// owned string.
std::string msg_toast_tags_cleaned(std::uint64_t count) {
  if (count == 0) return std::string(tr(TextId::toast_tags_none));
  return counted(PluralTextId::toast_tags_cleaned, count);
}

// A count of 0 takes the single-process text as well. From 2 up the number is shown, and the
// plural rule still applies: in Russian 21 takes the one form, so that form is needed even though
// 1 never gets here.
std::string msg_toast_usercmd_exit_failed(std::string_view name, std::uint64_t processes) {
  if (processes < 2) return fill(TextId::toast_usercmd_exit_failed, "name", name);
  return named_count(PluralTextId::toast_usercmd_exit_failed_many, name, processes);
}

std::string msg_footer_filter(std::uint64_t total, bool plus, std::uint64_t checked) {
  // An open total such as "1+" means more than one, so the form is chosen for 2 while {total}
  // still prints 1. English then takes the other form. In Russian, Ukrainian and Polish every open
  // total takes the few form, whatever its size. Without plus, an empty value removes {plus} from
  // the text.
  std::string filter = format_placeholders(tr_plural(PluralTextId::footer_filter, plus ? 2 : total),
                                           {{"total", std::to_string(total)}, {"plus", plus ? "+" : ""}});
  // With nothing checked the label is complete. Otherwise it becomes the value of {filter} in a
  // second text, so each language decides where the checked count stands.
  if (checked == 0) return filter;
  return format_placeholders(tr(TextId::footer_filter_checked),
                             {{"checked", std::to_string(checked)}, {"filter", filter}});
}

// The position in the array is the colour index, so the order of the entries must not change.
// Index 0 gives red and 6 gives gray; 7 and above fail the bounds test and give the untitled text.
TextId tag_color_text(std::uint8_t index) {
  static constexpr std::array<TextId, 7> kColors = {TextId::tag_red,   TextId::tag_orange, TextId::tag_yellow,
                                                    TextId::tag_green, TextId::tag_blue,   TextId::tag_purple,
                                                    TextId::tag_gray};
  return index < kColors.size() ? kColors[index] : TextId::tag_untitled;
}

// Returns the looked-up text as a view without copying it, unlike the msg_ functions.
std::string_view tag_color_name(std::uint8_t index) { return tr(tag_color_text(index)); }

// Value 2 has no case of its own: it shares the default with every larger number, so an unknown
// action shows the confirm text.
std::string_view drag_action_text(std::uint8_t action) {
  switch (action) {
    case 0: return tr(TextId::drag_action_copy);
    case 1: return tr(TextId::drag_action_move);
    default: return tr(TextId::drag_action_confirm);
  }
}

}  // namespace quorin::i18n
