#include "core/clsUser.h"

#include "core/AccountingWorkstation.h"
#include "core/CashDrawerPorts.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modPOS.h"
#include "platform/db/Connection.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QFile>
#include <QSerialPort>
#include <QStringList>

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <array>
#include <charconv>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool refuseSignedInUsers = false;
QString currentShiftNumber;
std::function<void()> accountingInterfaceStart;

const globals::ResetRegistrar reset([] {
    CurrentUser().reset();
    refuseSignedInUsers = false;
    currentShiftNumber.clear();
    accountingInterfaceStart = nullptr;
});

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
std::int16_t integer(const Variant& v) { return NzTyped(v, u"INTEGER"_s).toInt16(); }
std::int32_t longInteger(const Variant& v) { return NzTyped(v, u"LONG"_s).toInt32(); }
bool boolean(const Variant& v) { return NzTyped(v, u"BOOLEAN"_s).toBool(); }
DateTime date(const Variant& v) { return NzTyped(v, u"DATE"_s).toDate(); }


void ensureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

// The present date and time as a Jet literal: "#15 March 2024 10:30:00#".
QString nowLiteral()
{
    const DateTime now = clock::now();
    return u"#"_s + DateToText(now, false) + u" "_s + TimeText(now) + u"#"_s;
}

// A single-precision amount in its shortest decimal form, without exponent.
QString decimal(float value)
{
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    return QString::fromLatin1(buffer.data(), result.ptr - buffer.data());
}

// Action codes that stand for a booking's change to a status, with that status's code.
struct StatusAction {
    std::int32_t code;
    const char16_t* status;
};
constexpr StatusAction statusActions[] = {{1, u"C"}, {2, u"P"}, {3, u"D"}, {4, u"L"}, {5, u"A"},
                                          {6, u"N"}, {9, u"B"}, {11, u"F"}, {12, u"Q"}};

QString fixedActionText(std::int32_t action)
{
    switch (action) {
    case 0: return u"New Booking"_s;
    case 7: return u"Update Customer Invoice"_s;
    case 8: return u"Update Supplier Invoice"_s;
    case 10: return u"Commission Transferred"_s;
    case 13: return u"Unupdate Customer Invoice"_s;
    case 14: return u"Unupdate Supplier Invoice"_s;
    case 15: return u"Hire Day Adjustment"_s;
    case 16: return u"Item Rent Adjustment"_s;
    case 17: return u"Hygiene Service Fee Adjustment"_s;
    case 18: return u"Replacement Cost Adjustment"_s;
    case 19: return u"Late Return Extra Day"_s;
    case 20: return u"Late Return Extra Fee"_s;
    case 21: return u"Late Return No Action"_s;
    case 22: return u"Supplier Price Adjustment"_s;
    case 23: return u"Off-Hire Day Status Change"_s;
    default: return QString();
    }
}

std::optional<QSerialPort::Parity> parityOf(const QString& letter)
{
    if (letter == u"N"_s || letter == u"n"_s)
        return QSerialPort::NoParity;
    if (letter == u"E"_s || letter == u"e"_s)
        return QSerialPort::EvenParity;
    if (letter == u"O"_s || letter == u"o"_s)
        return QSerialPort::OddParity;
    if (letter == u"M"_s || letter == u"m"_s)
        return QSerialPort::MarkParity;
    if (letter == u"S"_s || letter == u"s"_s)
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

// Text equality that takes the same time wherever the texts differ, so that a tag code cannot
// be found one character at a time.
bool sameTagCode(const QString& stored, const QString& read)
{
    ensureSodium();
    const QByteArray a = stored.toUtf8();
    const QByteArray b = read.toUtf8();
    unsigned char ha[crypto_generichash_BYTES];
    unsigned char hb[crypto_generichash_BYTES];
    crypto_generichash(ha, sizeof ha, reinterpret_cast<const unsigned char*>(a.constData()),
                       static_cast<unsigned long long>(a.size()), nullptr, 0);
    crypto_generichash(hb, sizeof hb, reinterpret_cast<const unsigned char*>(b.constData()),
                       static_cast<unsigned long long>(b.size()), nullptr, 0);
    return sodium_memcmp(ha, hb, sizeof ha) == 0;
}

} // namespace

