#pragma once
// What the booking chart shows of its current bar: the summary panel's contact block, captions and
// money figures (of the booking or of its contract), the hover tip's lines and where the tip goes.
// Plain values in and texts out, so the window only copies them into its widgets.

#include "bookings/ChartBars.h"
#include "platform/types/Currency.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>

namespace qb {

enum class SummaryView { Booking, Contract };

// The contract view when the booking is in a contract of the same customer, or of another customer
// that carries neither the tariff nor the costs.
SummaryView ChooseSummaryView(std::int32_t groupNumber, const QString& bookingClient, const QString& groupClient,
                              bool tariffToReservation, bool costToReservation);

// The money rows in panel order.
enum SummaryRow { InvoiceRow, ReceiptRow, ForfeitRow, RefundRow, DepositRow, CreditNoteRow, BalanceRow, SummaryRows };

struct SummaryFigures {
    Currency InvoiceTotal, ReceiptTotal, ForfeitTotal, RefundTotal, DepositPaid, CreditNote;
};

struct SummaryMoney {
    std::array<QString, SummaryRows> Captions;
    std::array<QString, SummaryRows> Values;   // "0.00"
    bool BalancePositive = false;              // red when positive, green otherwise
};

// The captions by view (the contract view spells them out when the bar has no customer) and the
// figures; the balance is the sum of the figures as shown, in Currency. The booking view has no
// credit note.
SummaryMoney SummaryMoneyRows(SummaryView view, bool hasCustomer, const SummaryFigures& figures);

QString MoneyText(Currency value);

// The contact block of a booking: its number, customer and the customer's address lines and
// e-mail; without a customer, the line saying there is none.
QString BookingContactBlock(const QString& reservationWord, std::int32_t bookingNumber, const QString& clientCode,
                            const QString& clientDescription, const ChartCustomer* customer,
                            const QString& customerWord);

struct SupplierContact {
    QString Number, Description;
    std::array<QString, 5> Address;
    std::array<QString, 5> UserDefined;
    QString Telephone, Fax, CellPhone, Email;
};
// The sub-hire view's contact block; a null supplier gives the line saying there is none.
QString SubhireContactBlock(const QString& subhireWord, std::int32_t subhireNumber, const SupplierContact* supplier,
                            const QString& supplierWord);
QString JoinUserDefined(const std::array<QString, 5>& values, bool breakAfterLast);

// The customer lines of the hover tip.
struct HoverTipCustomerLines {
    QString Title, Status, CustomerInvoice, SupplierInvoice, ReplacedBy;   // empty: line hidden
};
HoverTipCustomerLines CustomerTipLines(const ChartBookingBar& bar, bool supplierDocIsOrder);

// Where the tip goes: beside the pointer, left of it near the chart's right side; above the bar,
// below it when it would leave the top. label is the bar's rectangle in the grid, grid the grid's
// top left in the window, all in twips.
QPoint HoverTipPosition(std::int32_t labelLeft, std::int32_t labelTop, std::int32_t labelHeight, std::int32_t x,
                        QPoint grid, std::int32_t tipWidth, std::int32_t tipHeight);

} // namespace qb
