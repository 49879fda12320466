#pragma once
// The user record: one row of Users. It loads itself from a row or by id and writes itself back
// with one UPDATE; users are added by the user editor, never here.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsRate;
class clsTransactionShift;

class clsUser {
public:
    using RatePtr = std::shared_ptr<clsRate>;

    clsUser();

    // The permission bits and their stored form: "0" and "1" characters, most significant
    // first, no leading zeros; 0 or a negative value gives the empty text. ToDec counts every
    // "1" at its place and fails with the overflow error at the 32nd place from the right.
    static QString ToBin(std::int32_t value);
    static std::int32_t ToDec(const QString& bits);
    // The password's salted one-way form (Argon2id); a new salt on every call.
    static QString Encode(const QString& password);
    // True exactly when the password gives the stored form; a malformed form matches nothing.
    static bool PasswordMatches(const QString& password, const QString& storedForm);

    // True when the right and the tested set share a bit. The set is Permission when permission
    // is -1 (also when passed explicitly), else that argument. Reads nothing.
    bool CheckPermission(std::int32_t right, std::int32_t permission = -1) const;

    // One row of AuditLog for this user, stamped with the present date and time; nothing is tested.
    void LogAction(std::int32_t bookingNumber, std::int32_t action, const QString& notes) const;
    // The text of an action code 0 to 23; the booking-status codes take the status's display
    // text. Empty text outside 0 to 23.
    static QString GetActionPerformedDescription(std::int32_t action);
    // The code whose text equals the text exactly, for the codes 0 to 14 only; otherwise 0.
    static std::int32_t GetActionPerformed(const QString& text);

    // The user's open shift; without one a new shift is opened when the user is attached to an
    // open supervisor shift, else empty text. The number is taken and the shift written in one
    // write transaction, so two workstations never take the same number.
    QString ShiftNumber() const;
    // Closes the shift of that number; a missing number changes nothing.
    static void CloseShift(const QString& shiftNumber, float shiftTotal, float shortOver);

    // Opens the cash drawer when one is attached: the character SendChars goes out on the serial
    // port, or with a line end to the printer port. No failure reaches the caller.
    void Kick() const;

    // What a sign-in event answers to the dialog: the login is valid; the user is still marked as
    // signed in elsewhere (the dialog then asks whether to end that session).
    struct SignInAnswer {
        bool ValidLogin = false;
        bool Active = false;
    };
    // Shows the sign-in dialog modally; the dialog answers its events by AcceptClick and TagRead.
    using SignInDialog = std::function<void(clsUser&)>;
    // Signs in: the implicit default user when the company has no active users, otherwise through
    // the dialog. A cashier signed in gets the open shift looked up or opened.
    void Authenticate(const SignInDialog& showDialog);
    // The sign-in dialog of the program, installed by the windows layer; empty until then.
    static void setSignInDialog(SignInDialog showDialog);
    static const SignInDialog& signInDialog();
    // The password as typed, tested against each active user's stored form in turn.
    SignInAnswer AcceptClick(const QString& password);
    // The tag code, compared as text with each active user's TagCode, in constant time. "0" (the
    // code of a user without a tag) and the empty text match nobody.
    SignInAnswer TagRead(const QString& tagCode);
    void SignOut();
    // A supervisor's approval through the sign-in dialog: true when the person who signs in
    // holds the "Supervisor Cashup" right. A supervisor signed in at another workstation is
    // accepted, and nobody's signed-in mark, shift or accounting interface is touched.
    static bool AuthoriseSupervisor(const SignInDialog& showDialog);

    // Writes the object back to the row of its Id; with Id 0 nothing is written.
    void Save();
    // Writes only the thirteen drawer columns, so that changes made to the rest of the record
    // elsewhere are kept.
    void SaveDrawerSettings();
    // The code itself when given; otherwise the first warehouse's code, or the default when
    // there is none. Also sets both multi-store descriptions from the first warehouse row read.
    QString GetDefaultMultiStoreCode(const QString& code);
    // Fills the object from the row at the current position; at the end of the rows nothing.
    void LoadFromRS(db::Recordset& rows);
    // Loads the user with that id; an id without a row leaves the object as it was.
    void LoadFromId(std::int32_t userId);

