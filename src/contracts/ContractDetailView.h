#pragma once
// The lists of a hire contract's detail view, without widgets: each kind's columns and its rows
// as cell texts, the hygiene totals per item, and when the Display button is usable.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

class clsGroupReservation;

enum class DetailListKind { InvoiceHistory, Purchases, BulkLines, Hygiene, OffHireDays, Plant };

struct DetailColumn {
    QString Caption;
    int Width = 0;       // twips; 0 keeps the column hidden
    int Alignment = 0;   // 0 left, 1 right, 2 centre
};

struct HygieneServiceTotal {
    QString ItemCode;
    QString SiteNumber;
    Currency Amount;
    std::int32_t ContractID = 0;
    std::int32_t GroupNumber = 0;
    std::int32_t ServiceCount = 0;
};

using DetailRows = std::vector<QStringList>;

std::vector<DetailColumn> DetailColumns(DetailListKind kind);
// The rows of the list for the contract; every list read from the database is empty for a
// contract numbered 0 (the plant list comes from the contract's lines).
DetailRows DetailListRows(DetailListKind kind, clsGroupReservation& group);
// One total per item code in item-code order, each with the site, contract and volume of its
// first row.
std::vector<HygieneServiceTotal> SumHygieneServices(std::int32_t contractId, std::int32_t groupNumber);

// The detail lists Display opens: the movements of one bulk line, and the services of one
// hygiene item on the contract number (whatever their contract id).
std::vector<DetailColumn> BulkMovementColumns();
DetailRows BulkMovementRows(std::int32_t mainId);
std::vector<DetailColumn> HygieneServiceColumns();
DetailRows HygieneServiceRows(std::int32_t groupNumber, const QString& itemCode);

// Whether Display is enabled after a click on the list: rows selected in a summary list; never on
// the rain-day and plant lists. A click on a detail list leaves it (the caller) and keeps Display.
struct DetailClickOutcome {
    bool LeaveDetail = false;
    bool ChangeDisplay = false;
    bool DisplayEnabled = false;
};
DetailClickOutcome DetailListClick(DetailListKind kind, bool hasRows, bool rowSelected, bool showingDetail);

} // namespace qb
