/*
 * Keeps process-wide start-up progress: an atomic stage number, an atomic tracing flag and a
 * mutex-guarded text for the work in progress. Entering a stage publishes its number and then
 * tries to clear the previous activity text. Setting an activity waits for the mutex, while
 * setting a stage and reading the activity only try it, so neither can be blocked by another
 * thread holding it.
 */
#include "base/startup_stage.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace quorin::base {

namespace {

std::atomic<std::uint8_t> g_stage{0};
std::atomic<bool> g_tracing{false};

struct Activity {
  std::mutex mutex;
  std::optional<std::string> text;
};

Activity& activity() {
  static Activity a;
  return a;
}

// Indexed by stage number, so the order must follow the stages.
constexpr std::array<std::string_view, 9> kStageTexts = {
    "① main 进入（命令行解析 / 单实例守卫已过）",
    "② 事件循环已建立",
    "③ App 已建立（字体系统就绪）",
    "④ resumed：开始建窗口",
    "⑤ 窗口已创建（仍隐藏）",
    "⑥ GPU 预热线程已 join",
    "⑦ surface + device 就绪",
    "⑧ UiState 已建立",
    "⑨ 首帧已呈现",
};

}  // namespace

void set_startup_stage(std::uint8_t stage) {
  g_stage.store(stage, std::memory_order_release);
  Activity& a = activity();
  // If the mutex is busy, the old text stays until a later call replaces or clears it.
  std::unique_lock lock(a.mutex, std::try_to_lock);
  if (lock.owns_lock()) a.text.reset();
}

std::uint8_t startup_stage() { return g_stage.load(std::memory_order_acquire); }

std::string_view startup_stage_text(std::uint8_t stage) {
  return stage < kStageTexts.size() ? kStageTexts[stage] : std::string_view{};
}

void set_startup_activity(std::string_view text) {
  // Stages past 8 drop the text before it is traced or stored.
  if (startup_stage() > 8) return;
  // The view need not end in a null byte, so its length is passed as the precision.
  if (startup_tracing()) std::fprintf(stderr, "[boot] %.*s\n", static_cast<int>(text.size()), text.data());
  Activity& a = activity();
  std::lock_guard lock(a.mutex);
  a.text = std::string(text);
}

std::optional<std::string> try_startup_activity() {
  Activity& a = activity();
  std::unique_lock lock(a.mutex, std::try_to_lock);
  if (!lock.owns_lock()) return std::nullopt;
  // Returns a copy made under the lock, so the caller's text stays valid when the activity
  // changes.
  return a.text;
}

void set_startup_tracing(bool on) { g_tracing.store(on, std::memory_order_release); }
bool startup_tracing() { return g_tracing.load(std::memory_order_acquire); }

}  // namespace quorin::base
