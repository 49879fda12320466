#pragma once
// One of the company's own tax codes (1 to 99): a row of KestraTax, used for tax when no
// accounting package is linked.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace db {
class Recordset;
}

class clsKestraTax {
public:
    // A new record: code 0, no description, percentage 0, index 0.
    clsKestraTax() = default;

    std::int16_t TaxCode() const { return m_code; }
    // Loads the row with this code into the record; with none nothing changes.
    void setTaxCode(std::int16_t value);
    const QString& TaxDescription() const { return m_description; }
    void setTaxDescription(const QString& value) { m_description = value; }
    Currency TaxPercentage() const { return m_percentage; }
    void setTaxPercentage(Currency value) { m_percentage = value; }
    std::int16_t TaxIndex() const { return m_index; }
    void setTaxIndex(std::int16_t value) { m_index = value; }

    // Loads the row whose code, compared as text, is this text; with none nothing changes.
    void LoadFromId(const QString& code);
    // Copies the recordset's current row; at its end nothing changes. The recordset stays put.
    void LoadFromRS(db::Recordset& rs);

    // Whether a row has this code and a description: a row without one is no usable code.
    static bool TaxCodeExist(const QString& code);
    // A new record (code 0) takes the code and inserts its row, its index the code as well;
    // otherwise the code, when not 0, replaces the record's and the row with it is updated.
    // A database failure is returned as false, with its text in error when given.
    bool Save(std::int16_t newCode, QString* error = nullptr);

private:
    std::int16_t m_code = 0;
    QString m_description;
    Currency m_percentage;
    std::int16_t m_index = 0;
};

} // namespace qb
