/*
 * Holds the decisions and texts shared by the booking windows, apart from the windows themselves:
 * when a booking can be accepted, which payment fields to show, which invoice buttons appear, and
 * how messages read. Most functions work from their arguments alone, with BookingWindowKind
 * choosing between variants. The exceptions ask the current user's permissions, read the settings
 * file or show a message. BookingChargeFlags carries the charge settings between bookings: Of
 * reads them, CopyFrom merges chosen ones and SaveTo writes them back.
 */
#include "contracts/BookingWindowRules.h"

#include "bookings/clsReservation.h"
#include "contracts/PropertyBookingRules.h"
#include "core/clsINIFiler.h"
#include "core/clsUser.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Bit positions, not masks: userHolds shifts 1 by them, so 4 tests the value 16 and 14 tests
// 16384.
constexpr std::size_t UpdateInvoicesRight = 4;
constexpr std::size_t UnupdateInvoicesRight = 14;

// With no current user the answer is false. The position must stay below 31 to fit the signed
// 32-bit mask.
bool userHolds(std::size_t right)
{
    return CurrentUser() && CurrentUser()->CheckPermission(std::int32_t{1} << right);
}

} // namespace

// A missing agent blocks acceptance only when commission is required. The texts are not trimmed,
// so one made of blanks counts as filled in.
bool BookingAcceptAllowed(const QString& customer, const QString& status, const QString& agent,
                          bool agentCommissionRequired)
{
    return !customer.isEmpty() && !status.isEmpty() && !(agent.isEmpty() && agentCommissionRequired);
}

// Built on first use and kept for the life of the program, so the reference stays valid.
// PaymentDisplayFor compares against these exact spellings; an entry changed here must be changed
// there as well.
const QStringList& PaymentTypes()
{
    static const QStringList types{u"Credit Card"_s, u"Cash"_s, u"Cheque"_s, u"Traveller's Cheque"_s,
                                   u"On Account"_s, u"Direct Deposit"_s};
    return types;
}

const QStringList& CreditCardTypes()
{
    static const QStringList types{u"Visa"_s, u"MasterCard"_s, u"American Express"_s, u"Diners Club"_s};
    return types;
}

// Blanks around the type are ignored but case matters. A type that matches no branch keeps the
// defaults of PaymentDisplay. numberCaption is set only for cards and cheques, the types whose
// number is shown.
PaymentDisplay PaymentDisplayFor(const QString& paymentType)
{
    const QString type = paymentType.trimmed();
    PaymentDisplay d;
    if (type == u"Credit Card"_s) {
        d.numberCaption = u"Credit Card Number"_s;
        d.number = d.cardType = d.expiry = d.cvv = true;
    } else if (type == u"Cheque"_s || type == u"Traveller's Cheque"_s) {
        d.numberCaption = u"Cheque Number"_s;
        d.number = true;
        d.cardType = d.expiry = d.cvv = false;
    } else if (type.isEmpty() || type == u"Cash"_s || type == u"Direct Deposit"_s || type == u"On Account"_s) {
        d.number = d.cardType = d.expiry = d.cvv = false;
    }
    return d;
}

BookingChargeFlags BookingChargeFlags::Of(const clsReservation& booking)
{
    BookingChargeFlags f;
    f.chargeSaturday = booking.ChargeSaturday();
    f.chargeSaturdayHalf = booking.ChargeSaturdayHalf();
    f.chargeSunday = booking.ChargeSunday();
    f.chargeHoliday = booking.ChargeHoliday();
    f.adjustTimeQty = booking.AdjustTimeQTY();
    return f;
}

void BookingChargeFlags::SaveTo(clsReservation& booking) const
{
    booking.setChargeSaturday(chargeSaturday);
    booking.setChargeSaturdayHalf(chargeSaturdayHalf);
    booking.setChargeSunday(chargeSunday);
    booking.setChargeHoliday(chargeHoliday);
    booking.setAdjustTimeQTY(adjustTimeQty);
}

// A property booking takes over the Sunday setting alone. The other kinds take Saturday, Saturday
// half and holiday too. adjustTimeQty is never copied, so the target keeps its own value.
void BookingChargeFlags::CopyFrom(const BookingChargeFlags& chosen, BookingWindowKind kind)
{
    chargeSunday = chosen.chargeSunday;
    if (kind == BookingWindowKind::Property)
        return;
    chargeSaturday = chosen.chargeSaturday;
    chargeSaturdayHalf = chosen.chargeSaturdayHalf;
    chargeHoliday = chosen.chargeHoliday;
}

