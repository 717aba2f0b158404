#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_time.h"
#include "fs/locations/path_hash.h"

namespace quorin::ui {

// The bytes an item's tooltip key is made of: each field followed by a
// separator, so two fields cannot run into each other; the key is their
// SipHash, so an item that changes gets a new tooltip.
class TooltipKeyBytes {
 public:
  TooltipKeyBytes& text(std::string_view s) {
    bytes_.append(s);
    bytes_.push_back('\x1f');
    return *this;
  }
  TooltipKeyBytes& number(std::uint64_t n) {
    bytes_.append(reinterpret_cast<const char*>(&n), sizeof n);
    return *this;
  }
  TooltipKeyBytes& time(const std::optional<base::FileTime>& t) {
    number(t ? 1 : 0);
    if (t) number(static_cast<std::uint64_t>(t->seconds)).number(t->nanoseconds);
    return *this;
  }
  std::uint64_t key() const { return fs::siphash13(bytes_); }

 private:
  std::string bytes_;
};

}  // namespace quorin::ui
