/*
 * Backs the dialog that hides items in a folder by a name pattern. Opening suggests a pattern from
 * the target's extension; while it is open, the live count matches the typed pattern against the
 * focused tab's entries and renews the status line. Applying turns the field and the scope into a
 * stored rule, then lists the panes again. All steps share ui.hide_pattern_dialog, and the status
 * line is derived from its count fields, so those must be up to date before it is rebuilt.
 */
#include "ui/window/actions/hide_pattern_actions.h"

#include <filesystem>
#include <string>

#include "base/text.h"
#include "base/utf8.h"
#include "base/wildcard.h"
#include "i18n/message_formatters.h"
#include "i18n/placeholders.h"
#include "i18n/plural.h"
#include "i18n/text_lookup.h"
#include "ops/jobs/record_activity.h"
#include "store/page_reset/visibility_undo_slot.h"
#include "store/settings/hide_rules.h"
#include "store/settings/settings_signals.h"
#include "text/shape_text.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

namespace sfs = std::filesystem;
using i18n::TextId;


text::TextLayout label(text::FontContext& fonts, std::string_view s) {
  return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT);
}

HidePatternTexts shape_texts(text::FontContext& fonts) {
  return HidePatternTexts{.title = label(fonts, i18n::tr(TextId::hidepat_title)),
                          .hint = label(fonts, i18n::tr(TextId::hidepat_hint)),
                          .placeholder = label(fonts, i18n::tr(TextId::hidepat_placeholder)),
                          .scopes = {label(fonts, i18n::tr(TextId::hidepat_scope_here)),
                                     label(fonts, i18n::tr(TextId::hidepat_scope_under))},
                          .ok = label(fonts, i18n::tr(TextId::hidepat_ok)),
                          .cancel = label(fonts, i18n::tr(TextId::drop_menu_cancel)),
                          .ellipsis = label(fonts, "…"),
                          .folder_line = {},
                          .status = {}};
}

}  // namespace

bool open_hide_pattern_dialog(UiState& ui, text::FontContext& fonts, std::string_view target) {
  const sfs::path path(target);
  const sfs::path folder = path.parent_path();
  // A bare name has an empty parent and a root such as "/" is its own parent; neither gives a
  // folder the rule could belong to.
  if (folder.empty() || folder == path) return false;
  HidePatternDialog& d = ui.hide_pattern_dialog;
  ui.hover = {};
  d.content_height = settings_view_content_height(ui.palette_state, fonts);
  d.folder = folder.string();
  d.scope = 0;
  d.pattern = text::new_text_field(fonts);
  const std::string extension = path.extension().string();
  // "photo.jpg" has the extension ".jpg" and suggests "*.jpg". ".bashrc" has none by the
  // filesystem rules, and "notes." has only "."; both leave the field empty.
  if (extension.size() > 1 && path.stem() != "") {
    text::insert_text(d.pattern, "*." + store::literal_hide_pattern(extension.substr(1)), fonts);
    text::select_all_text(d.pattern);
  }
  // With the last counted text cleared, a suggested pattern differs from it and is counted at the
  // next live count.
  d.counted_pattern.clear();
  d.count_valid = false;
  d.match_count = 0;
  d.hover.reset();
  d.open = true;
  // Comes last because it reads the folder, the field and the count fields set above.
  reshape_hide_pattern_dialog(d, fonts);
  return true;
}

void reshape_hide_pattern_dialog(HidePatternDialog& d, text::FontContext& fonts) {
  d.texts = shape_texts(fonts);
  text::relayout_text_field(d.pattern, fonts);
  if (d.folder) {
    const sfs::path folder(*d.folder);
    const std::string last = folder.filename().string();
    // A root folder has no file name, so its whole path is shown instead of an empty name.
    d.texts->folder_line = label(fonts, i18n::msg_hidepat_in(last.empty() ? base::utf8_lossy(folder.string())
                                                                          : base::utf8_lossy(last)));
  }
  // shape_texts leaves the status empty, so it has to be rebuilt after each reshape.
  hide_pattern_status(d, fonts);
}

