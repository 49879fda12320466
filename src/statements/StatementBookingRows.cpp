/*
 * Fills two row sets from the bookings of a contract: one with the charged lines and their
 * off-hire days, the other with a serial number for each booking. The two Create methods lay out
 * the columns, and PopulateReservations fills them and reports what else is to be shown. Both sets
 * carry the same line key, which ties their rows together. Texts and off-hire days are fetched
 * beforehand with one query per table and matched to the bookings in memory, while the amounts
 * come from the booking objects.
 */
#include "statements/StatementBookingRows.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/VbFormat.h"
#include "statements/StatementFields.h"

#include <QHash>
#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

using statement::SetText;

namespace {

// Takes no parameters, so callers must put values into the SQL through SqlNumber or SqlString.
db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The notes stay a Variant so that they reach the RDNotes column just as they were read, without a
// conversion to text.
struct OffHireDay {
    DateTime date;
    Currency qty;
    Variant notes;
};

// The lines' off-hire days of status 1 by booking, each booking's by date and larger quantity
// first.
QHash<std::int32_t, std::vector<OffHireDay>> offHireDays(const QStringList& bookingNumbers)
{
    // An empty list returns early because "IN ()" is not valid SQL. Bookings 12 and 15 give "IN
    // (12, 15)".
    QHash<std::int32_t, std::vector<OffHireDay>> days;
    if (bookingNumbers.isEmpty())
        return days;
    const db::RecordsetPtr rs = readOnly(u"SELECT BookingNumber, RDDate, QTY, Notes FROM RainDayHistory WHERE BookingNumber IN ("_s +
                                         bookingNumbers.join(u", "_s) +
                                         u") AND OHDStatus = 1 ORDER BY BookingNumber, RDDate, QTY DESC"_s);
    // Rows are appended in query order, which is what keeps each booking's days sorted by date.
    for (; !rs->eof(); rs->moveNext())
        days[rs->value(u"BookingNumber"_s).toInt32()].push_back(
            {rs->value(u"RDDate"_s).toDate(), rs->value(u"QTY"_s).toCurrency(), rs->value(u"Notes"_s)});
    rs->close();
    return days;
}

// Asks about the whole contract, not one booking; the first row is enough to answer, so no rows
// are walked.
bool anyOffHireDay(std::int32_t groupNumber)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT GroupNumber FROM RainDayHistory WHERE GroupNumber = "_s +
                                         SqlNumber(groupNumber) + u" AND OHDStatus = 1"_s);
    const bool any = !rs->eof();
    rs->close();
    return any;
}

// A missing number becomes empty text instead of 0.
QString plainNumber(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : SqlNumber(v.toCurrency()); }

// The recovery text of each long-term contract of the lines; a contract with several rows
// takes its first.
QHash<std::int32_t, QString> recoveryTexts(const QStringList& contractIds)
{
    // Months of 3 and 12 give a text of the form "3 of 12 Months Recovered". A missing number
    // leaves its place in the text empty.
    QHash<std::int32_t, QString> texts;
    if (contractIds.isEmpty())
        return texts;
    const db::RecordsetPtr rs = readOnly(
        u"SELECT ContractNumber, MonthsCompleted, TotalMonths FROM RecoveryContracts WHERE ContractNumber IN ("_s +
        contractIds.join(u", "_s) + u")"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t number = rs->value(u"ContractNumber"_s).toInt32();
        if (!texts.contains(number))
            texts.insert(number, plainNumber(rs->value(u"MonthsCompleted"_s)) + u" of "_s +
                                     plainNumber(rs->value(u"TotalMonths"_s)) + u" Months Recovered"_s);
    }
    rs->close();
    return texts;
}

// Both texts are empty for an item that was not found.
struct ItemText {
    QString description;
    QString registration;
};

