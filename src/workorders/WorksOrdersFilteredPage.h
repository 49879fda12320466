#pragma once
// The filtered work-order list as an HTML page: the condition and sort of the query from the
// window's choices, and the page itself, written to the temporary folder's report file. No
// widgets: the window hands its choices over as values.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace qb {

struct WorksOrdersFilter {
    bool applyDate = false;
    DateTime dateStart;
    DateTime dateEnd;
    bool applyTech = false;
    // The code chosen from the agent list; a typed name alone leaves it empty.
    QString techCode;
    bool applyType = false;
    // Internal, External, Supplier.
    std::array<bool, 3> types{};
    bool applyStatus = false;
    // In the order of WorkOrderStatus::Values.
    std::array<bool, 8> statuses{};
    // 0 "WO #", 1 "Date", 2 "Technician", 3 "Type", 4 "Status".
    std::int32_t orderBy = 0;
};

class WorksOrdersFilteredPage {
public:
    // " WHERE ..." for the filters that are on; empty when none is.
    static QString Condition(const WorksOrdersFilter& filter);
    static QString SortText(std::int32_t orderBy);
    // The page's lines for the matching headers; rowCount tells how many were listed.
    static QStringList PageLines(const WorksOrdersFilter& filter, std::int32_t& rowCount);
    // Writes the page to the report file and returns its path.
    static QString WritePage(const WorksOrdersFilter& filter, std::int32_t& rowCount);
    static QString HtmlEscape(const QString& value);
};

} // namespace qb
