#include "core/modDatabase.h"

#include "core/AccountingLink.h"

#include "core/AccountingWorkstation.h"
#include "core/clsProcesses.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/Ombrel.h"
#include "core/ProgramEnd.h"
#include "core/WorkstationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/NetworkShare.h"
#include "platform/db/OdbcDriver.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qb {

namespace {

struct DatabaseGlobals {
    QString pastelPath;
    std::uint8_t pastelCompanyVersion = 0;
    PastelFolderPicker pastelFolderPicker;
};

DatabaseGlobals& state()
{
    static DatabaseGlobals g;
    return g;
}

const globals::ResetRegistrar reset([] { state() = DatabaseGlobals{}; });

const QString QuellbayKey = QStringLiteral("Software\\Quellbay");

QString registryValue(const QString& name)
{
    return GetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name).toString();
}

void saveRegistryValue(const QString& name, const QString& value)
{
    SetRegistryValue(HKEY_CURRENT_USER, QuellbayKey, name, value);
}

const QString LineBreak = QStringLiteral("\r\n");

// The file database of the Jet connection string: the file opened with the password setting.
db::ConnectionPtr openJetFile(const QString& path)
{
    return db::openFileDatabase(QDir::cleanPath(fromWindowsPath(path)), databasePassword());
}

void warnPathWithBlanks(const QString& path)
{
    if (path.contains(QLatin1Char(' ')))
        ui::prompts().msgBox(QStringLiteral("It has been detected that your Pastel path contains a least one "
                                            "space. Please note this is generally not supported."),
                             ui::vbExclamation, QStringLiteral("Pastel Path"));
}

} // namespace

QString& PastelPath() { return state().pastelPath; }
std::uint8_t& PastelCompanyVersion() { return state().pastelCompanyVersion; }

void setPastelFolderPicker(PastelFolderPicker picker) { state().pastelFolderPicker = std::move(picker); }

void OpenCompanyDatabase()
{
    RunDatabaseUpdateTool();
    QCoreApplication::processEvents();

    QString& path = CompanyDatabasePath();
    if (path.trimmed().isEmpty()) {
        const QString stored = registryValue(QStringLiteral("Path"));
        if (stored != QLatin1String("0")) {
            path = stored;
        } else {
            const QString delivered = programFolder() + QStringLiteral("/DB/Quellbay.mdb");
            if (QFileInfo::exists(delivered))
                path = delivered;
        }
    }

    if (IsSqlServerLocation(path)) {
        SqlServerMode() = 1;
        OpenSqlServerDatabase(path);
    } else {
        SqlServerMode() = 0;
        OpenJetConnection(path);
    }
    OpenShapeConnection(path);
    FindCurrentDatabaseSet();
    ShareCompanyConnection();
}

void RunDatabaseUpdateTool()
{
    const QString tool = programFolder() + QStringLiteral("/Dbpatch");
    if (!QFileInfo(tool).isFile())
        return;
    // The tool finds the database through the registry's Path; a failure to start is ignored.
    clsProcesses().StartProcess(tool, programFolder(), true);
}

void OpenSqlServerDatabase(const QString& connectionString)
{
    CompanyConnection().reset();
    try {
        CompanyConnection() = db::openSqlServerConnection(connectionString);
    } catch (const Error& e) {
        if (e.number() == err::AdoFail) {
            ui::prompts().msgBox(QStringLiteral("A connection to the Quellbay database could not be established. "
                                                "The error was: ")
                                     + e.description(),
                                 ui::vbExclamation, QStringLiteral("Quellbay"));
            throw ProgramEnd();
        }
        // Other errors leave the connection closed; its next use fails.
    }
}

QString NetworkShareRefusal(const QString& path)
{
    if (path.trimmed().isEmpty() || IsSqlServerLocation(path))
        return QString();
    const QString file = QDir::cleanPath(fromWindowsPath(path));
    if (!QFileInfo::exists(file))
        return QString();
    const QString share = db::networkFileSystemOfFile(file);
    return share.isEmpty() ? QString() : db::networkShareMessage(file, share);
}

