#pragma once

// The "gpu-warmup" thread: builds the GPU instance, the adapter list and a
// device while the main thread builds the rest of the program, and hands the
// result to the first window through a one-slot channel.

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/channel.h"
#include "gpu/adapter.h"
#include "gpu/device_request.h"
#include "gpu/uncaptured_error.h"

namespace quorin::gpu {

// The instance and, when an adapter gave one, the device.
struct GpuContext {
  std::shared_ptr<Instance> instance;
  std::optional<DeviceSet> device;
};

// Room for exactly one message. The receiver closes it when it stops
// waiting; a message sent after that is dropped, which releases the device.
using GpuHandover = base::Channel<GpuContext>;
std::shared_ptr<GpuHandover> make_gpu_handover();

struct WarmupConfig {
  std::function<std::expected<std::shared_ptr<Instance>, Error>()> create_instance;
  // The `gpu_adapter` value of config.ini, when the file has one. Nothing
  // else of the settings is read this early.
  std::function<std::optional<std::string>()> read_gpu_adapter;
  FailureAlert alert;
};

// The body of the thread. Sends one message, or closes the channel without
// one when no instance could be made.
void gpu_warmup_main(std::shared_ptr<GpuHandover> handover, WarmupConfig config);

// Starts the thread detached. False when it could not start (the channel is
// then closed, so the receiver builds its own device).
bool start_gpu_warmup(std::shared_ptr<GpuHandover> handover, WarmupConfig config);

}  // namespace quorin::gpu
