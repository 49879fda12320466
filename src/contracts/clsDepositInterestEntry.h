#pragma once
// One interest entry of a contract deposit: a row of ContractDepositInterest for one period.
// Entries are only inserted; with a package linked, saving posts the interest journal first.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QStringList>

#include <cstdint>
#include <memory>

namespace qb {

class clsDepositInterestEntry {
public:
    // UserId is the signed-in user's.
    clsDepositInterestEntry();

    void LoadFromRS(db::Recordset& rs);
    // Error 50 for an entry read from the table. Posts the journal when a package is linked
    // (its refusal raises error 50 and nothing is inserted), then inserts the row. Each journal
    // line the package took is added to posted, when given.
    void Save(QStringList* posted = nullptr);

    std::int32_t ContractDepositId = 0;
    Currency InterestAccrued;
    DateTime dateFrom;
    DateTime dateTo;
    DateTime CalculatedTimestamp;
    std::int16_t UserId = 0;

    bool IsNew() const { return m_new; }

private:
    struct ContractDetails {
        std::int32_t Id = 0;
        QString CustomerCode;
        QString ItemCode;
    };
    ContractDetails GetContractDetails() const;
    void PostInterestJournal(QStringList* posted) const;

    bool m_new = true;
};

using DepositInterestEntryPtr = std::shared_ptr<clsDepositInterestEntry>;

// The journal reference of an entry: the period's end as "MMYY", then the contract id with at
// least four digits.
QString InterestJournalReference(const DateTime& dateTo, std::int32_t contractId);
// Posting goes to a package: Pastel Partner, Evolution or Xero, not the own ledger.
bool AccountingPackageLinked();

} // namespace qb
