/*
 * Turns the figures and contact details of a booking, contract or sub-hire into finished texts for
 * the summary panel and hover tip, keeping nothing between calls. The view picked by
 * ChooseSummaryView decides in SummaryMoneyRows both the captions and whether a credit note
 * counts. Booking and sub-hire contacts go through the same contactBlock, so their layout changes
 * together. The tip's position is worked out separately, from twips alone.
 */
#include "bookings/ChartSummary.h"

#include "core/modGeneral/StatusTable.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString CrLf = u"\r\n"_s;
}

SummaryView ChooseSummaryView(std::int32_t groupNumber, const QString& bookingClient, const QString& groupClient,
                              bool tariffToReservation, bool costToReservation)
{
    if (groupNumber == 0)
        return SummaryView::Booking;
    if (bookingClient == groupClient)
        return SummaryView::Contract;
    // Here the contract belongs to another customer: either flag puts money on the booking itself,
    // so its own figures are the ones to show.
    return tariffToReservation || costToReservation ? SummaryView::Booking : SummaryView::Contract;
}

QString MoneyText(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

SummaryMoney SummaryMoneyRows(SummaryView view, bool hasCustomer, const SummaryFigures& f)
{
    SummaryMoney m;
    if (view == SummaryView::Booking) {
        m.Captions = {u"Invoice Total"_s, u"Receipt Total"_s, u"Deposit Forfeit"_s, u"Deposit Refund"_s,
                      u"Deposit Paid"_s,  u"Credit Note"_s,   u"Reservation Balance"_s};
    } else if (hasCustomer) {
        m.Captions = {u"Contract Invoice Total"_s, u"Contract Receipt Total"_s, u"Contract Dep Forfeit"_s,
                      u"Contract Dep Refund"_s,    u"Contract Dep Paid"_s,      u"Credit Note"_s,
                      u"Contract Balance"_s};
    } else {
        m.Captions = {u"Contract Invoice Total"_s, u"Contract Receipt Total"_s, u"Contract Deposit Forfeit"_s,
                      u"Contract Deposit Refund"_s, u"Contract Deposit Paid"_s, u"Credit Note"_s,
                      u"Contract Balance"_s};
    }
    // Only the contract view has a credit note, and its sign is dropped: -25 and 25 both become
    // 25, so subtracting it below lowers the balance either way.
    const Currency creditNote = view != SummaryView::Contract ? Currency()
                              : f.CreditNote < Currency()  ? -f.CreditNote
                                                           : f.CreditNote;
    // The order must follow SummaryRow, because the balance picks its terms by those enumerators.
    // Rounding comes before the sum so that the panel adds up: 10.006 and 1.006 show as 10.01 and
    // 1.01 and total 11.02, where the unrounded sum would show 11.01.
    const std::array<Currency, 6> shown{f.InvoiceTotal.roundedAwayFromZero(2), f.ReceiptTotal.roundedAwayFromZero(2),
                                        f.ForfeitTotal.roundedAwayFromZero(2), f.RefundTotal.roundedAwayFromZero(2),
                                        f.DepositPaid.roundedAwayFromZero(2), creditNote.roundedAwayFromZero(2)};
    for (int i = 0; i < 6; ++i)
        m.Values[static_cast<std::size_t>(i)] = MoneyText(shown[static_cast<std::size_t>(i)]);
    // The balance is the sum of the figures as shown; the deposit paid takes no part.
    const Currency balance = shown[InvoiceRow] - shown[ReceiptRow] + shown[ForfeitRow] + shown[RefundRow] -
                             shown[CreditNoteRow];
    m.Values[BalanceRow] = MoneyText(balance);
    // A balance of exactly zero is not positive, so it takes the same colour as a negative one.
    m.BalancePositive = balance > Currency();
    return m;
}

namespace {

// A number line, then the contact's name line, address lines and e-mail; or the line saying there
// is no such contact.
QString contactBlock(const QString& numberLine, const QString* nameLine, const std::array<QString, 5>& address,
                     const QString& email, const QString& contactWord)
{
    QString text = numberLine + CrLf;
    // A null name line is the sign for a missing contact; the address and e-mail are then not
    // looked at, so callers may pass empty ones.
    if (!nameLine) {
        const QString word = contactWord.toLower();
        return text + u"No "_s + word + u" "_s + u"selected or "_s + word + u" does not exist."_s;
    }
    text += *nameLine + CrLf;
    // Empty address lines are skipped so the block has no gaps. The e-mail comes last and gets no
    // line break.
    for (const QString& line : address)
        if (!line.isEmpty())
            text += line + CrLf;
    if (!email.isEmpty())
        text += email;
    return text;
}

} // namespace

QString BookingContactBlock(const QString& reservationWord, std::int32_t bookingNumber, const QString& clientCode,
                            const QString& clientDescription, const ChartCustomer* customer,
                            const QString& customerWord)
{
    const QString number = reservationWord + u" Number "_s + QString::number(bookingNumber);
    const QString name = clientCode.trimmed() + u" "_s + clientDescription.trimmed();
    // The address of the local name is good only during the call, which is enough because
    // contactBlock copies the text into its result.
    return customer ? contactBlock(number, &name, customer->Address, customer->Email, customerWord)
                    : contactBlock(number, nullptr, {}, QString(), customerWord);
}

QString SubhireContactBlock(const QString& subhireWord, std::int32_t subhireNumber, const SupplierContact* supplier,
                            const QString& supplierWord)
{
    const QString number = subhireWord + u" Number "_s + QString::number(subhireNumber);
    if (!supplier)
        return contactBlock(number, nullptr, {}, QString(), supplierWord);
    const QString name = supplier->Number + u" "_s + supplier->Description;
    return contactBlock(number, &name, supplier->Address, supplier->Email, supplierWord);
}

QString JoinUserDefined(const std::array<QString, 5>& values, bool breakAfterLast)
{
    QString text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += values[i];
        // Empty values still get their line break, which keeps each value on its own line number.
        // With breakAfterLast the five values give five breaks, otherwise four.
        if (breakAfterLast || i + 1 < values.size())
            text += CrLf;
    }
    return text;
}

