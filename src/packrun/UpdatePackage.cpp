#include "packrun/UpdatePackage.h"

#include "platform/system/Regional.h"
#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>

namespace qb::packrun {

namespace {

constexpr std::int32_t kInputPastEnd = 62;
constexpr std::int32_t kDeviceIo = 57;

[[noreturn]] void pastEnd()
{
    throw Error(kInputPastEnd, QStringLiteral("Input past end of file"));
}

// Reads the record's fields from a device. A length is checked against what is left before
// anything is read, so a damaged length never asks for more memory than the file holds.
class RecordReader {
public:
    RecordReader(QIODevice& in, bool holdData) : m_in(in), m_holdData(holdData) {}

    QByteArray take(qint64 count)
    {
        if (count < 0 || count > left())
            pastEnd();
        QByteArray part = m_in.read(count);
        if (part.size() != count)
            pastEnd();
        return part;
    }
    std::uint16_t uint16() { return qFromLittleEndian<quint16>(take(2).constData()); }
    std::int16_t int16() { return qFromLittleEndian<qint16>(take(2).constData()); }
    std::int32_t int32() { return qFromLittleEndian<qint32>(take(4).constData()); }
    std::uint32_t uint32() { return qFromLittleEndian<quint32>(take(4).constData()); }
    qint64 length()
    {
        const std::uint16_t shortLength = uint16();
        return shortLength == 0xFFFF ? static_cast<qint64>(uint32()) : shortLength;
    }
    QByteArray bytes() { return take(length()); }
    QString text() { return fromCodePage1252(bytes()); }
    // A packed file's data: held, or passed over with its place kept.
    void data(PackageEntry& entry)
    {
        const qint64 count = length();
        if (m_holdData) {
            entry.EntryData = take(count);
            return;
        }
        if (count > left())
            pastEnd();
        entry.dataAt = m_in.pos();
        entry.dataSize = count;
        if (!m_in.seek(entry.dataAt + count))
            pastEnd();
    }

private:
    qint64 left() const { return m_in.size() - m_in.pos(); }

    QIODevice& m_in;
    bool m_holdData;
};

UpdatePackage readRecord(RecordReader& in)
{
    UpdatePackage p;
    p.PackageMagic = in.take(6);
    p.PageCaption = in.text();
    p.EntryCount = in.int32();
    p.WelcomeText = in.text();
    p.FinishText = in.text();
    p.SoftwareVersion = in.text();
    p.DatabaseVersion = in.text();
    p.MeterSuffix = in.text();
    p.PackageProduct = in.text();
    in.int16();  // dimensions, always one
    const std::int32_t count = in.int32();
    in.int32();  // lower bound, always zero
    for (std::int32_t i = 0; i < count; ++i) {
        PackageEntry entry;
        entry.EntryName = in.text();
        in.data(entry);
        entry.EntryCode = in.text();
        p.EntryList.push_back(std::move(entry));
    }
    p.TpnSuffix = in.text();
    p.InterestSuffix = in.text();
    p.PaymentSuffix = in.text();
    p.OpenItemSuffix = in.text();
    p.AssetsSuffix = in.text();
    p.EmailSuffix = in.text();
    p.SpareSuffix = in.text();
    return p;
}

} // namespace

QByteArray PackageMarker()
{
    static const char16_t kName[] = u"PAK_DATA";
    QByteArray marker;
    for (const char16_t c : kName)
        if (c != 0)
            marker += static_cast<char>(c);
    marker += static_cast<char>(5);
    return marker;
}

qsizetype FindPackageMarker(const QByteArray& image)
{
    return image.indexOf(PackageMarker());
}

qint64 FindPackageMarker(QIODevice& image, qint64 chunk)
{
    const QByteArray marker = PackageMarker();
    if (!image.seek(0))
        throw Error(kDeviceIo, QStringLiteral("Device I/O error"));
    // Each window keeps the last bytes of the one before, so a marker across two chunks is found.
    const qsizetype overlap = marker.size() - 1;
    QByteArray window;
    qint64 windowAt = 0;
    for (;;) {
        const QByteArray next = image.read(std::max<qint64>(chunk, 1));
        if (next.isEmpty()) {
            if (!image.atEnd())
                throw Error(kDeviceIo, QStringLiteral("Device I/O error"));
            return -1;
        }
        window += next;
        const qsizetype at = window.indexOf(marker);
        if (at >= 0)
            return windowAt + at;
        const qsizetype kept = std::min(overlap, window.size());
        windowAt += window.size() - kept;
        window = window.right(kept);
    }
}

UpdatePackage ReadUpdatePackage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    RecordReader in(buffer, true);
    return readRecord(in);
}

UpdatePackage ReadUpdatePackage(QIODevice& file, const QString& dataFile)
{
    if (!file.seek(0))
        pastEnd();
    RecordReader in(file, false);
    UpdatePackage p = readRecord(in);
    p.dataFile = dataFile;
    return p;
}

bool CopyPackageBytes(QIODevice& from, QIODevice& to, qint64 count)
{
    QByteArray chunk(static_cast<qsizetype>(std::min(count, kPackageChunk)), Qt::Uninitialized);
    while (count > 0) {
        const qint64 read = from.read(chunk.data(), std::min<qint64>(count, chunk.size()));
        if (read <= 0 || to.write(chunk.constData(), read) != read)
            return false;
        count -= read;
    }
    return true;
}

QString ReplacePlaceholders(const QString& text, std::int32_t entryCount)
{
    const DateTime at = clock::now();
    QString result = text;
    result.replace(QStringLiteral("%Date%"), at.date().toString(regional().shortDateFormat));
    result.replace(QStringLiteral("%Time%"), at.time().toString(regional().timeFormat));
    result.replace(QStringLiteral("%NoOfFiles%"), QString::number(entryCount));
    return result;
}

} // namespace qb::packrun
