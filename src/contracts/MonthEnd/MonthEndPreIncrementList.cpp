/*
 * Builds the HTML preview of what one more day of hire will add to each line of the fixed-contract
 * list, shows it and returns whether to go on. PrintPreIncrementList may lock the contracts first,
 * then a Builder copies the list and writes the page part by part, choosing the parts by business
 * type and supplier pricing. For each line a LineFigures is worked out, which feeds the printed
 * row, the section totals and, in the summary form, a record per contract that is printed after
 * the loop. While working, the Builder overwrites the state's PeriodEndDate with each line's own
 * period end, and the table headings read that same field.
 */
#include "contracts/MonthEnd/MonthEndPreIncrementList.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/MonthEnd/MonthEndIncrement.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/MonthEnd/MonthEndVolumes.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <QDate>
#include <QSet>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using LinePtr = collReservations::ReservationPtr;

QString esc(const QString& text) { return text.toHtmlEscaped(); }
QString amount(Currency value) { return value.toFixed(2); }
// The double passes through Currency first, so it is rounded in the same way as the sums that are
// kept in Currency.
QString amount(double value) { return Currency::fromDouble(value).toFixed(2); }
// For quantities, which are not forced to two decimals as the amounts are.
QString plain(Currency value) { return value.toString(); }

QString cell(const QString& value) { return u"<td><font size = 2>"_s + esc(value) + u"</font></td>"_s; }
QString numberCell(const QString& value)
{
    return u"<td align = 'right'><font size = 2>"_s + esc(value) + u"</font></td>"_s;
}
QString statusCell(const QString& value)
{
    return u"<td align = 'left'><font size = 2>"_s + esc(value) + u"</font></td>"_s;
}
QString totalCell(const QString& value)
{
    return u"<td align = 'right'><font size = 2><b>"_s + esc(value) + u"</b></font></td>"_s;
}
// Printed where a row has no status to show, so that the cells after it stay under their headings.
const QString EmptyStatusCell = u"<td align = 'left'><font size = 2></font></td>"_s;
const QString EmptyTotalStatusCell = u"<td align = 'left'><font size = 2><b></b></font></td>"_s;
const QString SpacerRow = u"<tr><td>&nbsp;</td></tr>"_s;

// The label is written without escaping because some labels carry a line break tag; pass fixed
// text only.
QString headingCell(const QString& width, const QString& label)
{
    return u"<td align = 'center' width = '"_s + width + u"'><font size = 2 color = 'White'><b>"_s + label +
           u"</b></font></td>"_s;
}

// A table of the per-item form: title, opening and the heading row.
void itemTableHead(QStringList& out, const QString& title, const std::vector<std::pair<QString, QString>>& columns)
{
    out << u"<h3 align = 'center'>"_s + title + u"</h3>"_s << u"<table width = 90%  align = 'center'>"_s
        << u"<tr bgColor = 'DarkBlue'>"_s;
    for (const auto& [width, label] : columns)
        out << headingCell(width, label);
    out << u"</tr>"_s;
}
void contractTableHead(QStringList& out, const QString& title, const std::vector<std::pair<QString, QString>>& columns)
{
    out << u"<h3 align = 'center'>"_s + title + u"</h3>"_s << u"<table width = 90% align = 'center'>"_s
        << u"<tr bgcolor = 'DarkBlue' height = 30>"_s;
    for (const auto& [width, label] : columns)
        out << headingCell(width, label);
    out << u"</tr>"_s;
}
// The span of 4 plus the TOTALS caption fills the five columns that stand before QTY in the
// per-item tables.
QString itemCountCell(std::int16_t count, int fontSize = 2)
{
    return u"<td align = 'left' colspan = 4><font size = "_s + QString::number(fontSize) +
           u"><b>NUMBER OF ITEMS TO BE UPDATED  -  "_s + QString::number(count) + u"</b></font></td>"_s;
}
const QString TotalsCaptionCell = u"<td align = 'right'><font size = 2><b>TOTALS</b></font></td>"_s;
const QString TotalCaptionCell = u"<td align = 'right' colspan = 2><font size = 2><b>TOTAL:</b></font></td>"_s;

// One record per contract in order of first appearance.
struct ContractSummaryLine {
    // Kept as text for printing; addToRecord turns it back into a number to find the record.
    QString contractNumber;
    QString name;
    Currency currentTotal;
    Currency increment;
    Currency newTotal;
    Currency offHire;
    Currency quantity;
};

// Sums over the lines of one table. The item count includes lines with no quantity on hire.
struct SectionTotals {
    std::int16_t items = 0;
    Currency quantity, currentTotal, increment, offHire, newTotal;
};

