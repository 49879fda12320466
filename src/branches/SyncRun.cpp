/*
 * Runs the synchronisation of each branch that is due, from opening the central database to
 * closing it. Run compares the versions; then for each branch CheckBranchSchedule, ReadBranchFlags
 * when it is linked, RunSteps and CompleteBranch follow in that order, sharing m_state. RunSteps
 * walks a table of steps, each with a rule for when it runs and, for the outgoing ones, a flag to
 * raise for the other branches. The schedule is written and the kept flags are cleared only in
 * CompleteBranch, so an exception in a step leaves the branch due again.
 */
#include "branches/SyncRun.h"

#include "branches/RowCopy.h"
#include "branches/SyncBranchTransfers.h"
#include "branches/SyncCharges.h"
#include "branches/SyncCustomers.h"
#include "branches/SyncItemRenumbering.h"
#include "branches/SyncItems.h"
#include "branches/SyncPulls.h"
#include "branches/SyncUsers.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Indexed by the numeric value of SyncKind, so the order must follow that enum. The names are also
// the columns of SyncManage in both databases.
const char* const kColumns[SyncKindCount] = {
    "Branch", "RentItem", "ItemCat", "ItemSubCat", "Rates", "Customer", "Supplier", "ItemRenumber",
    "Specials", "SpesialSI", "SpecialRP", "CustomerRP", "CustomerCRP", "Users", "BranchTransfer", "WOUpdate"};

std::vector<SyncStep> builtSteps()
{
    using R = SyncStepRuns;
    using K = SyncKind;
    // The default flag K::Branch has a meaning only with LinkedAndFlag; under the other rules
    // RunSteps does not read it.
    const auto step = [](const char* number, const char* caption, R runs, K flag = K::Branch,
                         std::function<void(SyncRun&)> action = {}) {
        SyncStep s;
        s.Number = QString::fromLatin1(number);
        s.Caption = QString::fromLatin1(caption);
        s.Runs = runs;
        s.Flag = flag;
        s.Action = std::move(action);
        return s;
    };
    // The price tables have no stamp: each is made equal to head office's, whole.
    const auto replace = [](const char* table) {
        // The name is captured by value, since the action is kept in the table long after this
        // call has returned.
        return [name = QString::fromLatin1(table)](SyncRun&) { ReplaceFromSync(name); };
    };
    // Sent points at the state member that the step's action sets, and others names the column
    // raised for the remaining branches when it is set.
    const auto push = [](SyncStep s, bool SyncRunState::*sent, K others) {
        s.Sent = sent;
        s.FlagsOthers = others;
        return s;
    };
    // RunSteps follows this order. Renumbering comes before the items pull, which looks rows up by
    // their new codes, and each pull of items, customers, users and transfers comes before its
    // push.
    return {
        step("1", "Sync - Updating Branch 1 of 18", R::LinkedAndFlag, K::Branch, [](SyncRun&) { SyncBranches(); }),
        step("2.0", "Sync - Updating Branch 2.0 of 18", R::OncePerRun, K::Branch,
             [](SyncRun& run) { SyncItemRenumbering(run.State()); }),
        step("2.1", "Sync - Updating Items IN 2.1 of 18", R::Always, K::Branch, [](SyncRun& run) { SyncItemsIn(run.State()); }),
        push(step("3", "Sync - Updating Items OUT 3 of 18", R::Always, K::Branch, [](SyncRun& run) { SyncItemsOut(run.State()); }),
             &SyncRunState::ItemsSent, K::RentItem),
        step("4", "Sync - Updating Item Cat 4 of 18", R::LinkedAndFlag, K::ItemCat, [](SyncRun&) { SyncItemCategories(); }),
        step("5", "Sync - Updating Item Sub Cat 5 of 18", R::LinkedAndFlag, K::ItemSubCat,
             [](SyncRun&) { SyncItemSubCategories(); }),
        step("6", "Sync - Updating Charges 6 of 18", R::LinkedAndFlag, K::Rates,
             [](SyncRun& run) { SyncCharges(run.State().FirstSync, run.State().LastSyncStamp); }),
        step("7", "Sync - Updating Customers IN 7 of 18", R::Linked, K::Branch,
             [](SyncRun& run) { SyncCustomersIn(run.State()); }),
        push(step("8", "Sync - Updating Customers OUT 8 of 18", R::Linked, K::Branch,
                  [](SyncRun& run) { SyncCustomersOut(run.State()); }),
             &SyncRunState::CustomersSent, K::Customer),
        step("9", "Sync - Updating Suppliers IN 9 of 18", R::LinkedAndFlag, K::Supplier, [](SyncRun&) { SyncSuppliersIn(); }),
        step("10", "Sync - Updating Specials 10 of 18", R::LinkedAndFlag, K::Specials, [](SyncRun&) { SyncSpecials(); }),
        step("11", "Sync - Updating Schedule 11 of 18", R::LinkedAndFlag, K::SpesialSI, replace("SpecialScheduleItems")),
        step("12", "Sync - Updating Specials Price 12 of 18", R::LinkedAndFlag, K::SpecialRP, replace("SpecialRatePrices")),
        step("13", "Sync - Updating CUST Price 13 of 18", R::LinkedAndFlag, K::CustomerRP, replace("CustomerRatePrices")),
        step("14", "Sync - Updating CAT Price 14 of 18", R::LinkedAndFlag, K::CustomerCRP,
             replace("CustomerCategoryRatePrices")),
        step("15", "Sync - Updating Users 15 of 18", R::LinkedAndFlag, K::Users,
             [](SyncRun& run) { SyncUsersIn(run.State()); }),
        push(step("16", "Sync - Updating Users OUT 16 of 18", R::Linked, K::Branch,
                  [](SyncRun& run) { SyncUsersOut(run.State()); }),
             &SyncRunState::UsersSent, K::Users),
        step("17", "Sync - Updating Branch Transfer IN 17 of 18", R::Linked, K::Branch,
             [](SyncRun& run) { SyncBranchTransfersIn(run); }),
        push(step("18", "Sync - Updating Branch Transfer OUT 18 of 18", R::Linked, K::Branch,
                  [](SyncRun& run) { SyncBranchTransfersOut(run.State()); }),
             &SyncRunState::TransfersSent, K::BranchTransfer),
    };
}

