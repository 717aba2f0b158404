#pragma once

// Which shader draws grey glyphs. The contrast-corrected one is preferred;
// a variant that fails to build on a device is remembered for the rest of
// the process, and later builds go straight to the next one.

#include <atomic>
#include <cstdint>
#include <expected>
#include <functional>

#include "gpu/ui_pipeline.h"

namespace quorin::gpu {

enum class GlyphShaderVariant : std::uint8_t { PlainMask = 1, MaskGamma = 2 };

// The variants that failed in this process, as bits of GlyphShaderVariant.
std::atomic<std::uint8_t>& failed_glyph_variants();

using GlyphPipelineBuilder = std::function<std::expected<UiPipeline, Error>(GlyphShaderVariant)>;

// Tries the candidates in order (mask gamma when wanted, then the plain
// mask), skipping those marked failed; a candidate that fails is marked and
// logged, and the last one is returned whatever its outcome.
std::expected<UiPipeline, Error> choose_glyph_pipeline(bool mask_gamma, std::atomic<std::uint8_t>& failed,
                                                       const GlyphPipelineBuilder& build);

// The "glyph" pipeline on a device, sampling the glyph atlas's group.
std::expected<UiPipeline, Error> select_glyph_shader(Device& device, TextureFormat format,
                                                     const std::shared_ptr<BindGroupLayout>& atlas_layout,
                                                     bool mask_gamma);

}  // namespace quorin::gpu
