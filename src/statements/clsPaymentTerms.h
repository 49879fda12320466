#pragma once
// One payment-terms code with its description: a row of PaymentTerms. New and dirty from
// construction; a load or a save makes it clean and not new.

#include <QByteArray>
#include <QString>

namespace qb {

namespace db {
class Recordset;
}

class clsPaymentTerms {
public:
    clsPaymentTerms() = default;

    // Keeps the code, description and flags, for CancelEdit to put back.
    void BeginEdit();
    void CancelEdit();
    // Empties the code and description; the flags stay.
    void CreatePaymentTerms();
    // Deletes the stored row of a record that is not new; the record itself is unchanged.
    void Delete();
    // Copies the current row and makes the record clean; the set is not moved.
    void GetPaymentTerms(db::Recordset& prsPaymentTerms);
    static bool PaymentTermsCodeExists(const QString& pstrPTCode);
    // Writes a dirty record: inserted when new, its description updated otherwise. Database
    // failures reach the caller with the flags as they were.
    void Save();

    const QString& PTCode() const { return m_code; }
    void setPTCode(const QString& pstrValue);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& pstrValue);
    bool IsNew() const { return m_new; }
    bool IsDirty() const { return m_dirty; }

private:
    QString m_code;
    QString m_description;
    bool m_new = true;
    bool m_dirty = true;
    QByteArray m_snapshot;
};

} // namespace qb
