/*
 * Classifies number formats as plain, date or duration, applies that class to a cell's number, and
 * maps error texts and relationship targets to the preview's terms. A reader first gets a
 * NumberStyle from a format id or a format code, then hands it to styled_number with the number.
 * Nothing is kept between calls.
 */
#include "preview/sheets/sheet_ooxml.h"

#include "preview/sheets/sheet_xml.h"

namespace quorin::preview {

namespace {

// Serial days between the 1904 and the 1900 date systems.
constexpr double kDate1904Offset = 1462.0;

// A leading slash means the target counts from the zip's root; any other is relative to xl/, so
// "worksheets/sheet1.bin" becomes "xl/worksheets/sheet1.bin".
std::string resolve_target(std::string_view target) {
  if (target.starts_with('/')) return std::string(target.substr(1));
  std::string path = "xl/";
  path += target;
  return path;
}

}  // namespace

NumberStyle builtin_style(std::uint64_t id) {
  if (id == 46) return NumberStyle::Duration;
  if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || id == 45 || id == 47 || (id >= 50 && id <= 58)) {
    return NumberStyle::DateTime;
  }
  return NumberStyle::Plain;
}

NumberStyle custom_style(std::string_view code) {
  bool date = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      const std::size_t close = code.find('"', i + 1);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '\\' || c == '_' || c == '*') {
      // The next character is a literal, a width to pad by or a fill character, so "\d" is no date
      // letter.
      ++i;
    } else if (c == '[') {
      const std::size_t close = code.find(']', i + 1);
      if (close == std::string_view::npos) break;
      const std::string_view inside = code.substr(i + 1, close - i - 1);
      // One letter repeated, as in [hh], is elapsed time and wins over date letters already seen.
      // [Red] mixes letters, so it is skipped whole and its "d" does not count.
      if (!inside.empty() && inside.find_first_not_of(inside[0]) == std::string_view::npos &&
          std::string_view("hHmMsS").find(inside[0]) != std::string_view::npos) {
        return NumberStyle::Duration;
      }
      i = close;
    } else if (std::string_view("yYmMdDhHsS").find(c) != std::string_view::npos) {
      date = true;
    }
  }
  return date ? NumberStyle::DateTime : NumberStyle::Plain;
}

CellValue styled_number(double number, NumberStyle style, bool date1904) {
  // Day 0 of a 1904 workbook becomes serial 1462. Durations are not shifted, since a length of
  // time has no starting date.
  if (style == NumberStyle::DateTime) return DateTimeValue{date1904 ? number + kDate1904Offset : number};
  if (style == NumberStyle::Duration) return DurationValue{number};
  return FloatValue{number};
}

CellError error_from_text(std::string_view text) {
  if (text == "#DIV/0!") return CellError::Div0;
  if (text == "#N/A") return CellError::NA;
  if (text == "#NAME?") return CellError::Name;
  if (text == "#NULL!") return CellError::Null;
  if (text == "#NUM!") return CellError::Num;
  if (text == "#REF!") return CellError::Ref;
  if (text == "#GETTING_DATA" || text == "#DATA!") return CellError::GettingData;
  return CellError::Value;
}

Relationships read_relationships(const pugi::xml_document& rels) {
  Relationships targets;
  for (pugi::xml_node rel : rels.document_element().children()) {
    if (xml::is(rel, "Relationship"))
      targets[rel.attribute("Id").value()] = resolve_target(rel.attribute("Target").value());
  }
  return targets;
}

}  // namespace quorin::preview
