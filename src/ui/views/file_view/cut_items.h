#pragma once

#include <functional>
#include <string_view>

namespace quorin::ui {

// Whether a path is among the cut items; empty while no cut is pending.
using CutQuery = std::function<bool(std::string_view path)>;

// Cut items are drawn at 40 % of their alpha while a cut is pending.
float cut_item_alpha(const CutQuery& cut, std::string_view path);

}  // namespace quorin::ui
