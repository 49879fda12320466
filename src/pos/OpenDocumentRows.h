#pragma once
// The account customer's open documents in the receipt window: contracts with an amount due and
// outstanding invoices, one row each, with the allocation of the receipt being taken. The list
// keeps the load totals, sorts by the window's options and hands out pages of eleven rows.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

namespace db { class Recordset; }

struct OpenDocumentRow {
    int RowNumber = 0;
    QString Reference;              // numeric only for a contract row
    std::int32_t VolumeNumber = 0;  // the contract number; 0 for an invoice
    std::int32_t LinkId = 0;        // the contract's money booking, or the invoice's id
    QString StatusDescription;
    DateTime EndDate;
    Currency InvoiceTotal;
    Currency CreditNoteTotal;
    Currency PaymentsTotal;
    Currency DueAmount;
    Currency AllocatedAmount;
    Currency FromUnallocatedFunds;
    Currency FromPaymentReceived;
    Currency NewBalance;
    bool Selected = false;
    QString ContractInvoiceNum;

    bool isContract() const;
    bool isEmpty() const { return Reference.isEmpty() && VolumeNumber == 0 && LinkId == 0; }
    // What the grid's balance column shows.
    Currency shownBalance() const { return DueAmount - FromUnallocatedFunds - FromPaymentReceived; }
};

// The sort options of the window.
enum class DocumentSort { ByContract, ByVolume, ByStatus, ByDateEnd, ByAllocation, BySelected };

class OpenDocumentRows {
public:
    static constexpr int PageRows = 11;

    // The contract's sums over its qualifying booking lines and additional costs.
    struct ContractSums {
        std::int32_t Number = 0;
        Currency CNAmount;          // with its stored sign
        std::int32_t BookingContainer = 0;
        QString ContractID;
        QString Status;
        std::optional<DateTime> DateEnd;
        QString InvoiceNum;
        Currency ItemTotal, HourTotal, RecTotal, RefTotal, ForTotal, AdditTotal;
    };
    struct InvoiceValues {
        std::int32_t ID = 0;
        QString InvoiceNum;
        std::optional<DateTime> PaymentDate;
        Currency Price1, CreditNoteAmount, ReceivedTotal, Outstanding;
    };

    // Empties the list to one empty element and zeroes the load totals.
    void ClearDocumentRows();

    // The loads read the company database for the customer. With on-rent contracts excluded only
    // returned contracts are listed, their lines still on rent left out.
    void LoadOpenContracts(const QString& clientCode);
    void LoadReturnedContracts(const QString& clientCode);
    void LoadOpenInvoices(const QString& clientCode);
    // The whole load the window does: contracts, then invoices.
    void Load(const QString& clientCode, bool excludeOnRent);

    // Adds a contract when its due is positive; a contract without the booking that carries its
    // money cannot take a receipt and is left out. Returns whether it was listed.
    bool AddContractRow(const ContractSums& sums);
    // Adds an invoice whose due is not zero. Returns whether it was listed.
    bool AddInvoiceRow(const InvoiceValues& values);
    // After the invoices: a list whose dues add to exactly 0 gets an empty element at its end.
    void FinishLoad();

    void SortDocumentRows(DocumentSort sort);

    // The indexes of rows first to last; from first 0 the first page, whatever last is.
    QList<int> Page(int first, int last) const;
    // What the paging buttons show after the page shown; nothing when they do nothing (Next on a
    // page that is not full, either of them on an empty grid).
    std::optional<QList<int>> NextPage(const QList<int>& shown) const;
    std::optional<QList<int>> PreviousPage(const QList<int>& shown) const;

    QList<OpenDocumentRow>& rows() { return m_rows; }
    const QList<OpenDocumentRow>& rows() const { return m_rows; }
    int count() const { return m_count; }

    Currency TotalDue() const { return m_totalDue; }
    Currency TotalInvoice() const { return m_totalInvoice; }
    Currency TotalCreditNote() const { return m_totalCreditNote; }
    Currency TotalReceived() const { return m_totalReceived; }

    // The customer's unallocated funds, and whether a credit note of theirs has a payout due.
    static Currency LoadUnallocatedFunds(const QString& clientCode);
    static bool CheckCreditNotePayouts(const QString& clientCode);
    // The received total of a money document; 0 without one.
    static Currency GetLinkedReceivedTotal(std::int32_t transactionId);

private:
    void loadContracts(const QString& clientCode, bool returnedOnly);
    OpenDocumentRow& append();

    QList<OpenDocumentRow> m_rows{OpenDocumentRow()};
    int m_count = 0;
    Currency m_totalDue, m_totalInvoice, m_totalCreditNote, m_totalReceived;
};

// Stored amounts are kept to the cent, halves away from zero.
Currency ToCents(Currency value);

} // namespace qb
