#include "branches/SyncCustomers.h"

#include "branches/RowCopy.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

SyncSide otherSide(SyncSide side) { return side == SyncSide::Company ? SyncSide::Sync : SyncSide::Company; }

bool truth(const Variant& v) { return NzTyped(v, NzType::Boolean).toBool(); }

QString text(const Variant& v) { return NzTyped(v, NzType::String).toString(); }

void copyAll(db::Recordset& from, db::Recordset& to)
{
    for (int i = 0; i < from.fieldCount(); ++i)
        to.field(i).setValue(from.field(i).value());
}

// The first row of the customer onto the target's first; without a source row the target's
// stays as it is.
void copyFirstRow(SyncSide from, const QString& table, const QString& key, const QString& number)
{
    const QString select = u"SELECT * FROM "_s + table + u" WHERE "_s + KeyText(key, number);
    const db::RecordsetPtr source = OpenSideRecordset(from, select);
    if (!source->eof()) {
        const db::RecordsetPtr target = OpenSideRecordset(otherSide(from), select);
        if (target->eof())
            target->addNew();
        copyAll(*source, *target);
        target->update();
        target->close();
    }
    source->close();
}

// Each person of the customer onto the target's person with the same identity number; a person
// without one, or sharing it with another person of the customer, by its own ID instead, so that
// such persons do not all land on one row. A person found by neither is added.
void copyPersons(SyncSide from, const QString& number)
{
    const QString customer = u"SELECT * FROM Persons WHERE "_s + KeyText(u"CustCode"_s, number);
    QSet<QString> seen;
    QSet<QString> repeated;
    {
        const db::RecordsetPtr all = OpenSideRecordset(from, customer);
        for (; !all->eof(); all->moveNext()) {
            const QString id = text(all->value(u"IdNumber"_s)).trimmed();
            if (!id.isEmpty() && seen.contains(id))
                repeated.insert(id);
            seen.insert(id);
        }
        all->close();
    }
    const db::RecordsetPtr source = OpenSideRecordset(from, customer);
    for (; !source->eof(); source->moveNext()) {
        const QString idNumber = text(source->value(u"IdNumber"_s)).trimmed();
        QStringList keys;
        if (!idNumber.isEmpty() && !repeated.contains(idNumber))
            keys << KeyText(u"IdNumber"_s, source->value(u"IdNumber"_s));
        // Also when the number was filled in since the person was last copied.
        keys << KeyText(u"ID"_s, source->value(u"ID"_s));
        db::RecordsetPtr target;
        for (const QString& key : keys) {
            target = OpenSideRecordset(otherSide(from), customer + u" AND "_s + key);
            if (!target->eof())
                break;
            target->close();
            target.reset();
        }
        if (!target) {
            target = OpenSideRecordset(otherSide(from), u"SELECT * FROM Persons WHERE True = False"_s);
            target->addNew();
        }
        copyAll(*source, *target);
        target->update();
        target->close();
    }
    source->close();
}

// Every line of the customer's settlement discount scale onto the target's line that starts at
// the same day, added when the target has none; a line only the target has stays.
void copyDiscountScale(SyncSide from, const QString& number)
{
    const QString customer = u"SELECT * FROM CustomerSettlementDiscount WHERE "_s + KeyText(u"CustCode"_s, number);
    const db::RecordsetPtr source = OpenSideRecordset(from, customer);
    for (; !source->eof(); source->moveNext()) {
        const Variant daysFrom = source->value(u"DaysFrom"_s);
        const db::RecordsetPtr target = OpenSideRecordset(
            otherSide(from), customer + (daysFrom.isNull() ? u" AND DaysFrom IS NULL"_s : u" AND DaysFrom = "_s + SqlNumber(daysFrom)));
        if (target->eof())
            target->addNew();
        copyAll(*source, *target);
        target->update();
        target->close();
    }
    source->close();
}

