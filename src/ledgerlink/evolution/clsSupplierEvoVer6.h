#pragma once
// A supplier account of the package: loaded by its code, edited through the members and saved
// back through the package's supplier object, with the columns it does not offer written after.

#include "ledgerlink/evolution/EvoAccountMembers.h"

namespace qb::ledgerlink::lib {

class clsSupplierEvoVer6 : public EvoAccountMembers {
public:
    // Fails when the process is not connected to the package.
    clsSupplierEvoVer6();

    // A code without an account changes nothing and leaves no account held.
    void LoadFromID(const QString& code);
    void NewSupplier();
    // Error 91 without an account; the package's save and the columns after it are all or none.
    void Save();

    bool PrintRemittance() const { return m_printRemittance; }
    void setPrintRemittance(bool v) { m_printRemittance = v; }
    const QString& SupName() const { return m_supName; }
    void setSupName(const QString& v) { m_supName = v; }
    const QString& SupSurname() const { return m_supSurname; }
    void setSupSurname(const QString& v) { m_supSurname = v; }
    const QString& SupID() const { return m_supId; }
    void setSupID(const QString& v) { m_supId = v; }

private:
    void readMembers() override;

    bool m_printRemittance = false;
    QString m_supName, m_supSurname, m_supId;
};

} // namespace qb::ledgerlink::lib
