/*
 * Reads the exchange rates of one currency from the company database and appends one object per
 * row to the list.
 */
#include "statements/collExchangeRate.h"

#include "core/modDataAccess.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

void collExchangeRate::GetExchangeRate(const QString& currencyCode, bool todayOnly)
{
    // Today's query compares RateDate for equality, so a row carrying a different time of day than
    // the parameter is not found. It has no ORDER BY; only the full list is sorted.
    const db::RecordsetPtr rs =
        todayOnly ? OpenCompanyRecordset(u"SELECT * FROM ExchangeRate WHERE FCCode = ? AND RateDate = ?"_s,
                                         {Variant(currencyCode), Variant(DateTime::fromDate(clock::today()))},
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly)
                  : OpenCompanyRecordset(u"SELECT * FROM ExchangeRate WHERE FCCode = ? ORDER BY RateDate DESC"_s,
                                         {Variant(currencyCode)}, db::CursorType::ForwardOnly,
                                         db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto rate = std::make_shared<clsExchangeRate>();
        rate->LoadFromRS(*rs);
        m_items.push_back(std::move(rate));
    }
    rs->close();
}

} // namespace qb
