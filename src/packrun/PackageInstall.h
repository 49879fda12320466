#pragma once
// Writing the packed files to the folders their destination codes name.

#include "packrun/UpdatePackage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qb::packrun {

// What is done beside writing an entry.
enum class EntryWork { None, Component, ProcessorQuery, Assembly20WithTypeLibrary, Assembly40WithTypeLibrary, Assembly40 };

struct Destination {
    QString folder;            // where the entry is written
    QStringList created;       // the levels made when missing, in order
    EntryWork work = EntryWork::None;
};

// The folder of a destination code in this run, or nothing for a code outside the table.
std::optional<Destination> DestinationOf(const QString& code);

// The sub-applications' top folders that go before installing, in order.
QStringList OldSubAppFolders();
// Deletes each of them that exists, read-only files excepted; every failure is passed over.
void RemoveOldSubAppFolders();

// Writes the data to path (the file holds exactly data; empty data leaves an existing file as it
// is). On success path and data are emptied; false when the file could not be written.
bool WritePackageFile(QString& path, QByteArray& data);
// The same for an entry of the package: its data copied from the package file a chunk at a time
// (or from EntryData when held), then released. False also when the package file falls short.
bool WritePackageFile(QString& path, PackageEntry& entry);

// Writes entry index of the package, with its folders and registrations. A file that cannot be
// written is told to the user and ends the updater (UpdaterEnd).
void InstallEntry(std::size_t index);

// The installation loop: the old folders removed, then every entry. beforeEntry runs first for
// each (the page lets events through and names the file), afterEntry with the number written.
// Returns false when it did not run or stopped because the updater ended meanwhile; a second call
// while one runs does nothing.
struct InstallHooks {
    std::function<void(const QString& entryName)> beforeEntry;
    std::function<void(int written)> afterEntry;
};
bool RunInstallation(const InstallHooks& hooks);

} // namespace qb::packrun
