#pragma once
// What the transfer input dialog offers: the transfer types for the item and the branches, the
// codes at the receiving branch that can take a bulk quantity, and its quantity rules.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace qb {

struct TransferTypeScope {
    bool toMaintenanceBranch = false;      // the receiving branch is a maintenance branch
    bool administrator = false;            // the signed-in user's profile reads as 0
    bool subHired = false;                 // the item is sub-hired
    bool toSubHireBranch = false;          // the receiving branch is the company's sub-hire branch
    bool userAtMaintenanceBranch = false;  // the user's own branch is a maintenance branch
    bool onlyPermanent = false;            // the company allows only permanent transfers
};

struct TransferTypeChoice {
    QStringList entries;
    bool locked = true;
};

TransferTypeChoice TransferTypesOffered(const TransferTypeScope& scope);

struct BranchToCodeEntry {
    QString code;
    QString description;
};

// The receiving branch's items of the same category and sub-category, in code order, without
// deposit containers and link codes.
std::vector<BranchToCodeEntry> BranchToCodes(std::int32_t branchTo, std::int32_t categoryCode, std::int32_t subCategoryCode);

// The quantity box's text after a change: a text that is not numeric becomes "0".
QString TransferQtyText(const QString& typed);

// Whether a bulk quantity may be sent: a number above 0 (none or less would raise the
// sender's stock).
bool BulkTransferQtyAllowed(const QString& qty);

} // namespace qb
