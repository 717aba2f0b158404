#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorin::ops {

enum class TagToggle : std::uint8_t { added, removed, nothing };

// A tag chosen in a Tags menu: when every path carries it, it comes off
// them all ("tag_off" in the activity log); else it goes on every path that
// lacks it ("tag_add"). An unknown tag or no path changes nothing.
TagToggle toggle_tag_on_paths(std::uint32_t tag_id, const std::vector<std::string>& paths);

// Files dropped on a tag: the tag goes on every path that lacks it, and
// the count of paths that newly got it is recorded ("tag_add"). None when
// the tag no longer exists.
std::optional<std::size_t> add_tag_to_paths(std::uint32_t tag_id, const std::vector<std::string>& paths);

}  // namespace quorin::ops
