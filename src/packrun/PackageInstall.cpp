#include "packrun/PackageInstall.h"

#include "packrun/ComponentRegistration.h"
#include "packrun/UpdaterRun.h"
#include "platform/system/FileSystemObject.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qb::packrun {

namespace {

// The sub-applications installed beside the main program, with their suffix in the package.
enum class SubApp { None, Meter, Tpn, Interest, Payment, OpenItem, Assets, Email, Xero, Workshop };

struct SubAppNames {
    SubApp app;
    const char* top;
    const char* program;
};

constexpr SubAppNames kSubApps[] = {
    {SubApp::Meter, "MeterReadings", "MeterReadings"},
    {SubApp::Tpn, "TPNLink", "TPNLink"},
    {SubApp::Interest, "InterestCharges", "InterestCharges"},
    {SubApp::Payment, "CardPayments", "CardPayments"},
    {SubApp::OpenItem, "OpenItemLink", "OpenItemLink"},
    {SubApp::Assets, "PropertyAssets", "PropertyAssets"},
    {SubApp::Email, "EmailSender", "EmailSender"},
    {SubApp::Xero, "XeroLink", ""},
    {SubApp::Workshop, "Workshop", ""},
};

enum class Base { Install, System, Temp, Top, Program };

struct CodeRow {
    const char* code;
    Base base;
    SubApp app;
    const char* tail;     // below the base folder
    int created;          // how many of the last levels are made when missing
    EntryWork work;
};

constexpr CodeRow kCodes[] = {
    {"0", Base::Install, SubApp::None, "", 0, EntryWork::None},
    {"1", Base::System, SubApp::None, "", 0, EntryWork::Component},
    {"2", Base::Temp, SubApp::None, "", 0, EntryWork::None},
    {"3", Base::Top, SubApp::Meter, "", 1, EntryWork::None},
    {"4", Base::Program, SubApp::Meter, "", 2, EntryWork::None},
    {"5", Base::Program, SubApp::Meter, "Resources", 1, EntryWork::None},
    {"7", Base::Top, SubApp::Tpn, "", 1, EntryWork::None},
    {"8", Base::Program, SubApp::Tpn, "", 2, EntryWork::None},
    {"9", Base::Top, SubApp::Interest, "", 1, EntryWork::None},
    {"10", Base::Program, SubApp::Interest, "", 2, EntryWork::None},
    {"11", Base::System, SubApp::None, "", 0, EntryWork::ProcessorQuery},
    {"12", Base::System, SubApp::None, "", 0, EntryWork::Assembly20WithTypeLibrary},
    {"13", Base::Top, SubApp::Payment, "", 1, EntryWork::None},
    {"14", Base::Program, SubApp::Payment, "", 2, EntryWork::None},
    {"15", Base::Top, SubApp::OpenItem, "", 1, EntryWork::None},
    {"16", Base::Program, SubApp::OpenItem, "", 2, EntryWork::None},
    {"17", Base::System, SubApp::None, "", 0, EntryWork::ProcessorQuery},
    {"18", Base::System, SubApp::None, "", 0, EntryWork::Assembly40WithTypeLibrary},
    {"19", Base::Top, SubApp::Assets, "", 1, EntryWork::None},
    {"20", Base::Program, SubApp::Assets, "", 2, EntryWork::None},
    {"21", Base::Top, SubApp::Email, "", 1, EntryWork::None},
    {"22", Base::Program, SubApp::Email, "", 2, EntryWork::None},
    {"23", Base::Program, SubApp::Email, "SqlServerTypes", 1, EntryWork::None},
    {"24", Base::Program, SubApp::Email, "SqlServerTypes/x64", 1, EntryWork::None},
    {"25", Base::Program, SubApp::Email, "SqlServerTypes/x86", 1, EntryWork::None},
    {"26", Base::System, SubApp::None, "", 0, EntryWork::Assembly40},
    {"27", Base::Top, SubApp::Xero, "", 1, EntryWork::None},
    {"28", Base::Top, SubApp::Xero, "x64", 1, EntryWork::None},
    {"29", Base::Top, SubApp::Xero, "x86", 1, EntryWork::None},
};

const SubAppNames& namesOf(SubApp app)
{
    for (const SubAppNames& names : kSubApps)
        if (names.app == app)
            return names;
    return kSubApps[0];
}

QString suffixOf(SubApp app)
{
    const UpdatePackage& p = updater().package;
    switch (app) {
    case SubApp::Meter: return p.MeterSuffix;
    case SubApp::Tpn: return p.TpnSuffix;
    case SubApp::Interest: return p.InterestSuffix;
    case SubApp::Payment: return p.PaymentSuffix;
    case SubApp::OpenItem: return p.OpenItemSuffix;
    case SubApp::Assets: return p.AssetsSuffix;
    case SubApp::Email: return p.EmailSuffix;
    default: return QString();
    }
}

QString topFolderOf(SubApp app)
{
    // The Xero link lies directly under Program Files.
    const QString under = app == SubApp::Xero ? updater().programFilesFolder : InstallFolder();
    return under + QLatin1Char('/') + QLatin1String(namesOf(app).top);
}

QString programFolderOf(SubApp app)
{
    return topFolderOf(app) + QStringLiteral("/Application Files/") + QLatin1String(namesOf(app).program)
        + suffixOf(app);
}

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void tellWriteFailure(const QString& path)
{
    ui::prompts().msgBox(QStringLiteral("There was a error updating File - ") + path + QStringLiteral("\n\r")
                             + QStringLiteral("Make sure the File is not in use. Quit all programs and run update again."),
                         ui::vbCritical);
    throw UpdaterEnd{};
}

// A name part that could reach outside its folder.
bool leavesFolder(const QString& name)
{
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QStringLiteral(".."))
        || name == QStringLiteral(".");
}

