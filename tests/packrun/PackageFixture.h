#pragma once
// Packages in the updater's byte layout, as the packing tool writes them, and the updater's own
// file standing in the test's program folder.

#include "packrun/UpdatePackage.h"
#include "support/FileBytes.h"

#include <QByteArray>
#include <QString>

namespace qb::test::packrun {

using qb::packrun::PackageEntry;
using qb::packrun::UpdatePackage;

// A string of the record: a 16-bit length, or 0xFFFF and a 32-bit one from 65535 up.
void appendString(QByteArray& out, const QByteArray& bytes);
// The record's bytes.
QByteArray recordBytes(const UpdatePackage& package);
// A package of the product "Quellbay" with the given entries.
UpdatePackage samplePackage(std::vector<PackageEntry> entries = {});
PackageEntry entry(const char* name, const QByteArray& data, const char* code);

// An entry's data as the run holds it: from the package file, or held in memory.
QByteArray entryBytes(const PackageEntry& entry);

// The marker, as only the packing tool writes it.
QByteArray marker();
// Writes the updater's own file (an image, the marker, then the tail) and points the run at it.
// With loadPackage below, it gives the messages the updater's title.
QString writeUpdaterFile(const QByteArray& tail, const QByteArray& image = QByteArrayLiteral("program image"));

// The folders of a run: Program Files is the folder above the test's program folder.
QString programFilesFolder();
QString installFolder();          // for the product "Quellbay", made
QString systemFolder();           // made
QString tempFolder();             // with its trailing '/'
// The run's state as start-up leaves it, without the pages: folders found, the package loaded.
void loadPackage(const UpdatePackage& package);

using qb::test::fileBytes;
using qb::test::writeFileBytes;

} // namespace qb::test::packrun
