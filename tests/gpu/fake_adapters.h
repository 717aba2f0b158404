/*
 * Builds shared fake adapters, either from a few identifying values or from a complete setup, and
 * lists adapter names in order so that tests can compare orderings.
 */
#pragma once

// Small builders of scripted adapters for the GPU tests.

#include <memory>
#include <string>
#include <vector>

#include "gpu/fake_adapter.h"

namespace quorin::gpu::testing {

// Features and limits stay at the setup's own defaults; use the other overload to script them.
inline std::shared_ptr<fake::FakeAdapter> adapter(std::string name, DeviceType type, bool presents = true) {
  fake::FakeAdapterSetup setup;
  setup.info = {std::move(name), type, "Fake", "fakedrv", "1.0"};
  setup.presents = presents;
  return std::make_shared<fake::FakeAdapter>(std::move(setup));
}

inline std::shared_ptr<fake::FakeAdapter> adapter(fake::FakeAdapterSetup setup) {
  return std::make_shared<fake::FakeAdapter>(std::move(setup));
}

inline std::vector<std::string> names(const std::vector<std::shared_ptr<Adapter>>& adapters) {
  std::vector<std::string> out;
  for (const auto& a : adapters) out.push_back(a->info().name);
  return out;
}

}  // namespace quorin::gpu::testing
