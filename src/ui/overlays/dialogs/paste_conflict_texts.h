#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "i18n/text_id.h"
#include "ops/jobs/conflict_question.h"
#include "ui/overlays/dialogs/paste_conflict_dialog.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// The texts of one answer card.
struct ConflictOptionIds {
  i18n::TextId title;
  i18n::TextId description;
};

// The three answers for a clash kind, numbered as the choices they give
// (Replace, Skip, Keep both). Replacing a folder by a folder merges them;
// replacing across kinds first moves the existing item away.
std::array<ConflictOptionIds, 3> conflict_option_ids(ops::ClashKind kind);

// {dir} and {name} of "{dir} already contains {name}": the last component
// of the target's folder (that folder whole when it has none, the target
// itself when it has no folder) and the target's last component (the
// target whole when it has none).
struct ConflictPlace {
  std::string dir;
  std::string name;
};
ConflictPlace conflict_place(std::string_view target);

// One side's facts: its size, or "Folder", then " · " and the modification
// time to the minute ("-" when unknown).
std::string conflict_meta_line(bool is_folder, std::uint64_t size, std::optional<fs::FileTime> modified);

// Shapes every text of the dialog for the question (labels included) and
// the height it asks of the modal frame. What the dialog answers is stored
// by its caller.
void open_paste_conflict_dialog(PasteConflictDialog& dialog, text::FontContext& fonts,
                                const ops::ConflictQuestion& question);

// Shapes the texts again after a font, scale or language change: all of
// them for a stored question, else the fixed labels.
void reshape_paste_conflict_labels(PasteConflictDialog& dialog, text::FontContext& fonts);

}  // namespace quorin::ui
