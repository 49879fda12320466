/*
 * Loads one work order with its lines and the damages they name, and writes changes to it back to
 * the database. Load fills m_header and m_rows, and the members that total, save, delete or add
 * lines work from these, so it has to run first. Except for SetRemark, the writing members leave
 * the loaded rows as they were, so a new Load is needed to see their effect. The Repaired flag in
 * Damages moves with the lines: InsertLines sets it, while DeleteLine and DeleteWorkOrder clear
 * it. The item list, the number list and ReadHeader query the database without using the loaded
 * state.
 */
#include "workorders/RepairUpdateState.h"

#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr read(const QString& sql, const QList<Variant>& params)
{
    return OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// Active work orders have an empty PNNum, completed ones a filled one; comparing with the empty
// text leaves a null PNNum out of both.
QString modeCondition(bool active)
{
    return active ? u"WorkOrderHeader.PNNum = ''"_s : u"WorkOrderHeader.PNNum <> ''"_s;
}

// A code that Parts does not hold gives an empty text, so a row can still be shown without its
// part. Each call is a query of its own, and panelRows makes it while its own recordset is still
// open.
QString partDescription(std::int32_t code)
{
    const db::RecordsetPtr rs = read(u"SELECT Description FROM Parts WHERE PartCode = ?"_s, {Variant(code)});
    const QString text = rs->eof() ? QString() : fields::readText(rs->value(u"Description"_s));
    rs->close();
    return text;
}

QString damageTypeDescription(std::int32_t code)
{
    const db::RecordsetPtr rs = read(u"SELECT Description FROM TypeDamage WHERE TypeCode = ?"_s, {Variant(code)});
    const QString text = rs->eof() ? QString() : fields::readText(rs->value(u"Description"_s));
    rs->close();
    return text;
}

// AllowTax of the charge; nothing when there is no such charge.
std::optional<bool> chargeAllowsTax(const QString& code)
{
    const db::RecordsetPtr rs = read(u"SELECT AllowTax FROM Rates WHERE Code = ?"_s, {Variant(code)});
    std::optional<bool> allow;
    if (!rs->eof())
        allow = fields::readBool(rs->value(u"AllowTax"_s));
    rs->close();
    return allow;
}

QString ownerDescription(std::int32_t subhireNum)
{
    const db::RecordsetPtr rs = read(u"SELECT SupplierCode FROM Subhires WHERE [Number] = ?"_s, {Variant(subhireNum)});
    const QString code = rs->eof() ? QString() : fields::readText(rs->value(u"SupplierCode"_s));
    // Kept apart from the code, because a subhire with an empty SupplierCode is still looked up
    // while a missing subhire is not.
    const bool found = !rs->eof();
    rs->close();
    return found ? GetSupplierDescription(code) : QString();
}

// Builds the row of one line from the damage, its booking and further look-ups. The item code in
// the condition means that a damage counts only when its booking is for the item of the work
// order.
RepairRow damageRow(const RepairHeader& header, std::int32_t damageId, Currency cost, Currency taxPercentage)
{
    RepairRow row;
    row.cost = cost;
    row.damageId = damageId;
    const db::RecordsetPtr rs =
        read(u"SELECT Damages.[Number], Damages.ReservationNum, Damages.TypeOfDamage, Damages.PartDamaged, Damages.Rate, "
             "Damages.BillStatus, Damages.Description, Bookings.ClientDescription, Bookings.SubhireNum "
             "FROM Damages INNER JOIN Bookings ON Damages.ReservationNum = Bookings.BookingNumber "
             "WHERE Damages.DamageID = ? AND Bookings.ItemCode = ?"_s,
             {Variant(damageId), Variant(header.itemId)});
    // A line without a matching damage, or with ID 0, keeps just its cost. Its damage ID becomes
    // 0, namesDamage is not set, and the split is made without tax, so a cost of 50 shows as 50.00
    // net and 0.00 tax.
    if (rs->eof() || damageId == 0) {
        rs->close();
        row.damageId = 0;
        row.money = SplitCost(cost, false, taxPercentage);
        return row;
    }
    row.namesDamage = true;
    row.part = partDescription(fields::readInt32(rs->value(u"PartDamaged"_s)));
    row.damageType = damageTypeDescription(fields::readInt32(rs->value(u"TypeOfDamage"_s)));
    // A charge code missing from Rates differs from a charge without tax: the money texts are then
    // not filled at all, although row.cost is set and still counts in total().
    if (const std::optional<bool> allow = chargeAllowsTax(fields::readText(rs->value(u"Rate"_s))))
        row.money = SplitCost(cost, *allow, taxPercentage);
    row.billStatus = fields::readInt32(rs->value(u"BillStatus"_s));
    row.reservation = fields::readInt32(rs->value(u"ReservationNum"_s));
    row.damageNumber = fields::readInt32(rs->value(u"Number"_s));
    row.remarks = fields::readText(rs->value(u"Description"_s));
    if (row.billStatus == billto::Customer)
        row.billedPerson = fields::readText(rs->value(u"ClientDescription"_s));
    // Read before the recordset is closed, as ownerDescription runs only afterwards with queries
    // of its own. The number is used only when the owner is billed.
    const std::int32_t subhire = fields::readInt32(rs->value(u"SubhireNum"_s));
    rs->close();
    if (row.billStatus == billto::Owner)
        row.billedPerson = ownerDescription(subhire);
    return row;
}

// Reads the recordset to its end and closes it, so the caller can pass a freshly opened one
// without keeping it.
QList<PanelRow> panelRows(const db::RecordsetPtr& rs)
{
    QList<PanelRow> rows;
    while (!rs->eof()) {
        rows.append({fields::readInt32(rs->value(u"DamageID"_s)), partDescription(fields::readInt32(rs->value(u"PartDamaged"_s))),
                     damageTypeDescription(fields::readInt32(rs->value(u"TypeOfDamage"_s)))});
        rs->moveNext();
    }
    rs->close();
    return rows;
}

} // namespace

