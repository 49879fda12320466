/*
 * Works out what a storage booking charges and reads back what has been paid, credited or
 * journalled against it. JournalsOfBooking yields journals with two-digit tax types,
 * JournalRatesFor finds the percentages those types need, and both go into the StorageSummaryInput
 * that StorageSummary turns into rows. The rates have to be loaded for the same journals before
 * the summary runs, because JournalTaxSplit takes a rate of 0 to mean no tax. Saving is handed to
 * SaveBookingLine, with the tags attached through callbacks.
 */
#include "contracts/StorageBookingRules.h"

#include "accounting/PastelRecordset.h"
#include "bookings/clsReservation.h"
#include "core/AccountingObjects.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// StorageSummary also reads this text back through amountOf, so that a total adds the cents shown
// and not the hidden decimals.
QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
Currency amountOf(const QString& text) { return Variant(text).isNumeric() ? Variant(text).toCurrency() : Currency(); }
// The rate is a percentage contained in the amount: 115 at 15 gives 115 * 100 / 115 = 100.
Currency withoutTax(Currency incl, double rate) { return Currency::fromDouble(incl.toDouble() * 100.0 / (100.0 + rate)); }

} // namespace

std::int32_t StoragePeriods(std::int32_t durationUnit, const QDate& moveIn, const QDate& moveOut)
{
    // The added 1 counts the move-in day as well: the 1st to the 7th is 7 days, which is one whole
    // week below.
    const std::int64_t days = moveIn.daysTo(moveOut) + 1;
    switch (durationUnit) {
    case 0:
        return static_cast<std::int32_t>(days);
    case 1:
        // Integer division drops a part week, so 13 days charge 1 week and 6 days charge 0.
        return static_cast<std::int32_t>(days / 7);
    case 3: {
        // A move-out on the last day of a month counts as the first of the next, so that a full
        // month is complete: 1 to 31 January becomes 1 January to 1 February, 1 month.
        const QDate end = moveOut.day() == moveOut.daysInMonth() ? moveOut.addDays(1) : moveOut;
        if (moveIn.year() == end.year() && moveIn.month() == end.month())
            return 0;
        std::int32_t months = (end.year() - moveIn.year()) * 12 + end.month() - moveIn.month();
        // A last month that does not reach the move-in day is not counted: 15 January to 10 March
        // is 2 months less 1, so 1.
        if (moveIn.day() > end.day())
            --months;
        return months;
    }
    case 5:
        return 1;
    default:
        return 0;
    }
}

StorageStatusList StorageStatusChoices(const QString& statusCode)
{
    const StatusEntries& table = StatusTable();
    StorageStatusList list;
    // This status returns before the loop, so its text is the only entry and nothing else can be
    // picked.
    if (statusCode == table[9].Code) {
        list.texts << table[9].Text;
        list.selected = 0;
        return list;
    }
    for (int i = 0; i <= 5; ++i)
        list.texts << table[static_cast<std::size_t>(i)].Text;
    const QString text = StatusText(statusCode);
    if (!text.isEmpty() && !list.texts.contains(text))
        list.texts << text;
    // A status without a text was not added above. It is then not found and selected becomes -1,
    // unless a listed text is itself empty.
    list.selected = static_cast<std::int32_t>(list.texts.indexOf(text));
    return list;
}

bool AskDurationQuestion(bool storedBooking, const QDate& moveIn, const QDate& moveInAtOpen)
{
    // An invalid QDate sorts before every valid one, so without the validity test any move-in
    // would count as later than a missing opening date.
    return storedBooking && moveInAtOpen.isValid() && moveIn > moveInAtOpen;
}

PriceSplit JournalTaxSplit(Currency amount, const QString& taxType, const JournalTaxRates& rates)
{
    const QString type = taxType.trimmed();
    // Tested before the conversion, since "00" would become index 0 and be refused below.
    if (type == u"00"_s)
        return {amount, Currency()};
    bool ok = false;
    const int index = type.toInt(&ok);
    if (!ok || index < 1 || index > 10)
        throw Error(9, u"Journal tax type \""_s + type + u"\" has no tax rate"_s);
    // Types count from 1 and the array from 0: "01" reads rates[0] and "10" reads rates[9].
    const double rate = rates[static_cast<std::size_t>(index - 1)];
    if (rate == 0.0)
        return {amount, Currency()};
    // Only the amount without tax is calculated; the tax is what remains of the rounded amount, so
    // the two parts always add up. 100.00 at 15 gives 86.96 and 13.04, not two separately rounded
    // figures.
    const Currency excl = withoutTax(amount, rate).roundedAwayFromZero(2);
    return {excl, amount.roundedAwayFromZero(2) - excl};
}

