#pragma once

#include <string>
#include <string_view>

namespace quorin::store {

// Location and path fields of the line-based stores can hold any byte a file
// name can. A line feed or carriage return would split the record into lines
// of its own, and the readers trim every line, which would cut white space
// off the ends of a field that closes its line. So such a field is written
// with "%" and two upper-case hexadecimal digits in place of: every "%", line
// feed and carriage return, every byte of the white space at either end, and
// every byte that is not part of a well-formed UTF-8 character (a name need
// not be UTF-8, but the store files must be, or they are not read at all).
// A field holding none of these is written as it stands. Bytes in `also`
// are escaped too, for a field that a separator of its line follows.
std::string escape_field(std::string_view field, std::string_view also = {});
// The same, appended to `out` (writers of large files use this one).
void append_escaped_field(std::string& out, std::string_view field, std::string_view also = {});

// Undoes escape_field: "%" and two hexadecimal digits (either case) become
// that byte; any other "%" stays as it is.
std::string unescape_field(std::string_view field);
// A field as a line holds it: white space trimmed off both ends, then unescaped.
std::string read_field(std::string_view text);

}  // namespace quorin::store
