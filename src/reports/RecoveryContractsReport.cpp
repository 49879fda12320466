/*
 * Lists recovery contracts in two queries: the first picks one group with status 'L' per contract,
 * the second reads the bookings of those groups. The byCustomer flag sets the sort order, the
 * headings, the group rows and the leading columns, and these have to agree with each other. Rows
 * are then walked once, with a group row written whenever the customer or item changes. If the
 * contract number is not valid or nothing is found, the reason goes into *message and no page is
 * returned.
 */
#include "reports/RecoveryContractsReport.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null becomes empty and blanks are trimmed, so group keys compare equal whatever padding the
// fields carry.
QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString().trimmed();
}

// A Null month count is read as zero.
std::int32_t months(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"LONG"_s).toInt32();
}

// Loads the whole item to get one field, at each call: once per row in customer order, once per
// group row in item order.
QString registration(const QString& itemCode)
{
    clsItem item;
    item.LoadFromId(itemCode);
    return item.Registration();
}

} // namespace

// The message pointer must be valid, since it is written without a test on each path that returns
// nothing. When a page is returned it is left as it was.
std::optional<QStringList> RecoveryContractsReportPage(const ListReportOptions& o, bool byCustomer, QString* message)
{
    const QString noRecords = u"No Records to display!"_s;
    QList<Variant> params;
    QString oneContract;
    // A blank code means all contracts.
    if (!o.code.trimmed().isEmpty()) {
        bool whole = false;
        // The entire text has to be a number: " 1042 " gives 1042 after trimming, while "12a" and
        // "12.5" are refused.
        const qint64 number = o.code.trimmed().toLongLong(&whole);
        if (!whole) {
            *message = u"The contract number must be a whole number."_s;
            return std::nullopt;
        }
        // The placeholder and its value are added together; without a contract number the
        // statement has no parameters at all.
        oneContract = u" AND RecoveryContracts.ContractNumber = ?"_s;
        params << Variant(static_cast<std::int64_t>(number));
    }

    // For each recovery contract on rent, its contract group that is on rent.
    QStringList groups;
    {
        // MIN leaves one group per contract: with groups 7 and 9 both at status 'L', only 7 is
        // used.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Groups.ContractID, MIN(Groups.Number) AS GroupNumber FROM Groups INNER JOIN RecoveryContracts ON "_s
            u"Groups.ContractID = RecoveryContracts.ContractNumber WHERE Groups.Status = 'L' GROUP BY Groups.ContractID"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            if (!rs->value(u"GroupNumber"_s).isNull())
                groups << SqlNumber(rs->value(u"GroupNumber"_s).toInt32());
        rs->close();
    }
    // Without this return the IN list of the next query would be empty.
    if (groups.isEmpty()) {
        *message = noRecords;
        return std::nullopt;
    }
    // A contract must cover the whole period, not just touch it. For 1 to 31 March, one running
    // from 15 January to 30 June is listed, and one starting on 10 March is not.
    const DateTime start = DateTime::fromDate(o.start.date());
    const DateTime end = DateTime::fromDate(o.end.date());
    // Ordered so that each customer (or item) comes together under one group row.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.ContractID, RecoveryContracts.*, Bookings.ClientCode, Bookings.ItemCode, "_s
        u"Bookings.MonthlyFixedAmount, Bookings.QtyTotal FROM RecoveryContracts INNER JOIN Bookings ON "_s
        u"RecoveryContracts.ContractNumber = Bookings.ContractID WHERE Bookings.GroupNumber IN ("_s +
            groups.join(u", "_s) + u") AND Bookings.ItemCode NOT LIKE 'ZGR%' AND RecoveryContracts.DateStart <= #"_s +
            DateToText(start, false) + u"# AND RecoveryContracts.DateEnd >= #"_s + DateToText(end, false) + u"#"_s + oneContract +
            (byCustomer ? u" ORDER BY Bookings.ClientCode, Bookings.ItemCode"_s : u" ORDER BY Bookings.ItemCode, Bookings.ClientCode"_s),
        params, db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        *message = noRecords;
        return std::nullopt;
    }

    const QString title = u"Recovery Contracts Reporting"_s;
    // Opens an h3, so the closing h4 tag that printedLine puts at its end is replaced below to
    // match.
    const QString opening = u"<h3 align='center'><font color = 'DarkBlue'><font size = 1 face='Arial'>"_s;
    ReportPage page;
    page << u"<html><title>"_s + title + u"</title><body>"_s
         << u"<h1 align='center'><font color='DarkBlue'>"_s + title + u"</font></h1>"_s
         << ReportPage::printedLine(opening, o.printed).replace(u"</h4>"_s, u"</h3>"_s)
         << opening + u"PRINTED FOR PERIOD: "_s + vbFormat(Variant(start), u"dd MMMM yyyy"_s).toUpper() + u" TO "_s +
                vbFormat(Variant(end), u"dd MMMM yyyy"_s).toUpper() + u"</font></font></h3>"_s
         << opening + (byCustomer ? u"FILTERED BY: Customer then Item"_s : u"FILTERED BY: Item then Customer"_s) +
                u"</font></font></h3>"_s
         << u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s << u"<tr height = '30'>"_s;
    struct Heading {
        const char* label;
        int width;
    };
    // Widths are percentages. The customer layout has 11 columns and the item layout 10; the group
    // row's colspan and the cells written per row depend on these counts.
    static const Heading customerHeadings[] = {{"CODE", 6},     {"DESCRIPTION", 20}, {"SERIAL NUMBER", 20}, {"CONTRACT", 6},
                                               {"QTY", 3},      {"START DATE", 6},   {"END DATE", 6},       {"COST PRICE", 6},
                                               {"RECOVERED", 6}, {"BALANCE", 6},     {"MONTHS", 6}};
    static const Heading itemHeadings[] = {{"CODE", 8},       {"DESCRIPTION", 8}, {"SERIAL NUMBER", 18}, {"QTY", 8},
                                           {"START DATE", 8}, {"END DATE", 18},   {"COST PRICE", 8},     {"RECOVERED", 8},
                                           {"BALANCE", 8},    {"MONTHS", 8}};
    // A generic parameter taken by reference keeps the array's length, so one lambda serves both
    // lists.
    const auto writeHeadings = [&page](const auto& headings) {
        for (const Heading& h : headings)
            page << u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QString::number(h.width) +
                        u"%><font size = 2 color = 'white'>"_s + QLatin1String(h.label) + u"</font></th>"_s;
    };
    if (byCustomer)
        writeHeadings(customerHeadings);
    else
        writeHeadings(itemHeadings);
    page << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;

    // The value goes in as markup, so callers escape it first.
    const auto cell = [](const QString& align, const QString& v) {
        return u"<td align = '"_s + align + u"'><font face = 'Arial' size = 1>"_s + v + u"</font></td>"_s;
    };
    const auto number = [](const Variant& v) { return ReportPage::esc(v.toString()); };
    QString lastKey;
    bool grey = true;
    // Needed because lastKey starts out empty: if the first row's key were empty as well, the
    // comparison alone would see no change and its group row would be missing.
    bool first = true;
    for (; !rs->eof(); rs->moveNext()) {
        const QString client = text(rs, u"ClientCode"_s);
        const QString itemCode = text(rs, u"ItemCode"_s);
        const QString groupKey = byCustomer ? client : itemCode;
        // Comparing with the previous row is enough because the query sorts by the same key. Case
        // is ignored, so "ab1" and "AB1" stay under one group row.
        if (first || groupKey.compare(lastKey, Qt::CaseInsensitive) != 0) {
            lastKey = groupKey;
            first = false;
            QString label = ReportPage::esc(groupKey) + u"&nbsp;&nbsp;&nbsp;"_s;
            if (byCustomer)
                label += ReportPage::esc(GetCustomerDescription(client));
            else
                label += ReportPage::esc(GetItemDescriptionByCode(itemCode)) + u"&nbsp;&nbsp;&nbsp;"_s +
                         ReportPage::esc(registration(itemCode));
            page << u"<tr height = '30' bgcolor = 'darkblue'><td align = 'left' colspan = "_s +
                        QString::number(byCustomer ? 11 : 10) + u"><font size = 2 color = 'white'>"_s + label +
                        u"</font></td></tr>"_s;
        }
        // A Null monthly amount counts as zero, which makes all three amounts of the row zero.
        const Variant monthlyValue = rs->value(u"MonthlyFixedAmount"_s);
        const Currency monthly = monthlyValue.isNull() ? Currency() : monthlyValue.toCurrency();
        const std::int32_t total = months(rs, u"TotalMonths"_s);
        const std::int32_t done = months(rs, u"MonthsCompleted"_s);
        page << u"<tr height = '30' bgcolor = '"_s + (grey ? u"LightGrey"_s : u"White"_s) + u"'>"_s;
        // The shading alternates over the data rows and carries on across group rows instead of
        // starting again.
        grey = !grey;
        if (byCustomer)
            page << cell(u"left"_s, ReportPage::esc(itemCode)) << cell(u"left"_s, ReportPage::esc(GetItemDescriptionByCode(itemCode)))
                 << cell(u"left"_s, ReportPage::esc(registration(itemCode)))
                 << cell(u"left"_s, ReportPage::esc(rs->value(u"ContractID"_s)));
        else
            page << cell(u"left"_s, ReportPage::esc(client)) << cell(u"left"_s, ReportPage::esc(GetCustomerDescription(client)))
                 << cell(u"left"_s, ReportPage::esc(rs->value(u"ContractID"_s)));
        // The seven columns shared by both layouts. With 500 a month, 24 months in total and 10
        // completed, the amounts are 12000, 5000 and 7000, and the last cell reads "10 Of 24".
        page << cell(u"center"_s, ReportPage::esc(rs->value(u"QtyTotal"_s)))
             << cell(u"center"_s, ReportPage::esc(rs->value(u"DateStart"_s)))
             << cell(u"center"_s, ReportPage::esc(rs->value(u"DateEnd"_s)))
             << cell(u"right"_s, number(Variant(monthly * static_cast<std::int64_t>(total))))
             << cell(u"right"_s, number(Variant(monthly * static_cast<std::int64_t>(done))))
             << cell(u"right"_s, number(Variant(monthly * static_cast<std::int64_t>(total - done))))
             << cell(u"center"_s, QString::number(done) + u" Of "_s + QString::number(total)) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
