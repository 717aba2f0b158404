#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ops/transfer/transfer_target.h"

namespace quorin::ops {

// Skips an item without a name and an item moved into the folder it is in;
// refuses (inside_source) a folder pasted into itself or below itself, by
// path or by the destination's real ancestors; otherwise transfer_one with the
// item's own facts (a final link not followed).
TransferTarget transfer_one_checked(TransferContext& context, const std::filesystem::path& source,
                                    const std::filesystem::path& destination, bool more_follow);

// Decides where `name` goes in `destination`: free → there; taken earlier in
// this batch → the next free numbered name without a question; taken on disk
// → the policy, a remembered choice or the user's answer. A Replace of the
// item by itself (same device and inode) becomes Keep both for a copy and Skip
// for a move, so nothing is ever copied onto its own source. Every Place
// target joins the batch's taken names.
TransferTarget transfer_one(TransferContext& context, const std::string& name, const std::filesystem::path& destination,
                            bool more_follow, const ConflictItemInfo& source,
                            std::optional<FileIdentity> source_identity = std::nullopt);

}  // namespace quorin::ops