// Built on first use; the reference lets a caller change the steps, and the reset registered below
// builds them afresh.
std::vector<SyncStep>& stepTable()
{
    static std::vector<SyncStep> steps = builtSteps();
    return steps;
}

const globals::ResetRegistrar reset([] { stepTable() = builtSteps(); });

bool flagOf(const Variant& v) { return NzTyped(v, NzType::Boolean).toBool(); }

bool syncOpen() { return SyncConnection() && SyncConnection()->isOpen(); }

// Clock minutes since midnight.
int minuteOfDay(const QTime& t) { return t.hour() * 60 + t.minute(); }

} // namespace

QString SyncKindColumn(SyncKind kind) { return QString::fromLatin1(kColumns[static_cast<int>(kind)]); }

std::vector<SyncStep>& SyncSteps() { return stepTable(); }

// An interval of 0 makes a run due at any time, and so does a change of calendar day, even from
// 23:50 to 00:10. Within one day the minutes must exceed the interval: with 4 hours and a last run
// at 08:00, 12:00 gives 240 and is not due, 12:01 gives 241 and is. Seconds are ignored.
bool SyncIsDue(std::int16_t intervalHours, const DateTime& lastDate, const DateTime& lastTime, const DateTime& now)
{
    if (intervalHours == 0)
        return true;
    if (lastDate.date().daysTo(now.date()) >= 1)
        return true;
    const int minutes = minuteOfDay(now.time()) - minuteOfDay(lastTime.time());
    return minutes > std::int32_t(intervalHours) * 60;
}

SyncRun::SyncRun(CaptionSink caption) : m_caption(std::move(caption)) {}

void SyncRun::caption(const QString& text)
{
    if (m_caption)
        m_caption(text);
}

void SyncRun::logError(std::int32_t number, const QString& description, const QString& internalError)
{
    // Goes to the company database, so it works while the central one is missing or closed. The
    // texts pass through SqlString, as an error message may hold quotes.
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES (#"_s +
                      DateToText(DateTime::fromDate(clock::today()), false) + u"#, "_s + SqlNumber(number) +
                      u", 'Database Sync', 'frmUpdatingSync', "_s + SqlString(description) + u", "_s +
                      SqlString(internalError) + u", 'frmUpdatingSync', 'N')"_s);
}

