/*
 * Turns a supplier's rows of SupplierItemPrices into shared price objects and hands them out by
 * position. The loop moves the cursor on after each object has read its row, and the recordset is
 * closed once the last row is in.
 */
#include "contracts/collCrossHireMatrices.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collCrossHireMatrices::GetItemPrices(const QString& supplierCode)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM SupplierItemPrices WHERE SupplierCode = "_s + SqlString(supplierCode),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto price = std::make_shared<clsCrossHireMatrices>();
        price->LoadFromRS(rs);
        m_items.push_back(std::move(price));
    }
    rs->close();
}

const CrossHirePricePtr& collCrossHireMatrices::Item(std::int32_t index) const
{
    // The check comes before the subtraction, since index 0 would become a huge unsigned position.
    // With three prices, 3 reads m_items[2] and 4 raises the error.
    if (index < 1 || index > static_cast<std::int32_t>(m_items.size()))
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"collCrossHireMatrices.Item"_s);
    return m_items[static_cast<std::size_t>(index - 1)];
}

} // namespace qb
