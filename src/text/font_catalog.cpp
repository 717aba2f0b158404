/*
 * Asks fontconfig about installed fonts and turns its answers into strings, weights and
 * candidates. Matching questions go through request, which builds a pattern in the catalog's
 * language, and then to FcFontMatch or FcFontSort. Questions about names and weights use lists
 * that list_faces fills once, on the first such call. Patterns own the strings read from them, so
 * results are copied out before the pattern goes.
 */
#include "text/font_catalog.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/text.h"

namespace quorin::text {
namespace {

const FcChar8* fc_str(const std::string& s) { return reinterpret_cast<const FcChar8*>(s.c_str()); }

// fontconfig names languages by lower-case language and region ("zh-cn"); a
// script subtag only matters for Chinese, where it picks the region.
std::string fontconfig_lang(std::string_view locale) {
  std::string lang;
  std::string region;
  bool traditional = false;
  std::size_t pos = 0;
  for (int part = 0; pos <= locale.size(); ++part) {
    // The first part is the language, and parsing stops at a dot: "zh_TW.UTF-8" gives "zh-tw", and
    // "C.UTF-8" ends up as "en".
    const std::size_t end = std::min(locale.find_first_of("-_.", pos), locale.size());
    const std::string sub = base::ascii_lower(locale.substr(pos, end - pos));
    if (part == 0) {
      lang = sub;
    } else if (sub.size() == 4) {
      traditional = sub == "hant";
    } else if (sub.size() == 2 || sub.size() == 3) {
      region = sub;
    }
    if (end >= locale.size() || locale[end] == '.') {
      break;
    }
    pos = end + 1;
  }
  if (lang.empty() || lang == "c" || lang == "posix") {
    return "en";
  }
  // An explicit region wins over the script: "zh-Hant" becomes "zh-tw", but "zh-Hant-HK" becomes
  // "zh-hk".
  if (lang == "zh" && region.empty()) {
    region = traditional ? "tw" : "cn";
  }
  return region.empty() ? lang : lang + "-" + region;
}

std::uint16_t css_weight(double fc_weight) {
  // Fontconfig has its own weight scale, where 80 is regular (CSS 400) and 200 is bold (CSS 700).
  // The lower bound of 1 keeps 0 free to mean unknown in FaceRecord.
  const double css = FcWeightToOpenTypeDouble(fc_weight);
  return static_cast<std::uint16_t>(std::clamp(std::lround(css), 1L, 1000L));
}

}  // namespace

std::expected<FontCatalog, std::string> FontCatalog::load(std::string_view locale) {
  FcConfigPtr config(FcInitLoadConfigAndFonts());
  if (!config) {
    return std::unexpected("fontconfig could not load its configuration");
  }
  return FontCatalog(std::move(config), fontconfig_lang(locale));
}

FcPatternPtr FontCatalog::request(std::span<const std::string> families, std::uint16_t weight) const {
  FcPatternPtr pattern(FcPatternCreate());
  for (const std::string& family : families) {
    FcPatternAddString(pattern.get(), FC_FAMILY, fc_str(family));
  }
  FcPatternAddDouble(pattern.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddString(pattern.get(), FC_LANG, fc_str(lang_));
  // Fontconfig expects the configuration's rules, then its defaults, to be applied before a
  // pattern is matched or sorted.
  FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  return pattern;
}

std::string FontCatalog::resolve_family(std::string_view name) const {
  const std::string family(name);
  FcPatternPtr pattern = request(std::span(&family, 1), 400);
  FcResult result = FcResultNoMatch;
  FcPatternPtr match(FcFontMatch(config_.get(), pattern.get(), &result));
  FcChar8* found = nullptr;
  // Matching picks the closest font, so the name found can differ from the one asked for.
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch) {
    return {};
  }
  return reinterpret_cast<const char*>(found);
}

void FontCatalog::list_faces() {
  if (listed_) {
    return;
  }
  // Set before listing, so a failed listing is not repeated and leaves the lists empty.
  listed_ = true;
  FcPatternPtr all(FcPatternCreate());
  FcObjectSetPtr objects(FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_FILE, FC_INDEX, nullptr));
  FcFontSetPtr set(FcFontList(config_.get(), all.get(), objects.get()));
  if (!set) {
    return;
  }
  for (int i = 0; i < set->nfont; ++i) {
    const FcPattern* font = set->fonts[i];
    FaceRecord record;
    FcChar8* family = nullptr;
    // A font can carry several family names, such as translated ones; recording each lets a lookup
    // by any of them find the face.
    for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
      display_names_.emplace_back(reinterpret_cast<const char*>(family));
      record.families.push_back(base::ascii_lower(display_names_.back()));
      family_names_.insert(record.families.back());
    }
    FcValue weight;
    // A variable font's weight is a range, which neither branch takes, so its record keeps 0 and
    // upright_weights skips it.
    if (FcPatternGet(font, FC_WEIGHT, 0, &weight) == FcResultMatch) {
      if (weight.type == FcTypeInteger) {
        record.weight = css_weight(weight.u.i);
      } else if (weight.type == FcTypeDouble) {
        record.weight = css_weight(weight.u.d);
      }
    }
    // A font that states no slant counts as upright.
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    record.upright = slant == FC_SLANT_ROMAN;
    faces_.push_back(std::move(record));
  }
  // unique drops only adjacent repeats, hence the sort; names repeat because each face of a family
  // adds its own.
  std::ranges::sort(display_names_);
  display_names_.erase(std::unique(display_names_.begin(), display_names_.end()), display_names_.end());
}

