/*
 * Brings up the workstation's link to its accounting package. StartAccountingInterface turns the
 * registry choice into the shared interface flags, saves them, and follows one of four paths:
 * Pastel Partner, Evolution, Xero, or no connection. ConnectEvolution and ConnectXeroCache return
 * nothing; they report failure by clearing the flags, so the start tests UsePastelInterface again
 * after each. Flags and package version must be settled before PrepareAccountingObjects, because
 * the objects read them once, when created. The process-listing functions stand apart from this
 * sequence and share only the state holder with it.
 */
#include "core/AccountingStart.h"

#include "core/AccountingCompanyNames.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/ProgramEnd.h"
#include "core/clsParameters.h"
#include "core/clsPastelEvoSettings.h"
#include "core/clsRegEdit.h"
#include "core/clsUser.h"
#include "core/clsXeroSettings.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SqlText.h"
#include "core/modStartUp.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kQuellbay = u"Quellbay"_s;
const QString kQuellbayKey = u"Software\\Quellbay"_s;
const QString kLibraryKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
const QString kLineBreak = u"\r\n"_s;

struct StartState {
    AccountingStartWindows windows;
    ProcessSnapshot snapshot;
};

StartState& state()
{
    // Built on the first call, so a hook can be installed from another source file's static
    // initialiser whatever the order in which those run.
    static StartState s;
    return s;
}

// Puts back an empty state: hooks and process list installed earlier are dropped, and
// RunningProcessNames reads the system again.
const globals::ResetRegistrar reset([] { state() = StartState{}; });

QString quellbayValue(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, name).toString();
}

// False while nobody is signed in, so the start then takes the path without a connection.
bool userPosts()
{
    return CurrentUser() && CurrentUser()->UsePastel();
}

// Without loaded company parameters the answer is 0, which checkCompanyDefault treats like a real
// default of 0.
std::int16_t companyDefaultInterface()
{
    return Parameters() ? Parameters()->Interface() : std::int16_t{0};
}

// The message names the company's default, not the workstation's choice. A default outside 0 to 3
// has no text and stays silent.
void showMismatch(std::int16_t companyDefault)
{
    QString first;
    switch (companyDefault) {
    case 0:
        first = u"Interface Not Set To Kestra (Default At Setup Company)."_s;
        break;
    case 1:
        first = u"Interface Not Set To Pastel (Default At Setup Company)."_s;
        break;
    case 2:
        first = u"Interface Not Set To Evolution (Default At Setup Company)."_s;
        break;
    case 3:
        first = u"Interface Not Set To Xero (Default At Setup Company)."_s;
        break;
    default:
        return;
    }
    ui::prompts().msgBox(first + kLineBreak + u"Please Select The Correct Interface."_s, ui::vbCritical, kQuellbay);
}

// Stays silent when the company default is one of the accepted values. Example: Evolution passes
// {2}; a default of 2 returns from the loop, while a default of 1 reaches showMismatch and gives
// the "Not Set To Pastel" text.
void checkCompanyDefault(std::initializer_list<std::int16_t> accepted)
{
    const std::int16_t companyDefault = companyDefaultInterface();
    for (std::int16_t value : accepted)
        if (value == companyDefault)
            return;
    showMismatch(companyDefault);
}

void runUpdatingWindow()
{
    // Calling an empty std::function throws, so the hook is tested first; without a window the
    // start goes on.
    if (state().windows.runUpdatingWindow)
        state().windows.runUpdatingWindow();
}

void showSwitchOffWarning(const QString& settings)
{
    ui::prompts().msgBox(u"All Third Party Interfaces will now be disabled."_s + kLineBreak + u"Please ensure that the "_s +
                             settings + u" are correct and try again."_s,
                         ui::vbExclamation, kQuellbay);
}

QString evolutionConnectionString(const QString& server, const QString& user, const QString& password)
{
    return u"Server="_s + server + u"; User Id="_s + user + u"; Password="_s + password + u"; "_s;
}

// The executable names from /proc: the name of the file each process runs, or its command name
// where the file cannot be read (another user's process).
QStringList systemProcessNames()
{
    QDir proc(u"/proc"_s);
    if (!proc.exists())
        throw Error(err::PathNotFound, u"Path not found"_s, u"clsProcesses"_s);
    QStringList names;
    const QStringList entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        // Process directories are named by their number, so "1234" is kept and an entry such as
        // "sys" is skipped.
        entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        // The exe link gives the full path of the program; its target is empty when the link
        // cannot be read, and the command name is used instead.
        const QString exe = QFileInfo(proc.filePath(entry + u"/exe"_s)).symLinkTarget();
        if (!exe.isEmpty()) {
            names.append(QFileInfo(exe).fileName());
            continue;
        }
        // Linux cuts this name to 15 characters, so a search text longer than that cannot match
        // here. A process that ended since the listing fails to open and is left out.
        QFile comm(proc.filePath(entry + u"/comm"_s));
        if (comm.open(QIODevice::ReadOnly))
            names.append(QString::fromLocal8Bit(comm.readAll()).trimmed());
    }
    return names;
}

} // namespace

