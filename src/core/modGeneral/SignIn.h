#pragma once
// Every working session begins and ends here: the sign-in completion that prepares the session
// and opens the user's first window, the sign-out that re-arms the main window's login timer,
// and the reload that switches company database, database set or accounting interface while the
// program runs. The shift lookups on the same road are used elsewhere too.

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

// True once CompleteLogin has started the authentication of a working session; the sign-in
// dialog reads it and its supervisor confirmation sets it false.
bool& SessionSignIn();

// What the session needs of the main window, which lives in the windows library. The main
// window registers itself while it exists; without one these steps are skipped.
class SessionMainWindow {
public:
    virtual ~SessionMainWindow() = default;
    virtual void setLoggedIn(bool loggedIn) = 0;
    virtual void ShowActiveUser(bool show) = 0;
    virtual void ShowBranch(bool show) = 0;
    virtual void setShowDatabasePath(bool show) = 0;
    // Starts the login timer, which runs CompleteLogin once the main window itself is active.
    virtual void enableLoginTimer() = 0;
    // The object name of the program's active window (an active child window's own name);
    // empty when none is active.
    virtual QString activeWindowName() const = 0;
    virtual void hideWindow(const QString& name) = 0;
    virtual void unloadWindow(const QString& name) = 0;
};
SessionMainWindow*& SessionWindow();

// The windows that the sign-in and its routing open, built with their own subsystems and
// installed by the program. An empty member is a window that does not exist yet: its step is
// skipped, and the routing passes over it to the next window the user's rights allow.
struct SignInWindows {
    std::function<void()> selectUserDept;      // frmSelectUserDept: load, show modally, unload
    std::function<void()> selectAdminBranch;   // frmSelectAdminBranch: load, show modally, unload
    std::function<void()> updatingSync;        // frmUpdatingSync: load, show modally, unload
    std::function<void()> bookingChart;        // loads frmGridItem (OpenItemGrid)
    std::function<void()> shiftReceipt;        // frmShiftReceipt: show modally
    std::function<void()> restaurantShift;     // StartRestaurantShift: the restaurant or bar front end
    std::function<void()> posSales;            // frmPOSSales: show modally
};
SignInWindows& signInWindows();
void setSignInWindows(SignInWindows windows);

// The reload releases the accounting objects that the next interface start creates again
// (deposit parameters, Pastel fields, Evolution transaction types, Pastel tax); the units that
// own them register how at namespace scope. Registrations are kept between tests.
void registerReloadRelease(std::function<void()> release);

// Runs the sign-in dialog of the current user and, once a user has signed in, prepares the
// session and opens the first window the user's rights allow.
void CompleteLogin();
// Ends the session: the user signed out, the main window's session panels hidden and its
// login timer armed.
void SignOut();
// Closes what depends on the open company database, opens it again from the workstation's
// registry, rebuilds the global objects and signs the user out.
void ReloadCompanyDatabase();
// Tests of the windows that ask for a reload install a stand-in here; empty runs the real one.
void setReloadCompanyDatabase(std::function<void()> standIn);

// Status of that shift (matched as a key with LIKE); false when there is no such shift.
bool IsShiftOpen(const QString& shiftNumber);
// An active user names this user as its master.
bool UserHasSubUsers(std::int16_t userId);
// The number of the user's open shift; "" when none. Nothing is written.
QString OpenShiftNumberOfUser(std::int32_t userId);
// The user's open shift, or a new one when the user has none and belongs to a running supervisor
// shift; "" when neither. The check, the numbering and the insert run in one write transaction,
// so two workstations signing in at the same moment cannot both open one or take the same number.
QString OpenInvoiceUserShift(std::int32_t userId);
// The invoice user of the signed-in user's branch; -1 when there is none.
std::int32_t FindBranchInvoiceUser();
// The highest shift number recorded, "SFT00000" when there is none.
QString LastShiftNumber();
// The running supervisor shift the user is a member of; "" when none.
QString SupervisorShiftOfUser(std::int32_t userId);
void SaveNextShiftNumber(const QString& shiftNumber);
void InsertInvoiceUserShift(std::int32_t userId, const QString& shiftNumber, const QString& supervisorShiftNumber);

// A branch's stock-store code as the user takes it without Evolution: a numeric code with
// leading zeros to three digits ("000"), an empty one "001".
QString BranchStoreCode(const QString& branchCode);

} // namespace qb
