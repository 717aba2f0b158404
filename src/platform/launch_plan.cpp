#include "platform/desktop/launch_plan.h"

namespace quorin::platform {

std::optional<std::string> launch_folder_for(std::string_view text) {
  if (text.empty() || text.front() != '/') return std::nullopt;
  std::string_view p = text;
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  // "/" has no parent and "/a" has the root: both work in the root.
  if (slash == 0 || slash == std::string_view::npos) return std::string("/");
  return std::string(p.substr(0, slash));
}

}  // namespace quorin::platform
