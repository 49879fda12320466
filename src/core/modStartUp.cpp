#include "core/modStartUp.h"

#include "core/CompanyConnection.h"
#include "core/DateCheckWindow.h"
#include "core/Ombrel.h"
#include "core/ProgramEnd.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRegEdit.h"
#include "core/clsSpecialFolders.h"
#include "core/clsUser.h"
#include "core/clsWinOSVersion.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/SingleInstance.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace qb {

std::function<void()>& ItemSetupOpener()
{
    static std::function<void()> opener;
    return opener;
}

namespace {

struct StartUpGlobals {
    std::int16_t overlap = 0;
    bool useTerminalServices = false;
    bool useInternetExplorer = false;
    QString helpFile;
    QString settingsFolder;
    QString tempFolder;
    Currency serviceCharge;
    QString serviceChargeCode;
    bool serviceChargeSwitch = false;
    bool forceAgentCommission = false;
    std::int16_t gracePeriod = 0;
    Currency taxPercentage;
    QString workstationComputerName;
    std::unique_ptr<SingleInstance> instance;
    StartUpWindows windows;
};

StartUpGlobals& state()
{
    static StartUpGlobals g;
    return g;
}

const globals::ResetRegistrar reset([] { state() = StartUpGlobals{}; });

const QString QuellbayKey = QStringLiteral("Software\\Quellbay");

QString registryValue(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name).toString();
}

void saveRegistryValue(const QString& name, const QString& value)
{
    SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name, value);
}

bool isNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// A registry text as a Boolean option: a number is True when not 0, "True" is True; anything
// else reads as False.
bool registryBoolean(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (ok)
        return number != 0.0;
    return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

void ShowDateCheck()
{
    // Whatever the user does in the window, the start-up goes on.
    ShowDateCheckWindow();
}

void ShowItemSetup()
{
    if (const auto& open = ItemSetupOpener())
        open();
}

void LoadBookingChart()
{
    // The booking chart is installed by its own windows; until then there is none to load.
    if (const auto& chart = signInWindows().bookingChart)
        chart();
}

void ReleaseGlobalObjects()
{
    CurrentUser().reset();
    for (auto* connection : {&ShapeConnection(), &CompanyConnection(), &SyncConnection()}) {
        if (*connection) {
            try {
                if ((*connection)->isOpen())
                    (*connection)->close();
            } catch (const std::exception&) {
            }
            connection->reset();
        }
    }
    Captions().reset();
}

void ReleaseParameterObjects()
{
    Parameters().reset();
    POSParameter().reset();
    PastelParameters().reset();
    // The deposit parameters and the tax table come with their own units.
}

} // namespace

std::int16_t& Overlap() { return state().overlap; }
bool& UseTerminalServices() { return state().useTerminalServices; }
bool& UseInternetExplorer() { return state().useInternetExplorer; }
QString& HelpFile() { return state().helpFile; }
QString& SettingsFolder() { return state().settingsFolder; }
QString& TempFolder() { return state().tempFolder; }
Currency& ServiceCharge() { return state().serviceCharge; }
bool& ServiceChargeSwitch() { return state().serviceChargeSwitch; }
QString& ServiceChargeCode() { return state().serviceChargeCode; }
bool& ForceAgentCommission() { return state().forceAgentCommission; }
std::int16_t& GracePeriod() { return state().gracePeriod; }
Currency& TaxPercentage() { return state().taxPercentage; }
QString& WorkstationComputerName() { return state().workstationComputerName; }
SingleInstance* ProgramInstance() { return state().instance.get(); }

// With QUELLBAY_HOME set everything per user lies under that home, so one instance runs per home.
QString InstanceName()
{
    const QByteArray home = qgetenv("QUELLBAY_HOME");
    if (home.isEmpty())
        return QStringLiteral("Quellbay");
    return QStringLiteral("Quellbay-")
           + QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(16));
}

void setStartUpWindows(StartUpWindows windows) { state().windows = std::move(windows); }