std::vector<std::string> FontCatalog::family_names() {
  list_faces();
  return display_names_;
}

bool FontCatalog::has_family(std::string_view name) {
  list_faces();
  return family_names_.contains(base::ascii_lower(name));
}

std::vector<std::uint16_t> FontCatalog::upright_weights(std::string_view family) {
  list_faces();
  const std::string wanted = base::ascii_lower(family);
  std::vector<std::uint16_t> weights;
  for (const FaceRecord& face : faces_) {
    if (face.upright && face.weight != 0 && std::ranges::find(face.families, wanted) != face.families.end()) {
      weights.push_back(face.weight);
    }
  }
  // Upright faces of 700, 400 and 400 yield 400, 700.
  std::ranges::sort(weights);
  weights.erase(std::unique(weights.begin(), weights.end()), weights.end());
  return weights;
}

namespace {

std::optional<FontCandidate> candidate_of(const FcPattern* font) {
  FcChar8* file = nullptr;
  FcCharSet* charset = nullptr;
  // Both are required: the file to load the face, and the charset because FallbackChain checks
  // coverage with it before loading anything.
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
    return std::nullopt;
  }
  FontCandidate candidate;
  candidate.file = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(font, FC_INDEX, 0, &candidate.index);
  FcChar8* family = nullptr;
  if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch) {
    candidate.family = reinterpret_cast<const char*>(family);
  }
  // FcCharSetCopy takes a reference, so the charset outlives the pattern it came from.
  candidate.charset.reset(FcCharSetCopy(charset));
  return candidate;
}

bool lists_family(const FcPattern* font, const std::string& lowered) {
  FcChar8* family = nullptr;
  for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
    if (base::ascii_lower(reinterpret_cast<const char*>(family)) == lowered) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::vector<FontCandidate> FontCatalog::fallback_fonts(std::span<const std::string> families,
                                                       std::uint16_t weight) const {
  std::vector<FontCandidate> fonts;
  const auto add = [&](const FcPattern* font) {
    std::optional<FontCandidate> candidate = candidate_of(font);
    if (!candidate) {
      return;
    }
    // The earliest mention wins, so a family's own match keeps its place when the sorted list
    // below offers the same face again.
    for (const FontCandidate& known : fonts) {
      if (known.file == candidate->file && known.index == candidate->index) {
        return;
      }
    }
    fonts.push_back(std::move(*candidate));
  };
  // Each family is asked for on its own: one request naming them all would
  // let rules meant for one of them (colour emoji ones, say) reorder the rest.
  for (const std::string& family : families) {
    FcPatternPtr pattern = request(std::span(&family, 1), weight);
    FcResult result = FcResultNoMatch;
    FcPatternPtr match(FcFontMatch(config_.get(), pattern.get(), &result));
    // FcFontMatch returns a substitute for a family that is not installed. Checking the names
    // drops it, so it cannot outrank the families that follow.
    if (match && lists_family(match.get(), base::ascii_lower(family))) {
      add(match.get());
    }
  }
  // Then fontconfig's own fallback order for the first family.
  if (!families.empty()) {
    FcPatternPtr pattern = request(families.first(1), weight);
    FcResult result = FcResultNoMatch;
    // FcTrue trims fonts that add no characters to those before them. A null set ends the loop
    // below at once.
    FcFontSetPtr set(FcFontSort(config_.get(), pattern.get(), FcTrue, nullptr, &result));
    for (int i = 0; set && i < set->nfont; ++i) {
      add(set->fonts[i]);
    }
  }
  return fonts;
}

}  // namespace quorin::text
