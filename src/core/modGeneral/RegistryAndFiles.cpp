/*
 * Gives the rest of the program single registry values, the settings, program and photo folders,
 * file and drive tests, and the central-sync connection. Registry reads and writes both pass
 * through registryAt, which creates a missing key, and a failed read comes back as the text "0",
 * which GetSettingsFolder and OpenSyncDatabase take as "nothing stored". The sync location is the
 * only state kept here: OpenSyncDatabase fills it when blank and then hands it to the SQL Server
 * or the file opener, which both drop the old connection before they try the new one. Failures
 * mostly end as an empty text, false or an empty connection, not as an error for the caller.
 */
#include "core/modGeneral/RegistryAndFiles.h"

#include "core/clsINIFiler.h"
#include "core/clsRegEdit.h"
#include "core/clsSpecialFolders.h"
#include "core/clsWinOSVersion.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/OdbcDriver.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/Drives.h"
#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace qb {

namespace {

struct RegistryAndFilesGlobals {
    QString syncDatabasePath;
};

// The object is built on first use, so it can be reached whatever the order in which static
// objects are set up.
RegistryAndFilesGlobals& state()
{
    static RegistryAndFilesGlobals g;
    return g;
}

// Assigns a fresh value to the same object, so a reference obtained earlier from SyncDatabasePath
// stays valid and simply reads as empty.
const globals::ResetRegistrar reset([] { state() = RegistryAndFilesGlobals{}; });

const QString kWorkstationKey = QStringLiteral("Software\\Quellbay");

// A new registry object on the root, moved to the key, which is created when missing.
clsRegEdit registryAt(std::int32_t root, const QString& key)
{
    clsRegEdit reg;
    if (reg.Root() != root)
        reg.setRoot(root);
    // A key just created still has to be selected, hence the second ModifyKey. If creating fails
    // as well, nothing is raised here: the caller learns of it only through the result code of its
    // own read or write.
    if (reg.ModifyKey(key, true) != ERROR_SUCCESS) {
        if (reg.CreateKey(key) == ERROR_SUCCESS)
            reg.ModifyKey(key, true);
    }
    return reg;
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Copies a folder with everything inside, overwriting files that are there already.
void copyFolder(const QString& from, const QString& to)
{
    // Made before the walk, so that an empty source folder still yields a target folder.
    QDir().mkpath(to);
    const QDir source(from);
    // Hidden and system entries must be asked for, because Qt leaves them out of a listing by
    // default.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The path below the source is kept: copying "/a/Settings" to "/b", the file
        // "/a/Settings/x/y.ini" becomes "/b/x/y.ini".
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(info.filePath());
        if (info.isDir()) {
            QDir().mkpath(target);
        } else {
            // QFile::copy refuses to replace an existing file, so the old one has to go first.
            QFile::remove(target);
            QFile::copy(info.filePath(), target);
        }
    }
}

bool isNetworkPath(const QString& path)
{
    return path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"));
}

// GetDriveType returns the first code itself; the others are matched in DriveTypeText against what
// DriveTypeOfMount reports.
constexpr std::int32_t DRIVE_NO_ROOT_DIR = 1;
constexpr std::int32_t DRIVE_REMOVABLE = 2;
constexpr std::int32_t DRIVE_FIXED = 3;
constexpr std::int32_t DRIVE_REMOTE = 4;
constexpr std::int32_t DRIVE_CDROM = 5;
constexpr std::int32_t DRIVE_RAMDISK = 6;

} // namespace

QString& SyncDatabasePath() { return state().syncDatabasePath; }

Variant GetRegistryValue(std::int32_t root, const QString& key, const QString& name)
{
    clsRegEdit reg = registryAt(root, key);
    Variant value;
    // A stored text "0" cannot be told from a missing value, so callers must not give "0" a
    // meaning of its own.
    if (reg.QueryValue(name, value) != ERROR_SUCCESS)
        return QStringLiteral("0");
    return value;
}

Variant SetRegistryValue(std::int32_t root, const QString& key, const QString& name, const QString& data)
{
    clsRegEdit reg = registryAt(root, key);
    return reg.SetValue(name, REG_SZ, data);
}

QString GetSettingsFolder()
{
    const QString ownFolder = AppFolder() + QStringLiteral("Settings");
    QString folder;
    const QString stored = GetRegistryValue(HKEY_CURRENT_USER, kWorkstationKey, QStringLiteral("SettingsPath")).toString();
    // Both a missing value and a stored empty text leave the folder empty and lead into the
    // first-run branch below.
    if (stored != QLatin1String("0"))
        folder = stored;
    if (folder.isEmpty()) {
        folder = DefaultSettingsFolder();
        // Copied only when the target is not there yet: copyFolder overwrites, and would replace
        // settings the user already has.
        if (!QFileInfo(folder).isDir() && QFileInfo(ownFolder).isDir())
            copyFolder(ownFolder, folder);
        // Recorded even when nothing was copied, so the next call takes the stored path and skips
        // this branch.
        SetRegistryValue(HKEY_CURRENT_USER, kWorkstationKey, QStringLiteral("SettingsPath"), folder);
    }
    if (folder.isEmpty())
        folder = ownFolder;
    return folder;
}

