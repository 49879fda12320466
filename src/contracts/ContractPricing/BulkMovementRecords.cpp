/*
 * Keeps the LCHVMain and LCHVTransactions tables in step with a contract's lines. Two of the entry
 * points look up movements by booking or by contract, one to move a date and the other to answer a
 * yes-or-no question. The third copies the main rows of one booking to another and, for each,
 * copies its movements under the new id, so that parent and children stay linked. That copy runs
 * in one transaction and is committed only after the last row.
 */
#include "contracts/ContractPricing/BulkMovementRecords.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "contracts/clsLCHVTransactions.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Any row at all means the id is taken; the recordset is closed before the answer is returned.
bool mainIdInUse(std::int32_t id)
{
    const auto rs = OpenCompanyRecordset(u"SELECT MainID FROM LCHVMain WHERE MainID = ?"_s, {Variant(id)},
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void copyMovements(std::int32_t sourceMainId, std::int32_t sourceBooking, std::int32_t newMainId,
                   std::int32_t targetBooking)
{
    const auto source = OpenCompanyRecordset(u"SELECT * FROM LCHVTransactions WHERE MainID = ? AND BookingNum = ?"_s,
                                             {Variant(sourceMainId), Variant(sourceBooking)},
                                             db::CursorType::Static, db::LockType::ReadOnly);
    for (; !source->eof(); source->moveNext()) {
        // The condition matches no row, so the recordset supplies only the table's columns for
        // addNew.
        const auto copy = OpenCompanyRecordset(u"SELECT * FROM LCHVTransactions WHERE True = False"_s,
                                               db::CursorType::Keyset, db::LockType::Optimistic);
        copy->addNew();
        for (int i = 0; i < source->fieldCount(); ++i) {
            const QString& name = source->field(i).name();
            // The source row's own Id is left out, as the copy is a separate row. MainID and
            // BookingNum are replaced below, and every other column is carried over as it stands,
            // so a column added to the table is copied without a change here.
            if (name.compare(u"Id"_s, Qt::CaseInsensitive) == 0)
                continue;
            if (name.compare(u"MainID"_s, Qt::CaseInsensitive) == 0)
                copy->setValue(name, Variant(newMainId));
            else if (name.compare(u"BookingNum"_s, Qt::CaseInsensitive) == 0)
                copy->setValue(name, Variant(targetBooking));
            else
                copy->setValue(name, source->field(i).value());
        }
        copy->update();
        copy->close();
    }
    source->close();
}

} // namespace

void SyncBulkMovementDates(const clsReservation& line, const DateTime& startDate)
{
    const auto rs = OpenCompanyRecordset(u"SELECT Id FROM LCHVTransactions WHERE BookingNum = ? AND HireDays = 0"_s,
                                         {Variant(line.BookingNumber())}, db::CursorType::ForwardOnly,
                                         db::LockType::ReadOnly);
    // Zero stands for "no uncharged movement", in which case nothing is loaded or saved.
    const std::int32_t id = rs->eof() ? 0 : rs->value(u"Id"_s).toInt32();
    rs->close();
    if (id == 0)
        return;
    clsLCHVTransactions movement;
    movement.LoadFromId(id);
    movement.setTransDate(startDate);
    movement.Save();
}

bool HasPricedBulkMovements(std::int32_t contractId)
{
    // A negative price counts as priced too, since the test is for anything other than zero.
    const auto rs = OpenCompanyRecordset(u"SELECT Id FROM LCHVTransactions WHERE ContractID = ? AND ItemPrice <> 0"_s,
                                         {Variant(contractId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void TransferBulkIssues(std::int32_t sourceContractNumber, const clsGroupReservation& target,
                        std::int32_t sourceBooking, std::int32_t targetBooking)
{
    // Joins the caller's transaction, so the ids drawn stay free until the rows are written.
    db::TransactionGuard guard(CompanyConnection());
    collLCHV rows;
    rows.GetLCHVMain(sourceContractNumber, sourceBooking);
    for (const auto& row : rows) {
        // The id is drawn inside the loop, after the previous row has been inserted, and checked
        // again before use. If it is taken, the throw leaves before the commit.
        const std::int32_t id = FreeLCHVMainId();
        if (mainIdInUse(id))
            throw Error(3022, u"No free bulk issue id was found for item "_s + row->ItemCode(),
                        u"TransferBulkIssues"_s);
        // GroupNum and BookingNum come from the target, while ContractID and the quantities are
        // those of the source row.
        ExecuteCompanySql(u"INSERT INTO LCHVMain(MainID, ClientCode, GroupNum, ContractID, BookingNum, ItemCode, "
                          u"Invoice, Issued, Returned, Balance, LinkCode, InProcess) "
                          u"VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                          {Variant(id), Variant(row->ClientCode()), Variant(target.Number()),
                           Variant(row->ContractID()), Variant(targetBooking), Variant(row->ItemCode()),
                           Variant(row->Invoice()), Variant(row->Issued()), Variant(row->Returned()),
                           Variant(row->Balance()), Variant(row->LinkCode()), Variant(row->InProcess())});
        // The movements are found by the source row's MainID and written under the id just
        // inserted, so the main row has to go in first.
        copyMovements(row->MainID(), sourceBooking, id, targetBooking);
    }
    guard.commit();
}

} // namespace qb
