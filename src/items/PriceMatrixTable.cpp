/*
 * Keeps the rows of one price table in memory and writes back only what changed. Load fills the
 * entries as stored; addEntry and editEntry mark them new or changed, and removeEntry queues a
 * delete for an entry the database may hold. Adding, editing, removing and pricing pass the key
 * through held first, so that "1" and "01" meet where categories are numbered. Save runs
 * WriteChanges inside a transaction and MarkWritten after it; a caller with its own transaction
 * must keep that order.
 */
#include "items/PriceMatrixTable.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The sort and the binary search share this order, so a change here must suit both. Comparing
// rather than subtracting cannot overflow for integer keys far apart.
int compareKeys(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
int compareKeys(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }
bool sameCode(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The pointer is never read: its type picks the overload, since C++ cannot overload on the return
// type alone.
std::int32_t readKey(const Variant& v, std::int32_t*) { return v.toInt32(); }
QString readKey(const Variant& v, QString*) { return v.toString(); }

// The category as the database holds it: the plain number. Text that is no number cannot be.
QString categoryNumber(const QString& category)
{
    bool ok = false;
    // Undoes the padding of the held form: "05" becomes "5".
    const qlonglong n = category.trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(err::TypeMismatch, u"Type mismatch"_s);
    return QString::number(n);
}

} // namespace

QString CategoryTwoDigits(const QString& category)
{
    // "7" gives "07", "123" stays "123", and "-5" gives "-05" because the sign is set aside before
    // padding. Text that does not parse comes back exactly as given, blanks included.
    bool ok = false;
    const qlonglong n = category.trimmed().toLongLong(&ok);
    if (!ok)
        return category;
    return n < 0 ? u"-"_s + QString::number(-n).rightJustified(2, u'0') : QString::number(n).rightJustified(2, u'0');
}

QString ItemKey(std::int32_t category, std::int32_t subCategory)
{
    // Padding sets a minimum width and cuts nothing off. Category 5 with sub-category 0 gives
    // "05000", the form priceOf builds for its fallback.
    return QString::number(category).rightJustified(2, u'0') + QString::number(subCategory).rightJustified(3, u'0');
}

template <class Key> Key PriceMatrixTable<Key>::held(const Key& key) const
{
    // The branch is dropped at compile time for integer keys, which CategoryTwoDigits could not
    // take.
    if constexpr (std::is_same_v<Key, QString>) {
        if (m_rules.numberedCategories && !EvolutionInterface())
            return CategoryTwoDigits(key);
    }
    return key;
}

template <class Key> QString PriceMatrixTable<Key>::keyLiteral(const Key& key) const
{
    if constexpr (std::is_same_v<Key, QString>) {
        // The same condition as in held: what is padded there is turned back into a number here.
        // If the two tests differed, the statements would not fit the keys in memory.
        if (m_rules.numberedCategories && !EvolutionInterface())
            return categoryNumber(key);
        return SqlString(key);
    } else {
        return SqlNumber(key);
    }
}

template <class Key> QString PriceMatrixTable<Key>::whereClause(const Key& key, const QString& code) const
{
    return u" WHERE "_s + m_rules.keyColumn + u" = "_s + keyLiteral(key) + u" AND RateCode = "_s + SqlString(code);
}

template <class Key> std::int32_t PriceMatrixTable<Key>::FindFirstIndex(const Key& key) const
{
    // Searched from the front because a table that appends without sorting would mislead a binary
    // search.
    if (m_rules.categoryKeys) {
        if constexpr (std::is_same_v<Key, QString>) {
            if (key == u"0"_s || key == u"00"_s)
                return -1;
        }
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (compareKeys(m_entries[i].key, key) == 0)
                return static_cast<std::int32_t>(i);
        return -1;
    }
    // lower_bound stops at the first entry not below the key, which may be the end or belong to a
    // greater key, hence the equality test after it. It needs the entries sorted by key.
    const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), key,
                                     [](const PriceEntry& e, const Key& k) { return compareKeys(e.key, k) < 0; });
    if (it == m_entries.end() || compareKeys(it->key, key) != 0)
        return -1;
    return static_cast<std::int32_t>(it - m_entries.begin());
}

