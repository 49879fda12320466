/*
 * Loads and saves one Subhires row together with its cost lines, and works out its invoice totals.
 * Loading runs through readRow, which fills the members from the current row; the cost line
 * collection is then matched to the number just read. LoadSelected does the same for many rows,
 * attaching the collections once all the rows are in. Save chooses between insert and update by
 * m_new and writes row and cost lines in one transaction. The totals mix values held in memory
 * with repair amounts queried on each call.
 */
#include "contracts/clsSubhire.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The group number as a whole number for SQL; anything else is refused, never pasted in.
QString groupNumberText(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Blank text is written as 0, the value clear() gives a new record.
    if (trimmed.isEmpty())
        return u"0"_s;
    bool ok = false;
    // The whole text must be a number: "12a" and "1.5" fail. The parsed value is printed afresh,
    // so " 007 " goes into the SQL as 7.
    const qlonglong value = trimmed.toLongLong(&ok);
    if (!ok)
        throw Error::typeMismatch(u"clsSubhire.Save"_s);
    return QString::number(value);
}

} // namespace

// The collection has to exist before the body runs, because clear() sets the sub-hire number on
// it.
clsSubhire::clsSubhire() : m_addCosts(std::make_shared<collSubhireAddCosts>()) { clear(); }

// Does not call clear(), so null lines are accepted here. The collection must be set before
// anything that uses it, such as clear(), LoadFromRS or Save.
clsSubhire::clsSubhire(std::shared_ptr<collSubhireAddCosts> lines) : m_addCosts(std::move(lines)) {}

// Makes the record a blank new one in place. The cost line collection is kept and only renumbered,
// so whoever holds AddCostsPtr() still shares the one this record saves.
void clsSubhire::clear()
{
    m_number = 0;
    m_supplierCode.clear();
    m_contact.clear();
    m_invNum.clear();
    m_invoiceNum.clear();
    m_orderNum.clear();
    m_ownItem.clear();
    m_priceListCode.clear();
    m_remarks.clear();
    m_reservationNum.clear();
    m_serialNum.clear();
    m_commissionInvNum.clear();
    // Read once, so that both dates start from the same day even around midnight.
    const QDate today = clock::today();
    m_dateStart = DateTime::fromDate(today);
    // addMonths falls back to the last day of a shorter month: 31 January gives 28 or 29 February.
    // The charged duration below is 31 whatever the month's length.
    m_dateEnd = DateTime::fromDate(today.addMonths(1));
    m_durationCharged = Currency::fromInt(31);
    m_groupNum = u"0"_s;
    m_invoiced = m_paidInFull = m_chargeSaturday = m_chargeSaturdayHalf = m_chargeSunday = m_chargeRainDay =
        m_chargeHoliday = m_buyPerHour = m_override = false;
    m_price = m_sellingPrice = m_buyPerHourExcl = m_buyPerDayExcl = m_amountDue = Currency();
    m_buyTaxCode = 0;
    m_addCosts->setSubhireNumber(0);
    m_new = true;
}

// More than a setter: the whole record is replaced and unsaved values are lost. Afterwards
// m_number is the number found in the row, or 0 when there was none.
void clsSubhire::setNumber(std::int32_t value)
{
    m_number = value;
    LoadFromId(value);
}

