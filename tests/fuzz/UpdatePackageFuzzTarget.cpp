// The updater's package record: read whole, or refused with "Input past end of file"; never a
// read outside the bytes.

#include "fuzz/ReaderFuzz.h"
#include "packrun/UpdatePackage.h"
#include "platform/types/Error.h"

#include <cstdint>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    packrun::FindPackageMarker(bytes);
    try {
        const packrun::UpdatePackage p = packrun::ReadUpdatePackage(bytes);
        qint64 held = 0;
        for (const packrun::PackageEntry& e : p.EntryList)
            held += e.EntryData.size() + e.EntryName.size();
        if (held > static_cast<qint64>(size))
            fuzz::fail(QStringLiteral("the entries hold more than the record"));
        packrun::ReplacePlaceholders(p.WelcomeText, p.EntryCount);
    } catch (const Error& e) {
        if (e.number() != 62)
            fuzz::fail(QStringLiteral("refused with %1: %2").arg(e.number()).arg(e.description()));
    }
    return 0;
}