// Gives the position in ServiceQualityEntries, or -1 for a value the table lacks; check for -1
// before using the result as an index.
int ServiceQualityIndex(std::int32_t value)
{
    for (int i = 0; i < static_cast<int>(std::size(ServiceQualityEntries)); ++i)
        if (ServiceQualityEntries[i].value == value)
            return i;
    return -1;
}

// The comparison is exact, upper and lower case included, so a text has to be spelled as in
// ServiceQualityEntries to find its value.
std::optional<std::int16_t> ServiceQualityValue(const QString& text)
{
    for (const ServiceQualityEntry& entry : ServiceQualityEntries)
        if (text == QLatin1StringView(entry.text))
            return entry.value;
    return std::nullopt;
}

// The cost already includes the tax, so the tax is taken out of it and not added on top. With a
// cost of 115 and 15 percent, the tax is 115 * 15 / (100 + 15) = 15 and the net amount 100. The
// texts are rounded to two decimals only at the end, each from the unrounded amount.
CostSplit SplitCost(Currency cost, bool allowTax, Currency taxPercentage)
{
    if (!allowTax)
        return {cost.toFixed(2), Currency().toFixed(2), cost.toFixed(2)};
    const Currency tax = cost * taxPercentage / (Currency::fromInt(100) + taxPercentage);
    return {(cost - tax).toFixed(2), tax.toFixed(2), cost.toFixed(2)};
}

QStringList RepairUpdateState::ItemCodes(bool active)
{
    // DISTINCT lists an item once however many work orders it has. The inner join leaves out work
    // orders whose ItemID matches no item, and items marked as SubHireItem are left out too.
    const db::RecordsetPtr rs =
        read(u"SELECT DISTINCT Item.Code FROM WorkOrderHeader INNER JOIN Item ON WorkOrderHeader.ItemID = Item.Code "
             "WHERE Item.SubHireItem = False AND "_s + modeCondition(active) + u" ORDER BY Item.Code"_s,
             {});
    QStringList codes;
    for (; !rs->eof(); rs->moveNext())
        codes << fields::readText(rs->value(u"Code"_s));
    rs->close();
    return codes;
}

QList<std::int32_t> RepairUpdateState::WorkOrderNumbers(bool active, const QString& itemFilter)
{
    QString sql = u"SELECT [Number] FROM WorkOrderHeader WHERE "_s + modeCondition(active);
    QList<Variant> params;
    // The word "All" lifts the item filter. Otherwise the condition and its parameter are added
    // together, which keeps the placeholders and params in step. LIKE lets wildcards in the filter
    // match several items; without them the whole code has to match.
    if (itemFilter != u"All") {
        sql += u" AND ItemID LIKE ?"_s;
        params << Variant(itemFilter.trimmed());
    }
    const db::RecordsetPtr rs = read(sql + u" ORDER BY [Number]"_s, params);
    QList<std::int32_t> numbers;
    for (; !rs->eof(); rs->moveNext())
        numbers << fields::readInt32(rs->value(u"Number"_s));
    rs->close();
    return numbers;
}

