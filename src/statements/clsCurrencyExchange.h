#pragma once
// One foreign currency that customers may be billed in: a row of CurrencyExchange. It keeps no
// flags: a record whose code is empty is new.

#include <QString>

namespace qb {

namespace db {
class Recordset;
}

class clsCurrencyExchange {
public:
    // Whether a currency with that code is stored; this record is not touched.
    bool CurrencyExchangeExist(const QString& code) const;
    // Fills the record from the stored row of that code; without one the record keeps its values.
    void LoadFromId(const QString& code);
    // Copies the current row when the set is not at its end; the set is not moved.
    void LoadFromRS(db::Recordset& rs);
    // A new record takes the code and is inserted; a stored one updates its own row (the code of a
    // stored currency never changes, so the argument does not rename it). A failed insert leaves
    // the record new. Database failures reach the caller.
    void Save(const QString& code);

    const QString& CurrencyCode() const { return m_code; }
    // A non-empty code loads that currency; an empty one empties the record.
    void setCurrencyCode(const QString& code);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    const QString& Symbol() const { return m_symbol; }
    void setSymbol(const QString& value) { m_symbol = value; }

private:
    QString m_code;
    QString m_description;
    QString m_symbol;
};

} // namespace qb