void clsSubhire::LoadFromId(std::int32_t number)
{
    if (number == 0) {
        clear();
        return;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Subhires WHERE Number = "_s + SqlNumber(number),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Holds only if a row is found; otherwise LoadFromRS calls clear(), which makes the record new
    // again.
    m_new = false;
    LoadFromRS(rs);
    // LoadFromRS leaves the recordset open for its caller, so it is closed here.
    rs->close();
}

void clsSubhire::LoadFromRS(const db::RecordsetPtr& rs)
{
    if (!rs || rs->eof()) {
        clear();
        return;
    }
    // The row comes first, because the cost lines are chosen by the m_number it fills in.
    readRow(rs);
    m_addCosts->setSubhireNumber(m_number);
}

// Works in two passes: all rows are read and the recordset closed, then the cost lines are fetched
// for the collected numbers together. Between the passes the records have no collection.
std::unordered_map<std::int32_t, std::shared_ptr<const clsSubhire>> clsSubhire::LoadSelected(const QString& sql,
                                                                                              ChargesRead* charges)
{
    std::vector<std::shared_ptr<clsSubhire>> read;
    std::vector<std::int32_t> numbers;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            // Not the public constructor, which reads the cost lines of sub-hire 0; the lines are set below.
            std::shared_ptr<clsSubhire> subhire(new clsSubhire(nullptr));
            subhire->readRow(rs);
            numbers.push_back(subhire->m_number);
            read.push_back(std::move(subhire));
        }
        rs->close();
    }
    const auto lines = collSubhireAddCosts::LoadForSubhires(numbers, charges);
    std::unordered_map<std::int32_t, std::shared_ptr<const clsSubhire>> out;
    for (std::shared_ptr<clsSubhire>& subhire : read) {
        // at() throws if a number has no entry, so this relies on LoadForSubhires returning a
        // collection for each number asked for, including sub-hires without cost lines.
        subhire->m_addCosts = lines.at(subhire->m_number);
        // emplace does not overwrite: if the statement selects a number twice, the first record
        // read stays.
        out.emplace(subhire->m_number, std::move(subhire));
    }
    return out;
}

// Columns are looked up by name, so their order in the SELECT does not matter. A new column has to
// be added here and in clear(), insertStatement and updateStatement, or its value is lost on one
// of those paths. m_addCosts is not touched, as it may still be null.
void clsSubhire::readRow(const db::RecordsetPtr& rs)
{
    const auto text = [&rs](const QString& column) { return NzTyped(rs->value(column), u"STRING"_s).toString(); };
    const auto money = [&rs](const QString& column) { return NzTyped(rs->value(column), u"CURRENCY"_s).toCurrency(); };
    const auto flag = [&rs](const QString& column) { return NzTyped(rs->value(column), u"BOOLEAN"_s).toBool(); };
    const auto date = [&rs](const QString& column) { return NzTyped(rs->value(column), u"DATE"_s).toDate(); };
    m_new = false;
    m_number = rs->value(u"Number"_s).toInt32();
    m_supplierCode = rs->value(u"SupplierCode"_s).toString();
    m_contact = text(u"Contact"_s);
    m_dateStart = date(u"DateStart"_s);
    m_dateEnd = date(u"DateEnd"_s);
    m_durationCharged = money(u"DurationCharged"_s);
    // Kept as text in the record; groupNumberText turns it back into a number for the SQL.
    m_groupNum = QString::number(NzTyped(rs->value(u"GroupNum"_s), u"INTEGER"_s).toInt32());
    m_invNum = text(u"InvNum"_s);
    m_invoiced = flag(u"Invoiced"_s);
    m_invoiceNum = text(u"InvoiceNum"_s);
    m_orderNum = text(u"OrderNum"_s);
    m_ownItem = text(u"OwnItem"_s);
    m_price = money(u"Price"_s);
    m_priceListCode = text(u"PriceListCode"_s);
    m_remarks = text(u"Remarks"_s);
    m_reservationNum = text(u"ReservationNum"_s);
    m_sellingPrice = money(u"SellingPrice"_s);
    m_serialNum = text(u"SerialNum"_s);
    m_commissionInvNum = text(u"CommissionInvNum"_s);
    m_paidInFull = flag(u"PaidInFull"_s);
    m_chargeSaturday = flag(u"ChargeSaturday"_s);
    m_chargeSaturdayHalf = flag(u"ChargeSaturdayHalf"_s);
    m_chargeSunday = flag(u"ChargeSunday"_s);
    m_chargeRainDay = flag(u"ChargeRainDay"_s);
    m_chargeHoliday = flag(u"ChargeHoliday"_s);
    m_buyPerHour = flag(u"BuyPerHour"_s);
    m_buyPerHourExcl = money(u"BuyPerHourExcl"_s);
    m_buyPerDayExcl = money(u"BuyPerDayExcl"_s);
    m_buyTaxCode = NzTyped(rs->value(u"BuyTaxCode"_s), u"LONG"_s).toInt32();
    m_amountDue = money(u"AmountDue"_s);
    m_override = flag(u"Override"_s);
}

