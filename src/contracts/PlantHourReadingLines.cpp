/*
 * Reads stored hour readings and the hire lines they belong to, through read-only, forward-only
 * recordsets. A flag picks the supplier or the customer side, which decides the table and, in
 * LoadPlantItems, the filter for lines. That function collects the kit masters, then filters the
 * bookings, then looks up the newest reading of each kept line with one more query per line.
 * IncrementalSearchRow only compares text and needs no database.
 */
#include "contracts/PlantHourReadingLines.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Both tables are queried with the same column names, so a column used here must exist in both.
QString table(bool supplierSide) { return supplierSide ? u"SupplierHourReadings"_s : u"PlantHourReadings"_s; }

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"STRING"_s).toString();
}

bool subhiredByTheHour(std::int32_t bookingNumber, const QString& itemCode)
{
    // The item code must match both the sub-hire's own item and the booking's item. No row counts
    // as not by the hour, and only the first row is read.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Subhires.BuyPerHour FROM Subhires INNER JOIN Bookings ON Bookings.SubhireNum = Subhires.Number "
        u"WHERE Subhires.OwnItem = "_s +
            SqlString(itemCode) + u" AND Bookings.ItemCode = "_s + SqlString(itemCode) +
            u" AND Bookings.BookingNumber = "_s + SqlNumber(bookingNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool byTheHour = !rs->eof() && NzTyped(rs->field(0).value(), u"BOOLEAN"_s).toBool();
    rs->close();
    return byTheHour;
}

QString lastReading(bool supplierSide, const QString& custCode, const PlantItemLine& line, std::int32_t groupNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TOP 1 ReadingDate FROM "_s + table(supplierSide) + u" WHERE BookingNum = "_s +
            SqlNumber(line.BookingNumber.toInt()) + u" AND GroupNumber = "_s + SqlNumber(groupNumber) +
            u" AND CustCode = "_s + SqlString(custCode) + u" AND ItemCode = "_s + SqlString(line.ItemCode) +
            u" ORDER BY ReadingDate DESC"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Descending order puts the newest date first; no row or a null date gives empty text.
    const QString date = rs->eof() || rs->field(0).isNull() ? QString() : ReadingDateText(rs->field(0).value().toDate());
    rs->close();
    return date;
}

} // namespace

QString ReadingDateText(const DateTime& date) { return date.date().toString(regional().shortDateFormat); }

std::vector<PlantItemLine> LoadPlantItems(std::int32_t groupNumber, const QString& custCode, bool supplierSide)
{
    // Codes that some item names as its kit master. They are stored and looked up in capitals, so
    // a difference in case does not let a master through.
    QSet<QString> kitMasters;
    db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, KitItemMaster FROM Item"_s, db::CursorType::ForwardOnly,
                                               db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        if (const QString master = text(rs, u"KitItemMaster"_s); !master.isEmpty())
            kitMasters.insert(master.toUpper());
    rs->close();

    QString sql = u"SELECT Bookings.BookingNumber, Bookings.ClientCode, Bookings.ItemCode, Item.Description, "
                  u"Bookings.Status FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE "
                  u"(Bookings.Status = 'L' OR Bookings.Status = 'A') AND Bookings.Invoiced = False AND "
                  u"Bookings.GroupNumber = "_s +
        SqlNumber(groupNumber);
    // Appending with AND works only because the status OR above stands in parentheses; without
    // them, lines of status L would escape the other conditions.
    if (!supplierSide)
        sql += u" AND Item.ForceHourReading = True"_s;
    std::vector<PlantItemLine> lines;
    rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        PlantItemLine line;
        const std::int32_t number = NzTyped(rs->value(u"BookingNumber"_s), u"LONG"_s).toInt32();
        line.BookingNumber = QString::number(number);
        line.ItemCode = text(rs, u"ItemCode"_s);
        if (kitMasters.contains(line.ItemCode.toUpper()))
            continue;
        // Costs a query for each line, so it comes after the kit test, which only looks in memory.
        if (supplierSide && !subhiredByTheHour(number, line.ItemCode))
            continue;
        line.Description = text(rs, u"Description"_s);
        line.Status = StatusText(text(rs, u"Status"_s));
        lines.push_back(line);
    }
    rs->close();
    // Runs after the booking recordset is closed, using the booking number and item code kept in
    // each line; lastReading turns the number back from text.
    for (PlantItemLine& line : lines)
        line.LastReading = lastReading(supplierSide, custCode, line, groupNumber);
    return lines;
}

std::vector<StoredHourReading> ItemReadings(bool supplierSide, const QString& custCode, std::int32_t bookingNumber,
                                            std::int32_t groupNumber, const QString& itemCode)
{
    std::vector<StoredHourReading> out;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ReadingDate, BillablePlantHour, PlantHour FROM "_s + table(supplierSide) + u" WHERE CustCode = "_s +
            SqlString(custCode) + u" AND BookingNum = "_s + SqlNumber(bookingNumber) + u" AND GroupNumber = "_s +
            SqlNumber(groupNumber) + u" AND ItemCode = "_s + SqlString(itemCode),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Fields are taken by position, so the SELECT order must match the members of
    // StoredHourReading. The time of day is dropped from the date.
    for (; !rs->eof(); rs->moveNext())
        out.push_back({DateTime::fromDate(NzTyped(rs->field(0).value(), u"DATE"_s).toDate().date()),
                       NzTyped(rs->field(1).value(), u"CURRENCY"_s).toCurrency(),
                       NzTyped(rs->field(2).value(), u"CURRENCY"_s).toCurrency()});
    rs->close();
    return out;
}

std::optional<LineSupplier> SupplierOfLine(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SupplierMaster.Number, SupplierMaster.Description FROM (SupplierMaster INNER JOIN Subhires ON "
        u"SupplierMaster.Number = Subhires.SupplierCode) INNER JOIN Bookings ON Subhires.Number = Bookings.SubhireNum "
        u"WHERE Bookings.BookingNumber = "_s +
            SqlNumber(bookingNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The inner joins give no row for a booking without a matching sub-hire and supplier, and the
    // result then stays empty.
    std::optional<LineSupplier> found;
    if (!rs->eof())
        found = LineSupplier{text(rs, u"Number"_s), text(rs, u"Description"_s)};
    rs->close();
    return found;
}

int IncrementalSearchRow(const QStringList& rowTexts, const QString& search)
{
    const QString wanted = search.trimmed().toUpper();
    if (wanted.isEmpty() || rowTexts.isEmpty())
        return -1;
    int best = 0;
    int bestCount = 0;
    for (int row = 0; row < rowTexts.size(); ++row) {
        const QString rowText = rowTexts[row].toUpper();
        int n = 0;
        // For the search "dig", "Drill" agrees in 1 character and "Digger" in 3, so "Digger" wins
        // even when it stands lower.
        while (n < wanted.size() && n < rowText.size() && rowText[n] == wanted[n])
            ++n;
        if (n > bestCount) {
            best = row;
            bestCount = n;
        }
    }
    return best;
}

} // namespace qb
