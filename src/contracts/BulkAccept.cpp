/*
 * Saves one accept of the bulk window as a unit. AcceptBulkEntry copies what the accept may alter
 * in memory, opens the transaction and goes to issue for a new row or to giveBack for a stored
 * one. Both store the row first and end in writeMovementAndSettle, which writes the movement and
 * then settles the contract line. When a step throws, the transaction ends uncommitted and the
 * copies are put back, so the objects match the database again. RefusedReturnDate stands apart as
 * a pure date rule.
 */
#include "contracts/BulkAccept.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/BulkIssueLine.h"
#include "contracts/BulkMovements.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "core/CompanyConnection.h"
#include "core/CompanySetupRules.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"

#include <type_traits>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The values of a contract line that a return and its settlement change in memory.
#define QB_SETTLED_LINE_FIELDS(X)                                                                                    \
    X(ChargeOnReturnDate) X(LateReturn) X(LateReturnAction) X(RepairFee) X(ReplaceQTY) X(ReplaceFee) X(Remarks)      \
    X(AdjustQTY) X(AdjustAmount) X(AdjustTimeQTY) X(InProcess) X(QtyMain) X(ItemPrice) X(Holiday) X(Sunday)          \
    X(Saturday) X(NumberOfRainDay) X(Insurance) X(DurationCharged) X(PricePerItem) X(FixedTermRate) X(Status)        \
    X(ArrivalDate) X(DepartureDate) X(DepartureTime)

// Keeps copies of the listed contract line fields for the time of an accept. The one list is
// expanded three times, for the members, the reading and the writing back, so a field added there
// is kept and restored with no further edit. A field that a return changes but the list lacks
// would keep its changed value after a failure. A listed name needs a getter of that name and a
// setter with "set" before it.
class LineState {
public:
    explicit LineState(clsReservation& line)
    {
#define QB_KEEP(Name) Name = line.Name();
        QB_SETTLED_LINE_FIELDS(QB_KEEP)
#undef QB_KEEP
    }
    void restore(clsReservation& line) const
    {
#define QB_PUT_BACK(Name) line.set##Name(Name);
        QB_SETTLED_LINE_FIELDS(QB_PUT_BACK)
#undef QB_PUT_BACK
    }

private:
// decay_t strips const and reference from the getter's type, so the member owns its value and does
// not follow the line's later changes.
#define QB_MEMBER(Name) std::decay_t<decltype(std::declval<clsReservation&>().Name())> Name{};
    QB_SETTLED_LINE_FIELDS(QB_MEMBER)
#undef QB_MEMBER
};

// The contract's tariff choice and cost lines, their amounts among them.
class ContractState {
public:
    explicit ContractState(clsGroupReservation& contract)
        : m_contract(contract), m_useItemTariff(contract.UseItemTariff()),
          m_lineCount(contract.Reservations().Count())
    {
        // The shared pointer keeps the cost object alive and identifies it, while the copy beside
        // it holds the old amounts.
        for (const auto& cost : contract.AddCosts())
            m_costs.emplace_back(cost, *cost);
    }
    void restore() const
    {
        m_contract.setUseItemTariff(m_useItemTariff);
        collReservations& lines = m_contract.Reservations();
        // Cuts the collection back from its end, which relies on new lines being appended: with 3
        // lines before and 4 now, Remove(4) is called once. Positions start at 1 here, while the
        // cost lines below count from 0.
        while (lines.Count() > m_lineCount)
            lines.Remove(lines.Count());
        collGroupAddCosts& costs = m_contract.AddCosts();
        while (costs.Count() > static_cast<std::int16_t>(m_costs.size()))
            costs.Remove(static_cast<std::int16_t>(costs.Count() - 1));
        // Assigns into the same object instead of replacing it, so other holders of the pointer
        // see the old amounts too.
        for (const auto& [cost, kept] : m_costs)
            *cost = kept;
    }

private:
    clsGroupReservation& m_contract;
    bool m_useItemTariff;
    std::int16_t m_lineCount;
    std::vector<std::pair<std::shared_ptr<clsAddCost>, clsAddCost>> m_costs;
};

