/*
 * Records what came back on a service slip and later charges the visit to its contract.
 * CaptureServices writes slip number, date and user onto visits that are on service, one statement
 * per row. CompleteServices hands each row to completeOne, which checks the charges through
 * unchargeable before its first write, then marks the visit, adds the costs and clears the item's
 * maintenance mark before committing. An early return skips the commit. Each row has its own
 * transaction, so a stop leaves the earlier ones completed.
 */
#include "hygiene/ServiceCompletion.h"

#include "bookings/clsReservation.h"
#include "contracts/ContractFees.h"
#include "contracts/HygieneServices.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneServiceStates.h"
#include "hygiene/collHygieneTransactions.h"
#include "items/ItemReadScope.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Without a current user the changes are recorded under user 0.
Variant userId() { return Variant(CurrentUser() ? CurrentUser()->Id() : std::int32_t{0}); }

QString hire(std::int32_t booking) { return u"Hire # "_s + QString::number(booking); }

// Why the visit cannot be charged, before anything is written for it; empty when it can.
QString unchargeable(const CompletionRow& row, clsReservation& line, const QString& feeCode,
                     const collHygieneTransactions& used)
{
    // A failed load shows as a booking number other than the one asked for. This must be tested
    // first, because the fee code is also left empty for a hire not found and would give the wrong
    // message.
    if (line.BookingNumber() != row.Booking)
        return u"Process terminated! "_s + hire(row.Booking) + u" of item "_s + row.ItemCode + u" was not found."_s;
    if (feeCode.isEmpty())
        return u"Process terminated! Please do the Hygiene Service Rate Code setup."_s;
    if (line.GroupNumber() == 0)
        return u"Process terminated! "_s + hire(row.Booking) + u" belongs to no contract."_s;
    QStringList codes{feeCode};
    for (const auto& t : used)
        codes << t->Code();
    for (const QString& code : codes)
        if (!clsRate().LoadFromId(code))
            return u"Process terminated! The charge "_s + code + u" of "_s + hire(row.Booking) + u" is not set up."_s;
    return QString();
}

// One visit in one guard; gives the message that stops the run, or nullopt.
std::optional<QString> completeOne(const CompletionRow& row, int& completed)
{
    db::TransactionGuard guard(CompanyConnection());
    clsReservation line;
    line.LoadFromId(row.Booking);
    const std::shared_ptr<clsItem>& lineItem = line.Item();
    const QString feeCode = line.BookingNumber() == row.Booking
                                ? GetSubCategoryHygieneRateCode(lineItem->ItemCategoryCode(), lineItem->ItemSubCategoryCode())
                                : QString();
    collHygieneTransactions used;
    used.GetHygieneTransactions(row.ID, QString());
    if (QString why = unchargeable(row, line, feeCode, used); !why.isEmpty())
        return why;
    clsGroupReservation contract;
    contract.LoadFromId(line.GroupNumber());
    if (contract.Number() != line.GroupNumber())
        return u"Process terminated! Contract "_s + QString::number(line.GroupNumber()) + u" of "_s +
               hire(row.Booking) + u" could not be loaded."_s;

    // Still captured and on service: otherwise another workstation completed it meanwhile.
    if (ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET UpdatedUserID = ?, OnService = False, ServiceAmount = ? "
                          "WHERE ItemCode = ? AND ID = ? AND "_s +
                              AwaitingCompletionCondition(),
                          {userId(), Variant(line.PricePerService()), Variant(row.ItemCode), Variant(row.ID)}) == 0)
        return std::nullopt;
    // charged collects the cost lines to save. note compares pointers, so a line handed back a
    // second time, say for two consumables sharing one cost line, is listed once.
    std::vector<AddCostPtr> charged{AddHygieneFeeCost(contract, line, feeCode)};
    const auto note = [&charged](const AddCostPtr& cost) {
        if (std::find(charged.begin(), charged.end(), cost) == charged.end())
            charged.push_back(cost);
    };
    for (const auto& t : used)
        note(AddConsumableCost(contract.AddCosts(), t->Code(), t->Qty()));
    if (!row.SlipNumber.isEmpty())
        note(AddCostRemark(contract.AddCosts(),
                           u"Slip # "_s + row.SlipNumber + u" Date: "_s + DateToText(row.ServiceDate, false)));
    // Nothing else of the contract changes: only the lines charged are written, under its stamp.
    contract.SaveCosts(charged);

    if (SyncSlaveOn())
        ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = False, ToSyncMaster = True, ChangeTimeStamp = ? "
                          "WHERE Code = ?"_s,
                          {Variant(clock::now()), Variant(row.ItemCode)});
    else
        ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = False WHERE Code = ?"_s, {Variant(row.ItemCode)});
    // The update went past the item objects, so a held copy would still carry the old maintenance
    // mark.
    ForgetHeldItem(row.ItemCode);
    guard.commit();
    // Visits skipped above return nullopt too but are not counted, so Completed can be lower than
    // the number of rows without a stop message.
    ++completed;
    return std::nullopt;
}

} // namespace

bool CaptureServices(const std::vector<ServiceMoveRow>& rows, bool consumablesLayout, const SlipCapturePrompt& capture)
{
    QString previousSite;
    DateTime previousDue;
    for (const ServiceMoveRow& row : rows) {
        // Each row is compared with the one before it, so a group must be listed together. Site A
        // due on the 1st, 1st and 8th gives true, false, true in the details layout and true,
        // false, false in the consumables layout.
        const bool firstOfSite = row.Site != previousSite || (!consumablesLayout && row.DueDate != previousDue);
        previousSite = row.Site;
        previousDue = row.DueDate;
        const std::optional<CapturedSlip> slip = capture(row, firstOfSite);
        if (!slip)
            return false;
        // A row no longer on service or with another due date matches nothing, and the loop goes
        // on to the next.
        ExecuteCompanySql(u"UPDATE HygieneServiceHistory SET SlipNumber = ?, ServiceDate = ?, CapturedUserID = ? "
                          "WHERE ItemCode = ? AND ID = ? AND ServiceDueDate = ? AND "_s +
                              OnServiceCondition(),
                          {Variant(firstOfSite ? slip->SlipNumber : QString()), Variant(slip->ServiceDate), userId(),
                           Variant(row.ItemCode), Variant(row.ID), Variant(row.DueDate)});
    }
    return true;
}

CompletionRow CompletionServiceRow(const QStringList& texts)
{
    // The positions are columns of the item view. value gives an empty text for a missing column
    // and toInt gives 0 for a text that is no number, so a short row raises no error here.
    return {texts.value(0), texts.value(11).toInt(), texts.value(7).toInt(), ListedDay(texts.value(3)),
            texts.value(13)};
}

CompletionOutcome CompleteServices(const std::vector<CompletionRow>& rows)
{
    CompletionOutcome out;
    for (const CompletionRow& row : rows)
        if (std::optional<QString> stop = completeOne(row, out.Completed)) {
            out.Stop = *stop;
            break;
        }
    return out;
}

} // namespace qb
