// The hire contract window's provisional and new-start-date actions: lines put back to provisional
// or confirmed after a supervisor's approval, and the ticked lines moved to a new contract start.
// Both ask everything first and write in one transaction.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsResOverlapChecker.h"
#include "bookings/clsReservation.h"
#include "contracts/ItemActionRules.h"
#include "contracts/ItemActionRun.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDateSelection.h"
#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractPricing/LineRepricing.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/windows/frmAuth.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;
const QString OverlapMessage = u"New date selection will cause overlapping of existing reservation"_s;

// The stock item of a line: a link item's counts are its master's.
std::shared_ptr<clsItem> stockItemOf(clsReservation& line)
{
    // The line's own item is read only to learn whether it is a link item. The counts come from a
    // freshly loaded clsItem, so nothing done to it touches the item the line holds. Without an
    // own item the line's code is loaded as it stands.
    const std::shared_ptr<clsItem>& own = line.Item();
    auto item = std::make_shared<clsItem>();
    item->LoadFromId(own && own->IsLinkCode() ? own->LinkCode() : line.ItemCode());
    return item;
}

} // namespace

// Works in three steps: approval, then the refusals for each line, then the changes. Line objects
// are changed at once in memory, while SQL, stock moves and the repricing are queued on the run
// and carried out by commitRun. A refused line does not stop the others.
void frmGroups::runProvisional()
{
    clsGroupReservation& g = *m_group;
    // Typed unseen; only the installation's code, when it is set, lets every status through.
    const QString typed = ui::prompts().hiddenInputBox(u"Click on OK to continue :"_s, QString());
    // The sign-in comes after the hidden prompt and before any line is looked at, so a failed
    // approval ends here with the contract untouched.
    if (!clsUser::AuthoriseSupervisor(&RunSignInDialog)) {
        POSMessageBox(u"Invalid supervisor password."_s, 10, 0);
        endingA();
        return;
    }
    const bool overridden = StatusOverrideMatches(typed, StatusOverrideCode());
    // Every refusal is shown before anything changes.
    std::vector<std::shared_ptr<clsReservation>> accepted;
    // Sorting the lines first means the second loop meets accepted lines alone and shows no
    // message between two changes.
    for (const auto& line : g.Reservations()) {
        if (const QString refusal = ProvisionalLineRefusal(line->Status(), overridden); !refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbExclamation, kTitle);
            continue;
        }
        accepted.push_back(line);
    }
    // Read once, so that the lines and the contract get their status from the same deposit figure.
    const Currency paid = g.GroupDeposit().AmountPaid();
    const bool syncSlave = Parameters() && Parameters()->SyncSlave();
    ItemActionRun run;
    for (const auto& linePtr : accepted) {
        clsReservation& line = *linePtr;
        // The three adjustments are cleared before the repricing queued below, so the new charge
        // starts without them.
        line.setAdjustQTY({});
        line.setAdjustTimeQTY({});
        line.setAdjustAmount({});
        btnAddLCHV->setEnabled(true);
        btnDeleteLCHV->setEnabled(true);
        // Must come before the stock move, which takes its quantity from QtyMain. A line with
        // QtyTotal 4 moves its stock by -4 and +4, whatever QtyMain held before.
        line.setQtyMain(Currency::fromInt(line.QtyTotal()));
        // Status L is the one runOnRent gives together with a stock move, so only such a line has
        // stock to give back. The signs are the reverse of the pair passed there. Lines at other
        // statuses skip this and keep the counts as they are.
        if (!IsContainerLineCode(line.ItemCode()) && line.Status() == u"L"_s) {
            const std::shared_ptr<clsItem> item = stockItemOf(line);
            run.moveStock(item->Code(), Currency() - line.QtyMain(), line.QtyMain());
            if (syncSlave)
                run.execute(u"UPDATE Item SET ToSyncMaster = True, ChangeTimeStamp = "_s +
                                SqlDateTime(clock::now()) + u" WHERE Code = ?"_s,
                            {item->Code()});
            if (item->ItemType() == u"Hygiene"_s)
                run.execute(u"DELETE FROM HygieneServiceHistory WHERE BookingNumber = "_s +
                            SqlNumber(line.BookingNumber()));
        }
        // The delete goes by contract number, not by line, so one accepted container line removes
        // the additional costs of the whole contract.
        if (IsContainerLineCode(line.ItemCode())) {
            run.execute(u"DELETE FROM GroupAdditionalCosts WHERE GroupNum = "_s + SqlNumber(line.GroupNumber()));
            // Gone from the contract too, so that its save does not write them again.
            g.AddCosts().Clear();
        }
        // Set last in the loop, because the stock step above still has to see the old status.
        line.setStatus(ProvisionalStatus(paid));
    }
    // Looks at every line of the contract and not just the accepted ones: a single refused line
    // that is neither P nor D keeps the contract at its present status.
    bool allBooked = true;
    for (const auto& line : g.Reservations())
        allBooked = allBooked && (line->Status() == u"P"_s || line->Status() == u"D"_s);
    if (allBooked) {
        g.setStatus(ProvisionalStatus(paid));
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(g.Status())));
    }
    if (!accepted.empty()) {
        const ContractPricingOptions options = pricingOptions();
        // Queued rather than run here, so the new prices are written or rolled back together with
        // the stock moves. The init capture drops the const of options and gives the lambda its
        // own copy to pass on.
        run.record([this, opts = options]() mutable {
            qb::RepriceContractLines(*m_group, DateTime::fromDate(dpStartDate->date()),
                                     DateTime::fromDate(dpEndDate->date()), false, opts, [] {});
        });
    }
    fgAddCosts->Refresh();
    commitRun(run);
    endingA();
}

