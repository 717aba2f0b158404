#include "text/line_breaker.h"

#include <algorithm>

#include "text/shaping_scratch.h"

namespace quorin::text {
namespace {

// Widths are sums of 1/64 px advances: allow for rounding.
constexpr float SLACK = 1.0f / 128.0f;

class Measure {
 public:
  explicit Measure(const ShapedLine& line) {
    const std::size_t n = line.cluster_advance.size();
    prefix_.assign(n + 1, 0.0f);
    visible_end_.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
      prefix_[i + 1] = prefix_[i] + line.cluster_advance[i];
      visible_end_[i + 1] = line.itemized.blank[i] ? visible_end_[i] : i + 1;
    }
  }
  // Width of clusters [a, b) without the white space at their end.
  float visible(std::size_t a, std::size_t b) const { return prefix_[std::max(visible_end_[b], a)] - prefix_[a]; }
  std::size_t count() const { return prefix_.size() - 1; }

 private:
  std::vector<float> prefix_;
  std::vector<std::size_t> visible_end_;
};

// Cluster indices where a new line may start, after the first cluster, ending
// with the cluster count.
std::vector<std::size_t> break_opportunities(const ShapedLine& line, std::string_view text, ShapingScratch& scratch) {
  const std::vector<std::uint32_t>& clusters = line.itemized.clusters;
  const std::size_t n = clusters.size() - 1;
  std::vector<std::size_t> opportunities;
  UBreakIterator* it = scratch.line_breaks();
  if (it != nullptr) {
    const std::string_view part = text.substr(clusters.front(), clusters.back() - clusters.front());
    UText ut = UTEXT_INITIALIZER;
    UErrorCode status = U_ZERO_ERROR;
    utext_openUTF8(&ut, part.data(), static_cast<int64_t>(part.size()), &status);
    ubrk_setUText(it, &ut, &status);
    if (U_SUCCESS(status)) {
      for (int32_t b = ubrk_next(it); b != UBRK_DONE; b = ubrk_next(it)) {
        const std::uint32_t byte = clusters.front() + static_cast<std::uint32_t>(b);
        const auto at = std::ranges::lower_bound(clusters, byte);
        if (at != clusters.end() && *at == byte) {
          opportunities.push_back(static_cast<std::size_t>(at - clusters.begin()));
        }
      }
    }
    utext_close(&ut);
  }
  if (opportunities.empty() || opportunities.back() != n) {
    opportunities.push_back(n);
  }
  return opportunities;
}

}  // namespace

std::vector<BrokenLine> break_line(const ShapedLine& line, std::string_view text, std::optional<float> width,
                                   WrapMode wrap, ShapingScratch& scratch) {
  const std::vector<std::uint32_t>& clusters = line.itemized.clusters;
  const Measure measure(line);
  const std::size_t n = measure.count();
  const auto piece = [&](std::size_t a, std::size_t b) {
    return BrokenLine{clusters[a], clusters[b], measure.visible(a, b)};
  };
  const float limit = std::max(0.0f, width.value_or(0.0f)) + SLACK;
  if (!width || wrap == WrapMode::none || measure.visible(0, n) <= limit) {
    return {piece(0, n)};
  }

  std::vector<BrokenLine> lines;
  std::size_t line_start = 0;
  std::size_t fitted = 0;  // the furthest opportunity that fits; 0 when none yet
  const std::vector<std::size_t> opportunities = break_opportunities(line, text, scratch);
  for (std::size_t k = 0; k < opportunities.size();) {
    const std::size_t opportunity = opportunities[k];
    if (opportunity <= line_start) {
      ++k;
      continue;
    }
    if (measure.visible(line_start, opportunity) <= limit) {
      fitted = opportunity;
      ++k;
      continue;
    }
    if (fitted > line_start) {
      lines.push_back(piece(line_start, fitted));
      line_start = fitted;
      continue;  // measure the same opportunity again on the new line
    }
    // The word alone is too wide: cut it between clusters, at least one a line.
    std::size_t cut = line_start + 1;
    while (cut < opportunity && measure.visible(line_start, cut + 1) <= limit) {
      ++cut;
    }
    lines.push_back(piece(line_start, cut));
    line_start = cut;
  }
  if (line_start < n || lines.empty()) {
    lines.push_back(piece(line_start, n));
  }
  return lines;
}

}  // namespace quorin::text
