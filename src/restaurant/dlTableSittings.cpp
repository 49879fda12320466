/*
 * Reads the sittings that have open orders into objects and writes one sitting back. Reading walks
 * a shaped recordset, with a parent row for each sitting and a chapter for its bills. Saving runs
 * its checks and then its writes inside one database transaction, with a snapshot to restore the
 * objects on failure. The State of a sitting or bill steers the writes: 0 is inserted, 2 is
 * updated, and 1 means it matches its stored row.
 */
#include "restaurant/dlTableSittings.h"

#include "restaurant/OrderWriteChecks.h"
#include "restaurant/SittingSnapshot.h"

#include "transactions/CollectionIndex.h"
#include "transactions/TransactionSnapshot.h"
#include "transactions/dlTransactions.h"
#include "transactions/modPOS.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ShapeRecordset.h"

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The parent query takes sittings with an open order, and DISTINCT keeps a sitting with two open
// orders to one row. The appended query repeats that condition only to choose the sittings, then
// returns all their links, so a settled bill still appears beside an open one. RELATE joins the
// two on the sitting's Id.
const QString kActiveSittings =
    u"SHAPE {"_s
    u"SELECT DISTINCT ts.* "_s
    u"FROM ((TableSittings ts "_s
    u"INNER JOIN TableSittingTransactions tst ON ts.Id = tst.TableSittingId) "_s
    u"INNER JOIN TransactionHeader th ON th.Id = tst.TransactionId) "_s
    u"WHERE th.Status = True "_s
    u"ORDER BY ts.Id"_s
    u"} AS TableSittings "_s
    u"APPEND ({"_s
    u"SELECT tst.* "_s
    u"FROM TableSittingTransactions tst "_s
    u"WHERE tst.TableSittingId IN ("_s
    u"SELECT DISTINCT ts.Id "_s
    u"FROM ((TableSittings ts "_s
    u"INNER JOIN TableSittingTransactions tst ON ts.Id = tst.TableSittingId) "_s
    u"INNER JOIN TransactionHeader th ON th.Id = tst.TransactionId) "_s
    u"WHERE Status = True) "_s
    u"ORDER BY tst.TransactionId"_s
    u"} AS TableTransactions RELATE Id TO TableSittingId)"_s;

std::int32_t number(db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"LONG"_s).toInt32();
}

void ReadTableTransactions(clsTableSitting& sitting, db::Recordset& links)
{
    dlTransactions orders;
    for (; !links.eof(); links.moveNext()) {
        auto bill = std::make_shared<clsTableTransaction>();
        bill->setTransaction(orders.FindTransaction(number(links, u"TransactionId"_s)));
        bill->setDescription(NzTyped(links.value(u"Description"_s), u"STRING"_s).toString());
        sitting.TableTransactions().AddLine(bill);
        // Set after the other setters and AddLine, so the bill ends as stored whatever they do to
        // its state. The next save then writes no link for it unless it changes.
        bill->setState(1);
    }
}

TableSittingPtr ReadTableSitting(const db::ShapeRecordset& shape, db::Recordset& row)
{
    auto sitting = std::make_shared<clsTableSitting>();
    sitting->setId(number(row, u"Id"_s));
    sitting->setNumberOfPersons(static_cast<std::int16_t>(number(row, u"NumberOfPersons"_s)));
    sitting->setTableNumber(static_cast<std::int16_t>(number(row, u"TableNumber"_s)));
    // The chapter holds the links of the row the shape stands on, so it must be read before the
    // caller moves to the next sitting.
    ReadTableTransactions(*sitting, *shape.chapter(u"TableTransactions"_s));
    sitting->setState(1);
    return sitting;
}

// Another sitting at that table with an open order; read under the write lock of the save.
bool TableHeldByOther(const clsTableSitting& sitting)
{
    // The sitting's own Id is left out, otherwise its own open orders would make its table look
    // taken.
    return CompanyRowExists(u"SELECT ts.Id FROM ((TableSittings ts "_s
                            u"INNER JOIN TableSittingTransactions tst ON ts.Id = tst.TableSittingId) "_s
                            u"INNER JOIN TransactionHeader th ON th.Id = tst.TransactionId) "_s
                            u"WHERE th.Status = True AND ts.TableNumber = "_s +
                            SqlNumber(std::int32_t{sitting.TableNumber()}) + u" AND ts.Id <> "_s +
                            SqlNumber(sitting.Id()));
}

// A stored sitting whose row names another table is being moved.
bool IsMoved(const clsTableSitting& sitting)
{
    // A new sitting has no table yet, so it counts as moved and its table gets checked.
    if (sitting.State() == 0)
        return true;
    if (sitting.State() != 2)
        return false;
    // The comparison is with the stored row. If the row says table 5 and the object says 7, no row
    // has both this Id and table 7, and the sitting counts as moved. A row that no longer exists
    // gives the same answer.
    return !CompanyRowExists(u"SELECT Id FROM TableSittings WHERE Id = "_s + SqlNumber(sitting.Id()) +
                             u" AND TableNumber = "_s + SqlNumber(std::int32_t{sitting.TableNumber()}));
}

void InsertTableSitting(clsTableSitting& sitting)
{
    // The condition is never true, so the recordset opens with the table's columns and no rows,
    // ready for one to be added.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TableSittings WHERE True = False"_s,
                                                     db::CursorType::Static, db::LockType::Optimistic);
    rs->addNew();
    rs->setValue(u"NumberOfPersons"_s, sitting.NumberOfPersons());
    rs->setValue(u"TableNumber"_s, sitting.TableNumber());
    rs->update();
    // The database assigns the Id when the row is stored, so it is read after update and before
    // close.
    const std::int32_t id = rs->value(u"Id"_s).toInt32();
    rs->close();
    sitting.setId(id);
}

