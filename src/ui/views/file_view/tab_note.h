#pragma once

#include <memory>
#include <optional>
#include <string>

#include "text/text_layout.h"

namespace quorin::ui {

// A note handed to a tab the user is not looking at, telling what happened
// to it meanwhile (its folder went away): the text and the width it wraps
// at, waiting for the frame to shape it.
struct PendingTabNote {
  std::string text;
  float width = 0.0F;
};

// What a tab keeps of its notes: the one waiting to be shaped, the shaped
// one its tab shows while the pointer rests on it, and whether something
// arrived that the user has not seen (the tab's notice dot).
struct TabNotes {
  std::optional<PendingTabNote> pending;
  std::shared_ptr<const text::TextLayout> shown;
  bool unseen = false;
};

// Notes wrap at this width.
inline constexpr float kTabNoteWidth = 240.0F;

// Hands a tab a note; it marks the tab unseen.
void deliver_tab_note(TabNotes& notes, std::string text, float width = kTabNoteWidth);

}  // namespace quorin::ui