void StorageSummary(const StorageSummaryInput& in, std::vector<SummaryRow>& rows)
{
    const double pct = in.companyTaxPercentage;
    const Currency price = amountOf(in.priceInclText);
    Currency totalIncl = price + in.costsTotalInc;
    // The price without tax is derived from the inclusive text; priceExclText is only shown in the
    // item's row. A price text that is not numeric counts as 0 in both totals.
    Currency totalExcl = withoutTax(price, pct) + in.costsTotalExcl;
    Currency receivedIncl = in.received;
    Currency receivedExcl;

    rows.push_back({{in.itemDescription, in.duration, in.taxText, in.priceExclText, in.priceInclText}});
    for (const VehicleSummaryCost& c : in.costs) {
        // A remark takes a row with its description alone. The cost amounts enter the totals
        // through costsTotalInc and costsTotalExcl, not by adding up these rows.
        if (c.remark)
            rows.push_back({{c.description}});
        else
            rows.push_back({{c.code + u" - "_s + c.description, Variant(c.qty).toString(), money(c.tax), money(c.excl),
                             money(c.amount)}});
    }
    if (receivedIncl > Currency()) {
        rows.push_back({});
        // Rounded to the cents shown, so that the tax in the next row is the exact difference:
        // 230.00 received at 15 gives 200.00 and 30.00.
        receivedExcl = amountOf(money(withoutTax(receivedIncl, pct)));
        rows.push_back({{u"Payment (s) Received"_s, QString(), money(receivedIncl - receivedExcl), money(receivedExcl),
                         money(receivedIncl)}});
    }
    if (in.packageLinked) {
        rows.push_back({});
        if (in.credits.total > Currency()) {
            rows.push_back({{u"Credit Note   "_s + in.credits.lastDocument, QString(), u"0.00"_s, money(in.credits.total),
                             money(in.credits.total)}});
            // A credit note is shown with tax 0.00, so its full total reduces the amount due both
            // with and without tax.
            receivedExcl += in.credits.total;
            receivedIncl += in.credits.total;
            rows.push_back({{u"Issued on "_s + in.credits.lastDate}});
        }
    }
    int journals = 0;
    for (const StorageJournal& j : in.journals) {
        if (++journals == 1) {
            rows.push_back({});
            rows.push_back({{u"Journals:"_s}});
        }
        // This throws for a tax type that cannot be split. The rows pushed so far stay with the
        // caller, but no total row follows them.
        const PriceSplit split = JournalTaxSplit(j.amount, j.taxType, in.rates);
        const QString excl = money(split.excl);
        const QString amount = money(j.amount);
        rows.push_back({{u"KJL"_s + vbFormat(Variant(j.reference), u"00000"_s) +
                             (j.debit ? u" (Debit) - "_s : u" (Credit) - "_s) + j.description.trimmed(),
                         QString(), money(split.tax), excl, amount}});
        // A debit journal raises what the customer owes, while a credit journal counts like a
        // payment received.
        if (j.debit) {
            totalIncl += amountOf(amount);
            totalExcl += amountOf(excl);
        } else {
            receivedIncl += amountOf(amount);
            receivedExcl += amountOf(excl);
        }
    }
    rows.push_back({});
    // Tax due is the difference of the two balances: 1150 less 230 leaves 920, 1000 less 200
    // leaves 800, so the tax is 120.
    const Currency inclDue = totalIncl - receivedIncl;
    const Currency exclDue = totalExcl - receivedExcl;
    rows.push_back({{u"TOTAL DUE"_s, QString(), money(inclDue - exclDue), money(exclDue), money(inclDue)}, true});
}

Currency ReceivedOnBooking(std::int32_t bookingNumber)
{
    Currency total;
    for (const QString& table : {u"BookingReceiptMatch"_s, u"AdditionalCostsPaymentReceived"_s}) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SUM(Amount) FROM "_s + table + u" WHERE ResNum = ?"_s,
                                                         {Variant(bookingNumber)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        // SUM over no matching rows still returns one row, holding Null, so the eof test alone is
        // not enough and NzTyped has to supply the zero.
        if (!rs->eof())
            total += NzTyped(rs->field(0).value(), u"CURRENCY"_s).toCurrency();
        rs->close();
    }
    return total;
}

