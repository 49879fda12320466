#pragma once
// The refundable charges of a departing booking: what the guest paid as refundable-charge cost
// lines, settled against the damages and shortages found at departure. The update invoices the
// damages ("Refundable Invoice") and, paid in cash, pays the rest out of the till ("Refundable
// Charge"); the three till receipts print the refund, the refund again and the damages invoice.

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/report/DataReport.h"
#include "platform/db/Recordset.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class AddCostCollection;
class collTransactionLines;

// What a booking's and a contract's settlement share.
// The invoice lines of the charge lines: the ordinary and program-added lines, on the user's store
// ("001" when the user has none).
std::shared_ptr<collTransactionLines> RefundableChargeInvoiceLines(AddCostCollection& charges);
// By the company's ChargesUpdateMethod: 0 today, 1 the start, else the end.
DateTime RefundableChargesInvoiceDate(const DateTime& start, const DateTime& end);
// The numbered "Refundable Charge" cash refund of what remains; its document number.
QString SaveRefundableChargeRefund(Currency remaining, const QString& customer, std::int32_t bookingNumber,
                                   std::int32_t groupNumber);
// The till slip's company lines and its header band: tall (3435 twips) for a slip with a title.
void FillRefundableSlipHeader(report::DataReport& report, const QString& faxCaption, const QString& taxCaption,
                              bool tallHeader);
// The settlement's History and InvoiceHistory rows; resNum and groupNumber are the InvoiceHistory
// columns' texts as they stand in the statement.
void InsertRefundableInvoiceHistory(const QString& invoice, const DateTime& invoiceDate, const QString& customer,
                                    Currency incl, Currency tax, const QString& resNum, const QString& groupNumber);
// The damages slip's rows (Qty, ItemDesc, Price, TAX), one a charge line, on the first row.
db::RecordsetPtr RefundableDamagesRows(AddCostCollection& charges);
// The damages slip's "TAX INVOICE" band: excl, tax and incl totals of the charge lines.
void FillRefundableDamagesTotals(report::DataReport& report, const AddCostCollection& charges);
// The slip's user, today's date and time and the current shift.
void FillRefundableSlipToday(report::DataReport& report);
// The stored refund's amount paid out, stamp, shift and number, from its TransactionHeader row.
void FillStoredRefundSlip(report::DataReport& report, db::Recordset& refund);

class RefundableCharges {
public:
    // Loads the booking, its collected amount and its charge lines.
    explicit RefundableCharges(std::int32_t bookingNumber);

    clsReservation& Booking() { return *m_booking; }
    const std::shared_ptr<collResRefundCharges>& Charges() const { return m_charges; }
    // The sum of the booking's cost lines whose charge is a refundable-charge item.
    Currency CollectedAmount() const { return m_collected; }
    Currency DamagesTotal() const;
    Currency RemainingAmount() const { return m_collected - DamagesTotal(); }

    // By the company's ChargesUpdateMethod: 0 today, 1 the booking's start, else its end.
    DateTime GetChargesInvoiceDate() const;
    // The invoice lines: the ordinary and program-added charge lines.
    std::shared_ptr<collTransactionLines> GetRefundInvoiceLines() const;

    // Settles the booking in one write transaction: the charge lines, the Refundable Invoice under
    // the next customer invoice number, that number advanced, History, InvoiceHistory, the audit
    // entry, (cash) the numbered cash refund, and the booking. A booking already settled, by this
    // or another workstation, is refused. A failure writes nothing and leaves the booking and the
    // lines as they were.
    void UpdateRefundableCharges(bool cash);
    // Set by the last update: the invoice number (empty when the company had none) and the cash
    // refund's document number.
    const QString& InvoiceNumber() const { return m_invoiceNumber; }
    const QString& RefundDocumentNumber() const { return m_refundNumber; }

    // The till receipts, shown on screen.
    void PrintCashRefundReceipt(const QString& documentNumber);
    // The stored cash refund of this booking again; nothing when the booking has none.
    void ReprintRefund();
    void PrintDamagesInvoice();

private:
    QString SaveCashRefund(Currency remaining);

    std::shared_ptr<clsReservation> m_booking;
    std::shared_ptr<collResRefundCharges> m_charges;
    Currency m_collected;
    QString m_invoiceNumber;
    QString m_refundNumber;
};

} // namespace qb
