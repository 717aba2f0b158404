#pragma once

#include <cstdint>
#include <string_view>

namespace quorin::preview {

// What drawing one SVG may cost, judged from its markup before the library
// builds or draws anything: a few bytes of nested references can otherwise
// ask for millions of drawn elements (gigabytes and many seconds).
// Every element counts once where it stands and once more each time a
// reference (`href="#id"`, `url(#id)`) brings its subtree in again.
inline constexpr std::uint64_t kSvgInstanceBudget = 500'000;
// References within referenced content, one inside the other.
inline constexpr std::uint32_t kSvgReferenceDepth = 32;

// Whether the drawing stays within both; malformed markup and entities
// that carry markup of their own (elements the scan cannot see) do not.
bool svg_within_budget(std::string_view xml);

}  // namespace quorin::preview
