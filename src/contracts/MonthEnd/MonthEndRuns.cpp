/*
 * Bills the checked contracts of three lists, with helpers for the shift, the failure lists and
 * the printing around it. Each run copies its list, keeps the checked container lines and takes
 * their contracts one by one, reading each again inside its own transaction before it is invoiced
 * or continued. The monthly and split-period runs go through runContract, which turns an error
 * into a failure entry and lets the run go on; the recovery run handles its own transaction and
 * passes the error up. One invoice-posting object serves a whole run, so its error text is cleared
 * before each use.
 */
#include "contracts/MonthEnd/MonthEndRuns.h"

#include "bookings/BookingDocumentChoice.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/ContractLookups.h"
#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/MonthEnd/MonthEndContinuation.h"
#include "contracts/MonthEnd/MonthEndRunScope.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/MonthEnd/MonthEndVolumes.h"
#include "contracts/SubhireSupplierDocuments.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void listFailure(MonthEndState& state, std::int32_t contract, const QString& reason)
{
    state.BookingFailures.push_back({contract, reason});
}

// An error without a description is given by its number, because runContract takes an empty text
// to mean that there is nothing to list.
QString describe(const Error& e)
{
    return e.description().isEmpty() ? u"Error "_s + QString::number(e.number()) : e.description();
}

// The container line as stored now: still on rent and ending on the month's last day.
bool stillRunningInMonth(const MonthEndState& state, std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Status, DepartureDate FROM Bookings WHERE BookingNumber = "_s +
                                 SqlNumber(bookingNumber),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Stays false for a missing row, a null departure date or a status other than L. Only the date
    // counts: a departure on 31 March at 17:00 matches a period ending on 31 March.
    bool running = false;
    if (!rs->eof()) {
        const QString status = fields::readText(rs->value(u"Status"_s)).trimmed();
        const Variant departure = rs->value(u"DepartureDate"_s);
        running = status == u"L"_s && !departure.isNull() &&
                  departure.toDate().date() == state.PeriodEndDate.date();
    }
    rs->close();
    return running;
}

// The stored container line of a returned contract not yet invoiced.
bool awaitingInvoice(std::int32_t bookingNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Status, Invoiced FROM Bookings WHERE BookingNumber = "_s + SqlNumber(bookingNumber),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // A booking that is no longer stored counts as not waiting, so the split-period run lists its
    // contract and leaves it alone.
    bool waiting = false;
    if (!rs->eof())
        waiting = fields::readText(rs->value(u"Status"_s)).trimmed() == u"A"_s &&
                  !NzTyped(rs->value(u"Invoiced"_s), u"BOOLEAN"_s).toBool();
    rs->close();
    return waiting;
}

// What a rolled-back contract leaves in the objects of this workstation: the parameters row
// holds the numbers drawn before the rollback.
void afterRollback()
{
    // Left out while an outer transaction is still open on the connection.
    if (Parameters() && CompanyConnection()->transactionDepth() == 0)
        Parameters()->Refresh();
}

// committed tells whether the contract's writes stand; listed is the text for the failure list and
// can be filled in either case.
struct ContractOutcome {
    bool committed = false;
    QString listed;
};

// One contract in one transaction; `body` returns the invoice update's error text, which is
// listed after the commit.
ContractOutcome runContract(MonthEndState& state, std::int32_t contract, const std::function<QString()>& body)
{
    ContractOutcome out;
    try {
        const MonthEndRunScope lookups;
        // Declared after the lookups, so it is destroyed before them. On an error both are gone
        // before a catch block runs, which is why afterRollback can already judge by the remaining
        // transaction depth.
        db::TransactionGuard guard(CompanyConnection());
        out.listed = body();
        // A body that returns a text still commits: what an invoice update wrote is kept even
        // though its error text is listed. Only a raised error undoes the contract.
        guard.commit();
        out.committed = true;
    } catch (const Error& e) {
        afterRollback();
        out.listed = describe(e);
    } catch (const std::exception& e) {
        afterRollback();
        out.listed = QString::fromUtf8(e.what());
    }
    if (!out.listed.isEmpty())
        listFailure(state, contract, out.listed);
    return out;
}

