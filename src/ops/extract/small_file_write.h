#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/unique_fd.h"

namespace quorin::ops {

// An extracted file's temporary name, its own name and what it gets
// before it takes that name.
struct ExtractedFileName {
  std::string temp_name;
  std::string name;
  std::optional<mode_t> mode;  // none: as the file was created
  std::optional<std::int64_t> time;
  bool replace = false;  // over the item of that name
};

// Ends a file written under its temporary name in the folder: when
// `written`, gives it its bits and time and then its own name. False when
// it was not written or could not be placed; then the temporary is gone.
bool finish_extracted_file(int folder, base::UniqueFd file, const ExtractedFileName& names, bool written);

// A small extracted file read whole, to be written by another thread.
struct SmallFileWrite {
  // The folder it goes into, kept open until the file is written.
  std::shared_ptr<const base::UniqueFd> folder;
  ExtractedFileName names;
  std::string bytes;
  // For the extraction's tally: where it lands, and whether it is one of
  // the top-level items.
  std::filesystem::path target;
  bool top_level = false;
};

// Creates the file under its temporary name, writes it and places it;
// false when any step failed, and then nothing of it is left behind.
bool write_small_file(const SmallFileWrite& file);

}  // namespace quorin::ops
