/*
 * Reads the foreign currencies from the company database into the list and removes one on request.
 * The public link test and the deletion share one query on the customers' currency code, so both
 * judge by the same condition.
 */
#include "statements/collCurrencyExchange.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

void collCurrencyExchange::Load()
{
    // No ORDER BY is given, so positions follow whatever order the database returns.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM CurrencyExchange"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto currency = std::make_shared<clsCurrencyExchange>();
        currency->LoadFromRS(*rs);
        Add(std::move(currency));
    }
    rs->close();
}

namespace {

bool linked(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS Linked FROM CustomerMaster WHERE FCCode = ?"_s,
                                                     {Variant(code)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // COUNT(*) yields one row even when no customer matches, so the number decides, not the
    // presence of a row.
    const bool found = !rs->eof() && rs->value(u"Linked"_s).toInt32() > 0;
    rs->close();
    return found;
}

} // namespace

bool collCurrencyExchange::IsFCLinkedToCustomer(const clsCurrencyExchange& currency)
{
    return linked(currency.CurrencyCode());
}

bool collCurrencyExchange::DeleteUnlinkedCurrency(const QString& code)
{
    // The check stands inside the transaction with both deletes; a refusal leaves before anything
    // is deleted or committed.
    db::TransactionGuard guard(CompanyConnection());
    if (linked(code))
        return false;
    ExecuteCompanySql(u"DELETE FROM CurrencyExchange WHERE CurrencyCode = ?"_s, {Variant(code)});
    ExecuteCompanySql(u"DELETE FROM ExchangeRate WHERE FCCode = ?"_s, {Variant(code)});
    guard.commit();
    return true;
}

} // namespace qb
