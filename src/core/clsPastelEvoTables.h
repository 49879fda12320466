#pragma once
// The Evolution table that holds the records of a package table as the program's record texts name
// it (the Pastel Partner names).

#include <QString>

namespace qb {

class clsPastelEvoTables {
public:
    // Compared whole and without regard to case; empty text for a name without an equivalent.
    static QString GetEquivalent(const QString& tableName);
};

} // namespace qb
