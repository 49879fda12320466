#pragma once
// Names and tax percentages read from the linked accounting package's tables (the company
// database's own tables of the same names without a package).

#include <QString>

#include <cstdint>

namespace qb {

// The name of the customer or supplier with that code; empty when the code is empty or unknown.
// Trust picks the trust company's folder under Pastel Partner; the tables read here are the same.
QString GetCustDesc(const QString& code, bool trust);
QString GetSuppDesc(const QString& code, bool trust);

// The package's percentage of tax type 1 to 10 (the journals' "01" to "10"); 0 for any other type
// and for a type without a percentage.
double PackageTaxPercentage(std::int32_t taxType);

} // namespace qb
