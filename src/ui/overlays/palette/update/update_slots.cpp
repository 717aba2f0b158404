/*
 * Keeps the process-wide update state in one object and hands it out through the UpdateSlots
 * interface. The record, the waiting check result and the status each have their own mutex and are
 * copied or moved out whole, so a reader holds no reference into a slot. The free functions at the
 * end reach the same object for calls the interface leaves out.
 */
#include "ui/overlays/palette/update/update_slots.h"

#include <atomic>
#include <mutex>
#include <utility>

#include "ops/jobs/ui_wake.h"
#include "ui/overlays/palette/update/staged_update.h"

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
  // Reads and clears in one atomic step, so a marker set once goes to one caller even if two ask
  // together.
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
  void post_result(UpdateCheckResult result) {
    const std::lock_guard guard(result_lock_);
    result_ = std::move(result);
  }
  // Empties the slot, so a second call with no new post in between returns none.
  std::optional<UpdateCheckResult> take_result() {
    const std::lock_guard guard(result_lock_);
    return std::exchange(result_, std::nullopt);
  }
  void set_status(std::optional<UpdateStatus> status, bool reshow) {
    const std::lock_guard guard(status_lock_);
    status_ = std::move(status);
    reshow_.store(reshow);
  }

 private:
  mutable std::mutex record_lock_;
  std::optional<UpdateRecord> record_;
  std::mutex result_lock_;
  std::optional<UpdateCheckResult> result_;
  mutable std::mutex status_lock_;
  std::optional<UpdateStatus> status_;
  std::atomic<bool> running_{false};
  std::atomic<bool> reshow_{false};
};

// The static local is built by the first call, once even when several threads arrive together.
ProcessUpdateSlots& slots() {
  // Never destroyed: update threads may still write while the process exits.
  static auto* instance = new ProcessUpdateSlots();
  return *instance;
}

}  // namespace

UpdateSlots& process_update_slots() { return slots(); }

void set_update_check_record(std::optional<UpdateRecord> record) { slots().set_record(std::move(record)); }

void post_update_check_result(UpdateCheckResult result) {
  slots().post_result(std::move(result));
  // Wakes after the result is stored: the other way round, the UI thread could find the slot empty
  // and leave the result waiting.
  ops::wake_ui();
}

std::optional<UpdateCheckResult> take_update_check_result() { return slots().take_result(); }

}  // namespace quorin::ui
