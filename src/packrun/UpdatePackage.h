#pragma once
// The update package that the updater carries at the end of its own file: the marker that
// introduces it and the record that follows.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace qb::packrun {

struct PackageEntry {
    QString EntryName;
    QByteArray EntryData;
    QString EntryCode;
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
};

// The nine bytes before the record. Made at run time from 16-bit characters, so that the
// program's own image never holds them.
QByteArray PackageMarker();
// Where the first marker begins in the image, or -1.
qsizetype FindPackageMarker(const QByteArray& image);

// Reads one record from the start of bytes; a record shorter than its fields raises 62.
UpdatePackage ReadUpdatePackage(const QByteArray& bytes);
// "%Date%", "%Time%" and "%NoOfFiles%" replaced, in that order and matching case.
QString ReplacePlaceholders(const QString& text, std::int32_t entryCount);

} // namespace qb::packrun
