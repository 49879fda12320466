#pragma once
// One item of a kit: one row of KitItemLines, which has no key; the lines of a kit are the rows
// of its HeaderCode.

#include "platform/types/Currency.h"

#include <QString>

namespace qb {

namespace db {
class Recordset;
}

class clsKitItemLines {
public:
    // Loads the first line of the kit; with none the record keeps its values.
    void LoadFromHeaderCode(const QString& pstrHeaderCode);
    // Takes the current row unless the recordset is at its end.
    void LoadFromRS(db::Recordset& prsKitItemLines);
    // Takes the current row; at the end of the recordset that is an error.
    void GetKitItemLines(db::Recordset& prsKitItemLines);
    // Inserts the line; saving it twice gives two rows.
    void Save();

    Currency Qty() const { return m_qty; }
    void setQty(Currency pcurValue) { m_qty = pcurValue; }
    const QString& ItemCode() const { return m_itemCode; }
    void setItemCode(const QString& value) { m_itemCode = value; }
    const QString& HeaderCode() const { return m_headerCode; }
    void setHeaderCode(const QString& value) { m_headerCode = value; }

private:
    Currency m_qty;
    QString m_itemCode;
    QString m_headerCode;
};

} // namespace qb
