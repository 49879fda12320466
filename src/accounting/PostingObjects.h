#pragma once
// The accounting link's posting objects that the journal and deposit postings make, one per
// call: the Evolution line posters, the Pastel Partner open item and the Xero cash-up writer.
// A test's maker comes first, then the library's object; without either the component is
// missing (error 429).

#include "core/AccountingLink/EvoPostings.h"
#include "core/AccountingLink/XeroCashupHelper.h"
#include "core/AccountingLink/_OpenItem.h"

#include <functional>
#include <memory>

namespace qb {

struct PostingMakers {
    std::function<std::unique_ptr<ledgerlink::EvoCashbook>()> evoCashbook;
    std::function<std::unique_ptr<ledgerlink::EvoJournalBatch>()> evoJournalBatch;
    std::function<std::unique_ptr<ledgerlink::EvoStandardTran>()> evoStandardTran;
    std::function<std::unique_ptr<ledgerlink::_OpenItem>()> openItem;
    std::function<std::unique_ptr<ledgerlink::XeroCashupHelper>()> xeroCashupHelper;
};
// Reset between tests.
void setPostingMakers(PostingMakers makers);

std::unique_ptr<ledgerlink::EvoCashbook> NewEvoCashbook();
std::unique_ptr<ledgerlink::EvoJournalBatch> NewEvoJournalBatch();
std::unique_ptr<ledgerlink::EvoStandardTran> NewEvoStandardTran();
std::unique_ptr<ledgerlink::_OpenItem> NewOpenItem();
std::unique_ptr<ledgerlink::XeroCashupHelper> NewXeroCashupHelper();

} // namespace qb
