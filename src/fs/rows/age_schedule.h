#pragma once

#include <cstdint>
#include <optional>

#include "fs/rows/time_texts.h"

namespace quorin::fs {

// The one shorter form of an age text for a narrow column: hours with
// minutes rounded to whole hours (24 becomes 1 day), months as weeks (at
// least 4); none for anything else.
std::optional<AgeText> shorter_age_text(AgeText age);

// The next moment (Unix seconds) the Age text of an item modified at
// `mtime` can change when shown at `now`: the next local midnight for texts
// in days or longer, else the next whole minute of the age; with the stepped
// colour mapping also the next hour-bucket boundary when that comes first.
std::int64_t age_repaint_time(std::int64_t mtime, std::int64_t now, std::int64_t utc_offset, AgeText shown,
                              bool stepped);

}  // namespace quorin::fs
