#include "core/collKestraTax.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool anyRow(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof() && rs->field(0).value().toInt32() > 0;
    rs->close();
    return found;
}

} // namespace

void collKestraTax::Add(const Member& code) { m_members.push_back(code); }

void collKestraTax::Load(const QString& filter, const QString& order)
{
    QString sql = u"SELECT * FROM KestraTax"_s;
    if (!filter.isEmpty())
        sql += u" WHERE "_s + filter;
    if (!order.isEmpty())
        sql += u" ORDER BY "_s + order;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto code = std::make_shared<clsKestraTax>();
        code->LoadFromRS(*rs);
        m_members.push_back(std::move(code));
    }
    rs->close();
}

void collKestraTax::LoadAll() { Load({}, u"TaxCode"_s); }

bool collKestraTax::IsTaxCodeLinkedToRates(const clsKestraTax& code)
{
    return anyRow(u"SELECT COUNT(*) FROM Rates WHERE TaxCode = "_s + SqlNumber(std::int32_t{code.TaxCode()}));
}

bool collKestraTax::IsTaxCodeUsedInReservations(const clsKestraTax& code)
{
    return anyRow(u"SELECT COUNT(*) FROM Bookings WHERE TaxCode LIKE "_s + SqlString(QString::number(code.TaxCode())));
}

collKestraTax::TaxCodeUse collKestraTax::DeleteUnusedTaxCode(const clsKestraTax& code)
{
    db::TransactionGuard guard(CompanyConnection());
    if (IsTaxCodeLinkedToRates(code))
        return TaxCodeUse::LinkedToRates;
    if (IsTaxCodeUsedInReservations(code))
        return TaxCodeUse::UsedInReservations;
    ExecuteCompanySql(u"DELETE FROM KestraTax WHERE TaxCode = "_s + SqlNumber(std::int32_t{code.TaxCode()}));
    guard.commit();
    return TaxCodeUse::Unused;
}

collKestraTax::Member collKestraTax::Item(std::int16_t position) const
{
    if (position < 1 || position > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"collKestraTax"_s);
    return m_members[static_cast<std::size_t>(position - 1)];
}

void collKestraTax::Remove(std::int16_t position)
{
    if (position < 1 || position > Count())
        return;
    m_members.erase(m_members.begin() + (position - 1));
}

} // namespace qb