std::optional<RepairHeader> RepairUpdateState::ReadHeader(std::int32_t number)
{
    const db::RecordsetPtr rs =
        read(u"SELECT InvNum, Source, PNNum, SupplierID, ItemID, InvDate, CompletedDate, CompletedTime, ServiceQuality "
             "FROM WorkOrderHeader WHERE [Number] = ?"_s,
             {Variant(number)});
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    RepairHeader h;
    h.number = number;
    h.invNum = fields::readPlain(rs->value(u"InvNum"_s));
    // The stored word "None" stands for no invoice number and is handed on as an empty text.
    if (h.invNum == u"None")
        h.invNum.clear();
    h.source = fields::readText(rs->value(u"Source"_s));
    h.pnNum = fields::readText(rs->value(u"PNNum"_s));
    h.supplierId = fields::readText(rs->value(u"SupplierID"_s));
    h.itemId = fields::readText(rs->value(u"ItemID"_s));
    h.invDate = fields::readDate(rs->value(u"InvDate"_s));
    h.completedDate = fields::readDate(rs->value(u"CompletedDate"_s));
    const Variant time = rs->value(u"CompletedTime"_s);
    // A null time becomes midnight, and from a stored value only the time of day is kept.
    h.completedTime = time.isNull() ? DateTime::fromTime(QTime(0, 0)) : DateTime::fromTime(time.toDate().time());
    h.serviceQuality = fields::readInt32(rs->value(u"ServiceQuality"_s));
    rs->close();
    return h;
}

bool RepairUpdateState::Load(std::int32_t number, Currency taxPercentage)
{
    // Cleared before the header is read, so a number that is not found leaves no rows of the
    // previous work order behind, only an otherwise blank header with the number asked for.
    m_rows.clear();
    const std::optional<RepairHeader> header = ReadHeader(number);
    if (!header) {
        m_header = RepairHeader{};
        m_header.number = number;
        return false;
    }
    m_header = *header;

    // A service work order's every line shows the charge of its service.
    std::optional<std::pair<QString, bool>> serviceCharge;
    // Looked up once for the whole work order. When no charge is found through Services, the lines
    // are split without tax and their damageType is not filled.
    if (m_header.service()) {
        const db::RecordsetPtr rs =
            read(u"SELECT Rates.Description, Rates.AllowTax FROM Rates INNER JOIN Services ON Rates.Code = Services.RateCode "
                 "WHERE Services.WorkOrderNumber = ?"_s,
                 {Variant(number)});
        if (!rs->eof())
            serviceCharge = std::pair{fields::readText(rs->value(u"Description"_s)), fields::readBool(rs->value(u"AllowTax"_s))};
        rs->close();
    }

    const db::RecordsetPtr lines = read(u"SELECT DamageID, Cost FROM WorkOrderLines WHERE WorkOrderCode = ?"_s, {Variant(number)});
    // The lines are copied out and their recordset closed before damageRow starts its several
    // queries for each line.
    QList<std::pair<std::int32_t, Currency>> stored;
    for (; !lines->eof(); lines->moveNext())
        stored.append({fields::readInt32(lines->value(u"DamageID"_s)), fields::readMoney(lines->value(u"Cost"_s))});
    lines->close();

    for (const auto& [damageId, cost] : stored) {
        // Rows of a service work order do not set namesDamage, so SetRemark and DeleteLine refuse
        // them and DeleteWorkOrder has no damage to release for them.
        if (m_header.service()) {
            RepairRow row;
            row.cost = cost;
            if (serviceCharge) {
                row.damageType = serviceCharge->first;
                row.money = SplitCost(cost, serviceCharge->second, taxPercentage);
            } else {
                row.money = SplitCost(cost, false, taxPercentage);
            }
            m_rows.append(row);
        } else {
            m_rows.append(damageRow(m_header, damageId, cost, taxPercentage));
        }
    }
    return true;
}

