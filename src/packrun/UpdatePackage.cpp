#include "packrun/UpdatePackage.h"

#include "platform/system/Regional.h"
#include "platform/types/CodePage1252.h"
#include "platform/types/Error.h"

#include <QtEndian>

namespace qb::packrun {

namespace {

constexpr std::int32_t kInputPastEnd = 62;

class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : m_bytes(bytes) {}

    QByteArray take(qint64 count)
    {
        if (count < 0 || count > m_bytes.size() - m_at)
            throw Error(kInputPastEnd, QStringLiteral("Input past end of file"));
        const QByteArray part = m_bytes.mid(m_at, count);
        m_at += count;
        return part;
    }
    std::uint16_t uint16() { return qFromLittleEndian<quint16>(take(2).constData()); }
    std::int16_t int16() { return qFromLittleEndian<qint16>(take(2).constData()); }
    std::int32_t int32() { return qFromLittleEndian<qint32>(take(4).constData()); }
    std::uint32_t uint32() { return qFromLittleEndian<quint32>(take(4).constData()); }
    QByteArray bytes()
    {
        const std::uint16_t shortLength = uint16();
        return take(shortLength == 0xFFFF ? static_cast<qint64>(uint32()) : shortLength);
    }
    QString text() { return fromCodePage1252(bytes()); }

private:
    const QByteArray& m_bytes;
    qsizetype m_at = 0;
};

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

UpdatePackage ReadUpdatePackage(const QByteArray& bytes)
{
    RecordReader in(bytes);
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
        entry.EntryData = in.bytes();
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
