/*
 * Decides which path the picker would hand back for the current cursor and folder, and drives the
 * one fold animation its rail has. The choice is worked out afresh from the pane on each call and
 * stores nothing. The fold is set going by one function and advanced a frame at a time by another,
 * both on the caller's FoldAnimation.
 */
#include "ui/overlays/picker/folder_picker_choice.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "fs/locations/location.h"
#include "store/settings/animation.h"

namespace quorin::ui {

namespace {

constexpr float kFoldUnitSeconds = 0.18F;
constexpr float kFoldEpsilon = 0.0001F;

// Compares the last four bytes in lower case, so "Tool.ZIP" passes and a path under four bytes
// fails before substr.
bool is_zip_name(std::string_view path) {
  if (path.size() < 4) return false;
  std::string tail(path.substr(path.size() - 4));
  // The unsigned char parameter matters: tolower is undefined for negative values, which UTF-8
  // bytes can be as plain char.
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
  return tail == ".zip";
}

// The result points into `tab.entries`, so it lasts only until that list changes. A cursor path no
// longer listed gives null, like no cursor.
const fs::DirEntry* cursor_entry(const Tab& tab) {
  if (!tab.cursor) return nullptr;
  const auto it = std::find_if(tab.entries.begin(), tab.entries.end(),
                               [&](const fs::DirEntry& e) { return e.path == *tab.cursor; });
  return it == tab.entries.end() ? nullptr : &*it;
}

}  // namespace

std::optional<std::string> folder_picker_choice(const Pane& pane, FolderPickerPurpose purpose) {
  if (pane.tabs.empty()) return std::nullopt;
  const Tab& tab = active_tab(pane);
  const fs::DirEntry* entry = cursor_entry(tab);
  if (purpose == FolderPickerPurpose::plugin_zip) {
    if (entry != nullptr && !entry->is_folder && is_zip_name(entry->path)) return entry->path;
    return std::nullopt;
  }
  // A cursor on an ordinary file falls through to the tab's own folder, and a location that isn't
  // an absolute real path gives nothing.
  if (entry != nullptr && fs::is_real_folder_or_volume(*entry)) return entry->path;
  if (fs::is_absolute_real_path(tab.location)) return tab.location;
  return std::nullopt;
}

void folder_picker_fold_animation(FoldAnimation& animation, const FoldGroup& group, bool opening) {
  const float target = opening ? 1.0F : 0.0F;
  if (animation.group != group) {
    animation.group = group;
    // A new group opening starts at 0 and heads for 1; one caught at 0.4 and reversed goes on from
    // 0.4.
    animation.value = 1.0F - target;
  }
  animation.target = target;
}

bool step_fold_animation(FoldAnimation& animation, float frame_seconds) {
  return store::animate_towards(animation.value, animation.target, frame_seconds, kFoldUnitSeconds, kFoldEpsilon);
}

}  // namespace quorin::ui