// Applies the same two tests as the loops of the runs, so the total agrees with the number of
// lines they take.
int checkedContainerLines(const collReservations& lines, const std::function<bool(std::int32_t)>& checked)
{
    int n = 0;
    for (const collReservations::ReservationPtr& line : lines)
        if (IsContainerLine(*line) && checked(line->BookingNumber()))
            ++n;
    return n;
}

void progressStep(const MonthEndRunHooks& hooks, int done, int total)
{
    // Reports at 5, 10, 15 and so on: with 12 contracts the hook gets (5, 12) and (10, 12), and no
    // closing call at 12.
    if (hooks.progress && done % 5 == 0)
        hooks.progress(done, total);
}

} // namespace

void RunMonthlyContracts(MonthEndState& state, const MonthEndRunHooks& hooks)
{
    const MonthEndRunScope runLookups;
    state.ClearFailureLists();
    const std::unique_ptr<clsInvUpdate> invoices = NewInvUpdate();
    // Tested before the first contract, so a run that cannot post invoices stops with no contract
    // touched.
    if (!invoices)
        throw Error(err::ObjectRequired, u"The accounting package's invoice posting is not installed."_s);
    const auto checked = [&](std::int32_t booking) { return state.IsMonthlyLineSelected(booking); };
    const int total = checkedContainerLines(state.MonthlyListBookings, checked);
    int taken = 0;
    // The list may be reloaded by a caller; the lines are walked as they stood at the start.
    std::vector<collReservations::ReservationPtr> lines(state.MonthlyListBookings.begin(),
                                                        state.MonthlyListBookings.end());
    for (const collReservations::ReservationPtr& container : lines) {
        if (!IsContainerLine(*container) || !checked(container->BookingNumber()))
            continue;
        progressStep(hooks, ++taken, total);
        const std::int32_t number = container->GroupNumber();
        const std::int32_t containerBooking = container->BookingNumber();
        auto contract = std::make_unique<clsGroupReservation>();
        bool print = false;
        const ContractOutcome outcome = runContract(state, number, [&]() -> QString {
            // Loaded inside the transaction, since the listed line can be older than what is
            // stored. A contract billed in neither way returns an empty text below and is passed
            // over without a failure entry.
            contract->LoadFromId(number);
            // A contract billed both ways is invoiced and continued once.
            if (!contract->MonthlyBilled() && !contract->MonthlyContainer())
                return QString();
            if (!contract->InvoiceNum().isEmpty())
                return InvoicedMeanwhileText;
            if (!stillRunningInMonth(state, containerBooking))
                return NoLongerRunningText;
            // The posting object outlives the contract: a text left by the one before would be
            // listed against this one and hold back its print.
            invoices->setErrorDescription(QString());
            invoices->UpdateGroup(*contract, QString());
            const QString text = invoices->ErrorDescription();
            if (state.ContinueReservations) {
                // The flag is up only while this contract is being continued. Reset lowers it on
                // every way out, a raised error included, so the next contract does not start with
                // it set.
                state.ContinuingInvoicedContract = true;
                const struct Reset {
                    MonthEndState& s;
                    ~Reset() { s.ContinuingInvoicedContract = false; }
                } reset{state};
                ContinueMonthlyContract(state, *contract);
            } else if (contract->MonthlyBilled()) {
                // Without continuation, a MonthlyBilled contract gets its volumes closed instead:
                // only checked lines that are not containers and whose item is Non-Serial. Lines
                // without an item are passed over.
                for (const collReservations::ReservationPtr& line : contract->Reservations()) {
                    if (IsContainerLine(*line) || !checked(line->BookingNumber()))
                        continue;
                    const std::shared_ptr<clsItem>& item = line->Item();
                    if (item && QString(item->ItemType()).trimmed() == u"Non-Serial"_s)
                        CloseContainerVolume(state, number, *line, *contract);
                }
            }
            // Set as the last step, so an early return or a raised error leaves it false and
            // nothing prints. An error text also holds back the print, although the contract has
            // by then been continued or closed.
            print = text.isEmpty();
            return text;
        });
        invoices->setErrorDescription(QString());
        // The contract is loaded afresh so that the invoice shows what was committed. As the
        // transaction is over by now, an error while printing cannot undo it.
        if (outcome.committed && print && state.PrintUpdatedInvoices && hooks.printInvoice) {
            clsGroupReservation invoiced;
            invoiced.LoadFromId(number);
            hooks.printInvoice(invoiced);
        }
    }
}

