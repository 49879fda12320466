#pragma once
// The rules the property, vehicle and storage booking windows share, without widgets: when Accept
// may be pressed, what the payment group shows for a payment type, when the invoice buttons show,
// the charge flags a booking keeps apart from the payment boxes, and the messages of the invoice
// update, the browse button and the sub-hire link.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

class clsReservation;

enum class BookingWindowKind { Property, Vehicle, Storage, Contract };

// Accept: a customer and a status (and for a letting, a property), and an agent when the company
// makes agents compulsory. An empty item is passed only by the windows that have no item box.
bool BookingAcceptAllowed(const QString& customer, const QString& status, const QString& agent,
                          bool agentCommissionRequired);

// What the payment group shows for the payment type's text; an unset field leaves that part as it
// is. The rule only shows and hides: it never empties a box.
struct PaymentDisplay {
    std::optional<QString> numberCaption;
    std::optional<bool> number;      // lblNumber, txtCCCNumber
    std::optional<bool> cardType;    // lblCredCardType, cboCredCardType
    std::optional<bool> expiry;      // lblExpDate and the expiry box
    std::optional<bool> cvv;         // lblCVVNum, txtCVVNum (vehicle)
};
PaymentDisplay PaymentDisplayFor(const QString& paymentType);
// The six entries of the payment type list, in their order.
const QStringList& PaymentTypes();
const QStringList& CreditCardTypes();

// The booking's charge flags and time adjustment: loaded, saved and copied by the browse button.
// The payment boxes hold what the user types there and are stored nowhere.
struct BookingChargeFlags {
    bool chargeSaturday = false;
    bool chargeSaturdayHalf = false;
    bool chargeSunday = false;
    bool chargeHoliday = false;
    Currency adjustTimeQty;

    static BookingChargeFlags Of(const clsReservation& booking);
    void SaveTo(clsReservation& booking) const;
    // The browse button: a letting takes the Sunday flag of the chosen booking, the vehicle and
    // storage windows its four charge flags.
    void CopyFrom(const BookingChargeFlags& chosen, BookingWindowKind kind);
};

// The browse button's message when no customer is chosen: text, title and icon.
struct WindowMessage {
    QString text;
    QString title;
    int icon = 0;
};
WindowMessage NoCustomerMessage(BookingWindowKind kind, const QString& customerWord, const QString& programTitle);

// The invoice buttons. statusCode is the code of the status shown.
struct InvoiceButtonState {
    std::int32_t bookingNumber = 0;
    QString statusCode;
    bool invoiced = false;
    QString invoiceNum;
    bool mayUpdate = false;     // the right "Update Invoices"
    bool mayUnupdate = false;   // the right "Unupdate Invoices"
};
bool UpdateInvoiceShown(BookingWindowKind kind, const InvoiceButtonState& s);
bool UnupdateInvoiceShown(const InvoiceButtonState& s);
// The signed-in user's two invoice rights.
bool UserMayUpdateInvoices();
bool UserMayUnupdateInvoices();

// The invoice update's and unupdate's texts, from the business words.
QString InvoiceOverlapText(const QString& updateWord, const QString& bookingWord);
QString InvoiceQuestionText(const QString& updateWord);
QString InvoiceSuccessText(const QString& updateWord);
QString UnupdateRefusedText(const QString& unupdateWord, const QString& reason);

// The letting's sub-hire button refuses a property without an owner.
QString NoOwnerSubhireText(const QString& itemWord);

// The company's support address for the "Quote error 007" report: the setting SupportAddress of
// "Quellbay.ini" (section Support), or the delivered address when none is set.
QString SupportAddress();
// Shows "Report to <address> - Quote error 007 <tag>" with an OK button and the program's title;
// the caller goes on after it.
void ReportQuoteError007(const QString& tag);

} // namespace qb
