#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorin::ui {

// What a drag carries, as a drop judges it: the distinct folders holding
// the items (first seen first), the items, the pointer, and a target value
// and flag the caller passes through.
struct DropSource {
  std::vector<std::string> folders;
  std::vector<std::string> items;
  float x = 0, y = 0;
  std::uint32_t target = 0;
  std::uint8_t flag = 0;
  std::uint8_t resolved = 0;
};

// Items without a parent folder add none; folders compare component by
// component, so "/a//b/x" and "/a/b/y" share one.
DropSource make_drop_source(std::vector<std::string> items, float x, float y, std::uint32_t target, std::uint8_t flag);

}  // namespace quorin::ui
