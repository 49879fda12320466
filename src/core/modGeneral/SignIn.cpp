/*
 * Carries a working session from the sign-in dialog to the user's first window, and back out
 * through sign-out or a database reload. CompleteLogin authenticates, prepares locks, branch data
 * and shifts, then hands over to the window routing. SignOut arms the main window's login timer,
 * which leads to the next CompleteLogin, and ReloadCompanyDatabase ends in SignOut for that
 * reason. The main window and the installed windows are kept in one shared state, and steps whose
 * window is absent are skipped. The shift functions at the end read and write the company database
 * directly.
 */
#include "core/modGeneral/SignIn.h"

#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct SignInState {
    bool sessionSignIn = false;
    SessionMainWindow* mainWindow = nullptr;
    SignInWindows windows;
    std::function<void()> reloadStandIn;
};

// A function-local static is built on first use, so it is ready even when another unit reaches it
// during static initialisation.
SignInState& state()
{
    static SignInState s;
    return s;
}

const globals::ResetRegistrar reset([] { state() = SignInState{}; });

// Kept apart from SignInState because the reset above replaces that whole state, while these
// registrations are made once at namespace scope and would not come back.
std::vector<std::function<void()>>& reloadReleases()
{
    static std::vector<std::function<void()>> releases;
    return releases;
}

const QString DefaultUserName = u"Default User"_s;

// The rights the sign-in looks at, by their fixed index in the permission table.
enum Right : std::size_t {
    ItemGrid = 9,
    ProfileR = 10,
    ProfileB = 11,
    SupervisorCashup = 12,
    Shop = 13,
    CounterStaffMenu = 17,
    Manager = 18,
};

// The enum value is the row in the permission table, and the Bit of that row is what the user is
// tested for. Reordering the table would silently change which right is asked about.
bool holds(const clsUser& user, Right right) { return user.CheckPermission(PermissionTable()[right].Bit); }

void showMessage(const QString& text) { ui::prompts().msgBox(text, ui::vbExclamation, u"Quellbay"_s); }

void run(const std::function<void()>& window)
{
    if (window)
        window();
}

QString likeComputerName()
{
    return u" WHERE ComputerName LIKE '"_s + SqlLikeKey(WorkstationComputerName()) + u"'"_s;
}

void markRegionalSettingsRow(const clsUser& user)
{
    if (WorkstationComputerName().isEmpty())
        return;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM RegionalSettings"_s + likeComputerName(),
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // Only the first matching row is marked, and a workstation without a row does not get one
    // here.
    if (!rs->eof()) {
        rs->setValue(u"UserID"_s, Variant(user.Id()));
        rs->setValue(u"Active"_s, Variant(true));
        rs->update();
    }
    rs->close();
}

// Three cases: with Evolution an empty branch code falls back to the default of the Pastel
// parameters, with Xero the user's codes stay as they are, and otherwise both codes go through
// BranchStoreCode.
void setStoreCodes(clsUser& user)
{
    const std::vector<BranchEntry>& branches = BranchTable();
    const BranchEntry* entry = nullptr;
    for (const BranchEntry& branch : branches) {
        if (branch.Id == user.BranchID()) {
            entry = &branch;
            break;
        }
    }
    // A user whose branch is not in the table keeps the store codes already set.
    if (!entry)
        return;
    if (EvolutionInterface()) {
        const QString fallback = PastelParameters() ? PastelParameters()->MultiStoreDefault() : QString();
        user.setMultiStoreCode(entry->MultiStoreCode.isEmpty() ? fallback : entry->MultiStoreCode);
        user.setMultiStoreCode2(entry->MultiStoreCode2.isEmpty() ? fallback : entry->MultiStoreCode2);
    } else if (!XeroInterface()) {
        user.setMultiStoreCode(BranchStoreCode(entry->MultiStoreCode));
        user.setMultiStoreCode2(BranchStoreCode(entry->MultiStoreCode2));
    }
}

