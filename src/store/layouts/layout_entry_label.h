#pragma once

#include <string_view>

#include "store/layouts/layout_library.h"

namespace quorin::store {

// What the Layouts list shows for an entry: the unnamed slot's text in the
// interface language, or the layout's own name, never translated.
std::string_view layout_entry_label(const LayoutEntry& entry);

}  // namespace quorin::store
