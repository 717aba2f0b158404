/*
 * Turns a conflict question into the shaped texts the dialog draws. open_paste_conflict_dialog
 * gathers the title, the place line, the facts of both sides and the three cards through the
 * helpers here, then stores them with the content height. It leaves the stored question, the job
 * and the open flag alone, and reshape_paste_conflict_labels relies on that when it passes the
 * stored question back in by reference.
 */
#include "ui/overlays/dialogs/paste_conflict_texts.h"

#include <filesystem>

#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr float kConflictEllipsisWidth = 256.0F;

text::TextLayout shape(text::FontContext& fonts, std::string_view s) {
  return text::shape_ui_text(fonts, s, text::LABEL_WIDTH_LIMIT);
}

text::TextLayout shape(text::FontContext& fonts, TextId id) { return shape(fonts, i18n::tr(id)); }

// The labels that do not depend on the question.
void shape_fixed_labels(PasteConflictTexts& t, text::FontContext& fonts) {
  t.label_source = shape(fonts, TextId::conflict_side_src);
  t.label_existing = shape(fonts, TextId::conflict_side_dst);
  t.label_apply_all = shape(fonts, TextId::conflict_apply_all);
  t.label_cancel_batch = shape(fonts, TextId::conflict_cancel_batch);
  t.ellipsis = text::shape_ui_text(fonts, "…", kConflictEllipsisWidth);
}

}  // namespace

// The kind changes just the first card. The order is fixed, because a card's position is the
// number that input handling later casts to ConflictChoice.
std::array<ConflictOptionIds, 3> conflict_option_ids(ops::ClashKind kind) {
  ConflictOptionIds first{TextId::conflict_opt_replace, TextId::conflict_opt_replace_desc};
  if (kind == ops::ClashKind::FolderOverFolder) first = {TextId::conflict_opt_merge, TextId::conflict_opt_merge_desc};
  if (kind == ops::ClashKind::Mixed) first = {TextId::conflict_opt_displace, TextId::conflict_opt_displace_desc};
  return {first,
          ConflictOptionIds{TextId::conflict_opt_skip, TextId::conflict_opt_skip_desc},
          ConflictOptionIds{TextId::conflict_opt_keep_both, TextId::conflict_opt_keep_both_desc}};
}

// "/home/docs/a.txt" gives docs and a.txt. For "/a.txt" the parent "/" has no last component, so
// dir is "/"; for "a.txt" the parent is empty and both fields become a.txt.
ConflictPlace conflict_place(std::string_view target) {
  const std::filesystem::path path(target);
  const std::filesystem::path parent = path.parent_path();
  const std::string parent_name = parent.filename().string();
  const std::string own_name = path.filename().string();
  ConflictPlace place;
  if (parent.empty()) {
    place.dir = std::string(target);
  } else {
    place.dir = parent_name.empty() ? parent.string() : parent_name;
  }
  place.name = own_name.empty() ? std::string(target) : own_name;
  return place;
}

// The size argument is ignored for a folder.
std::string conflict_meta_line(bool is_folder, std::uint64_t size, std::optional<fs::FileTime> modified) {
  std::string line = is_folder ? std::string(i18n::tr(TextId::conflict_meta_folder)) : fs::format_byte_size(size);
  line += " · ";
  line += fs::format_timestamp(modified);
  return line;
}

void open_paste_conflict_dialog(PasteConflictDialog& d, text::FontContext& fonts, const ops::ConflictQuestion& q) {
  // The texts are built aside and moved in at the end, so the dialog's old set is replaced as a
  // whole.
  PasteConflictTexts t;
  // The title follows the item already in place, not the one being pasted: a file pasted over a
  // folder gets the folder title.
  t.title = shape(fonts, q.existing_is_folder ? TextId::conflict_title_dir : TextId::conflict_title_file);
  const ConflictPlace place = conflict_place(q.target);
  t.subtitle = shape(fonts, i18n::format_placeholders(i18n::tr(TextId::conflict_sub),
                                                      {{"dir", place.dir}, {"name", place.name}}));
  t.meta_source = shape(fonts, conflict_meta_line(q.source_is_folder, q.source_size, q.source_modified));
  t.meta_existing = shape(fonts, conflict_meta_line(q.existing_is_folder, q.existing_size, q.existing_modified));
  shape_fixed_labels(t, fonts);
  const auto ids = conflict_option_ids(ops::clash_kind_of(q.source_is_folder, q.existing_is_folder));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // Keep both is the one card whose description takes a {name}, filled with the suggested name.
    const std::string description =
        ids[i].description == TextId::conflict_opt_keep_both_desc
            ? i18n::fill_placeholder(i18n::tr(ids[i].description), "name", q.suggested_name)
            : std::string(i18n::tr(ids[i].description));
    t.options[i] = ConflictOption{shape(fonts, ids[i].title), shape(fonts, description)};
  }
  d.texts = std::move(t);
  d.content_height = paste_conflict_content_height(q);
}

void reshape_paste_conflict_labels(PasteConflictDialog& d, text::FontContext& fonts) {
  // After closing, the question is gone but the texts remain, so just the fixed labels can be
  // shaped again; the next question shapes the full set anyway. With neither present nothing
  // happens.
  if (d.question) {
    open_paste_conflict_dialog(d, fonts, *d.question);
  } else if (d.texts) {
    shape_fixed_labels(*d.texts, fonts);
  }
}

}  // namespace quorin::ui
