#pragma once
// A record layout written once, as the list of its runs of fields (type code, length, count and
// the member that reads the run): both the field table and each member's first field come from
// that one list, so the offsets a member reads cannot drift from the table that converts them.

#include "ledgerlink/pastel/records/RecordAlignment.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qb::ledgerlink::lib {

// A run of `count` fields of one type; `member` 0 when no member reads it.
struct LayoutRun {
    std::int32_t type;
    std::int16_t length;
    std::int32_t count;
    int member;
};

// Expands a list entry X(type, length, count, member) of a layout list into a run.
#define QB_LAYOUT_RUN(type, length, count, member) LayoutRun{type, length, count, member},

struct RecordLayout {
    FieldTable table;
    // The first field of each member's run, by member number.
    std::vector<std::size_t> first;
    // The table's shape, shared by every record of the layout.
    std::shared_ptr<const RecordShape> shape;
};

// The table of the runs, each entry made through SetFieldDescriptor.
RecordLayout BuildLayout(std::initializer_list<LayoutRun> runs);

// Defines `name()`, the layout of the list, built once.
#define QB_RECORD_LAYOUT(name, list)                                                                                   \
    const RecordLayout& name()                                                                                         \
    {                                                                                                                  \
        static const RecordLayout layout = BuildLayout({list(QB_LAYOUT_RUN)});                                         \
        return layout;                                                                                                 \
    }

} // namespace qb::ledgerlink::lib
