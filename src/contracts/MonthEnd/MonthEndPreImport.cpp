/*
 * Builds the HTML page that shows what a monthly or split-period update will charge, then shows it
 * and fetches the answer. The page functions walk the state's collection, skip lines that are not
 * selected, and append table rows to a list of strings while adding up a Totals. Those sums go
 * into the closing row, so the totals agree with the amounts gathered in the loop. The print
 * functions hand the finished page to showAndAsk, which writes and opens it before it sets the
 * answer.
 */
#include "contracts/MonthEnd/MonthEndPreImport.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }
QString amount(Currency value) { return value.toFixed(2); }

// The index counts from 0, so 0 is January; outside 0 to 11 the title simply lacks the month.
QString monthName(std::int16_t index)
{
    static const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
    return index >= 0 && index < 12 ? QString::fromLatin1(names[index]) : QString();
}

QStringList head(const MonthEndState& state)
{
    // One clock reading serves both the date and the time, so they cannot fall on either side of
    // midnight.
    const Variant now(clock::now());
    return {u"<html>"_s, u"<body>"_s,
            u"<h2 align = 'center'>Pre-Import List For "_s + esc(monthName(state.CurrentMonth)) + u" "_s +
                esc(state.CurrentYearText) + u"</h2>"_s,
            u"<h4 align='center'><font color = 'Blue' size = 1 face='Arial'>PRINTED DATE: "_s +
                esc(vbFormat(now, u"dd MMMM yyyy"_s).toUpper()) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                esc(vbFormat(now, u"Long Time"_s).toUpper()) + u"</font></h3>"_s};
}

QString titleCell(const QString& title, const QString& width = QString())
{
    const QString w = width.isEmpty() ? QString() : u" width = '"_s + width + u"'"_s;
    return u"<td align = 'center'"_s + w + u"><font size = 2 color = 'White'><b>"_s + esc(title) +
           u"</b></font></td>"_s;
}

QString cell(const QString& value) { return u"<td><font size = 2>"_s + esc(value) + u"</font></td>"_s; }
QString rightCell(const QString& value)
{
    return u"<td align = 'right'><font size = 2>"_s + esc(value) + u"</font></td>"_s;
}
QString boldRight(const QString& value)
{
    return u"<td align = 'right'><font size = 2><b>"_s + esc(value) + u"</b></font></td>"_s;
}

QString upperWord(const QString& word) { return word.toUpper(); }

// The tax is not stored. It is worked out as incl less excl wherever it is shown, so the three
// figures always add up.
struct Totals {
    std::int16_t count = 0;
    Currency excl;
    Currency incl;
};

// The customer and tax headings come from the configured captions and stay blank when the captions
// or parameters are not loaded. The six headings must keep the order of the cells in contractRow.
void summaryHead(QStringList& out, bool monthly)
{
    out << u"<h3 align = 'center'>CUSTOMER INVOICES</h3>"_s << u"<table width = 90%  align = 'center'>"_s
        << u"<tr bgColor = 'DarkBlue'>"_s;
    out << titleCell(u"CONTRACT"_s, monthly ? u"15%"_s : QString()) << titleCell(u"VOLUME"_s)
        << titleCell(upperWord(Captions() ? Captions()->CustomerCaption() : QString()))
        << titleCell(u"EXCL TOTAL"_s) << titleCell(upperWord(Parameters() ? Parameters()->TaxCaption() : QString()))
        << titleCell(u"INCL TOTAL"_s) << u"</tr>"_s;
}

// With excl 100.00 and incl 115.00 the row shows 100.00, 15.00 and 115.00. The texts are escaped
// in the cell helpers, so callers pass them raw.
void contractRow(QStringList& out, std::int32_t contractId, std::int32_t number, const QString& code,
                 const QString& name, Currency excl, Currency incl)
{
    out << u"<tr>"_s << cell(QString::number(contractId)) << cell(QString::number(number))
        << cell(code + u"  -  "_s + name) << rightCell(amount(excl)) << rightCell(amount(incl - excl))
        << rightCell(amount(incl)) << u"</tr>"_s;
}

// The count cell and the optional caption must together fill the columns before the amounts. In
// the summary tables that is three: a span of 2 plus TOTALS, or a span of 3 without it. The
// detailed table has four: a span of 3 plus TOTALS.
void closing(QStringList& out, const QString& countCell, bool totalsCaption, const Totals& t)
{
    out << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << countCell;
    if (totalsCaption)
        out << u"<td align = 'right'><font size = 2><b>TOTALS</b></font></td>"_s;
    out << boldRight(amount(t.excl)) << boldRight(amount(t.incl - t.excl)) << boldRight(amount(t.incl)) << u"</tr>"_s
        << u"</table>"_s << u"<br>"_s << u"<br>"_s;
}

// The text in what is written without escaping, so it has to be fixed text, not data.
QString countCell(int colspan, const QString& what, std::int16_t count)
{
    return u"<td align = 'left' colspan = "_s + QString::number(colspan) + u"><font size = 2><b>"_s + what +
           u"  -  "_s + QString::number(count) + u"</b></font></td>"_s;
}

void end(QStringList& out) { out << u"</body>"_s << u"</html>"_s; }