QString& CurrentShiftNumber() { return currentShiftNumber; }

std::shared_ptr<clsUser>& CurrentUser()
{
    static std::shared_ptr<clsUser> instance;
    return instance;
}

bool& RefuseSignedInUsers() { return refuseSignedInUsers; }

std::function<void()>& AccountingInterfaceStart() { return accountingInterfaceStart; }

bool clsUser::CheckPermission(std::int32_t right, std::int32_t permission) const
{
    const std::int32_t set = permission == -1 ? m_permission : permission;
    return (right & set) != 0;
}

void clsUser::LogAction(std::int32_t bookingNumber, std::int32_t action, const QString& notes) const
{
    ExecuteCompanySql(u"INSERT INTO AuditLog (BookingNumber, UserId, ActionPerformed, [TimeStamp],Notes) "
                      u"VALUES (?, ?, ?, ?, ?)"_s,
                      {fields::bindInt32(bookingNumber), fields::bindInt16(m_id), fields::bindInt32(action),
                       fields::bindStamp(clock::now()), fields::bindText(notes)});
}

QString clsUser::GetActionPerformedDescription(std::int32_t action)
{
    for (const StatusAction& entry : statusActions) {
        if (entry.code == action)
            return StatusText(QString::fromUtf16(entry.status));
    }
    return fixedActionText(action);
}

std::int32_t clsUser::GetActionPerformed(const QString& text)
{
    // The checking order is the codes' order; codes 15 to 23 are never read back.
    for (std::int32_t code = 0; code <= 14; ++code) {
        if (GetActionPerformedDescription(code) == text)
            return code;
    }
    return 0;
}

QString clsUser::ShiftNumber() const
{
    // The open-shift test, the highest number and the insert run under one write lock, so that
    // two workstations signing in the same user cannot both find no open shift, nor take one number.
    return OpenInvoiceUserShift(m_id);
}

void clsUser::CloseShift(const QString& shiftNumber, float shiftTotal, float shortOver)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, "_s + u"ShiftEnd = "_s + nowLiteral() +
                      u", "_s + u"ShiftTotal = "_s + decimal(shiftTotal) + u", "_s + u"ShortOver = "_s +
                      decimal(shortOver) + u" WHERE ShiftNumber = '"_s + SqlQuote(shiftNumber) + u"'"_s);
}

void clsUser::Kick() const
{
    if (!m_cDrawer)
        return;
    // The drawer opens on any one character; a code outside a byte is a setting it cannot take.
    if (m_sendChars < 0 || m_sendChars > 255)
        return;
    const char character = static_cast<char>(static_cast<unsigned char>(m_sendChars));

    if (!m_serial) {
        QFile device(PrinterPortDevice(m_portNumber));
        if (!device.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered))
            return;
        const char line[] = {character, '\r', '\n'};
        device.write(line, sizeof line);
        device.close();
        return;
    }

    const std::optional<QSerialPort::Parity> parity = parityOf(m_parity);
    const bool dataBitsValid = m_dataBits >= 5 && m_dataBits <= 8;
    const bool stopBitsValid = m_stopBits == 1 || m_stopBits == 2;
    if (!parity || !dataBitsValid || !stopBitsValid || m_baudRate <= 0)
        return;

    QSerialPort port(SerialPortDevice(m_portNumber));
    if (!port.open(QIODevice::WriteOnly))
        return;
    // A port whose line settings cannot be applied (a pseudo-terminal refuses some) still takes
    // the character; only an unopened port means no kick.
    port.setBaudRate(m_baudRate);
    port.setParity(*parity);
    port.setDataBits(static_cast<QSerialPort::DataBits>(m_dataBits));
    port.setStopBits(m_stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.write(&character, 1);
    port.waitForBytesWritten(1000);
    port.close();
}

