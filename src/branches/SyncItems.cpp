/*
 * Copies item rows between the two databases by column position, one transaction per item on the
 * receiving side. SyncItemsIn reads the central rows and passes over one with an unsent local
 * change; SyncItemsOut sends the marked local rows and clears each mark after the central commit.
 * Both take the detail tables along through copyDetails, which adds missing rows on the way in and
 * also overwrites existing ones on the way out. With the pull run before the push, a row passed
 * over is sent in the same run. Held copies of an item are dropped once its local row has been
 * written.
 */
#include "branches/SyncItems.h"

#include "branches/RowCopy.h"
#include "branches/SyncTransferCheck.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "items/ItemReadScope.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::Connection& sideConnection(SyncSide side)
{
    const std::shared_ptr<db::Connection>& c = side == SyncSide::Company ? CompanyConnection() : SyncConnection();
    if (!c)
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *c;
}

bool truth(const Variant& v) { return NzTyped(v, NzType::Boolean).toBool(); }

// Both tables need the same columns in the same order, as keys and values alike are copied by
// position. The target must already be on its row or in addNew.
void copyAll(db::Recordset& from, db::Recordset& to)
{
    for (int i = 0; i < from.fieldCount(); ++i)
        to.field(i).setValue(from.field(i).value());
}

// The rows of a table naming the item, from one side to the other. With overwrite false a row the
// target holds already stays as it is.
void copyDetails(SyncSide from, const QString& itemCode, bool overwrite)
{
    const SyncSide to = from == SyncSide::Sync ? SyncSide::Company : SyncSide::Sync;
    const QString code = KeyText(u"Code"_s, itemCode);
    const db::RecordsetPtr vehicle = OpenSideRecordset(from, u"SELECT * FROM ItemDetailsVehicle WHERE "_s + code);
    if (!vehicle->eof()) {
        const db::RecordsetPtr row = OpenSideRecordset(to, u"SELECT * FROM ItemDetailsVehicle WHERE "_s + code);
        // Taken before addNew, because it decides below whether the row may be written when
        // overwrite is false.
        const bool added = row->eof();
        if (added)
            row->addNew();
        if (added || overwrite) {
            copyAll(*vehicle, *row);
            row->update();
        }
        row->close();
    }
    vehicle->close();

    const db::RecordsetPtr costs =
        OpenSideRecordset(from, u"SELECT * FROM ItemFixedAdditionalCosts WHERE "_s + KeyText(u"ItemCode"_s, itemCode));
    // Each cost is matched on item and rate code. On the way in, with central rates 1 and 2 and a
    // branch row for rate 1, rate 2 is added and the branch's rate 1 keeps its own amounts.
    for (; !costs->eof(); costs->moveNext()) {
        const db::RecordsetPtr row =
            OpenSideRecordset(to, u"SELECT * FROM ItemFixedAdditionalCosts WHERE "_s + KeyText(u"ItemCode"_s, itemCode) +
                                      u" AND "_s + KeyText(u"RateCode"_s, costs->value(u"RateCode"_s)));
        const bool added = row->eof();
        if (added)
            row->addNew();
        if (added || overwrite) {
            copyAll(*costs, *row);
            row->update();
        }
        row->close();
    }
    costs->close();
}

const QString kNotDepositContainer = u"Code NOT LIKE 'ZGR%'"_s;

// Its ordinal in the source's column order; the copy is by position, so both sides share it.
int ordinal(db::Recordset& rs, const QString& column)
{
    const int i = rs.fieldIndex(column);
    // Without the throw, -1 would match no position in the copy loops, and a column meant for
    // special treatment would be copied like any other.
    if (i < 0)
        throw Error(3265, u"Item cannot be found in the collection corresponding to the requested name or ordinal."_s);
    return i;
}

// A null on either side gives null and not a figure that treats it as zero; 10 and 3 give 7.
Variant difference(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant();
    return Variant(a.toCurrency() - b.toCurrency());
}

} // namespace

void UpdateLinkItem(db::Recordset& itemRow)
{
    // Neither ToSyncMaster nor ChangeTimeStamp is in the list, so repricing the link item does not
    // mark it for sending.
    static const char16_t* const kPriced[] = {
        u"RainDayItem", u"Saturday", u"SaturdayHalfDay", u"Sunday", u"Holiday", u"WeeklyRates", u"DayLimitRateItem",
        u"TaxCode", u"Price1", u"CostPrice", u"PricePerQty", u"Price2", u"Price3", u"PricePerService", u"Description"};
    const QString linkCode = NzTyped(itemRow.value(u"LinkCode"_s), NzType::String).toString();
    if (linkCode.isEmpty())
        return;
    const db::RecordsetPtr link =
        OpenSideRecordset(SyncSide::Company, u"SELECT * FROM Item WHERE "_s + KeyText(u"Code"_s, linkCode));
    if (!link->eof()) {
        for (const char16_t* column : kPriced) {
            const QString name = QString::fromUtf16(column);
            link->setValue(name, itemRow.value(name));
        }
        link->update();
        ForgetHeldItem(linkCode);
    }
    link->close();
}

