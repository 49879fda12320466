/*
 * Builds the detail lists of a hire contract as plain text cells. A caller takes the headings from
 * DetailColumns and the rows from DetailListRows, which hands over to one builder for the chosen
 * kind. The builders read the database through forEachRow, except the plant list, which walks the
 * contract's own reservations. Cells match their headings by position alone, so a builder and its
 * column list must change together. The bulk and hygiene summaries carry the keys that
 * BulkMovementRows and HygieneServiceRows need for the second level, and DetailListClick tells the
 * caller what a click does to the Display button.
 */
#include "contracts/ContractDetailView.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int Left = 0;
constexpr int Right = 1;
constexpr int Centre = 2;

// Text, number and money fields pass through NzTyped with the type they are read as, so the row
// builders make no null test of their own for them.
QString text(db::Recordset& rs, const char* column)
{
    return NzTyped(rs.value(QString::fromLatin1(column)), u"STRING"_s).toString();
}

std::int32_t whole(db::Recordset& rs, const char* column)
{
    return NzTyped(rs.value(QString::fromLatin1(column)), u"LONG"_s).toInt32();
}

Currency money(db::Recordset& rs, const char* column)
{
    return NzTyped(rs.value(QString::fromLatin1(column)), u"CURRENCY"_s).toCurrency();
}

// Pads to two decimals, so 12.5 reads 12.50; plain leaves the number of decimals to the value,
// which suits quantities and days.
QString fixed2(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString plain(Currency value) { return Variant(value).toString(); }

QString dateText(db::Recordset& rs, const char* column)
{
    // The null test has to come before toDate, so that a missing date gives an empty cell.
    const Variant v = rs.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : Variant(v.toDate()).toString();
}

QString shortDate(db::Recordset& rs, const char* column)
{
    const Variant v = rs.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : vbFormat(Variant(v.toDate()), u"Short Date"_s);
}

// Runs the query forward-only and read-only and calls each once per record. The callback reads the
// current record and must not move or close the recordset; returning early from it merely skips
// that record.
template <class Each>
void forEachRow(const QString& sql, Each each)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        each(*rs);
    rs->close();
}

// A document that has no invoice number yet is listed as "Open Shift" instead of leaving the cell
// blank.
QString invoiceNumber(db::Recordset& rs)
{
    const QString n = text(rs, "InvoiceNum");
    return n.isEmpty() ? u"Open Shift"_s : n;
}

// The first number that is not zero decides, so the order of the tests matters: a record with
// DeliveryNumber 12 and TableNum 4 reads "Delivery". A transaction of type 7 is named a credit
// note only when all four numbers are zero.
QString department(db::Recordset& rs)
{
    if (whole(rs, "TakeAwayNum") != 0)
        return u"Takeaway"_s;
    if (whole(rs, "DeliveryNumber") != 0)
        return u"Delivery"_s;
    if (whole(rs, "BarSaleNum") != 0)
        return u"Bar"_s;
    if (whole(rs, "TableNum") != 0)
        return u"Restaurant/Bar"_s;
    if (whole(rs, "TransactionType") == 7)
        return u"Credit Note"_s;
    return u"Shop"_s;
}

DetailRows invoiceHistory(clsGroupReservation& group)
{
    DetailRows rows;
    // The query admits types 14 and 15 alone, which is why the callback can call everything that
    // is not 14 a credit note.
    forEachRow(u"SELECT * FROM TransactionHeader WHERE (TransactionType = 14 OR TransactionType = 15) AND GroupNum = "_s +
                   SqlNumber(group.Number()) + u" ORDER BY ID"_s,
               [&](db::Recordset& rs) {
                   rows.push_back({QString::number(whole(rs, "ID")), dateText(rs, "PaymentDate"), text(rs, "DocumentNum"),
                                   invoiceNumber(rs), text(rs, "ShiftNumber"),
                                   whole(rs, "TransactionType") == 14 ? u"Invoice"_s : u"Credit Note"_s,
                                   fixed2(money(rs, "Price1"))});
               });
    return rows;
}

DetailRows purchases(clsGroupReservation& group)
{
    DetailRows rows;
    forEachRow(u"SELECT * FROM TransactionHeader WHERE PaymentType = 3 AND GroupNum = "_s + SqlNumber(group.Number()),
               [&](db::Recordset& rs) {
                   const std::int32_t type = whole(rs, "TransactionType");
                   // Keeps records that belong to a booking and have type 0 or 7. The query does
                   // not filter on these, so they are dropped here by leaving the callback.
                   if (whole(rs, "BookingNum") == 0 || (type != 0 && type != 7))
                       return;
                   rows.push_back({QString::number(whole(rs, "ID")), shortDate(rs, "CreationTimeStamp"),
                                   text(rs, "DocumentNum"), invoiceNumber(rs), text(rs, "ShiftNumber"), department(rs),
                                   fixed2(money(rs, "Price1"))});
               });
    return rows;
}

