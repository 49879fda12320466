#pragma once
// A branch as the branch window edits it: reading a row of Branch, the checks of a chosen colour
// and of a save, and the save itself. A branch is known by its Colour, which other tables store
// as the branch id.

#include "platform/types/DateTime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// Colours that no branch may take: no branch, two greys and the "All Branches" id.
bool IsReservedBranchColour(std::int32_t colour);

struct BranchRecord {
    std::int32_t Colour = 0;
    QString City;
    QString Country;
    std::array<QString, 5> Address;
    QString Tel;
    QString Fax;
    QString Email;
    QString Website;
    bool OurBranch = false;
    QString MultiStoreCode;
    bool IsCashierBranch = false;
    bool IsInvoiceUserBranch = false;
    QString MultiStoreCode2;
    bool IsMaintenanceBranch = false;
    std::int32_t SubHireBranch = 0;
    QString CustCode;
    QString MaintSupplierCode;
    bool SuppMaintOnly = false;
    std::int16_t CBETCash = 0;
    std::int16_t CBETCreditCard = 0;
    std::int16_t CBETCheque = 0;
    std::int16_t CBETBankTransfer = 0;
    // The position in the selling price list: 0 "Main", 1 to 10 the sets, -1 none chosen.
    std::int16_t PriceSet = -1;
    QString BranchAdjective;
    std::int32_t InventoryCategoryCode = 0;
    bool LinkToSync = false;
};

// The row whose Colour is the id, nulls read as empty, 0 or false; none when no row has it.
std::optional<BranchRecord> LoadBranch(std::int32_t colour);

// The list position of a stored PriceSet: "00" and "0" are Main (0), "1" to "10" their sets;
// -1, empty, out of range or not a number is none chosen (-1).
std::int16_t PriceSetPosition(const QString& stored);

// A refusal as the user is told it. An empty title is the program's own.
struct BranchMessage {
    QString Text;
    int Icon = 0;          // ui::vb... icon flag
    QString Title;
};

// Why a colour picked in the colour dialog cannot be a branch's: reserved, or used by a branch
// (the edited branch's own colour included). None when it may be taken.
std::optional<BranchMessage> CheckBranchColour(std::int32_t colour);

// What the save is checked against besides the record.
struct BranchSaveRules {
    // The Colour of the row being edited; 0 adds a new branch.
    std::int32_t EditedColour = 0;
    // The multi-store codes must be given (cleared where no package is linked).
    bool MultiStoreRequired = true;
    bool XeroActive = false;
    bool EvolutionActive = false;
    bool SyncSlave = false;
    bool SyncMaster = false;
    bool ForceCustCodeAdjective = false;
};

// Checks the branch in the window's order and, when every check passes, writes it in one
// transaction: Our Branch cleared on the other rows, the row inserted or updated, on the sync
// master an edit flagged, and on a colour change the branch's items moved to the new colour.
// The checks that read the database run inside that transaction, so that another workstation
// cannot take the name, adjective or colour between the check and the write. Returns the refusal,
// with nothing written; none when saved, and then the shared branch table is refilled.
std::optional<BranchMessage> SaveBranch(const BranchRecord& branch, const BranchSaveRules& rules,
                                        const DateTime& now);

// The customer code adjective's key filter: a blank is refused (0), letters become upper case.
std::int16_t BranchAdjectiveKey(std::int16_t keyAscii);
// An adjective that reads as a number is not allowed and is cleared as it is typed.
bool BranchAdjectiveIsNumber(const QString& text);

// One row of the branch list: City and Country trimmed, the colour.
struct BranchListEntry {
    QString City;
    QString Country;
    std::int32_t Colour = 0;
};

// Every branch by City, then Country.
std::vector<BranchListEntry> LoadBranchListEntries();

// Sets only LinkToSync of the branch whose Colour is given; the rows changed.
std::int32_t SaveBranchLinkToSync(std::int32_t colour, bool linked);

} // namespace qb