// The description and serial number of each item of the lines, by lower-case code.
QHash<QString, ItemText> itemsOf(const QStringList& codes)
{
    // Codes are lowered here and again at the lookup in PopulateReservations, so a difference in
    // case between the booking and the Item table does not lose the item. Both places must keep
    // doing the same.
    QHash<QString, ItemText> items;
    if (codes.isEmpty())
        return items;
    const db::RecordsetPtr rs =
        readOnly(u"SELECT Code, Description, Registration FROM Item WHERE Code IN ("_s + codes.join(u", "_s) + u")"_s);
    for (; !rs->eof(); rs->moveNext())
        items.insert(statement::StoredText(rs->value(u"Code"_s)).toLower(),
                     {rs->value(u"Description"_s).isNull() ? QString() : rs->value(u"Description"_s).toString(),
                      statement::StoredText(rs->value(u"Registration"_s))});
    rs->close();
    return items;
}

void appendOffHireRows(db::Recordset& lines, const std::vector<OffHireDay>* days, const QString& key)
{
    if (!days || days->empty())
        return;
    Currency total;
    for (const OffHireDay& day : *days) {
        lines.addNew();
        SetText(lines, u"ItemCode"_s, key);
        // The date goes in as text because the total row below puts a label in the same column.
        SetText(lines, u"RDDate"_s, DateToText(day.date, false));
        lines.setValue(u"RDDays"_s, day.qty);
        lines.setValue(u"RDNotes"_s, day.notes);
        lines.update();
        total += day.qty;
    }
    lines.addNew();
    SetText(lines, u"ItemCode"_s, key);
    // The label in the date column is what tells the total row from the day rows.
    SetText(lines, u"RDDate"_s, QString::fromLatin1(StatementBookingRows::OffHireTotal));
    lines.setValue(u"RDDays"_s, total);
    lines.update();
}

// The matrix columns of a set that has them.
void setDiscountColumns(db::Recordset& lines, const clsReservation& line)
{
    // A negative index means the set was created without the discount columns, and writing to them
    // has to be skipped.
    if (lines.fieldIndex(u"PricePerItemMX"_s) < 0)
        return;
    lines.setValue(u"PricePerItemMX"_s, line.PricePerItemMX());
    lines.setValue(u"DiscountPercMX"_s, line.DiscountPercMX());
    lines.setValue(u"PricePerItem"_s, line.PricePerItem());
}

void appendLineRow(db::Recordset& lines, clsReservation& line, const QString& key, const QString& description)
{
    // The line's amount with tax is the item price plus the hour charge. With 115 and 23, and 100
    // and 20 without tax, the amount is 138 and the tax 138 - 120 = 18.
    const Currency amount = line.ItemPrice() + line.HourTotalAmount();
    // The line's tax is taken as the contract's tax total takes it, so that the lines add up to
    // it: nothing for a booking that is not taxed (the company or the item charges no tax).
    const Currency tax = amount - (line.ExclItemPrice() + line.ExclPlantPrice());
    lines.addNew();
    lines.setValue(u"BookingNumber"_s, line.BookingNumber());
    SetText(lines, u"CustomerCode"_s, line.ClientCode());
    SetText(lines, u"CustomerDescription"_s, line.ClientDescription());
    lines.setValue(u"Duration"_s, line.DurationCharged().toDouble());
    // Holds the line key, not the bare item code, so that the same item on two lines stays apart.
    SetText(lines, u"ItemCode"_s, key);
    SetText(lines, u"ItemDescription"_s, description);
    lines.setValue(u"TaxAmount"_s, tax);
    lines.setValue(u"InclAmount"_s, amount);
    SetText(lines, u"OrderNumber"_s, line.OrderNum());
    lines.setValue(u"QTY"_s, static_cast<std::int32_t>(line.QtyTotal()));
    lines.setValue(u"PlantHour"_s, line.PlantHour());
    lines.setValue(u"ContractID"_s, line.ContractID());
    lines.setValue(u"GroupNumber"_s, line.GroupNumber());
    setDiscountColumns(lines, line);
    lines.update();
}

