/*
 * Builds the sales history of one charge, the code in RateCode, at three levels: one row per
 * transaction line, per day or per month. Each build sets its heading, then has ReadCharge fill
 * the report header and say whether the tax columns are to be filled. It then reads the matching
 * transaction lines, writes rows through addRow, the field setters and m_rows->update, and ends
 * with HandOver. The two summaries collect their figures in Totals and write no row where the
 * inclusive total is zero.
 */
#include "reports/crSalesHistory/crSalesHistory.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The # marks delimit a date literal in the SQL text, so the day goes into the statement itself
// while the charge code is passed as a parameter.
QString dateLiteral(const QDate& day) { return u"#"_s + DateToText(DateTime::fromDate(day), false) + u"#"_s; }

Currency money(const Variant& v) { return NzTyped(v, NzType::Currency).toCurrency(); }

// The code as a LIKE pattern that matches only itself.
QString likeKey(const QString& code)
{
    // A bracketed character stands for itself in a LIKE pattern, so A_1 becomes A[_]1 and does not
    // also match AB1.
    QString out;
    for (const QChar c : code) {
        if (c == u'[' || c == u'%' || c == u'_')
            out += u'[' + QString(c) + u']';
        else
            out += c;
    }
    return out;
}

// Takes the tax out of an amount that already includes it. 115 at 15 percent gives a net of 115 *
// 100 / 115 = 100 and a tax of 15.
Currency taxOf(Currency incl, Currency percent)
{
    const Currency net = incl * Currency::fromInt(100) / (percent + Currency::fromInt(100));
    return incl - net;
}

struct Totals {
    double qty = 0;
    Currency incl;
    Currency tax;
    void add(const Variant& qtyValue, Currency inclAmount, Currency percent)
    {
        // The running quantity is rounded to a whole number after every line, not once at the end.
        // With the default rounding mode ties go to the even number, so lines of 1.5 and 1.5 give
        // 2 and then 4.
        qty = std::nearbyint(qty + (qtyValue.isNull() ? 0.0 : qtyValue.toDouble()));
        incl += inclAmount;
        // Tax is worked out line by line, because lines of the same charge may carry different
        // percentages.
        tax += taxOf(inclAmount, percent);
    }
};

} // namespace

crSalesHistory::Charge crSalesHistory::ReadCharge()
{
    // A code that names no charge leaves the description empty; the lines are still listed.
    Charge charge;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description, AllowTax FROM Rates WHERE Code LIKE ?"_s,
                                                     {Variant(likeKey(RateCode))}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // Only the first matching record is used.
    if (!rs->eof()) {
        charge.description = NzTyped(rs->value(u"Description"_s), NzType::String).toString();
        const Variant allow = rs->value(u"AllowTax"_s);
        // A null AllowTax counts as no, and the null test comes first so that toBool is not asked
        // of a null.
        charge.allowTax = !allow.isNull() && allow.toBool();
    }
    rs->close();
    Sections(u"ReportHeaderSection1"_s).ReportObjects(u"txtRate"_s).SetText(RateCode + u" - "_s + charge.description);
    return charge;
}

// Lists one row per transaction line. Lines are selected and sorted by PaymentDate but show
// CreationTimeStamp, so the dates in the column need not be in order.
void crSalesHistory::BuildItemDailyDetailed()
{
    setHeading(u"POS Sales Per Item History Report - Daily Detailed"_s);
    const Charge charge = ReadCharge();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.InclAmount, TransactionLines.TaxPerc, TransactionLines.Qty, "_s
        u"TransactionHeader.CreationTimeStamp, TransactionHeader.Id FROM TransactionLines INNER JOIN TransactionHeader "_s
        u"ON TransactionHeader.Id = TransactionLines.TransId WHERE TransactionLines.Rate LIKE ? AND "_s
        u"TransactionHeader.PaymentDate >= "_s +
            dateLiteral(dateFrom.date()) + u" AND TransactionHeader.PaymentDate <= "_s + dateLiteral(dateTo.date()) +
            u" ORDER BY TransactionHeader.PaymentDate"_s,
        {Variant(likeKey(RateCode))}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant inclValue = rs->value(u"InclAmount"_s);
        const Currency incl = money(inclValue);
        const Currency tax = taxOf(incl, money(rs->value(u"TaxPerc"_s)));
        const Variant qty = rs->value(u"Qty"_s);
        addRow();
        // Every line shares parent id 1 here, while the summaries number it by day or month.
        setValue(fParentId, std::int32_t{1});
        setText(fDate, vbFormat(NzTyped(rs->value(u"CreationTimeStamp"_s), NzType::Date), u"dd/mm/yyyy"_s));
        // For a charge without AllowTax both the exclusive and the tax column get zero, and only
        // the inclusive column carries the sale.
        setAmount(fExclTotal, charge.allowTax ? incl - tax : Currency());
        setAmount(fTaxTotal, charge.allowTax ? tax : Currency());
        // A null amount leaves the inclusive field unset instead of writing a zero.
        if (!inclValue.isNull())
            setValue(fInclTotal, inclValue.toCurrency());
        setValue(fTransId, rs->value(u"Id"_s).toInt32());
        // Rounded before the cast, which would otherwise cut 2.7 down to 2.
        if (!qty.isNull())
            setValue(fQty, static_cast<std::int32_t>(std::nearbyint(qty.toDouble())));
        m_rows->update();
    }
    rs->close();
    HandOver();
}