// Stores the row with what the window shows; a new row under a free number.
void saveRow(clsLCHV& row, const BulkAcceptEntry& e)
{
    const bool stored = row.MainID() != 0;
    const Currency balance = BulkBoxAmount(e.balanceText);
    // A stored row with nothing left out counts as fully returned: with issued 10 and balance 0 it
    // stores 10, whatever the returned box says. A new row takes the box as it is.
    row.setReturned(stored && balance == Currency() ? BulkBoxAmount(e.issuedText) : BulkBoxAmount(e.returnedText));
    row.setClientCode(e.clientCode.trimmed());
    row.setContractID(e.contractId);
    row.setGroupNum(e.groupNum);
    row.setItemCode(e.itemCode.trimmed());
    row.setIssued(BulkBoxAmount(e.issuedText));
    row.setBalance(balance);
    row.setInProcess(BulkBoxAmount(e.inProcessText));
    if (row.IsNew())
        InsertLCHVMain(row);
    else
        row.Save();
}

// Writes the movement before asking for the booking's movement total and last issue date, so both
// lookups run with it already written. The row must carry its booking number by now, since the
// total is looked up by it.
void writeMovementAndSettle(const clsLCHV& row, clsGroupReservation& contract, clsReservation& line,
                            const BulkAcceptEntry& e)
{
    const Currency returnQty = BulkBoxAmount(e.returnText);
    BulkMovementEntry movement;
    movement.transDate = e.transDate;
    movement.transTime = e.transTime;
    movement.returnQty = returnQty;
    movement.issuedQty = BulkBoxAmount(e.issuedText);
    movement.balanceAfter = BulkBoxAmount(e.balanceText);
    movement.adjust = e.choices.hireDayAdjustment;
    movement.adjustTime = e.choices.hireDayTimeAdjustment;
    movement.returnFixed = e.returnFixed;
    movement.returnEntered = e.returnEntered;
    WriteLCHVTransaction(row, contract, movement);

    const clsParameters& params = *Parameters();
    clsPOSParameter& pos = *POSParameter();
    BulkSettlementInput in;
    in.returnQty = returnQty;
    in.balanceText = e.balanceText;
    in.issuedText = e.issuedText;
    in.movementTotal = GetLCHVBookingTotal(row.BookingNum());
    in.start = GetLastIssueDate(row, e.transDate);
    in.end = e.transDate;
    in.departureTime = e.transTime;
    in.period = BulkSettlementPeriod(line, contract, in.start, in.end, movement.balanceAfter == Currency());
    in.returnFixed = e.returnFixed;
    const QDate arrival = line.ArrivalDate().date();
    in.daysInArrivalMonth =
        DaysInMonthOf(static_cast<std::int16_t>(arrival.month()), static_cast<std::int16_t>(arrival.year()));
    in.gasCylinders = params.ThisDatabaseManages() == company_setup::GasCylinderHire;
    in.useSupplierPricing = params.UseSupplierPricing();
    in.lateReturnRate = pos.LateReturnRate();
    in.repairRate = pos.RepairRate();
    in.replacementRate = pos.ReplacementRate();
    in.masterCode = row.ItemCode();
    const std::shared_ptr<clsItem>& item = line.Item();
    in.linkCode = item ? item->LinkCode() : QString();
    // The item's categories are needed for this lookup, so a line without an item keeps the
    // default code.
    if (in.useSupplierPricing && item)
        in.insuranceRateCode = GetSubCategoryInsuranceRateCode(item->ItemCategoryCode(), item->ItemSubCategoryCode());
    in.userId = CurrentUser() ? CurrentUser()->Id() : 0;
    UpdateLineAfterMovement(line, contract, in);
}

