#pragma once
// What the repair update window shows and writes, without its widgets: the item and work-order
// lists of a mode (active: PNNum empty; completed: PNNum filled; a null PNNum is in neither), the
// header of the shown work order, one row per line with its cost and tax split and the person
// its damage is billed to, the rows of the line panel, and the writes of the window's actions.
// A line whose damage cannot be found (a service line, a line of the work-order window) names
// no damage: it shows its cost with empty part and type, and the actions that act on a damage
// pass it over.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

// The entries of the service-quality choice and the numbers they stand for.
struct ServiceQualityEntry {
    const char* text;
    std::int16_t value;
};
inline constexpr ServiceQualityEntry ServiceQualityEntries[] = {
    {"Outstanding-100%", 100}, {"Good-80%", 80}, {"Fair-50%", 50}, {"Poor-20%", 20}, {"Appalling-0%", 0}};
// The entry's position (from 0) for a stored quality; -1 when the value has no entry.
int ServiceQualityIndex(std::int32_t value);
// The value of an entry's text; nothing for any other text.
std::optional<std::int16_t> ServiceQualityValue(const QString& text);

// The three money columns of a row, "0.00" each; all empty when the damage's charge is missing.
struct CostSplit {
    QString excludingTax;
    QString tax;
    QString includingTax;
};
// A tax-inclusive cost: tax = cost x p / (100 + p), and the cost less the tax.
CostSplit SplitCost(Currency cost, bool allowTax, Currency taxPercentage);

struct RepairHeader {
    std::int32_t number = 0;
    QString invNum;              // "None" and null read as empty
    QString source;
    QString pnNum;               // trimmed
    QString supplierId;          // trimmed
    QString itemId;              // trimmed
    DateTime invDate;            // null reads as today
    DateTime completedDate;      // null reads as today
    DateTime completedTime;      // null reads as 00:00:00
    std::int32_t serviceQuality = 0;
    bool service() const { return source == u"Service"; }
    bool completed() const { return !pnNum.isEmpty(); }
};

// One row of the repairs list; the columns of the list in the same order.
struct RepairRow {
    QString part;
    QString damageType;           // for a service work order: the charge's description
    CostSplit money;
    Currency cost;                // the line's stored cost
    std::int32_t damageId = 0;
    std::int32_t billStatus = 0;
    std::int32_t reservation = 0;
    QString billedPerson;
    std::int32_t damageNumber = 0;
    QString remarks;
    bool namesDamage = false;     // the damage row was found
};

// A row of the line panel (come-back or insert).
struct PanelRow {
    std::int32_t damageId = 0;
    QString part;
    QString damageType;
};

// Bill-to codes of a damage.
namespace billto {
inline constexpr std::int32_t NotBilled = 0;
inline constexpr std::int32_t Customer = 1;
inline constexpr std::int32_t Owner = 2;
inline constexpr std::int32_t Office = 3;
} // namespace billto

class RepairUpdateState {
public:
    // Non-sub-hire items with at least one work order of the mode, ascending.
    static QStringList ItemCodes(bool active);
    // Work orders of the mode, ascending; "All" lists every one, an item code those whose ItemID
    // matches it (LIKE against the trimmed code, no wildcards added).
    static QList<std::int32_t> WorkOrderNumbers(bool active, const QString& itemFilter);
    static std::optional<RepairHeader> ReadHeader(std::int32_t number);

    // Reads the shown work order and its rows. False when the work order is gone (rows emptied).
    bool Load(std::int32_t number, Currency taxPercentage);

    std::int32_t number() const { return m_header.number; }
    const RepairHeader& header() const { return m_header; }
    const QList<RepairRow>& rows() const { return m_rows; }
    // The sum of the line costs; for a service work order the cost of its last line.
    Currency total() const;

    // The typed total shared equally over the lines (a service work order's every line takes it
    // whole). Nothing is written without rows.
    void SetTotalCost(Currency total) const;
    // The header fields that Save / Update writes.
    void SaveHeader(const QString& invNum, const DateTime& invDate, const DateTime& completedDate,
                    const DateTime& completedTime, std::int16_t serviceQuality) const;
    // The remark of a row's damage; false (nothing written) for a row naming no damage.
    bool SetRemark(int row, const QString& text);

    // One transaction each. Delete Line passes over a row naming no damage (false).
    void DeleteWorkOrder() const;
    bool DeleteLine(int row) const;

    // The rows of the come-back panel: the damage rows of the shown work order.
    QList<PanelRow> ComeBackRows() const;
    // The open damages of the shown work order's item.
    QList<PanelRow> UnrepairedDamages() const;
    // Adds a line per damage still open and marks it repaired; a damage put on a work order since
    // it was listed is skipped. The number of lines added.
    int InsertLines(const QList<std::int32_t>& damageIds) const;
    // A new completed work order copying the shown one, with a line of cost 0 per damage; its
    // number, 0 when the shown work order is gone.
    std::int32_t CreateComeBack(const QList<std::int32_t>& damageIds, const DateTime& dueDate,
                                const QString& remarks) const;

private:
    RepairHeader m_header;
    QList<RepairRow> m_rows;
};

} // namespace qb
