#pragma once

#include <string>

#include "support/run_program.h"

namespace quorin::testing {

// How many pixels differ between two picture files of the same size
// (ImageMagick's compare); -1 when it could not tell.
inline long differing_pixels(const std::string& a, const std::string& b) {
  const auto result = run_program("/usr/bin/compare", {"-metric", "AE", a, b, "null:"});
  try {
    return std::stol(result.err);
  } catch (...) {
    return -1;
  }
}

}  // namespace quorin::testing