// What the added day does to one line.
struct LineFigures {
    std::int16_t billingInterval = 0;
    bool monthEnd = false;
    Currency quantity;
    // The share of the added day that is charged: 1 for a full day, 0 for none.
    Currency dayFactor;
    // Used as a switch: any value but zero moves the whole day amount from the increment to the
    // off-hire column.
    Currency offHireQty;
    Currency unchargedDays;     // holidays + Sundays + Saturdays of the day
    Currency dayAmount;
    Currency currentTotal;

    // The day's amount lands in exactly one of the two columns. With a dayAmount of 80.00, an
    // offHireQty of 0 gives increment 80.00 and off hire 0.00; an offHireQty of 1 gives the
    // reverse.
    Currency increment() const { return offHireQty != Currency() ? Currency() : dayAmount; }
    Currency offHireAmount() const { return offHireQty != Currency() ? dayAmount : Currency(); }
    // At a period end the current total is closed off and the new period starts with the added day
    // alone. With a current total of 500.00 and an increment of 80.00 the result is 580.00 in
    // mid-period but 80.00 at the period end. An off-hire day adds nothing, leaving 500.00 or
    // 0.00.
    Currency newTotal() const { return monthEnd ? increment() : Cents(currentTotal + increment()); }
    // The section's sum skips a month-end line whose day is partly uncharged but not off hire.
    Currency sectionNewTotal() const
    {
        if (monthEnd && offHireQty == Currency() && unchargedDays != Currency())
            return {};
        return newTotal();
    }
};

// Makes one page: m_out and m_records only grow during build, so an instance serves for a single
// call. It holds a reference to the state, which must outlive it.
class Builder {
public:
    Builder(MonthEndState& state, bool detailed) : m_state(state), m_detailed(detailed)
    {
        // The added day. The holiday, Sunday, Saturday and rain tests of that day are given a
        // range that starts and ends on it.
        m_next = state.PeriodDate.addDays(1);
        bool ok = false;
        m_year = state.CurrentYearText.trimmed().toInt(&ok);
        // BillingPeriodEnd builds a date from these two values, so a bad entry stops the page
        // here, before any line is read. PrintPreIncrementList then takes back the locks it set.
        if (!ok || m_year < 100 || m_year > 9999 || state.CurrentMonth < 0 || state.CurrentMonth > 11)
            throw Error(13, u"Type mismatch"_s);
        m_supplierPricing = Parameters() && Parameters()->UseSupplierPricing();
        m_kind = Parameters() ? Parameters()->ThisDatabaseManages() : 0;
        // The shared pointers are copied, so the parts of the page all walk the same lines in the
        // same order.
        for (const LinePtr& l : state.FixedListBookings)
            m_lines.push_back(l);
    }

    QStringList build()
    {
        heading();
        // Type 7 gets the plain rent and the sub-hire table only; supplier pricing and insurance
        // are not looked at for it.
        if (m_kind == 7) {
            rentOnlyCustomerPart();
            documentBreak();
            subhireTable();
            m_out << u"</body>"_s << u"</html>"_s;
            return m_out;
        }
        customerPart();
        documentBreak();
        if (!m_supplierPricing) {
            subhireTable();
            m_out << u"</body>"_s << u"</html>"_s;
            return m_out;
        }
        // Under supplier pricing this part takes the place of the sub-hire table. The insurance
        // list follows in the detailed form only, after the closing tags, because it opens a
        // document of its own.
        supplierPart();
        m_out << u"</body>"_s << u"</html>"_s;
        if (m_detailed)
            insuranceDocument();
        return m_out;
    }

private:
    // Compares with the PeriodEndDate that stands in the state at the time of the call. Since
    // periodOf rewrites that field for each line, moving a heading from before a line loop to
    // after it can change its label.
    bool monthEndHeading() const { return m_state.PeriodDate.date() == m_state.PeriodEndDate.date(); }
    QString currentTotalLabel() const { return monthEndHeading() ? u"MONTH END"_s : u"CURRENT TOTAL"_s; }

    void heading()
    {
        const Variant now(clock::now());
        m_out << u"<html>"_s << u"<body>"_s
              << u"<h2 align = 'center'>Pre-Increment List From "_s + esc(ShortDate(m_state.PeriodDate)) + u" To "_s +
                     esc(ShortDate(m_next)) + u"</h2>"_s
              << u"<h4 align = 'center'><font color = 'Blue' size = 1 face='Arial'>PRINTED DATE: "_s +
                     esc(vbFormat(now, u"dd MMMM yyyy"_s).toUpper()) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                     esc(vbFormat(now, u"Long Time"_s).toUpper()) + u"</font></h3>"_s;
    }
    // Ends one HTML document and starts the next within the same output, so whichever part follows
    // must be closed by build.
    void documentBreak() { m_out << u"</body>"_s << u"</html>"_s << u"<html>"_s << u"<body>"_s; }