// Runs one query per day and writes at most one row for it.
void crSalesHistory::BuildItemDailySummary()
{
    setHeading(u"POS Sales Per Item History Report - Daily Summary"_s);
    const Charge charge = ReadCharge();
    // Both ends count: 1 to 3 March gives 2, and the loop runs for k = 0, 1 and 2. A start after
    // the end gives a negative number, so no day is read and HandOver still runs.
    const qint64 days = dateFrom.date().daysTo(dateTo.date());
    for (qint64 k = 0; k <= days; ++k) {
        const QDate day = dateFrom.date().addDays(k);
        // The range runs up to but not including the next day, so payments with a time of day stay
        // within their own day.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TransactionLines.InclAmount, TransactionLines.TaxPerc, TransactionLines.Qty FROM TransactionLines "_s
            u"INNER JOIN TransactionHeader ON TransactionHeader.Id = TransactionLines.TransId WHERE "_s
            u"TransactionLines.Rate LIKE ? AND TransactionHeader.PaymentDate >= "_s +
                dateLiteral(day) + u" AND TransactionHeader.PaymentDate < "_s + dateLiteral(day.addDays(1)) +
                u" ORDER BY TransactionHeader.PaymentDate"_s,
            {Variant(likeKey(RateCode))}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        Totals t;
        for (; !rs->eof(); rs->moveNext())
            t.add(rs->value(u"Qty"_s), money(rs->value(u"InclAmount"_s)), money(rs->value(u"TaxPerc"_s)));
        rs->close();
        // Tests the amount, not the number of lines: a day with 50 and -50 is left out as well,
        // whatever its quantity.
        if (t.incl == Currency())
            continue;
        addRow();
        // The id is the day's place in the period, so skipped days leave gaps: sales on the first
        // and third day get 1 and 3.
        setValue(fParentId, static_cast<std::int32_t>(k + 1));
        setText(fDate, vbFormat(Variant(DateTime::fromDate(day)), u"dd mmmm"_s));
        setAmount(fExclTotal, charge.allowTax ? t.incl - t.tax : Currency());
        setAmount(fTaxTotal, charge.allowTax ? t.tax : Currency());
        setAmount(fInclTotal, t.incl);
        setValue(fQty, static_cast<std::int32_t>(t.qty));
        m_rows->update();
    }
    HandOver();
}

// Reads the period in one pass and closes a month whenever the month text of the line changes.
// This relies on the sort by PaymentDate, which keeps the lines of a month together.
void crSalesHistory::BuildItemMonthly()
{
    setHeading(u"POS Sales Per Item History Report - Monthly"_s);
    // Called before the SQL text is put together, since that text takes dateFrom and dateTo.
    widenToMonths();
    const Charge charge = ReadCharge();
    // Transaction types 4 and 5 are left out here; the two daily builds have no such filter.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.InclAmount, TransactionLines.TaxPerc, TransactionLines.Qty, "_s
        u"TransactionHeader.PaymentDate FROM TransactionLines INNER JOIN TransactionHeader ON "_s
        u"TransactionHeader.Id = TransactionLines.TransId WHERE TransactionLines.Rate LIKE ? AND "_s
        u"TransactionHeader.PaymentDate >= "_s +
            dateLiteral(dateFrom.date()) + u" AND TransactionHeader.PaymentDate < "_s +
            dateLiteral(dateTo.date().addDays(1)) +
            u" AND TransactionHeader.TransactionType NOT IN (4, 5) ORDER BY TransactionHeader.PaymentDate"_s,
        {Variant(likeKey(RateCode))}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Totals t;
    QString current;
    std::int32_t month = 1;
    // Works on the totals, month text and number as they stand at the call, so it has to run
    // before any of them moves on to the next month.
    const auto writeMonth = [&] {
        if (t.incl == Currency())
            return;
        addRow();
        setValue(fParentId, month);
        setText(fDate, current);
        setAmount(fExclTotal, charge.allowTax ? t.incl - t.tax : Currency());
        setAmount(fTaxTotal, charge.allowTax ? t.tax : Currency());
        setAmount(fInclTotal, t.incl);
        setValue(fQty, static_cast<std::int32_t>(t.qty));
        m_rows->update();
    };
    for (; !rs->eof(); rs->moveNext()) {
        const QString key = vbFormat(rs->value(u"PaymentDate"_s), u"mmmm yyyy"_s);
        if (key != current) {
            // An empty text means the first line of all, when there is no finished month to write.
            if (!current.isEmpty()) {
                writeMonth();
                t = Totals();
                // Counts months that have lines, not calendar months: lines in January and March
                // only give 1 and 2. A month whose total is zero still uses up its number.
                ++month;
            }
            current = key;
        }
        t.add(rs->value(u"Qty"_s), money(rs->value(u"InclAmount"_s)), money(rs->value(u"TaxPerc"_s)));
    }
    rs->close();
    // No later line closes the last month, so it is written here. Without any lines the total is
    // zero and nothing is added.
    writeMonth();
    HandOver();
}

} // namespace qb
