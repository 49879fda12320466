#pragma once
// The reports over a range of item codes: the sub-hire supplier beside the customer of each
// booking of a sub-hire item ("Subhire Supplier vs Customer"), and the occupant tags in use.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>
#include <QStringList>

namespace qb {

// The item codes from..to (trimmed, compared as text by the database), in code order.
QStringList ItemRangeCodes(const QString& fromText, const QString& toText);

struct SubhireSupplierRequest {
    DateTime From;      // first arrival date
    DateTime To;        // last arrival date
    int SortIndex = 0;  // 0 customer, 1 item, 2 supplier; other: none
    QString SubhireWord = QStringLiteral("Subhire");
    QString SupplierWord = QStringLiteral("Supplier");
    QString CustomerWord = QStringLiteral("Customer");
    QString ItemWord = QStringLiteral("Item");
    DateTime PrintedAt;
};

ReportPage WriteSubhireSupplierReport(const SubhireSupplierRequest& request, const QStringList& itemCodes);

} // namespace qb