// Replaces all three hooks at once, including the updating window, so setRunUpdatingWindow has to
// be called after this and not before.
void setAccountingStartWindows(AccountingStartWindows windows)
{
    state().windows = std::move(windows);
}

void setRunUpdatingWindow(std::function<void()> run)
{
    state().windows.runUpdatingWindow = std::move(run);
}

void setProcessSnapshot(ProcessSnapshot snapshot)
{
    state().snapshot = std::move(snapshot);
}

QStringList RunningProcessNames()
{
    return state().snapshot ? state().snapshot() : systemProcessNames();
}

bool IsProcessRunning(const QString& processName)
{
    QStringList names;
    try {
        names = RunningProcessNames();
    } catch (const Error& e) {
        // Number and source of the failure survive; only its description is replaced.
        throw Error(e.number(), u"ProcessInfo"_s, e.source());
    }
    // A part of the name is enough: "Pastel" matches "pastelw.exe". An empty text matches the
    // first process listed.
    const QString wanted = processName.toLower();
    for (const QString& name : names)
        if (name.toLower().contains(wanted))
            return true;
    return false;
}

// TPInterfaceType must already hold the result of the older value, since the new text is derived
// from it: 1 writes "Pastel", anything else "None". The start therefore sets the type just before
// calling this.
void MigrateInterfaceValue()
{
    clsRegEdit reg;
    reg.DeleteValue(HKEY_CURRENT_USER, kQuellbayKey, u"PastelInterface"_s);
    if (reg.Root() != HKEY_CURRENT_USER)
        reg.setRoot(HKEY_CURRENT_USER);
    reg.CreateKey(kQuellbayKey);
    reg.ModifyKey(kQuellbayKey, true);
    reg.SetValue(u"Third Party Interface"_s, REG_SZ, Variant(TPInterfaceType() == 1 ? u"Pastel"_s : u"None"_s));
}

void GetEvolutionVersion()
{
    const std::unique_ptr<ledgerlink::clsPastelEvoInfo> info = ledgerlink::NewPastelEvoInfo();
    try {
        // When the call throws, nothing is assigned and the previous version is still in place for
        // the log entry below.
        EvolutionVersion() = info->GetPastelEvoVer();
    } catch (const Error& e) {
        // Logged before the version is overwritten, so ReferenceNumber shows the value held until
        // now. ErrorNumber is the fixed 801; the number of the actual error goes to InternalError.
        // If the insert itself fails, its error leaves the function before 101 is set.
        ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                          u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) + u", 801, "_s +
                          SqlString(Variant(EvolutionVersion()).toString()) + u", 'Evo Version ', "_s
                          u"'Evolution Version Error', "_s + SqlString(QString::number(e.number())) + u", '"_s +
                          SqlQuote(e.description()) + u"', 'N')"_s);
        EvolutionVersion() = 101;
        ui::prompts().msgBox(u"The Evolution Common database seems to be offline. "_s
                             u"Not successful in retrieving the Evolution Version Number. The error was: "_s +
                                 e.description(),
                             ui::vbExclamation, kQuellbay);
    }
    // Runs on both outcomes, so after a failed read "EvoVer" holds 101.
    SetRegistryValue(HKEY_CURRENT_USER, kLibraryKey, u"EvoVer"_s, Variant(EvolutionVersion()).toString());
}