bool SyncRun::CheckDatabaseVersions()
{
    const db::RecordsetPtr rs =
        OpenSyncRecordset(u"SELECT Version FROM Parameter"_s, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // An empty central Parameter table counts as a different version; otherwise the two texts must
    // be equal character for character.
    bool same = false;
    if (!rs->eof())
        same = NzTyped(rs->value(u"Version"_s), NzType::String).toString() == Parameters()->Version();
    rs->close();
    return same;
}

// Besides the answer, sets FirstSync and LastSyncStamp, which the steps use to choose what has
// changed, and the start time that CompleteBranch saves. A branch without a schedule row is due at
// once and is on its first synchronisation.
bool SyncRun::CheckBranchSchedule(std::int32_t branch)
{
    const std::int16_t interval = Parameters()->SyncInterval();
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM SyncSchedule WHERE BranchId = "_s + SqlNumber(branch),
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    const DateTime now = clock::now();
    bool due = true;
    if (rs->eof()) {
        m_state.FirstSync = true;
        m_state.LastSyncStamp = now;
    } else {
        m_state.FirstSync = false;
        const Variant date = rs->value(u"SyncDate"_s);
        const Variant time = rs->value(u"SyncTime"_s);
        // A row that cannot be compared is taken as a run long ago.
        const DateTime lastDate = date.isNull() ? DateTime() : date.toDate();
        const DateTime lastTime = time.isNull() ? DateTime() : time.toDate();
        // The null tests come first, so SyncIsDue is not asked to compare a date or time that is
        // not there.
        due = date.isNull() || time.isNull() || SyncIsDue(interval, lastDate, lastTime, now);
        m_state.LastSyncStamp = DateTime::fromDate(lastDate.date(), lastTime.time());
    }
    rs->close();
    // The time was taken before the steps begin: a central change made while they run is later
    // than the saved stamp and is found next time.
    if (due)
        m_startedAt = now;
    return due;
}

void SyncRun::ReadBranchFlags(std::int32_t branch)
{
    const QString where = u"SELECT * FROM SyncManage WHERE BranchId = "_s + SqlNumber(branch);
    // What an earlier run kept and did not complete. A flag is set if either side has it: with
    // Rates False centrally but still True here, the charges are pulled again.
    std::array<bool, SyncKindCount> kept{};
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(where, db::CursorType::ForwardOnly, db::LockType::Optimistic);
        if (!rs->eof())
            for (int k = 0; k < SyncKindCount; ++k)
                kept[static_cast<std::size_t>(k)] = flagOf(rs->value(QString::fromLatin1(kColumns[k])));
        rs->close();
    }
    const db::RecordsetPtr central = OpenSyncRecordset(where, db::CursorType::ForwardOnly, db::LockType::Optimistic);
    const bool newRow = central->eof();
    for (int k = 0; k < SyncKindCount; ++k) {
        // A branch without a central row has every flag set, so each LinkedAndFlag step runs for
        // it; the test also keeps a value from being read at the end of the recordset.
        const bool centralFlag = newRow || flagOf(central->value(QString::fromLatin1(kColumns[k])));
        m_state.Flags[static_cast<std::size_t>(k)] = centralFlag || kept[static_cast<std::size_t>(k)];
    }

    // Kept first: a run killed between the two writes finds the flags on both sides.
    {
        db::TransactionGuard guard(CompanyConnection());
        const db::RecordsetPtr rs = OpenCompanyRecordset(where, db::CursorType::ForwardOnly, db::LockType::Optimistic);
        if (rs->eof()) {
            rs->addNew();
            rs->setValue(u"BranchId"_s, branch);
        }
        for (int k = 0; k < SyncKindCount; ++k)
            rs->setValue(QString::fromLatin1(kColumns[k]), m_state.Flags[static_cast<std::size_t>(k)]);
        rs->update();
        rs->close();
        guard.commit();
    }

    if (newRow) {
        central->addNew();
        central->setValue(u"BranchId"_s, branch);
    }
    // Cleared before the steps run, so a flag another branch raises during them survives for the
    // next run.
    for (int k = 0; k < SyncKindCount; ++k)
        central->setValue(QString::fromLatin1(kColumns[k]), false);
    central->update();
    central->close();
}

// Only existing rows are raised. A branch with no row yet needs none, as ReadBranchFlags takes
// every flag as set when it adds the row.
void SyncRun::FlagOtherBranches(std::int32_t branch, const QString& column)
{
    const db::RecordsetPtr rs = OpenSyncRecordset(u"SELECT * FROM SyncManage WHERE BranchId <> "_s + SqlNumber(branch),
                                                  db::CursorType::Static, db::LockType::Optimistic);
    while (!rs->eof()) {
        rs->setValue(column, true);
        rs->update();
        rs->moveNext();
    }
    rs->close();
}

void SyncRun::CompleteBranch(std::int32_t branch)
{
    // The schedule and the cleared flags are saved together. With one saved alone, a branch could
    // count as done with its flags still up, or lose them and stay due.
    db::TransactionGuard guard(CompanyConnection());
    const db::RecordsetPtr schedule = OpenCompanyRecordset(
        u"SELECT * FROM SyncSchedule WHERE BranchId = "_s + SqlNumber(branch), db::CursorType::ForwardOnly,
        db::LockType::Optimistic);
    if (schedule->eof()) {
        schedule->addNew();
        schedule->setValue(u"BranchId"_s, branch);
    }
    schedule->setValue(u"SyncDate"_s, DateTime::fromDate(m_startedAt.date()));
    schedule->setValue(u"SyncTime"_s, DateTime::fromTime(m_startedAt.time()));
    schedule->update();
    schedule->close();
    // An unlinked branch had no flags read in this run, so those it keeps are left as they are.
    if (m_state.Linked) {
        QStringList cleared;
        for (const char* column : kColumns)
            cleared << QString::fromLatin1(column) + u" = False"_s;
        ExecuteCompanySql(u"UPDATE SyncManage SET "_s + cleared.join(u", "_s) + u" WHERE BranchId = "_s + SqlNumber(branch));
    }
    guard.commit();
}

