#pragma once

#include <cstdint>
#include <string>

namespace quorin::ui {

// The name of an age-colour mapping mode: 0 continuous, 1 stepped.
std::string age_mapping_label(std::uint8_t mode);

}  // namespace quorin::ui
