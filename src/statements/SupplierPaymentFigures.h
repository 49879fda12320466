#pragma once
// What the supplier (or owner) of a sub-hire may be paid now: the customer's receipts for the
// booking, the payments made to the supplier, the commission and deductions, the payable amount,
// and when the payment buttons are offered.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class clsReservation;
class clsSubhire;

// One row of a payment history: the document number (a supplier payment's reference), the date
// paid and the amount, as shown.
struct PaymentHistoryRow {
    QString Document;
    QString DatePaid;
    QString Amount;
};

// The supplier payments of the sub-hire in the order they were made, and their sum.
struct SupplierPaymentHistory {
    std::vector<PaymentHistoryRow> Rows;
    Currency Total;
};
SupplierPaymentHistory ReadSupplierPayments(std::int32_t subhireNumber);

// The contract payments matched to the booking, outside any group, by document number.
SupplierPaymentHistory ReadCustomerReceipts(std::int32_t bookingNumber);

struct PayableParts {
    Currency SupplierInvoiceTotal;
    Currency TotalPaid;
    Currency TotalReceived;
    Currency CommissionExcl;
    Currency CommissionTax;
    // Municipal cost lines of the booking and of the sub-hire, and the other sub-hire cost lines
    // below 0 (credits the supplier gives).
    Currency BookingMunicipal;
    Currency SubhireMunicipal;
    Currency SubhireCredits;
};
// What is still owed to the supplier, capped by what the customer's receipts leave after the
// commission and deductions; never below 0 unless the supplier was overpaid.
Currency PayableAmount(const PayableParts& parts);

struct PaymentButtonStates {
    bool MakePayment = false;
    bool MakeFullPayment = false;
};
// Both need a reference and something payable; "Make Payment" also an amount above 0 and not
// above the payable amount. A sub-hire without a booking has received nothing and offers neither.
PaymentButtonStates PaymentButtons(Currency payable, const QString& amountText, const QString& reference,
                                   bool hasBooking);

// A history grid of 6 rows or more (heading included) scrolls and its date column narrows.
struct HistoryGridShape {
    bool VerticalScroll = false;
    int DateColumnTwips = 1540;
};
HistoryGridShape HistoryShape(int rowsWithHeading);

// Everything the payment window shows for one sub-hire and its booking.
struct SupplierPaymentFigures {
    bool HasBooking = false;
    SupplierPaymentHistory SupplierPayments;
    SupplierPaymentHistory CustomerReceipts;
    Currency SupplierInvoiceTotal;
    Currency CustomerInvoiceTotal;
    Currency CommissionExcl;
    Currency CommissionTax;
    Currency SupplierPaymentDue;
    Currency Payable;
    Currency SupplierRentalAmount;
    Currency Maintenance;
    Currency SupplierAddCostsTotal;

    Currency TotalPaid() const { return SupplierPayments.Total; }
    Currency TotalReceived() const { return CustomerReceipts.Total; }
    Currency SupplierDue() const { return SupplierInvoiceTotal - TotalPaid(); }
    Currency CustomerDue() const { return CustomerInvoiceTotal - TotalReceived(); }

    static SupplierPaymentFigures Read(clsReservation& booking, const clsSubhire& subhire);
};

// The heading texts: "code - name" of the supplier, the customer and the item, with "&" doubled
// so that a label shows it.
QString PartyLabel(const QString& code, const QString& name);

} // namespace qb