db::RecordsetPtr clsUser::activeUsers()
{
    if (m_activeUsers)
        return m_activeUsers;
    return OpenCompanyRecordset(u"SELECT * FROM Users WHERE Inactive = False"_s, db::CursorType::Static,
                                db::LockType::ReadOnly);
}

void clsUser::signInDefaultUser()
{
    m_id = 0;
    m_userName = u"Default User"_s;
    m_permission = 0;
    if (TPInterfaceType() == 1 && m_usePastel && !XeroInterface()) {
        m_multiStoreCode = GetDefaultMultiStoreCode(QString());
        m_multiStoreCode2 = m_multiStoreCode;
    }
    // The item grid and every right listed under it; not the other headings.
    const auto& table = PermissionTable();
    for (std::size_t index = 0; index < table.size(); ++index) {
        if (index == 9 || table[index].Group == 9)
            m_permission += table[index].Bit;
    }
    m_activeSession = true;
}

namespace {

clsUser::SignInDialog& installedSignInDialog()
{
    static clsUser::SignInDialog dialog;
    return dialog;
}

globals::ResetRegistrar resetSignInDialog([] { installedSignInDialog() = nullptr; });

} // namespace

void clsUser::setSignInDialog(SignInDialog showDialog)
{
    installedSignInDialog() = std::move(showDialog);
}

const clsUser::SignInDialog& clsUser::signInDialog()
{
    return installedSignInDialog();
}

void clsUser::Authenticate(const SignInDialog& showDialog)
{
    m_activeUsers = OpenCompanyRecordset(u"SELECT * FROM Users WHERE Inactive = False"_s, db::CursorType::Static,
                                         db::LockType::ReadOnly);
    const db::RecordsetPtr rows = m_activeUsers;
    struct Closer {
        clsUser& user;
        ~Closer()
        {
            if (user.m_activeUsers && user.m_activeUsers->isOpen())
                user.m_activeUsers->close();
            user.m_activeUsers.reset();
        }
    } closer{*this};

    if (rows->eof()) {
        signInDefaultUser();
        return;
    }
    if (showDialog)
        showDialog(*this);
    if (m_activeSession && m_isCashier && !m_checkOnly)
        (void)ShiftNumber();
}

bool clsUser::AuthoriseSupervisor(const SignInDialog& showDialog)
{
    constexpr std::size_t supervisorCashup = 12;
    clsUser supervisor;
    supervisor.m_checkOnly = true;
    supervisor.Authenticate(showDialog);
    return supervisor.ActiveSession() && supervisor.CheckPermission(PermissionTable()[supervisorCashup].Bit);
}

clsUser::SignInAnswer clsUser::AcceptClick(const QString& password)
{
    SignInAnswer answer;
    const db::RecordsetPtr rows = activeUsers();
    const bool ownRows = rows != m_activeUsers;
    if (!rows->eof() || !rows->bof())
        rows->moveFirst();
    bool found = false;
    for (; !rows->eof(); rows->moveNext()) {
        const Variant stored = rows->value(u"Password"_s);
        if (!stored.isNull() && PasswordMatches(password, stored.toString())) {
            found = true;
            break;
        }
    }
    if (!found) {
        if (ownRows)
            rows->close();
        answer.ValidLogin = false;
        return answer;
    }
    LoadFromRS(*rows);
    if (ownRows)
        rows->close();
    if (m_active && RefuseSignedInUsers() && !m_checkOnly) {
        m_activeSession = false;
        answer.Active = true;
        return answer;
    }
    m_activeSession = true;
    answer.ValidLogin = true;
    answer.Active = false;
    if (m_checkOnly)
        return answer;
    RefuseSignedInUsers() = true;
    m_active = true;
    Save();
    if (AccountingInterfaceStart())
        AccountingInterfaceStart()();
    return answer;
}

