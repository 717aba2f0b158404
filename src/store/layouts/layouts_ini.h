#pragma once

#include <string>
#include <string_view>

#include "store/layouts/layout_library.h"
#include "store/session/snapshot_codec.h"

namespace quorin::store {

inline constexpr std::string_view kLayoutsFileName = "layouts.ini";

// The file text: two comment lines, "schema 1", then per entry
// "layout <name>" (the name escaped so that it stays one line) or
// "unnamed-slot", its snapshot text, and "locked" for a template.
std::string format_layouts(const LayoutLibrary& library, const SnapshotCodec& codec);

// Never fails: blocks whose snapshot does not read, named blocks without a
// name and every unnamed block after the first are dropped. Named entries
// get ids 1, 2, … in file order, the unnamed slot the next one; revision 0.
LayoutLibrary parse_layouts(std::string_view text, const SnapshotCodec& codec);

}  // namespace quorin::store