// The first cell is the MainID that BulkMovementRows takes. The second joins contract and volume,
// so contract 120 with group 3 reads "120 - 3".
DetailRows bulkLines(clsGroupReservation& group)
{
    DetailRows rows;
    forEachRow(u"SELECT * FROM LCHVMain WHERE ContractID = "_s + SqlNumber(group.ContractID()) + u" AND GroupNum = "_s +
                   SqlNumber(group.Number()) + u" ORDER BY ContractID, GroupNum"_s,
               [&](db::Recordset& rs) {
                   const QString item = text(rs, "ItemCode");
                   rows.push_back({QString::number(whole(rs, "MainID")),
                                   QString::number(whole(rs, "ContractID")) + u" - "_s + QString::number(whole(rs, "GroupNum")),
                                   item, GetItemDescriptionByCode(item), plain(money(rs, "Issued")),
                                   plain(money(rs, "Returned")), plain(money(rs, "Balance")), plain(money(rs, "InProcess"))});
               });
    return rows;
}

DetailRows hygiene(clsGroupReservation& group)
{
    DetailRows rows;
    // Totals without an item code are left out, as there would be nothing to look up a description
    // or the services by. The last three cells fill columns of zero width and travel with the row
    // unseen.
    for (const HygieneServiceTotal& t : SumHygieneServices(group.ContractID(), group.Number()))
        if (!t.ItemCode.isEmpty())
            rows.push_back({t.ItemCode, GetItemDescriptionByCode(t.ItemCode), QString::number(t.ServiceCount),
                            fixed2(t.Amount), QString::number(t.ContractID), QString::number(t.GroupNumber), t.SiteNumber});
    return rows;
}

DetailRows offHireDays(clsGroupReservation& group)
{
    DetailRows rows;
    // Without company parameters supplier pricing counts as off. When on, the list holds the days
    // whose status is not 1 and puts the status text before the notes; when off, it holds those
    // with status 1 and shows the notes alone.
    const bool supplierPricing = Parameters() && Parameters()->UseSupplierPricing();
    forEachRow(u"SELECT * FROM RainDayHistory WHERE GroupNumber = "_s + SqlNumber(group.Number()) +
                   (supplierPricing ? u" AND OHDStatus <> 1"_s : u" AND OHDStatus = 1"_s) +
                   u" ORDER BY BookingNumber, RDDate"_s,
               [&](db::Recordset& rs) {
                   // A fresh reservation is loaded for each record, so nothing carries over from
                   // the previous one. This costs at least one load per listed day.
                   clsReservation line;
                   line.LoadFromId(whole(rs, "BookingNumber"));
                   const auto& item = line.Item();
                   const QString notes = text(rs, "Notes");
                   rows.push_back({dateText(rs, "RDDate"), line.ItemCode(), item ? QString(item->Description()) : QString(),
                                   fixed2(money(rs, "QTY")),
                                   supplierPricing ? GetOffHireStatusText(whole(rs, "OHDStatus")) + u" - "_s + notes : notes});
               });
    return rows;
}

DetailRows plant(clsGroupReservation& group)
{
    DetailRows rows;
    for (const auto& ptr : group.Reservations()) {
        clsReservation& line = *ptr;
        // A line without an item is tested first, because the type and description are read
        // through the item pointer.
        const auto& item = line.Item();
        if (!item || QString(item->ItemType()) != u"Plant"_s)
            continue;
        // The last cell is the day-rate total plus the hour total: an ItemPrice of 500.00 and an
        // HourTotalAmount of 120.00 give 620.00.
        rows.push_back({QString::number(line.BookingNumber()), line.ItemCode(), QString(item->Description()),
                        fixed2(line.PricePerItem()), plain(line.DurationCharged()), fixed2(line.ItemPrice()),
                        fixed2(line.PricePerHour()), fixed2(line.PlantHour()), fixed2(line.HourTotalAmount()),
                        fixed2(line.ItemPrice() + line.HourTotalAmount())});
    }
    return rows;
}

} // namespace

