/*
 * Exchanges branch transfers with the central database in two directions. Going out, each marked
 * company row is passed by its Status and the branch's role to send, reportCompletion or
 * reportCancellation, which write the central copy and its work order in a sync transaction; the
 * loop then saves the company row. Coming in, each selected central row goes to receive or
 * updateSendingCopy, which write the company copy first. The ID fields that tie the copies
 * together also show how far an earlier run came, so the order of the saves matters.
 */
#include "branches/SyncBranchTransfers.h"

#include "branches/RowCopy.h"
#include "branches/SyncTransferCheck.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <set>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString OnTransfer = u"On Transfer"_s;
const QString Completed = u"Completed"_s;
const QString Cancelled = u"Cancelled"_s;

// An identifier or work-order number; null counts as 0.
std::int32_t number(const Variant& v) { return NzTyped(v, NzType::Integer).toInt32(); }
std::int32_t number(db::Recordset& rs, const QString& column) { return number(rs.value(column)); }

bool truth(const Variant& v) { return NzTyped(v, NzType::Boolean).toBool(); }

// The transfer's columns by position, ID (0) never; the named ones are left as the target has
// them.
void copyTransfer(db::Recordset& from, db::Recordset& to, const std::set<QString>& leave = {})
{
    // Positions are looked up in the source row and used on both rows, so the two tables must
    // agree in column order. Nothing is saved here; the caller calls update.
    std::set<int> skipped;
    for (const QString& column : leave)
        skipped.insert(ColumnOrdinal(from, column));
    for (int i = 1; i < from.fieldCount(); ++i)
        if (!skipped.contains(i))
            to.field(i).setValue(from.field(i).value());
}

// The extra text narrows the lookup. With number 0 and "True = False" it matches nothing and gives
// an empty recordset to add a work order to.
db::RecordsetPtr workOrder(SyncSide side, std::int32_t woNumber, const QString& more = {})
{
    return OpenSideRecordset(side, u"SELECT * FROM WorkOrderHeader WHERE [Number] = "_s + SqlNumber(woNumber) + more);
}

// The work order onto another, Number (0) left to the target.
void copyWorkOrder(db::Recordset& from, db::Recordset& to)
{
    for (int i = 1; i < from.fieldCount(); ++i)
        to.field(i).setValue(from.field(i).value());
    // Saved here, unlike in copyTransfer: callers that add a work order read its new Number
    // straight afterwards.
    to.update();
}

// The company copy that agrees with the central row on the transfer's identity.
QString identity(db::Recordset& central)
{
    // In SQL a comparison with null is never true, so a missing date needs IS NULL to find its
    // row.
    const Variant date = central.value(u"TransferDate"_s);
    return u" AND TransferSyncID = "_s + SqlNumber(number(central, u"TransferSyncID"_s)) + u" AND TransferDate "_s +
           (date.isNull() ? u"IS NULL"_s : u"= "_s + SqlDate(date.toDate())) + u" AND "_s +
           KeyText(u"ItemCode"_s, central.value(u"ItemCode"_s)) + u" AND BranchFrom = "_s +
           SqlNumber(number(central, u"BranchFrom"_s)) + u" AND BranchTo = "_s + SqlNumber(number(central, u"BranchTo"_s));
}

// The ID alone is not enough: the row must also agree on sync ID, date, item and branches, so an
// unrelated transfer that has the same ID is not overwritten.
db::RecordsetPtr companyCopy(db::Recordset& central, std::int32_t id)
{
    return OpenSideRecordset(SyncSide::Company,
                             u"SELECT * FROM TransferHistory WHERE ID = "_s + SqlNumber(id) + identity(central));
}

// --- Out ---

// The receiving side's numbers of the central copy stay while the sending copy has not learnt
// them yet, so that the receiving branch keeps finding its copy.
std::set<QString> receivingNumbersToKeep(db::Recordset& sending)
{
    // With WONumberTo 0 in the sending copy and 57 in the central one, the 57 stays; once the
    // sending copy has learnt 57, the column is copied like the others.
    std::set<QString> keep;
    for (const QString& column : {u"TransferToID"_s, u"WONumberTo"_s})
        if (number(sending, column) == 0)
            keep.insert(column);
    return keep;
}

