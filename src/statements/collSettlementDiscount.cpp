/*
 * Loads the bands of one discount scale, stores them together and tells whether anything is still
 * unsaved. A customer's scale falls back to copies of the company's bands, which are marked new
 * and therefore count as pending until they are saved or removed.
 */
#include "statements/collSettlementDiscount.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The scale window's gap check reads the bands in order, so they are read by their first day.
const QString CompanyBands = u"SELECT * FROM SetupSettlementDiscount ORDER BY DaysFrom, DaysTo"_s;

} // namespace

void collSettlementDiscount::GetLines(const QString& customerCode)
{
    // An empty copyFor means the row already belongs to the requested scale; otherwise the line is
    // a copy for that customer and is marked new.
    const auto append = [this](db::Recordset& rs, const QString& formType, const QString& copyFor) {
        for (; !rs.eof(); rs.moveNext()) {
            auto line = std::make_shared<clsSettlementDiscount>();
            line->setFormType(formType);
            line->LoadFromRS(rs, copyFor);
            line->setIsNew(!copyFor.isEmpty());
            Add(std::move(line));
        }
    };
    if (customerCode == QLatin1String("-1")) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(CompanyBands, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        append(*rs, u"Company"_s, QString());
        rs->close();
        return;
    }
    const db::RecordsetPtr own = OpenCompanyRecordset(
        u"SELECT * FROM CustomerSettlementDiscount WHERE CustCode = ? ORDER BY DaysFrom, DaysTo"_s,
        {Variant(customerCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Noted before append runs, because append reads to the end and eof() would then be true in
    // either case.
    const bool hasOwn = !own->eof();
    append(*own, u"Customer"_s, QString());
    own->close();
    if (hasOwn)
        return;
    const db::RecordsetPtr company = OpenCompanyRecordset(CompanyBands, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    append(*company, u"Customer"_s, customerCode);
    company->close();
}

void collSettlementDiscount::SaveAll()
{
    // Copies of the objects, not of the pointers, since Save works on the shared lines themselves.
    std::vector<clsSettlementDiscount> before;
    before.reserve(m_items.size());
    for (const auto& line : m_items)
        before.push_back(*line);
    try {
        db::TransactionGuard guard(CompanyConnection());
        for (const auto& line : m_items)
            line->Save();
        guard.commit();
    } catch (...) {
        // The guard has left scope by now, so the uncommitted transaction is over. Assigning
        // through the pointers restores the same objects that other holders see.
        for (std::size_t i = 0; i < m_items.size(); ++i)
            *m_items[i] = before[i];
        throw;
    }
}

bool collSettlementDiscount::HasPendingChanges() const
{
    // A new band that was removed needs no write, so it does not count. A stored band counts when
    // removed or changed.
    for (const auto& line : m_items)
        if ((line->IsNew() && !line->Removed()) || (!line->IsNew() && (line->Removed() || line->Changed())))
            return true;
    return false;
}

} // namespace qb