std::vector<DetailColumn> DetailColumns(DetailListKind kind)
{
    switch (kind) {
    case DetailListKind::InvoiceHistory:
    case DetailListKind::Purchases:
        // Both transaction lists share these seven headings. Under "Department" the invoice
        // history puts "Invoice" or "Credit Note", while purchases put the result of department.
        return {{u"Transaction #"_s, 1200, Left}, {u"Date"_s, 1400, Left},   {u"Document #"_s, 1400, Left},
                {u"Invoice #"_s, 1400, Left},     {u"Shift #"_s, 1000, Left}, {u"Department"_s, 1400, Left},
                {u"Inclusive"_s, 1000, Right}};
    case DetailListKind::BulkLines:
        return {{u"ID"_s, 800, Left},        {u"Contract - Vol"_s, 1400, Left}, {u"Item"_s, 1000, Left},
                {u"Description"_s, 2600, Left}, {u"Issued"_s, 800, Right},       {u"Returned"_s, 900, Right},
                {u"Balance"_s, 800, Right},  {u"In Process"_s, 1000, Right}};
    case DetailListKind::Hygiene:
        // The three columns of width 0 stay hidden but must remain, since hygiene fills a cell for
        // each of them.
        return {{u"Item Code"_s, 1000, Left}, {u"Description"_s, 2500, Left}, {u"Serv QTY"_s, 900, Left},
                {u"Amount"_s, 900, Right},    {u"ContractID"_s, 0, Left},     {u"GroupNumber"_s, 0, Left},
                {u"SiteNumber"_s, 0, Left}};
    case DetailListKind::OffHireDays:
        return {{u"Date"_s, 1200, Left}, {u"Item"_s, 1000, Left}, {u"Description"_s, 2600, Left}, {u"Days"_s, 800, Right},
                {u"Notes"_s, 3700, Left}};
    case DetailListKind::Plant:
        return {{u"Hire #"_s, 700, Left},     {u"Item Code"_s, 900, Left},          {u"Item Desc"_s, 2000, Left},
                {u"Rate PD"_s, 800, Right},   {u"HD"_s, 450, Centre},               {u"Total Incl."_s, 1000, Right},
                {u"Rate PH"_s, 800, Right},   {u"Hours"_s, 700, Right},             {u"Hour Total Incl."_s, 1000, Right},
                {u"Item Total Incl."_s, 1000, Right}};
    }
    return {};
}

DetailRows DetailListRows(DetailListKind kind, clsGroupReservation& group)
{
    // Plant is answered before the test for number 0, because its rows come from the reservations
    // and need no contract number. The other kinds query by that number and give no rows for 0.
    if (kind == DetailListKind::Plant)
        return plant(group);
    if (group.Number() == 0)
        return {};
    switch (kind) {
    case DetailListKind::InvoiceHistory:
        return invoiceHistory(group);
    case DetailListKind::Purchases:
        return purchases(group);
    case DetailListKind::BulkLines:
        return bulkLines(group);
    case DetailListKind::Hygiene:
        return hygiene(group);
    case DetailListKind::OffHireDays:
        return offHireDays(group);
    // Already handled above; the case is there so that the switch names every kind.
    case DetailListKind::Plant:
        break;
    }
    return {};
}

std::vector<HygieneServiceTotal> SumHygieneServices(std::int32_t contractId, std::int32_t groupNumber)
{
    std::vector<HygieneServiceTotal> totals;
    forEachRow(u"SELECT * FROM HygieneServiceHistory WHERE ContractID = "_s + SqlNumber(contractId) +
                   u" AND GroupNumber = "_s + SqlNumber(groupNumber) + u" ORDER BY ItemCode"_s,
               [&](db::Recordset& rs) {
                   const QString code = text(rs, "ItemCode");
                   // Looks through all totals so far, so the grouping does not depend on equal
                   // codes being adjacent; the query's order only fixes the order of the result.
                   for (HygieneServiceTotal& t : totals)
                       if (t.ItemCode == code) {
                           // Two records of one code with amounts 50.00 and 30.00 end as a single
                           // total of 80.00 with a ServiceCount of 2. The return keeps the second
                           // record from also being added as a new total.
                           t.Amount = t.Amount + money(rs, "ServiceAmount");
                           ++t.ServiceCount;
                           return;
                       }
                   // The site, contract and group are taken from this first record and are not
                   // touched by later ones.
                   totals.push_back({code, text(rs, "SiteNumber"), money(rs, "ServiceAmount"), whole(rs, "ContractID"),
                                     whole(rs, "GroupNumber"), 1});
               });
    return totals;
}