void Main()
{
    // One program per desktop, decided before anything is changed that a running one relies on.
    state().instance = std::make_unique<SingleInstance>();
    const bool previousInstance = !state().instance->tryBecomePrimary(InstanceName());
    if (previousInstance)
        ActivatePreviousInstance();

    // The accounting interface start after sign-in writes the back-end values again.
    SetEvolutionFlags(0);
    SetXeroFlag(0);
    ShowDateCheck();
    ReadWorkstationOptions();
    SetUpSettingsFolder();
    SetUpTempFolder();
    OpenCompanyDatabase();
    BusinessType() = ReadBusinessTypeSetting();
    Captions() = std::make_unique<clsCaptions>();
    // The item setup that the check may open reads the parameters, the (not yet signed-in) user
    // and the branch table: they are loaded first.
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    CurrentUser() = std::make_shared<clsUser>();
    LoadBranchTable();
    CheckItemsAndParameters();
    if (QFileInfo::exists(SettingsFolder() + QStringLiteral("/Database Sets Bak.xml")))
        RetrieveBackupdataset();
    // The main window's ShowDatabasePath, ShowPastelPath and LoggedIn come with that window.
    RegisterWorkstation();
    CheckRegionalSettings();
    BuildPermissionTable();
    if (state().windows.showMainWindow)
        state().windows.showMainWindow();
    CurrentUser() = std::make_shared<clsUser>();
    CompleteLogin();
}

std::optional<int> StartProgram()
{
    try {
        Main();
        return std::nullopt;
    } catch (const ProgramEnd& end) {
        ReleaseProgram();
        return end.exitCode();
    } catch (const Error& e) {
        ShowUntrappedError(e);
        ReleaseProgram();
        return 1;
    }
}

void ShowUntrappedError(const std::exception& e)
{
    const auto* error = dynamic_cast<const Error*>(&e);
    // An error of the library rather than the system's own has no number: the system's number
    // for an application-defined error stands in.
    const std::int32_t number = error ? error->number() : 440;
    const QString description = error ? error->description() : QString::fromLocal8Bit(e.what());
    try {
        ui::prompts().msgBox(QStringLiteral("Run-time error '%1':").arg(number) + QStringLiteral("\r\n\r\n")
                                 + description,
                             ui::vbCritical);
    } catch (const std::exception&) {
        // Nothing is left to tell the user with.
    }
}

void ReleaseProgram()
{
    ReleaseGlobalObjects();
    ReleaseParameterObjects();
    state().instance.reset();
}

void ActivatePreviousInstance()
{
    // Asking the running instance to become primary has already brought its main window forward.
    ShutDown(true);
}

void ReadWorkstationOptions()
{
    clsRegEdit reg;
    reg.setRoot(HKEY_CURRENT_USER);
    if (reg.ModifyKey(QuellbayKey, true) != ERROR_SUCCESS) {
        reg.CreateKey(QuellbayKey);
        reg.ModifyKey(QuellbayKey, true);
    }

    Variant overlap;
    if (reg.QueryValue(QStringLiteral("Overlap"), overlap) != ERROR_SUCCESS)
        Overlap() = 1;
    else if (isNumeric(overlap.toString()))
        // The hire settings offer 0 to 20 days; a value beyond would overflow or switch the
        // overlap checks off.
        Overlap() = Variant(std::clamp(overlap.toString().trimmed().toDouble(), 0.0, 20.0)).toInt16();

    if (state().windows.screenHeightPixels && state().windows.screenHeightPixels() * 15 < 9000)
        ui::prompts().msgBox(QStringLiteral("This program is designed to display on a minimum screen resolution of "
                                            "800x600. It will not display correctly on a lower screen resolution "
                                            "setting."),
                             ui::vbOKOnly, QStringLiteral("Incorrect Screen Resolution"));

    UseTerminalServices() = registryBoolean(registryValue(QStringLiteral("UseTerminalServices")));
    UseInternetExplorer() = registryBoolean(registryValue(QStringLiteral("UseInternetExplorer")));
    HelpFile() = programFolder() + QStringLiteral("/Quellbay.chm");
}

void SetUpSettingsFolder()
{
    if (clsWinOSVersion::HasPerUserFolders(clsWinOSVersion().IdentifyOperatingSystem())) {
        SettingsFolder() = clsSpecialFolders().GetUserApplicationDataFolder() + QStringLiteral("/Quellbay/Settings");
        // The whole path, so that a missing "Quellbay" folder does not leave the settings homeless.
        QDir().mkpath(SettingsFolder());
    } else {
        SettingsFolder() = programFolder() + QStringLiteral("/Settings");
    }
}

void SetUpTempFolder()
{
    const QString temp = clsSpecialFolders().GetTempFolder();
    if (clsWinOSVersion::HasPerUserFolders(clsWinOSVersion().IdentifyOperatingSystem()) && !temp.isEmpty()
        && QFileInfo(temp).isDir())
        TempFolder() = temp;
    else
        TempFolder() = programFolder() + QStringLiteral("/Temp/");
}