Currency RepairUpdateState::total() const
{
    // SetTotalCost writes the full amount into each line of a service work order, so adding them
    // up would count it once per line. With three lines of 300 the total is 300, not 900, and one
    // row is enough to read it.
    if (m_header.service())
        return m_rows.isEmpty() ? Currency() : m_rows.back().cost;
    Currency sum;
    for (const RepairRow& row : m_rows)
        sum += row.cost;
    return sum;
}

void RepairUpdateState::SetTotalCost(Currency total) const
{
    // Besides having nothing to update, a work order without rows would make the division below
    // divide by zero.
    if (m_rows.isEmpty())
        return;
    // For damages the total is shared out equally and replaces the separate costs: 100 over four
    // lines stores 25 in each. The share relies on m_rows matching the stored lines, and total()
    // gives the old sum until the next Load.
    const Currency each = m_header.service() ? total : total / Currency::fromInt(m_rows.size());
    ExecuteCompanySql(u"UPDATE WorkOrderLines SET Cost = ? WHERE WorkOrderCode = ?"_s, {Variant(each), Variant(m_header.number)});
}

void RepairUpdateState::SaveHeader(const QString& invNum, const DateTime& invDate, const DateTime& completedDate,
                                   const DateTime& completedTime, std::int16_t serviceQuality) const
{
    // The dates are stored without a time of day and the completion time without a date, whatever
    // the passed values carry. m_header is not changed by this.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET InvNum = ?, InvDate = ?, CompletedDate = ?, CompletedTime = ?, "
                      "ServiceQuality = ? WHERE [Number] = ?"_s,
                      {Variant(invNum), Variant(DateTime::fromDate(invDate.date())),
                       Variant(DateTime::fromDate(completedDate.date())), Variant(DateTime::fromTime(completedTime.time())),
                       Variant(serviceQuality), Variant(m_header.number)});
}

bool RepairUpdateState::SetRemark(int row, const QString& text)
{
    if (row < 0 || row >= m_rows.size() || !m_rows[row].namesDamage)
        return false;
    // The remark belongs to the damage and not to the work order line, so it is found by the
    // damage's Number. The row in memory follows only after the statement, so an error raised
    // there leaves the old remark in place.
    ExecuteCompanySql(u"UPDATE Damages SET Description = ? WHERE [Number] = ?"_s,
                      {Variant(text), Variant(m_rows[row].damageNumber)});
    m_rows[row].remarks = text;
    return true;
}

void RepairUpdateState::DeleteWorkOrder() const
{
    db::TransactionGuard guard(CompanyConnection());
    // The damages to release come from the loaded rows, so the flags are cleared for what Load
    // saw. The lines are deleted before the header they refer to, and the single commit makes the
    // released damages and both deletions take effect together.
    for (const RepairRow& row : m_rows)
        if (row.namesDamage)
            ExecuteCompanySql(u"UPDATE Damages SET Repaired = False WHERE [Number] = ?"_s, {Variant(row.damageNumber)});
    ExecuteCompanySql(u"DELETE FROM WorkOrderLines WHERE WorkOrderCode = ?"_s, {Variant(m_header.number)});
    ExecuteCompanySql(u"DELETE FROM WorkOrderHeader WHERE [Number] = ?"_s, {Variant(m_header.number)});
    guard.commit();
}

bool RepairUpdateState::DeleteLine(int row) const
{
    if (row < 0 || row >= m_rows.size() || !m_rows[row].namesDamage)
        return false;
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"UPDATE Damages SET Repaired = False WHERE [Number] = ?"_s, {Variant(m_rows[row].damageNumber)});
    // The line is found by work order and damage ID, so every line of this work order with that ID
    // goes. The row stays in m_rows, and row numbers keep their old meaning until the next Load.
    ExecuteCompanySql(u"DELETE FROM WorkOrderLines WHERE WorkOrderCode = ? AND DamageID = ?"_s,
                      {Variant(m_header.number), Variant(m_rows[row].damageId)});
    guard.commit();
    return true;
}

// Works from the loaded rows without a query. Lines that name no damage are skipped, so a position
// in this list can differ from the row number that SetRemark and DeleteLine expect.
QList<PanelRow> RepairUpdateState::ComeBackRows() const
{
    QList<PanelRow> rows;
    for (const RepairRow& row : m_rows)
        if (row.namesDamage)
            rows.append({row.damageId, row.part, row.damageType});
    return rows;
}