    static QString customerText(clsReservation& b) { return b.ClientCode() + u"  -  "_s + b.ClientDescription(); }
    // In the supplier tables the item's manufacturer stands as the supplier name. A line without
    // an item gives empty text.
    static QString itemText(clsReservation& b, bool manufacturer)
    {
        const std::shared_ptr<clsItem>& item = b.Item();
        if (!item)
            return {};
        return manufacturer ? item->Manufacturer() : item->Description();
    }

    // Billing interval, the line's period end (written to the state) and the quantity on hire.
    void periodOf(clsReservation& b, LineFigures& f)
    {
        // With a billing interval of 25 and March chosen, the period ends on 25 March, and a
        // PeriodDate of 25 March makes this a month-end line. An interval of -1 also yields a
        // date, the month's last day, but never counts as month end; IncrementFixedContracts makes
        // the same test to choose between the monthly and the daily continuation.
        f.billingInterval = GetCustomerBillingInterval(b.ClientCode());
        m_state.PeriodEndDate = BillingPeriodEnd(m_year, m_state.CurrentMonth, f.billingInterval);
        f.monthEnd = m_state.PeriodDate.date() == m_state.PeriodEndDate.date() && f.billingInterval != -1;
        // The volume moved after the run date is added to the line's own quantity, and this sum,
        // not QtyMain alone, is what the day is charged on.
        f.quantity = b.QtyMain() + VolumeMovedAfterRunDate(m_state, b);
    }

    // The day factor less the day's uncharged holiday, Sunday and Saturday parts, not below 0.
    void reduceByUnchargedDays(clsReservation& b, LineFigures& f) const
    {
        // The contract is read for its own charge flags, since the uncharged parts are worked out
        // from the line's and the contract's flags together.
        clsGroupReservation contract;
        contract.LoadFromId(b.GroupNumber());
        const HireDayFlags lineFlags = b.ChargeFlags();
        const HireDayFlags contractFlags = contract.ChargeFlags();
        const Currency holidays = UnchargedHolidays(&lineFlags, &contractFlags, m_next, m_next);
        const Currency sundays =
            Currency::fromInt(UnchargedSundays(&lineFlags, &contractFlags, m_next, m_next, true));
        const Currency saturdays = UnchargedSaturdays(&lineFlags, &contractFlags, m_next, m_next, true);
        // The parts are simply added, so they can exceed the day. If a holiday and a Sunday each
        // give 1, the sum is 2 and the factor 1 - 2 = -1, which is raised to 0; otherwise the
        // customer would be shown a negative charge. The sum itself is kept unreduced for
        // sectionNewTotal.
        f.unchargedDays = holidays + sundays + saturdays;
        f.dayFactor = f.dayFactor - f.unchargedDays;
        if (f.dayFactor < Currency())
            f.dayFactor = Currency();
    }

    // The supplier-pricing rule: no rain days; a fully charged day is off hire unless the line's
    // off-hire status is 1.
    void chargedShareWithStatus(clsReservation& b, LineFigures& f) const
    {
        f.dayFactor = f.quantity != Currency() ? Currency::fromInt(1) : Currency();
        // With no quantity the factor is already 0, so the contract need not be read.
        if (f.dayFactor == Currency::fromInt(1))
            reduceByUnchargedDays(b, f);
        // Tested after the reduction, so only a day that is still fully charged can become off
        // hire. At a price of 100.00 and a quantity of 1, a full day with status 1 gives an
        // increment of 100.00, with another status an off hire of 100.00; a factor of 0.5 gives an
        // increment of 50.00 whatever the status.
        f.offHireQty = f.dayFactor == Currency::fromInt(1) && b.OHDStatus() != 1 ? Currency::fromInt(1) : Currency();
    }

    LineFigures customerFigures(clsReservation& b)
    {
        LineFigures f;
        periodOf(b, f);
        f.currentTotal = Cents(b.ItemPrice());
        if (m_supplierPricing) {
            chargedShareWithStatus(b, f);
        } else {
            // Without supplier pricing, rain on the added day goes before the holiday and weekend
            // flags: the rain days become the factor and mark the amount as off hire. With a price
            // of 100.00, a quantity of 2 and 1 rain day, off hire is 200.00 and the increment
            // 0.00. Without rain the flags reduce the day, and what remains is an increment.
            f.dayFactor = f.quantity != Currency() ? Currency::fromInt(1) : Currency();
            f.offHireQty = RainDaysInPeriod(b.BookingNumber(), m_next, m_next);
            if (f.offHireQty > Currency())
                f.dayFactor = f.offHireQty;
            else if (f.dayFactor == Currency::fromInt(1))
                reduceByUnchargedDays(b, f);
        }
        // Rounded once, after the full product, so no rounding of a single item is multiplied by
        // the quantity.
        f.dayAmount = Cents(b.PricePerItem() * f.dayFactor * f.quantity);
        return f;
    }