HoverTipCustomerLines CustomerTipLines(const ChartBookingBar& bar, bool supplierDocIsOrder)
{
    HoverTipCustomerLines t;
    t.Title = bar.ClientDescription + u"   Res No : "_s + QString::number(bar.BookingNumber);
    t.Status = u"Status :  "_s + StatusTextByColour(bar.Colour);
    // The texts from here on are set only when the bar has something to show; one left empty hides
    // its line in the tip.
    if (!bar.InvoiceNum.isEmpty())
        t.CustomerInvoice = u"Customer Invoice : "_s + bar.InvoiceNum;
    if (!bar.SubhireInvoiceNum.isEmpty())
        t.SupplierInvoice =
            (supplierDocIsOrder ? u"Purchase Order : "_s : u"Supplier Invoice : "_s) + bar.SubhireInvoiceNum;
    if (bar.ReplacedBy != 0)
        t.ReplacedBy = QString::number(bar.ReplacedBy);
    return t;
}

QPoint HoverTipPosition(std::int32_t labelLeft, std::int32_t labelTop, std::int32_t labelHeight, std::int32_t x,
                        QPoint grid, std::int32_t tipWidth, std::int32_t tipHeight)
{
    // The limit is compared within the grid, before the grid's own offset is added. A label at
    // 9000 with the pointer at 300 and a tip 1000 wide reaches 10300, so the tip ends at the
    // pointer instead of starting there.
    const std::int32_t left =
        labelLeft + x + tipWidth > 9800 ? grid.x() + labelLeft + x - tipWidth : grid.x() + labelLeft + x;
    // Leaves a gap of 200 above the bar. With the grid at 500, a label at 300 and a tip 1000 high
    // this gives -400, so the tip moves below: with a label 250 high, to 1250.
    std::int32_t top = grid.y() + labelTop - tipHeight - 200;
    if (top < 0)
        top = grid.y() + labelTop + labelHeight + 200;
    return {left, top};
}

} // namespace qb