void CheckItemsAndParameters()
{
    db::RecordsetPtr count;
    try {
        count = OpenCompanyRecordset(QStringLiteral("SELECT COUNT(Code) FROM Item"), db::CursorType::ForwardOnly,
                                     db::LockType::ReadOnly);
    } catch (const Error& e) {
        ui::prompts().msgBox(QStringLiteral("Could not establish a connection with Item table. ") + e.description(),
                             ui::vbCritical, QStringLiteral("Error  ") + QString::number(e.number()));
        return;
    }

    try {
        db::RecordsetPtr rs = OpenCompanyRecordset(
            QStringLiteral("SELECT TaxPercentage, ServiceCharge, ServiceChargeCode, ForceAgentCommission, "
                           "GracePeriod FROM Parameter"),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        TaxPercentage() = Currency();
        const auto read = [&rs](const char* column, const char* type) -> std::optional<Variant> {
            try {
                return NzTyped(rs->value(QString::fromLatin1(column)), QString::fromLatin1(type));
            } catch (const Error&) {
                return std::nullopt;
            }
        };
        if (auto v = read("ServiceCharge", "INTEGER"))
            ServiceCharge() = v->toCurrency();
        if (auto v = read("ServiceChargeCode", "INTEGER"))
            ServiceChargeCode() = v->toString();
        if (auto v = read("ForceAgentCommission", "BOOLEAN"))
            ForceAgentCommission() = v->toBool();
        if (auto v = read("GracePeriod", "INTEGER"))
            GracePeriod() = v->toInt16();
        rs->close();
    } catch (const Error&) {
        // The start-up goes on with the copies as they were.
    }

    try {
        if (!count->eof() && count->field(0).value().toInt32() == 0) {
            const QString item = Captions() ? Captions()->ItemCaption() : QString();
            ui::prompts().msgBox(QStringLiteral("To make a reservation you must add a ") + item.toLower()
                                     + QStringLiteral(" to rent out."),
                                 ui::vbInformation, QStringLiteral("Add ") + item);
            ShowItemSetup();
        }
        count->close();
    } catch (const Error&) {
    }
}

void RetrieveBackupdataset()
{
    const QString current = SettingsFolder() + QStringLiteral("/Database Sets.xml");
    const QString backup = SettingsFolder() + QStringLiteral("/Database Sets Bak.xml");
    try {
        if (QFileInfo::exists(current) && !QFile::remove(current))
            throw Error(err::PermissionDenied, QStringLiteral("Permission denied"));
        if (!QFile::copy(backup, current))
            throw Error(err::FileNotFound, QStringLiteral("File not found"));
        if (!QFile::remove(backup))
            throw Error(err::PermissionDenied, QStringLiteral("Permission denied"));
    } catch (const Error& e) {
        ui::prompts().msgBox(QStringLiteral("modStartUp RetrieveBackupdataset Error No. > ")
                                 + QString::number(e.number()) + QStringLiteral(" / ") + e.description(),
                             ui::vbOKOnly);
    }
}

void OpenItemGrid()
{
    if (!isNumeric(registryValue(QStringLiteral("DefaultGridOpen"))))
        saveRegistryValue(QStringLiteral("DefaultGridOpen"), QStringLiteral("0"));
    LoadBookingChart();
}

void ShutDown(bool deleteTempReport)
{
    if (deleteTempReport && !TempFolder().isEmpty()) {
        const QString report = TempFolder() + QStringLiteral("TempReport.html");
        const QFileInfo info(report);
        if (info.isFile() && (info.permissions() & QFileDevice::WriteOwner))
            QFile::remove(report);
    }

    const QString name = WorkstationComputerName();
    if (!name.isEmpty()) {
        const QString match = QStringLiteral(" WHERE ComputerName LIKE '") + SqlLikeKey(name) + QLatin1Char('\'');
        try {
            db::RecordsetPtr rs =
                OpenCompanyRecordset(QStringLiteral("SELECT ComputerName, UserID, Active FROM RegionalSettings") + match,
                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
            if (!rs->eof()) {
                rs->setValue(QStringLiteral("UserID"),
                             Variant(CurrentUser() ? CurrentUser()->Id() : std::int16_t{0}));
                rs->setValue(QStringLiteral("Active"), Variant(false));
                rs->update();
            }
            rs->close();
        } catch (const std::exception&) {
        }
        try {
            ExecuteCompanySql(QStringLiteral("UPDATE WorkstationSetup SET IsTSSession = False") + match);
        } catch (const std::exception&) {
        }
    }

    ReleaseGlobalObjects();
    try {
        ombrel::Connection().CloseConnection();
    } catch (const std::exception&) {
    }
    ReleaseParameterObjects();
    if (state().windows.unloadAllWindows) {
        try {
            state().windows.unloadAllWindows();
        } catch (const std::exception&) {
        }
    }
    throw ProgramEnd(0);
}

} // namespace qb
