/*
 * Holds the shared font state behind one owning pointer: the catalog, the loaded faces, the shape
 * cache, the scratch and the fallback chains. create builds it all and fails if either fontconfig
 * or FreeType cannot start. After that, fallback_chain turns a family, a weight and an emoji flag
 * into an ordered list of fonts, built on first use and kept. Changing a family name raises the
 * generation number, while chains already built remain.
 */
#include "text/font_context.h"

#include <map>
#include <tuple>
#include <utility>

#include "text/face_table.h"
#include "text/fallback_chain.h"
#include "text/font_catalog.h"
#include "text/shape_cache.h"
#include "text/shaping_scratch.h"

namespace quorin::text {

struct FontContext::State {
  FontContextOptions options;
  FontCatalog catalog;
  FaceTable faces;
  ShapeCache cache;
  ShapingScratch scratch;
  std::string sans;
  std::string monospace;
  std::optional<std::string> default_sans;
  std::uint64_t generation = 1;
  // Keyed by (family, weight, emoji). Chains point at faces by id only, so
  // they stay valid when a family changes; a new family simply gets its own.
  std::map<std::tuple<std::string, std::uint16_t, bool>, FallbackChain> chains;
};

std::expected<FontContext, std::string> FontContext::create(FontContextOptions options) {
  std::expected<FontCatalog, std::string> catalog = FontCatalog::load(options.locale);
  if (!catalog) {
    return std::unexpected(std::move(catalog.error()));
  }
  std::optional<FaceTable> faces = FaceTable::create();
  if (!faces) {
    return std::unexpected("FreeType could not be initialised");
  }
  const std::string sans = catalog->resolve_family("sans-serif");
  const std::string monospace = catalog->resolve_family("monospace");
  // Capacity and locale are copied out first because State's members are initialised in order, and
  // options is moved from before cache and scratch are built.
  const std::size_t capacity = options.shape_cache_capacity;
  std::string locale = options.locale;
  auto state = std::make_unique<State>(State{.options = std::move(options),
                                             .catalog = std::move(*catalog),
                                             .faces = std::move(*faces),
                                             .cache = ShapeCache(capacity),
                                             .scratch = ShapingScratch(std::move(locale)),
                                             .sans = sans,
                                             .monospace = monospace,
                                             .default_sans = std::nullopt,
                                             .generation = 1,
                                             .chains = {}});
  return FontContext(std::move(state));
}

FontContext::FontContext(std::unique_ptr<State> state) : state_(std::move(state)) {}
// Defined here because deleting State needs its complete type. A moved-from context has a null
// state_, so it may only be assigned to or destroyed.
FontContext::FontContext(FontContext&&) noexcept = default;
FontContext& FontContext::operator=(FontContext&&) noexcept = default;
FontContext::~FontContext() = default;

// The reference stays bound to the stored string, so it shows the new name after set_sans_family.
const std::string& FontContext::sans_family() const { return state_->sans; }
const std::string& FontContext::monospace_family() const { return state_->monospace; }
const std::string& FontContext::emoji_family() const { return state_->options.emoji_family; }
const std::string& FontContext::locale() const { return state_->options.locale; }

void FontContext::set_sans_family(std::string family) {
  // Setting the same name again leaves the generation unchanged, so a caller comparing numbers
  // sees no change.
  if (family != state_->sans) {
    state_->sans = std::move(family);
    bump_generation();
  }
}

void FontContext::set_monospace_family(std::string family) {
  if (family != state_->monospace) {
    state_->monospace = std::move(family);
    bump_generation();
  }
}

std::uint64_t FontContext::generation() const { return state_->generation; }
void FontContext::bump_generation() { ++state_->generation; }

const std::string& FontContext::default_sans_family() {
  if (!state_->default_sans) {
    state_->default_sans = state_->sans;
  }
  return *state_->default_sans;
}

const FaceTable& FontContext::faces() const { return state_->faces; }
FaceTable& FontContext::faces() { return state_->faces; }
FontCatalog& FontContext::catalog() { return state_->catalog; }
ShapeCache& FontContext::shape_cache() { return state_->cache; }
const ShapeCache& FontContext::shape_cache() const { return state_->cache; }
ShapingScratch& FontContext::scratch() { return state_->scratch; }

FallbackChain& FontContext::fallback_chain(const std::string& family, std::uint16_t weight, bool emoji) {
  // The family is compared exactly as spelled, so two spellings that differ only in case get two
  // chains.
  auto key = std::make_tuple(family, weight, emoji);
  if (const auto found = state_->chains.find(key); found != state_->chains.end()) {
    return found->second;
  }
  std::vector<std::string> families;
  if (emoji) {
    // Putting the emoji family first also makes fallback_fonts append fontconfig's order for it
    // rather than for the requested family.
    families.push_back(state_->options.emoji_family);
  }
  families.push_back(family);
  families.insert(families.end(), state_->options.fallback_families.begin(), state_->options.fallback_families.end());
  // A map does not move its elements when it grows, so references returned earlier stay valid.
  return state_->chains.emplace(std::move(key), FallbackChain(state_->catalog.fallback_fonts(families, weight)))
      .first->second;
}

}  // namespace quorin::text