// Plans all moves before touching a line, then changes the lines, the contract and the date boxes
// in memory, and last writes through commitRun. Overlaps are tested twice: while planning, where
// all of them are gathered for one report, and again inside the transaction, where the first one
// stops the write.
void frmGroups::runMoveContract()
{
    clsGroupReservation& g = *m_group;
    DateTime newStart;
    {
        frmDateSelection dates(this);
        dates.ContractToDateSelect = sharedGroup();
        dates.ShowFrameOnRent = true;
        dates.RainDayTrans = true;
        dates.Open(u"Select New Start Date"_s);
        showModal(dates);
        if (dates.CancelTrans) {
            ui::prompts().msgBox(u"Operation cancelled due to not selecting a Contract Start Date ."_s,
                                 ui::vbExclamation, kTitle);
            endingB();
            return;
        }
        newStart = DateTime::fromDate(dates.SelectionDate.date());
    }
    // The list is a member and may still hold entries from an earlier run. Whether it is empty
    // decides below if this run goes on.
    IncrementFailures.clear();
    // Worked out first: a refused run leaves every line where it was, in memory too.
    struct Move {
        std::shared_ptr<clsReservation> line;
        MovedLineDates dates;
        bool guarded = false;
    };
    std::vector<Move> moves;
    const clsResOverlapChecker checker;
    for (const auto& linePtr : g.Reservations()) {
        clsReservation& line = *linePtr;
        const bool container = IsContainerLineCode(line.ItemCode());
        const bool candidate = !container && IsLineChecked(line);
        // Container lines move with the contract whether ticked or not; other lines move only when
        // ticked.
        if (!container && !candidate)
            continue;
        const std::shared_ptr<clsItem>& item = line.Item();
        const bool linkItem = item && item->IsLinkCode();
        bool guarded = false;
        // A line with status A moves without either overlap check, since guarded stays false for
        // it.
        if (candidate && line.Status() != u"A"_s) {
            // The tested period starts one day before the new start and ends after the charged
            // days. With a new start of 10 March and 5 charged days, 9 March to 15 March is
            // tested.
            const DateTime to = newStart.addDays(line.DurationCharged().toDouble());
            if (checker.IsOverlappingExistingReservation(line.BookingNumber(), newStart.addDays(-1), to,
                                                         line.ItemCode()) &&
                !linkItem) {
                IncrementFailures.push_back({line.BookingNumber(), OverlapMessage});
                // Goes on to the next line instead of stopping, so the report names every
                // colliding booking at once.
                continue;
            }
            // A link item's overlap is not held against it above, so it is left out of the second
            // check as well.
            guarded = !linkItem;
        }
        moves.push_back({linePtr, MoveLineDates(line.ArrivalDate(), line.DepartureDate(), newStart), guarded});
    }
    if (!IncrementFailures.empty()) {
        WriteIncrementFailureReport();
        endingB();
        return;
    }
    for (const Move& m : moves) {
        m.line->setArrivalDate(m.dates.arrival);
        m.line->setDepartureDate(m.dates.departure);
        m.line->setIncrementDate(m.dates.increment);
    }
    // Both ends start at the new date and are widened by the loop over all lines, including those
    // that did not move. With a new start of 10 June and an unmoved line from 3 to 20 June, the
    // contract runs from 3 to 20 June.
    g.setdateStart(newStart);
    g.setdateEnd(newStart);
    const bool supplierPricing = Parameters() && Parameters()->UseSupplierPricing();
    const HireDayFlags contractFlags = g.ChargeFlags();
    for (const auto& line : g.Reservations()) {
        if (line->ArrivalDate() < g.dateStart())
            g.setdateStart(line->ArrivalDate());
        if (line->DepartureDate() > g.dateEnd())
            g.setdateEnd(line->DepartureDate());
        const HireDayFlags lineFlags = line->ChargeFlags();
        const DateTime from = line->ArrivalDate();
        const DateTime to = line->DepartureDate();
        // The uncharged days are counted again for the new period, and must be set before the
        // duration below, which subtracts them.
        line->setHoliday(UnchargedHolidays(&lineFlags, &contractFlags, from, to));
        line->setSunday(UnchargedSundays(&lineFlags, &contractFlags, from, to, false));
        line->setSaturday(UnchargedSaturdays(&lineFlags, &contractFlags, from, to, false));
        line->setNumberOfRainDay(supplierPricing ? OffHireDaysInPeriod(line->BookingNumber(), from, to)
                                                 : RainDaysInPeriod(line->BookingNumber(), from, to));
        // Days in the period less the uncharged ones, plus the two adjustments. Ten days with one
        // Sunday, one Saturday and two rain days uncharged, and no adjustments, give 6.
        line->setDurationCharged(Currency::fromInt(DaysBetween(from, to)) - Currency::fromInt(line->Sunday()) -
                                 line->Saturday() - line->Holiday() - line->NumberOfRainDay() + line->AdjustQTY() +
                                 line->AdjustTimeQTY());
        // Uses the duration just set. A price of 12.50 for 6 days and a quantity of 2 gives
        // 150.00.
        line->setItemPrice((line->PricePerItem() * line->DurationCharged() * line->QtyMain()).roundedAwayFromZero(2));
    }
    g.setIncrementDate(g.dateEnd());
    txtIncrementDate->setText(g.dateEnd().date().toString(regional().shortDateFormat));
    {
        // The pickers are set from the contract here, so their change signals are held back until
        // both show the new dates.
        const QSignalBlocker quietStart(dpStartDate);
        const QSignalBlocker quietEnd(dpEndDate);
        dpStartDate->setDate(g.dateStart().date());
        dpEndDate->setDate(g.dateEnd().date());
    }
    // The overlap check runs again with the write, so that two workstations moving onto one free
    // period cannot both pass it.
    ItemActionRun run;
    std::vector<std::shared_ptr<clsReservation>> guardedLines;
    for (const Move& m : moves)
        if (m.guarded)
            guardedLines.push_back(m.line);
    std::int32_t collided = 0;
    // The lambda refers to collided by reference. That holds because commitRun runs it inside this
    // function, while the variable still exists.
    run.record([guardedLines, &collided] {
        for (const auto& line : guardedLines)
            if (SaveUnlessOverlapping(*line) != 0) {
                collided = line->BookingNumber();
                // Throwing from within the run rolls back whatever it has written so far,
                // including guarded lines already saved by this loop.
                throw Error(err::AdoFail, OverlapMessage);
            }
    });
    try {
        commitRun(run);
    } catch (const Error&) {
        // Zero means the failure was not an overlap, so it is passed on unchanged instead of being
        // reported as one.
        if (collided == 0)
            throw;
        IncrementFailures.push_back({collided, OverlapMessage});
        WriteIncrementFailureReport();
        endingB();
        return;
    }
    // Reached only after the commit succeeded, so this repricing is not part of the run above.
    RepriceContractLines(true);
    endingA();
}

// Turns the gathered failures into a temporary report page and opens it. It serves both the
// planning check, with possibly many entries, and the check during the write, with one. The list
// is left filled; the next move clears it.
void frmGroups::WriteIncrementFailureReport()
{
    std::vector<IncrementFailureEntry> entries;
    for (const IncrementFailure& f : IncrementFailures)
        entries.push_back({f.BookingNumber, f.Message});
    const QString word = Captions() ? Captions()->ReservationCaption() : u"Booking"_s;
    OpenDocument(WriteTempReport(IncrementFailurePage(entries, word, clock::now())));
}

} // namespace qb