void OpenJetConnection(QString& path)
{
    const QString file = QDir::cleanPath(fromWindowsPath(path));
    // A file on a network share is left untouched: it goes to the refusal below.
    if (!path.isEmpty() && QFileInfo::exists(file) && NetworkShareRefusal(path).isEmpty()) {
        // A read-only file becomes writable; a refusal is ignored.
        QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }

    CompanyConnection().reset();
    for (;;) {
        std::optional<Error> failure;
        try {
            CompanyConnection() = openJetFile(path);
        } catch (const Error& e) {
            failure = e;
        }
        if (failure && failure->number() == err::AdoProviderNotFound)
            ui::prompts().msgBox(failure->description(), ui::vbExclamation, QStringLiteral("MDAC error"));
        if (!failure)
            break;

        const bool exists = !path.isEmpty() && QFileInfo::exists(QDir::cleanPath(fromWindowsPath(path)));
        const QString refusal = NetworkShareRefusal(path);
        if (!refusal.isEmpty()) {
            const int answer = ui::prompts().msgBox(
                refusal + LineBreak + QStringLiteral("Do you wish to select a different database ?"),
                ui::vbYesNo | ui::vbExclamation, QStringLiteral("Quellbay"));
            if (answer == ui::vbNo)
                throw ProgramEnd();
        } else if (!exists) {
            const int answer = ui::prompts().msgBox(
                QStringLiteral("The Quellbay database could not be found at the stored location.") + LineBreak
                    + QStringLiteral("This could be a result of the file being moved or network inaccessibility.")
                    + LineBreak + QStringLiteral("Do you wish to select a different database ?"),
                ui::vbYesNo | ui::vbQuestion, QStringLiteral("Quellbay"));
            if (answer == ui::vbNo)
                throw ProgramEnd();
        } else if (failure->number() == err::AdoFail) {
            ui::prompts().msgBox(QStringLiteral("A connection to the Quellbay database could not be established")
                                     + LineBreak
                                     + QStringLiteral("due to the database being opened exclusively by another user."),
                                 ui::vbExclamation, QStringLiteral("Unable To Connect"));
            throw ProgramEnd();
        }

        ui::FileDialogRequest request;
        request.title = QStringLiteral("Select Access Database");
        request.filter = QStringLiteral("Microsoft Access Databases (*.mdb) |*.mdb");
        request.flags = ui::cdlOFNFileMustExist | ui::cdlOFNPathMustExist | ui::cdlOFNHideReadOnly;
        QString chosen;
        try {
            chosen = ui::prompts().openFile(request);
        } catch (const Error&) {
            throw ProgramEnd();
        }
        if (chosen.isEmpty())
            break;          // cancelled: the connection stays closed
        path = chosen;
        try {
            CompanyConnection() = openJetFile(path);
            break;
        } catch (const Error&) {
            // The picked file failed too: judge it from the top.
        }
    }

    if (CompanyConnection() && CompanyConnection()->isOpen()) {
        CheckDatabaseWriteAccess();
        saveRegistryValue(QStringLiteral("Path"), path);
    }
}

void CheckDatabaseWriteAccess()
{
    if (SqlServerMode() != 0)
        return;
    try {
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET CompanyName = CompanyName"));
    } catch (const Error& e) {
        if (e.number() == err::AdoFail)
            ui::prompts().msgBox(QStringLiteral("You do not have sufficient rights to write to the Quellbay database.")
                                     + LineBreak
                                     + QStringLiteral("No data can be written back to the database until this "
                                                      "problem is rectified."),
                                 ui::vbCritical, QStringLiteral("Insufficient Rights"));
    }
}

QString SqlServerShapeConnectionString()
{
    const QString server = ConnectionStringValue(QStringLiteral("SERVER")).toString();
    const QString password = ConnectionStringValue(QStringLiteral("Password")).toString();
    const QString user = ConnectionStringValue(QStringLiteral("User Id")).toString();
    const QString database = ConnectionStringValue(QStringLiteral("Database")).toString();
    return QStringLiteral("Provider=MSDataShape;Data Provider=SQLOLEDB;Persist Security Info=True; Server=") + server
           + QStringLiteral("; Initial Catalog=") + database + QStringLiteral("; User Id=") + user
           + QStringLiteral("; Password=") + password;
}

void OpenShapeConnection(const QString& location)
{
    // On SQL Server the four values are read from CompanyDatabasePath itself.
    ShapeConnection().reset();
    if (SqlServerMode() == 1)
        ShapeConnection() = db::openSqlServerConnection(SqlServerShapeConnectionString());
    else
        ShapeConnection() = openJetFile(location);
}

void ShareCompanyConnection()
{
    ombrel::Connection().SetConnection(CompanyConnection());
}

bool PastelFilesExist(const QString& folder)
{
    const QString dir = fromWindowsPath(folder);
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    return QFileInfo(dir + QStringLiteral("/accmasd.dat")).isFile()
           && QFileInfo(dir + QStringLiteral("/acchistl.dat")).isFile();
}

void EstablishPastelPath()
{
    const QString stored = registryValue(QStringLiteral("PastelPath"));
    if (PastelFilesExist(stored)) {
        PastelPath() = stored;
        warnPathWithBlanks(stored);
    } else {
        PastelPath() = state().pastelFolderPicker ? state().pastelFolderPicker() : QString();
        warnPathWithBlanks(PastelPath());
        saveRegistryValue(QStringLiteral("PastelPath"), PastelPath());
    }
    if (PastelPath().isEmpty()) {
        TPInterfaceType() = 0;
        UsePastelInterface() = false;
    }
}

void ReadPastelCompanyVersion()
{
    // The registry's folder, not the global: the accounting link detects the version there.
    const QString folder = registryValue(QStringLiteral("PastelPath"));
    const std::unique_ptr<ledgerlink::Company> company = ledgerlink::NewCompany();
    company->SetCompanyPath(folder);
    PastelCompanyVersion() = static_cast<std::uint8_t>(company->Version());
}

void CheckXeroOrganisationActive(bool isActive, const QString* organisationText)
{
    if (isActive)
        return;
    QString text = QStringLiteral("Please note that the current Xero Organization");
    if (organisationText)
        text += QStringLiteral(" (") + *organisationText + QLatin1Char(')');
    text += QStringLiteral(" is inactive and no futher processing can take place on this organization until it is "
                           "activated.");
    ui::prompts().msgBox(text, ui::vbExclamation, QStringLiteral("Quellbay"));
}

} // namespace qb
