#pragma once
// The rewrite of one item code throughout the company database: the item and its charge take the
// new code with the new category, sub-category and description, every table naming the item by
// code follows, the change is recorded for the central synchronisation, a non-serial item's linked
// bulk item gets a code of its own beside it, and the picture folder takes the new name. The
// database steps run in one transaction, so a failure leaves every table with the old code; the
// folder is renamed only after the commit. On a synchronisation master the branches still waiting
// for item changes are listed instead.

#include "items/ItemCodeGenerator.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

struct RenumberRequest {
    QString OldCode;
    QString NewCode;
    std::int32_t Category = 0;
    std::int32_t SubCategory = 0;
    QString Description;
    bool ChangePastelCode = false;
    // The item's type as loaded when it was chosen.
    QString ItemType;
};

struct RenumberOutcome {
    bool Completed = false;
    QString OldLinkCode;
    QString NewLinkCode;
    // The failure that rolled the rewrite back.
    std::int32_t ErrorNumber = 0;
    QString ErrorDescription;
    // A linked item for which no code could be made: reported, not a failure.
    std::optional<NewItemCode> LinkCodeFailure;
    // The picture folder could not be renamed (after the commit): reported, not a failure.
    std::optional<std::pair<std::int32_t, QString>> FolderError;
};

// "<sub-category>, <manufacturer>, <plant number>" with the blanks around it trimmed.
QString RenumberedDescription(const QString& subCategoryDescription, const QString& manufacturer,
                              const QString& plantNumber);

// Runs every step of the rewrite. Nothing is shown; the caller reports the outcome (and, first,
// a link-code failure through ReportItemCodeFailure).
RenumberOutcome RewriteItemCode(const RenumberRequest& request);

// Every column that names an item by code, beyond the item's and its charge's own rows and the
// kit masters, rewritten from the old code to the new one in one walk (work orders also take the
// description); linkedItems runs between the kit lines and the contract items, for a non-serial
// item's bulk item and its bulk-issue records. A code matches only itself, whatever it holds.
// Both the local renumbering and the one head office sends go through here, so they touch the
// same tables; the caller holds the transaction.
void RenameItemReferences(const QString& oldCode, const QString& newCode, const QString& description,
                          const std::function<void()>& linkedItems);
// The two steps of the walk for invoice lines (by charge) and the delete log (by deleted item).
void RenumberTransactionLines(const QString& oldCode, const QString& newCode);
void RenumberDeleteLog(const QString& oldCode, const QString& newCode);

// Renames the item's picture folder under the images folder from the old code to the new one;
// nothing when the images folder is not set, a code is no safe folder name, or the old folder is
// missing. A failure is raised as error 75 (path/file access) or 58 (the new folder exists).
void RenameImageFolder(const QString& imagesPath, const QString& oldCode, const QString& newCode);

// A branch with item changes still waiting for it (SyncManage.RentItem), and its "City, Country"
// (or the error met reading it).
struct BranchNotInSync {
    std::int32_t BranchId = 0;
    QString Text;
};
// The waiting branches, by branch id.
std::vector<BranchNotInSync> BranchesNotInSync();
// The lines of "Branches Not In Sync - Failure List", every value escaped.
QStringList BranchesNotInSyncPage(const std::vector<BranchNotInSync>& branches, const DateTime& printed);

} // namespace qb
