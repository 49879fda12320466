/*
 * Keeps one report instance at file level, building it on demand, and derives its name lists from
 * those of DataReport1, so a name added there appears here too.
 */
#include "documents/DataReport3.h"

#include "platform/system/Globals.h"
#include "transactions/DataReport1.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::unique_ptr<report::DataReport> g_instance;

const globals::ResetRegistrar g_reset([] { g_instance.reset(); });

} // namespace

report::DataReport& DataReport3()
{
    // Rebuilding destroys the unloaded instance, so a reference kept from an earlier call must not
    // be used afterwards.
    if (!g_instance || g_instance->isUnloaded()) {
        g_instance = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/layouts/documents/DataReport3.json"_s));
        DataReport_Initialize(*g_instance);
    }
    return *g_instance;
}

QStringList DataReport3SectionNames() { return DataReport1SectionNames(); }

QStringList DataReport3ControlNames()
{
    QStringList names = DataReport1ControlNames();
    names.removeAll(u"ReportHeader.Line1"_s);
    names.removeAll(u"ReportFooter.LineDetails"_s);
    names << u"ReportHeader.Shape1"_s;
    return names;
}

} // namespace qb
