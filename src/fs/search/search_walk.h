#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "base/worker_pool.h"
#include "fs/rows/entry_filter.h"
#include "fs/search/search_message.h"
#include "store/settings/hide_rules.h"

namespace quorin::fs {

// Folders this deep below the root and deeper are not read.
inline constexpr unsigned kMaxSearchDepth = 512;

// What every step of one root's walk shares.
struct WalkContext {
  HitSink sink{};
  std::size_t limit = 500;
  std::shared_ptr<const CompiledFilter> matcher{};
  SharedFlag cancel{};
  SharedCounter hits{};
  // The visibility settings as they were when the walk began.
  std::uint8_t visibility_mode = 0;
  std::shared_ptr<const store::HideRuleSet> hide_rules{};
  // Where sub-folders are walked in parallel.
  base::WorkerPool* pool = nullptr;
};

// Walks `folder` and the visible folders below it, sending a hit for every
// visible regular file or folder whose name matches. Symbolic links are
// neither reported nor followed.
void search_walk(const std::string& folder, unsigned depth, const WalkContext& context);

}  // namespace quorin::fs
