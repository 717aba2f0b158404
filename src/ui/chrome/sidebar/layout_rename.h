#pragma once

#include <cstddef>
#include <string>

namespace quorin::ui {

// The sidebar's inline rename editor on a row of its Layouts section.
class LayoutRowEditor {
 public:
  virtual ~LayoutRowEditor() = default;
  virtual void begin_sidebar_rename(std::size_t row, std::string initial_text) = 0;
};

// Opens the rename field of saved layout `index` with the layout's name
// (empty for the unnamed slot); nothing for an index past the library.
bool begin_layout_rename(LayoutRowEditor& sidebar, std::size_t index);

}  // namespace quorin::ui
