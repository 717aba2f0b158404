#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/views/file_view/pane.h"
#include "ui/overlays/picker/folder_picker_purpose.h"

namespace quorin::ui {


// The path the picker hands back: the cursor item of its pane's active tab
// when that is a real folder (for a plug-in package only a ".zip" file),
// else the tab's folder (for a plug-in package nothing).
std::optional<std::string> folder_picker_choice(const Pane& pane, FolderPickerPurpose purpose);

// A group of the picker's rows that folds: a section (with its kind), a
// bookmark folder (with its id), or none.
struct FoldGroup {
  enum class Kind : std::uint8_t { Section = 0, BookmarkFolder = 1, None = 2 };
  Kind kind = Kind::None;
  std::uint8_t section_kind = 0;
  std::uint32_t bookmark_folder = 0;
  bool operator==(const FoldGroup&) const = default;
};

// The picker's one fold animation: the animated group, where it stands
// (1 open, 0 closed) and where it goes.
struct FoldAnimation {
  FoldGroup group;
  float value = 1.0F;
  float target = 1.0F;
};

// The user opens or closes a group. The same group again only turns the
// target, so the animation reverses from where it stands; another group
// becomes the animated one, starting from the other end.
void folder_picker_fold_animation(FoldAnimation& animation, const FoldGroup& group, bool opening);

// One frame of the fold animation; true while it still moves.
bool step_fold_animation(FoldAnimation& animation, float frame_seconds);

}  // namespace quorin::ui