clsUser::SignInAnswer clsUser::TagRead(const QString& tagCode)
{
    SignInAnswer answer;
    const db::RecordsetPtr rows = activeUsers();
    const bool ownRows = rows != m_activeUsers;
    if (!rows->eof() || !rows->bof())
        rows->moveFirst();
    // "0" (and the empty text) is the code of a user without a tag: it opens no account.
    const bool usable = !tagCode.isEmpty() && tagCode != u"0"_s;
    for (; usable && !rows->eof(); rows->moveNext()) {
        if (sameTagCode(text(rows->value(u"TagCode"_s)), tagCode)) {
            LoadFromRS(*rows);
            m_activeSession = true;
            answer.ValidLogin = true;
            break;
        }
    }
    if (ownRows)
        rows->close();
    return answer;
}

void clsUser::SignOut()
{
    m_activeSession = false;
    m_active = false;
    // Only the mark: the row may have been edited since this object read it (the user editor,
    // the synchronisation link), and a whole-row save would put the old values back.
    if (m_id != 0)
        ExecuteCompanySql(u"UPDATE Users SET Active = False WHERE UserId = "_s + QString::number(m_id));
}

clsUser::clsUser()
    : m_changeTimeStamp(clock::now())
    , m_passwordDateChange(DateTime::fromDate(clock::now().date()))
{
}

QString clsUser::ToBin(std::int32_t value)
{
    QString bits;
    while (value > 0) {
        bits.prepend(value % 2 == 1 ? u'1' : u'0');
        value /= 2;
    }
    return bits;
}

std::int32_t clsUser::ToDec(const QString& bits)
{
    std::int32_t result = 0;
    const qsizetype count = bits.size();
    for (qsizetype place = 0; place < count; ++place) {
        if (place >= 31)
            throw Error::overflow(u"clsUser"_s);
        if (bits.at(count - 1 - place) == u'1')
            result += std::int32_t{1} << place;
    }
    return result;
}