// Tried in order: a branch of invoice users takes its open invoice-user shift; a cashier branch,
// for a user who is no cashier, takes the open cashier shift; in other cases the user's own shift
// is taken. Callers have to test Refusal and not an empty Shift, because Shift is also empty, with
// no refusal, when the last case finds no current user.
RunShift ChooseSplitPeriodShift()
{
    if (UserBranchIsInvoiceUser()) {
        const QString shift = GetOpenInvoiceUserShift();
        if (shift.isEmpty())
            return {QString(), u"Invoice User Shift not open"_s};
        // The lookup answers with this word in place of a shift when several are open; the cashier
        // lookup further down does the same with Cashiers.
        if (shift == u"InvoiceUsers"_s)
            return {QString(), u"Multiple Invoice User Shifts open"_s};
        return {shift, QString()};
    }
    if (!UserBranchIsCashier() || (CurrentUser() && CurrentUser()->IsCashier()))
        return {CurrentUser() ? CurrentUser()->ShiftNumber() : QString(), QString()};
    const QString shift = GetOpenCashierShift();
    if (shift.isEmpty())
        return {QString(), u"Cashier Shift not open"_s};
    if (shift == u"Cashiers"_s)
        return {QString(), u"Multiple Cashier Shifts open"_s};
    return {shift, QString()};
}

void RunSplitPeriodContracts(MonthEndState& state, const QString& shift, const MonthEndRunHooks& hooks)
{
    const MonthEndRunScope runLookups;
    state.ClearFailureLists();
    const std::unique_ptr<clsInvUpdate> invoices = NewInvUpdate();
    if (!invoices)
        throw Error(err::ObjectRequired, u"The accounting package's invoice posting is not installed."_s);
    const auto checked = [&](std::int32_t booking) { return state.IsSplitPeriodLineSelected(booking); };
    const int total = checkedContainerLines(state.SplitPeriodListBookings, checked);
    int taken = 0;
    std::vector<collReservations::ReservationPtr> lines(state.SplitPeriodListBookings.begin(),
                                                        state.SplitPeriodListBookings.end());
    for (const collReservations::ReservationPtr& container : lines) {
        if (!IsContainerLine(*container) || !checked(container->BookingNumber()))
            continue;
        progressStep(hooks, ++taken, total);
        const std::int32_t number = container->GroupNumber();
        // A line without a contract number is passed over, though it has already been counted in
        // the progress and the total.
        if (number == 0)
            continue;
        const std::int32_t containerBooking = container->BookingNumber();
        bool print = false;
        const ContractOutcome outcome = runContract(state, number, [&]() -> QString {
            clsGroupReservation contract;
            contract.LoadFromId(number);
            // The line as stored now decides, not the listed one: without this test a contract
            // invoiced since the list was loaded would be invoiced a second time.
            if (!awaitingInvoice(containerBooking))
                return InvoicedMeanwhileText;
            invoices->setErrorDescription(QString());
            invoices->UpdateGroup(contract, shift);
            const QString text = invoices->ErrorDescription();
            // Runs whether or not the update left an error text, and in the same transaction: an
            // error raised here takes the contract's invoice back too.
            InvoiceSubhireSuppliers(contract, shift);
            print = text.isEmpty();
            return text;
        });
        invoices->setErrorDescription(QString());
        if (outcome.committed && print && state.PrintUpdatedInvoices && hooks.printInvoice) {
            clsGroupReservation invoiced;
            invoiced.LoadFromId(number);
            hooks.printInvoice(invoiced);
        }
    }
}

