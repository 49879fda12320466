#pragma once
// Posting a booking's invoice (updating it) and reversing it (unupdating it). The facade is made
// anew for each command through NewInvUpdate, which picks the posting of the workstation's
// accounting interface; the own ledger writes the system's history tables. clsUnupdater checks
// whether a posted invoice may be reversed and reverses the own records.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsReservation;
class clsSubhire;

class clsInvUpdate {
public:
    virtual ~clsInvUpdate() = default;
    // Invoices a hire contract as one document and marks its bookings; the shift given, or the
    // signed-in user's when empty.
    virtual void UpdateGroup(clsGroupReservation& group, const QString& shiftNumber) = 0;
    virtual void UpdateReservation(clsReservation& reservation) = 0;
    virtual void UnUpdateReservation(clsReservation& reservation) = 0;
    // Credits a whole contract; a posting that cannot raises an Error.
    virtual void UnUpdateGroup(clsGroupReservation& group);
    virtual void UpdateSubhire(clsSubhire& subhire) = 0;
    // The commission document of a property let; nothing without an accounting package.
    virtual void TransferCommission(clsReservation& reservation, clsSubhire& subhire) = 0;
    // Takes back the commission journal that the sub-hire's document brought, once that document
    // is un-updated, so that its next update transfers the commission anew; nothing without one.
    virtual void ReverseCommission(clsSubhire&) { m_errorDescription.clear(); }
    // The document the last call produced; empty after a failure.
    const QString& DocumentNumber() const { return m_documentNumber; }
    // Why the last call failed; empty after a success.
    const QString& ErrorDescription() const { return m_errorDescription; }
    void setErrorDescription(const QString& value) { m_errorDescription = value; }
    // The TransactionHeader id of the money document the last call saved.
    std::int32_t TransactionId() const { return m_transactionId; }
    void setTransactionId(std::int32_t value) { m_transactionId = value; }

protected:
    QString m_documentNumber;
    QString m_errorDescription;
    std::int32_t m_transactionId = 0;
};

// The posting of an accounting package, installed with that package's link; empty until then.
std::function<std::unique_ptr<clsInvUpdate>()>& PackageInvUpdateFactory();
// The facade for this workstation: the package's posting while one is linked (null when that
// posting is not installed), else the own ledger.
std::unique_ptr<clsInvUpdate> NewInvUpdate();

// The own ledger: the document number from the company's series (NextCustInvNum, NextCNNum,
// NextSuppInvNum), the money document, the history rows and the record's invoice fields, written
// in one write transaction, so that two workstations never take one number. Every call starts
// with an empty ErrorDescription; the booking and sub-hire postings report a failure there, the
// contract invoice raises it.
class clsInvUpdateKestra : public clsInvUpdate {
public:
    // A contract's invoice number follows from its number: the check for an invoice already made,
    // the account, the document, the marks and the history are one write transaction, so a
    // contract is invoiced once whichever workstation comes first. When another document holds
    // that number (a booking's invoice took it from the series), the contract is invoiced under
    // the next free number of the customer invoice series, which steps on; it is never marked
    // with a number whose invoice is not its own. A failure rolls all back and puts the
    // contract's and its bookings' invoice fields and statuses back.
    void UpdateGroup(clsGroupReservation& group, const QString& shiftNumber) override;
    void UpdateReservation(clsReservation& reservation) override;
    void UnUpdateReservation(clsReservation& reservation) override;
    // The credit note's money document (the account lowered by it), its History line and
    // CreditNoteHistory row with negative amounts, and every status "A"; the contract and its
    // lines keep their invoice numbers. One write transaction; a failure is told in
    // ErrorDescription.
    void UnUpdateGroup(clsGroupReservation& group) override;
    void UpdateSubhire(clsSubhire& subhire) override;
    void TransferCommission(clsReservation&, clsSubhire&) override { m_errorDescription.clear(); }
};

class clsParameters;
// The number the own ledger gives the next customer invoice, read inside the caller's write
// transaction from the refreshed parameters: the series' value, stepped past every number a
// money document or a History line holds already (DocumentNumberHeld) and past the invoice
// numbers of the contracts on file, which follow from the contracts' numbers, until one is free.
// An empty series raises an Error: no document is written without a number; so does a call
// outside a write transaction.
QString NextCustomerInvoiceNumber(const clsParameters& parameters);
// The same for the next supplier invoice, stepped past numbers SupplierHistory holds.
QString NextSupplierInvoiceNumber(const clsParameters& parameters);
// The same for the next credit note (NextCNNum).
QString NextCreditNoteNumber(const clsParameters& parameters);
// Takes that number: the series is read afresh, and NextCNNum moves past the number in the
// caller's write transaction, where `next` gives its new value. A series another workstation
// moved on meanwhile is the row-cannot-be-located error.
QString TakeCreditNoteNumber(clsParameters& parameters, QString& next);
// The same for the next supplier invoice (NextSuppInvNum).
QString TakeSupplierInvoiceNumber(clsParameters& parameters, QString& next);

class clsUnupdater {
public:
    // False with the reason when a contract payment has been received on the contract.
    bool IsGroupUnupdateable(const clsGroupReservation& group, QString& reason) const;
    // False with the reason when payments have been received on the booking outside a contract.
    bool IsReservationUnupdateable(const clsReservation& reservation, QString& reason) const;
    // False with the reason when the supplier has been paid for the sub-hire.
    bool IsSubhireUnupdateable(const clsSubhire& subhire, QString& reason) const;
    // Removes the booking's invoice from History, marks its InvoiceHistory rows taken back and
    // logs the reversal; one transaction.
    void UnUpdateReservation(const clsReservation& reservation) const;
    // Removes the contract's invoice from History, marks its InvoiceHistory rows taken back and
    // logs the reversal; one transaction.
    void UnUpdateGroup(const clsGroupReservation& group) const;
    // Removes the sub-hire's SupplierHistory line, logs it and clears its invoice; one transaction.
    // A document filed without a number has its own line told from the other blank-numbered ones
    // by its supplier and totals.
    void UnupdateSubhire(clsSubhire& subhire) const;
    // Called before a booking or contract is posted; nothing needs doing then.
    void UpdateReservation(const clsReservation&) const {}
    void UpdateGroup(const clsGroupReservation&) const {}
};

} // namespace qb
