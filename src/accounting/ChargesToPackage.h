#pragma once
// The charges sent to the linked package as inventory items: the charge list of the charges
// window, the runs that create or update the items, the check of every charge's link, the hire
// items' cost codes sent to the package, and the failure list the runs report through.

#include "core/AccountingLink/InventoryItem.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

// The window's progress bar: a count of 1 or more starts it, -1 steps it.
using ChargeRunStep = std::function<void(std::int32_t)>;
// A message box with an OK button and the program's title.
using ChargeRunMessage = std::function<void(const QString&)>;

enum class ChargeListOption { NotLinked, InventoryCategory, All, POSItems };

struct ChargeListChoice {
    ChargeListOption Option = ChargeListOption::All;
    std::int16_t Category = 0;   // with InventoryCategory
    int SortIndex = -1;          // 0 code, 1 description, 2 amount; any other no order
};

// The statement the list is read with.
QString ChargeListSql(const ChargeListChoice& choice);

struct ChargeListRow {
    QString Code;
    QString Description;
    QString Amount;   // the tax-inclusive price, "0.00"
    QString InvCode;
    bool Blocked = false;
};
std::vector<ChargeListRow> LoadChargeList(const ChargeListChoice& choice);

// The row (from 0) to select after a reload: the same position as before (the first row when
// none was selected), or none (-1) when the list is shorter.
int KeptChargeRow(int previousRow, int rowCount);
// The first row whose text agrees longest with the search from its first character, compared in
// upper case; -1 for an empty search or when no row agrees in its first character.
int SearchChargeRow(const QStringList& columnTexts, const QString& search);

class ChargeFailures {
public:
    // Nested: other lists of the program have failure entries of their own.
    struct FailureEntry {
        QString Code;
        QString Message;
    };

    void ClearFailures() { m_entries.clear(); }
    void AddFailure(const QString& code, const QString& text) { m_entries.push_back({code, text}); }
    std::int16_t Count() const { return static_cast<std::int16_t>(m_entries.size()); }
    const std::vector<FailureEntry>& Entries() const { return m_entries; }
    // The page by code (case counts, equal codes in their order); every value escaped.
    QStringList ReportLines(bool evolution, const DateTime& printed) const;
    // Writes the page to the temporary report file and shows it.
    void ShowFailureReport(bool evolution) const;

private:
    std::vector<FailureEntry> m_entries;
};

// One row of the charges window as a run reads it.
struct ChargeRunRow {
    bool Ticked = false;
    QString Code;
    QString Description;
    QString InvCode;
};

struct InventoryRunInputs {
    QString StoreText;   // the store box's text, "001   ~   Main"
    QString GroupText;   // the group box's text, "HIR   -   Hire"
    bool Physical = true;
    bool UpdateCostPrice = false;
};

// The store code of the store box's text and the group code of the group box's.
QString StoreCodeOf(const QString& storeText);
QString GroupCodeOf(const QString& groupText);
// The tax type the package is given for a charge: 0 untaxed; with Evolution the package's index
// of the own tax code; otherwise the tax code itself.
std::int32_t PackageTaxTypeOf(bool allowTax, std::int16_t taxCode, bool evolution);

// Whether the package holds an inventory item (a cost code) of exactly that code.
bool InventoryCodeExists(const QString& code);
bool CostCodeExists(const QString& code);

// The package's inventory object, through a test's maker when one is set.
std::unique_ptr<ledgerlink::Inventory> NewPackageInventory();

// The runs of "Update": each starts the failure list anew and shows the report when it has
// entries. A charge the package refused keeps its not-linked flag.
void CreateInventoryItems(const std::vector<ChargeRunRow>& rows, const InventoryRunInputs& inputs,
                          ChargeFailures& failures, const ChargeRunStep& step = {});
// An Evolution warehouse the package does not know ends the run with its error record and
// message; false then.
bool UpdateInventoryItems(const std::vector<ChargeRunRow>& rows, const InventoryRunInputs& inputs,
                          ChargeFailures& failures, const ChargeRunStep& step = {}, const ChargeRunMessage& message = {});

// The warehouse error record of a charge's package code.
void WriteWarehouseError(const QString& pastelCode, std::int32_t libraryError);
extern const char* const WarehouseErrorMessage;

struct LinkCheckResult {
    QStringList Lines;              // the page
    std::int32_t WarehouseErrors = 0;
};
// Clears every charge's not-linked flag, tests each charge against the package and sets it again
// for those that fail; writes, announces and shows the page. The store text must not be empty.
LinkCheckResult CheckChargeLinks(const QString& storeText, const ChargeRunStep& step = {},
                                 const ChargeRunMessage& message = {});

// Creates in the package the hire items' cost codes it lacks, then copies the package's list.
void TransferCostCodes(ChargeFailures& failures, const ChargeRunStep& step = {});

} // namespace qb
