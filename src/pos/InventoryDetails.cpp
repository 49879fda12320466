/*
 * Finds the last price a customer paid for the selected charge and the date of that sale, and lets
 * the stock figures be blanked. SelectCharge must have run first, as the search uses the code and
 * description it stored.
 */
#include "pos/InventoryDetails.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

// Only raises a flag that the figure getters test; the stock object keeps its values until
// ShowInventoryDetails lowers it.
void InventoryDetails::ClearFigures() { m_cleared = true; }

InventoryDetails::LastPrice InventoryDetails::ShowLastPrice(const QString& customerCode, bool allStores) const
{
    LastPrice last;
    last.description = m_description;
    // The newest line is the one with the highest line Id, whatever its payment date. The optional
    // store condition has to be added before the ORDER BY.
    QString sql = u"SELECT TOP 1 TransactionLines.InclAmount, TransactionLines.TransID FROM TransactionLines LEFT JOIN "
                  u"TransactionHeader ON TransactionLines.TransID = TransactionHeader.ID WHERE "
                  u"TransactionHeader.CustCode = "_s +
                  SqlString(customerCode) + u" AND TransactionLines.Rate LIKE '"_s + SqlLikeKey(m_code) + u"'"_s;
    if (!allStores) {
        const QString store = CurrentUser() ? CurrentUser()->MultiStoreCode() : QString();
        sql += u" AND TransactionLines.MultiStoreCode LIKE '"_s + SqlLikeKey(store) + u"'"_s;
    }
    sql += u" ORDER BY TransactionLines.Id DESC"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        last.price = u"N/A"_s;
        rs->close();
        return last;
    }
    last.price = rs->value(u"InclAmount"_s).toCurrency().toFixed(2);
    // Price and id are read before the recordset closes, since the date needs a second query.
    const std::int32_t id = rs->value(u"TransID"_s).toInt32();
    rs->close();
    last.date = ShowLastPriceDate(id);
    return last;
}

QString InventoryDetails::ShowLastPriceDate(std::int32_t transactionId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT PaymentDate FROM TransactionHeader WHERE ID = "_s + QString::number(transactionId) + u" "_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString text;
    // A missing document and a null payment date both leave the text empty.
    if (!rs->eof() && !rs->value(u"PaymentDate"_s).isNull())
        text = DateToText(rs->value(u"PaymentDate"_s).toDate(), false);
    rs->close();
    return text;
}

} // namespace qb
