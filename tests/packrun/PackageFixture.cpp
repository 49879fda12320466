#include "packrun/PackageFixture.h"

#include "packrun/UpdaterRun.h"
#include "platform/types/CodePage1252.h"
#include "platform/ui/Prompts.h"
#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace qb::test::packrun {

namespace {

template <typename T>
void appendLittle(QByteArray& out, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    out.append(buffer, sizeof(T));
}

void appendText(QByteArray& out, const QString& text)
{
    appendString(out, toCodePage1252(text));
}

// The updater's messages carry its own title.
void useUpdaterTitle()
{
    ui::setApplicationTitle(QStringLiteral("Kestra"));
}

} // namespace

void appendString(QByteArray& out, const QByteArray& bytes)
{
    if (bytes.size() >= 0xFFFF) {
        appendLittle<quint16>(out, 0xFFFF);
        appendLittle<quint32>(out, static_cast<quint32>(bytes.size()));
    } else {
        appendLittle<quint16>(out, static_cast<quint16>(bytes.size()));
    }
    out += bytes;
}

QByteArray recordBytes(const UpdatePackage& p)
{
    QByteArray out = p.PackageMagic;
    appendText(out, p.PageCaption);
    appendLittle<qint32>(out, p.EntryCount);
    for (const QString* s : {&p.WelcomeText, &p.FinishText, &p.SoftwareVersion, &p.DatabaseVersion,
                             &p.MeterSuffix, &p.PackageProduct})
        appendText(out, *s);
    appendLittle<qint16>(out, 1);
    appendLittle<qint32>(out, static_cast<qint32>(p.EntryList.size()));
    appendLittle<qint32>(out, 0);
    for (const PackageEntry& e : p.EntryList) {
        appendText(out, e.EntryName);
        appendString(out, e.EntryData);
        appendText(out, e.EntryCode);
    }
    for (const QString* s : {&p.TpnSuffix, &p.InterestSuffix, &p.PaymentSuffix, &p.OpenItemSuffix,
                             &p.AssetsSuffix, &p.EmailSuffix, &p.SpareSuffix})
        appendText(out, *s);
    return out;
}

UpdatePackage samplePackage(std::vector<PackageEntry> entries)
{
    UpdatePackage p;
    p.PackageMagic = "KESTRA";
    p.PageCaption = QStringLiteral("Quellbay Update");
    p.EntryCount = static_cast<std::int32_t>(entries.size());
    p.WelcomeText = QStringLiteral("This will update Quellbay with %NoOfFiles% files.");
    p.FinishText = QStringLiteral("Quellbay was updated on %Date%.");
    p.SoftwareVersion = QStringLiteral("7.2.0");
    p.DatabaseVersion = QStringLiteral("412");
    p.MeterSuffix = QStringLiteral("_1_0_0_8");
    p.PackageProduct = QStringLiteral("Quellbay");
    p.EntryList = std::move(entries);
    p.EmailSuffix = QStringLiteral("_2_1_0_0");
    return p;
}

PackageEntry entry(const char* name, const QByteArray& data, const char* code)
{
    return PackageEntry{QString::fromLatin1(name), data, QString::fromLatin1(code)};
}

QByteArray entryBytes(const PackageEntry& e)
{
    if (e.dataAt < 0)
        return e.EntryData;
    return fileBytes(qb::packrun::updater().package.dataFile).mid(e.dataAt, e.dataSize);
}

QByteArray marker()
{
    return QByteArrayLiteral("PAK_DATA\x05");
}

QString writeUpdaterFile(const QByteArray& tail, const QByteArray& image)
{
    const QString path = test::programFolder() + QStringLiteral("/packrun");
    useUpdaterTitle();
    writeFileBytes(path, image + tail);
    qb::packrun::updater().ownFile = path;
    return path;
}

QString programFilesFolder()
{
    return QFileInfo(test::programFolder()).absolutePath();
}

QString installFolder()
{
    const QString path = programFilesFolder() + QStringLiteral("/Quellbay");
    QDir().mkpath(path);
    return path;
}

QString systemFolder()
{
    const QString path = programFilesFolder() + QStringLiteral("/System");
    QDir().mkpath(path);
    return path;
}

QString tempFolder()
{
    return test::homeFolder() + QStringLiteral("/Temp/");
}

void loadPackage(const UpdatePackage& package)
{
    useUpdaterTitle();
    auto& run = qb::packrun::updater();
    run.package = package;
    run.productName = package.PackageProduct;
    run.programFilesFolder = programFilesFolder();
    run.systemFolder = systemFolder();
    qb::packrun::GetTempFolder();
    installFolder();
}

} // namespace qb::test::packrun
