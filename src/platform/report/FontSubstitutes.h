#pragma once
// The Windows typefaces that layouts and windows name, each mapped to a font of the same metrics
// installed with the program (Liberation Sans, Serif and Mono keep the widths of Arial, Times New
// Roman and Courier New), and "MS Sans Serif" to the windows' own default. Set at program start,
// for the report engine and the windows alike, so that where text breaks and how high a section
// grows does not depend on which other fonts the machine has.

#include <QString>

#include <utility>
#include <vector>

namespace qb::report {

// The typeface names and the family each stands for; an empty family is the application's
// default font.
const std::vector<std::pair<QString, QString>>& fontSubstituteTable();

// Makes each name of the table resolve to its family alone, replacing any substitute set before.
void installFontSubstitutes();

} // namespace qb::report
