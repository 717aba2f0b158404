#pragma once

#include <cstdint>
#include <string>

#include "ops/jobs/op_result.h"
#include "base/unique_fd.h"

namespace quorin::ops {

// A file is written under a temporary name (JobTemporaries gives it) and
// takes its real name only by place_temporary, so readers never see a
// half-written file.
//
// Renames dir/temp onto dir/name: over an existing entry when `replace` is
// set (the entry itself is replaced, never what a link there points to), else
// only when the name is still free (EEXIST otherwise).
OpResult place_temporary(int dir_fd, const std::string& temp, const std::string& name, bool replace);

// Files written without any name and linked in under their name only when
// complete: readers never see them half-written either, and the folder gets
// one new entry instead of a temporary one that is then renamed. Whether the
// file system makes unnamed files, and which way of linking one works, is
// learnt from the first file and kept for the rest of the copy.
class UnnamedFiles {
 public:
  explicit UnnamedFiles(bool allowed = true) : way_(allowed ? Way::Untried : Way::Off) {}

  // False once this copy found that unnamed files cannot be used here.
  bool available() const { return way_ != Way::Off; }
  // A new unnamed file in the folder, writable, mode 0600; invalid when it
  // cannot be made (the caller writes the file the named way).
  base::UniqueFd create(int dir_fd);
  // Gives the file its name, only while the name is free (EEXIST
  // otherwise). Any other failure with `available()` turned false means no
  // way of linking works here, and the file is to be written the named way.
  OpResult link(int fd, int dir_fd, const std::string& name);

 private:
  enum class Way : std::uint8_t { Untried, EmptyPath, ProcPath, Off };
  Way way_;
};

}  // namespace quorin::ops
