#pragma once
// The departure statement's main row (company, customer, heading, totals, discount and balance)
// and its rows of the contract's own additional costs.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

namespace qb {

class clsGroupReservation;

class StatementHeaderRows {
public:
    static constexpr const char* ProformaHeading = "Proforma Invoice";
    static constexpr const char* SummaryHeading = "Contract Volume Summary";

    static db::RecordsetPtr CreateHeaderRecordset();
    static db::RecordsetPtr CreateAdditionalCostsRecordset();

    // The summary heading once the contract is invoiced, the pro-forma heading before.
    static QString HeadingCaption(const QString& invoiceNumber);
    // What the contract discount took off to reach the inclusive total; 0 without a discount to
    // work back from (none or negative, a zero total, or a discount of 100 or more).
    static Currency DiscountAmount(Currency discountPercent, Currency inclTotal);

    // Appends the one row of the contract, with the payments total worked out by the payment rows.
    static void PopulateHeader(db::Recordset& header, clsGroupReservation& contract, Currency paymentsTotal);
    // Appends the contract's cost lines that the statement lists: every line but the account
    // charges (type 2), of which only the service charge is listed. True when a row was listed.
    static bool PopulateAdditionalCosts(db::Recordset& costs, clsGroupReservation& contract);
};

} // namespace qb