void hide_pattern_status(HidePatternDialog& d, text::FontContext& fonts) {
  // There is nowhere to put the status until a reshape has made the texts.
  if (!d.texts) return;
  const std::string_view typed = base::trim(d.pattern.text);
  std::string line;
  if (typed.empty()) {
    line.clear();
  } else if (hide_pattern_has_refused_chars(typed)) {
    line = i18n::tr(TextId::hidepat_bad_chars);
  } else if (d.count_valid && d.match_count > 0) {
    line = i18n::fill_placeholder(i18n::tr_plural(i18n::PluralTextId::hidepat_match, d.match_count), "n",
                                  std::to_string(d.match_count));
  } else {
    // Also reached when the pattern could not be compiled, since count_valid is false then.
    line = i18n::tr(TextId::hidepat_no_match);
  }
  d.texts->status = label(fonts, line);
}

void hide_pattern_live_count(UiState& ui, text::FontContext& fonts) {
  HidePatternDialog& d = ui.hide_pattern_dialog;
  // Unchanged text returns here, so the entries are not walked on each frame.
  if (!d.open || d.pattern.text == d.counted_pattern) return;
  const std::string typed(base::trim(d.pattern.text));
  // Reset before the tests, so that an empty pattern or one that does not compile leaves no count
  // from the earlier text.
  d.count_valid = false;
  d.match_count = 0;
  if (!typed.empty() && d.folder) {
    const std::string patterns[] = {typed};
    if (const auto matcher = base::compile_name_patterns(patterns)) {
      d.count_valid = true;
      const Pane& pane = focused_pane_ro(ui);
      if (!pane.tabs.empty()) {
        for (const fs::DirEntry& entry : active_tab(pane).entries) {
          // Only direct children of the folder count, wherever the tab's entries come from: for
          // "/a", "/a/x.log" can match while "/a/b/x.log" cannot.
          if (sfs::path(entry.path).parent_path() == *d.folder && matcher->matches(entry.name)) ++d.match_count;
        }
      }
    }
  }
  // Stored even when nothing compiled, so a bad pattern is tried once and not on each frame. It is
  // the untrimmed text, as the test at the top compares that.
  d.counted_pattern = d.pattern.text;
  hide_pattern_status(d, fonts);
}

bool apply_hide_pattern(UiState& ui, const ui::TabContext& ctx) {
  HidePatternDialog& d = ui.hide_pattern_dialog;
  if (!hide_pattern_can_submit(d.pattern.text) || !d.folder) return false;
  const std::string pattern(base::trim(d.pattern.text));
  // Copied before the dialog closes, because closing resets d.folder.
  const std::string folder = *d.folder;
  // The dialog's choice counts from 0 while the stored scope starts at 1: choice 0 is saved as 1,
  // any other as 2.
  const std::uint8_t scope = d.scope == 0 ? 1 : 2;
  close_hide_pattern_dialog(d);
  // Works on a copy of the list; the new rule takes effect only through set_hide_rules inside the
  // snapshot call.
  std::vector<store::HideRule> rules = store::hide_rules();
  rules.push_back(store::HideRule{.scope = scope, .folder = folder, .pattern = pattern, .show = false, .regex = false});
  // What the rules were before is kept for the Undo of the toast.
  if (!store::save_visibility_snapshot([&] { return store::set_hide_rules(rules); })) return true;
  store::mark_settings_changed();
  ops::ActivityPayload payload;
  payload.names = {pattern};
  payload.detail = pattern;
  ops::record_activity(store::ActivityKind::rule_hide, 1, 0, std::move(payload));
  // Hidden items are left out when a folder is listed.
  restart_all_listings(window_panes(ui), ctx);
  return true;
}

bool close_hide_pattern_dialog(HidePatternDialog& d) {
  if (!d.open) return false;
  d.open = false;
  d.folder.reset();
  d.hover.reset();
  d.count_valid = false;
  return true;
}

}  // namespace quorin::ui
