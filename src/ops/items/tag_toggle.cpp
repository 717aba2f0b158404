/*
 * Changes one tag on a list of paths inside a single store::change_tags call, then records the
 * result in the activity log. The callback reports its outcome as its return value, and an unknown
 * tag ends the work before any path is touched or anything is logged.
 */
#include "ops/items/tag_toggle.h"

#include <algorithm>

#include "ops/jobs/record_activity.h"
#include "store/tags/shared_tags.h"
#include "store/tags/tag_paths.h"

namespace quorin::ops {

TagToggle toggle_tag_on_paths(std::uint32_t tag_id, const std::vector<std::string>& paths) {
  if (paths.empty()) return TagToggle::nothing;
  std::size_t changed = 0;
  const TagToggle toggle = store::change_tags([&](store::TagStore& tags) {
    if (store::find_tag(tags.tags, tag_id) == nullptr) return TagToggle::nothing;
    // Settled over the whole list before the first change, since adding or removing along the way
    // would alter the answer. With three paths of which two carry the tag, this is false, so the
    // loop adds it to the third.
    const bool all_carry =
        std::ranges::all_of(paths, [&](const std::string& p) { return store::path_has_tag(tags, p, tag_id); });
    for (const std::string& p : paths) {
      changed += all_carry ? store::remove_tag_from_path(tags, p, tag_id) : store::add_tag_to_path(tags, p, tag_id);
    }
    return all_carry ? TagToggle::removed : TagToggle::added;
  });
  // When no path changed, nothing is logged, yet the caller still learns the direction chosen.
  if (toggle == TagToggle::nothing || changed == 0) return toggle;
  ActivityPayload payload;
  payload.names = paths;
  payload.detail = store::tag_name_by_id(tag_id);
  record_activity(toggle == TagToggle::added ? store::ActivityKind::tag_add : store::ActivityKind::tag_off, changed, 0,
                  std::move(payload));
  return toggle;
}

std::optional<std::size_t> add_tag_to_paths(std::uint32_t tag_id, const std::vector<std::string>& paths) {
  const std::optional<std::size_t> added = store::change_tags([&](store::TagStore& tags) -> std::optional<std::size_t> {
    if (store::find_tag(tags.tags, tag_id) == nullptr) return std::nullopt;
    std::size_t count = 0;
    for (const std::string& p : paths) count += store::add_tag_to_path(tags, p, tag_id) ? 1 : 0;
    return count;
  });
  if (!added) return std::nullopt;
  ActivityPayload payload;
  payload.names = paths;
  payload.detail = store::tag_name_by_id(tag_id);
  record_activity(store::ActivityKind::tag_add, *added, 0, std::move(payload));
  return added;
}

}  // namespace quorin::ops
