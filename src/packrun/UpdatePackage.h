#pragma once
// The update package that the updater carries at the end of its own file: the marker that
// introduces it and the record that follows.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class QIODevice;

namespace qb::packrun {

struct PackageEntry {
    QString EntryName;
    QByteArray EntryData;       // held only for a record read from memory
    QString EntryCode;
    // Read from the package file, the data stays in it: where it begins and how long it is.
    qint64 dataAt = -1;
    qint64 dataSize = 0;

    qint64 size() const { return dataAt >= 0 ? dataSize : EntryData.size(); }
};

struct UpdatePackage {
    QByteArray PackageMagic;
    QString PageCaption;
    std::int32_t EntryCount = 0;
    QString WelcomeText;
    QString FinishText;
    QString SoftwareVersion;
    QString DatabaseVersion;
    QString MeterSuffix;
    QString PackageProduct;
    std::vector<PackageEntry> EntryList;
    QString TpnSuffix;
    QString InterestSuffix;
    QString PaymentSuffix;
    QString OpenItemSuffix;
    QString AssetsSuffix;
    QString EmailSuffix;
    QString SpareSuffix;
    // The file the entries' data stays in; empty when the record was read from memory.
    QString dataFile;
};

// The unit in which the updater reads and writes its package: its memory stays near this
// whatever the package's size.
inline constexpr qint64 kPackageChunk = 1024 * 1024;

// The nine bytes before the record. Made at run time from 16-bit characters, so that the
// program's own image never holds them.
QByteArray PackageMarker();
// Where the first marker begins in the image, or -1.
qsizetype FindPackageMarker(const QByteArray& image);
// The same over a file from its first byte, read a chunk at a time so that an updater of any
// size is searched in bounded memory. Leaves the position anywhere; a failed read raises 57.
qint64 FindPackageMarker(QIODevice& image, qint64 chunk = kPackageChunk);

// Reads one record from the start of bytes, every entry's data held in EntryData; a record
// shorter than its fields raises 62.
UpdatePackage ReadUpdatePackage(const QByteArray& bytes);
// Reads one record from the file's start; each entry's data is left in the file (dataAt,
// dataSize) and dataFile names it. Shorter than its fields: 62, as above.
UpdatePackage ReadUpdatePackage(QIODevice& file, const QString& dataFile);

// Copies count bytes from the position of from to to, a chunk at a time; false when a read or a
// write falls short.
bool CopyPackageBytes(QIODevice& from, QIODevice& to, qint64 count);
// "%Date%", "%Time%" and "%NoOfFiles%" replaced, in that order and matching case.
QString ReplacePlaceholders(const QString& text, std::int32_t entryCount);

} // namespace qb::packrun