// Writes a new transfer or a later change to the central copy. The fields set on the sending row
// stay unsaved until the calling loop updates it after the central commit. If the run ends in
// between, the stored TransferFromID is still 0, and the next run takes the transfer as new and
// finds the central copy again.
void send(db::Recordset& a, SyncRunState& state)
{
    const Variant fromId = a.value(u"TransferFromID"_s);
    // Read without number(), which would turn null into 0: only a stored 0 means new, a null does
    // not.
    const bool isNew = !fromId.isNull() && fromId.toInt32() == 0;
    const std::int32_t woNumber = number(a, u"WONumber"_s);
    const bool carriesWorkOrder = isNew && woNumber != 0;
    const std::int32_t id = number(a, u"ID"_s);

    db::TransactionGuard guard(SideConnection(SyncSide::Sync));
    // A new transfer's central copy made by a run that ended before the sending copy was saved
    // is found by the sending branch and ID, and used again.
    const db::RecordsetPtr s = OpenSideRecordset(
        SyncSide::Sync, isNew ? u"SELECT * FROM TransferHistory WHERE BranchFrom = "_s + SqlNumber(number(a, u"BranchFrom"_s)) +
                                    u" AND TransferFromID = "_s + SqlNumber(id)
                              : u"SELECT * FROM TransferHistory WHERE ID = "_s + SqlNumber(number(a, u"TransferSyncID"_s)));
    const bool existing = !s->eof();
    // Must be read before copyTransfer puts the sending copy's WONumberSync over it. It leads to
    // the work order an ended run already added, so that no second one is made.
    const std::int32_t earlierWorkOrder = existing ? number(*s, u"WONumberSync"_s) : 0;
    std::set<QString> leave;
    if (existing)
        leave = receivingNumbersToKeep(a);
    if (!existing)
        s->addNew();
    if (!isNew)
        leave.insert(u"TransferFromID"_s);
    copyTransfer(a, *s, leave);
    if (isNew)
        s->setValue(u"TransferFromID"_s, id);
    if (carriesWorkOrder) {
        s->setValue(u"WONumberFrom"_s, woNumber);
        a.setValue(u"WONumberFrom"_s, woNumber);
    }
    if (!isNew) {
        // Stamped with the time of sending, not of the change: the receiving branch may have
        // run since the change was made, and would never take it in.
        s->setValue(u"ChangeTimeStamp"_s, clock::now());
        s->setValue(u"ToSyncMaster"_s, false);
    }
    // Saved before the work order and the links are written: TransferSyncID below takes the ID the
    // central row has after this save.
    s->update();
    if (isNew) {
        if (carriesWorkOrder) {
            const db::RecordsetPtr own = workOrder(SyncSide::Company, woNumber);
            if (!own->eof()) {
                db::RecordsetPtr v;
                if (earlierWorkOrder > 0) {
                    v = workOrder(SyncSide::Sync, earlierWorkOrder);
                    // The recorded work order no longer exists, so a new one is added instead.
                    if (v->eof()) {
                        v->close();
                        v.reset();
                    }
                }
                if (!v) {
                    v = workOrder(SyncSide::Sync, 0, u" AND True = False"_s);
                    v->addNew();
                }
                copyWorkOrder(*own, *v);
                // Each database numbers its own work orders. With order 12 in the branch and 340
                // here, the central copy ends with WONumberFrom 12, WONumberSync 340 and WONumber
                // 340, while the sending copy keeps WONumber 12 and learns WONumberSync 340.
                const Variant central = v->value(u"Number"_s);
                v->close();
                s->setValue(u"WONumberSync"_s, central);
                s->setValue(u"WONumber"_s, central);
                a.setValue(u"WONumberSync"_s, central);
            }
            own->close();
        }
        s->setValue(u"TransferSyncID"_s, s->value(u"ID"_s));
        s->setValue(u"ChangeTimeStamp"_s, clock::now());
        s->setValue(u"ToSyncMaster"_s, false);
        s->update();
        a.setValue(u"TransferFromID"_s, id);
        a.setValue(u"TransferSyncID"_s, s->value(u"ID"_s));
        state.TransfersSent = true;
    }
    s->close();
    guard.commit();
    a.setValue(u"ToSyncMaster"_s, false);
}

