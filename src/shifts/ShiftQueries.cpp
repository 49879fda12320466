/*
 * Reads one user shift from the company database: its documents from TransactionHeader and single
 * values from TransactionShift. The document queries differ only in the filter and order they add
 * to a common statement, and the value queries only in the column they name. Nothing is cached, so
 * each call runs its query again.
 */
#include "shifts/ShiftQueries.h"

#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "transactions/clsTransaction.h"
#include "transactions/dlTransactions.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The rest is pasted in after the shift number as raw SQL, so it must open with AND or ORDER BY
// and hold no user text. The documents are collected before the recordset is closed.
std::shared_ptr<collTransactions> documents(const QString& shiftNumber, const QString& rest)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE ShiftNumber = "_s + SqlString(shiftNumber) +
                                 u" "_s + rest,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    auto found = dlTransactions().FindTransactionsFromRecordset(*rs);
    rs->close();
    return found;
}

// The one column of the shift's row; nothing when there is no such shift.
std::optional<Variant> shiftColumn(const QString& column, const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM TransactionShift WHERE "_s
                                                         u"ShiftNumber = "_s + SqlString(shiftNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stays unset without a row, which keeps a missing shift apart from a shift whose column is
    // null.
    std::optional<Variant> value;
    if (!rs->eof())
        value = rs->field(0).value();
    rs->close();
    return value;
}

} // namespace

// Both tests on AgentCode are needed, because in SQL a null never equals an empty string.
std::shared_ptr<collTransactions> ShiftQueries::GetShiftTransactions(const QString& shiftNumber)
{
    return documents(shiftNumber, u"AND (AgentCode = '' OR AgentCode IS NULL) AND SupervisorDelete = False"_s);
}

std::shared_ptr<collTransactions> ShiftQueries::GetShiftTransactionsToCashUp(const QString& shiftNumber)
{
    // Without loaded parameters the first test fails and the order falls back to customer and id.
    const bool newestFirst = Parameters() && Parameters()->CashupStockValidation() && EvolutionInterface();
    return documents(shiftNumber, u"AND SupervisorDelete = False AND SupervisorCashupStatus = False ORDER BY "_s +
                                      (newestFirst ? u"ID DESC"_s : u"CustCode, ID"_s));
}

std::int16_t ShiftQueries::GetShiftUserId(const QString& shiftNumber)
{
    return fields::readInt16(shiftColumn(u"UserId"_s, shiftNumber).value_or(Variant::null()));
}

// Unlike its neighbours it does not turn a missing shift into a null value, since the two give
// different dates here. An end of 14 March 17:45 comes back as 14 March.
DateTime ShiftQueries::GetShiftEndDate(const QString& shiftNumber)
{
    const std::optional<Variant> end = shiftColumn(u"ShiftEnd"_s, shiftNumber);
    return end ? DateTime::fromDate(fields::readDate(*end).date()) : DateTime();
}

Currency ShiftQueries::GetShiftShortOver(const QString& shiftNumber)
{
    return fields::readMoney(shiftColumn(u"ShortOver"_s, shiftNumber).value_or(Variant::null()));
}

} // namespace qb
