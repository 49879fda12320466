#pragma once
// The rules of the manual journal window, without its widgets: the checks of an entry, the two
// lines it posts into the Pastel Partner company's journal batch, the items a side may concern
// in property management and the tax types the sides offer.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

namespace journal_account {
// The list index of an account type is its code in JournalProcessing.
constexpr int Ledger = 0;
constexpr int Customer = 1;
constexpr int Supplier = 2;
} // namespace journal_account

// The letters of the account-type lists, in code order: "G", "C", "S".
QStringList JournalAccountTypeLetters();

// What the window holds when Update is pressed. Side 0 is the debit, side 1 the credit.
struct ManualJournalEntry {
    QDate date;
    QString entryType;    // the entry type box: code, " - ", description
    QString description;
    QString amount;
    QString remarks;
    std::array<int, 2> accountType{};      // list index
    std::array<QString, 2> account;        // the account box: code, " - ", name
    std::array<QString, 2> taxType;        // the selected tax list entry
    std::array<QString, 2> itemCode;       // the item list's text
    std::array<bool, 2> itemEnabled{};
};

// The first check an entry fails, and the box that gets the focus.
struct JournalEntryProblem {
    enum class Field { EntryType, DebitAccount, CreditAccount, Description, Amount };
    QString message;
    Field field = Field::EntryType;
};
// The required fields in the window's order; the amount's own check is the window's.
std::optional<JournalEntryProblem> CheckJournalEntry(const ManualJournalEntry& entry);

// The item lists are open to customers and suppliers in property management only.
bool JournalItemListEnabled(int accountType, std::int32_t businessType);

// The text before the first blank.
QString TextBeforeBlank(const QString& text);
// The package's kind of account for a list letter: "G" stays, "C" (customer) is "D", "S"
// (supplier) is "C".
QString JournalLineKind(const QString& letter);
// A general-ledger account is posted without its "/" (1000/000 as 1000000).
QString JournalLineAccount(const QString& letter, const QString& account);
// "RAZ" and the number in at least five digits.
QString JournalLineReference(std::int32_t number);

// "None" and the items of the customer's bookings on hire on the date, in the order read.
QStringList CustomerItemsOnHire(const QString& customerCode, const QDate& date);
// "None" and the items the supplier owns.
QStringList SupplierItems(const QString& supplierCode);

// Rebuilds the program's tax table for the journal: from the linked Pastel Partner company's
// tax descriptions and rates, else from the own tax codes.
void RebuildJournalTaxTable();
// One entry per tax table slot with a description: code, " - ", description, " (", rate, "%)".
QStringList JournalTaxTypeEntries();

// One line as the package receives it.
struct ManualJournalLine {
    DateTime date;
    QString kind;
    QString account;
    QString reference;
    QString description;
    Currency amount;
    std::int16_t taxType = 0;
};

// The outcome of an Update: the texts shown to the user, in order, each as a critical message
// titled "Error Occured"; saved when both lines went through and the row was written.
struct ManualJournalOutcome {
    QStringList messages;
    bool saved = false;
};

// Posts one line under the entry type; the package's answer ("0" or empty is success).
using ManualJournalPoster = std::function<QString(const ManualJournalLine& line, std::int16_t entryType)>;
// The accounting link's journal over the Pastel Partner company folder, for the signed-in
// user's package user, with the next batch line number.
QString PostManualJournalLine(const ManualJournalLine& line, std::int16_t entryType);

// Draws the reference numbers, posts the debit line and then the credit line, and keeps the
// journal as a row of JournalProcessing when both went through.
ManualJournalOutcome PostManualJournal(const ManualJournalEntry& entry,
                                       const ManualJournalPoster& poster = PostManualJournalLine);

} // namespace qb
