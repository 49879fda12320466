/*
 * Reads an item's open damages and supplier work orders, and records a new work order for either
 * chosen damages or a service. Listing and recording take the open damages from the same query, so
 * the recording can check again what the caller was shown. RecordWorkOrder inserts the header
 * first, because the lines need the number the database gives it. A service then gets one line
 * without a damage and a Services row; a repair shares the amount over the damages still open and
 * marks them repaired. Nothing is kept in memory between calls.
 */
#include "workorders/ServiceWorkOrders.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A damage not yet marked repaired; one captured without the flag counts as open.
const QString OpenDamagesSql =
    u"SELECT Damages.[Number], Damages.DamageID, Damages.PartDamaged, Damages.TypeOfDamage, Damages.Category, "
    "Damages.Importance FROM Damages INNER JOIN Bookings ON Damages.ReservationNum = Bookings.BookingNumber "
    "WHERE Bookings.ItemCode = ? AND (Damages.Repaired = False OR Damages.Repaired IS NULL) "
    "ORDER BY Damages.[Number]"_s;

// Pairs a damage with its Number, which the public OpenDamage leaves out. The recording needs
// both: Number finds the row to mark repaired, DamageID goes on the line.
struct OpenDamageRow {
    std::int32_t number = 0;
    OpenDamage damage;
};

// The inner join leaves out a damage whose ReservationNum matches no booking, since the item is
// known only through the booking.
std::vector<OpenDamageRow> readOpenDamages(const QString& itemCode)
{
    std::vector<OpenDamageRow> rows;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(OpenDamagesSql, {Variant(itemCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        OpenDamageRow row;
        row.number = rs->value(u"Number"_s).toInt32();
        const Variant id = rs->value(u"DamageID"_s);
        // A Null DamageID becomes 0, so rows without an id cannot be told apart by it; Number
        // still can.
        row.damage.DamageID = id.isNull() ? 0 : id.toInt32();
        row.damage.PartDamaged = rs->value(u"PartDamaged"_s);
        row.damage.TypeOfDamage = rs->value(u"TypeOfDamage"_s);
        row.damage.Category = rs->value(u"Category"_s);
        row.damage.Importance = rs->value(u"Importance"_s);
        rows.push_back(std::move(row));
    }
    rs->close();
    return rows;
}

QString text(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

// The values are bound by position in the column order of the SQL, which differs from the order of
// the arguments. A service passes Null as damageId.
void insertLine(std::int32_t workOrder, Currency cost, const Variant& damageId)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (DamageID, WorkOrderCode, Cost) VALUES (?, ?, ?)"_s,
                      {damageId, Variant(workOrder), Variant(cost)});
}

std::int32_t insertHeader(const WorkOrderRecording& r)
{
    // The condition is false for every row, so the recordset opens empty and serves only to add
    // one.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE True = False"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    rs->setValue(u"Date"_s, Variant(DateTime::fromDate(clock::today())));
    rs->setValue(u"SupplierID"_s, Variant(r.supplierID));
    rs->setValue(u"InvNum"_s, Variant(u"None"_s));
    // An empty string, not Null: LoadItemWorkOrders counts a work order as active only when PNNum
    // is present and empty.
    rs->setValue(u"PNNum"_s, Variant(QString()));
    rs->setValue(u"ItemID"_s, Variant(r.itemCode));
    rs->setValue(u"DueDate"_s, Variant(DateTime::fromDate(r.dueDate)));
    rs->setValue(u"Comeback"_s, Variant(false));
    rs->setValue(u"Source"_s, Variant(r.service ? u"Service"_s : r.source));
    rs->update();
    // The key the database gave this row: a highest-number query could see another insert.
    const std::int32_t number = rs->value(u"Number"_s).toInt32();
    rs->close();
    return number;
}

// A missing Parameter row, a Null and an empty value all read as off.
bool useMaintenance()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UseMaintenance FROM Parameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant() : rs->value(u"UseMaintenance"_s);
    rs->close();
    return !v.isNull() && !v.isEmpty() && v.toBool();
}

// Adds the recurring interval to the stored next reading, not to the current one: 30000 with an
// interval of 15000 becomes 45000. An item without recurring maintenance is left unsaved.
void advanceNextService(const QString& itemCode)
{
    clsItem item;
    item.LoadFromId(itemCode);
    clsItemDetailsVehicle& details = item.Details();
    if (!details.IsRecurringMaintenance())
        return;
    details.setNextServiceKM(details.NextServiceKM() + details.RecurringMaintenanceValue());
    // Under slave sync the item is also flagged for the master; under either kind of sync it gets
    // a new time stamp. Both must be set before Save.
    if (SyncSlaveOn()) {
        item.setToSyncMaster(true);
        item.setChangeTimeStamp(clock::now());
    }
    if (SyncMasterOn())
        item.setChangeTimeStamp(clock::now());
    item.Save(QString());
}

} // namespace

std::vector<OpenDamage> LoadOpenDamages(const QString& itemCode)
{
    std::vector<OpenDamage> damages;
    for (OpenDamageRow& row : readOpenDamages(itemCode))
        damages.push_back(std::move(row.damage));
    return damages;
}

