#pragma once
// Posting a booking's invoice (updating it) and reversing it (unupdating it). The facade is made
// anew for each command through NewInvUpdate, which picks the posting of the workstation's
// accounting interface; the own ledger writes the system's history tables. clsUnupdater checks
// whether a posted invoice may be reversed and reverses the own records.

#include <QString>

#include <functional>
#include <memory>

namespace qb {

class clsReservation;
class clsSubhire;

class clsInvUpdate {
public:
    virtual ~clsInvUpdate() = default;
    virtual void UpdateReservation(clsReservation& reservation) = 0;
    virtual void UnUpdateReservation(clsReservation& reservation) = 0;
    virtual void UpdateSubhire(clsSubhire& subhire) = 0;
    // The commission document of a property let; nothing without an accounting package.
    virtual void TransferCommission(clsReservation& reservation, clsSubhire& subhire) = 0;
    // The document the last call produced; empty after a failure.
    const QString& DocumentNumber() const { return m_documentNumber; }
    // Why the last call failed; empty after a success.
    const QString& ErrorDescription() const { return m_errorDescription; }

protected:
    QString m_documentNumber;
    QString m_errorDescription;
};

// The posting of an accounting package, installed with that package's link; empty until then.
std::function<std::unique_ptr<clsInvUpdate>()>& PackageInvUpdateFactory();
// The facade for this workstation: the package's posting while one is linked (null when that
// posting is not installed), else the own ledger.
std::unique_ptr<clsInvUpdate> NewInvUpdate();

// The own ledger: the document number from the company's series (NextCustInvNum, NextCNNum,
// NextSuppInvNum), the history rows and the record's invoice fields, written in one write
// transaction under the invoice-update lock, so that two workstations never take one number.
class clsInvUpdateKestra : public clsInvUpdate {
public:
    void UpdateReservation(clsReservation& reservation) override;
    void UnUpdateReservation(clsReservation& reservation) override;
    void UpdateSubhire(clsSubhire& subhire) override;
    void TransferCommission(clsReservation&, clsSubhire&) override {}
};

class clsUnupdater {
public:
    // False with the reason when payments have been received on the booking outside a contract.
    bool IsReservationUnupdateable(const clsReservation& reservation, QString& reason) const;
    // False with the reason when the supplier has been paid for the sub-hire.
    bool IsSubhireUnupdateable(const clsSubhire& subhire, QString& reason) const;
    // Removes the booking's invoice from History, marks its InvoiceHistory rows taken back and
    // logs the reversal; one transaction.
    void UnUpdateReservation(const clsReservation& reservation) const;
    // Removes the sub-hire's SupplierHistory lines, logs it and clears its invoice; one transaction.
    void UnupdateSubhire(clsSubhire& subhire) const;
};

} // namespace qb
