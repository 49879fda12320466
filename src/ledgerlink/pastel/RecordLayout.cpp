#include "ledgerlink/pastel/RecordLayout.h"

#include "ledgerlink/modLedgerlink/Conversions.h"

#include <algorithm>

namespace qb::ledgerlink::lib {

RecordLayout BuildLayout(std::initializer_list<LayoutRun> runs)
{
    RecordLayout layout;
    std::size_t fields = 0;
    int members = 0;
    for (const LayoutRun& r : runs) {
        fields += static_cast<std::size_t>(r.count);
        members = std::max(members, r.member);
    }
    layout.table.resize(fields);
    layout.first.assign(static_cast<std::size_t>(members) + 1, 0);
    std::int16_t index = 0;
    for (const LayoutRun& r : runs) {
        if (r.member != 0)
            layout.first[static_cast<std::size_t>(r.member)] = static_cast<std::size_t>(index);
        for (std::int32_t i = 0; i < r.count; ++i)
            SetFieldDescriptor(layout.table, r.type, r.length, index);
    }
    layout.shape = RecordAlignment::MakeShape(layout.table);
    return layout;
}

} // namespace qb::ledgerlink::lib
