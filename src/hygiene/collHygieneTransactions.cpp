#include "hygiene/collHygieneTransactions.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString Source = u"collHygieneTransactions"_s;
}

void collHygieneTransactions::GetHygieneTransactions(std::int32_t idMain, const QString& siteNumber)
{
    QString sql = u"SELECT * FROM HygieneTransactions WHERE IDMain = "_s + SqlNumber(idMain);
    if (!siteNumber.isEmpty())
        sql += u" AND SiteNumber = "_s + SqlString(siteNumber);
    sql += u" ORDER BY Code"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        auto row = std::make_shared<clsHygieneTransactions>();
        row->LoadFromRS(*rs);
        m_members.push_back(std::move(row));
        rs->moveNext();
    }
    rs->close();
}

std::int16_t collHygieneTransactions::Count() const
{
    if (m_members.size() > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        throw Error::overflow(Source);
    return static_cast<std::int16_t>(m_members.size());
}

collHygieneTransactions::Member collHygieneTransactions::Item(std::int32_t position) const
{
    if (position < 1 || static_cast<std::size_t>(position) > m_members.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return m_members[static_cast<std::size_t>(position - 1)];
}

} // namespace qb
