#pragma once
// Every special, ordered by description (letter case ignored; equal descriptions keep the order in
// which they came, ascending Id after a load).

#include "core/RecordList.h"
#include "items/clsSpecial.h"

namespace qb {

class collSpecials : public RecordList<clsSpecial> {
public:
    // Saves the special (a new one takes its Id), appends it and sorts the list.
    void Add(const Member& special);
    // Appends every stored special and sorts the list.
    void LoadAll();
    // The same load for the specials of Id -1: nothing is appended.
    void LoadZero();
    // Deletes the special with its schedule and its charge and item prices, all or nothing, then
    // drops it from the list.
    void Remove(std::int16_t position);
    // Re-reads the special's stored description and schedule, replacing what it holds; a special
    // whose row is gone stays as it is.
    void RevertSpecial(clsSpecial& special);

private:
    void FillFromRecordset(const QString& sql);
    void SortByDescription();
    void DeleteSpecial(const clsSpecial& special);
};

} // namespace qb
