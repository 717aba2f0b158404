/*
 * Keeps the id of the shown layout in the UI state and derives the window title from it, looking
 * the name up in the library each time.
 */
#include "ui/window/saved_layouts/active_layout.h"

#include "store/layouts/shared_layouts.h"

namespace quorin::ui {

namespace {

constexpr std::string_view kProgramTitle = "quorin";

}  // namespace

void set_active_layout(UiState& ui, std::optional<std::uint64_t> id) {
  if (ui.active_layout == id) return;
  ui.active_layout = id;
  ui.layout_title_dirty = true;
}

std::string window_title(const UiState& ui) {
  std::string name;
  if (ui.active_layout) {
    name = store::read_layouts([&](const store::LayoutLibrary& library) {
      const store::LayoutEntry* entry = store::find_layout_entry(library.entries, *ui.active_layout);
      // The name leaves the read as a string of its own, since the entry belongs to the library.
      return entry != nullptr && !entry->unnamed ? entry->name : std::string();
    });
  }
  if (name.empty()) return std::string(kProgramTitle);
  return name + " — " + std::string(kProgramTitle);
}

}  // namespace quorin::ui
