#pragma once
// The deposit container of a hire contract: a pseudo item of the contract's branch, coded "ZGR"
// and five digits and described "Deposit Container", and the contract's booking line on it, which
// keeps the contract's deposit and money totals.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsReservation;

// The lowest live container item of the branch; when it has none, one is made: the first of the
// database as a new item "ZGR00001", any later one as a copy of ZGR00001 for the branch under the
// next free number. Only codes beginning with "ZGR" in capitals count. The look-up and the new
// item are one write transaction (joining the caller's), so two workstations never both make one.
QString GetDepositContainerItem(std::int32_t branchId);

// The header of the contract window as the container line takes it.
struct ContractHeaderValues {
    std::int32_t BranchId = 0;
    QString CustomerCode;
    QString CustomerDescription;
    DateTime StartDate;
    DateTime EndDate;
    QString AgentCode;
    QString IncrementDate;   // as typed; it must read as a date
    QString OrderNum;
    bool MonthlyBilled = false;
    bool MonthlyContainer = false;
    bool MonthlyRecovery = false;
    bool FixedTerm = false;
    std::int16_t FixedTermUnit = 0;   // the position of the fixed-term unit list
};

struct ContainerLine {
    std::shared_ptr<clsReservation> Line;
    QStringList Cells;                 // its row of the line list
    std::int32_t BookingContainer = 0; // the number of the contract's container line; 0 for none
    QStringList RowTexts;              // every line's booking number, in the contract's order
};

// Makes and saves the contract's container line from the header and adds it to the contract.
// Joins the caller's transaction: a failure (a tax code without a rate, an increment date that is
// no date, a database error) leaves neither a new container item nor a line, and the contract
// as it was.
ContainerLine ApplyHeaderToLines(clsGroupReservation& contract, const ContractHeaderValues& header);

} // namespace qb
