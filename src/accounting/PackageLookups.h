#pragma once
// Names and tax percentages read from the linked accounting package's tables (the company
// database's own tables of the same names without a package).

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb {

// The package's description of a code: empty text when the code is empty or matches no record.
// The code matches only itself: its wildcard characters are taken as themselves.
//
// The bill of materials' description as the package holds it (untrimmed, null kept).
Variant GetBOMDesc(const QString& code);
// The general-ledger account's; "1000/000" is looked up as "1000000". Empty under Xero.
Variant GetAccountDesc(const QString& code);
// Under Pastel Partner trust picks the company, the trust company's folder when true and the
// business company's otherwise, and without a trust company folder these give empty text; the
// cost code always reads that way, and is empty under Xero. Evolution and Xero have one company,
// and without a package the company database's own tables are read.
QString GetCostCodeDesc(const QString& pstrCode, bool pboolTrust);
QString GetCustDesc(const QString& pstrCode, bool pboolTrust);
QString GetInvDesc(const QString& pstrCode, bool pboolTrust);
QString GetSuppDesc(const QString& pstrCode, bool pboolTrust);
// The ledger parameters' name of the cash-book entry type (column 05EntryTypeDesc for 5, digits
// first as the dictionary names it); empty for type 0 and under Xero.
Variant GetEntryTypeDesc(std::int16_t entryType);

// The package's percentage of tax type 1 to 10 (the journals' "01" to "10"); 0 for any other type
// and for a type without a percentage.
double PackageTaxPercentage(std::int32_t taxType);

} // namespace qb
