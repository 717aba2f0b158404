#pragma once

#include <sys/types.h>

#include <filesystem>

#include "ops/archivers/external_archiver.h"
#include "ops/extract/extract_job.h"

namespace quorin::ops {

// The built-in readers write straight into the destination through the
// job's sink, entries' permission bits under `umask`.
void extract_with_builtin_readers(TransferContext& context, const std::filesystem::path& archive,
                                  const std::filesystem::path& destination, mode_t umask, ExtractTally& tally);

// The external archiver always writes into a private working folder (mode
// 0700) inside the destination. Its results are checked there: links and
// special files are dropped, names must pass sanitize_entry_path, and only
// then are the top-level items moved into place, without ever replacing an
// item that appeared meanwhile, after their clash questions. The working
// folder goes at the end whatever happened; nothing else in the destination
// is ever removed. Items deeper than file jobs walk are dropped as well.
void extract_with_archiver(TransferContext& context, const ExternalArchiver& archiver,
                           const std::filesystem::path& archive, const std::filesystem::path& destination,
                           ExtractTally& tally);

}  // namespace quorin::ops