    std::int16_t Id() const { return m_id; }
    void setId(std::int16_t id);                  // loads that user, as LoadFromId
    const QString& UserName() const { return m_userName; }
    void setUserName(const QString& v) { m_userName = v; }
    QString Profile() const;                      // decimal text
    void setProfile(const QString& v);            // a text that is no 16-bit number is an error
    std::int32_t Permission() const { return m_permission; }
    void setPermission(std::int32_t v) { m_permission = v; }
    // The stored form as loaded or saved; setting gives a newly typed password for Save.
    const QString& Password() const { return m_password; }
    void setPassword(const QString& typed);
    bool CDrawer() const { return m_cDrawer; }
    void setCDrawer(bool v) { m_cDrawer = v; }
    bool Serial() const { return m_serial; }
    void setSerial(bool v) { m_serial = v; }
    std::int16_t PortNumber() const { return m_portNumber; }
    void setPortNumber(std::int16_t v) { m_portNumber = v; }
    std::int16_t SendChars() const { return m_sendChars; }
    void setSendChars(std::int16_t v) { m_sendChars = v; }
    std::int32_t BaudRate() const { return m_baudRate; }
    void setBaudRate(std::int32_t v) { m_baudRate = v; }
    const QString& Parity() const { return m_parity; }
    void setParity(const QString& v);             // keeps one character, a blank when empty
    std::int16_t DataBits() const { return m_dataBits; }
    void setDataBits(std::int16_t v) { m_dataBits = v; }
    std::int16_t StopBits() const { return m_stopBits; }
    void setStopBits(std::int16_t v) { m_stopBits = v; }
    // The object holds a signed-in user.
    bool ActiveSession() const { return m_activeSession; }
    bool KickCash() const { return m_kickCash; }
    void setKickCash(bool v) { m_kickCash = v; }
    bool KickCC() const { return m_kickCC; }
    void setKickCC(bool v) { m_kickCC = v; }
    bool KickAccount() const { return m_kickAccount; }
    void setKickAccount(bool v) { m_kickAccount = v; }
    bool KickCheque() const { return m_kickCheque; }
    void setKickCheque(bool v) { m_kickCheque = v; }
    bool KickOther() const { return m_kickOther; }
    void setKickOther(bool v) { m_kickOther = v; }
    const QString& MultiStoreCode() const { return m_multiStoreCode; }
    void setMultiStoreCode(const QString& v) { m_multiStoreCode = v; }
    const QString& MultiStoreCode2() const { return m_multiStoreCode2; }
    void setMultiStoreCode2(const QString& v) { m_multiStoreCode2 = v; }
    QString MultiStoreDesc();
    QString MultiStoreDesc2();
    std::int32_t PasCustUserId() const { return m_pasCustUserId; }
    void setPasCustUserId(std::int32_t v) { m_pasCustUserId = v; }
    std::int32_t PasSuppUserId() const { return m_pasSuppUserId; }
    void setPasSuppUserId(std::int32_t v) { m_pasSuppUserId = v; }
    const QString& MYOBUserName() const { return m_myobUserName; }
    void setMYOBUserName(const QString& v) { m_myobUserName = v; }
    const QString& MYOBPassword() const { return m_myobPassword; }
    void setMYOBPassword(const QString& v) { m_myobPassword = v; }
    const QString& TagCode() const { return m_tagCode; }
    void setTagCode(const QString& v) { m_tagCode = v; }
    const QString& FirstName() const { return m_firstName; }
    void setFirstName(const QString& v) { m_firstName = v; }
    const QString& LastName() const { return m_lastName; }
    void setLastName(const QString& v) { m_lastName = v; }
    const std::shared_ptr<clsTransactionShift>& ActiveShift() const { return m_activeShift; }
    void setActiveShift(std::shared_ptr<clsTransactionShift> v) { m_activeShift = std::move(v); }
    // The charge of GratuityRateCode, looked up while none is cached; setting caches the charge
    // and takes its code.
    RatePtr GratuityRate();
    void setGratuityRate(RatePtr rate);
    const QString& GratuityAccount() const { return m_gratuityAccount; }
    void setGratuityAccount(const QString& v) { m_gratuityAccount = v; }
    const QString& GratuityRateCode() const { return m_gratuityRateCode; }
    void setGratuityRateCode(const QString& v) { m_gratuityRateCode = v; }
    bool Active() const { return m_active; }
    void setActive(bool v) { m_active = v; }
    bool Inactive() const { return m_inactive; }
    void setInactive(bool v) { m_inactive = v; }
    bool UsePastel() const { return m_usePastel; }
    void setUsePastel(bool v) { m_usePastel = v; }
    // The description of the code, as GetDefaultMultiStoreCode finds it.
    QString MultiStoreDescription(const QString& code);
    std::int32_t BranchID() const { return m_branchId; }
    void setBranchID(std::int32_t v) { m_branchId = v; }
    bool IsCashier() const { return m_isCashier; }
    void setIsCashier(bool v) { m_isCashier = v; }
    bool IsInvoiceUser() const { return m_isInvoiceUser; }
    void setIsInvoiceUser(bool v) { m_isInvoiceUser = v; }
    std::int32_t ManagerBranch() const { return m_managerBranch; }
    void setManagerBranch(std::int32_t v) { m_managerBranch = v; }
    bool LoadGrid() const { return m_loadGrid; }
    void setLoadGrid(bool v) { m_loadGrid = v; }
    bool LinkToSync() const { return m_linkToSync; }
    void setLinkToSync(bool v) { m_linkToSync = v; }
    bool ToSyncMaster() const { return m_toSyncMaster; }
    void setToSyncMaster(bool v) { m_toSyncMaster = v; }
    DateTime ChangeTimeStamp() const { return m_changeTimeStamp; }
    void setChangeTimeStamp(DateTime v) { m_changeTimeStamp = v; }
    bool DisplayAllMaintWO() const { return m_displayAllMaintWO; }
    void setDisplayAllMaintWO(bool v) { m_displayAllMaintWO = v; }
    DateTime PasswordDateChange() const { return m_passwordDateChange; }
    void setPasswordDateChange(DateTime v) { m_passwordDateChange = v; }
    bool IsMasterUser() const { return m_isMasterUser; }
    void setIsMasterUser(bool v) { m_isMasterUser = v; }
    std::int16_t MasterUserID() const { return m_masterUserId; }
    void setMasterUserID(std::int16_t v) { m_masterUserId = v; }

private:
    std::int16_t m_id = 0;
    QString m_userName;
    std::int16_t m_profile = 0;
    std::int32_t m_permission = 0;
    QString m_password;
    bool m_newPassword = false;
    bool m_cDrawer = false;
    bool m_serial = true;
    std::int16_t m_portNumber = 1;
    std::int16_t m_sendChars = 7;
    std::int32_t m_baudRate = 9600;
    QString m_parity = QStringLiteral("N");
    std::int16_t m_dataBits = 8;
    std::int16_t m_stopBits = 1;
    bool m_activeSession = false;
    // A sign-in that only checks who signs in: no mark written, no shift, no refusal of users
    // signed in elsewhere.
    bool m_checkOnly = false;
    bool m_kickCash = false, m_kickCC = false, m_kickAccount = false, m_kickCheque = false, m_kickOther = false;
    QString m_multiStoreCode, m_multiStoreCode2;
    QString m_multiStoreDesc, m_multiStoreDesc2;
    std::int32_t m_pasCustUserId = 0, m_pasSuppUserId = 0;
    QString m_myobUserName, m_myobPassword;
    QString m_tagCode = QStringLiteral("0");
    QString m_firstName, m_lastName;
    std::shared_ptr<clsTransactionShift> m_activeShift;
    RatePtr m_gratuityRate;
    QString m_gratuityAccount, m_gratuityRateCode;
    bool m_active = false, m_inactive = false, m_usePastel = false;
    std::int32_t m_branchId = -1;
    bool m_isCashier = false, m_isInvoiceUser = false;
    std::int32_t m_managerBranch = 0;
    bool m_loadGrid = true, m_linkToSync = true, m_toSyncMaster = false;
    DateTime m_changeTimeStamp;
    bool m_displayAllMaintWO = false;
    DateTime m_passwordDateChange;
    bool m_isMasterUser = false;
    std::int16_t m_masterUserId = 0;
    db::RecordsetPtr m_activeUsers;   // open while Authenticate runs

    // The active users, opened for one event when Authenticate has not opened them.
    db::RecordsetPtr activeUsers();
    void signInDefaultUser();
};

// The signed-in user of the workstation: empty until the start-up creates it; sign-out and
// reload replace it with a new object.
std::shared_ptr<clsUser>& CurrentUser();

// The signed-in user's shift number as a window last took it from ShiftNumber; empty while the
// user has no shift.
QString& CurrentShiftNumber();

// While set, a password sign-in of a user marked as signed in is refused. False at start.
bool& RefuseSignedInUsers();

// Starts the workstation's accounting interface after an accepted password sign-in; set by the
// accounting unit, empty (nothing to start) until then.
std::function<void()>& AccountingInterfaceStart();

} // namespace qb