bool unsafeEntryName(const QString& name)
{
    return name.isEmpty() || leavesFolder(name);
}

// The product names the install folder, so every folder below it depends on it too.
bool unsafeProduct()
{
    return leavesFolder(updater().package.PackageProduct);
}

void registerAssembly(EntryWork work, const QString& entryName)
{
    // The system folder stands for both the 32- and 64-bit ones; the width is still asked for.
    const QString checked = AddBackslash(updater().systemFolder) + entryName;
    if (!QFileInfo(checked).isFile())
        return;
    const QString stem = checked.left(checked.size() - 4);
    switch (work) {
    case EntryWork::Assembly20WithTypeLibrary:
        RegisterAssembly(QStringLiteral("v2.0.50727"), stem + QStringLiteral(".dll"), stem + QStringLiteral(".tlb"));
        break;
    case EntryWork::Assembly40WithTypeLibrary:
        RegisterAssembly(QStringLiteral("v4.0.30319"), stem + QStringLiteral(".dll"), stem + QStringLiteral(".tlb"));
        break;
    case EntryWork::Assembly40:
        RegisterAssembly(QStringLiteral("v4.0.30319"), stem + QStringLiteral(".dll"), QString());
        break;
    default:
        break;
    }
}

} // namespace

std::optional<Destination> DestinationOf(const QString& code)
{
    for (const CodeRow& row : kCodes) {
        if (code != QLatin1String(row.code))
            continue;
        Destination d;
        d.work = row.work;
        switch (row.base) {
        case Base::Install: d.folder = InstallFolder(); break;
        case Base::System: d.folder = updater().systemFolder; break;
        case Base::Temp: d.folder = withoutTrailingSlash(updater().tempFolder); break;
        case Base::Top: d.folder = topFolderOf(row.app); break;
        case Base::Program: d.folder = programFolderOf(row.app); break;
        }
        if (*row.tail)
            d.folder += QLatin1Char('/') + QLatin1String(row.tail);
        QString level = d.folder;
        for (int i = 0; i < row.created; ++i) {
            d.created.prepend(level);
            level = QFileInfo(level).path();
        }
        return d;
    }
    return std::nullopt;
}

namespace {

const CodeRow* rowOf(const QString& code)
{
    for (const CodeRow& row : kCodes)
        if (code == QLatin1String(row.code))
            return &row;
    return nullptr;
}

// Whether the package's own names would put the code's folder outside where it belongs.
bool unsafeFolderOf(const CodeRow& row)
{
    const bool underInstall = row.base == Base::Install
        || ((row.base == Base::Top || row.base == Base::Program) && row.app != SubApp::Xero);
    if (underInstall && unsafeProduct())
        return true;
    return row.base == Base::Program && leavesFolder(suffixOf(row.app));
}

} // namespace

