#pragma once
// One account's documents in a Pastel Partner company's "acchisth.dat", customer and supplier
// documents alike (the customer history leaves supplier documents out), chosen one at a time by
// the record manager as the customer history is. Nothing here writes the file.

#include "core/AccountingLink.h"
#include "core/AccountingLink/LedgerlinkEntry.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb::ledgerlink::lib {

constexpr std::int32_t HistoryNotRead = 80002;

class AccountDocuments : public ledgerlink::AccountDocuments {
public:
    // Always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath) override;
    // Error 91 on a company version without a header reader; nothing for a code wider than the
    // field, which no account has. A history file that does not open or cannot be read to its
    // end (held by another's transaction, say) raises HistoryNotRead.
    std::vector<HeldDocument> Documents(const QString& accountCode, const QString& orderNumber,
                                    std::int16_t documentType) override;

private:
    QString m_dataPath;
};

} // namespace qb::ledgerlink::lib
