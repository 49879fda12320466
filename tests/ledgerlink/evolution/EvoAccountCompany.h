#pragma once
// A connected package company with what the customer and supplier accounts read: payment terms
// with their intervals, tax rates, user-field names, and the workstation linked to the package.

#include "ConnectedEvoCompany.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"

#include <functional>

namespace qb::ledgerlink::test {

class EvoAccountCompany : public ConnectedEvoCompany {
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        ConnectedEvoCompany::SetUp();
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
        // Term 7 is monthly with intervals of 30, 60, 60 and 90 days; term 8 daily, 30, 60, 30.
        sql(u"INSERT INTO _etblTerms (iTermID, cDescription, iTermDescOption, iInterval1Days, iInterval2Days, "_s
            u"iInterval3Days, iInterval4Days) VALUES (7, 'Monthly', 1, 30, 60, 60, 90)"_s);
        sql(u"INSERT INTO _etblTerms (iTermID, cDescription, iTermDescOption, iInterval1Days, iInterval2Days, "_s
            u"iInterval3Days) VALUES (8, 'Daily', 0, 30, 60, 30)"_s);
        // Tax type 1 is rate 4, tax type 2 rate 9.
        sql(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (4, 'S', 'Standard', 15)"_s);
        sql(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (9, 'Z', 'Zero', 0)"_s);
    }

    void sql(const QString& statement) { m_company->execute(statement); }
    Variant column(const QString& table, const QString& name, int id)
    {
        using namespace Qt::StringLiterals;
        const db::RecordsetPtr rs =
            m_company->openRecordset(u"SELECT %1 FROM %2 WHERE DCLink = %3"_s.arg(name, table).arg(id));
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    // "excl/incl" of an item's stored price in a price list (warehouse 0 the item's own), or "none".
    QString storedPrice(int stock, int list, int warehouse)
    {
        using namespace Qt::StringLiterals;
        const db::RecordsetPtr rs = m_company->openRecordset(
            u"SELECT fExclPrice, fInclPrice FROM _etblPriceListPrices WHERE iStockID = %1 AND iPriceListNameID = %2 "_s
            u"AND iWarehouseID = %3"_s.arg(stock)
                .arg(list)
                .arg(warehouse));
        const QString s = rs->eof() ? u"none"_s
                                    : QString::number(rs->field(0).value().toDouble()) + u'/' +
                                          QString::number(rs->field(1).value().toDouble());
        rs->close();
        return s;
    }
    // Two text fields of the table on page 0, one of another type and one on another page.
    void twoUserFields(const QString& table, const QString& prefix)
    {
        using namespace Qt::StringLiterals;
        const QString insert = u"INSERT INTO _rtblUserDict (idUserDict, cTableName, cFieldName, iPageIndex, "_s
                               u"iFieldType) VALUES (%1, '%2', '%3', %4, %5)"_s;
        sql(insert.arg(3).arg(table, prefix + u"Site"_s).arg(0).arg(0));
        sql(insert.arg(1).arg(table, prefix + u"HireRef"_s).arg(0).arg(0));
        sql(insert.arg(2).arg(table, prefix + u"Notes"_s).arg(0).arg(1));
        sql(insert.arg(4).arg(table, prefix + u"Notes"_s).arg(1).arg(0));
    }
};

inline void expectError(const std::function<void()>& call, std::int32_t number, const char* what)
{
    try {
        call();
        ADD_FAILURE() << what << ": no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), number) << what;
    }
}

} // namespace qb::ledgerlink::test
