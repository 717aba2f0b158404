#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/cancel_token.h"
#include "store/settings/hide_rules.h"

namespace quorin::fs {

// A walk goes this many levels below the folder it starts at; the folder
// one level further down is counted but not entered.
inline constexpr int kWalkDepthLimit = 511;
// A walk reports its running totals each time this many more items were
// counted.
inline constexpr std::uint64_t kWalkProgressStep = 100;

// The running totals of a folder walk.
struct WalkTotals {
  std::uint64_t folders = 0;  // every depth, saturating
  std::uint64_t files = 0;    // regular files, every depth, saturating
  std::uint64_t size = 0;     // their bytes, saturating
  // False when some folder inside could not be read for a reason other
  // than being forbidden or gone (too many open files, an I/O error): the
  // totals then undercount and must not pass for the folder's size.
  bool complete = true;
};

// The visibility the walk applies, read once for the whole walk.
struct WalkVisibility {
  std::uint8_t mode = 0;
  std::shared_ptr<const store::HideRuleSet> rules;
};
WalkVisibility current_walk_visibility();

// Counts the folders, regular files and file bytes below `folder`, leaving
// out hidden items and never following or counting symbolic links. Each
// folder is read to its end and closed before the walk goes into its
// sub-folders, so a deep tree holds one descriptor at a time. `progress`
// gets the running totals after every kWalkProgressStep items (not once
// cancelled). A set `cancel` stops the walk at its next item.
WalkTotals walk_dir_stats(const std::string& folder, const WalkVisibility& visibility,
                          const base::CancelToken& cancel,
                          const std::function<void(const WalkTotals&)>& progress);

}  // namespace quorin::fs
