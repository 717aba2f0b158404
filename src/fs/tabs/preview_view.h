#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorin::fs {

// What a preview tab shows.
struct PreviewFollow {
  enum class Kind : std::uint8_t {
    Group,  // the active tab of a pane (pane_id), in another window when remote_window is set
    Tab,    // one folder tab (tab_id)
    Focus,  // whatever pane has the focus
    Pin,    // one fixed file (path)
  };
  Kind kind = Kind::Focus;
  std::uint64_t pane_id = 0;
  std::uint64_t tab_id = 0;
  std::optional<std::uint64_t> remote_window;  // the followed window's serial
  std::string path;
  bool operator==(const PreviewFollow&) const = default;
};

// The sub-view a preview tab carries. It starts with nothing decoded; the
// preview machinery fills in its view state as results arrive.
struct PreviewView {
  PreviewFollow follow;
};

}  // namespace quorin::fs
