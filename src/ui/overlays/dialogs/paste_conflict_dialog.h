#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "ops/jobs/conflict_question.h"
#include "ops/jobs/file_job.h"
#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// One answer the dialog offers: its title and what it does.
struct ConflictOption {
  text::TextLayout title;
  text::TextLayout description;
};

// The texts of the dialog, shaped for the question it shows.
struct PasteConflictTexts {
  text::TextLayout title;     // a file or a folder of that name exists
  text::TextLayout subtitle;  // "{dir} already contains {name}"
  text::TextLayout label_source, label_existing;  // "Source", "Existing"
  text::TextLayout meta_source, meta_existing;    // size (or "Folder") · modification time
  text::TextLayout label_apply_all;
  text::TextLayout label_cancel_batch;
  text::TextLayout ellipsis;
  // In the order the answers are numbered: Replace (or Merge), Skip, Keep
  // both; a card without its texts is drawn empty.
  std::array<std::optional<ConflictOption>, 3> options;
};

// The parts of the dialog the pointer can rest on.
enum class PasteConflictHover : std::uint8_t {
  option_0 = 0,
  option_1 = 1,
  option_2 = 2,
  apply_all = 3,
  cancel_batch = 4,
};

// The dialog that answers a file job's name-clash question.
struct PasteConflictDialog {
  bool open = false;
  std::optional<std::uint8_t> highlight;  // the option chosen with the arrow keys
  std::optional<PasteConflictHover> hover;
  std::optional<ops::ConflictQuestion> question;
  std::shared_ptr<ops::FileJob> job;
  std::uint64_t question_id = 0;
  bool apply_to_all = false;
  // Seconds left of the shake after a click outside (0.22 when it starts).
  float attention = 0;
  float content_height = 0;
  std::optional<PasteConflictTexts> texts;
  float progress = 0, progress_velocity = 0;
};

inline constexpr float kConflictShakeSeconds = 0.22F;

// What lies under a point of the window while the dialog is open.
enum class PasteConflictHit : std::uint8_t {
  option_0 = 0,
  option_1 = 1,
  option_2 = 2,
  apply_all = 3,
  cancel_batch = 4,
  inside = 5,
  outside = 6,
};

// The part under (x, y), tested in this order: the cancel button, the
// apply-to-all box, the three options, the rest of the dialog. A closed
// dialog has nothing inside.
PasteConflictHit paste_conflict_hit(const PasteConflictDialog& dialog, float window_width, float window_height,
                                     float x, float y);

// The height the dialog asks of the modal frame for a question: the title
// band, the subtitle, both sides, the three options, the apply-to-all row
// when more items follow, and the button band.
float paste_conflict_content_height(const ops::ConflictQuestion& question);

// How far right the dialog is moved while it shakes: 5 px decaying to 0
// over the shake, one and a half swings.
float paste_conflict_shake_dx(float attention);

// Option card i (0 to 2) across the body, 53 px apart from 100 px under its
// top, 46 high.
Rect conflict_option_rect(const PasteConflictDialog& dialog, float window_width, float window_height, std::size_t i);
// The apply-to-all row 12 px under the last card, while a question with
// more items after it is shown.
std::optional<Rect> conflict_apply_all_rect(const PasteConflictDialog& dialog, float window_width,
                                            float window_height);
// "Cancel whole batch" where a primary button sits.
Rect conflict_cancel_batch_rect(const PasteConflictDialog& dialog, float window_width, float window_height);

}  // namespace quorin::ui
