/*
 * Prepares the GPU instance and device on a background thread and passes them on through a
 * channel. Each path through the thread body ends in a send or a close, so the receiver is not
 * left waiting.
 */
#include "gpu/gpu_warmup.h"

#include "base/exit_log.h"
#include "base/named_thread.h"
#include "gpu/adapter_order.h"
#include "gpu/adapter_registry.h"

namespace quorin::gpu {

std::shared_ptr<GpuHandover> make_gpu_handover() { return std::make_shared<GpuHandover>(1); }

void gpu_warmup_main(std::shared_ptr<GpuHandover> handover, WarmupConfig config) {
  // The preference is set before the adapters are listed and ordered; without a value it stays
  // untouched.
  if (config.read_gpu_adapter) {
    if (auto name = config.read_gpu_adapter()) set_preferred_adapter(std::move(name));
  }
  auto instance = config.create_instance();
  if (!instance) {
    base::exit_log("[gpu] Vulkan instance: " + instance.error().message);
    handover->close();
    return;
  }
  const auto adapters = (*instance)->enumerate_adapters();
  publish_enumerated_adapters(collect_adapters(adapters));
  const auto ordered = order_adapters(adapters, nullptr);
  GpuContext context{*instance, request_gpu_device(ordered, uncaptured_error_handler(config.alert))};
  // A closed channel means the window stopped waiting; dropping the message
  // here releases the device.
  handover->send(std::move(context));
}

bool start_gpu_warmup(std::shared_ptr<GpuHandover> handover, WarmupConfig config) {
  const bool started = base::spawn_detached(
      "gpu-warmup", [handover, config = std::move(config)]() mutable { gpu_warmup_main(handover, std::move(config)); });
  // The thread body never ran, so the channel is closed here. The lambda copied handover, which is
  // why it is still usable.
  if (!started) handover->close();
  return started;
}

}  // namespace quorin::gpu
