#pragma once
// The access tags allocated to one booking, as the booking windows list them ("Tag No", "Tag
// Holder Description", "Tag Id"): loaded when the booking is shown, edited in the window, and
// written back to TagAllocation at the save; an allocation taken off the list goes to
// TagAllocationHistory. An entry added in the window carries the id "0" until it is saved.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct TagListEntry {
    QString tagNum;       // entry text
    QString holderDesc;   // sub-item 1
    QString id;           // sub-item 2, the allocation's Id as text
};

class TagAllocationList {
public:
    const std::vector<TagListEntry>& Entries() const { return m_entries; }
    // Whether the list was loaded since it was made: a list never loaded (access control off)
    // knows nothing of the booking's tags, and saving it would move them all to the history.
    bool Loaded() const { return m_loaded; }

    // Empties the list and fills it with the booking's allocations in the order the table gives.
    // A booking not yet stored (number 0 or less) starts with an empty list.
    void LoadTags(std::int32_t bookingNumber);
    // An id other than 0 rewrites the first entry of that id (nothing when none has it); 0 adds
    // a new entry with the id "0".
    void PutTagInList(std::int32_t id, const QString& tagNum, const QString& holderDesc);
    // The change of a listed entry after the tag dialog: a saved entry through its id, one not
    // yet saved in place, so that an edit never adds a second entry.
    void ChangeEntry(int index, const QString& tagNum, const QString& holderDesc);
    // Nothing happens for an index outside the list.
    void RemoveEntry(int index);

    // Writes the list for the booking in one transaction: allocations no longer listed go to the
    // history and are deleted, listed ones are updated or added. New rows' ids are read back, so
    // that a second save updates them. Nothing is written for a list never loaded.
    void SaveTags(std::int32_t bookingNumber);
    // An outer transaction that rolled the save back: the entries it added are new again.
    void DropDrawnIds();

private:
    std::vector<TagListEntry> m_entries;
    std::vector<int> m_drawn;   // entries whose ids the last save assigned
    bool m_loaded = false;
};

} // namespace qb
