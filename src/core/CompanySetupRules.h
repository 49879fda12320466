#pragma once
// The company setup window's rules that need no widget: the checks of Accept, the field rules
// of its numeric boxes, the fixed lists and their stored values, the exchange-rate caption, the
// images-path marker and the sub-hire branch lookup.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb::company_setup {

// A message the window shows: text, VB style flags, title (empty: the program's title), and
// whether it goes to the point-of-sale message box rather than a plain message box.
struct Message {
    QString text;
    int flags = 0;
    QString title;
    bool posBox = false;

    bool operator==(const Message&) const = default;
};

// The entries of the window that the checks of Accept read.
struct AcceptEntries {
    QString exchangeRate;
    QString custInvNum;
    QString invoiceAdjective;
    QString custCNNum;
    QString suppInvNum;
    bool forcePlantToCostCode = false;
    int databaseManager = -1;       // position of the business-kind list
    QString branchText;             // text of the sub-hire branch list
    QString itemCategoryCode;
};

// The entry a check of Accept reads, so that the window can show it beside its message.
enum class AcceptField {
    ExchangeRate,
    CustInvNum,
    InvoiceAdjective,
    CustCNNum,
    SuppInvNum,
    ForcePlantToCostCode,
    Branch,
    ItemCategoryCode,
};
struct FailedCheck {
    Message message;
    AcceptField field;
};

// The first check of Accept that fails, in the fixed order; nullopt when all pass.
std::optional<FailedCheck> FirstFailedCheckOf(const AcceptEntries& entries);
std::optional<Message> FirstFailedCheck(const AcceptEntries& entries);

inline constexpr int GasCylinderHire = 7;
inline constexpr int SuitHire = 4;
// The question asked before a switch to gas-cylinder hire, and when it is asked.
bool AsksGasCylinderQuestion(std::int32_t storedKind, int chosenPosition);
Message GasCylinderQuestion();
// Shown after an accepted save that needs a restart.
Message RestartMessage();

// A box whose text the save converts to a number, with the caption that names it.
enum class NumberKind { Integer, Long, Money };
struct NumericEntry {
    QString caption;
    QString text;
    NumberKind kind;
};
// The first entry that does not convert (not numeric, or out of its type's range), as a message
// naming it; nullopt when every one converts.
std::optional<Message> FirstUnconvertibleEntry(const std::vector<NumericEntry>& entries);

// Conversions of the save. The whole numbers round a fraction half to even, as the program's
// conversions do; they throw the program's errors for a text that does not convert.
std::int16_t ToInteger(const QString& text);
std::int32_t ToLong(const QString& text);

// The business kinds, the photo types, the interfaces, the billing intervals.
QStringList DatabaseManagerEntries();
QStringList PhotoFileTypeEntries();
QStringList InterfaceEntries();
QStringList BillingIntervalEntries();
// The list position of a stored billing interval; -1 for one that is none of the four.
int BillingIntervalPosition(std::int32_t storedInterval);
// The stored interval of a list position; nullopt for no selection (the stored value stays).
std::optional<std::int16_t> BillingIntervalAt(int position);

inline const QString NoBranchText = QStringLiteral("No Branch,");
// A branch as the sub-hire branch list shows it: city ",  " country, or the city alone.
QString BranchListText(const QString& city, const QString& country);
// The city (as it stands) and the country (trimmed) of a list text; the country is empty when the
// text has no comma.
std::pair<QString, QString> BranchListParts(const QString& listText);
// The Colour of the first Branch whose City and Country match the parts of the list text; 0 when
// none does ("No Branch," among them). A database failure reaches the caller.
std::int32_t BranchIdFromListText(const QString& listText);

// The entry of the cash-customer category list ("code - description") that stands for the stored
// category: the first whose text before its first "-", less the character in front of it, equals
// the stored code; -1 when none does.
int CashCategoryPosition(const QStringList& entries, const QString& defaultCashCategory);

// "1 O = ??? F" with "_____" for a currency not given.
QString ExchangeRateCaption(const QString& ownCurrency, const QString& foreignCurrency);

inline constexpr int MaxImagePathLength = 220;
// The marker of a path of at most MaxImagePathLength characters: "N" when the opening path was
// empty, "Y" when the path is unchanged, else "N" when the stored marker reads "N", "U" otherwise.
QString ImagePathChangeMarker(const QString& openingPath, const QString& path, const QString& storedMarker);
Message ImagePathTooLongMessage();

// The entry of the tax-type list for a tax-table entry: "type - description (percentage%)".
QString TaxCodeEntry(const QString& taxCode, const QString& description, const QString& percentage);
// The tax type an entry begins with: its first two characters as a whole number; nullopt when
// they are not one.
std::optional<std::int16_t> TaxTypeOfEntry(const QString& entry);

// The outcome of a field rule: the message to show (if any), the text the box gets, whether the
// whole text is selected, and whether the focus may leave (leave checks) or goes back (change checks).
struct FieldVerdict {
    bool accepted = true;
    bool selectAllFirst = false;            // before the message
    std::optional<Message> message;
    std::optional<QString> newText;
    bool selectAllAfter = false;            // after the new text is set
    bool refocus = false;
};

// Leave checks.
FieldVerdict NumberOfColumnsOnLeave(const QString& text);
FieldVerdict NumberOfRowsOnLeave(const QString& text);
FieldVerdict TimerRefreshIntervalOnLeave(const QString& text);
FieldVerdict AutoQuoteDeleteIntervalOnLeave(const QString& text);
// Change checks.
FieldVerdict PasswordLengthOnChange(const QString& text);
FieldVerdict PasswordExpireDaysOnChange(const QString& text);
FieldVerdict SyncIntervalOnChange(const QString& text);
FieldVerdict AmountOnChange(const QString& text);     // markup and rounding

// The rows shown at opening: the stored text when numeric, else "12".
QString NumberOfRowsShown(const QString& stored);

// The document-number boxes: the message when a typed number is already used.
Message InvoiceNumberUsedMessage();
Message CreditNoteNumberUsedMessage();
Message SupplierInvoiceNumberUsedMessage();

} // namespace qb::company_setup