void SyncItemsIn(const SyncRunState& state)
{
    const QString since = SinceLastSync(state.FirstSync, state.LastSyncStamp);
    // The since text is either empty or a clause already opening with WHERE, hence the choice
    // between WHERE and AND. For branch 3 on a first run the filter is Branch = 3 and the deposit
    // container test alone.
    const db::RecordsetPtr source =
        OpenSideRecordset(SyncSide::Sync, u"SELECT * FROM Item"_s + (since.isEmpty() ? u" WHERE "_s : since + u" AND "_s) +
                                              u"Branch = "_s + SqlNumber(state.Branch) + u" AND "_s + kNotDepositContainer);
    const int columns = source->fieldCount();
    const int inStock = ordinal(*source, u"InStock"_s);
    const int onRent = ordinal(*source, u"OnRent"_s);
    const int available = ordinal(*source, u"Available"_s);
    db::Connection& company = sideConnection(SyncSide::Company);
    for (; !source->eof(); source->moveNext()) {
        const QString code = source->value(u"Code"_s).toString();
        // The pending-change test and the write it allows are one transaction.
        db::TransactionGuard guard(company);
        const db::RecordsetPtr row = OpenSideRecordset(SyncSide::Company, u"SELECT * FROM Item WHERE "_s + KeyText(u"Code"_s, code));
        const bool added = row->eof();
        // The added test comes first, as a missing row has no mark to read.
        if (!added && truth(row->value(u"ToSyncMaster"_s)) && !IsItemInSyncTransfer(code, state.LastSyncStamp)) {
            // The local change wins and leaves with the items push.
            row->close();
            // Nothing has been written under the guard yet, so leaving it uncommitted loses
            // nothing.
            continue;
        }
        if (added)
            row->addNew();
        for (int i = 0; i < columns; ++i) {
            // An existing row enters this branch too and writes nothing, which keeps the central
            // count from reaching the plain copy at the end.
            if (i == onRent) {
                if (added)
                    row->field(i).setValue(Variant(Currency()));
            } else if (i == available) {
                row->field(i).setValue(added ? source->field(inStock).value()
                                             : difference(source->field(inStock).value(), source->field(onRent).value()));
            } else {
                row->field(i).setValue(source->field(i).value());
            }
        }
        row->update();
        // The test reads the central row, but the link item is priced from the saved local one. An
        // item that is itself a link code is left out, so prices run from the main item to its
        // link and not back.
        if (NzTyped(source->value(u"Type"_s), NzType::String).toString().trimmed() == u"Non-Serial"_s &&
            !truth(source->value(u"IsLinkCode"_s)))
            UpdateLinkItem(*row);
        row->close();
        copyDetails(SyncSide::Sync, code, false);
        guard.commit();
        ForgetHeldItem(code);
    }
    source->close();
}

void SyncItemsOut(SyncRunState& state)
{
    // RunSteps reads this afterwards to decide whether the other branches are flagged.
    state.ItemsSent = false;
    // A snapshot: the marks are cleared in the same table as the rows are read.
    const db::RecordsetPtr source = OpenCompanyRecordset(
        u"SELECT * FROM Item WHERE Branch = "_s + SqlNumber(state.Branch) + u" AND "_s + kNotDepositContainer +
            u" AND ToSyncMaster = True"_s,
        db::CursorType::Static, db::LockType::ReadOnly, adCmdText);
    const int columns = source->fieldCount();
    const int stamp = ordinal(*source, u"ChangeTimeStamp"_s);
    const int mark = ordinal(*source, u"ToSyncMaster"_s);
    db::Connection& central = sideConnection(SyncSide::Sync);
    for (; !source->eof(); source->moveNext()) {
        const QString code = source->value(u"Code"_s).toString();
        {
            db::TransactionGuard guard(central);
            const db::RecordsetPtr row = OpenSideRecordset(SyncSide::Sync, u"SELECT * FROM Item WHERE "_s + KeyText(u"Code"_s, code));
            if (row->eof())
                row->addNew();
            // The mark is written as false centrally, or the plain copy would carry True there and
            // a later pull would bring it back as a local change still to send.
            for (int i = 0; i < columns; ++i) {
                if (i == stamp)
                    row->field(i).setValue(clock::now());
                else if (i == mark)
                    row->field(i).setValue(false);
                else
                    row->field(i).setValue(source->field(i).value());
            }
            row->update();
            row->close();
            copyDetails(SyncSide::Company, code, true);
            guard.commit();
        }
        // Only now is the item sent: a run ended before this sends it again, onto the same rows.
        ExecuteCompanySql(u"UPDATE Item SET ToSyncMaster = False WHERE "_s + KeyText(u"Code"_s, code));
        ForgetHeldItem(code);
        state.ItemsSent = true;
    }
    source->close();
}

} // namespace qb
