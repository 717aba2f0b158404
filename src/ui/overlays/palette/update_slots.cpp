/*
 * Holds the update record and the last update status for the whole process, each under its own
 * mutex. The two setters at the end write them, and the UI reads copies through the interface that
 * process_update_slots returns.
 */
#include "ui/overlays/palette/update_slots.h"

#include <atomic>
#include <mutex>

#include "ui/overlays/palette/staged_update.h"

namespace quorin::ui {

namespace {

class ProcessUpdateSlots final : public UpdateSlots {
 public:
  std::optional<UpdateRecord> check_record() const override {
    const std::lock_guard guard(record_lock_);
    return record_;
  }
  std::optional<std::string> staged_version() const override { return staged_update_text(); }
  bool apply_running() const override { return running_.load(); }
  bool take_failure_reshow() override { return reshow_.exchange(false); }
  std::optional<UpdateStatus> last_status() const override {
    const std::lock_guard guard(status_lock_);
    return status_;
  }
  void post_update_status(const UpdateStatus& status) override {
    const std::lock_guard guard(status_lock_);
    status_ = status;
  }
  bool can_auto_install_update(const UpdateRecord&) const override { return false; }
  void spawn_update_apply(const UpdateRecord&) override {}

  void set_record(std::optional<UpdateRecord> record) {
    const std::lock_guard guard(record_lock_);
    record_ = std::move(record);
  }
  void set_status(std::optional<UpdateStatus> status, bool reshow) {
    // The status lock is held until the marker is stored. A thread that takes the marker and then
    // calls last_status therefore gets this status or a later one, not the one before it.
    const std::lock_guard guard(status_lock_);
    status_ = std::move(status);
    reshow_.store(reshow);
  }

 private:
  mutable std::mutex record_lock_;
  std::optional<UpdateRecord> record_;
  mutable std::mutex status_lock_;
  std::optional<UpdateStatus> status_;
  std::atomic<bool> running_{false};
  std::atomic<bool> reshow_{false};
};

ProcessUpdateSlots& slots() {
  // Never destroyed: update threads may still write while the process exits.
  static auto* instance = new ProcessUpdateSlots();
  return *instance;
}

}  // namespace

UpdateSlots& process_update_slots() { return slots(); }

void set_update_check_record(std::optional<UpdateRecord> record) { slots().set_record(std::move(record)); }

// None empties the status slot. Passing false for reshow_failure also drops a marker that nobody
// has taken yet, whereas post_update_status leaves the marker as it was.
void set_update_status(std::optional<UpdateStatus> status, bool reshow_failure) {
  slots().set_status(std::move(status), reshow_failure);
}

}  // namespace quorin::ui
