#include "platform/files/extended_attributes.h"

#include <sys/xattr.h>

namespace quorin::platform {

std::optional<std::string> read_extended_attribute(const std::string& path, const std::string& name) {
  const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
  if (size <= 0 || static_cast<std::size_t>(size) > kMaxAttributeBytes) return std::nullopt;
  std::string value(static_cast<std::size_t>(size), '\0');
  // A value that grew meanwhile fails with ERANGE; one that shrank is read
  // as it is now.
  const ssize_t read = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
  if (read <= 0) return std::nullopt;
  value.resize(static_cast<std::size_t>(read));
  return value;
}

}  // namespace quorin::platform
