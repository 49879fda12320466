#pragma once
// A money document held in memory: one row of TransactionHeader with its lines. Every sale,
// receipt, deposit movement, refund, pay-out, credit note, invoice and debit note is one. The
// record tracks whether it changed since it was read or saved, and gives the document totals
// from its lines; apart from IsVoid it does no database work.

#include "transactions/clsTransactionLine.h"

#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

class clsRate;
class clsTableTransaction;

// A field whose setter marks a saved record changed when it receives a different value.
#define QB_MARKED_FIELD(Type, Name, Default)                                                                          \
public:                                                                                                               \
    Type Name() const { return m_##Name; }                                                                            \
    void set##Name(const Type& v)                                                                                     \
    {                                                                                                                 \
        if (m_##Name == v)                                                                                            \
            return;                                                                                                   \
        m_##Name = v;                                                                                                 \
        markChanged();                                                                                                \
    }                                                                                                                 \
                                                                                                                      \
private:                                                                                                              \
    Type m_##Name = Default;

class clsTransaction {
public:
    clsTransaction();
    ~clsTransaction();

    // Totals of the lines; Lines must be set.
    Currency GetInclTotal() const;
    // Always 0: the document's discount is not totalled here.
    Currency GetDiscountTotal() const { return Currency(); }
    Currency GetTaxTotalAmount() const;
    Currency GetServiceChargeTotal() const;

    QB_MARKED_FIELD(std::int32_t, Id, 0)
    QB_MARKED_FIELD(QString, ShiftNumber, QString())
    QB_MARKED_FIELD(Currency, Price1, Currency())
    QB_MARKED_FIELD(Currency, Price2, Currency())
    QB_MARKED_FIELD(std::int32_t, TableNum, 0)
    // True while a restaurant order is open.
    QB_MARKED_FIELD(bool, Status, true)
    QB_MARKED_FIELD(bool, PrintBill, false)
    // 0 table, -1 take-away, 1 delivery, 2 bar sale.
    QB_MARKED_FIELD(std::int32_t, OrderType, 0)
    QB_MARKED_FIELD(std::int32_t, TakeAwayNum, 0)
    QB_MARKED_FIELD(std::int32_t, BookingNum, 0)
    QB_MARKED_FIELD(std::int32_t, GroupNum, 0)
    QB_MARKED_FIELD(std::int32_t, PaymentType, -1)
    QB_MARKED_FIELD(QString, DocumentNum, QString())
    QB_MARKED_FIELD(QString, CustCode, QString())
    QB_MARKED_FIELD(DateTime, CreationTimeStamp, DateTime::fromDate(clock::today()))
    QB_MARKED_FIELD(bool, SupervisorEdit, false)
    QB_MARKED_FIELD(bool, SupervisorDelete, false)
    QB_MARKED_FIELD(Currency, CreditNoteAmount, Currency())
    QB_MARKED_FIELD(bool, SupervisorCashupStatus, false)
    QB_MARKED_FIELD(QString, InvoiceNum, QString())
    QB_MARKED_FIELD(std::int32_t, ContractNum, 0)
    QB_MARKED_FIELD(QString, SuppCode, QString())
    QB_MARKED_FIELD(std::int32_t, DeliveryNumber, 0)
    QB_MARKED_FIELD(std::int32_t, BarSaleNumber, 0)
    QB_MARKED_FIELD(QString, AgentCode, QString())
    QB_MARKED_FIELD(QString, HeaderCostCode, QString())
    QB_MARKED_FIELD(DateTime, PaymentDate, DateTime::fromDate(clock::today()))
    QB_MARKED_FIELD(Currency, CashAmount, Currency())
    QB_MARKED_FIELD(Currency, CreditCardAmount, Currency())
    QB_MARKED_FIELD(Currency, ChequeAmount, Currency())
    QB_MARKED_FIELD(Currency, VoucherAmount, Currency())
    QB_MARKED_FIELD(Currency, BankTransferAmount, Currency())
    QB_MARKED_FIELD(Currency, AccountAmount, Currency())
    QB_MARKED_FIELD(Currency, InHouseAmount, Currency())
    QB_MARKED_FIELD(Currency, GroupAmount, Currency())
    QB_MARKED_FIELD(QString, CreditCardType, QString())
    QB_MARKED_FIELD(QString, CreditCardNumber, QString())
    QB_MARKED_FIELD(QString, ChequeNumber, QString())
    QB_MARKED_FIELD(QString, BankType, QString())
    QB_MARKED_FIELD(Currency, ChangeAmount, Currency())
    QB_MARKED_FIELD(Currency, TaxAmount, Currency())
    QB_MARKED_FIELD(Currency, ServiceChargeAmount, Currency())
    QB_MARKED_FIELD(bool, ServiceChargeRemoved, false)
    QB_MARKED_FIELD(QString, MultiStoreCode, QString())
    QB_MARKED_FIELD(Currency, DiscountPerc, Currency())
    QB_MARKED_FIELD(QString, TransactionName, QString())
    QB_MARKED_FIELD(Currency, SplitReceiptTotal, Currency())
    QB_MARKED_FIELD(Currency, ReceivedTotal, Currency())
    QB_MARKED_FIELD(Currency, Outstanding, Currency())
    QB_MARKED_FIELD(bool, IsSplitPayment, false)
    QB_MARKED_FIELD(QString, OrderNumber, QString())
    QB_MARKED_FIELD(std::int32_t, LinkTrans, 0)
    QB_MARKED_FIELD(std::int16_t, CBEntryType, 0)
    QB_MARKED_FIELD(std::int32_t, BranchID, 0)
    QB_MARKED_FIELD(bool, NonSplitPayment, false)

public:
    // Held in 16 bits: a value outside -32768 to 32767 is the overflow error, the field unchanged.
    std::int32_t TransactionType() const { return m_transactionType; }
    void setTransactionType(std::int32_t v);

    // These store without marking the record changed.
    QString BankAccountNumber() const { return m_bankAccountNumber; }
    void setBankAccountNumber(const QString& v) { m_bankAccountNumber = v; }
    std::int32_t NegRcptOriginalTranID() const { return m_negRcptOriginalTranID; }
    void setNegRcptOriginalTranID(std::int32_t v) { m_negRcptOriginalTranID = v; }
    // 0 new, 1 saved and unchanged, 2 changed since; set by the data layer.
    std::int32_t State() const { return m_state; }
    void setState(std::int32_t v) { m_state = v; }

    // The lines; empty until the creator or the data layer sets them.
    const std::shared_ptr<collTransactionLines>& Lines() const { return m_lines; }
    void setLines(std::shared_ptr<collTransactionLines> lines) { m_lines = std::move(lines); }
    collTransactionLines& RemovedLines() const { return *m_removedLines; }
    // The table order holding this document; set by that order.
    std::shared_ptr<clsTableTransaction> TableTransaction() const { return m_tableTransaction.lock(); }
    void setTableTransaction(const std::shared_ptr<clsTableTransaction>& table) { m_tableTransaction = table; }

    // Whether the document has been voided: asked of the database on every read.
    bool IsVoid() const;
    // Whether the type moves money in the shift.
    bool IsFinancial() const;
    // The charge under which the service charge is booked: looked up by the service-charge code
    // of the company parameters while none is held (nothing when the code is empty or unknown).
    std::shared_ptr<clsRate> ServiceChargeRate();
    void setServiceChargeRate(std::shared_ptr<clsRate> rate) { m_serviceChargeRate = std::move(rate); }

private:
    void markChanged()
    {
        if (m_state == 1)
            m_state = 2;
    }

    std::int16_t m_transactionType = 0;
    QString m_bankAccountNumber;
    std::int32_t m_negRcptOriginalTranID = 0;
    std::int32_t m_state = 0;
    std::shared_ptr<collTransactionLines> m_lines;
    std::unique_ptr<collTransactionLines> m_removedLines;
    // The table order owns the document; the document only points back.
    std::weak_ptr<clsTableTransaction> m_tableTransaction;
    std::shared_ptr<clsRate> m_serviceChargeRate;
};

#undef QB_MARKED_FIELD

using TransactionPtr = std::shared_ptr<clsTransaction>;

// Documents in the order added; positions count from 1.
class collTransactions {
public:
    void Add(TransactionPtr transaction) { m_items.push_back(std::move(transaction)); }
    void Remove(int position);
    int Count() const { return static_cast<int>(m_items.size()); }
    // Subscript out of range outside 1 to Count.
    const TransactionPtr& Item(int position) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<TransactionPtr> m_items;
};

} // namespace qb
