/*
 * Converts the data of an existing database in separate steps: filling new columns, rebuilding
 * columns under another type, seeding number counters and pairing non-serial items with link
 * items. The functions share the update connection held in RunState, and the small helpers at the
 * top translate the SQL when the database is SQL Server. Most steps walk a table row by row
 * through an updatable recordset and write values worked out from the row or from look-ups. Column
 * rebuilds add a temporary column, copy, drop the old one and rename, in that order. Link items
 * refer to their source item through LinkCode, and the source refers back the same way.
 */
#include "dbpatch/ladder/DataConversions.h"
#include "core/modGeneral/ItemCodes.h"
#include "core/modGeneral/Lookups.h"

#include "dbpatch/run/StatementRunner.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"

#include <cmath>
#include <limits>
#include <QHash>

using namespace Qt::StringLiterals;

namespace qb::dbpatch {

namespace {

using db::CursorType;
using db::LockType;
using db::RecordsetPtr;

// Statements in this code are written in Jet form, for example with True and False, and are
// translated only when the target is SQL Server.
QString forDatabase(const QString& jetSql)
{
    return RunState().UsesSqlServer ? TranslateSchemaSql(jetSql) : jetSql;
}

// A data statement whose failure reaches the conversion's caller.
void exec(const QString& sql, const QList<Variant>& params = {})
{
    RunState().UpdateConnection->execute(forDatabase(sql), params);
}

// A read-only look-up with typed values for its parameters.
RecordsetPtr query(const QString& sql, const QList<Variant>& params = {})
{
    return RunState().UpdateConnection->openRecordset(forDatabase(sql), CursorType::ForwardOnly, LockType::ReadOnly,
                                                      params);
}

// The whole table or query, updatable row by row.
RecordsetPtr openForUpdate(const QString& sql)
{
    return OpenUpdateRecordset(sql, CursorType::Static, LockType::Optimistic);
}

// Gives the first column of the first row, or null when the query finds no row, so a missing row
// and a null value look the same to the caller.
Variant firstValue(const QString& sql, const QList<Variant>& params = {})
{
    RecordsetPtr rs = query(sql, params);
    Variant v = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    return v;
}

// Null and empty values both become an empty string, which spares callers a separate null test.
QString textOf(const Variant& v)
{
    return v.isNull() || v.isEmpty() ? QString() : v.toString();
}

// Text made up only of spaces counts as blank too.
bool blank(const Variant& v)
{
    return textOf(v).trimmed().isEmpty();
}

// Fills up with zeros on the left and never cuts: 7 at width 3 gives 007, while 1234 stays 1234.
QString padded(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// These constants are joined into kNonSerialItems further down, so they must stay defined before
// it: objects at namespace scope are initialised in the order they appear.
const QString kNonSerial = u"Non-Serial"_s;
// A yes/no column added to rows that already exist may hold no value: that counts as False.
const QString kNotLinkItem = u"(IsLinkCode = False OR IsLinkCode IS NULL)"_s;

// MAX over an empty table yields null, which is turned into 0 here.
std::int32_t highest(const QString& sql)
{
    const Variant v = firstValue(sql);
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

} // namespace

// Has no condition, so it overwrites PhysicalQty in every row of Rates.
void ChargeQuantityFactorFill()
{
    exec(u"UPDATE Rates SET PhysicalQty = 1"_s);
}

// Copies the four day flags from the booked item to the booking. When the booked code belongs to a
// link item, the flags come from the item its LinkCode names instead.
void CopyItemChargingFlags()
{
    RecordsetPtr bookings = openForUpdate(u"SELECT * FROM Bookings"_s);
    static const char* const pairs[][2] = {{"Saturday", "ChargeSaturday"},
                                           {"SaturdayHalfDay", "ChargeSaturdayHalf"},
                                           {"Sunday", "ChargeSunday"},
                                           {"Holiday", "ChargeHoliday"}};
    const QString itemColumns = u"SELECT TOP 1 Code, IsLinkCode, LinkCode, Saturday, SaturdayHalfDay, Sunday, Holiday "
                                "FROM Item WHERE "_s;
    while (!bookings->eof()) {
        const Variant itemCode = bookings->value(u"ItemCode"_s);
        // A booking without an item code gets no look-up and keeps its flags as they are.
        RecordsetPtr item = itemCode.isNull() ? RecordsetPtr() : query(itemColumns + u"Code LIKE ?"_s, {itemCode});
        if (item && !item->eof()) {
            const Variant isLink = item->value(u"IsLinkCode"_s);
            if (!isLink.isNull() && isLink.toBool())
                item = query(itemColumns + u"Code = ?"_s, {textOf(item->value(u"LinkCode"_s))});
            // The second look-up may find nothing; the booking then keeps its flags rather than
            // reading from an empty recordset.
            if (!item->eof())
                for (const auto& pair : pairs)
                    bookings->setValue(QLatin1String(pair[1]), item->value(QLatin1String(pair[0])));
        }
        bookings->update();
        bookings->moveNext();
    }
}

// Adds up the receipts of each booking, less their deleted payments. The sums are added to what
// ReceiptTotal already holds, so the column has to be null or zero beforehand.
void RecalculateReceiptTotals()
{
    struct Receipt {
        Variant price;
        Variant deleted;
    };
    // All receipts are read once and grouped by booking number, which avoids a query for each
    // booking. Rows without a booking number are left out.
    QMultiHash<std::int32_t, Receipt> receipts;
    {
        RecordsetPtr rs = query(u"SELECT BookingNum, Price1, (SELECT SUM(Amount) FROM TransactionDeletedPayments "
                                "WHERE TransactionDeletedPayments.TransId = TransactionHeader.Id) AS DeletedAmount "
                                "FROM TransactionHeader WHERE TransactionType = 1 OR TransactionType = 3 "
                                "ORDER BY BookingNum"_s);
        for (; !rs->eof(); rs->moveNext())
            if (!rs->field(0).isNull())
                receipts.insert(rs->field(0).value().toInt32(), {rs->field(1).value(), rs->field(2).value()});
    }
    // A null amount counts as zero, so it can take part in the sums below.
    const auto money = [](const Variant& v) { return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency(); };
    RecordsetPtr bookings = openForUpdate(u"SELECT * FROM Bookings"_s);
    for (; !bookings->eof(); bookings->moveNext()) {
        const Variant number = bookings->value(u"BookingNumber"_s);
        if (!number.isNull()) {
            // QMultiHash gives the newest first; the receipts are added in the order read.
            QList<Receipt> own = receipts.values(number.toInt32());
            for (auto it = own.crbegin(); it != own.crend(); ++it) {
                // With ReceiptTotal null, receipts of 100 and 50 and a deleted amount of 20 on the
                // second, the total goes from 0 to 100 and then to 130.
                Currency total = money(bookings->value(u"ReceiptTotal"_s)) + money(it->price);
                if (!it->deleted.isNull())
                    total = total - money(it->deleted);
                bookings->setValue(u"ReceiptTotal"_s, total);
                bookings->update();
            }
        }
        // A booking without receipts still has null here and gets an explicit zero.
        if (bookings->field(u"ReceiptTotal"_s).isNull()) {
            bookings->setValue(u"ReceiptTotal"_s, Currency());
            bookings->update();
        }
    }
}

// Rebuilds ItemSubCategoryCode as a LONG column by way of a temporary column.
void RekeyItemSubCategoryCode()
{
    ExecuteSchemaSql(u"ALTER TABLE ItemSubCategory ADD ItemSubCategoryCode1 LONG"_s);
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM ItemSubCategory"_s);
    for (; !rs->eof(); rs->moveNext()) {
        rs->setValue(u"ItemSubCategoryCode1"_s, rs->value(u"ItemSubCategoryCode"_s));
        rs->update();
    }
    // The recordset selects every column of the table, so it is closed before the old column is
    // dropped.
    rs->close();
    ExecuteSchemaSql(u"ALTER TABLE ItemSubCategory DROP COLUMN ItemSubCategoryCode"_s);
    RenameColumn(u"ItemSubCategory"_s, u"ItemSubCategoryCode1"_s, u"ItemSubCategoryCode"_s);
}

// Replaces the numeric Id with a text key made of customer code, slash and the number padded to
// three digits: CustCode AB12 with Id 7 becomes AB12/007. A null Id leaves the part after the
// slash empty.
void RekeyPersonIds()
{
    ExecuteSchemaSql(u"ALTER TABLE Persons ADD ID1 VARCHAR(10)"_s);
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM Persons"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant id = rs->value(u"Id"_s);
        const QString number = id.isNull() ? QString() : padded(id.toInt32(), 3);
        rs->setValue(u"ID1"_s, textOf(rs->value(u"CustCode"_s)) + u'/' + number);
        rs->update();
    }
    rs->close();
    ExecuteSchemaSql(u"ALTER TABLE Persons DROP COLUMN Id"_s);
    RenameColumn(u"Persons"_s, u"ID1"_s, u"ID"_s);
}

// Sets the three totals to zero in each transaction, then puts the full price into Outstanding for
// two cases with a positive price: type 14 with group number 0, and type 0 with payment type 1. A
// null group number or payment type does not qualify.
void InitSplitPaymentTotals()
{
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM TransactionHeader"_s);
    for (; !rs->eof(); rs->moveNext()) {
        rs->setValue(u"SplitReceiptTotal"_s, Currency());
        rs->setValue(u"ReceivedTotal"_s, Currency());
        rs->setValue(u"Outstanding"_s, Currency());
        const Variant price = rs->value(u"Price1"_s);
        if (!price.isNull() && price.toCurrency() > Currency()) {
            const std::int32_t type = rs->value(u"TransactionType"_s).toInt32();
            const Variant group = rs->value(u"GroupNum"_s);
            if (type == 14 && !group.isNull() && group.toInt32() == 0)
                rs->setValue(u"Outstanding"_s, price);
            const Variant payment = rs->value(u"PaymentType"_s);
            if (type == 0 && !payment.isNull() && payment.toInt32() == 1)
                rs->setValue(u"Outstanding"_s, price);
        }
        rs->update();
    }
}

std::int32_t HighestBookingNumber()
{
    return highest(u"SELECT MAX(BookingNumber) FROM Bookings"_s);
}

std::int32_t HighestGroupNumber()
{
    return highest(u"SELECT MAX(Number) FROM Groups"_s);
}

std::int32_t HighestQuantityHireLineId()
{
    return highest(u"SELECT MAX(MainID) FROM LCHVMain"_s);
}

// Each counter starts at the highest number already in use, or at 0 for an empty table. The
// bookings, groups and LCHVMain rows must therefore be in place before this runs.
void SeedDocumentNumberCounters()
{
    const auto insert = [](const char* key, std::int32_t number) {
        ExecuteSchemaSql(u"INSERT INTO DocumentNumberMaster (DocumentKey, CurrentNumber) VALUES ('"_s +
                         QLatin1String(key) + u"', "_s + QString::number(number) + u')');
    };
    insert("BookingNumber", HighestBookingNumber());
    insert("GroupNumber", HighestGroupNumber());
    insert("LCHVMainID", HighestQuantityHireLineId());
}

// An unknown charge code, a null tax code and a blank one all give 0.
std::int32_t TaxCodeOfCharge(const QString& chargeCode)
{
    const Variant v = firstValue(u"SELECT TaxCode FROM Rates WHERE Code = ?"_s, {chargeCode});
    if (v.isNull() || v.isEmpty() || textOf(v).trimmed().isEmpty())
        return 0;
    return v.toInt32();
}

// Fills TaxCode in three tables from the charge code of each row. For the first two an empty
// charge code gives 0 without a look-up; for TransactionLines it is looked up like any other code.
void FillChargeTaxCodes()
{
    const auto fill = [](const QString& table, const QString& chargeColumn, bool emptyGivesZero) {
        RecordsetPtr rs = openForUpdate(u"SELECT * FROM "_s + table);
        for (; !rs->eof(); rs->moveNext()) {
            const QString code = textOf(rs->value(chargeColumn));
            rs->setValue(u"TaxCode"_s, emptyGivesZero && code.isEmpty() ? 0 : TaxCodeOfCharge(code));
            rs->update();
        }
    };
    fill(u"ReservationAdditionalCosts"_s, u"RateCode"_s, true);
    fill(u"GroupAdditionalCosts"_s, u"Rate"_s, true);
    fill(u"TransactionLines"_s, u"Rate"_s, false);
}

// Rebuilds LineQty as a CURRENCY column. The values are copied before the old column is dropped,
// since the drop discards them.
void ConvertQuotationLineQty()
{
    ExecuteSchemaSql(u"ALTER TABLE QuotationLines ADD LineQtyTemp CURRENCY"_s);
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM QuotationLines"_s);
    for (; !rs->eof(); rs->moveNext()) {
        rs->setValue(u"LineQtyTemp"_s, rs->value(u"LineQty"_s));
        rs->update();
    }
    rs->close();
    ExecuteSchemaSql(u"ALTER TABLE QuotationLines DROP COLUMN LineQty"_s);
    RenameColumn(u"QuotationLines"_s, u"LineQtyTemp"_s, u"LineQty"_s);
}

// Gives each transaction of a group the branch of that group, using a map read once from Groups.
void FillTransactionBranchIds()
{
    QHash<std::int32_t, Variant> branchOfGroup;
    {
        RecordsetPtr groups = query(u"SELECT Number, BranchID FROM Groups"_s);
        for (; !groups->eof(); groups->moveNext())
            if (!groups->field(0).isNull())
                branchOfGroup.insert(groups->field(0).value().toInt32(), groups->field(1).value());
    }
    // In SQL a null GroupNum fails this comparison as well, so the rows read here all have a group
    // number.
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM TransactionHeader WHERE GroupNum <> 0"_s);
    for (; !rs->eof(); rs->moveNext()) {
        // A group that does not exist gives null, just like a group without a branch; in both
        // cases the transaction keeps its BranchId.
        const Variant branch = branchOfGroup.value(rs->value(u"GroupNum"_s).toInt32(), Variant::null());
        if (branch.isNull() || branch.isEmpty())
            continue;
        rs->setValue(u"BranchId"_s, branch);
        rs->update();
    }
}

// Copies receipts only for customers with no row yet in CustomerUnallocatedFunds. The subquery
// leaves out null numbers because a single null in a NOT IN list would make the condition fail for
// every receipt.
void CopyUnallocatedReceipts()
{
    RecordsetPtr rs = OpenUpdateRecordset(u"SELECT ClientCode, Amount, TransactionID FROM UnallocatedReceipts "
                                          "WHERE TransactionID IS NOT NULL AND ClientCode NOT IN "
                                          "(SELECT Number FROM CustomerUnallocatedFunds WHERE Number IS NOT NULL)"_s,
                                          CursorType::Static, LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        exec(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionID) VALUES (?, ?, ?)"_s,
             {rs->field(0).value(), rs->field(1).value(), rs->field(2).value()});
}

// Gives an empty string both for an unknown item and for one without a link.
QString GetItemLinkCode(const QString& itemCode)
{
    return textOf(firstValue(u"SELECT LinkCode FROM Item WHERE Code = ?"_s, {itemCode}));
}

// Looks the other way round from GetItemLinkCode: it finds the link item whose LinkCode names the
// given code.
QString ItemOfLinkCode(const QString& linkCode)
{
    return textOf(firstValue(u"SELECT Code FROM Item WHERE IsLinkCode = True AND LinkCode LIKE ?"_s, {linkCode}));
}

bool ItemCodeExists(const QString& code)
{
    RecordsetPtr rs = query(u"SELECT Code FROM Item WHERE Code = ?"_s, {code});
    return !rs->eof();
}

bool ChargeCodeExists(const QString& code)
{
    RecordsetPtr rs = query(u"SELECT Code FROM Rates WHERE Code = ?"_s, {code});
    return !rs->eof();
}

// Builds the first code to try from the head and the sequence after the last one. When no next
// sequence exists the result is empty, which the caller takes as a reason to skip the item.
QString FirstLinkItemCandidate(const QString& head, const QString& last)
{
    const std::optional<QString> sequence = NextItemSequence(last);
    return sequence ? head + *sequence : QString();
}

namespace {

// A candidate must be unused among the items and among the charge codes alike.
bool codeInUse(const QString& code)
{
    return ItemCodeExists(code) || ChargeCodeExists(code);
}

const QString kNonSerialItems = u"SELECT * FROM Item WHERE Type = '"_s + kNonSerial + u"' AND "_s + kNotLinkItem;

} // namespace

// Gives each non-serial item with a blank LinkCode the code of the link item that points to it.
// Where no such link item exists the field becomes an empty string, and the change time is set all
// the same.
void FillLinkCodesFromLinkItems()
{
    RecordsetPtr rs = openForUpdate(kNonSerialItems);
    for (; !rs->eof(); rs->moveNext()) {
        if (!blank(rs->value(u"LinkCode"_s)))
            continue;
        rs->setValue(u"LinkCode"_s, ItemOfLinkCode(textOf(rs->value(u"Code"_s))));
        rs->setValue(u"ChangeTimeStamp"_s, clock::now());
        rs->update();
    }
}

// Creates a link item for each non-serial item still without one, as a copy under a free code, and
// makes the two refer to each other. Items for which no code can be found are passed over.
void CreateMissingLinkItems()
{
    RecordsetPtr rs = openForUpdate(kNonSerialItems);
    // The condition is never true, so this opens without rows but with all the columns, and serves
    // only for adding.
    RecordsetPtr added = openForUpdate(u"SELECT * FROM Item WHERE 1 = 0"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = textOf(rs->value(u"Code"_s)).trimmed();
        if (code.isEmpty() || !GetItemLinkCode(code).isEmpty())
            continue;
        // The code is cut by position: AB123045 gives AB and 123 for the look-up, and AB123 as the
        // head of the new code.
        const QString last = GetLastItemCodeInSubCategory(*RunState().UpdateConnection, code.left(2), code.mid(2, 3));
        const QString first = FirstLinkItemCandidate(code.left(5), last);
        if (first.isEmpty())
            continue;
        // Starts at the first candidate and uses codeInUse to tell which codes are taken.
        const FreeItemCode free = FindFreeItemCode(first, codeInUse);
        if (!free.found)
            continue;
        const QString& candidate = free.code;

        // The new row copies the source item position by position.
        added->addNew();
        added->field(0).setValue(candidate);
        // Both recordsets select all columns of Item, so equal positions mean the same column.
        // Position 0 already holds the new code, and position 28 gets False instead of the source
        // value, so this depends on the table's column order.
        for (int p = 1; p < added->fieldCount() && p < rs->fieldCount(); ++p)
            added->field(p).setValue(p == 28 ? Variant(false) : rs->field(p).value());
        // These must follow the copy loop, which would otherwise overwrite them with the source
        // item's values.
        added->setValue(u"LinkCode"_s, code);
        added->setValue(u"IsLinkCode"_s, true);
        added->setValue(u"ChangeTimeStamp"_s, clock::now());
        added->setValue(u"ToSyncMaster"_s, false);
        added->update();

        // The source is linked only after the new row has been stored, so it does not name an item
        // that failed to save.
        rs->setValue(u"LinkCode"_s, candidate);
        rs->setValue(u"ChangeTimeStamp"_s, clock::now());
        rs->update();
    }
}

// Does nothing when Parameter has no row or marks this database as a sync slave.
void GiveNonSerialItemsLinkItems()
{
    {
        RecordsetPtr parameter = query(u"SELECT SyncSlave FROM Parameter"_s);
        if (parameter->eof())
            return;
        const Variant slave = parameter->field(0).value();
        if (!slave.isNull() && !slave.isEmpty() && slave.toBool())
            return;
    }
    // Existing link items are matched first; otherwise the next step would see their sources as
    // unlinked and create a second link item for them.
    FillLinkCodesFromLinkItems();
    CreateMissingLinkItems();
}

// Rebuilds OrderNum as VARCHAR(25), copying the values before the old column is dropped.
void RebuildBookingOrderNum()
{
    ExecuteSchemaSql(u"ALTER TABLE Bookings ADD OrderNumRepace VARCHAR(25)"_s);
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM Bookings"_s);
    for (; !rs->eof(); rs->moveNext()) {
        rs->setValue(u"OrderNumRepace"_s, rs->value(u"OrderNum"_s));
        rs->update();
    }
    rs->close();
    ExecuteSchemaSql(u"ALTER TABLE Bookings DROP COLUMN OrderNum"_s);
    RenameColumn(u"Bookings"_s, u"OrderNumRepace"_s, u"OrderNum"_s);
}

// Starts from the link items and writes their code into the source item they name. A source that
// already has a LinkCode is left alone, so when two link items name the same source the first one
// read is kept.
void FillSourceLinkCodes()
{
    RecordsetPtr links = query(u"SELECT Code, LinkCode FROM Item WHERE IsLinkCode = True AND Type = '"_s + kNonSerial +
                               u"' AND LinkCode <> ''"_s);
    for (; !links->eof(); links->moveNext()) {
        RecordsetPtr source = RunState().UpdateConnection->openRecordset(
            forDatabase(kNonSerialItems + u" AND Code = ?"_s), CursorType::Static, LockType::Optimistic,
            {links->field(1).value()});
        if (source->eof() || !blank(source->value(u"LinkCode"_s)))
            continue;
        source->setValue(u"LinkCode"_s, links->field(0).value());
        source->update();
    }
}

// Turns a row of several rain days into rows of one day each. A QTY of 3 becomes 1 and two more
// rows are inserted; a QTY of -2 becomes -1 with one more row.
void SplitRainDayQuantities()
{
    RecordsetPtr rs = openForUpdate(u"SELECT * FROM RainDayHistory WHERE QTY > 1 OR QTY < -1"_s);
    for (; !rs->eof(); rs->moveNext()) {
        // Here 2.5 becomes 2 and 3.5 becomes 4; a QTY of 1.4 becomes 1 and needs no extra row.
        const double rounded = std::nearbyint(rs->value(u"QTY"_s).toDouble());  // halves to even
        // The range is tested before the cast, because converting a double that does not fit has
        // no defined result.
        if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
            throw Error(err::Overflow, u"Overflow"_s);
        const auto q = static_cast<std::int16_t>(rounded);
        const std::int32_t s = q >= 0 ? 1 : -1;
        rs->setValue(u"QTY"_s, s);
        rs->update();
        const Variant notes = rs->value(u"Notes"_s);
        // Counting starts at 1 because the original row already stands for the first day.
        for (int i = 1; i < std::abs(int(q)); ++i)
            exec(u"INSERT INTO RainDayHistory (RDDate, BookingNumber, ClientCode, GroupNumber, Notes, QTY) "
                 "VALUES (?, ?, ?, ?, ?, ?)"_s,
                 {rs->value(u"RDDate"_s), rs->value(u"BookingNumber"_s), rs->value(u"ClientCode"_s),
                  rs->value(u"GroupNumber"_s), textOf(notes), s});
    }
}

// Carries the monthly billing mark from a source item to its link item, with null counting as
// False. Link items have a LinkCode too and are read as well, but the condition on IsLinkCode
// keeps their mark from being written back to the source.
void CopyMonthlyBillingToLinkItems()
{
    RecordsetPtr rs = query(u"SELECT LinkCode, MonthlyBilledItem FROM Item WHERE Type = '"_s + kNonSerial +
                            u"' AND LinkCode <> ''"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const Variant mark = rs->field(1).value();
        exec(u"UPDATE Item SET MonthlyBilledItem = ? WHERE Code = ? AND IsLinkCode = True"_s,
             {mark.isNull() || mark.isEmpty() ? false : mark.toBool(), rs->field(0).value()});
    }
}

void SetMonthlyBillingFromRegistry()
{
    // A missing value reads as "0"; only the exact text True turns the setting on.
    RegistryValue value;
    const bool on = RegistryStore(HKEY_CURRENT_USER).queryValue(u"Software\\Quellbay"_s, u"MonthlyBilling"_s, value) ==
                        ERROR_SUCCESS &&
                    value.type == REG_SZ && value.text == u"True"_s;
    // Without a condition this sets the value in every row of Parameter, and it writes False as
    // well as True.
    exec(u"UPDATE Parameter SET UseMonthlyBilling = ?"_s, {on});
}

} // namespace qb::dbpatch