QString clsUser::Encode(const QString& password)
{
    ensureSodium();
    const QByteArray utf8 = password.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(stored, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(stored);
}

bool clsUser::PasswordMatches(const QString& password, const QString& storedForm)
{
    if (storedForm.isEmpty() || storedForm.size() >= crypto_pwhash_STRBYTES)
        return false;
    ensureSodium();
    const QByteArray stored = storedForm.toLatin1();
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

void clsUser::LoadFromRS(db::Recordset& rows)
{
    if (rows.eof())
        return;
    const auto col = [&rows](const char* name) { return rows.value(QString::fromLatin1(name)); };

    m_id = integer(col("UserId"));
    m_userName = text(col("UserName"));
    m_profile = integer(col("Profile"));
    m_permission = ToDec(text(col("Permission")));
    const Variant password = col("Password");
    m_password = password.isNull() ? QString() : password.toString();

    m_cDrawer = boolean(col("CDrawer"));
    m_serial = boolean(col("Serial"));
    m_portNumber = integer(col("PortNumber"));
    m_sendChars = integer(col("SendChars"));
    m_baudRate = longInteger(col("BaudRate"));
    setParity(text(col("Parity")));
    m_dataBits = integer(col("DataBits"));
    m_stopBits = integer(col("StopBits"));
    m_kickCash = boolean(col("KickCash"));
    m_kickCC = boolean(col("KickCC"));
    m_kickAccount = boolean(col("KickAccount"));
    m_kickCheque = boolean(col("KickCheque"));
    m_kickOther = boolean(col("KickOther"));
    m_tagCode = text(col("TagCode"));

    const std::int32_t kind = TPInterfaceType();
    if (kind == 0 || (kind == 1 && !XeroInterface())) {
        m_multiStoreCode = text(col("MultiStoreCode"));
        m_multiStoreCode2 = text(col("MultiStoreCode2"));
        m_pasCustUserId = longInteger(col("PasCustUserID"));
        m_pasSuppUserId = longInteger(col("PasSuppUserID"));
    } else if (kind == 1) {
        m_multiStoreCode.clear();
        m_multiStoreCode2.clear();
        m_pasCustUserId = 0;
        m_pasSuppUserId = 0;
    } else if (kind == 2) {
        m_myobUserName = text(col("MYOBUserName"));
        m_myobPassword = text(col("MYOBPassword"));
    }

    m_firstName = text(col("FirstName"));
    m_lastName = text(col("LastName"));
    m_gratuityRateCode = text(col("GratuityRateCode"));
    m_gratuityAccount = text(col("GratuityAccount"));
    m_active = boolean(col("Active"));
    m_inactive = boolean(col("Inactive"));
    m_usePastel = boolean(col("UsePastel"));
    m_branchId = longInteger(col("BranchID"));
    m_isCashier = boolean(col("IsCashier"));
    m_isInvoiceUser = boolean(col("IsInvoiceUser"));
    m_managerBranch = longInteger(col("ManagerBranch"));
    m_loadGrid = boolean(col("LoadGrid"));
    m_linkToSync = boolean(col("LinkToSync"));
    m_toSyncMaster = boolean(col("ToSyncMaster"));
    m_changeTimeStamp = date(col("ChangeTimeStamp"));
    m_displayAllMaintWO = boolean(col("DisplayAllMaintWO"));
    m_passwordDateChange = date(col("PasswordDateChange"));
    m_isMasterUser = boolean(col("IsMasterUser"));
    m_masterUserId = integer(col("MasterUserID"));

    m_gratuityRate.reset();
    m_newPassword = false;
}

void clsUser::LoadFromId(std::int32_t userId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserId = "_s + SqlNumber(userId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsUser::setId(std::int16_t id)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserID = "_s + SqlNumber(std::int32_t{id}),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        LoadFromRS(*rs);
    rs->close();
}

void clsUser::SaveDrawerSettings()
{
    if (m_id == 0)
        return;
    const QStringList assignments = {
        u"CDrawer = "_s + SqlBoolean(m_cDrawer),
        u"Serial = "_s + SqlBoolean(m_serial),
        u"PortNumber = "_s + QString::number(m_portNumber),
        u"SendChars = "_s + QString::number(m_sendChars),
        u"BaudRate = "_s + QString::number(m_baudRate),
        u"Parity = "_s + SqlString(m_parity),
        u"DataBits = "_s + QString::number(m_dataBits),
        u"StopBits = "_s + QString::number(m_stopBits),
        u"KickCash = "_s + SqlBoolean(m_kickCash),
        u"KickCC = "_s + SqlBoolean(m_kickCC),
        u"KickCheque = "_s + SqlBoolean(m_kickCheque),
        u"KickAccount = "_s + SqlBoolean(m_kickAccount),
        u"KickOther = "_s + SqlBoolean(m_kickOther),
    };
    ExecuteCompanySql(u"UPDATE Users SET "_s + assignments.join(u", "_s) + u" WHERE UserId = "_s +
                      QString::number(m_id));
}

void clsUser::Save()
{
    if (m_id == 0)
        return;
    const QString stored = m_newPassword ? Encode(m_password) : m_password;
    const QStringList assignments = {
        u"UserName = "_s + SqlString(m_userName),
        u"Permission = "_s + SqlString(ToBin(m_permission)),
        u"Password = "_s + SqlString(stored),
        u"CDrawer = "_s + SqlBoolean(m_cDrawer),
        u"Serial = "_s + SqlBoolean(m_serial),
        u"PortNumber = "_s + QString::number(m_portNumber),
        u"SendChars = "_s + QString::number(m_sendChars),
        u"BaudRate = "_s + QString::number(m_baudRate),
        u"Parity = "_s + SqlString(m_parity),
        u"DataBits = "_s + QString::number(m_dataBits),
        u"StopBits = "_s + QString::number(m_stopBits),
        u"KickCash = "_s + SqlBoolean(m_kickCash),
        u"KickCC = "_s + SqlBoolean(m_kickCC),
        u"KickCheque = "_s + SqlBoolean(m_kickCheque),
        u"KickAccount = "_s + SqlBoolean(m_kickAccount),
        u"KickOther = "_s + SqlBoolean(m_kickOther),
        u"MultiStoreCode = "_s + SqlString(m_multiStoreCode),
        u"MultiStoreCode2 = "_s + SqlString(m_multiStoreCode2),
        u"PasCustUserID = "_s + QString::number(m_pasCustUserId),
        u"PasSuppUserID = "_s + QString::number(m_pasSuppUserId),
        u"TagCode = "_s + SqlString(m_tagCode),
        u"FirstName = "_s + SqlString(m_firstName),
        u"LastName = "_s + SqlString(m_lastName),
        u"GratuityRateCode = "_s + SqlString(m_gratuityRateCode),
        u"GratuityAccount = "_s + SqlString(m_gratuityAccount),
        u"Active = "_s + SqlBoolean(m_active),
        u"Inactive = "_s + SqlBoolean(m_inactive),
        u"UsePastel = "_s + SqlBoolean(m_usePastel),
        u"BranchID = "_s + QString::number(m_branchId),
        u"IsCashier = "_s + SqlBoolean(m_isCashier),
        u"IsInvoiceUser = "_s + SqlBoolean(m_isInvoiceUser),
        u"ManagerBranch = "_s + QString::number(m_managerBranch),
        u"LoadGrid = "_s + SqlBoolean(m_loadGrid),
        u"LinkToSync = "_s + SqlBoolean(m_linkToSync),
        u"ToSyncMaster = "_s + SqlBoolean(m_toSyncMaster),
        u"ChangeTimeStamp = "_s + SqlDateTime(m_changeTimeStamp),
        u"DisplayAllMaintWO = "_s + SqlBoolean(m_displayAllMaintWO),
        u"PasswordDateChange = "_s + SqlDate(m_passwordDateChange),
        u"IsMasterUser = "_s + SqlBoolean(m_isMasterUser),
        u"MasterUserID = "_s + QString::number(m_masterUserId),
    };
    ExecuteCompanySql(u"UPDATE Users SET "_s + assignments.join(u", "_s) + u" WHERE UserId = "_s +
                      QString::number(m_id));
    m_password = stored;
    m_newPassword = false;
}

QString clsUser::GetDefaultMultiStoreCode(const QString& code)
{
    if (XeroInterface())
        return QString();
    const QString sql = code.isEmpty() ? u"SELECT * FROM Warehouse"_s
                                       : u"SELECT * FROM Warehouse WHERE WHCode = "_s + SqlString(code);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString result = code;
    if (!rs->eof()) {
        if (code.isEmpty())
            result = text(rs->value(u"WHCode"_s));
        m_multiStoreDesc = text(rs->value(u"Description"_s));
        m_multiStoreDesc2 = m_multiStoreDesc;
    } else if (code.isEmpty()) {
        if (EvolutionInterface())
            result = PastelParameters() ? PastelParameters()->MultiStoreDefault() : QString();
        else
            result = u"001"_s;
    }
    rs->close();
    return result;
}

QString clsUser::MultiStoreDesc()
{
    if (!XeroInterface())
        GetDefaultMultiStoreCode(m_multiStoreCode);
    return m_multiStoreDesc;
}

QString clsUser::MultiStoreDesc2()
{
    if (!XeroInterface())
        GetDefaultMultiStoreCode(m_multiStoreCode2);
    return m_multiStoreDesc2;
}

QString clsUser::MultiStoreDescription(const QString& code)
{
    GetDefaultMultiStoreCode(code);
    return m_multiStoreDesc;
}

QString clsUser::Profile() const { return QString::number(m_profile); }

void clsUser::setProfile(const QString& v) { m_profile = Variant(v).toInt16(); }

void clsUser::setPassword(const QString& typed)
{
    m_password = typed;
    m_newPassword = true;
}

void clsUser::setParity(const QString& v) { m_parity = v.isEmpty() ? u" "_s : v.left(1); }

clsUser::RatePtr clsUser::GratuityRate()
{
    if (!m_gratuityRate && !m_gratuityRateCode.isEmpty())
        m_gratuityRate = GetRateByCode(m_gratuityRateCode);
    return m_gratuityRate;
}

void clsUser::setGratuityRate(RatePtr rate)
{
    m_gratuityRate = std::move(rate);
    m_gratuityRateCode = m_gratuityRate ? m_gratuityRate->Code() : QString();
}

} // namespace qb