    LineFigures supplierFigures(clsReservation& b)
    {
        LineFigures f;
        periodOf(b, f);
        // The amount due so far is rebuilt from supplier price, days charged and quantity: 50.00
        // for 10 days of 2 gives 1000.00. A line that has no customer price counts as nothing due.
        f.currentTotal =
            b.ItemPrice() != Currency() ? Cents(b.SupplierPrice() * b.DurationCharged() * f.quantity) : Currency();
        chargedShareWithStatus(b, f);
        f.dayAmount = Cents(b.SupplierPrice() * f.dayFactor * f.quantity);
        return f;
    }

    static void addToSection(SectionTotals& t, const LineFigures& f)
    {
        t.currentTotal += f.currentTotal;
        t.quantity += f.quantity;
        // A line with nothing on hire still adds its current total and is counted, but none of its
        // day figures enter the sums. This matches the zeros that dayCells prints for it.
        if (f.quantity != Currency()) {
            t.increment += f.increment();
            t.offHire += f.offHireAmount();
            t.newTotal += f.sectionNewTotal();
        }
        ++t.items;
    }

    // Finds or adds the contract's record by a plain search, which keeps the records in list
    // order. Lines without a contract share the record numbered 0.
    void addToRecord(std::int32_t contract, const QString& name, const LineFigures& f)
    {
        ContractSummaryLine* record = nullptr;
        for (ContractSummaryLine& r : m_records)
            if (r.contractNumber.toInt() == contract) {
                record = &r;
                break;
            }
        if (!record) {
            m_records.push_back({QString::number(contract), name, {}, {}, {}, {}, {}});
            // Taken after the insertion, because growing the vector may move the records and leave
            // an earlier pointer dangling.
            record = &m_records.back();
        }
        // The latest line's name wins. In the supplier part, a contract with items of several
        // manufacturers is therefore shown under that of its last line.
        record->name = name;
        record->quantity += f.quantity;
        record->currentTotal += f.currentTotal;
        if (f.quantity != Currency()) {
            record->increment += f.increment();
            record->offHire += f.offHireAmount();
            record->newTotal += f.newTotal();
        }
    }

    // Increment, off hire, [status] and new total of a per-item row.
    void dayCells(clsReservation& b, const LineFigures& f, bool withStatus)
    {
        // Prints as many cells as the normal case below, three or four with the status, so the row
        // keeps its columns.
        if (f.quantity == Currency()) {
            m_out << numberCell(u"0.00"_s) << numberCell(u"0.00"_s);
            if (withStatus)
                m_out << EmptyStatusCell;
            m_out << numberCell(u"0.00"_s);
            return;
        }
        m_out << numberCell(amount(f.increment())) << numberCell(amount(f.offHireAmount()));
        // The status text is shown only when the day's amount went to off hire; an incremented
        // line leaves the cell empty.
        if (withStatus)
            m_out << (f.offHireQty != Currency() ? statusCell(GetOffHireStatusText(b.OHDStatus())) : EmptyStatusCell);
        m_out << numberCell(amount(f.newTotal()));
    }

    void itemTotalsRow(const SectionTotals& t, bool withStatus)
    {
        m_out << SpacerRow << u"<tr>"_s << itemCountCell(t.items) << TotalsCaptionCell << totalCell(plain(t.quantity))
              << totalCell(amount(t.currentTotal)) << totalCell(amount(t.increment)) << totalCell(amount(t.offHire));
        if (withStatus)
            m_out << EmptyTotalStatusCell;
        m_out << totalCell(amount(t.newTotal)) << u"</tr>"_s;
    }

