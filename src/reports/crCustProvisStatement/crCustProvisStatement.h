#pragma once
// The provisional statement of a list of customers over whole months: per customer the balance
// brought forward, the period's movements and the amount due. Equipment hire states its money
// documents; the other businesses their bookings, matched receipts, journals and unallocated
// funds. Errors reach the caller.

#include "bookings/AddCostCollections.h"
#include "platform/db/Recordset.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "reports/StatementLine.h"

#include <QHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class ICustomer;
class collCustomers;
class clsReservation;

class crCustProvisStatement : public report::CrystalReport {
public:
    crCustProvisStatement();

    DateTime dateFrom;
    DateTime dateTo;
    bool DisplayDetail = false;
    bool ZeroBalance = false;
    bool DisplayReport() const { return m_displayReport; }

    // Says "No results found" when no customer has a row.
    void GenerateReport(collCustomers& customers);

    std::int32_t GetGroupContractID(std::int32_t contractNumber) const { return qb::GetGroupContractID(contractNumber); }
    QString GetGroupOrderNumber(std::int32_t contractNumber) const { return qb::GetGroupOrderNumber(contractNumber); }

    db::RecordsetPtr rows() { return Database().Tables(1).dataSource(); }

private:
    // Money documents: equipment hire.
    void CollectPeriodLines(const QString& code);
    // Bookings: the other businesses. The rows of a batch of customers are read together, a
    // statement per table (ReadBatchBookings, ReadBatchAccounts); the balance and the lines of each
    // customer answer from them.
    void ReadBatchBookings(const std::vector<std::shared_ptr<ICustomer>>& batch);
    void ReadBatchAccounts(const std::vector<std::shared_ptr<ICustomer>>& batch);
    Currency GetBookingBroughtForwardBalance(const QString& code);
    void CollectBookingLines(const QString& code);
    void GetCreditNoteTotal(std::int32_t bookingNumber);
    // The credit notes of the bookings about to be listed, read for all of them at once; until
    // dropped, GetCreditNoteTotal answers from them.
    void LoadCreditNotes(const std::vector<std::int32_t>& bookingNumbers);

    QString bookingKind() const;
    QString periodCondition(const QString& field) const;
    void addLine(const QDate& date, const QString& reference, const QString& description, const QString& debit,
                 const QString& credit);

    db::RecordsetPtr m_statement;
    // 32-bit: a run over any number of customers.
    std::int32_t m_statementNumber = 0;
    std::vector<StatementLine> m_lines;
    Currency m_periodBalance;
    Currency m_creditNoteTotal;
    DateTime m_creditNoteDate;
    QString m_creditNoteNumber;
    struct CreditNotes {
        Currency total;
        DateTime date;
        QString number;
    };
    std::optional<QHash<std::int32_t, CreditNotes>> m_creditNotes;
    // A period's line of a journal or a matched receipt as read, and its amount.
    struct AmountLine {
        StatementLine line;
        Currency amount;
    };
    struct FundsLine {
        QDate day;
        QString number;
        Currency price;
    };
    // The batch's rows by customer, the code case folded as the statements compare it: the
    // earlier rows summed, the period's in the order each customer's own read gave them.
    // Bookings and their matched receipts by the trimmed code.
    struct CustomerBookings {
        Currency forwardInvoiced;
        Currency forwardCredited;
        Currency forwardReceived;
        std::vector<std::shared_ptr<clsReservation>> listed;
        std::vector<AmountLine> receipts;
    };
    QHash<QString, CustomerBookings> m_bookings;
    // Journals and unallocated funds by the code as it stands.
    struct CustomerAccount {
        Currency forwardDebited;
        Currency forwardCredited;
        Currency forwardFunds;
        std::vector<AmountLine> debits;
        std::vector<AmountLine> credits;
        std::vector<FundsLine> funds;
    };
    QHash<QString, CustomerAccount> m_accounts;
    // Each item's description and each cost line's charge as the run first read them: one read
    // per item and charge, not per booking or per customer.
    QHash<QString, QString> m_itemDescriptions;
    ChargesRead m_charges;
    bool m_displayReport = false;
};

} // namespace qb