// The first window the user's rights allow among those that exist. The item-grid user works in
// the main window's signed-in state, with the booking chart when it is installed.
void routeToFirstWindow(const clsUser& user)
{
    const SignInWindows& windows = state().windows;
    if (holds(user, ItemGrid)) {
        if (SessionMainWindow* main = SessionWindow())
            main->setLoggedIn(true);
        OpenItemGrid();
        return;
    }
    // The order is the priority. A user holding SupervisorCashup and Shop gets shiftReceipt, but
    // if that window is not installed the loop passes on to posSales.
    const std::pair<Right, const std::function<void()>*> routes[] = {
        {SupervisorCashup, &windows.shiftReceipt},
        {ProfileR, &windows.restaurantShift},
        {ProfileB, &windows.restaurantShift},
        {Shop, &windows.posSales},
    };
    for (const auto& [right, window] : routes) {
        if (holds(user, right) && *window) {
            (*window)();
            return;
        }
    }
}

} // namespace

bool& SessionSignIn() { return state().sessionSignIn; }
SessionMainWindow*& SessionWindow() { return state().mainWindow; }
SignInWindows& signInWindows() { return state().windows; }
void setSignInWindows(SignInWindows windows) { state().windows = std::move(windows); }
void registerReloadRelease(std::function<void()> release) { reloadReleases().push_back(std::move(release)); }

// Code "7" becomes "007", and an empty code becomes "001" rather than "000".
QString BranchStoreCode(const QString& branchCode)
{
    if (branchCode.isEmpty())
        return u"001"_s;
    return vbFormat(Variant(branchCode), u"000"_s);
}

// The order of the steps matters: later ones use the user, branch and tables that earlier ones
// settle. A refused sign-in goes through SignOut, so the login timer is armed again.
void CompleteLogin()
{
    if (!CurrentUser())
        CurrentUser() = std::make_shared<clsUser>();
    // Set before Authenticate because the sign-in dialog reads it while it runs.
    SessionSignIn() = true;
    CurrentUser()->Authenticate(clsUser::signInDialog());
    if (!CurrentUser()->ActiveSession())
        return;

    if (UserHasSubUsers(CurrentUser()->Id()))
        run(state().windows.selectUserDept);
    // The department choice may have made another user current.
    const std::shared_ptr<clsUser> user = CurrentUser();

    UnlockInvoiceUpdate(user->Id());
    ClearStaleInvoiceLock();
    markRegionalSettingsRow(*user);
    // Must come before setStoreCodes, which looks the user's branch up in this table.
    LoadBranchTable();
    setStoreCodes(*user);

    if (user->Profile().toInt() == 0)
        run(state().windows.selectAdminBranch);

    // The default user is exempt from both branch checks below.
    const bool defaultUser = user->UserName() == DefaultUserName;
    if (holds(*user, Manager) && !defaultUser) {
        // A manager needs both a branch of their own and a manager branch; 0 in either means not
        // set up. Counter staff, further down, need only their own branch.
        if (user->BranchID() == 0 || user->ManagerBranch() == 0) {
            showMessage(u"Please contact the Administrator to setup the Manager Branch."_s);
            SignOut();
            return;
        }
        run(state().windows.selectAdminBranch);
    }
    if (holds(*user, CounterStaffMenu) && !defaultUser && user->BranchID() == 0) {
        showMessage(u"Please contact the Administrator to setup the User Branch."_s);
        SignOut();
        return;
    }

    if (SyncSlaveOn() && user->LinkToSync())
        run(state().windows.updatingSync);

    LoadUserBranchDetails();
    if (UserBranchIsInvoiceUser()) {
        // The shift is opened for the branch's invoice user, who need not be the person signing
        // in. The returned number is not needed here, and an invoice user with no open shift and
        // no running supervisor shift simply gets none.
        const std::int32_t invoiceUser = FindBranchInvoiceUser();
        if (invoiceUser != -1)
            OpenInvoiceUserShift(invoiceUser);
    }

    // Written after the branch windows have closed, so the branch read here is the one the user
    // holds once those choices are made. An UPDATE adds no row for an unknown workstation.
    ExecuteCompanySql(u"UPDATE WorkstationSetup SET LastBranch = "_s + SqlNumber(user->BranchID()) +
                      likeComputerName());

    if (SessionMainWindow* main = SessionWindow()) {
        main->ShowActiveUser(true);
        main->ShowBranch(true);
    }
    // Kept last because the routed windows may be modal and hold control until they close.
    routeToFirstWindow(*user);
}

