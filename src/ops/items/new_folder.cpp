/*
 * Creates a folder under the first free name and records the outcome, success or failure, as one
 * activity entry. Both public creators run make_new_folder and differ in what they keep of its
 * result: one returns the recorded activity, the other posts the path, if there is one, to the
 * created-item slot.
 */
#include "ops/items/new_folder.h"

#include <sys/stat.h>

#include <string>

#include "ops/items/created_item.h"
#include "ops/jobs/failure_reason.h"
#include "ops/jobs/retry_slot.h"
#include "ops/naming/sibling_name.h"

namespace quorin::ops {

std::optional<std::filesystem::path> free_new_folder_path(const std::filesystem::path& parent,
                                                          std::string_view base) {
  for (int n = 1; n <= 9999; ++n) {
    std::string name(base);
    // The first round tries the bare base, so numbering starts at 2: with "Docs" and "Docs 2"
    // taken, the third round gives "Docs 3".
    if (n > 1) name += " " + std::to_string(n);
    std::filesystem::path candidate = parent / name;
    if (!path_exists(candidate)) return candidate;
  }
  return std::nullopt;
}

namespace {

struct NewFolder {
  RecordedActivity activity;
  std::optional<std::filesystem::path> made;
};

NewFolder make_new_folder(const std::filesystem::path& parent, std::string_view base) {
  const std::optional<std::filesystem::path> path = free_new_folder_path(parent, base);
  // Stays in force when no free path was found and mkdir is never called, so that case is reported
  // like any other failed creation.
  int error = EEXIST;  // every name taken
  if (path) {
    if (::mkdir(path->c_str(), 0777) == 0) {
      ActivityPayload payload;
      payload.names.push_back(path->string());
      payload.folder = parent.string();
      return NewFolder{record_activity(store::ActivityKind::newdir, 1, 0, std::move(payload)), path};
    }
    // Read straight after mkdir, before another call can overwrite errno.
    error = errno;
  }
  const FailureReason reason = failure_reason_of(error);
  if (reason.code == store::FailureCode::perm) {
    store_retry_request(RetryRequest{.kind = RetryKind::NewFolder, .destination = parent, .items = {}, .records = {}, .cut = false, .conflict_policy = 0});
  }
  ActivityPayload payload;
  payload.names.push_back(parent.string());
  payload.folder = parent.string();
  payload.reason = reason;
  return NewFolder{record_activity(store::ActivityKind::newdir, 0, 1, std::move(payload)), std::nullopt};
}

}  // namespace

RecordedActivity new_folder(const std::filesystem::path& parent, std::string_view base) {
  return make_new_folder(parent, base).activity;
}

void new_folder_to_name(const std::filesystem::path& parent, std::string_view base) {
  if (std::optional<std::filesystem::path> made = make_new_folder(parent, base).made) post_created_item(made->string());
}

}  // namespace quorin::ops