template <class Key> std::int32_t PriceMatrixTable<Key>::FindEntry(const Key& key, const QString& code) const
{
    // The walk starts at the key's first entry, so a key refused by FindFirstIndex finds no code
    // either.
    const std::int32_t first = FindFirstIndex(key);
    if (first < 0)
        return -1;
    for (std::size_t i = static_cast<std::size_t>(first); i < m_entries.size(); ++i) {
        const bool sameKey = compareKeys(m_entries[i].key, key) == 0;
        // The charge category table appends unsorted, so its later entries of the key lie beyond the run.
        if (!sameKey && m_rules.sortOnAdd)
            break;
        if (sameKey && sameCode(m_entries[i].Price->RateCode(), code))
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

template <class Key> void PriceMatrixTable<Key>::sortEntries()
{
    // Entries equal in key and code keep their relative order, so a search goes on finding the
    // same one first.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const PriceEntry& a, const PriceEntry& b) {
        const int byKey = compareKeys(a.key, b.key);
        if (byKey != 0)
            return byKey < 0;
        return a.Price->RateCode().compare(b.Price->RateCode(), Qt::CaseInsensitive) < 0;
    });
}

template <class Key>
void PriceMatrixTable<Key>::addEntry(const Key& key, const QString& code, Currency excl, Currency incl)
{
    auto price = std::make_shared<clsRatePrice>();
    price->setRateCode(code);
    price->setExclUnitPrice(excl);
    price->setInclUnitPrice(incl);
    m_entries.push_back({held(key), std::move(price), StateNew});
    // Sorting moves entries, so an index found before an add may point elsewhere afterwards.
    if (m_rules.sortOnAdd)
        sortEntries();
}

template <class Key>
void PriceMatrixTable<Key>::editEntry(const Key& key, const QString& code, std::optional<Currency> excl, Currency incl)
{
    const std::int32_t i = FindEntry(held(key), code);
    if (i < 0) {
        if (m_rules.editMissingFails)
            throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
        return;
    }
    PriceEntry& entry = m_entries[static_cast<std::size_t>(i)];
    if (excl)
        entry.Price->setExclUnitPrice(*excl);
    entry.Price->setInclUnitPrice(incl);
    // A new entry stays new when edited; marking it changed would make removeEntry queue a delete
    // for a row that was never written.
    if (entry.State == StateStored)
        entry.State = StateChanged;
}

template <class Key> void PriceMatrixTable<Key>::removeEntry(const Key& key, const QString& code)
{
    const std::int32_t i = FindEntry(held(key), code);
    if (i < 0)
        return;
    const PriceEntry& entry = m_entries[static_cast<std::size_t>(i)];
    // The key and code are copied into the pending list before the erase below, which ends the
    // life of what the reference names.
    if (entry.State != StateNew)
        m_deletes.push_back({entry.key, entry.Price->RateCode()});
    m_entries.erase(m_entries.begin() + i);
}

template <class Key> Currency PriceMatrixTable<Key>::priceOf(const Key& asked, const QString& code) const
{
    const Key key = held(asked);
    // -1 marks a missing price, so an agreed price of 0 is still a real answer.
    const Currency none = Currency::fromInt(-1);
    const std::int32_t first = FindFirstIndex(key);
    if (first < 0)
        return none;
    const std::int32_t exact = FindEntry(key, code);
    if (exact >= 0)
        return m_entries[static_cast<std::size_t>(exact)].Price->InclUnitPrice();
    if (!m_rules.categoryFallback)
        return none;
    // Code "05012" without an entry of its own is tried again as "05000". The exact entry wins
    // whenever it exists, whatever its price.
    const std::int32_t whole = FindEntry(key, code.left(2) + u"000"_s);
    return whole >= 0 ? m_entries[static_cast<std::size_t>(whole)].Price->InclUnitPrice() : none;
}