// Vehicle uses fixed wording and ignores customerWord. With the word "Tenant", Property and
// Contract say "No tenant selected." under the title "No tenant Selected"; Storage has the same
// text under the program title.
WindowMessage NoCustomerMessage(BookingWindowKind kind, const QString& customerWord, const QString& programTitle)
{
    const QString word = customerWord.toLower();
    switch (kind) {
    case BookingWindowKind::Property:
    case BookingWindowKind::Contract:
        return {u"No "_s + word + u" selected."_s, u"No "_s + word + u" Selected"_s, ui::vbExclamation};
    case BookingWindowKind::Vehicle:
        return {u"Customer not selected."_s, u"No Customer Selected"_s, ui::vbInformation};
    case BookingWindowKind::Storage:
        break;
    }
    return {u"No "_s + word + u" selected."_s, programTitle, ui::vbExclamation};
}

// Property and contract bookings are held back only when the flag and the number are both present,
// and status B is allowed. The other kinds need a booking number, status A, and neither flag nor
// invoice number. A booking flagged as invoiced without a number, in status A, therefore shows the
// button for Contract but not for Vehicle.
bool UpdateInvoiceShown(BookingWindowKind kind, const InvoiceButtonState& s)
{
    if (!s.mayUpdate)
        return false;
    if (kind == BookingWindowKind::Property || kind == BookingWindowKind::Contract)
        return !(s.invoiced && !s.invoiceNum.isEmpty()) && (s.statusCode == u"A"_s || s.statusCode == u"B"_s);
    return s.bookingNumber != 0 && s.statusCode == u"A"_s && s.invoiceNum.isEmpty() && !s.invoiced;
}

// Both the flag and the number are required, so a booking with just one of them does not offer to
// undo its invoice.
bool UnupdateInvoiceShown(const InvoiceButtonState& s)
{
    return s.mayUnupdate && s.invoiced && !s.invoiceNum.isEmpty();
}

bool UserMayUpdateInvoices() { return userHolds(UpdateInvoicesRight); }
bool UserMayUnupdateInvoices() { return userHolds(UnupdateInvoicesRight); }

// The words "Update" and "Booking" give: Could not continue with update. This booking currently
// overlaps an existing booking.
QString InvoiceOverlapText(const QString& updateWord, const QString& bookingWord)
{
    const QString booking = bookingWord.toLower();
    return u"Could not continue with "_s + updateWord.toLower() + u". "_s + u"This "_s + booking + u" "_s +
           u"currently overlaps an existing "_s + booking + u"."_s;
}

// The word opens the sentence here, so its case is kept; the other invoice texts use it
// mid-sentence and lower it.
QString InvoiceQuestionText(const QString& updateWord) { return updateWord + u" invoice ?"_s; }

QString InvoiceSuccessText(const QString& updateWord)
{
    return u"Invoice "_s + updateWord.toLower() + u" successful."_s;
}

QString UnupdateRefusedText(const QString& unupdateWord, const QString& reason)
{
    return u"Could not proceed with "_s + unupdateWord.toLower() + u" - "_s + reason;
}

QString NoOwnerSubhireText(const QString& itemWord)
{
    return u"This "_s + itemWord.toLower() + u" cannot be sub-rented "_s +
           u"until it has been linked to a proprietor / owner."_s;
}

// Reads the settings file on each call, so an edited address takes effect without a restart. A
// missing or blank value gives the same built-in address as a file that raises Error; exceptions
// of other types pass through to the caller.
QString SupportAddress()
{
    QString address;
    try {
        clsINIFiler ini;
        ini.setPath(clsINIFiler::DefaultINIFilePath());
        address = ini.ReadValue(u"Support"_s, u"SupportAddress"_s).trimmed();
    } catch (const Error&) {
        // An unreadable settings file gives the delivered address.
    }
    return address.isEmpty() ? u"support@quellbay.com"_s : address;
}

void ReportQuoteError007(const QString& tag)
{
    ui::prompts().msgBox(QuoteError007Text(SupportAddress(), tag), ui::vbOKOnly, ui::applicationTitle());
}

} // namespace qb