// The answer is written only after the page has been opened, so an exception on the way leaves the
// caller's value as it was.
void showAndAsk(const MonthEndState& state, const QStringList& page, std::int16_t& answer)
{
    OpenDocument(WriteTempReport(page));
    if (state.SuppressContinueDialog) {
        answer = ui::vbYes;
        return;
    }
    answer = static_cast<std::int16_t>(
        ui::prompts().msgBox(u"Do you wish to continue with the update ?"_s, ui::vbYesNo | ui::vbQuestion));
}

} // namespace

// The two forms split the selected lines between them: the summary takes those whose item code
// starts with ZGR and prices the whole contract, while the detailed form takes the others and
// prices each line.
QStringList MonthlyPreImportPage(MonthEndState& state, bool detailed)
{
    QStringList out = head(state);
    Totals t;
    if (!detailed) {
        summaryHead(out, true);
        for (const auto& line : state.MonthlyListBookings) {
            if (!line->ItemCode().startsWith(u"ZGR"_s) || !state.IsMonthlyLineSelected(line->BookingNumber()))
                continue;
            // A new object for each line, so that nothing of the previous contract carries over
            // into this row.
            clsGroupReservation c;
            c.setNumber(line->GroupNumber());
            const Currency excl = c.GetInvoiceExclTotal();
            const Currency incl = c.GetInvoiceInclTotal();
            contractRow(out, c.ContractID(), c.Number(), c.ClientCode(), c.ClientDescription(), excl, incl);
            ++t.count;
            t.excl += excl;
            t.incl += incl;
        }
        closing(out, countCell(2, u"NUMBER OF INVOICES TO BE UPDATED"_s, t.count), true, t);
    } else {
        out << u"<h3 align = 'center'>ITEM LIST - RENT ONLY</h3>"_s << u"<table width = 90%  align = 'center'>"_s
            << u"<tr bgColor = 'DarkBlue'>"_s << titleCell(u"CONTRACT VOL"_s, u"10%"_s)
            << titleCell(upperWord(Captions() ? Captions()->CustomerCaption() : QString()), u"20%"_s)
            << titleCell(u"HIRE #"_s, u"10%"_s) << titleCell(u"ITEM CODE"_s, u"10%"_s)
            << titleCell(u"PLANT"_s, u"10%"_s) << titleCell(u"DESCRIPTION"_s, u"20%"_s)
            << titleCell(u"RENT"_s, u"10%"_s) << u"</tr>"_s;
        for (const auto& line : state.MonthlyListBookings) {
            if (line->ItemCode().startsWith(u"ZGR"_s) || !state.IsMonthlyLineSelected(line->BookingNumber()))
                continue;
            const clsItem& item = *line->Item();
            // The RENT column shows ItemPrice, the same figure that goes into the inclusive total;
            // the exclusive price appears only in the closing row.
            out << u"<tr>"_s << cell(QString::number(line->GroupNumber()))
                << cell(line->ClientCode() + u"  -  "_s + line->ClientDescription())
                << cell(QString::number(line->BookingNumber())) << cell(line->ItemCode()) << cell(item.PlantNumber())
                << rightCell(item.Description()) << rightCell(amount(line->ItemPrice())) << u"</tr>"_s;
            ++t.count;
            t.excl += line->ExclItemPrice();
            t.incl += line->ItemPrice();
        }
        closing(out, countCell(3, u"NUMBER OF ITEMS TO BE UPDATED"_s, t.count), true, t);
    }
    end(out);
    return out;
}

QStringList SplitPeriodPreImportPage(MonthEndState& state)
{
    QStringList out = head(state);
    summaryHead(out, false);
    Totals t;
    for (const auto& line : state.SplitPeriodListBookings) {
        if (!state.IsSplitPeriodLineSelected(line->BookingNumber()))
            continue;
        // Counted before the contract test: a selected line without a contract adds to the number
        // of items but has no row and no amount. Three selected lines, one of them without a
        // contract, give a count of 3 above two rows' worth of totals.
        ++t.count;
        if (line->GroupNumber() == 0)
            continue;
        clsGroupReservation c;
        c.setNumber(line->GroupNumber());
        const Currency excl = c.GetInvoiceExclTotal();
        const Currency incl = c.GetInvoiceInclTotal();
        // Customer and number are taken from the booking line here; the contract object supplies
        // its ID and the invoice totals.
        contractRow(out, c.ContractID(), line->GroupNumber(), line->ClientCode(), line->ClientDescription(), excl,
                    incl);
        // The totals are the sums of the rows shown.
        t.excl += excl;
        t.incl += incl;
    }
    closing(out, countCell(3, u"NUMBER OF ITEMS TO BE UPDATED"_s, t.count), false, t);
    end(out);
    return out;
}

void PrintMonthlyPreImportList(MonthEndState& state, bool detailed, std::int16_t& answer)
{
    showAndAsk(state, MonthlyPreImportPage(state, detailed), answer);
}

void PrintSplitPeriodPreImportList(MonthEndState& state, bool, std::int16_t& answer)
{
    showAndAsk(state, SplitPeriodPreImportPage(state), answer);
}

} // namespace qb