CreditNoteTotal CreditNotesOfBooking(std::int32_t bookingNumber)
{
    CreditNoteTotal credits;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Amount, [Date], DocumentNum FROM CreditNoteHistory WHERE ResNum = ?"_s,
                             {Variant(bookingNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // The total adds up every row, while the date and document number are overwritten each
        // time and end as those of the row read last.
        credits.total += NzTyped(rs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
        const Variant date = rs->value(u"Date"_s);
        credits.lastDate = date.isNull() ? QString() : date.toString();
        credits.lastDocument = NzTyped(rs->value(u"DocumentNum"_s), u"STRING"_s).toString();
    }
    rs->close();
    return credits;
}

std::vector<StorageJournal> JournalsOfBooking(const QString& clientCode, const QString& itemCode, const QDate& from,
                                              const QDate& to)
{
    std::vector<StorageJournal> journals;
    for (const bool debit : {true, false}) {
        // The letter is the prefix of the column names, giving DAccountCode or CAccountCode. A
        // journal with both sides on this customer and unit is therefore returned twice, once as
        // debit and once as credit.
        const QString side = debit ? u"D"_s : u"C"_s;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Description, Amount, "_s + side + u"AccountReference AS Ref, "_s + side +
                u"TaxType AS Tax FROM JournalProcessing WHERE "_s + side + u"AccountType = 1 AND "_s + side +
                u"AccountCode = ? AND [Date] >= ? AND [Date] <= ? AND "_s + side + u"ItemCode = ?"_s,
            {Variant(clientCode), Variant(DateTime::fromDate(from)), Variant(DateTime::fromDate(to)), Variant(itemCode)},
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            StorageJournal j;
            j.debit = debit;
            j.reference = NzTyped(rs->value(u"Ref"_s), u"LONG"_s).toInt32();
            j.description = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
            j.amount = NzTyped(rs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
            // The column holds the type as a number; "00" to "10" as the tax table names them.
            j.taxType = QStringLiteral("%1").arg(NzTyped(rs->value(u"Tax"_s), u"LONG"_s).toInt32(), 2, 10, QLatin1Char('0'));
            journals.push_back(j);
        }
        rs->close();
    }
    return journals;
}

JournalTaxRates JournalRatesFor(const std::vector<StorageJournal>& journals, bool packageLinked)
{
    // Starts at zero, so a type for which no percentage is found is later split as carrying no
    // tax.
    JournalTaxRates rates{};
    const bool needed = std::any_of(journals.begin(), journals.end(),
                                    [](const StorageJournal& j) { return j.taxType.trimmed() != u"00"_s; });
    if (!needed)
        return rates;
    if (packageLinked) {
        // The package's tax table names its percentage columns by a prefix and the two-digit type.
        const QString prefix = PastelFields() ? PastelFields()->TaxParamTaxPerc() : clsPastelFields().TaxParamTaxPerc();
        PastelRecordset rs;
        rs.setPastelInterface(true);
        rs.OpenRS(u"SELECT * FROM TaxParameters"_s);
        // Only the first record is read; its columns ending in 01 to 10 fill rates[0] to rates[9].
        if (!rs.Eof())
            for (int n = 1; n <= 10; ++n)
                rates[static_cast<std::size_t>(n - 1)] =
                    Variant(rs.GetFields(prefix + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))))
                        .toDouble();
        rs.CloseRS();
        return rates;
    }
    // Without a package the company's own tax codes are the tax table.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT TaxCode, TaxPercentage FROM KestraTax WHERE TaxCode >= 1 AND TaxCode <= 10"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t code = NzTyped(rs->value(u"TaxCode"_s), u"INTEGER"_s).toInt32();
        // The code becomes an array index, so its range is checked here too and does not depend on
        // the query alone.
        if (code >= 1 && code <= 10)
            rates[static_cast<std::size_t>(code - 1)] =
                NzTyped(rs->value(u"TaxPercentage"_s), u"CURRENCY"_s).toCurrency().toDouble();
    }
    rs->close();
    return rates;
}

BookingSaveResult SaveStorageBooking(clsReservation& booking, const std::function<void(std::int32_t)>& saveTags,
                                     const std::function<void()>& dropTagIds)
{
    // Both callbacks hold this flag by reference, so they may only be called while SaveBookingLine
    // is running.
    bool tagsWritten = false;
    return SaveBookingLine(
        booking,
        [&](clsReservation& saved) {
            if (saveTags) {
                // Set before the call, so that a saveTags that throws halfway still has its drawn
                // ids dropped.
                tagsWritten = true;
                saveTags(saved.BookingNumber());
            }
        },
        [&] {
            if (tagsWritten && dropTagIds)
                dropTagIds();
        });
}

} // namespace qb