// Builds two connections, company and common database, and hands both to the connector. On success
// the version is read here because the package field names created afterwards depend on it. On
// failure the cleared flags are saved, so the next start does not try Evolution again until it is
// chosen anew.
void ConnectEvolution()
{
    const std::unique_ptr<ledgerlink::PastelEvolutionConnector> connector = ledgerlink::NewPastelEvolutionConnector();
    clsPastelEvoSettings settings;
    settings.LoadSettings();

    const QString company = evolutionConnectionString(settings.Server, settings.UserId, settings.Password);
    QString common;
    QString commonDb;
    // With the default, the common database is reached with the company's own server and login;
    // otherwise it has a server, login and database name of its own.
    if (settings.UseDefaultEvoCommon) {
        common = company;
        commonDb = u"SageCommon"_s;
    } else {
        common = evolutionConnectionString(settings.CommonServer, settings.CommonUserId, settings.CommonPassword);
        commonDb = settings.CommonDBName;
    }
    connector->CompanyConnString = company;
    connector->CompanyDBName = settings.EvolutionDB;
    connector->EvoCommonConnString = common;
    connector->EvoCommonDBName = commonDb;

    const QString result = connector->ConnectPastelEvolution();
    // An empty result means connected; any other text is the error shown to the user.
    if (result.isEmpty()) {
        connector->ConnectKesPasEVO();
        GetEvolutionVersion();
        // Clears the Pastel Partner folder, so no path set earlier remains while Evolution is
        // linked.
        PastelPath() = QString();
        EvolutionCompanyDB() = settings.EvolutionDB;
        return;
    }
    ui::prompts().msgBox(u"Evolution Error: "_s + result, ui::vbCritical, kQuellbay);
    showSwitchOffWarning(u"Evolution connection settings"_s);
    TPInterfaceType() = 0;
    UsePastelInterface() = false;
    EvolutionInterface() = false;
    ForceAgentCommission() = false;
    SaveInterfaceChoice();
}

// Tests in order that the settings are valid, the server answers and the cache database exists.
// The first test that fails fills the failure text, and an empty text at the end means success.
// The active Xero objects are set only then, so a failed attempt leaves them untouched.
void ConnectXeroCache()
{
    auto settings = std::make_shared<clsXeroSettings>();
    settings->LoadSettings();
    const QString tryAgain = u"Please ensure that the Xero Cache Database settings are correct and try again."_s;
    QString failure;
    if (!settings->ValidSettings()) {
        failure = u"The Xero Interface settings for this database are invalid. "_s + tryAgain;
    } else {
        const std::unique_ptr<ledgerlink::XeroCacheChecker> checker = ledgerlink::NewXeroCacheChecker();
        checker->SetCacheSettings(NewXeroCacheSettings(*settings));
        if (!checker->CanConnect())
            failure = u"A connection could not be made to the Xero Cache Database. "_s + tryAgain;
        else if (!checker->DatabaseExists())
            failure = u"The Xero Cache Database '"_s + settings->DatabaseName + u"' does not exist. "_s + tryAgain;
    }

    if (failure.isEmpty()) {
        ActiveXeroSettings() = settings;
        ActiveXeroTenantName() = settings->XeroTenantName;
        auto info = std::make_shared<ledgerlink::XeroInfo>();
        info->KestraProduct = 4;
        info->KestraDataSetName = CurrentDatabaseSetName();
        info->XeroTenantID = settings->XeroTenantID;
        info->XeroDBCredentialsInstance = NewXeroCacheSettings(*settings);
        // Set before the organisation is fetched, since this is the context for the accounting
        // link's Xero calls.
        ActiveXeroInfo() = info;
        // The organisation may come back null; the check then receives no name instead of reading
        // through the null pointer.
        const ledgerlink::XeroOrganisationPtr organisation = GetXeroOrganisation();
        CheckXeroOrganisationActive(IsXeroOrganisationActive(organisation),
                                    organisation ? &organisation->Name : nullptr);
        return;
    }
    ui::prompts().msgBox(u"A connection could not be made to the Xero Cache Database (Error: "_s + failure + u")"_s,
                         ui::vbCritical, kQuellbay);
    showSwitchOffWarning(u"Xero Interface settings"_s);
    TPInterfaceType() = 0;
    UsePastelInterface() = false;
    EvolutionInterface() = false;
    XeroInterface() = false;
    SaveInterfaceChoice();
}