QList<PanelRow> RepairUpdateState::UnrepairedDamages() const
{
    // A null Repaired has to be asked for separately, because a comparison with False does not
    // match null. The search covers every booking of the item, not just the damages of this work
    // order.
    return panelRows(read(u"SELECT Damages.DamageID, Damages.PartDamaged, Damages.TypeOfDamage FROM Damages INNER JOIN "
                          "Bookings ON Damages.ReservationNum = Bookings.BookingNumber "
                          "WHERE Bookings.ItemCode = ? AND (Damages.Repaired = False OR Damages.Repaired IS NULL)"_s,
                          {Variant(m_header.itemId)}));
}

int RepairUpdateState::InsertLines(const QList<std::int32_t>& damageIds) const
{
    db::TransactionGuard guard(CompanyConnection());
    // Read again inside the guard: another workstation may have put a damage on a work order.
    const db::RecordsetPtr rs =
        read(u"SELECT Damages.[Number], Damages.DamageID FROM Damages INNER JOIN Bookings ON "
             "Damages.ReservationNum = Bookings.BookingNumber WHERE Bookings.ItemCode = ? AND "
             "(Damages.Repaired = False OR Damages.Repaired IS NULL)"_s,
             {Variant(m_header.itemId)});
    QList<std::pair<std::int32_t, std::int32_t>> open;   // damage ID, Number
    for (; !rs->eof(); rs->moveNext())
        open.append({fields::readInt32(rs->value(u"DamageID"_s)), fields::readInt32(rs->value(u"Number"_s))});
    rs->close();
    int added = 0;
    for (const std::int32_t id : damageIds) {
        // A damage that is no longer open is passed over without an error, so the returned count
        // can be lower than the number of IDs given.
        const auto found = std::find_if(open.begin(), open.end(), [id](const auto& d) { return d.first == id; });
        if (found == open.end())
            continue;
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, DamageID, Cost) VALUES (?, ?, ?)"_s,
                          {Variant(m_header.number), Variant(id), Variant(Currency())});
        ExecuteCompanySql(u"UPDATE Damages SET Repaired = True WHERE [Number] = ?"_s, {Variant(found->second)});
        // Taking the damage out of the open list stops an ID given twice from using the same
        // damage again. With damages 7 and 9 open and the IDs 7, 7 and 8 given, only the first 7
        // is added and the result is 1.
        open.erase(found);
        ++added;
    }
    guard.commit();
    return added;
}

std::int32_t RepairUpdateState::CreateComeBack(const QList<std::int32_t>& damageIds, const DateTime& dueDate,
                                               const QString& remarks) const
{
    db::TransactionGuard guard(CompanyConnection());
    // Read from the table and not taken from m_header, which lets the columns be copied as stored:
    // a null stays null, and "None" is not emptied as ReadHeader does. When the work order is
    // gone, the result is 0 and nothing has been written.
    const db::RecordsetPtr shown =
        read(u"SELECT SupplierID, ItemID, InvNum, PNNum, Source, InvDate, ServiceQuality FROM WorkOrderHeader "
             "WHERE [Number] = ?"_s,
             {Variant(m_header.number)});
    if (shown->eof()) {
        shown->close();
        return 0;
    }
    // The condition is never true, so the recordset opens empty and serves only to add the new
    // row.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM WorkOrderHeader WHERE True = False"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    rs->setValue(u"Date"_s, Variant(DateTime::fromDate(clock::today())));
    for (const QString& column : {u"SupplierID"_s, u"ItemID"_s, u"InvNum"_s, u"PNNum"_s, u"Source"_s, u"InvDate"_s,
                                  u"ServiceQuality"_s})
        rs->setValue(column, shown->value(column));
    shown->close();
    rs->setValue(u"DueDate"_s, Variant(DateTime::fromDate(dueDate.date())));
    rs->setValue(u"Comeback"_s, Variant(true));
    rs->setValue(u"Remarks"_s, Variant(remarks.trimmed()));
    rs->update();
    // The number can be read only after update(), which stores the row; the lines below need it as
    // their WorkOrderCode.
    const std::int32_t number = rs->value(u"Number"_s).toInt32();
    rs->close();
    // The IDs are inserted as given, with a cost of 0. Unlike in InsertLines, they are not
    // compared with the open damages, and Repaired stays as it is.
    for (const std::int32_t id : damageIds)
        ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, DamageID, Cost) VALUES (?, ?, ?)"_s,
                          {Variant(number), Variant(id), Variant(Currency())});
    guard.commit();
    return number;
}

} // namespace qb