// Runs one extra query per work order for its cost, while the header recordset stays open.
ItemWorkOrders LoadItemWorkOrders(const QString& itemCode)
{
    ItemWorkOrders out;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE ItemID = ? ORDER BY [Date] DESC, [Number] DESC"_s,
                             {Variant(itemCode)}, db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        ItemWorkOrder wo;
        wo.Date = rs->value(u"Date"_s);
        wo.Number = rs->value(u"Number"_s).toInt32();
        wo.SupplierID = text(rs->value(u"SupplierID"_s));
        wo.Source = text(rs->value(u"Source"_s));
        wo.InvNum = text(rs->value(u"InvNum"_s));
        const Variant pn = rs->value(u"PNNum"_s);
        wo.PNNum = text(pn);
        wo.Remarks = text(rs->value(u"Remarks"_s));
        const Variant comeback = rs->value(u"Comeback"_s);
        wo.Comeback = !comeback.isNull() && !comeback.isEmpty() && comeback.toBool();

        const db::RecordsetPtr lines =
            OpenCompanyRecordset(u"SELECT SUM(Cost) AS Total FROM WorkOrderLines WHERE WorkOrderCode = ?"_s,
                                 {Variant(wo.Number)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // SUM over no lines gives one row holding Null, so a work order without lines costs zero.
        const Variant total = lines->eof() ? Variant() : lines->value(u"Total"_s);
        lines->close();
        wo.Cost = total.isNull() || total.isEmpty() ? Currency() : total.toCurrency();

        ++out.all;
        // Tests the raw value because text() turns Null into an empty string: a Null PNNum counts
        // as historic, an empty one as active.
        if (!pn.isNull() && wo.PNNum.isEmpty())
            ++out.active;
        else
            ++out.historic;
        // A come-back, or one whose flag was never set, is counted but not totalled.
        if (!comeback.isNull() && !comeback.isEmpty() && !wo.Comeback)
            out.total += wo.Cost;
        out.rows.push_back(std::move(wo));
    }
    rs->close();
    return out;
}

// A code that is not a whole number is passed over. Codes "9", "10" and "A3" give 11, and an item
// without services gives 1.
std::int32_t NextServiceNumber(const QString& itemCode)
{
    // Services.Code is text: the highest is found by number, so that 10 follows 9.
    std::int32_t highest = 0;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Services.Code FROM Services INNER JOIN WorkOrderHeader ON Services.WorkOrderNumber = "
        "WorkOrderHeader.[Number] WHERE WorkOrderHeader.ItemID = ?"_s,
        {Variant(itemCode)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        bool ok = false;
        const std::int32_t n = text(rs->value(u"Code"_s)).trimmed().toInt(&ok);
        if (ok)
            highest = std::max(highest, n);
    }
    rs->close();
    return highest + 1;
}

// The result is the share of one line, not a list of shares. With one line or none the amount is
// only rounded to the cent.
Currency ShareOfAmount(Currency amount, int lines)
{
    if (lines <= 1)
        return amount.roundedAwayFromZero(2);
    // Exact to the cent from the scaled amount, halves away from zero.
    const std::int64_t divisor = static_cast<std::int64_t>(lines) * (Currency::Scale / 100);
    const std::int64_t scaled = amount.scaled();
    // Doubling both sides adds half a divisor in whole numbers, so no floating point is involved.
    // For 0.05 over 2 lines, 2.5 cents becomes 3, giving 0.03; the sign is put back afterwards, so
    // -0.05 gives -0.03.
    const std::int64_t magnitude = (std::abs(scaled) * 2 + divisor) / (divisor * 2);
    return Currency::fromScaled((scaled < 0 ? -magnitude : magnitude) * (Currency::Scale / 100));
}

// An exception on the way leaves before guard.commit(), so the commit is reached only when every
// write has succeeded. The caller learns from lines how many damages were really taken, which can
// be fewer than it asked for.
RecordedWorkOrder RecordWorkOrder(const WorkOrderRecording& r)
{
    RecordedWorkOrder out;
    db::TransactionGuard guard(CompanyConnection());
    // Read inside the write transaction: a damage another workstation repaired since the list
    // was filled is passed over, and no second recording can take the same damages.
    std::vector<OpenDamageRow> chosen;
    if (!r.service)
        for (OpenDamageRow& row : readOpenDamages(r.itemCode))
            if (r.damageIds.contains(row.damage.DamageID))
                chosen.push_back(std::move(row));

    out.number = insertHeader(r);
    if (r.service) {
        // The header just inserted does not affect this number, as it has no Services row to join
        // yet.
        out.serviceNumber = NextServiceNumber(r.itemCode);
        insertLine(out.number, r.amount.roundedAwayFromZero(2), Variant::null());
        ExecuteCompanySql(u"INSERT INTO Services (Code, RateCode, WorkOrderNumber) VALUES (?, ?, ?)"_s,
                          {Variant(QString::number(out.serviceNumber)), Variant(r.rateCode), Variant(out.number)});
        out.lines = 1;
        // The cheap test of the business type comes first, so other businesses do not query the
        // Parameter table.
        if (BusinessType() == business::VehicleHire && useMaintenance())
            advanceNextService(r.itemCode);
    } else {
        // Divides by the damages still open, not by those requested: 90.00 for three damages, one
        // repaired meanwhile, puts 45.00 on each of two lines.
        const Currency share = ShareOfAmount(r.amount, static_cast<int>(chosen.size()));
        for (const OpenDamageRow& row : chosen) {
            ExecuteCompanySql(u"UPDATE Damages SET Repaired = True WHERE [Number] = ?"_s, {Variant(row.number)});
            insertLine(out.number, share, Variant(row.damage.DamageID));
            ++out.lines;
        }
    }
    guard.commit();
    return out;
}

} // namespace qb
