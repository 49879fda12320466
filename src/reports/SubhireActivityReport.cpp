/*
 * Builds an HTML table of sub-hires with one row per sub-hire, grouped under start date headings.
 * The period query runs first, and an empty result ends the work before any look-up table is read.
 * Otherwise items, suppliers, customers and contracts are loaded into hashes, so the row loop
 * finds names in memory. The description hashes are filled and searched through the same folded
 * key, which makes outer spaces and letter case irrelevant. A row reaches its customer in two
 * steps, from group number to client code and from there to the description.
 */
#include "reports/SubhireActivityReport.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString word(const QString& (clsCaptions::*get)() const)
{
    // Without a captions object the word is empty, so the text built around it still comes out,
    // just with a gap.
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

QString key(const QString& code) { return code.trimmed().toCaseFolded(); }

// One look-up of a code and description per table, read once.
QHash<QString, QString> descriptions(const QString& sql, const QString& code, const QString& description)
{
    // The first row read for a key wins: " ab1" and "AB1" share one entry that keeps the earlier
    // description. A Null code is filed under the empty key.
    QHash<QString, QString> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        if (!out.contains(key(text(rs, code))))
            out.insert(key(text(rs, code)), text(rs, description));
    rs->close();
    return out;
}

} // namespace

QString NoSubhiresMessage()
{
    return u"No "_s + word(&clsCaptions::ItemCaptionPlural).toLower() + u" were subhired within the specified period."_s;
}

std::optional<QStringList> SubhireActivityReportPage(const ListReportOptions& o)
{
    // The order by DateStart carries the date headings: the loop compares a row only with the one
    // before it, so unsorted rows would repeat headings.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Number, GroupNum, DateStart, DateEnd, SupplierCode, Contact, OrderNum, InvNum, OwnItem FROM Subhires "_s
        u"WHERE DateStart >= #"_s +
            DateToText(o.start, false) + u"# AND DateStart <= #"_s + DateToText(o.end, false) +
            u"# ORDER BY DateStart, Number"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const auto items = descriptions(u"SELECT Code, Description FROM Item ORDER BY Code"_s, u"Code"_s, u"Description"_s);
    const auto suppliers = descriptions(u"SELECT Number, Description FROM SupplierMaster"_s, u"Number"_s, u"Description"_s);
    const auto customers = descriptions(u"SELECT Number, Description FROM CustomerMaster"_s, u"Number"_s, u"Description"_s);
    // Group number to client code. Rows with a Null number are skipped, and a repeated number
    // keeps its first client code.
    QHash<std::int32_t, QString> contracts;
    {
        const db::RecordsetPtr g = OpenCompanyRecordset(u"SELECT Number, ClientCode FROM Groups ORDER BY Number"_s,
                                                        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !g->eof(); g->moveNext())
            if (!g->value(u"Number"_s).isNull() && !contracts.contains(g->value(u"Number"_s).toInt32()))
                contracts.insert(g->value(u"Number"_s).toInt32(), text(g, u"ClientCode"_s));
        g->close();
    }

    const QString title = u"Subhire Activity Report"_s;
    ReportPage page;
    page << u"<html><title>"_s + title + u"</title><body>"_s
         << u"<h2 align='center'><font color='Blue'>"_s + title + u"</font></h2>"_s
         << ReportPage::periodLine(u"<h3 align ='center'><font color = 'Blue'>"_s, o.start, o.end, u"</font></h3>"_s)
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, o.printed)
         << u"<table align = 'center' width = '100%' border = 0 cellspacing = 3 cellpadding = 3>"_s << u"<tr>"_s;
    for (const char* h : {"SUBHIRE NUMBER", "GROUP", "DATE END", "SUPPLIER", "CONTACT PERSON", "ORDER NUMBER",
                          "INVOICE NUMBER", "ITEM DESCRIPTION", "CUSTOMER"})
        page << u"<th align = 'center'><u><b><font size = 1>"_s + QLatin1String(h) + u"</font></b></u></th>"_s;
    page << u"</tr>"_s;
    // The value goes into the markup as it is, so callers pass it through ReportPage::esc first.
    const auto cell = [](const QString& align, const QString& value) {
        return u"<td align = '"_s + align + u"'><font size = 2>"_s + value + u"</font></td>"_s;
    };
    // Empty until the first row, which therefore gets a heading even when its start date is Null
    // and compares as 0.
    std::optional<double> previous;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant start = rs->value(u"DateStart"_s);
        const double startValue = start.isNull() ? 0.0 : start.toDate().toOle();
        if (!previous || *previous != startValue) {
            page << ReportPage::spacerRow()
                 << u"<tr><td colspan = 2><b>"_s + vbFormat(start, u"dd MMMM yyyy"_s).toUpper() + u"</b></td></tr>"_s;
            previous = startValue;
        }
        const QString supplierCode = text(rs, u"SupplierCode"_s);
        const auto supplier = suppliers.constFind(key(supplierCode));
        // A match shows the trimmed code and the description, such as "S1  -  Pumps". Without one
        // the code stays as stored, followed by the supplier word and "not found".
        const QString supplierCell =
            supplier != suppliers.constEnd()
                ? supplierCode.trimmed() + u"  -  "_s + *supplier
                : supplierCode + u"  -  "_s + word(&clsCaptions::SupplierCaption) + u" not found"_s;
        const auto item = items.constFind(key(text(rs, u"OwnItem"_s)));
        // Stands unless the whole chain succeeds: the group is not Null, its contract is known and
        // the contract's client code has a customer.
        QString customerCell = word(&clsCaptions::CustomerCaption) + u" Not Found"_s;
        const Variant group = rs->value(u"GroupNum"_s);
        if (!group.isNull()) {
            const auto contract = contracts.constFind(group.toInt32());
            if (contract != contracts.constEnd()) {
                const auto customer = customers.constFind(key(*contract));
                if (customer != customers.constEnd())
                    customerCell = contract->trimmed() + u"  -  "_s + *customer;
            }
        }
        page << u"<tr>"_s << cell(u"center"_s, ReportPage::esc(rs->value(u"Number"_s)))
             << cell(u"center"_s, ReportPage::esc(group)) << cell(u"center"_s, ReportPage::esc(rs->value(u"DateEnd"_s)))
             << cell(u"left"_s, ReportPage::esc(supplierCell)) << cell(u"left"_s, ReportPage::esc(text(rs, u"Contact"_s)))
             << cell(u"left"_s, ReportPage::esc(text(rs, u"OrderNum"_s))) << cell(u"left"_s, ReportPage::esc(text(rs, u"InvNum"_s)))
             << cell(u"left"_s, ReportPage::esc(item != items.constEnd() ? *item : u"Item Not Found"_s))
             << cell(u"center"_s, ReportPage::esc(customerCell)) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
