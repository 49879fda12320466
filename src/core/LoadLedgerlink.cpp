#include "core/LoadLedgerlink.h"

#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink {

namespace {

struct LinkState {
    LedgerlinkEntry* entry = nullptr;
};

LinkState& state()
{
    static LinkState s;
    return s;
}

// A test starts without the library; the file once loaded stays mapped for the rest of the run,
// since objects it made may still be alive.
const globals::ResetRegistrar reset([] { state() = LinkState{}; });

} // namespace

bool LoadLedgerlink()
{
    if (state().entry)
        return true;
    const QString path = QDir(programFolder()).filePath(QString::fromLatin1(LedgerlinkFileName));
    if (!QFileInfo::exists(path))
        return false;
    // Kept for the run: the library is never unloaded.
    auto* library = new QLibrary(path);
    library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library->load()) {
        delete library;
        return false;
    }
    state().entry = reinterpret_cast<LedgerlinkEntry*>(library->resolve(LedgerlinkEntryName));
    return state().entry != nullptr;
}

bool LedgerlinkLoaded()
{
    return state().entry != nullptr;
}

void* CreateLedgerlinkObject(const char* classId, const char* interfaceId)
{
    if (!state().entry)
        return nullptr;
    return state().entry(classId, interfaceId);
}

std::unique_ptr<_clsBtrvDataAdapter> NewBtrvDataAdapter()
{
    if (auto made = CreateLedgerlinkObject<_clsBtrvDataAdapter>())
        return made;
    throw Error(ComponentMissing, u"ActiveX component can't create object"_s, u"clsBtrvDataAdapter"_s);
}

std::unique_ptr<EvoCompanyQuery> NewEvoCompanyQuery()
{
    if (auto made = CreateLedgerlinkObject<EvoCompanyQuery>())
        return made;
    throw Error(ComponentMissing, u"ActiveX component can't create object"_s, u"EvoCompanyQuery"_s);
}

} // namespace qb::ledgerlink
