#pragma once

#include <cstdint>

#include "base/fatal.h"
#include "text/font_context.h"
#include "text/shape_cache.h"

namespace quorin::bench {

// One font context for a whole bench run; a bench without fonts cannot run.
inline text::FontContext& bench_fonts() {
  static auto context = text::FontContext::create();
  if (!context) base::fatal(context.error());
  return *context;
}

// How many texts have been shaped so far (cache hits and misses alike).
inline std::uint64_t shape_calls() {
  const text::ShapeCacheStats& s = bench_fonts().shape_cache().stats();
  return s.hits + s.misses;
}

}  // namespace quorin::bench
