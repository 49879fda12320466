/*
 * Stores one hour reading per hire line and date, and on the customer side carries its billed
 * hours into the hire line. Save opens the transaction and sends the object to InsertReading or
 * UpdateReading by its new flag; readingConditions gives both the same key. Where the hire line
 * follows, each then calls MoveHireLine inside that transaction, so reading and hire line change
 * together or not at all.
 */
#include "contracts/clsPlantHourReading.h"

#include "core/CompanyConnection.h"
#include "core/RowStamps.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

clsHourReading::clsHourReading(QString table, bool keepsHireLine)
    : m_table(std::move(table)), m_keepsHireLine(keepsHireLine)
{
}

// At the end of the set the object keeps what it holds. The time of day is dropped from the date,
// as the setter does, so that a loaded reading and a typed one give the same key in
// readingConditions.
void clsHourReading::LoadFromRS(db::Recordset& rs)
{
    if (rs.eof())
        return;
    m_readingDate = DateTime::fromDate(NzTyped(rs.value(u"ReadingDate"_s), u"DATE"_s).toDate().date());
    m_bookingNumber = NzTyped(rs.value(u"BookingNum"_s), u"LONG"_s).toInt32();
    m_groupNumber = NzTyped(rs.value(u"GroupNumber"_s), u"LONG"_s).toInt32();
    m_itemCode = NzTyped(rs.value(u"ItemCode"_s), u"STRING"_s).toString();
    m_plantHour = NzTyped(rs.value(u"PlantHour"_s), u"CURRENCY"_s).toCurrency();
    m_billable = NzTyped(rs.value(u"BillablePlantHour"_s), u"CURRENCY"_s).toCurrency();
    m_custCode = NzTyped(rs.value(u"CustCode"_s), u"STRING"_s).toString();
}

// These five columns are what identifies a reading; the hours are not among them. An update
// therefore finds its row only while line, customer and date still hold their stored values.
QString clsHourReading::readingConditions() const
{
    return u" WHERE BookingNum = "_s + SqlNumber(m_bookingNumber) + u" AND GroupNumber = "_s +
        SqlNumber(m_groupNumber) + u" AND ItemCode = "_s + SqlString(m_itemCode) + u" AND CustCode = "_s +
        SqlString(m_custCode) + u" AND ReadingDate = "_s + SqlDate(m_readingDate);
}

void clsHourReading::Save()
{
    // The flag is read here and not changed by saving. A caller that goes on to save the same
    // object as an update has to call setIsNew(false) first.
    const bool inserting = m_isNew;
    {
        // The inner block ends the transaction before the message box opens, so no lock is held
        // while the user reads it. An exception from either branch leaves before the commit and
        // also skips the confirmation.
        db::TransactionGuard guard(CompanyConnection());
        if (inserting)
            InsertReading();
        else
            UpdateReading();
        guard.commit();
    }
    ui::prompts().msgBox(inserting ? u"Hour Readings for Selected Item Saved!"_s
                                   : u"Hour Readings for Selected Item Updated!"_s,
                         ui::vbInformation, u"Quellbay"_s);
}

void clsHourReading::InsertReading()
{
    // Checked under the write lock, so two workstations cannot both add the line's reading.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM "_s + m_table + readingConditions(),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool stored = rs->field(0).value().toInt32() > 0;
    rs->close();
    if (stored)
        throw Error(hour_reading_error::ReadingExists,
                    u"Reading already captured for current item with specified date."_s, u"clsHourReading"_s);
    ExecuteCompanySql(u"INSERT INTO "_s + m_table +
                      u" (ReadingDate, BookingNum, GroupNumber, ItemCode, PlantHour, BillablePlantHour, CustCode) "
                      u"VALUES ("_s +
                      SqlDate(m_readingDate) + u", "_s + SqlNumber(m_bookingNumber) + u", "_s +
                      SqlNumber(m_groupNumber) + u", "_s + SqlString(m_itemCode) + u", "_s + SqlNumber(m_plantHour) +
                      u", "_s + SqlNumber(m_billable) + u", "_s + SqlString(m_custCode) + u")"_s);
    // None of a new reading's hours are in the hire line yet, so all its billable hours are added.
    if (m_keepsHireLine)
        MoveHireLine(m_billable);
}

void clsHourReading::UpdateReading()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BillablePlantHour FROM "_s + m_table + readingConditions(),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        throw db::rowCannotBeLocated();
    // The old billable hours have to be read before the update overwrites them. With 8 stored and
    // 10 now, the hire line moves by 2; with 10 stored and 8 now, by -2.
    const Currency stored = NzTyped(rs->field(0).value(), u"CURRENCY"_s).toCurrency();
    rs->close();
    ExecuteCompanySql(u"UPDATE "_s + m_table + u" SET PlantHour = "_s + SqlNumber(m_plantHour) +
                      u", BillablePlantHour = "_s + SqlNumber(m_billable) + readingConditions());
    if (m_keepsHireLine)
        MoveHireLine(m_billable - stored);
}

void clsHourReading::MoveHireLine(Currency difference)
{
    // A null total or price counts as 0. The amount is worked out anew from the whole new total,
    // not moved by a part: 40 hours at a price of 50 with a difference of 2 become 42 hours and
    // 2100.
    const QString hours = u"(IIF(PlantHour IS NULL, 0, PlantHour) + "_s + SqlNumber(difference) + u")"_s;
    const std::int32_t changed = UpdateStampedRows(
        u"Bookings"_s,
        u"PlantHour = "_s + hours + u", HourTotalAmount = "_s + hours + u" * IIF(PricePerHour IS NULL, 0, PricePerHour)"_s,
        u"BookingNumber = "_s + SqlNumber(m_bookingNumber) + u" AND GroupNumber = "_s + SqlNumber(m_groupNumber) +
            u" AND ClientCode = "_s + SqlString(m_custCode) + u" AND ItemCode = "_s + SqlString(m_itemCode));
    // The reading has already been written at this point; the exception passes Save's commit, and
    // that is what keeps the reading from staying without its hire line.
    if (changed == 0)
        throw Error(hour_reading_error::HireLineMissing,
                    u"Hire line %1 of contract %2 for %3 was not found; the reading was not saved."_s.arg(
                        QString::number(m_bookingNumber), QString::number(m_groupNumber), m_itemCode),
                    u"clsPlantHourReading"_s);
}

} // namespace qb
