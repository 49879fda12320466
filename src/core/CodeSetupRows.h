#pragma once
// The list behind a set-up grid of code records, kept in step with the grid: grid row r (row 0 is
// the header) shows the entry at list position r. A row is appended only together with an entry at
// the end of the list, and removed only together with the entry at its position, so a failed
// delete keeps both. Each list gives its traits: how it loads, the cells of an entry, the name the
// delete question uses and what refuses a delete.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// The message that refuses a delete, shown with the error icon.
struct DeleteRefusal {
    QString text;
    QString title;
};

template <class List> struct CodeSetupTraits;

template <class List> class CodeSetupRows {
public:
    using Traits = CodeSetupTraits<List>;
    using Member = typename List::Member;

    // Loads the list; the cells of every entry in list order (grid rows 1, 2, ...). A failure
    // part-way keeps the entries read so far, which Rows() then gives.
    void Load() { Traits::Load(m_list); }
    std::vector<QStringList> Rows() const
    {
        std::vector<QStringList> rows;
        for (const Member& entry : m_list)
            rows.push_back(Traits::Cells(*entry));
        return rows;
    }

    // A new entry at the end of the list, for the dialog.
    Member BeginAdd() { return m_list.AddNew(); }
    // After the dialog: the cells of the row to append at the end of the grid, or nothing when
    // the entry was not saved (it is taken out of the list again, writing nothing).
    std::optional<QStringList> EndAdd()
    {
        const Member entry = m_list.Item(m_list.Count());
        if (entry->IsNew()) {
            m_list.Remove(m_list.Count());
            return std::nullopt;
        }
        return Traits::Cells(*entry);
    }

    // The entry behind grid row r; null for the header, no selection (-1) or a row past the end.
    Member EntryAt(std::int32_t row) const
    {
        if (row < 1 || row > m_list.Count())
            return nullptr;
        return m_list.Item(row);
    }
    QStringList CellsAt(std::int32_t row) const { return Traits::Cells(*m_list.Item(row)); }
    // Why the entry may not be deleted (asked before the question); nothing when it may.
    std::optional<DeleteRefusal> RefusalToDelete(std::int32_t row) const
    {
        return Traits::RefusalToDelete(*m_list.Item(row));
    }
    // "Are you sure you want to remove '<name>' ?"
    QString DeleteQuestion(std::int32_t row) const
    {
        return QStringLiteral("Are you sure you want to remove '") + Traits::Name(*m_list.Item(row)) +
               QStringLiteral("' ?");
    }
    // Deletes the entry's row from its table and takes it out of the list; a failure reaches the
    // caller with both kept, so the grid row stays too.
    void Delete(std::int32_t row) { m_list.Remove(row); }

    std::int16_t Count() const { return m_list.Count(); }
    const List& list() const { return m_list; }

private:
    List m_list;
};

} // namespace qb