    // Prints whatever m_records holds at the time, so the line loop must have run first. The total
    // row adds up the records, not the section totals of the item form.
    void contractTable(const QString& title, const QString& nameLabel)
    {
        contractTableHead(m_out, title,
                          {{u"15%"_s, u"CONTRACT"_s},
                           {u"30%"_s, nameLabel},
                           {u"5%"_s, u"QTY"_s},
                           {u"10%"_s, currentTotalLabel()},
                           {u"10%"_s, u"INCREMENT"_s},
                           {u"10%"_s, u"OFF-HIRE"_s},
                           {u"10%"_s, u"NEW TOTAL"_s}});
        SectionTotals t;
        for (const ContractSummaryLine& r : m_records) {
            m_out << u"<tr>"_s << cell(r.contractNumber) << cell(r.name) << numberCell(plain(r.quantity))
                  << numberCell(amount(r.currentTotal)) << numberCell(amount(r.increment))
                  << numberCell(amount(r.offHire)) << numberCell(amount(r.newTotal)) << u"</tr>"_s;
            t.quantity += r.quantity;
            t.currentTotal += r.currentTotal;
            t.increment += r.increment;
            t.offHire += r.offHire;
            t.newTotal += r.newTotal;
        }
        m_out << u"<tr>"_s << TotalCaptionCell << totalCell(plain(t.quantity)) << totalCell(amount(t.currentTotal))
              << totalCell(amount(t.increment)) << totalCell(amount(t.offHire)) << totalCell(amount(t.newTotal))
              << u"</tr>"_s << u"</table>"_s << u"<br>"_s << u"<br>"_s;
    }

    // The columns must follow the order of the cells written in customerPart and supplierPart. The
    // widths add up to 100% in both forms: the status column's 8% is won by taking 4 from the
    // party, 3 from the item code and 1 from the quantity.
    std::vector<std::pair<QString, QString>> itemColumns(const QString& partyLabel) const
    {
        const bool sp = m_supplierPricing;
        std::vector<std::pair<QString, QString>> c = {{u"6%"_s, u"HIRE #"_s},
                                                      {u"8%"_s, u"CONTRACT"_s},
                                                      {sp ? u"13%"_s : u"17%"_s, partyLabel},
                                                      {sp ? u"6%"_s : u"9%"_s, u"ITEM<BR>CODE"_s},
                                                      {u"17%"_s, u"DESCRIPTION"_s},
                                                      {sp ? u"4%"_s : u"5%"_s, u"QTY"_s},
                                                      {u"9%"_s, currentTotalLabel()},
                                                      {u"10%"_s, u"INCREMENT"_s},
                                                      {u"9%"_s, u"OFF-HIRE"_s}};
        if (sp)
            c.emplace_back(u"8%"_s, u"OHD STATUS"_s);
        c.emplace_back(u"10%"_s, u"NEW TOTAL"_s);
        return c;
    }

    // The detailed form writes each row as its line is worked out. The summary form only gathers
    // records in the loop and prints its table afterwards, since a contract's lines need not stand
    // together in the list.
    void customerPart()
    {
        if (m_detailed)
            itemTableHead(m_out, u"CUSTOMER - RENT PER ITEM"_s, itemColumns(u"CUSTOMER"_s));
        SectionTotals t;
        for (const LinePtr& line : m_lines) {
            clsReservation& b = *line;
            if (IsContainerLine(b))
                continue;
            const LineFigures f = customerFigures(b);
            addToSection(t, f);
            if (m_detailed) {
                m_out << u"<tr>"_s << cell(QString::number(b.BookingNumber())) << cell(QString::number(b.GroupNumber()))
                      << cell(customerText(b)) << cell(b.ItemCode()) << cell(itemText(b, false))
                      << numberCell(plain(f.quantity)) << numberCell(amount(f.currentTotal));
                dayCells(b, f, m_supplierPricing);
                m_out << u"</tr>"_s;
            } else {
                addToRecord(b.GroupNumber(), customerText(b), f);
            }
        }
        if (m_detailed) {
            itemTotalsRow(t, m_supplierPricing);
            m_out << u"</table>"_s << u"<br>"_s << u"<br>"_s;
        } else {
            m_out << u"<br>"_s << u"<br>"_s;
            contractTable(u"CUSTOMER - RENT PER CONTRACT"_s, u"CUSTOMER"_s);
        }
    }

    void supplierPart()
    {
        // The records still hold the customer's amounts from customerPart. Without this the
        // supplier's figures would be added on top of them.
        m_records.clear();
        if (m_detailed)
            itemTableHead(m_out, u"SUPPLIER - DUE PER ITEM"_s, itemColumns(u"SUPPLIER"_s));
        SectionTotals t;
        for (const LinePtr& line : m_lines) {
            clsReservation& b = *line;
            if (IsContainerLine(b))
                continue;
            const LineFigures f = supplierFigures(b);
            addToSection(t, f);
            if (m_detailed) {
                m_out << u"<tr>"_s << cell(QString::number(b.BookingNumber())) << cell(QString::number(b.GroupNumber()))
                      << cell(itemText(b, true)) << cell(b.ItemCode()) << cell(itemText(b, false))
                      << numberCell(plain(f.quantity)) << numberCell(amount(f.currentTotal));
                dayCells(b, f, true);
                m_out << u"</tr>"_s;
            } else {
                addToRecord(b.GroupNumber(), itemText(b, true), f);
            }
        }
        if (m_detailed) {
            itemTotalsRow(t, true);
            m_out << u"</table>"_s << u"<br>"_s << u"<br>"_s;
        } else {
            m_out << u"<br>"_s << u"<br>"_s;
            contractTable(u"SUPPLIER - DUE PER CONTRACT"_s, u"SUPPLIER"_s);
        }
    }