// Columns and values are matched by position only, 31 of each, so both lists must change together.
// Note that BuyPerDayExcl comes before BuyPerHourExcl in both. A group number that is not whole
// throws here, before anything is sent.
QString clsSubhire::insertStatement() const
{
    return u"INSERT INTO Subhires ([Number], SupplierCode, Contact, DateStart, DateEnd, DurationCharged, GroupNum, "
           u"InvNum, Invoiced, InvoiceNum, OrderNum, OwnItem, Price, PriceListCode, Remarks, ReservationNum, "
           u"SellingPrice, SerialNum, CommissionInvNum, PaidInFull, ChargeSaturday, ChargeSaturdayHalf, "
           u"ChargeSunday, ChargeRainDay, ChargeHoliday, BuyPerHour, BuyPerDayExcl, BuyPerHourExcl, BuyTaxCode, "
           u"AmountDue, Override) VALUES ("_s +
           QStringList{SqlNumber(m_number), SqlString(m_supplierCode), SqlString(m_contact), SqlDate(m_dateStart),
                       SqlDate(m_dateEnd), SqlNumber(m_durationCharged), groupNumberText(m_groupNum),
                       SqlString(m_invNum), SqlBoolean(m_invoiced), SqlString(m_invoiceNum), SqlString(m_orderNum),
                       SqlString(m_ownItem), SqlNumber(m_price), SqlString(m_priceListCode), SqlString(m_remarks),
                       SqlString(m_reservationNum), SqlNumber(m_sellingPrice), SqlString(m_serialNum),
                       SqlString(m_commissionInvNum), SqlBoolean(m_paidInFull), SqlBoolean(m_chargeSaturday),
                       SqlBoolean(m_chargeSaturdayHalf), SqlBoolean(m_chargeSunday), SqlBoolean(m_chargeRainDay),
                       SqlBoolean(m_chargeHoliday), SqlBoolean(m_buyPerHour), SqlNumber(m_buyPerDayExcl),
                       SqlNumber(m_buyPerHourExcl), SqlNumber(m_buyTaxCode), SqlNumber(m_amountDue),
                       SqlBoolean(m_override)}
               .join(u", "_s) +
           u")"_s;
}

// Number appears only in the WHERE clause, so an update never renumbers a row; m_number decides
// which row receives the values.
QString clsSubhire::updateStatement() const
{
    return u"UPDATE Subhires SET SupplierCode = "_s + SqlString(m_supplierCode) + u", Contact = "_s +
           SqlString(m_contact) + u", DateStart = "_s + SqlDate(m_dateStart) + u", DateEnd = "_s + SqlDate(m_dateEnd) +
           u", DurationCharged = "_s + SqlNumber(m_durationCharged) + u", GroupNum = "_s +
           groupNumberText(m_groupNum) + u", InvNum = "_s + SqlString(m_invNum) + u", Invoiced = "_s +
           SqlBoolean(m_invoiced) + u", InvoiceNum = "_s + SqlString(m_invoiceNum) + u", OrderNum = "_s +
           SqlString(m_orderNum) + u", OwnItem = "_s + SqlString(m_ownItem) + u", Price = "_s + SqlNumber(m_price) +
           u", PriceListCode = "_s + SqlString(m_priceListCode) + u", Remarks = "_s + SqlString(m_remarks) +
           u", ReservationNum = "_s + SqlString(m_reservationNum) + u", SellingPrice = "_s +
           SqlNumber(m_sellingPrice) + u", SerialNum = "_s + SqlString(m_serialNum) + u", CommissionInvNum = "_s +
           SqlString(m_commissionInvNum) + u", PaidInFull = "_s + SqlBoolean(m_paidInFull) +
           u", ChargeSaturday = "_s + SqlBoolean(m_chargeSaturday) + u", ChargeSaturdayHalf = "_s +
           SqlBoolean(m_chargeSaturdayHalf) + u", ChargeSunday = "_s + SqlBoolean(m_chargeSunday) +
           u", ChargeRainDay = "_s + SqlBoolean(m_chargeRainDay) + u", ChargeHoliday = "_s +
           SqlBoolean(m_chargeHoliday) + u", BuyPerHour = "_s + SqlBoolean(m_buyPerHour) + u", BuyPerDayExcl = "_s +
           SqlNumber(m_buyPerDayExcl) + u", BuyPerHourExcl = "_s + SqlNumber(m_buyPerHourExcl) +
           u", BuyTaxCode = "_s + SqlNumber(m_buyTaxCode) + u", AmountDue = "_s + SqlNumber(m_amountDue) +
           u", Override = "_s + SqlBoolean(m_override) + u" WHERE Number = "_s + SqlNumber(m_number);
}

