#pragma once

#include <cstdint>
#include <string>

#include "fs/tabs/file_tab_build.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui::testing {

// A pane holding one tab on a folder that is never listed.
inline Pane make_pane(std::uint32_t id, const std::string& location = "/nowhere") {
  return new_pane(id, ui::build_file_tab(ui::TabContext{}, location, {}), 100.0F);
}

}  // namespace quorin::ui::testing
