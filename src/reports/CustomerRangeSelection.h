#pragma once
// The selections of the report selection window's range reports: the customers of a code range
// (with the month-end billing filter of the provisional statement), the suppliers of a code
// range and their statement heading, and the customers of the aging report.

#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

class collCustomers;
class collSuppliers;

// The customers from..to of the loaded list, in its order, added to the selection as the same
// objects. Equal texts (compared as typed) look that one customer up; otherwise the codes are
// compared with the trimmed ends on the character codes, both ends included. A non-empty interval
// text keeps only the customers billed on that interval (a text that names none keeps nobody);
// intervalOf gives a customer's interval by code.
void SelectCustomerRange(const collCustomers& all, collCustomers& selection, const QString& fromText,
                         const QString& toText, const QString& billingIntervalText,
                         const std::function<std::int16_t(const QString& code)>& intervalOf);
// A customer's stored billing interval.
std::int16_t StoredBillingInterval(const QString& code);

// The suppliers from..to (trimmed, on the character codes, both ends included), in list order.
void SelectSupplierRange(const collSuppliers& all, collSuppliers& selection, const QString& fromText,
                         const QString& toText);

struct StatementHeading {
    QString Text;
    bool YearlyReport = false;
};
// The landlord statement's heading by the number of calendar months the period spans.
StatementHeading LandlordStatementHeading(const DateTime& from, const DateTime& to);

// The aging report's customers and the line that describes them. With either end empty every
// customer; by category, the ends are category numbers compared as numbers, and an end that is
// not a whole number refuses the run (Refusal holds the message).
struct AgingSelection {
    QString SearchCondition;
    std::optional<QString> Refusal;
};
AgingSelection SelectAgingCustomers(const collCustomers& all, collCustomers& selection, const QString& fromText,
                                    const QString& toText, bool byCategory, const QString& customerWord,
                                    const QString& customerPlural, const QString& categoryPlural);

} // namespace qb