// Only the connecting part below is guarded: an error while reading the registry, saving the
// choice or saving the user reaches the caller.
void StartAccountingInterface()
{
    const QString older = quellbayValue(u"PastelInterface"_s);
    // The record manager runs inside the accounting-link library: the engine is there when the
    // library is loaded.
    PervasiveEngineAvailable() = ledgerlink::LoadLedgerlink();

    // Any text other than "0" counts as a value from the older setting and takes precedence over
    // "Third Party Interface". It can only say Pastel or nothing, and migration removes it.
    if (older != u"0"_s) {
        UsePastelInterface() = Variant(older).toBool();
        TPInterfaceType() = UsePastelInterface() ? 1 : 0;
        MigrateInterfaceValue();
    } else {
        const QString choice = quellbayValue(u"Third Party Interface"_s);
        if (choice == u"Pastel"_s) {
            TPInterfaceType() = 1;
            UsePastelInterface() = true;
            EvolutionInterface() = false;
            XeroInterface() = false;
        } else if (choice == u"PastelEVO"_s) {
            TPInterfaceType() = 1;
            UsePastelInterface() = true;
            // Evolution and Xero do not depend on the library having loaded, so the result above
            // is overridden for them.
            PervasiveEngineAvailable() = true;
            EvolutionInterface() = true;
            XeroInterface() = false;
        } else if (choice == u"Xero"_s) {
            TPInterfaceType() = 1;
            UsePastelInterface() = true;
            PervasiveEngineAvailable() = true;
            EvolutionInterface() = false;
            XeroInterface() = true;
        } else if (choice == u"MYOB"_s) {
            TPInterfaceType() = 2;
            UsePastelInterface() = false;
        } else {
            TPInterfaceType() = 0;
            UsePastelInterface() = false;
            EvolutionInterface() = false;
            XeroInterface() = false;
        }
    }

    // Saved before connecting, so the choice is on record even if a later step fails. A failed
    // connection saves once more with the flags cleared.
    SaveInterfaceChoice();

    if (EvolutionInterface() || XeroInterface()) {
        PervasiveEngineAvailable() = true;
        // Evolution and Xero switch posting on for the signed-in user and store it. This has to
        // come before userPosts is read below, or such a user would miss the connecting branches
        // on this start.
        if (CurrentUser() && !CurrentUser()->UsePastel()) {
            CurrentUser()->setUsePastel(true);
            CurrentUser()->Save();
        }
    }

    try {
        const bool posts = userPosts();
        // Pastel Partner also needs the library loaded. Without it the start falls through to the
        // last branch, where nothing is connected but a company default of 1 still brings up the
        // mismatch message.
        if (posts && TPInterfaceType() == 1 && PervasiveEngineAvailable() && !EvolutionInterface() && !XeroInterface()) {
            EstablishPastelPath();
            if (UsePastelInterface()) {
                // The company version has to be known before the objects are created, because the
                // field names are chosen from it once.
                ReadPastelCompanyVersion();
                PrepareAccountingObjects();
                runUpdatingWindow();
                checkCompanyDefault({1});
            }
        } else if (posts && TPInterfaceType() == 1 && EvolutionInterface()) {
            ConnectEvolution();
            if (UsePastelInterface()) {
                PrepareAccountingObjects();
                runUpdatingWindow();
                checkCompanyDefault({2});
            }
        } else if (posts && TPInterfaceType() == 1 && XeroInterface()) {
            ConnectXeroCache();
            if (UsePastelInterface()) {
                PrepareAccountingObjects();
                runUpdatingWindow();
                // Xero also accepts a company default of 2, so only defaults 0 and 1 bring up the
                // message here.
                checkCompanyDefault({3, 2});
            }
        } else {
            // Reached with no package, with MYOB, with a user who does not post, or without the
            // Pastel library. The objects are still created, for the flags as they stand.
            PrepareAccountingObjects();
            const std::int16_t companyDefault = companyDefaultInterface();
            if (companyDefault != 0 && posts)
                showMismatch(companyDefault);
        }

        if (!PastelTax())
            PastelTax() = std::make_unique<clsPastelTax>();
        // Does nothing for objects that already exist. It matters when a connection failed above:
        // the branch then skipped its own call, and the objects are created here from the cleared
        // flags.
        PrepareAccountingObjects();
        if (!UsePastelInterface())
            ForceAgentCommission() = false;
        if (state().windows.showPastelPath)
            state().windows.showPastelPath(userPosts());
        if (state().windows.adjustXeroInterface)
            state().windows.adjustXeroInterface();
    } catch (const Error& e) {
        // Only error 380 is taken as the engine not answering and ends the program. Other errors
        // stop the start silently, leaving out the steps after the failure, such as the tax object
        // and the window hooks.
        if (e.number() != 380)
            return;
        ui::prompts().msgBox(u"Quellbay cannot communicate with the Pervasive data engine. "_s + kLineBreak +
                                 u"Please ensure that Pervasive is installed and the engine is running. "_s + kLineBreak +
                                 kLineBreak +
                                 u"If the problem persists rebooting your system is recommended. "_s
                                 u"Quellbay will now terminate."_s,
                             ui::vbCritical);
        // A ProgramEnd thrown from here is not caught by the handlers below, since handlers of the
        // same try block do not cover one another.
        ShutDown(true);
    } catch (const ProgramEnd&) {
        // Passed on explicitly, so that ending the program cannot be swallowed by the general
        // handler that follows.
        throw;
    } catch (const std::exception&) {
        // Any other failure ends the start where it stands; the flags keep their values.
    }
}

} // namespace qb
