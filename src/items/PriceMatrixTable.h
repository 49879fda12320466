#pragma once
// One price-matrix table held whole in memory: the entries of a key (a special, a customer, a
// customer category or a site) and a code (a charge code or an item key), each with its state, and
// the deletes waiting for the next save. The charge and item tables differ only in the rules given
// to the constructor.
//
// Codes and text keys compare without regard to case, as the database compares them, in sorting
// and searching alike: an entry is always found by its own code.

#include "core/clsRatePrice.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

enum EntryState : std::int32_t { StateNew = 0, StateStored = 1, StateChanged = 2 };

using RatePricePtr = std::shared_ptr<clsRatePrice>;
// A key's prices: the entries' own price objects, so a reader sees later edits.
using RatePriceList = std::vector<RatePricePtr>;

struct PriceMatrixRules {
    QString table;
    QString keyColumn;
    // A customer-category table: "0" and "00" find nothing, and the key is searched linearly.
    bool categoryKeys = false;
    // The charge category table: held in the "00" form and written as the plain number, unless the
    // Evolution interface is active.
    bool numberedCategories = false;
    // Whether Add keeps the entries sorted (all but the charge category table).
    bool sortOnAdd = true;
    // Whether Edit of a missing entry is the subscript error (else it is ignored).
    bool editMissingFails = true;
    // Item tables: a key without an entry for the item key falls back to its category ("05000").
    bool categoryFallback = false;
};

template <class Key> class PriceMatrixTable {
public:
    struct PriceEntry {
        Key key;
        RatePricePtr Price;
        EntryState State = StateNew;
    };
    struct PendingDelete {
        Key key;
        QString RateCode;
    };

    std::int32_t Count() const { return static_cast<std::int32_t>(m_entries.size()); }
    const std::vector<PriceEntry>& Entries() const { return m_entries; }
    const std::vector<PendingDelete>& PendingDeletes() const { return m_deletes; }

    // Replaces the entries by the table's rows in one pass; the pending deletes stay. A null in any
    // column is the invalid-use-of-Null error; the table's contents are then undefined until a Load
    // succeeds.
    void Load();
    // Writes the pending deletes, then the new and changed entries, in one transaction: an insert of
    // a pair that already has a row updates that row. Written entries become stored and the pending
    // list is emptied; on a failure nothing is written and states and pending deletes stay.
    void Save();
    // Save in two steps, for a set that saves its tables in one transaction: the statements (inside
    // the caller's transaction), then, once that is committed, the states.
    void WriteChanges();
    void MarkWritten();

protected:
    explicit PriceMatrixTable(PriceMatrixRules rules) : m_rules(std::move(rules)) {}

    void addEntry(const Key& key, const QString& code, Currency excl, Currency incl);
    // Sets the inclusive value, and the exclusive one when given.
    void editEntry(const Key& key, const QString& code, std::optional<Currency> excl, Currency incl);
    void removeEntry(const Key& key, const QString& code);
    // The inclusive value of the key's entry for the code (or, with the category fallback, of its
    // category), -1 when there is none.
    Currency priceOf(const Key& key, const QString& code) const;
    RatePriceList pricesOf(const Key& key) const;
    void sortEntries();

    std::int32_t FindFirstIndex(const Key& key) const;
    std::int32_t FindEntry(const Key& key, const QString& code) const;
    // The key as the table holds it.
    Key held(const Key& key) const;

    std::vector<PriceEntry> m_entries;

private:
    QString keyLiteral(const Key& key) const;
    QString whereClause(const Key& key, const QString& code) const;

    PriceMatrixRules m_rules;
    std::vector<PendingDelete> m_deletes;
};

// A category in the "00" form: a number of one digit gets a leading zero; other text stays.
QString CategoryTwoDigits(const QString& category);
// The item key of a category and sub-category: "05012".
QString ItemKey(std::int32_t category, std::int32_t subCategory);

extern template class PriceMatrixTable<std::int32_t>;
extern template class PriceMatrixTable<QString>;

} // namespace qb
