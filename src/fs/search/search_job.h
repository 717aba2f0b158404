#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/worker_pool.h"
#include "fs/rows/entry_filter.h"
#include "fs/search/index_arm.h"
#include "fs/search/search_message.h"
#include "store/settings/hide_rules.h"

namespace quorin::fs {

// The most hits each arm of a name search sends.
inline constexpr std::size_t kSearchArmLimit = 500;

// One name search, built on the UI thread and run on the search pool.
struct SearchJob {
  SearchSender sender{};
  std::string query{};
  std::vector<std::string> roots{};  // each folder once
  // (tag name, the paths carrying it), tags without paths left out.
  std::vector<std::pair<std::string, std::vector<std::string>>> tags{};
  std::shared_ptr<const CompiledFilter> filter{};
  SearchMode mode = SearchMode::Plain;
  std::function<void()> wake{};
  SharedFlag cancel{};
  SharedFlag spotlight_answered{};
  std::size_t limit = kSearchArmLimit;
  std::uint64_t generation = 0;
  base::WorkerPool* pool = nullptr;
  // Read when the search starts.
  bool index_enabled = true;
  bool index_global_scope = false;
  std::uint8_t visibility_mode = 0;
  std::shared_ptr<const store::HideRuleSet> hide_rules{};
};

// Runs every arm of the search, then sends the done mark and wakes the
// window. Runs on a pool thread; `services` reach the system's name index.
void search_job(const SearchJob& job, const IndexArmServices& services);

// The tag arm alone: hits for the paths of every tag whose name matches,
// each path once.
void search_tags(const SearchJob& job);
// The walk arm alone: every root walked, in parallel.
void search_roots(const SearchJob& job);

}  // namespace quorin::fs
