#pragma once
// The letter step shared by the item and customer code generators.

#include <QString>

namespace qb {

// Every occurrence of the text's first character replaced by the next character; after Y comes A,
// never Z, and Z starts the letters again too ("A01" gives "B01", "Y99" gives "A99").
QString NextCodeLetter(const QString& text);

}  // namespace qb
