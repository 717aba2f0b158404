#include "store/cut_tail.h"

#include <string_view>

#include "base/utf8.h"

namespace quorin::store {

std::optional<std::string> utf8_text_without_cut_tail(std::string bytes) {
  if (base::is_valid_utf8(bytes)) return bytes;
  if (bytes.ends_with('\n')) return std::nullopt;
  const std::size_t last_feed = bytes.rfind('\n');
  const std::size_t kept = last_feed == std::string::npos ? 0 : last_feed + 1;
  if (!base::is_valid_utf8(std::string_view(bytes).substr(0, kept))) return std::nullopt;
  bytes.resize(kept);
  return bytes;
}

}  // namespace quorin::store
