/*
 * Builds the pipeline for grey glyphs, falling back from the gamma shader to the plain one.
 * select_glyph_shader supplies a builder that maps a variant to its SPIR-V, and
 * choose_glyph_pipeline decides which variants to hand it. Failures are kept in one process-wide
 * bit mask, so a later call skips a variant that already failed.
 */
#include "gpu/glyph_shader.h"

#include <fmt/format.h>

#include <vector>

#include "base/exit_log.h"
#include "shaders/glyph_frag.h"
#include "shaders/glyph_gamma_frag.h"
#include "shaders/glyph_gamma_vert.h"
#include "shaders/textured_vert.h"

namespace quorin::gpu {

std::atomic<std::uint8_t>& failed_glyph_variants() {
  static std::atomic<std::uint8_t> failed{0};
  return failed;
}

std::expected<UiPipeline, Error> choose_glyph_pipeline(bool mask_gamma, std::atomic<std::uint8_t>& failed,
                                                       const GlyphPipelineBuilder& build) {
  std::vector<GlyphShaderVariant> candidates;
  if (mask_gamma) candidates.push_back(GlyphShaderVariant::MaskGamma);
  candidates.push_back(GlyphShaderVariant::PlainMask);
  // A stale read only costs one more failed attempt.
  const std::uint8_t known_bad = failed.load(std::memory_order_relaxed);
  // With MaskGamma (2) marked, a mask of 2 removes it and leaves PlainMask (1).
  std::erase_if(candidates, [&](GlyphShaderVariant v) { return (known_bad & static_cast<std::uint8_t>(v)) != 0; });
  // Keeps the list non-empty, which candidates.back() below relies on.
  if (candidates.empty()) candidates.push_back(GlyphShaderVariant::PlainMask);

  // Stops before the last candidate, whose error goes to the caller without being marked or logged
  // here.
  for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
    auto built = build(candidates[i]);
    if (built) return built;
    // An atomic OR keeps bits that another thread sets at the same time.
    failed.fetch_or(static_cast<std::uint8_t>(candidates[i]), std::memory_order_relaxed);
    base::diag_log(fmt::format("[glyph] shader 变体 (lcd={}, mask_gamma={}) 在这块驱动上编不过，降级重试：{}", false,
                               candidates[i] == GlyphShaderVariant::MaskGamma, built.error().message));
  }
  return build(candidates.back());
}

std::expected<UiPipeline, Error> select_glyph_shader(Device& device, TextureFormat format,
                                                     const std::shared_ptr<BindGroupLayout>& atlas_layout,
                                                     bool mask_gamma) {
  return choose_glyph_pipeline(mask_gamma, failed_glyph_variants(), [&](GlyphShaderVariant variant) {
    UiPipelineDesc desc;
    desc.name = "glyph";
    const bool gamma = variant == GlyphShaderVariant::MaskGamma;
    // Vertex and fragment shader switch together on the same flag, so the two stages of a pipeline
    // come from the same variant.
    desc.vertex_spirv = gamma ? std::span<const std::uint32_t>(shaders::kGlyphGammaVert)
                              : std::span<const std::uint32_t>(shaders::kTexturedVert);
    desc.fragment_spirv = gamma ? std::span<const std::uint32_t>(shaders::kGlyphGammaFrag)
                                : std::span<const std::uint32_t>(shaders::kGlyphFrag);
    desc.texture_layout = atlas_layout;
    desc.initial_capacity = 1024;
    desc.color_format = format;
    return create_ui_pipeline(device, desc);
  });
}

}  // namespace quorin::gpu