// The row is saved first so that it exists before a booking is tied to it. CreateIssueBooking then
// gives the row its booking number, which the movement and its total depend on.
void issue(clsLCHV& row, clsGroupReservation& contract, const BulkAcceptEntry& e)
{
    saveRow(row, e);
    const auto line = CreateIssueBooking(
        row, contract, {e.itemCode, BulkBoxAmount(e.issuedText), e.subhireItem, e.groupNum, e.contractId});
    writeMovementAndSettle(row, contract, *line, e);
}

// The choices go onto the line before the settlement, because UpdateLineAfterMovement works on the
// line as it then stands.
void giveBack(clsLCHV& row, clsGroupReservation& contract, clsReservation& line, const BulkAcceptEntry& e)
{
    const Currency returned = BulkBoxAmount(e.returnText);
    saveRow(row, e);
    ApplyReturnChoices(line, e.choices, returned);
    UpdateBulkStock(row.ItemCode(), row.LinkCode(), returned, e.choices.replaceQty, Parameters()->SyncSlave());
    writeMovementAndSettle(row, contract, line, e);
}

} // namespace

Currency BulkBoxAmount(const QString& text)
{
    const Variant value(text);
    return value.isNumeric() ? value.toCurrency() : Currency();
}

void AcceptBulkEntry(clsLCHV& row, clsGroupReservation& contract, const BulkAcceptEntry& entry)
{
    const bool issuing = row.IsNew();
    std::shared_ptr<clsReservation> line;
    if (!issuing)
        line = BulkContractLine(contract, row.BookingNum());
    row.BeginEdit();
    // The copies are taken before the first write and outside the try block, so the handler can
    // still reach them.
    const ContractState contractBefore(contract);
    std::optional<LineState> lineBefore;
    if (line)
        lineBefore.emplace(*line);
    try {
        // The guard lives inside the try block, so on an exception it is destroyed before the
        // handler runs. The database is rolled back first and the memory after it.
        db::TransactionGuard guard(CompanyConnection());
        if (issuing)
            issue(row, contract, entry);
        else
            giveBack(row, contract, *line, entry);
        // A result other than 0 is the number of the booking in the way. Throwing then, before the
        // commit, also undoes the return saved just above.
        for (const PendingReplacement& r : entry.replacements)
            if (const std::int32_t other = SaveReplacementLine(contract, *r.replaced, r.proposal, r.changeDate, r.choices))
                throw Error(err::AdoFail, u"Item "_s + r.proposal.line->ItemCode() +
                                              u" is already booked over the replacement period (number "_s +
                                              QString::number(other) + u"); the return was not saved."_s);
        guard.commit();
    } catch (...) {
        // A replacement saved before the failure takes no number with it, so Accept can run again.
        for (const PendingReplacement& r : entry.replacements)
            r.proposal.line->DropDrawnNumber();
        // Ends the edit begun before the transaction, which a successful accept leaves to the
        // row's own saving.
        row.CancelEdit();
        contractBefore.restore();
        if (lineBefore)
            lineBefore->restore(*line);
        throw;
    }
}

// Compares dates without their times. Billed to 20 March, with 5 days of back-dating and a
// contract start of 18 March, the limit of 15 March is raised to 18 March: a return dated 17 March
// gets 18 March back, and one dated 18 March passes.
std::optional<DateTime> RefusedReturnDate(const DateTime& transDate, const DateTime& incrementDate,
                                          std::int16_t backDateReturn, const DateTime& contractStart)
{
    const QDate day = transDate.date();
    if (day >= incrementDate.date())
        return std::nullopt;
    if (backDateReturn < 1)
        return DateTime::fromDate(incrementDate.date());
    QDate earliest = incrementDate.date().addDays(-backDateReturn);
    if (earliest < contractStart.date())
        earliest = contractStart.date();
    if (day < earliest)
        return DateTime::fromDate(earliest);
    return std::nullopt;
}

} // namespace qb
