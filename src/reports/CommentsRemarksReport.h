#pragma once
// The bookings lying wholly within a range of days that carry a remark or a general note, within
// optional ranges of items, customers and (for property management) landlords.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

namespace qb {

struct CodeRange {
    QString From;
    QString To;
    // A range counts only with both bounds given; blanks around a code do not count.
    bool used() const { return !From.isEmpty() && !To.isEmpty(); }
};

struct CommentsRemarksChoice {
    DateTime Start;
    DateTime End;
    CodeRange Items;
    CodeRange Customers;
    CodeRange Landlords;   // property management only
};

QStringList CommentsRemarksReport(const CommentsRemarksChoice& choice);

} // namespace qb