void copyRelated(SyncSide from, const QString& number)
{
    copyFirstRow(from, u"CustomerDetails"_s, u"CustCode"_s, number);
    copyFirstRow(from, u"CorporateCustomer"_s, u"ClientCode"_s, number);
    copyFirstRow(from, u"CustomerMonthlyBillingDetails"_s, u"[Number]"_s, number);
    copyFirstRow(from, u"CustomerTaxRef"_s, u"[Number]"_s, number);
    copyPersons(from, number);
    copyDiscountScale(from, number);
}

// The customer row onto the target's, its change mark cleared there. Head office's copy is
// stamped with the time of sending: the local time of the change may be older than another
// branch's last run, which would then never take the change.
void copyCustomer(db::Recordset& source, SyncSide to, const QString& number)
{
    const int mark = ColumnOrdinal(source, u"ToSyncMaster"_s);
    const int stamp = to == SyncSide::Sync ? ColumnOrdinal(source, u"ChangeTimeStamp"_s) : -1;
    const db::RecordsetPtr row =
        OpenSideRecordset(to, u"SELECT * FROM CustomerMaster WHERE "_s + KeyText(u"[Number]"_s, number));
    if (row->eof())
        row->addNew();
    for (int i = 0; i < source.fieldCount(); ++i)
        row->field(i).setValue(i == mark ? Variant(false) : i == stamp ? Variant(clock::now()) : source.field(i).value());
    row->update();
    row->close();
}

bool travels(db::Recordset& rs) { return truth(rs.value(u"ToPastel"_s)) && truth(rs.value(u"UpdatePastel"_s)); }

} // namespace

void SyncCustomersIn(const SyncRunState& state)
{
    const QString branch = SqlNumber(state.Branch);
    const QString flaggedHere = u"(Branch = "_s + branch + u" AND ToSyncMaster = True)"_s;
    QString others = u"Branch <> "_s + branch;
    if (!state.FirstSync)
        others = u"ChangeTimeStamp >= #"_s + DateToText(state.LastSyncStamp, false) + u" "_s +
                 TimeText(state.LastSyncStamp) + u"# AND "_s + others;
    const db::RecordsetPtr source = OpenSideRecordset(
        SyncSide::Sync, u"SELECT * FROM CustomerMaster WHERE ("_s + others + u") OR "_s + flaggedHere);
    db::Connection& company = SideConnection(SyncSide::Company);
    for (; !source->eof(); source->moveNext()) {
        // One not kept in the package both ways keeps its central flag for a later run.
        if (!travels(*source))
            continue;
        const QString number = text(source->value(u"Number"_s));
        {
            db::TransactionGuard guard(company);
            copyCustomer(*source, SyncSide::Company, number);
            copyRelated(SyncSide::Sync, number);
            guard.commit();
        }
        // Only once the customer is whole here: a run ended before takes it again.
        if (NzTyped(source->value(u"Branch"_s), NzType::Integer).toInt32() == state.Branch) {
            source->setValue(u"ToSyncMaster"_s, false);
            source->update();
        }
    }
    source->close();
}

void SyncCustomersOut(SyncRunState& state)
{
    state.CustomersSent = false;
    // A snapshot: the marks are cleared in the same table as the rows are read.
    const db::RecordsetPtr source = OpenCompanyRecordset(
        u"SELECT * FROM CustomerMaster WHERE ToPastel = True AND UpdatePastel = True AND ToSyncMaster = True"_s,
        db::CursorType::Static, db::LockType::ReadOnly, adCmdText);
    db::Connection& central = SideConnection(SyncSide::Sync);
    for (; !source->eof(); source->moveNext()) {
        const QString number = text(source->value(u"Number"_s));
        {
            db::TransactionGuard guard(central);
            copyCustomer(*source, SyncSide::Sync, number);
            copyRelated(SyncSide::Company, number);
            guard.commit();
        }
        // Only now is the customer sent: a run ended before this sends it again, onto the same rows.
        ExecuteCompanySql(u"UPDATE CustomerMaster SET ToSyncMaster = False WHERE "_s + KeyText(u"[Number]"_s, number));
        state.CustomersSent = true;
    }
    source->close();
}

} // namespace qb