QString DefaultSettingsFolder()
{
    if (clsWinOSVersion::HasPerUserFolders(clsWinOSVersion().IdentifyOperatingSystem()))
        return clsSpecialFolders().GetUserApplicationDataFolder() + QStringLiteral("/Quellbay/Settings");
    // AppFolder already ends with '/', so the name is added without one.
    return AppFolder() + QStringLiteral("Settings");
}

QString AppFolder()
{
    return withSlash(programFolder());
}

bool EnsureFolderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

bool DoesFileExist(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString FileNameIfExists(const QString& path)
{
    return DoesFileExist(path) ? QFileInfo(path).fileName() : QString();
}

QString BrowseForFile()
{
    // The log-in window's common dialog, set to database files; cancelling gives "".
    ui::FileDialogRequest request;
    request.filter = QStringLiteral("Microsoft Access Databases (*.mdb) |*.mdb");
    // A dialog that fails with an error is treated like a cancelled one, so callers have only the
    // empty text to check.
    try {
        return ui::prompts().openFile(request);
    } catch (const Error&) {
        return QString();
    }
}

QString GetPhotoPath()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    const QString folder = ini.ReadValue(QStringLiteral("General"), QStringLiteral("PhotoPath"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    return withSlash(folder);
}

std::int32_t GetDriveType(const QString& path)
{
    if (path.isEmpty() || isNetworkPath(path))
        return DRIVE_NO_ROOT_DIR;
    // A drive letter ("C", "C:", "C:\Data") names this system's one tree of folders.
    QString local = path;
    // The letter and its colon are cut off: "C:\Data" leaves "\Data", and a bare "C" leaves
    // nothing, which gives the root "/". A relative name such as "Data" is not taken for a drive,
    // since its second character is no colon.
    if (local.size() >= 1 && local.at(0).isLetter() && (local.size() == 1 || local.at(1) == QLatin1Char(':')))
        local = QLatin1Char('/') + fromWindowsPath(local.mid(local.size() == 1 ? 1 : 2));
    else if (local.contains(QLatin1Char('\\')))
        local = fromWindowsPath(local);
    // The nearest folder that exists stands for the drive's root.
    QFileInfo place(QDir::cleanPath(QDir(local).absolutePath()));
    // Climbs one folder at a time: for "/mnt/a/b" with only "/mnt" present, the type of "/mnt" is
    // returned. A folder that is its own parent is the root, and the climb must end there or it
    // would never stop.
    while (!place.exists()) {
        const QString parent = place.absolutePath();
        if (parent == place.absoluteFilePath())
            return DRIVE_NO_ROOT_DIR;
        place = QFileInfo(parent);
    }
    return drives::DriveTypeOfMount(place.absoluteFilePath());
}

QString DriveTypeText(const QString& path)
{
    switch (GetDriveType(path)) {
    case DRIVE_REMOVABLE: return QStringLiteral("Removable");
    case DRIVE_FIXED: return QStringLiteral("Fixed Drive");
    case DRIVE_REMOTE: return QStringLiteral("Remote Drive");
    case DRIVE_CDROM: return QStringLiteral("CD-ROM");
    case DRIVE_RAMDISK: return QStringLiteral("RAM Disk");
    default: return QStringLiteral("Drive Doesn't Exist");
    }
}

Variant ConnectionStringValue(const QString& key)
{
    const QString& text = CompanyDatabasePath();
    // Only SQL Server mode with a server location has "key=value" parts to search; an empty key
    // would otherwise match at a bare "=".
    if (SqlServerMode() != 1 || !IsSqlServerLocation(text) || key.isEmpty())
        return QString();
    // The key must begin a part, so that "ID" is not read out of "User ID=".
    const QString wanted = key + QLatin1Char('=');
    qsizetype from = 0;
    // With key "ID" and the text "User ID=x;ID=7", the first hit is preceded by the 'r' of "User"
    // and is passed over; the second follows a ';' and gives "7".
    while ((from = text.indexOf(wanted, from)) >= 0) {
        qsizetype before = from - 1;
        // Blanks between the ';' and the key are skipped, so "; ID=7" is found too.
        while (before >= 0 && text.at(before).isSpace())
            --before;
        if (before < 0 || text.at(before) == QLatin1Char(';')) {
            const qsizetype start = from + wanted.size();
            const qsizetype end = text.indexOf(QLatin1Char(';'), start);
            // The last part may lack a closing ';'. Blanks around the value are kept.
            return end < 0 ? text.mid(start) : text.mid(start, end - start);
        }
        from += wanted.size();
    }
    return QString();
}

void OpenSyncDatabase()
{
    QString& path = SyncDatabasePath();
    // The path is a reference to the shared location, so what is read here also serves later calls
    // until someone blanks it.
    if (path.trimmed().isEmpty()) {
        const QString stored = GetRegistryValue(HKEY_CURRENT_USER, kWorkstationKey, QStringLiteral("PathKestraSync")).toString();
        path = stored != QLatin1String("0") ? stored : QString();
    }
    if (path.isEmpty())
        return;
    // The comparison is by case and looks at the whole text, so "sql" in small letters leads to
    // the file opener.
    if (path.contains(QLatin1String("SQL")))
        OpenSyncSqlConnection(path);
    else
        OpenSyncJetConnection(path);
}

void OpenSyncSqlConnection(const QString& connectionString)
{
    // Dropped before the attempt, so that a failure leaves no connection at all and not the one to
    // the previous location.
    SyncConnection().reset();
    try {
        SyncConnection() = db::openSqlServerConnection(connectionString);
    } catch (const Error& e) {
        // Errors with other numbers end silently; the connection is already empty then.
        if (e.number() != err::AdoFail)
            return;
        // The driver's description may quote the connection string, so the password is taken out
        // before it is shown.
        ui::prompts().msgBox(QStringLiteral("A connection to the Quellbay database could ")
                                 + QStringLiteral("not be established. The error was: ")
                                 + db::withoutPassword(e.description()),
                             ui::vbExclamation, QStringLiteral("Quellbay"));
        SyncConnection().reset();
    }
}

void OpenSyncJetConnection(const QString& path)
{
    SyncConnection().reset();
    try {
        SyncConnection() = db::openFileDatabase(path, databasePassword());
    } catch (const Error& e) {
        // Only a missing database provider is announced, as it concerns the workstation's
        // installation and not this one file.
        if (e.number() == err::AdoProviderNotFound)
            ui::prompts().msgBox(e.description(), ui::vbExclamation, QStringLiteral("MDAC error"));
        // A file that cannot be opened (held elsewhere, another password, no database) leaves the
        // connection empty: the synchronisation reports it and the sign-in goes on.
    }
}

QString WindowsVersionName()
{
    // The version record this system answers with (see clsWinOSVersion): NT 6.2.
    return WindowsVersionNameOf(2, 6, 2);
}

QString WindowsVersionNameOf(std::int32_t platformId, std::int32_t major, std::int32_t minor)
{
    switch (platformId) {
    case 0: return QStringLiteral("Win32s on Windows 3.1");
    case 1:
        // On this platform the minor version alone decides: 0, 90, or anything else for Windows
        // 98.
        if (minor == 0)
            return QStringLiteral("Windows 95");
        if (minor == 90)
            return QStringLiteral("Windows Me");
        return QStringLiteral("Windows 98");
    case 2:
        if (major == 3)
            return QStringLiteral("Windows NT 3.5");
        if (major == 4)
            return QStringLiteral("Windows NT 4.0");
        if (major == 5 && minor == 0)
            return QStringLiteral("Windows 2000");
        if (major == 5 && minor == 1)
            return QStringLiteral("Windows XP");
        if (major == 5 && minor == 2)
            return QStringLiteral("Windows Server 2003");
        if (major == 6 && minor == 0)
            return QStringLiteral("Windows Vista/Server 2008");
        if (major == 6 && minor == 1)
            return QStringLiteral("Windows 7/Server 2008 R2");
        if (major == 6 && minor == 2)
            return QStringLiteral("Windows 8/Server 2012");
        // Any pair not listed above ends here, for example 10.0.
        return QStringLiteral("Windows NT");
    default: return QString();
    }
}

QString CurrentSessionId()
{
    return QStringLiteral("0");
}

bool TextHoldsDigitsOnly(const QString& text)
{
    for (const QChar c : text) {
        // Compared with '0' and '9' directly, because QChar::isDigit would also accept the digits
        // of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool ClipboardHoldsDigitsOnly()
{
    // Without a graphical application there is no clipboard: an empty text.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    // A clipboard holding no text, such as a picture, yields an empty text and so passes the test.
    return TextHoldsDigitsOnly(QGuiApplication::clipboard()->text());
}

bool DigitsOnlyPasteProc() { return ClipboardHoldsDigitsOnly(); }

} // namespace qb