void SyncRun::RunSteps()
{
    for (const SyncStep& step : SyncSteps()) {
        // Shown for a step that is then skipped as well.
        caption(step.Caption);
        bool runs = false;
        switch (step.Runs) {
        case SyncStepRuns::Always: runs = true; break;
        case SyncStepRuns::Linked: runs = m_state.Linked; break;
        case SyncStepRuns::LinkedAndFlag: runs = m_state.Linked && m_state.flag(step.Flag); break;
        case SyncStepRuns::OncePerRun: runs = !m_state.RenumberDone; break;
        }
        if (!runs)
            continue;
        if (step.Action)
            step.Action(*this);
        if (step.Runs == SyncStepRuns::OncePerRun)
            m_state.RenumberDone = true;
        if (step.Sent && m_state.*step.Sent) {
            // Lowered before flagging, so the next branch's steps do not inherit it.
            m_state.*step.Sent = false;
            FlagOtherBranches(m_state.Branch, SyncKindColumn(step.FlagsOthers));
        }
    }
}

void SyncRun::Run()
{
    m_state.RenumberDone = false;
    // Emptied so that the test after a failed opening sees a path from this attempt and not from
    // an earlier one.
    SyncDatabasePath().clear();
    try {
        OpenSyncDatabase();
    } catch (const std::exception&) {
        // Not there, not a database, another password, held elsewhere: all "not available".
        SyncConnection().reset();
    }

    bool failed = false;
    QString failure;
    std::int32_t failureNumber = 0;
    if (!syncOpen()) {
        SyncConnection().reset();
        // A path tells a database that should be there but did not open from a workstation for
        // which none was found; the first case is also logged.
        if (!SyncDatabasePath().trimmed().isEmpty()) {
            ui::prompts().msgBox(u"Central Database Sync: Sync Database Not Available. Details on this error available "_s
                                 u"from the Error Log"_s,
                                 ui::vbOKOnly);
            logError(27, u"Sync Database Not Available"_s, u"Database Sync"_s);
        } else {
            ui::prompts().msgBox(u"Central Database Sync: Sync User Logged In At Non-Sync Workstation."_s,
                                 ui::vbInformation, u"Quellbay"_s);
        }
        return;
    }

    try {
        if (!CheckDatabaseVersions()) {
            // Closed before the message, so the central database is not held open while the
            // message waits for an answer.
            closeAndRelease(SyncConnection());
            ui::prompts().msgBox(u"Central Database Sync: Database OR Sync Database Not Up To Date. Details on this error "_s
                                 u"available from the Error Log"_s,
                                 ui::vbOKOnly);
            logError(28, u"Database Not Up To Date"_s, u"Database Sync"_s);
            return;
        }
        // A copy of the list, as the first step may refresh the branches while this loop runs.
        const std::vector<BranchEntry> branches = BranchTable();
        for (const BranchEntry& entry : branches) {
            if (!CheckBranchSchedule(entry.Id))
                continue;
            m_state.Branch = entry.Id;
            m_state.Linked = GetBranchLinkToSync(entry.Id);
            // The state object is reused, so the flags are read anew or emptied for each branch
            // and none carry over from the one before.
            if (m_state.Linked)
                ReadBranchFlags(entry.Id);
            else
                m_state.Flags = {};
            RunSteps();
            CompleteBranch(entry.Id);
        }
    } catch (const Error& e) {
        failed = true;
        failureNumber = e.number();
        failure = e.description();
    } catch (const std::exception& e) {
        failed = true;
        failureNumber = 51;   // VB's "Internal error"
        failure = QString::fromUtf8(e.what());
    }
    // Reached after success and failure alike, and before the logging, which needs the company
    // database alone.
    closeAndRelease(SyncConnection());
    if (!failed)
        return;
    // The branch's flags and schedule stay as they were, so the next sign-in runs it again.
    try {
        logError(failureNumber, u"Sync Run Failed"_s, failure);
    } catch (const Error&) {
        // The message below still tells the user.
    }
    ui::prompts().msgBox(u"Central Database Sync: Error "_s + QString::number(failureNumber) + u" - "_s + failure +
                             u". Details on this error available from the Error Log"_s,
                         ui::vbExclamation, u"Quellbay"_s);
}

} // namespace qb
