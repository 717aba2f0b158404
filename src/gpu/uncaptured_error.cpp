/*
 * Turns a fatal GPU error into a log line, an optional user alert and the end of the process with
 * status 1. The handler it hands out passes no end_process callback, so it takes the direct exit
 * path.
 */
#include "gpu/uncaptured_error.h"

#include <cstdio>
#include <cstdlib>

#include "base/exit_log.h"

namespace quorin::gpu {

std::string uncaptured_error_alert_text(std::string_view error_text) {
  std::string text =
      "显卡驱动报告了不可恢复的图形错误，quorin 无法继续运行。\n\n"
      "通常这意味着当前显卡驱动过旧或不完整（例如通过补丁工具安装的旧驱动）。\n"
      "可尝试更新显卡驱动后重试。\n\n技术细节：\n";
  text += error_text;
  return text;
}

void on_uncaptured_gpu_error(const Error& error, const FailureAlert& alert,
                             const std::function<void(int)>& end_process) {
  // Logged before the alert, which may wait a long time for the user.
  base::exit_log("[gpu] uncaptured Vulkan error：" + error.message);
  if (alert) alert(uncaptured_error_alert_text(error.message));
  if (end_process) {
    end_process(1);
    return;
  }
  // Other threads may still hold the device: end without running destructors.
  std::fflush(nullptr);
  std::_Exit(1);
}

UncapturedErrorHandler uncaptured_error_handler(FailureAlert alert) {
  return [alert = std::move(alert)](const Error& error) { on_uncaptured_gpu_error(error, alert); };
}

}  // namespace quorin::gpu
