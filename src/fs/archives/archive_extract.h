#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "fs/archives/archive_entry_sink.h"
#include "fs/archives/archive_source.h"

namespace quorin::fs {

// Extracts the whole archive at the path by handing its entries to the sink
// in archive order. Links, devices, FIFOs and sockets are never written
// (they are counted as special files); a bad entry ends with
// end_entry(false) and the run goes on; only an archive that cannot be
// opened, a zip record that cannot be read or a broken tar stream fail the
// run.
ExtractReport extract_builtin(std::string_view archive_path, ArchiveEntrySink& sink);

// Copies the entry's data the reader stands at into the file or string of a
// Write or Collect action in 64 KiB pieces, reporting each piece to the
// sink. With an expected size no more than one byte past it is read, and
// another total is a mismatch.
CopyOutcome copy_entry_data(archive* reader, std::optional<std::uint64_t> expected, const EntryAction& into,
                            ArchiveEntrySink& sink);

}  // namespace quorin::fs
