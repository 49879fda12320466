/*
 * Prints journals as an HTML statement in which each one takes a debit line, a credit line, a line
 * for its items if it names one, and its remarks. A nonzero JournalId loads that journal alone and
 * leaves the period and sort text unused; zero loads the period in the chosen order. The sort text
 * passes through sortColumn before it can shape the query, while ids and dates are bound as
 * parameters. Item descriptions are looked up one code at a time while the rows are written.
 */
#include "reports/JournalProcessingStatement.h"

#include "accounting/clsJournalProcessing.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Only these columns may order the statement; the list's text itself never reaches the query.
QString sortColumn(const QString& text)
{
    // "D Account Code" loses its spaces, matches DAccountCode whatever its case, and comes back as
    // "[DAccountCode]" in the spelling of the list.
    QString column = text;
    column.remove(u' ');
    for (const char16_t* allowed : {u"Id", u"Date", u"Description", u"Amount", u"DAccountType", u"DAccountCode",
                                    u"DAccountReference", u"CAccountType", u"CAccountCode", u"CAccountReference"})
        if (column.compare(QString::fromUtf16(allowed), Qt::CaseInsensitive) == 0)
            return u"["_s + QString::fromUtf16(allowed) + u"]"_s;
    // Unmatched or empty text falls back to Id, so the ORDER BY has a column to name in every
    // case.
    return u"[Id]"_s;
}

// An unknown type leaves its cell empty; the journal line is still printed.
QString accountType(std::int16_t type)
{
    switch (type) {
    case 0: return u"General Ledger"_s;
    case 1: return u"Customer"_s;
    case 2: return u"Supplier"_s;
    default: return QString();
    }
}

// 42 becomes RAZ00042. A number of more than five digits is kept whole, so 123456 becomes
// RAZ123456.
QString reference(std::int32_t n) { return u"RAZ"_s + QString::number(n).rightJustified(5, u'0'); }

// Escapes its argument, so callers pass plain text; markup passed in would show as text.
QString td(const QString& text) { return u"<td>"_s + ReportPage::esc(text) + u"</td>"_s; }

// An empty Code() after the load is taken to mean that the item was not found; the code and the
// dash are still printed, without a description. The result is not escaped, which the caller does
// once for the whole line.
QString itemText(const QString& code)
{
    clsItem item;
    item.LoadFromId(code);
    return code + u" - "_s + (item.Code().isEmpty() ? QString() : item.Description());
}

} // namespace

ReportPage JournalProcessingStatement(const JournalStatementRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Journal Processing Statement</title></head>"_s << u"<body>"_s
         << u"<table border='0' cellpadding='0' cellspacing='0' width='900'>"_s
         << u"<tr><td colspan='2' align='center'><h2>Journal Processing Statement</h2></td></tr>"_s
         << u"<tr><td colspan='2' align='center'>Date and Time report printed : "_s +
                vbFormat(Variant(r.PrintedAt), u"dd/mm/yyyy hh:mm:ss"_s) + u"</td></tr>"_s;
    if (r.JournalId != 0)
        page << u"<tr><td colspan='2' align='center'>&nbsp;<br></td></tr>"_s;
    else
        page << u"<tr><td colspan='2' align='center'><br><b>Statement for the period "_s +
                    Variant(DateTime::fromDate(r.From.date())).toString() + u" to "_s +
                    Variant(DateTime::fromDate(r.To.date())).toString() + u"</b><br><br></td></tr>"_s;
    // This cell holds the table of journals. It is closed at the end of the page whether or not
    // any journal was found.
    page << u"<tr><td>"_s;

    clsJournalProcessing journals;
    // A column name cannot be bound as a parameter, so the sort column is joined into the text.
    // The time of day is dropped from both ends of the period before they are bound.
    if (r.JournalId != 0)
        journals.LoadFromRS(u"[Id] = ?"_s, {Variant(r.JournalId)});
    else
        journals.LoadFromRS(u"[Date] >= ? AND [Date] <= ? ORDER BY "_s + sortColumn(r.SortText),
                            {Variant(DateTime::fromDate(r.From.date())), Variant(DateTime::fromDate(r.To.date()))});
    if (journals.pCount() > 0) {
        page << u"<table border='0' cellspacing='5' width='100%'>"_s << u"<tr>"_s;
        for (const char16_t* h :
             {u"Date", u"Account Type", u"Account Code", u"Reference", u"Tax Code", u"Description", u"Amount", u"D/C"})
            page << u"<td><b><font color='DarkBlue'>"_s + QString::fromUtf16(h) + u"</font></b></td>"_s;
        page << u"</tr>"_s;
        for (std::int32_t i = 0; i < journals.pCount(); ++i) {
            const JournalRecord j = journals.GetJournalRecord(i);
            const QString date = Variant(j.Date).toString();
            const QString amount = vbFormat(Variant(j.Amount), u"Currency"_s);
            page << u"<tr><td colspan='8'><hr></td></tr>"_s;
            // Both lines carry the same date, description and unsigned amount; the account,
            // reference and tax type differ, and the last cell, D or C, tells the side.
            page << u"<tr>"_s + td(date) + td(accountType(j.DAccountType)) + td(j.DAccountCode) +
                        td(reference(j.DAccountReference)) + td(j.DTaxType) + td(j.Description) + td(amount) + td(u"D"_s) +
                        u"</tr>"_s;
            page << u"<tr>"_s + td(date) + td(accountType(j.CAccountType)) + td(j.CAccountCode) +
                        td(reference(j.CAccountReference)) + td(j.CTaxType) + td(j.Description) + td(amount) + td(u"C"_s) +
                        u"</tr>"_s;
            // Trimmed before the test so that a code of blanks counts as no item.
            const QString debitItem = j.DItemCode.trimmed();
            const QString creditItem = j.CItemCode.trimmed();
            if (!debitItem.isEmpty() || !creditItem.isEmpty()) {
                QString items;
                // Two items read like "A1 - Drill ;    B2 - Saw". In the other branch exactly one
                // code is filled, since the outer test has ruled out both being empty.
                if (!debitItem.isEmpty() && !creditItem.isEmpty())
                    items = itemText(debitItem) + u" ;    "_s + itemText(creditItem);
                else
                    items = itemText(debitItem.isEmpty() ? creditItem : debitItem);
                page << u"<tr><td><b><font color='Red'>"_s + ReportPage::esc(r.ItemWord) +
                            u" :</font></b></td><td>&nbsp;</td><td colspan='7'>"_s + ReportPage::esc(items) +
                            u"</td></tr>"_s;
            }
            // Written for every journal, even when the remarks are empty.
            page << u"<tr><td colspan='2'>Detailed Description :</td><td colspan='6'>"_s +
                        ReportPage::esc(j.Remarks.trimmed()) + u"</td></tr>"_s;
        }
        // Each journal begins with a rule, so this one closes off the last.
        page << u"<tr><td colspan='8'><hr></td></tr>"_s << u"</table>"_s;
    }
    page << u"</td></tr>"_s << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
