#include "platform/open_with_default_app.h"

#include "platform/process.h"

namespace quorin::platform {

std::expected<void, std::string> open_with_default_app(const std::string& path) {
  // xdg-open takes no "--"; the items handed here are absolute paths, so
  // none is read as an option.
  return spawn_detached_process("xdg-open", {path});
}

}  // namespace quorin::platform
