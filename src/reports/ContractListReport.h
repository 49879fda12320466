#pragma once
// "List Of Contracts": the long-term contracts with their items, one row per item, chosen by
// start, activity, end or cancellation within two dates.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QList>
#include <QString>

namespace qb {

class Variant;

struct ContractListRequest {
    DateTime From;
    DateTime To;
    int Filter = 0;  // 0 starting, 1 active, 2 ending, 3 cancelled
    int Sort = 0;    // 0 contract, 1 customer, 2 start, 3 end, 4 item code, 5 item description, 6 type
    QString CustomerWord = QStringLiteral("Customer");
    QString ItemWord = QStringLiteral("Item");
    DateTime PrintedAt;
};

struct ContractListCondition {
    QString Sql;              // over Contracts, with ? for the dates
    QList<Variant> Params;
};
ContractListCondition ContractListDateCondition(const ContractListRequest& request);
QString ContractListTitle(const ContractListRequest& request);
ReportPage ContractListReport(const ContractListRequest& request);

} // namespace qb
