#pragma once
// Spreads the income of one invoiced booking of a long-term contract over the contract's later
// periods that are not booked yet, in a Pastel Partner company: one journal line on the invoice
// date moves the later periods' shares to income received in advance, and each share comes back
// in its own period, as a journal line within the financial year or as a line of the entry
// type's journal batch file from the year end on.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsReservation;

class clsSplitContractIncome {
public:
    virtual ~clsSplitContractIncome() = default;

    // The booking carries its ContractID and InvoiceNum. Errors reach the caller; what was
    // posted before stays posted.
    void SplitIncomeForContract(clsReservation& reservation);

    // The package item a share is posted for.
    struct PackageItem {
        QString Code;
        QString Desc;
        QString Group;
    };
    struct InventoryGroupAccount {
        QString Number;
        QString SalesAcc;
    };
    struct Period {
        DateTime StartDate;
        DateTime EndDate;
    };

    // The booking's own period and each later one get the same share, to the cent (half to
    // even); what is left over stays in the booking's own period.
    static Currency Share(Currency amount, int laterPeriods);
    // The later periods not yet booked: those starting after the booking's end, up to the first
    // that holds a booking.
    static std::vector<Period> LaterPeriods(const clsReservation& reservation);
    // "1234/567" as the package's account "1234567"; any length but 8 gives no account.
    static QString ContraAccount(const QString& incomeReceivedInAdvance);
    // The batch file's name in the company folder; the entry type's description cannot name a
    // file outside it.
    static QString BatchFileName(std::int16_t entryType, const QString& entryTypeDescription);
    // Amounts as the batch file takes them: no thousands separator, no trailing zeros.
    static QString BatchAmount(Currency amount);

protected:
    // The package's item of that code; the inventory groups of the company (read once).
    virtual PackageItem LoadPackageItem(const QString& code);
    virtual std::vector<InventoryGroupAccount> ReadInventoryGroups();

private:
    void splitAmount(const QString& packageCode, Currency amount);
    QString incomeAccount(const PackageItem& item);
    void postJournal(const DateTime& date, const QString& account, const QString& description, Currency amount);
    void writeBatchLine(const Period& period, const QString& account, const QString& description, Currency share);

    clsReservation* m_reservation = nullptr;
    std::vector<Period> m_periods;
    std::optional<std::vector<InventoryGroupAccount>> m_groups;
    QString m_contra;
    std::int16_t m_entryType = 0;
    DateTime m_invoiceDate;
    QDate m_yearEnd;
    std::int16_t m_ledgerPeriods = 0;
    std::vector<std::pair<QDate, QDate>> m_ledger;
};

} // namespace qb