// The container line alone: a row of zeros that keeps the sub-report's place.
void appendPlaceholderRow(db::Recordset& lines, clsReservation& container)
{
    // The number and text columns of a normal line are filled with zeros and empty texts instead
    // of being left unset.
    lines.addNew();
    for (const char* number : {"BookingNumber", "QTY"})
        lines.setValue(QString::fromLatin1(number), std::int32_t{0});
    lines.setValue(u"Duration"_s, 0.0);
    for (const char* money : {"TaxAmount", "InclAmount", "PlantHour"})
        lines.setValue(QString::fromLatin1(money), Currency());
    for (const char* text : {"CustomerCode", "CustomerDescription", "ItemCode", "ItemDescription", "OrderNumber"})
        lines.setValue(QString::fromLatin1(text), QString());
    // The contract and group numbers are the real ones, so the row still belongs to its contract.
    lines.setValue(u"ContractID"_s, container.ContractID());
    lines.setValue(u"GroupNumber"_s, container.GroupNumber());
    setDiscountColumns(lines, container);
    lines.update();
}

} // namespace

// One set holds both kinds of row: charged lines, and off-hire rows that fill only ItemCode and
// the RD columns. RDDate is text because it holds either a date or the total's label.
db::RecordsetPtr StatementBookingRows::CreateReservationsRecordset(bool discountColumns)
{
    using db::DataType;
    // The key holds an item code of 8, "-" and three digits.
    std::vector<statement::FieldSpec> fields{{"BookingNumber", DataType::Integer},
                                 {"CustomerCode", DataType::VarChar, 6},
                                 {"CustomerDescription", DataType::VarChar, 40},
                                 {"Duration", DataType::Double},
                                 {"ItemCode", DataType::VarChar, 12},
                                 {"ItemDescription", DataType::VarChar, 70},
                                 {"TaxAmount", DataType::Currency},
                                 {"InclAmount", DataType::Currency},
                                 {"OrderNumber", DataType::VarChar, 30},
                                 {"QTY", DataType::Integer},
                                 {"PlantHour", DataType::Currency},
                                 {"ContractID", DataType::Integer},
                                 {"GroupNumber", DataType::Integer},
                                 {"RDDate", DataType::VarChar, 20},
                                 {"RDDays", DataType::Currency},
                                 {"RDNotes", DataType::LongVarWChar, 0}};
    // Added on request only. setDiscountColumns looks for PricePerItemMX to tell whether they are
    // there, so the three must be added together.
    if (discountColumns)
        for (const char* money : {"PricePerItemMX", "DiscountPercMX", "PricePerItem"})
            fields.push_back({money, DataType::Currency});
    return statement::NewRowSet(fields);
}

// ItemCode holds the same line key as in the reservations set, so the two can be matched on it.
db::RecordsetPtr StatementBookingRows::CreateSerialNumberRecordset()
{
    return statement::NewRowSet({{"ItemCode", db::DataType::VarChar, 15}, {"SerialNumber", db::DataType::VarChar, 50}});
}

QString StatementBookingRows::LineKey(const QString& itemCode, int position)
{
    return itemCode + u"-"_s + QString::number(position);
}

// Needs the parameters to be loaded. The total is multiplied by the exchange rate: 1000 at a rate
// of 0.05 is shown as 50.00 in the foreign currency.
QString StatementBookingRows::ForeignCurrencyNote(Currency inclTotal)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return u"Summary totals based on rate of exchange at time of Summary Issued and subject to change based on rate "
           u"of exchange at time of final invoice. Rate of Exchange as at "_s +
        DateToText(p->ExchangeRateDate(), false) + u" is "_s + Variant(p->ExchangeRate().toDouble()).toString() +
        u" - "_s + p->OwnCurrency() + u" to "_s + p->ForeignCurrency() + u" = "_s +
        vbFormat(Variant(inclTotal * p->ExchangeRate()), u"0.00"_s) + u"("_s + p->ForeignCurrency() +
        u") Total Summary Amount."_s;
}

