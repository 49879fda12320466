#pragma once
// The contract credit notes already written (type 15 with a contract volume), by record id, under
// the reprint window's filters.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct CreditNoteReprintFilter {
    bool byDate = false;
    QDate start, end;
    // A customer or volume filter counts only once one has been picked.
    bool byCustomer = false;
    QString customer;
    bool byVolume = false;
    std::int32_t volume = 0;
};

struct CreditNoteReprintRow {
    QString customer;
    DateTime date;
    std::int32_t volume = 0;
    QString invoiceNumber;
    Currency amount;                // positive
    QString shift;
    std::int32_t id = 0;
};

std::vector<CreditNoteReprintRow> ListContractCreditNotes(const CreditNoteReprintFilter& filter);

} // namespace qb