QStringList OldSubAppFolders()
{
    QStringList folders;
    for (SubApp app : {SubApp::Meter, SubApp::Tpn, SubApp::Interest, SubApp::Payment, SubApp::OpenItem,
                       SubApp::Assets, SubApp::Workshop, SubApp::Xero})
        folders << topFolderOf(app);
    return folders;
}

void RemoveOldSubAppFolders()
{
    const FileSystemObject fso;
    const QString xeroTop = topFolderOf(SubApp::Xero);
    for (const QString& folder : OldSubAppFolders()) {
        // A damaged product name would point outside the install folder: nothing is deleted there.
        if (unsafeProduct() && folder != xeroTop)
            continue;
        try {
            if (fso.FolderExists(folder))
                fso.DeleteFolder(folder, false);
        } catch (const Error&) {
            // What could not be deleted stays; the next folder follows.
        }
    }
}

bool WritePackageFile(QString& path, QByteArray& data)
{
    PackageEntry held;
    held.EntryData = data;
    data = QByteArray();
    if (!WritePackageFile(path, held)) {
        data = held.EntryData;
        return false;
    }
    return true;
}

bool WritePackageFile(QString& path, PackageEntry& entry)
{
    const qint64 size = entry.size();
    QFile file(path);
    const QIODevice::OpenMode mode = size == 0 ? QIODevice::ReadWrite : (QIODevice::WriteOnly | QIODevice::Truncate);
    if (QFileInfo(path).isDir() || !file.open(mode))
        return false;
    if (entry.dataAt >= 0 && size > 0) {
        QFile package(updater().package.dataFile);
        if (!package.open(QIODevice::ReadOnly) || !package.seek(entry.dataAt)
            || !CopyPackageBytes(package, file, size))
            return false;
    } else if (size > 0 && file.write(entry.EntryData) != size) {
        return false;
    }
    if (!file.flush())
        return false;
    file.close();
    path.clear();
    entry.EntryData = QByteArray();
    entry.dataAt = -1;
    entry.dataSize = 0;
    return true;
}

void InstallEntry(std::size_t index)
{
    PackageEntry& entry = updater().package.EntryList.at(index);
    const std::optional<Destination> destination = DestinationOf(entry.EntryCode);
    if (!destination)
        tellWriteFailure(entry.EntryName);
    QString path = AddBackslash(destination->folder) + entry.EntryName;
    if (unsafeEntryName(entry.EntryName) || unsafeFolderOf(*rowOf(entry.EntryCode)))
        tellWriteFailure(path);

    const FileSystemObject fso;
    for (const QString& level : destination->created)
        if (!fso.FolderExists(level))
            fso.CreateFolder(level);
    const EntryWork work = destination->work;
    if (work == EntryWork::Component)
        UnregisterComponent(AddBackslash(updater().systemFolder) + entry.EntryName);
    if (work != EntryWork::None && work != EntryWork::Component)
        updater().processorWidth = ProcessorAddressWidth();

    const QString written = path;
    if (!WritePackageFile(path, entry))
        tellWriteFailure(written);
    clock::pause(updater().entryPauseMs);
    if (work == EntryWork::Component)
        RegisterComponent(AddBackslash(destination->folder) + entry.EntryName);
    registerAssembly(work, entry.EntryName);
    clock::pause(updater().endPauseMs);
}

bool RunInstallation(const InstallHooks& hooks)
{
    UpdaterState& run = updater();
    if (run.installing || run.ended)
        return false;
    run.installing = true;
    struct Done {
        ~Done() { updater().installing = false; }
    } done;
    RemoveOldSubAppFolders();
    const std::int32_t count = run.package.EntryCount;
    for (std::int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= run.package.EntryList.size())
            throw Error(err::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
        // A copy: the events let through may clear the package (Cancel).
        const QString name = run.package.EntryList[index].EntryName;
        if (hooks.beforeEntry)
            hooks.beforeEntry(name);
        if (run.ended)
            return false;
        InstallEntry(index);
        if (hooks.afterEntry)
            hooks.afterEntry(i + 1);
    }
    return true;
}

} // namespace qb::packrun
