// A layout file: read, or refused with the system's error; a layout read answers for its
// sections, objects and subreports.

#include "fuzz/ReaderFuzz.h"
#include "platform/report/Layout.h"
#include "platform/types/Error.h"

#include <cstdint>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        report::Layout layout = report::Layout::fromJson(
            QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), QStringLiteral("fuzz.json"));
        layout.contentWidth();
        QStringList sections;
        QStringList objects;
        for (const report::Section& s : layout.sections) {
            sections << s.name;
            for (const report::ReportObject& o : s.objects)
                objects << s.name + u'.' + o.name;
        }
        layout.missingNames(sections, objects);
        for (const auto& [name, sub] : layout.subreports)
            if (!layout.findSubreport(name))
                fuzz::fail(QStringLiteral("a subreport is not found by its name: ") + name);
    } catch (const Error&) {
    }
    return 0;
}