// Works in two passes over the bookings: the first collects the keys for the queries, the second
// writes the rows. The caller supplies both row sets, made by the Create methods, and rows are
// added to them without clearing what they hold.
BookingRowsOutcome StatementBookingRows::PopulateReservations(clsGroupReservation& contract, db::Recordset& lines,
                                                              db::Recordset& serialNumbers)
{
    BookingRowsOutcome outcome;
    const std::shared_ptr<clsParameters>& p = Parameters();
    collReservations& bookings = contract.Reservations();
    // The lines as the contract object holds them, which the contract window may not have saved.
    QStringList bookingNumbers, contractIds, itemCodes;
    for (const auto& line : bookings) {
        // The keys are stored as finished SQL text, ready to be joined into the IN lists.
        bookingNumbers << SqlNumber(line->BookingNumber());
        contractIds << SqlNumber(line->ContractID());
        itemCodes << SqlString(line->ItemCode().trimmed());
    }
    // Bookings of one contract often repeat a contract or item, and naming it once in the IN list
    // is enough.
    for (QStringList* keys : {&bookingNumbers, &contractIds, &itemCodes})
        keys->removeDuplicates();

    // The database is asked only when the parameter is switched on. When either test fails, the
    // days stay empty and no off-hire rows are written.
    outcome.OffHireShown = p->ShowRainDays() && anyOffHireDay(contract.Number());
    const QHash<std::int32_t, std::vector<OffHireDay>> days =
        outcome.OffHireShown ? offHireDays(bookingNumbers) : QHash<std::int32_t, std::vector<OffHireDay>>();
    // Returns a pointer into the hash, which stays valid because the hash is const and lives until
    // the method ends. Null stands for a booking without off-hire days.
    const auto daysOf = [&days](std::int32_t booking) {
        const auto it = days.constFind(booking);
        return it == days.constEnd() ? nullptr : &*it;
    };

    const QHash<std::int32_t, QString> recovery = recoveryTexts(contractIds);
    const QHash<QString, ItemText> items = itemsOf(itemCodes);
    // The note names both currencies, so it is shown only when both are set.
    outcome.CurrencyNoteShown = !p->OwnCurrency().isEmpty() && !p->ForeignCurrency().isEmpty();
    // Counts each booking, also those that get no line row, so keys follow the place in the
    // contract and may have gaps in the lines set.
    int position = 1;
    for (const auto& line : bookings) {
        outcome.AnyBooking = true;
        const QString key = LineKey(line->ItemCode(), position);
        // An unknown code gives empty texts, and the line is still written.
        const ItemText item = items.value(line->ItemCode().trimmed().toLower());
        // Codes starting with "ZGR" mark the container line, which is normally left out. It gets a
        // row only when it is the sole booking, so that the set is not empty.
        if (line->ItemCode().left(3) != u"ZGR"_s) {
            // A booking with this flag adds neither its line nor its off-hire days, though it
            // still gets a serial number row below.
            if (!line->TariffToReservation()) {
                appendLineRow(lines, *line, key, item.description);
                appendOffHireRows(lines, daysOf(line->BookingNumber()), key);
            }
        } else if (bookings.Count() == 1) {
            appendPlaceholderRow(lines, *line);
            appendOffHireRows(lines, daysOf(line->BookingNumber()), key);
        }
        // Written for each booking whatever was decided above, so this set can hold keys that the
        // lines set lacks.
        serialNumbers.addNew();
        SetText(serialNumbers, u"ItemCode"_s, key);
        SetText(serialNumbers, u"SerialNumber"_s, item.registration);
        serialNumbers.update();

        // Each booking replaces the text of the one before, so the last booking decides: with
        // texts for the first two and none for the third, the result is empty. One booking without
        // a recovery contract turns RecoveryShown off, and the loop does not turn it on again.
        const auto text = recovery.constFind(line->ContractID());
        if (text == recovery.constEnd()) {
            outcome.RecoveryText.clear();
            outcome.RecoveryShown = false;
        } else {
            outcome.RecoveryText = *text;
        }
        ++position;
    }
    // Without any booking the note's text is not built, even when CurrencyNoteShown is true.
    if (outcome.AnyBooking && outcome.CurrencyNoteShown)
        outcome.CurrencyNote = ForeignCurrencyNote(contract.GetInvoiceInclTotal());
    return outcome;
}

} // namespace qb