    // Has one form only, a row per sub-hired line, whether or not the detailed list was asked for.
    // It takes every line with a sub-hire number, without testing for container lines, and leaves
    // out sub-hires bought by the hour.
    void subhireTable()
    {
        itemTableHead(m_out, u"SUPPLIER - DUE PER ITEM"_s,
                      {{u"6%"_s, u"HIRE #"_s},
                       {u"8%"_s, u"CONTRACT"_s},
                       {u"17%"_s, u"SUPPLIER"_s},
                       {u"9%"_s, u"ITEM<BR>CODE"_s},
                       {u"17%"_s, u"DESCRIPTION"_s},
                       {u"5%"_s, u"QTY"_s},
                       {u"9%"_s, currentTotalLabel()},
                       {u"10%"_s, u"INCREMENT"_s},
                       {u"9%"_s, u"OFF-HIRE"_s},
                       {u"10%"_s, u"NEW TOTAL"_s}});
        SectionTotals t;
        // One object serves all rows and is loaded anew for each.
        clsSubhire s;
        for (const LinePtr& line : m_lines) {
            clsReservation& b = *line;
            if (b.SubhireNum() == 0)
                continue;
            s.LoadFromId(b.SubhireNum());
            if (s.BuyPerHour())
                continue;
            // The line's own quantity: the volume moved after the run date, which periodOf adds in
            // the other tables, is not part of it.
            const Currency q = b.QtyMain();
            const Currency factor = SupplierDayFactor(s, m_next, RainDaysInPeriod(b.BookingNumber(), m_next, m_next));
            // AddTax hands its result back in a form that has to be parsed into Currency; one that
            // does not parse counts as a price of zero. The price is that of one day with tax.
            const double price =
                Currency::parse(AddTax(s.BuyPerDayExcl(), static_cast<std::int16_t>(s.BuyTaxCode())))
                    .value_or(Currency())
                    .toDouble();
            // With a price of 115.00, 10 days charged and a quantity of 2, the current total is
            // 2300.00; a day factor of 0.5 then adds 115.00.
            const double current = price * (s.DurationCharged() * q).toDouble();
            const double increment = price * (q * factor).toDouble();
            // Counted over the sub-hire's own dates, not just the added day. The OFF-HIRE column
            // of this table holds this number of days, not an amount of money.
            const Currency rainDays = RainDaysInPeriod(b.BookingNumber(), s.dateStart(), s.dateEnd());
            m_out << u"<tr>"_s << cell(QString::number(s.Number())) << cell(s.GroupNum())
                  << cell(s.SupplierCode() + u" - "_s + GetSupplierDescription(s.SupplierCode())) << cell(s.OwnItem())
                  << cell(GetItemDescriptionByCode(s.OwnItem())) << numberCell(plain(q)) << numberCell(amount(current))
                  << numberCell(amount(increment)) << numberCell(amount(rainDays))
                  << numberCell(amount(current + increment)) << u"</tr>"_s;
            // Summed in Currency rather than double, so the totals do not gather binary rounding
            // errors from row to row.
            const Currency currentC = Currency::fromDouble(current);
            const Currency incrementC = Currency::fromDouble(increment);
            t.quantity += q;
            t.currentTotal += currentC;
            t.increment += incrementC;
            t.offHire += rainDays;
            t.newTotal += currentC + incrementC;
        }
        // The span of 3 and the caption's span of 2 fill the five columns before QTY.
        m_out << u"<tr>"_s << u"<td align = 'left' colspan = 3><font size = 2><b></b></font></td>"_s
              << TotalCaptionCell << totalCell(plain(t.quantity)) << totalCell(amount(t.currentTotal))
              << totalCell(amount(t.increment)) << totalCell(amount(t.offHire)) << totalCell(amount(t.newTotal))
              << u"</tr>"_s << u"</table>"_s;
    }