// Brings a completed transfer, and the receiving branch's work order, to the central copy. When no
// central copy exists nothing is written there, yet the mark is still cleared.
void reportCompletion(db::Recordset& a, SyncRunState& state)
{
    const std::int32_t syncId = number(a, u"TransferSyncID"_s);
    // All three copies must be known. Otherwise the row is left untouched and its mark brings it
    // up again at the next run.
    if (number(a, u"TransferFromID"_s) <= 0 || syncId <= 0 || number(a, u"TransferToID"_s) <= 0)
        return;
    db::TransactionGuard guard(SideConnection(SyncSide::Sync));
    const db::RecordsetPtr s = OpenSideRecordset(SyncSide::Sync, u"SELECT * FROM TransferHistory WHERE ID = "_s + SqlNumber(syncId));
    if (!s->eof()) {
        // WONumber stays because the central row holds the central order's number there, not the
        // branch's.
        copyTransfer(a, *s, {u"WONumber"_s});
        const std::int32_t woSync = number(a, u"WONumberSync"_s);
        const std::int32_t woTo = number(a, u"WONumberTo"_s);
        if (woSync > 0 && woTo > 0) {
            const db::RecordsetPtr own = workOrder(SyncSide::Company, woTo);
            if (!own->eof()) {
                const db::RecordsetPtr central = workOrder(SyncSide::Sync, woSync);
                if (!central->eof())
                    copyWorkOrder(*own, *central);
                central->close();
            }
            own->close();
        }
        s->setValue(u"ChangeTimeStamp"_s, clock::now());
        s->setValue(u"ToSyncMaster"_s, false);
        s->update();
        state.TransfersSent = true;
    }
    s->close();
    guard.commit();
    a.setValue(u"ToSyncMaster"_s, false);
}

void reportCancellation(db::Recordset& a, SyncRunState& state)
{
    // Only the sending link is required: a transfer can be cancelled before the receiving branch
    // has taken it in, while TransferToID is still 0. One that was never sent keeps its mark.
    if (number(a, u"TransferFromID"_s) <= 0)
        return;
    db::TransactionGuard guard(SideConnection(SyncSide::Sync));
    const db::RecordsetPtr s = OpenSideRecordset(
        SyncSide::Sync, u"SELECT * FROM TransferHistory WHERE ID = "_s + SqlNumber(number(a, u"TransferSyncID"_s)));
    if (!s->eof()) {
        std::set<QString> leave = receivingNumbersToKeep(a);
        leave.insert(u"WONumber"_s);
        copyTransfer(a, *s, leave);
        s->setValue(u"ChangeTimeStamp"_s, clock::now());
        s->setValue(u"ToSyncMaster"_s, false);
        s->update();
        state.TransfersSent = true;
    }
    s->close();
    guard.commit();
    // Also without a central copy: there is nothing left to tell.
    a.setValue(u"ToSyncMaster"_s, false);
}

// --- In ---

void receive(db::Recordset& s, SyncRun& run)
{
    // The receiving copy is looked for by the ID the central row names, then by a row that names
    // itself, and only then added. The company side is committed before the central row is told
    // the ID.
    db::RecordsetPtr c = companyCopy(s, number(s, u"TransferToID"_s));
    bool added = c->eof();
    if (added) {
        // A receiving copy saved by a run that ended before the central copy learnt its ID: it
        // names itself as the receiving copy (a sending copy in this database never does).
        c->close();
        c = OpenSideRecordset(SyncSide::Company, u"SELECT * FROM TransferHistory WHERE TransferToID = ID"_s + identity(s));
        added = c->eof();
    }
    // If the central row has TransferToID 0 and the second search finds copy 81, this is false and
    // 81 is written to the central row at the end. A copy found by the first search needs no
    // central write.
    const bool centralKnowsIt = !added && number(*c, u"ID"_s) == number(s, u"TransferToID"_s);
    std::int32_t receivingId = 0;
    std::int32_t receivingWorkOrder = 0;
    {
        db::TransactionGuard guard(SideConnection(SyncSide::Company));
        if (added) {
            c->addNew();
            copyTransfer(s, *c);
            // Saved first so that the row's own ID can be read and stored in TransferToID below.
            c->update();
            const std::int32_t woSync = number(s, u"WONumberSync"_s);
            if (woSync > 0) {
                const db::RecordsetPtr central = workOrder(SyncSide::Sync, woSync);
                if (!central->eof()) {
                    const db::RecordsetPtr w = workOrder(SyncSide::Company, 0, u" AND True = False"_s);
                    w->addNew();
                    copyWorkOrder(*central, *w);
                    receivingWorkOrder = number(*w, u"Number"_s);
                    w->close();
                    // Central order 340 added here as 25 gives WONumberTo and WONumber 25;
                    // WONumberSync stays 340.
                    c->setValue(u"WONumberTo"_s, receivingWorkOrder);
                    c->setValue(u"WONumber"_s, receivingWorkOrder);
                }
                central->close();
            }
            receivingId = number(*c, u"ID"_s);
            c->setValue(u"TransferToID"_s, receivingId);
            // The copied mark is cleared, or the next outgoing run could take this row for a
            // change of the branch.
            c->setValue(u"ToSyncMaster"_s, false);
            c->update();
        } else {
            receivingId = number(*c, u"ID"_s);
            receivingWorkOrder = number(*c, u"WONumberTo"_s);
            // A receiving copy with a change still unsent is left alone; the change goes out first.
            if (!truth(c->value(u"ToSyncMaster"_s))) {
                // The receiving side's own numbers stay its own.
                copyTransfer(s, *c, {u"WONumber"_s, u"TransferToID"_s, u"WONumberTo"_s});
                c->update();
                const std::int32_t woSync = number(s, u"WONumberSync"_s);
                if (woSync > 0 && receivingWorkOrder > 0) {
                    const db::RecordsetPtr central = workOrder(SyncSide::Sync, woSync);
                    if (!central->eof()) {
                        // A work order whose Status has moved on from New keeps its contents; the
                        // transfer row is updated all the same.
                        const db::RecordsetPtr own = workOrder(SyncSide::Company, receivingWorkOrder, u" AND Status = 'New'"_s);
                        if (!own->eof())
                            copyWorkOrder(*central, *own);
                        own->close();
                    }
                    central->close();
                }
                c->setValue(u"ToSyncMaster"_s, false);
                c->update();
            }
        }
        c->close();
        guard.commit();
    }
    if (centralKnowsIt)
        return;
    // Only once the receiving copy is saved does the central copy name it.
    db::TransactionGuard guard(SideConnection(SyncSide::Sync));
    if (receivingWorkOrder > 0)
        s.setValue(u"WONumberTo"_s, receivingWorkOrder);
    s.setValue(u"TransferToID"_s, receivingId);
    // The new stamp brings the row into the sending branch's next selection, where
    // updateSendingCopy takes over the receiving numbers.
    s.setValue(u"ChangeTimeStamp"_s, clock::now());
    s.update();
    run.FlagOtherBranches(run.State().Branch, SyncKindColumn(SyncKind::BranchTransfer));
    guard.commit();
}

