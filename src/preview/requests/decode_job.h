#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "preview/requests/preview_kind.h"

namespace quorin::preview {

// What one decode thread is given.
struct DecodeJob {
  PreviewKind kind = PreviewKind::Image;
  std::string path{};
  std::uint64_t key = 0;
  std::uint32_t target_px = 1;
  std::uint16_t page = 0;
  std::uint64_t sheet = 0;
  // Holds a prefetch slot that the thread gives back when it ends.
  bool counted = false;
  std::optional<std::string> password{};   // PDF pages; never logged
  std::optional<std::string> plugin_id{};  // the plug-in lease it holds
};

using DecodeLauncher = std::function<bool(DecodeJob job)>;

}  // namespace quorin::preview
