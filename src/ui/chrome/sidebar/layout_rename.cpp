#include "ui/chrome/sidebar/layout_rename.h"

#include <optional>

#include "store/layouts/shared_layouts.h"

namespace quorin::ui {

bool begin_layout_rename(LayoutRowEditor& sidebar, std::size_t index) {
  // The library is there from the start, empty until layouts.ini is read.
  const auto name = store::read_layouts([&](const store::LayoutLibrary& library) -> std::optional<std::string> {
    if (index >= library.entries.size()) return std::nullopt;
    return library.entries[index].name;
  });
  if (!name) return false;
  sidebar.begin_sidebar_rename(index, *name);
  return true;
}

}  // namespace quorin::ui