// Writes to the company database only. Unlike receive, it does not add a copy when none is found.
void updateSendingCopy(db::Recordset& s)
{
    const db::RecordsetPtr c = companyCopy(s, number(s, u"TransferFromID"_s));
    if (c->eof() || truth(c->value(u"ToSyncMaster"_s))) {
        c->close();
        return;
    }
    db::TransactionGuard guard(SideConnection(SyncSide::Company));
    copyTransfer(s, *c, {u"WONumber"_s});
    c->update();
    const std::int32_t woSync = number(s, u"WONumberSync"_s);
    if (woSync > 0) {
        const db::RecordsetPtr central = workOrder(SyncSide::Sync, woSync);
        if (!central->eof()) {
            // WONumberFrom is the order's number in this database. Its Status is not asked here,
            // so the central contents replace the order whatever its state.
            const db::RecordsetPtr own = workOrder(SyncSide::Company, number(s, u"WONumberFrom"_s));
            if (!own->eof())
                copyWorkOrder(*central, *own);
            own->close();
        }
        central->close();
    }
    c->setValue(u"ToSyncMaster"_s, false);
    c->update();
    c->close();
    guard.commit();
}

} // namespace

void SyncBranchTransfersIn(SyncRun& run)
{
    const std::int32_t branch = run.State().Branch;
    const db::RecordsetPtr selection = OpenSyncTransferSelection(run.State().LastSyncStamp);
    for (; !selection->eof(); selection->moveNext()) {
        // Tested first, so a row naming this branch on both ends is only received. Rows of other
        // branches are passed over.
        if (number(*selection, u"BranchTo"_s) == branch)
            receive(*selection, run);
        else if (number(*selection, u"BranchFrom"_s) == branch)
            updateSendingCopy(*selection);
    }
    selection->close();
}

void SyncBranchTransfersOut(SyncRunState& state)
{
    // Reset so that the flag tells of this run alone.
    state.TransfersSent = false;
    const db::RecordsetPtr source = OpenSideRecordset(SyncSide::Company, u"SELECT * FROM TransferHistory WHERE ToSyncMaster = True"_s);
    for (; !source->eof(); source->moveNext()) {
        // Compared as stored, letter case included.
        const QString status = NzTyped(source->value(u"Status"_s), NzType::String).toString();
        // Status and role must fit together: a Completed row the branch itself sent reaches the
        // last case and stays marked.
        const bool sends = number(*source, u"BranchFrom"_s) == state.Branch;
        if (status == OnTransfer && sends)
            send(*source, state);
        else if (status == Completed && number(*source, u"BranchTo"_s) == state.Branch)
            reportCompletion(*source, state);
        else if (status == Cancelled && sends)
            reportCancellation(*source, state);
        else
            continue;
        // After the central writes: a run ended before this sends the row again.
        source->update();
    }
    source->close();
}

} // namespace qb
