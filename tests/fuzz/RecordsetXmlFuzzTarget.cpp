// A recordset file: either refused with the reader's error, or read into rows of one value per
// field that the writer saves and the reader reads back to the same file.

#include "fuzz/ReaderFuzz.h"
#include "platform/db/RecordsetXml.h"
#include "platform/types/Error.h"

#include <cstdint>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    db::xmlrowset::Rowset rowset;
    try {
        rowset = db::xmlrowset::fromXml(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const Error&) {
        return 0;
    }
    for (const QList<Variant>& row : rowset.rows)
        if (row.size() != static_cast<qsizetype>(rowset.fields.size()))
            fuzz::fail(QStringLiteral("a row of %1 values for %2 fields").arg(row.size()).arg(rowset.fields.size()));
    QByteArray saved;
    try {
        saved = db::xmlrowset::toXml(rowset);
    } catch (const Error& e) {
        fuzz::fail(QStringLiteral("a set just read cannot be saved: ") + e.description());
    }
    try {
        if (db::xmlrowset::toXml(db::xmlrowset::fromXml(saved)) != saved)
            fuzz::fail(QStringLiteral("the saved file reads back otherwise:\n") + QString::fromUtf8(saved));
    } catch (const Error& e) {
        fuzz::fail(QStringLiteral("the file just saved does not open: ") + e.description() + u'\n' + QString::fromUtf8(saved));
    }
    return 0;
}