void clsSubhire::Save(std::int32_t newNumber)
{
    // Declared outside the try so that the handler can tell a number drawn here from one the
    // caller gave.
    bool drawn = false;
    try {
        // The number is drawn under the write lock, so two workstations never take the same one,
        // and the row stands only together with its cost lines.
        db::TransactionGuard guard(CompanyConnection());
        if (m_new) {
            if (newNumber != 0) {
                m_number = newNumber;
            } else {
                const db::RecordsetPtr rs =
                    OpenCompanyRecordset(u"SELECT TOP 1 Number FROM Subhires ORDER BY Number DESC"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                // One above the highest number in use: 41 gives 42, and an empty table gives 1.
                // Gaps lower down are not filled.
                m_number = rs->eof() ? 1 : NzTyped(rs->value(u"Number"_s), u"LONG"_s).toInt32() + 1;
                rs->close();
                drawn = true;
            }
            ExecuteCompanySql(insertStatement());
        } else {
            if (newNumber != 0 && newNumber != m_number)
                m_number = newNumber;
            // No row affected means the number does not exist. Without this check the cost lines
            // would be saved for a missing sub-hire.
            if (ExecuteCompanySql(updateStatement()) == 0)
                throw Error(err::AdoNoCurrentRecord,
                            u"Sub-hire %1 could not be saved: there is no such sub-hire."_s.arg(m_number),
                            u"clsSubhire.Save"_s);
        }
        // Comes after the branches because a new record's number is settled only there.
        m_addCosts->Save(m_number);
        guard.commit();
    } catch (...) {
        // The drawn number was never committed, so it is given up. m_new is still true at this
        // point, and the next Save draws again.
        if (drawn)
            m_number = 0;
        throw;
    }
    // Set only after the commit, so a failed insert is tried as an insert again. If an outer
    // transaction is rolled back later, DropDrawnNumber has to undo this.
    m_new = false;
}

Currency clsSubhire::GetMaintenanceTotal() const
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Amount FROM MaintenanceCosts INNER JOIN Damages ON "
        u"MaintenanceCosts.DamageID = Damages.Number WHERE SubHireNum = "_s +
            SqlNumber(m_number),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Added up row by row in Currency; a sub-hire without repairs gives zero.
    Currency total;
    for (; !rs->eof(); rs->moveNext())
        total += NzTyped(rs->value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
    rs->close();
    return total;
}

// Price and duration come from memory, so unsaved edits count, while the repair amounts are those
// stored under m_number.
Currency clsSubhire::GetInvoiceInclTotal() const
{
    return m_price * m_durationCharged + m_addCosts->TotalInc() - GetMaintenanceTotal();
}

// For example, a price of 100 over a duration of 31, cost lines of 200 and repairs of 50 give 3100
// + 200 - 50 = 3250.
Currency clsSubhire::GetInvoiceExclTotal() const
{
    return m_price * m_durationCharged + m_addCosts->TotalExcl() - GetMaintenanceTotal();
}

std::int32_t BookingOfSubhire(std::int32_t subhireNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT BookingNumber FROM Bookings WHERE SubhireNum = ?"_s,
                                                     {Variant(subhireNumber)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // Only the first row is used and the query sets no order, so the answer is definite only while
    // at most one booking names the sub-hire.
    const std::int32_t booking = rs->eof() ? 0 : NzTyped(rs->value(u"BookingNumber"_s), u"LONG"_s).toInt32();
    rs->close();
    return booking;
}

bool IsSubhireInvoiced(std::int32_t number)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Invoiced, InvoiceNum FROM Subhires WHERE Number = ?"_s,
                                                     {Variant(number)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // The end of the set is tested first, so a missing sub-hire gives false without reading a
    // column. A row flagged Invoiced but without an invoice number counts as not invoiced.
    const bool invoiced = !rs->eof() && NzTyped(rs->value(u"Invoiced"_s), u"BOOLEAN"_s).toBool() &&
                          !NzTyped(rs->value(u"InvoiceNum"_s), u"STRING"_s).toString().isEmpty();
    rs->close();
    return invoiced;
}

} // namespace qb