// Differs from the other two runs: the selection comes as a set of booking numbers, no progress is
// reported, nothing is printed and existing failure entries are kept.
void RunRecoveryContracts(MonthEndState& state, const QSet<std::int32_t>& checkedBookings)
{
    const MonthEndRunScope runLookups;
    const std::unique_ptr<clsInvUpdate> invoices = NewInvUpdate();
    if (!invoices)
        throw Error(err::ObjectRequired, u"The accounting package's invoice posting is not installed."_s);
    std::vector<collReservations::ReservationPtr> lines(state.RecoveryListBookings.begin(),
                                                        state.RecoveryListBookings.end());
    for (const collReservations::ReservationPtr& container : lines) {
        if (!IsContainerLine(*container) || !checkedBookings.contains(container->BookingNumber()))
            continue;
        // The container line carries two keys: ContractID finds the RecoveryContracts row with the
        // month count, GroupNumber the contract to load.
        const std::int32_t recovery = container->ContractID();
        const std::int32_t number = container->GroupNumber();
        try {
            const MonthEndRunScope lookups;
            db::TransactionGuard guard(CompanyConnection());
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT MonthsCompleted, TotalMonths FROM RecoveryContracts WHERE ContractNumber = "_s +
                    SqlNumber(recovery),
                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            // Without its row the contract's months cannot be counted, so the whole run ends here,
            // with the wording ADO uses for reading a record that is not there.
            if (rs->eof()) {
                rs->close();
                throw Error(err::AdoNoCurrentRecord, u"Either BOF or EOF is True, or the current record has been deleted."_s
                                                  u" Requested operation requires a current record."_s);
            }
            const std::int32_t completed = NzTyped(rs->value(u"MonthsCompleted"_s), u"LONG"_s).toInt32();
            const std::int32_t months = NzTyped(rs->value(u"TotalMonths"_s), u"LONG"_s).toInt32();
            rs->close();
            clsGroupReservation contract;
            // When the test below fails, the loop moves on with the guard uncommitted: the month
            // is not counted and no failure entry is made.
            contract.LoadFromId(number);
            // Moved on or invoiced meanwhile by another workstation: its month is counted there.
            if (!contract.InvoiceNum().isEmpty() || !stillRunningInMonth(state, container->BookingNumber()))
                continue;
            // The month being run counts as completed here. With TotalMonths 12, a MonthsCompleted
            // of 10 gives 11 < 12 and the contract goes on; 11 gives 12 < 12, which is false, so
            // it is invoiced.
            if (completed + 1 < months) {
                ContinueMonthlyContract(state, contract);
            } else {
                invoices->setErrorDescription(QString());
                invoices->UpdateGroup(contract, QString());
            }
            // Shares the transaction with the continuation or the invoice, so the count and the
            // contract move together or not at all.
            ExecuteCompanySql(u"UPDATE RecoveryContracts SET MonthsCompleted = "_s + SqlNumber(completed + 1) +
                              u" WHERE ContractNumber = "_s + SqlNumber(recovery));
            guard.commit();
        } catch (...) {
            // Only the failing contract is rolled back; those taken before it are already
            // committed and stay so when the error ends the run.
            afterRollback();
            throw;
        }
    }
}

void SortFailureLists(MonthEndState& state)
{
    const auto byNumber = [](const FailureEntry& a, const FailureEntry& b) { return a.Number < b.Number; };
    std::stable_sort(state.BookingFailures.begin(), state.BookingFailures.end(), byNumber);
    std::stable_sort(state.SubhireFailures.begin(), state.SubhireFailures.end(), byNumber);
}

std::int32_t LastSubhireNumber()
{
    // Number is in brackets because it is a reserved word in Access SQL.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TOP 1 [Number] FROM Subhires ORDER BY [Number] DESC"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->eof() ? 0 : NzTyped(rs->value(u"Number"_s), u"LONG"_s).toInt32();
    rs->close();
    return n;
}

bool PrintMonthEndInvoice(clsGroupReservation& contract, const QString& printer, QString& missingDesigner)
{
    // With no parameters object each of these settings counts as off. The last one is on as soon
    // as either the own or the foreign currency is filled in.
    const std::shared_ptr<clsParameters>& p = Parameters();
    const QString designer = ConsolidatedInvoiceDesigner(
        InvoicePreprint(), p && p->DisplayMXDiscount(), p && p->UseGhanaVAT(),
        p && (!p->OwnCurrency().isEmpty() || !p->ForeignCurrency().isEmpty()));
    std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(designer);
    if (!document) {
        // Written only when no document could be made; after a successful print the caller's text
        // is unchanged.
        missingDesigner = designer;
        return false;
    }
    document->GenerateContractDocument(contract, false);
    std::int16_t copies = 1;
    PrintOutOnPrinter(document->Report(), printer, copies);
    return true;
}

} // namespace qb