template <class Key> RatePriceList PriceMatrixTable<Key>::pricesOf(const Key& asked) const
{
    const Key key = held(asked);
    RatePriceList out;
    const std::int32_t first = FindFirstIndex(key);
    if (first < 0)
        return out;
    // Collects the unbroken run from the key's first entry and stops at the next key.
    for (std::size_t i = static_cast<std::size_t>(first); i < m_entries.size(); ++i) {
        if (compareKeys(m_entries[i].key, key) != 0)
            break;
        out.push_back(m_entries[i].Price);
    }
    return out;
}

template <class Key> void PriceMatrixTable<Key>::Load()
{
    // Rows gather in a local list that replaces the entries only after the last one is read, so an
    // error on the way leaves the old entries in place.
    std::vector<PriceEntry> loaded;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM "_s + m_rules.table + u" ORDER BY "_s + m_rules.keyColumn + u", RateCode"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        auto price = std::make_shared<clsRatePrice>();
        Key key = readKey(rs->value(m_rules.keyColumn), static_cast<Key*>(nullptr));
        price->setRateCode(rs->value(u"RateCode"_s).toString());
        price->setExclUnitPrice(rs->value(u"ExclUnitPrice"_s).toCurrency());
        price->setInclUnitPrice(rs->value(u"InclUnitPrice"_s).toCurrency());
        loaded.push_back({held(key), std::move(price), StateStored});
    }
    rs->close();
    m_entries = std::move(loaded);
    // The database's order and ours agree for plain codes; sorting makes every key's run whole
    // (a category stored as "1" and one stored as "01" are one key here).
    sortEntries();
}

template <class Key> void PriceMatrixTable<Key>::Save()
{
    {
        // The inner block ends the guard before the states change. An exception from the writing
        // or the commit skips MarkWritten, so the same changes are still waiting for the next
        // Save.
        db::TransactionGuard guard(CompanyConnection());
        WriteChanges();
        guard.commit();
    }
    MarkWritten();
}

// States and pending deletes are only read here, so the caller can roll back and run it again.
template <class Key> void PriceMatrixTable<Key>::WriteChanges()
{
    // Deletes first: a pair removed and added again keeps the row that this save writes.
    for (const PendingDelete& d : m_deletes)
        ExecuteCompanySql(u"DELETE FROM "_s + m_rules.table + whereClause(d.key, d.RateCode));
    for (const PriceEntry& e : m_entries) {
        if (e.State == StateStored)
            continue;
        const clsRatePrice& p = *e.Price;
        // The table has no key: a pair that already has a row (saved by another set, or a second
        // entry of this one) is updated, never doubled.
        const std::int32_t updated = ExecuteCompanySql(
            u"UPDATE "_s + m_rules.table + u" SET ExclUnitPrice = "_s + SqlNumber(p.ExclUnitPrice()) +
            u", InclUnitPrice = "_s + SqlNumber(p.InclUnitPrice()) + whereClause(e.key, p.RateCode()));
        // No row updated is taken to mean that the pair has no row yet, whether the entry is new
        // or changed.
        if (updated == 0)
            ExecuteCompanySql(u"INSERT INTO "_s + m_rules.table + u" ("_s + m_rules.keyColumn +
                              u", RateCode, ExclUnitPrice, InclUnitPrice) VALUES ("_s + keyLiteral(e.key) + u", "_s +
                              SqlString(p.RateCode()) + u", "_s + SqlNumber(p.ExclUnitPrice()) + u", "_s +
                              SqlNumber(p.InclUnitPrice()) + u")"_s);
    }
}

template <class Key> void PriceMatrixTable<Key>::MarkWritten()
{
    // Marks every entry without checking it, so nothing may be added, edited or removed between
    // WriteChanges and this call, or that change would count as saved.
    for (PriceEntry& e : m_entries)
        e.State = StateStored;
    m_deletes.clear();
}

// The member bodies are visible only here, so another key type needs its own instantiation as well
// as compareKeys, readKey and a literal form.
template class PriceMatrixTable<std::int32_t>;
template class PriceMatrixTable<QString>;

} // namespace qb
