#pragma once
// The link record of a supplier, its row of SupplierDetails: the customer account and the
// accounting supplier it is tied to, and what kind of supplier it is.

#include <QString>

#include <cstdint>

namespace qb {

class clsSupplierDetails {
public:
    const QString& Code() const { return m_code; }
    // Loads the row of that code (letter case ignored); an empty code or a missing row gives a new,
    // empty record that the next Save inserts.
    void setCode(const QString& code);

    const QString& LinkedCust() const { return m_linkedCust; }
    void setLinkedCust(const QString& value) { m_linkedCust = value; }
    const QString& LinkedSupp() const { return m_linkedSupp; }
    void setLinkedSupp(const QString& value) { m_linkedSupp = value; }
    // 1 landlord or proprietor, 2 service provider, 0 not set.
    std::int32_t TypeOfSupplier() const { return m_type; }
    void setTypeOfSupplier(std::int32_t value) { m_type = value; }

    // Inserts the row when the record is new, else updates the row of that code. The general
    // failure of the provider is shown as a warning and the save ends normally; any other failure
    // reaches the caller. The record counts as stored afterwards in every case.
    void Save(const QString& code);

    bool IsNew() const { return m_isNew; }

private:
    void clear();

    QString m_code;
    QString m_linkedCust;
    QString m_linkedSupp;
    std::int32_t m_type = 0;
    bool m_isNew = false;
};

} // namespace qb
