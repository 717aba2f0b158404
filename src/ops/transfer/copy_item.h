#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

#include "ops/transfer/file_copy.h"
#include "ops/transfer/listed_tree.h"
#include "ops/jobs/op_result.h"
#include "ops/temporaries/job_temporaries.h"
#include "ops/transfer/place_file.h"
#include "ops/transfer/transfer_record.h"
#include "ops/transfer/transfer_target.h"

namespace quorin::ops {

// What a copy runs with. The job gives pause, cancel and progress; the
// context decides the inner clashes of a merge. Both may be null (a copy
// outside any job, which never merges).
struct CopyEnv {
  // Names (and records) the temporaries the copy makes.
  JobTemporaries& temporaries;
  FileJob* job = nullptr;
  TransferContext* context = nullptr;
  std::span<std::byte> buffer;
  // Device pairs that refused a clone earlier in this copy.
  CloneRefusals clone_refusals{};
  // Whether new files can be written unnamed and linked in when complete.
  UnnamedFiles unnamed_files{};
};

// Copies a file, link or folder tree to `target` (moving: the source goes
// after its copy). Records what was placed in `placed`: the item itself, or,
// for a merge into an existing folder, each inner item placed.
//
// Writes never go through a link already at the destination: everything
// below the destination folder is opened from its parent's descriptor with
// O_NOFOLLOW. A file is written unnamed and linked in under its name only
// when complete (where the file system allows; else under a temporary name
// in its folder and renamed onto its name), so a cancelled or failed copy
// leaves nothing under the target name. A folder is built under a temporary
// name and renamed onto its own when complete; the files inside it are
// written under their own names directly, the small ones of a copy on
// helper threads (the copy pool); the error of a folder is still the one of
// its first entry to fail, in order, and the folder gets its times and name
// only after all its files are written. A folder this call created is
// removed again when it fails. Moving, a source file is deleted only after
// its copy was renamed into place with the size checked; a source folder is
// removed only when it ended empty. Links are copied as links.
//
// `listing`, when given, is what counting saw of the source: a folder whose
// listing still holds (same folder, unchanged since) is copied from it
// without reading its names and their status again.
OpResult copy_item(const std::filesystem::path& source, const std::filesystem::path& target, bool replace_in_place,
                   bool moving, CopyEnv& env, TransferRecords& placed, const ListedEntry* listing = nullptr);

}  // namespace quorin::ops