// Works without a current user or a main window, so the reload can call it in any state.
void SignOut()
{
    if (CurrentUser())
        CurrentUser()->SignOut();
    if (SessionMainWindow* main = SessionWindow()) {
        main->setLoggedIn(false);
        main->ShowActiveUser(false);
        main->ShowBranch(false);
        // Comes after the panels are cleared, since the timer starts the next sign-in.
        main->enableLoginTimer();
    }
}

void setReloadCompanyDatabase(std::function<void()> standIn)
{
    state().reloadStandIn = std::move(standIn);
}

// Runs in a strict order: windows, connections, reopening, global objects, permission table,
// sign-out. The next sign-in therefore meets only objects built on the newly opened database.
void ReloadCompanyDatabase()
{
    if (const auto& standIn = state().reloadStandIn) {
        standIn();
        return;
    }
    if (SessionMainWindow* main = SessionWindow()) {
        const QString active = main->activeWindowName();
        static const QStringList setUpWindows{u"frmSetupPastel"_s,   u"frmSetupPastelInterface"_s,
                                              u"frmBackUp"_s,        u"frmSetupUsers"_s,
                                              u"frmSetupDatabaseSet"_s, u"frmSetupCompany"_s};
        const QString bookingChart = u"frmGridItem"_s;
        // The booking chart is unloaded when it is the active window itself or when the reload was
        // asked for from one of the listed set-up windows. With another window active, nothing is
        // closed.
        if (active == bookingChart) {
            main->hideWindow(bookingChart);
            main->unloadWindow(bookingChart);
        } else if (setUpWindows.contains(active)) {
            main->unloadWindow(active);
            main->unloadWindow(bookingChart);
        }
    }

    closeAndRelease(CompanyConnection());
    closeAndRelease(SyncConnection());
    closeAndRelease(ShapeConnection());
    // Cleared along with the connections, so that the old path is not carried into the opening
    // that follows.
    CompanyDatabasePath().clear();

    OpenCompanyDatabase();
    CheckItemsAndParameters();
    if (SessionMainWindow* main = SessionWindow())
        main->setShowDatabasePath(true);

    // Each reset comes before its make call because a plain assignment would construct the new
    // object while the old one was still in place.
    Captions().reset();
    Captions() = std::make_unique<clsCaptions>();
    Parameters().reset();
    Parameters() = std::make_shared<clsParameters>();
    POSParameter().reset();
    POSParameter() = std::make_unique<clsPOSParameter>();
    // Released without a replacement here, which is why setStoreCodes tests for a null pointer
    // before asking for the default store.
    PastelParameters().reset();
    for (const auto& release : reloadReleases())
        release();

    BuildPermissionTable();
    SignOut();
}

bool IsShiftOpen(const QString& shiftNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Status FROM TransactionShift WHERE ShiftNumber LIKE '"_s +
                                                         SqlLikeKey(shiftNumber) + u"'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Without a matching row the eof test stops the expression before Status is read.
    const bool open = !rs->eof() && rs->value(u"Status"_s).toBool();
    rs->close();
    return open;
}

