#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "fs/rows/entry_filter.h"
#include "fs/search/index_availability.h"
#include "fs/search/search_message.h"
#include "platform/files/name_index.h"
#include "store/settings/hide_rules.h"

namespace quorin::fs {

// How long the index may take to answer a search.
inline constexpr std::chrono::milliseconds kIndexQueryDeadline{3000};

// What the index arm of one search is given.
struct IndexArmInput {
  std::string query{};
  SearchMode mode = SearchMode::Plain;
  std::vector<std::string> roots{};
  std::shared_ptr<const CompiledFilter> filter{};
  std::size_t limit = 500;
  SharedFlag cancel{};
  SharedFlag answered{};  // set before the arm's first hit is sent
  HitSink sink{};
  std::function<void()> wake{};
  bool enabled = true;        // ask the index at all
  bool global_scope = false;  // the whole computer, not only the roots
  std::uint8_t visibility_mode = 0;
  std::shared_ptr<const store::HideRuleSet> hide_rules{};
};

// The arm's diagnostics lines and the guards that keep them from repeating.
class IndexArmDiagnostics {
 public:
  using Log = std::function<void(std::string_view)>;
  explicit IndexArmDiagnostics(Log log) : log_(std::move(log)) {}
  void nothing_back(const std::string& query, const std::string& scope_text);
  void none_kept(const std::string& query, std::size_t count);
  void first_hit(std::uint64_t ms, std::size_t total, std::size_t count, std::size_t hits, const std::string& scope_text);

 private:
  Log log_;
  std::mutex mutex_{};
  bool nothing_back_logged_ = false;
  bool first_hit_logged_ = false;
  std::string last_none_kept_{};
};

// The services the arm uses; the process's by default.
struct IndexArmServices {
  const platform::NameIndex& index;
  IndexAvailability& availability;
  const base::Clock& clock;
  IndexArmDiagnostics& diagnostics;
};
IndexArmServices process_index_services();

// Asks the system's name index for the search text and sends the hits that
// pass the name filter, the scope of the roots and the visibility rules.
// Runs the wake hook once at its end, whatever happened.
void search_spotlight(const IndexArmInput& input, const IndexArmServices& services);

}  // namespace quorin::fs
