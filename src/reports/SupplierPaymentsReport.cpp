/*
 * Builds an HTML page that sets customer invoices and receipts against supplier invoices and
 * payments, for bookings tied to a sub-hire where both sides are invoiced.
 * SupplierPaymentsReportPage first runs one query for the lines of the period, then two grouped
 * queries whose sums go into hash tables keyed by booking number and sub-hire number. For each
 * line it loads the booking and the sub-hire, works out the amounts, adds to the two running
 * totals and writes a block of rows if the display choice lets the line through. When the first
 * query is empty it gives nothing, and NoSupplierPaymentsMessage words the notice for such a
 * period.
 */
#include "reports/SupplierPaymentsReport.h"

#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "reports/ReportPage.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Calls the given caption getter on the shared captions object. Without that object the word is
// empty, so a label loses its word but the report still runs.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

// A null field reads as an empty string, so the cells can be escaped and joined without a test at
// each use.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// Reads a two-column query, key first and amount second, into a table. A row with a null in either
// column is skipped, so its key is absent and a later value() call yields a default Currency,
// which the report treats as zero. The query must group by the key, because a second row for the
// same key would replace the first amount.
QHash<std::int32_t, Currency> sums(const QString& sql)
{
    QHash<std::int32_t, Currency> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        if (!rs->field(0).value().isNull() && !rs->field(1).value().isNull())
            out.insert(rs->field(0).value().toInt32(), rs->field(1).value().toCurrency());
    rs->close();
    return out;
}

} // namespace

// The caption is lowered because it stands in the middle of the sentence.
QString NoSupplierPaymentsMessage()
{
    return u"No "_s + word(&clsCaptions::SupplierCaption).toLower() + u" payments were made "_s +
           u"within the specified period."_s;
}