bool UserHasSubUsers(std::int16_t userId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UserId FROM Users WHERE MasterUserID = "_s +
                                                         SqlNumber(std::int32_t{userId}) + u" AND Inactive = False"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// Status True marks an open shift in this table. An empty result is what OpenInvoiceUserShift
// takes as no open shift.
QString OpenShiftNumberOfUser(std::int32_t userId)
{
    const db::RecordsetPtr open = OpenCompanyRecordset(u"SELECT ShiftNumber FROM TransactionShift WHERE UserId = "_s +
                                                           SqlNumber(userId) + u" AND Status = True"_s,
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString number = open->eof() ? QString() : NzTyped(open->value(u"ShiftNumber"_s), u"STRING"_s).toString();
    open->close();
    return number;
}

// There are three outcomes: an open shift is returned as it is, a user with neither an open shift
// nor a supervisor shift gets empty text, and otherwise a new shift is numbered, recorded and
// returned.
QString OpenInvoiceUserShift(std::int32_t userId)
{
    db::TransactionGuard transaction(CompanyConnection());
    const QString open = OpenShiftNumberOfUser(userId);
    // Left empty when a shift is already open, so the single test below covers both cases that
    // write nothing. In each of them the value of open is the right answer.
    const QString supervisorShift = open.isEmpty() ? SupervisorShiftOfUser(userId) : QString();
    if (supervisorShift.isEmpty()) {
        // Nothing to write: commit the read so that a caller's transaction is not rolled back.
        transaction.commit();
        return open;
    }
    // The highest number is read inside the transaction that also inserts the new shift; moving it
    // out would let two workstations derive the same number.
    const QString number = NextAlphaNumericCode(LastShiftNumber());
    SaveNextShiftNumber(number);
    InsertInvoiceUserShift(userId, number, supervisorShift);
    transaction.commit();
    return number;
}

std::int32_t FindBranchInvoiceUser()
{
    // Without a current user the search runs for branch 0.
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT UserID FROM "_s + u"Users WHERE BranchID = "_s +
                                                         SqlNumber(branch) + u" AND IsInvoiceUser = True"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t id = rs->eof() ? -1 : rs->value(u"UserID"_s).toInt32();
    rs->close();
    return id;
}

// The numbers are text, so MAX compares them character by character. That matches numeric order
// only while they keep the same prefix and width: "SFT9" would rank above "SFT00010".
QString LastShiftNumber()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(ShiftNumber) FROM TransactionShift"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant last = rs->eof() ? Variant() : rs->field(0).value();
    rs->close();
    // MAX over an empty table still returns one row, holding Null, so the Null test is what
    // catches the very first shift.
    return last.isNull() || last.isEmpty() ? u"SFT00000"_s : last.toString();
}

// Status has the opposite sense to TransactionShift: False marks a running supervisor shift. The
// user is found through the child table, whose SupervisorId is matched to the UserId of the
// supervisor's shift.
QString SupervisorShiftOfUser(std::int32_t userId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT s.Number FROM TransactionSupervisorShift s INNER JOIN "_s +
            u"TransactionSupervisorChild c ON c.SupervisorId = s.UserId WHERE s.Status = False AND c.UserId = "_s +
            SqlNumber(userId),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString number = rs->eof() ? QString() : rs->value(u"Number"_s).toString();
    rs->close();
    return number;
}

void SaveNextShiftNumber(const QString& shiftNumber)
{
    // There is no WHERE clause, so the number goes into every row of Parameter.
    ExecuteCompanySql(u"UPDATE Parameter SET NextShiftNum = "_s + SqlString(shiftNumber));
}

// Writes the shift as open, starting now. It does not check for an existing open shift, so the
// caller must do that first, in the same transaction, as OpenInvoiceUserShift does.
void InsertInvoiceUserShift(std::int32_t userId, const QString& shiftNumber, const QString& supervisorShiftNumber)
{
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftStart, "_s +
                      u"SupervisorShiftNumber, PastelBeforeUpdate, PastelAfterUpdate) VALUES ("_s +
                      SqlString(shiftNumber) + u", "_s + SqlNumber(userId) + u", True, "_s +
                      SqlDateTime(clock::now()) + u", "_s + SqlString(supervisorShiftNumber) + u", True, True)"_s);
}

} // namespace qb