    // Opens and closes its own document, because build has already closed the previous one. It
    // repeats the customer's lines with the insurance rate of the item's subcategory in place of
    // the rent.
    void insuranceDocument()
    {
        m_out << u"<html>"_s << u"<body>"_s;
        itemTableHead(m_out, u"CUSTOMER - INSURANCE PER ITEM"_s,
                      {{u"6%"_s, u"HIRE #"_s},
                       {u"8%"_s, u"CONTRACT"_s},
                       {u"13%"_s, u"CUSTOMER"_s},
                       {u"6%"_s, u"ITEM<BR>CODE"_s},
                       {u"17%"_s, u"DESCRIPTION"_s},
                       {u"4%"_s, u"QTY"_s},
                       {u"9%"_s, currentTotalLabel()},
                       {u"10%"_s, u"INSURANCE"_s},
                       {u"9%"_s, u"OFF-HIRE"_s},
                       {u"8%"_s, u"OHD STATUS"_s},
                       {u"10%"_s, u"NEW TOTAL"_s}});
        SectionTotals t;
        for (const LinePtr& line : m_lines) {
            clsReservation& b = *line;
            if (IsContainerLine(b))
                continue;
            const std::shared_ptr<clsItem>& item = b.Item();
            // A line without an item is listed with a rate of 0, so it still counts among the
            // items.
            const Currency rate = Cents(item ? GetSubCategoryInsuranceRate(item->ItemCategoryCode(),
                                                                            item->ItemSubCategoryCode())
                                             : Currency());
            LineFigures f;
            periodOf(b, f);
            // Sets the day factor and the off-hire mark by the same rule as the rent, and has to
            // come before dayAmount, which uses the factor.
            chargedShareWithStatus(b, f);
            // The insurance of the day does not depend on the quantity.
            f.currentTotal = Cents(rate * b.DurationCharged());
            // At a rate of 12.50 with 8 days charged, the current total is 100.00 and a full added
            // day brings 12.50 more.
            f.dayAmount = Cents(rate * f.dayFactor);
            addToSection(t, f);
            m_out << u"<tr>"_s << cell(QString::number(b.BookingNumber())) << cell(QString::number(b.GroupNumber()))
                  << cell(customerText(b)) << cell(b.ItemCode()) << cell(itemText(b, false))
                  << numberCell(plain(f.quantity)) << numberCell(amount(f.currentTotal));
            dayCells(b, f, true);
            m_out << u"</tr>"_s;
        }
        itemTotalsRow(t, true);
        m_out << u"</table>"_s << u"<br>"_s << u"<br>"_s << u"</body>"_s << u"</html>"_s;
    }

    // Business type 7: the rent as it stands, no added day.
    void rentOnlyCustomerPart()
    {
        if (m_detailed) {
            itemTableHead(m_out, u"CUSTOMER - RENT PER ITEM"_s,
                          {{u"6%"_s, u"HIRE #"_s},
                           {u"8%"_s, u"CONTRACT"_s},
                           {u"31%"_s, u"CUSTOMER"_s},
                           {u"9%"_s, u"ITEM<BR>CODE"_s},
                           {u"31%"_s, u"DESCRIPTION"_s},
                           {u"5%"_s, u"QTY"_s},
                           {u"10%"_s, monthEndHeading() ? u"MONTH END"_s : u"TOTAL"_s}});
        }
        SectionTotals t;
        for (const LinePtr& line : m_lines) {
            clsReservation& b = *line;
            if (IsContainerLine(b))
                continue;
            // periodOf is still called, for the quantity and for the period end that the summary
            // heading reads later. The day figures stay at zero.
            LineFigures f;
            periodOf(b, f);
            f.currentTotal = Cents(b.ItemPrice());
            t.currentTotal += f.currentTotal;
            t.quantity += f.quantity;
            if (m_detailed) {
                m_out << u"<tr>"_s << cell(QString::number(b.BookingNumber())) << cell(QString::number(b.GroupNumber()))
                      << cell(customerText(b)) << cell(b.ItemCode()) << cell(itemText(b, false))
                      << numberCell(plain(f.quantity)) << numberCell(amount(b.ItemPrice())) << u"</tr>"_s;
            } else {
                // Only the quantity and the rent of a record are shown in this form.
                addToRecord(b.GroupNumber(), customerText(b), f);
            }
            ++t.items;
        }
        if (m_detailed) {
            // The span of 4 and the caption again cover the five columns before QTY; only the
            // quantity and the rent follow here.
            m_out << SpacerRow << u"<tr>"_s << itemCountCell(t.items, 4) << TotalsCaptionCell
                  << totalCell(plain(t.quantity)) << totalCell(amount(t.currentTotal)) << u"</tr>"_s << u"</table>"_s;
        }
        m_out << u"<br>"_s << u"<br>"_s;
        if (m_detailed)
            return;
        contractTableHead(m_out, u"CUSTOMER - RENT PER CONTRACT"_s,
                          {{u"15%"_s, u"CONTRACT"_s},
                           {u"30%"_s, u"CUSTOMER"_s},
                           {u"5%"_s, u"QTY"_s},
                           {u"10%"_s, monthEndHeading() ? u"MONTH END"_s : u"TOTAL"_s}});
        Currency quantity, rent;
        for (const ContractSummaryLine& r : m_records) {
            m_out << u"<tr>"_s << cell(r.contractNumber) << cell(r.name) << numberCell(plain(r.quantity))
                  << numberCell(amount(r.currentTotal)) << u"</tr>"_s;
            quantity += r.quantity;
            rent += r.currentTotal;
        }
        m_out << u"<tr>"_s << TotalCaptionCell << totalCell(plain(quantity)) << totalCell(amount(rent)) << u"</tr>"_s
              << u"</table>"_s << u"<br>"_s << u"<br>"_s;
    }