void UpdateTableSitting(const clsTableSitting& sitting)
{
    ExecuteCompanySql(u"UPDATE TableSittings "_s
                      u"SET NumberOfPersons = "_s +
                      SqlNumber(std::int32_t{sitting.NumberOfPersons()}) + u", "_s + u"TableNumber = "_s +
                      SqlNumber(std::int32_t{sitting.TableNumber()}) + u" "_s + u"WHERE Id = "_s +
                      SqlNumber(sitting.Id()));
}

void InsertTableTransaction(const clsTableTransaction& bill, const clsTableSitting& sitting)
{
    // Both Ids go into the link row, so the sitting and the order must already have been stored.
    ExecuteCompanySql(u"INSERT INTO TableSittingTransactions"_s
                      u"(TableSittingId, TransactionId, Description) "_s
                      u"VALUES("_s +
                      SqlNumber(sitting.Id()) + u", "_s + SqlNumber(bill.Transaction()->Id()) + u", "_s +
                      SqlString(bill.Description()) + u")"_s);
}

void UpdateTableTransaction(const clsTableTransaction& bill, const clsTableSitting& sitting)
{
    // The pair of sitting and order Ids finds the link; only the description changes.
    ExecuteCompanySql(u"UPDATE TableSittingTransactions SET "_s
                      u"Description = "_s +
                      SqlString(bill.Description()) + u" "_s + u"WHERE TableSittingId = "_s +
                      SqlNumber(sitting.Id()) + u" "_s + u"AND TransactionId = "_s +
                      SqlNumber(bill.Transaction()->Id()));
}

// Every order the save would write must still stand as this workstation read it, in an open shift.
void RequireOrdersWritable(const clsTableSitting& sitting)
{
    // This pass covers every bill before the first write, so a refusal on the last order comes
    // before any order is saved.
    for (const TableTransactionPtr& bill : sitting.TableTransactions()) {
        const TransactionPtr& order = bill->Transaction();
        // A bill with no order, or with nothing to write, is skipped here. SaveTableTransactions
        // raises the error for the missing order.
        if (!order || !OrderWriteChecks::HasWrites(*order))
            continue;
        OrderWriteChecks::RequireAsHeld(*order);
        OrderWriteChecks::RequireOpenShift(order->ShiftNumber());
    }
}

void SaveTableTransactions(clsTableSitting& sitting)
{
    for (const TableTransactionPtr& bill : sitting.TableTransactions()) {
        const TableSittingPtr owner = bill->TableSitting();
        if (!bill->Transaction() || !owner)
            throw objectVariableNotSet();
        // The order is saved whatever the bill's state, and before the link, because the link
        // stores the order's Id.
        SavePOSTransaction(*bill->Transaction());
        if (bill->State() == 0)
            InsertTableTransaction(*bill, *owner);
        else if (bill->State() == 2)
            UpdateTableTransaction(*bill, *owner);
    }
}

} // namespace

TableNotFreeError::TableNotFreeError() : Error(err::AdoFail, u"Select an open table for the transfer."_s) {}

std::shared_ptr<collTableSittings> dlTableSittings::FindActiveTableSittings()
{
    if (!CompanyConnection())
        throw db::objectClosed();
    // Left empty unless the SQL Server mode is 1, when the Jet text of the shape's queries is
    // translated first.
    std::function<QString(const QString&)> rewrite;
    if (SqlServerMode() == 1)
        rewrite = [](const QString& sql) { return TranslateJetSql(sql); };
    const db::ShapeRecordsetPtr shape = db::openShapeRecordset(CompanyConnection(), kActiveSittings, rewrite);
    auto sittings = std::make_shared<collTableSittings>();
    db::Recordset& rows = shape->parent();
    for (; !rows.eof(); rows.moveNext())
        sittings->AddLine(ReadTableSitting(*shape, rows));
    rows.close();
    return sittings;
}

void dlTableSittings::SaveTableSitting(clsTableSitting& pobjTableSitting)
{
    if (!CompanyConnection())
        throw db::objectClosed();
    // Taken before anything is changed, because the save alters the objects as it goes, for
    // example by giving a new sitting its Id.
    SittingSnapshot before(pobjTableSitting);
    try {
        db::TransactionGuard guard(CompanyConnection());
        // Both checks run inside the transaction, so the table can't be taken between check and
        // write. A sitting that stays at its table skips the second query.
        if (IsMoved(pobjTableSitting) && TableHeldByOther(pobjTableSitting))
            throw TableNotFreeError();
        RequireOrdersWritable(pobjTableSitting);
        // The sitting goes first: the links written by SaveTableTransactions need its Id.
        if (pobjTableSitting.State() == 0)
            InsertTableSitting(pobjTableSitting);
        else if (pobjTableSitting.State() == 2)
            UpdateTableSitting(pobjTableSitting);
        SaveTableTransactions(pobjTableSitting);
        guard.commit();
    } catch (...) {
        // The guard has already gone out of scope without a commit when this runs, so the database
        // is rolled back before the objects are restored.
        before.restore();
        throw;
    }
    // States change only after the commit. A failed save therefore keeps its 0 and 2 marks, and a
    // retry writes the same things again.
    for (const TableTransactionPtr& bill : pobjTableSitting.TableTransactions())
        bill->setState(1);
    pobjTableSitting.setState(1);
}

} // namespace qb