std::optional<QStringList> SupplierPaymentsReportPage(const ListReportOptions& o, const QString& displayText)
{
    // The sort text is compared with the caption words, and any other text sorts by item code.
    // Only these fixed column names reach the ORDER BY, never the text itself.
    QString order = u"ItemCode"_s;
    if (o.sortText == word(&clsCaptions::CustomerCaption))
        order = u"ClientCode"_s;
    else if (o.sortText == word(&clsCaptions::SupplierCaption))
        order = u"Subhires.SupplierCode"_s;
    // A booking must lie wholly inside the period: for 1 to 31 May, one from 28 May to 2 June is
    // left out. Both the booking and its sub-hire need the invoiced flag and an invoice number.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.BookingNumber, Subhires.Number, Bookings.ItemCode, Bookings.ClientCode, Bookings.ClientDescription, "_s
        u"Item.Description FROM (Bookings INNER JOIN Subhires ON Bookings.SubhireNum = Subhires.Number) INNER JOIN Item ON "_s
        u"Bookings.ItemCode = Item.Code WHERE Bookings.Invoiced = True AND Bookings.InvoiceNum <> '' AND "_s
        u"Subhires.Invoiced = True AND Subhires.InvoiceNum <> '' AND Bookings.ArrivalDate >= #"_s +
            DateToText(o.start, false) + u"# AND Bookings.DepartureDate <= #"_s + DateToText(o.end, false) + u"# ORDER BY "_s +
            order,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    // Neither this sum nor the one for suppliers is limited to the report's dates, so a payment
    // made before or after the period still counts towards its line.
    const auto receipts = sums(
        u"SELECT BookingReceiptMatch.ResNum, SUM(BookingReceiptMatch.Amount) FROM BookingReceiptMatch INNER JOIN "_s
        u"TransactionHeader ON BookingReceiptMatch.TransactionID = TransactionHeader.Id WHERE "_s
        u"TransactionHeader.TransactionType = 1 AND (TransactionHeader.GroupNum = 0 OR TransactionHeader.GroupNum IS NULL) "_s
        u"GROUP BY BookingReceiptMatch.ResNum"_s);
    const auto paid = sums(u"SELECT Subhires.Number, SUM(SupplierPayments.Amount) FROM SupplierPayments INNER JOIN Subhires "_s
                           u"ON SupplierPayments.SubhireNum = Subhires.Number GROUP BY Subhires.Number"_s);

    // Escaped once here, because the title and the labels of the total rows reuse both words as
    // markup.
    const QString customers = ReportPage::esc(word(&clsCaptions::CustomerCaptionPlural));
    const QString suppliers = ReportPage::esc(word(&clsCaptions::SupplierCaptionPlural));
    const QString title = customers + u" vs "_s + suppliers + u" Payments Report"_s;
    ReportPage page;
    page << u"<html><title>"_s + title + u"</title><body>"_s << u"<h2 align='center'>"_s + title + u"</h2>"_s
         << u"<h3 align='center'>From "_s + ReportPage::shortDate(o.start) + u" To "_s + ReportPage::shortDate(o.end) +
                u"</h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, o.printed)
         << u"<table align = 'center' width = '90%' border = 0 cellspacing = 0>"_s
         << u"<tr bgcolor = 'darkblue' height = '30'>"_s;
    for (const char* h : {"RES/SUB NO", "INVOICE NUM", "INVOICE AMOUNT", "TOTAL PAYMENTS", "BALANCE DUE"})
        page << u"<td align = 'center'><b><font face = 'Arial' size = 2 color = 'white'>"_s + QLatin1String(h) +
                    u"</font></b></td>"_s;
    page << u"</tr>"_s;
    // The value and the extra attributes go in as they are, since callers pass tags such as the
    // underline. Text from the data must therefore be escaped before it gets here.
    const auto textCell = [](const QString& v, int size = 1, const QString& extra = QString()) {
        return u"<td align = 'left'"_s + extra + u"><font face = 'Arial' size = "_s + QString::number(size) + u">"_s + v +
               u"</font></td>"_s;
    };
    const auto amountCell = [](Currency v) {
        return u"<td align = 'right'><font face = 'Arial' size = 1>"_s + ReportPage::money(v) + u"</font></td>"_s;
    };
    const QString spacer = u"<tr><td>&nbsp;</td></tr>"_s;
    // These choices are built from the current captions, so the caller's displayText has to match
    // them letter for letter.
    const QString unpaidBookings = u"Only Unpaid "_s + word(&clsCaptions::ReservationCaptionPlural);
    const QString unpaidSubhires = u"Only Unpaid "_s + word(&clsCaptions::SubhireCaptionPlural);
    Currency dueFromCustomers, dueToSuppliers;
    for (; !rs->eof(); rs->moveNext()) {
        clsReservation booking;
        booking.LoadFromId(rs->value(u"BookingNumber"_s).toInt32());
        clsSubhire subhire;
        subhire.LoadFromId(rs->value(u"Number"_s).toInt32());
        const Currency customerInvoice = booking.GetInvoiceInclTotal(false, false);
        const Currency customerPaid = receipts.value(booking.BookingNumber());
        const Currency supplierInvoice = subhire.GetInvoiceInclTotal();
        const Currency supplierPaid = paid.value(subhire.Number());
        // Commission is the booking's item price less the sub-hire price times the duration
        // charged. An item price of 1000 against 80 for 10 units of duration gives 200.
        const Currency commission = booking.ItemPrice() - subhire.Price() * subhire.DurationCharged();
        // What can be passed on to the supplier is the customer's payment less the commission and
        // less what the supplier has already had. With 600 paid, 200 commission and 100 passed on,
        // 300 is due. With nothing paid by the customer the sum is -300, and the floor makes it
        // zero.
        const Currency dueToSupplier = std::max(customerPaid - commission - supplierPaid, Currency());
        // Both totals are added before the display filter, so they cover each line of the period,
        // shown or not. They use invoice less payments, not the floored figure above.
        dueFromCustomers = dueFromCustomers + (customerInvoice - customerPaid);
        dueToSuppliers = dueToSuppliers + (supplierInvoice - supplierPaid);
        // Unpaid here means that no money at all has come in or gone out; a part payment hides the
        // line. A displayText that matches none of the three choices shows no lines, yet the
        // totals are still printed.
        bool shown = false;
        if (displayText == u"All"_s)
            shown = true;
        else if (displayText == unpaidBookings)
            shown = customerPaid == Currency();
        else if (displayText == unpaidSubhires)
            shown = supplierPaid == Currency();
        if (!shown)
            continue;
        // The trimmed code decides whether the supplier's description is looked up, so a code of
        // blanks skips the lookup and leaves the name empty.
        const QString supplierCode = subhire.SupplierCode().trimmed();
        // Each block holds the item, the customer, the booking's figures, the supplier with the
        // commission, and the sub-hire's figures. Apart from the item heading and the spacers, the
        // rows fill the five headed columns, with colspan making up for missing cells, so a new
        // column means changing all of them.
        page << u"<tr>"_s
             << u"<td align = 'left' colspan = 3><b><font face = 'Arial' size = 2>"_s +
                    ReportPage::esc(text(rs, u"ItemCode"_s)) + u" - "_s + ReportPage::esc(text(rs, u"Description"_s)) +
                    u"</font></b></td>"_s
             << u"</tr>"_s << u"<tr>"_s
             << textCell(u"<u>"_s + ReportPage::esc(word(&clsCaptions::CustomerCaption)) + u":</u>"_s)
             << textCell(u"<u>"_s + ReportPage::esc(booking.ClientCode()) + u" - "_s + ReportPage::esc(booking.ClientDescription()) +
                             u"</u>"_s,
                         1, u" colspan = 2"_s)
             << u"</tr>"_s << u"<tr>"_s << textCell(QString::number(booking.BookingNumber()))
             << textCell(ReportPage::esc(booking.InvoiceNum())) << amountCell(customerInvoice) << amountCell(customerPaid)
             << amountCell(customerInvoice - customerPaid) << u"</tr>"_s << spacer << u"<tr>"_s
             << textCell(u"<u>"_s + ReportPage::esc(word(&clsCaptions::SupplierCaption)) + u":</u>"_s)
             << textCell(u"<u>"_s + ReportPage::esc(supplierCode) + u" - "_s +
                             ReportPage::esc(supplierCode.isEmpty() ? QString() : GetSupplierDescription(supplierCode)) +
                             u"</u>"_s,
                         1, u" colspan = 2"_s)
             << u"<td align = 'right'><font face = 'Arial' size = 1><u>Commission :</u></font></td>"_s << amountCell(commission)
             << u"</tr>"_s << u"<tr>"_s << textCell(QString::number(subhire.Number()))
             << textCell(ReportPage::esc(subhire.InvoiceNum())) << amountCell(supplierInvoice) << amountCell(supplierPaid)
             << amountCell(dueToSupplier) << u"</tr>"_s << spacer << spacer;
    }
    rs->close();
    // The label is written as markup, which is why the customer and supplier words are escaped
    // beforehand.
    const auto total = [](const QString& label, Currency amount) {
        return u"<tr><td colspan = 4></td><td align = 'right'><b><font face = 'Arial' size = 2>"_s + label +
               u"</font></b></td><td align = 'right'><b><font face = 'Arial' size = 2>"_s + ReportPage::money(amount) +
               u"</font></b></td></tr>"_s;
    };
    page << spacer << total(u"Total Due From "_s + customers + u" :"_s, dueFromCustomers)
         << total(u"Total Due To "_s + suppliers + u" :"_s, dueToSuppliers) << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