    MonthEndState& m_state;
    bool m_detailed;
    // The day after the state's PeriodDate.
    DateTime m_next;
    int m_year = 0;
    bool m_supplierPricing = false;
    std::int32_t m_kind = 0;
    std::vector<LinePtr> m_lines;
    // Shared by the customer and supplier summaries, which fill it one after the other.
    std::vector<ContractSummaryLine> m_records;
    QStringList m_out;
};

// The time of day is cut off first, as the table is searched for an equal date.
bool isPublicHoliday(const DateTime& day)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM PublicHolidays WHERE HolidayDate = "_s + SqlDate(DateTime::fromDate(day.date())),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// Each contract is a statement of its own, with no transaction around them here. If one throws,
// those before it stay written, which is why PrintPreIncrementList runs the release over the whole
// set.
void setEditLocks(const QSet<std::int32_t>& contracts, bool locked)
{
    for (const std::int32_t c : contracts)
        ExecuteCompanySql(u"UPDATE Groups SET EditLock = "_s + (locked ? u"True"_s : u"False"_s) +
                          u" WHERE [Number] = "_s + SqlNumber(c));
}

} // namespace

QStringList PreIncrementListPage(MonthEndState& state, bool detailed)
{
    return Builder(state, detailed).build();
}

// The share of the day that the supplier charges. The tests form one chain, so only the first that
// applies decides: on a day with rain, neither the holiday nor the weekday is looked at. With 1
// rain day the result is 0 if the supplier does not charge rain days and 1 if he does.
Currency SupplierDayFactor(const clsSubhire& s, const DateTime& day, Currency rainDays)
{
    const Currency one = Currency::fromInt(1);
    // Currency is scaled by 10,000, so 5000 stands for 0.5.
    const Currency half = Currency::fromScaled(5000);
    Currency t = one;
    // Sunday 1 to Saturday 7.
    const int weekday = day.date().dayOfWeek() % 7 + 1;
    if (rainDays > Currency()) {
        if (!s.ChargeRainDay())
            t -= one;
    } else if (!s.ChargeHoliday()) {
        // The table is read only when the supplier does not charge holidays, as otherwise the
        // answer would change nothing.
        if (isPublicHoliday(day))
            t -= one;
    } else if (!s.ChargeRainDay()) {
        t -= rainDays;
    } else if (weekday == 1) {
        if (!s.ChargeSunday())
            t -= one;
    } else if (weekday == 7) {
        if (!s.ChargeSaturday() && !s.ChargeSaturdayHalf()) {
            t -= one;
        } else {
            if (!s.ChargeSaturday())
                t -= one;
            if (!s.ChargeSaturdayHalf())
                t -= half;
        }
    }
    return t < Currency() ? Currency() : t;
}

// Returns the Yes or No value of the message box, or Yes at once when the dialog is suppressed. A
// failure to build or show the page is passed on to the caller, so no answer is given for a list
// that nobody saw.
std::int16_t PrintPreIncrementList(MonthEndState& state, bool detailed)
{
    QSet<std::int32_t> locked;
    // Without a question the update can follow at once, so the contracts are locked before their
    // figures are worked out. When the user is to be asked, the set stays empty and both lock
    // calls do nothing.
    if (state.SuppressContinueDialog) {
        for (const LinePtr& l : state.FixedListBookings)
            locked.insert(l->GroupNumber());
        // Zero marks a line without a contract, which has no Groups row to lock.
        locked.remove(0);
    }
    try {
        setEditLocks(locked, true);
        OpenDocument(WriteTempReport(PreIncrementListPage(state, detailed)));
    } catch (const Error&) {
        // No increment follows a list that failed: its contracts are free for editing again.
        try {
            setEditLocks(locked, false);
        } catch (const Error&) {
        }
        throw;
    }
    // On this path the locks are left set; IncrementFixedContracts clears them as it works through
    // the list.
    if (state.SuppressContinueDialog)
        return static_cast<std::int16_t>(ui::vbYes);
    return static_cast<std::int16_t>(
        ui::prompts().msgBox(u"Do you wish to continue with the update ?"_s, ui::vbYesNo | ui::vbQuestion));
}

} // namespace qb