std::vector<DetailColumn> BulkMovementColumns()
{
    return {{u"Contract #"_s, 1200, Left}, {u"Date"_s, 1200, Left},   {u"Description"_s, 2600, Left},
            {u"QTY"_s, 750, Centre},       {u"Days"_s, 800, Right},   {u"Price"_s, 800, Right},
            {u"Total"_s, 1000, Right},     {u"Type"_s, 900, Left}};
}

DetailRows BulkMovementRows(std::int32_t mainId)
{
    DetailRows rows;
    forEachRow(u"SELECT * FROM LCHVTransactions WHERE MainID = "_s + SqlNumber(mainId) + u" ORDER BY Id"_s,
               [&](db::Recordset& rs) {
                   // The price also decides the last cell: a movement priced at zero reads
                   // "ISSUE", and one with any other price reads "RETURN".
                   const Currency price = money(rs, "ItemPrice");
                   rows.push_back({QString::number(whole(rs, "ContractID")), shortDate(rs, "TransDate"),
                                   GetItemDescriptionByCode(text(rs, "ItemCode")), plain(money(rs, "TransQTY")),
                                   plain(money(rs, "HireDays")), fixed2(price), fixed2(money(rs, "TotalAmount")),
                                   price == Currency() ? u"ISSUE"_s : u"RETURN"_s});
               });
    return rows;
}

std::vector<DetailColumn> HygieneServiceColumns()
{
    return {{u"Date"_s, 1200, Left},       {u"Item Code"_s, 1000, Left}, {u"Description"_s, 2500, Left},
            {u"Amount"_s, 900, Right},     {u"Serv Agent"_s, 1200, Left}, {u"Serv Type"_s, 1200, Left},
            {u"SiteNumber"_s, 1200, Left}};
}

DetailRows HygieneServiceRows(std::int32_t groupNumber, const QString& itemCode)
{
    DetailRows rows;
    // A contract without a number gets an empty list and no query is run.
    if (groupNumber == 0)
        return rows;
    forEachRow(u"SELECT * FROM HygieneServiceHistory WHERE ItemCode = "_s + SqlString(itemCode) + u" AND GroupNumber = "_s +
                   SqlNumber(groupNumber) + u" ORDER BY ServiceDueDate"_s,
               [&](db::Recordset& rs) {
                   const Variant done = rs.value(u"ServiceDate"_s);
                   // 30 December 1899 is day zero of the OLE date scale, so a stored zero date
                   // counts as not serviced, just like null.
                   const bool serviced = !done.isNull() && done.toDate().date() != QDate(1899, 12, 30);
                   QString state;
                   // A serviced record shows "On Service" or its service type. One not serviced is
                   // "Cancelled" as soon as it has a cancel reason, and otherwise "Service Due".
                   if (serviced)
                       state = NzTyped(rs.value(u"OnService"_s), u"BOOLEAN"_s).toBool() ? u"On Service"_s
                                                                                      : text(rs, "ServiceType");
                   else
                       state = text(rs, "CancelReason").isEmpty() ? u"Service Due"_s : u"Cancelled"_s;
                   const QString code = text(rs, "ItemCode");
                   // The date shown is the service date once serviced, else the due date. The
                   // query sorts by due date throughout, so the dates shown need not ascend.
                   rows.push_back({serviced ? dateText(rs, "ServiceDate") : dateText(rs, "ServiceDueDate"), code,
                                   GetItemDescriptionByCode(code), fixed2(money(rs, "ServiceAmount")),
                                   text(rs, "ServiceAgent"), state, text(rs, "SiteNumber")});
               });
    return rows;
}

DetailClickOutcome DetailListClick(DetailListKind kind, bool hasRows, bool rowSelected, bool showingDetail)
{
    // An outcome of {} changes nothing, so Display keeps its state, whereas {false, true, false}
    // actively switches it off. In the bulk and hygiene lists a click without rows is ignored even
    // while a detail list is showing, and leaving a detail list takes precedence over the row
    // selection.
    switch (kind) {
    case DetailListKind::InvoiceHistory:
    case DetailListKind::Purchases:
        if (hasRows && rowSelected)
            return {false, true, true};
        return {};
    case DetailListKind::BulkLines:
    case DetailListKind::Hygiene:
        if (!hasRows)
            return {};
        if (showingDetail)
            return {true, false, false};
        if (rowSelected)
            return {false, true, true};
        return {};
    case DetailListKind::OffHireDays:
    case DetailListKind::Plant:
        return {false, true, false};
    }
    return {};
}

} // namespace qb
