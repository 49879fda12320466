/*
 * Each New function hands its slot of one process-wide PostingMakers to the make template, which
 * decides where the object comes from. A filled slot wins, then the library's own creation is
 * tried, and a null from that becomes an Error naming the object. The caller owns what it gets.
 */
#include "accounting/PostingObjects.h"

#include "core/LoadLedgerlink.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

PostingMakers& makers()
{
    static PostingMakers m;
    return m;
}

// Empties all the slots again, so a maker set by one test can't serve the next.
const globals::ResetRegistrar reset([] { makers() = PostingMakers{}; });

template <class T>
std::unique_ptr<T> make(const std::function<std::unique_ptr<T>()>& maker, const QString& source)
{
    // A filled slot is final: its result goes back as it is, with no fallback to the library.
    if (maker)
        return maker();
    if (std::unique_ptr<T> made = ledgerlink::CreateLedgerlinkObject<T>())
        return made;
    throw Error(ledgerlink::ComponentMissing, u"ActiveX component can't create object"_s, source);
}

} // namespace

void setPostingMakers(PostingMakers m)
{
    makers() = std::move(m);
}

std::unique_ptr<ledgerlink::EvoCashbook> NewEvoCashbook()
{
    return make(makers().evoCashbook, u"EvoCashbook"_s);
}

std::unique_ptr<ledgerlink::EvoJournalBatch> NewEvoJournalBatch()
{
    return make(makers().evoJournalBatch, u"EvoJournalBatch"_s);
}

std::unique_ptr<ledgerlink::EvoStandardTran> NewEvoStandardTran()
{
    return make(makers().evoStandardTran, u"EvoStandardTran"_s);
}

std::unique_ptr<ledgerlink::_OpenItem> NewOpenItem()
{
    return make(makers().openItem, u"OpenItem"_s);
}

std::unique_ptr<ledgerlink::XeroCashupHelper> NewXeroCashupHelper()
{
    return make(makers().xeroCashupHelper, u"XeroCashupHelper"_s);
}

} // namespace qb
