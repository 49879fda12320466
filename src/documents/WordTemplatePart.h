#pragma once
// Filling one XML part of a word template (the body, a header or a footer) with bookmark texts.

#include <QString>

#include <functional>
#include <optional>

namespace qb {

// The part with each recognised bookmark's text (what `textOf` gives for its name) in a run of
// its own right after the bookmark's start; the rest of the part is kept character for character.
// A part that is not well-formed XML raises 1009 naming `partName`.
QString FillWordPart(const QString& xml, const QString& partName,
                     const std::function<std::optional<QString>(const QString&)>& textOf);

} // namespace qb
