#pragma once
// The choices of the hygiene report window, kept apart from its widgets: the filters, the date
// range, the sort and the layout, and the selection conditions and sort column they give the
// service history report and the route sheet.

#include "platform/types/Variant.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>

namespace qb {

enum class HygieneReportFilter { Driver, Client, Item, Area, Branch };

// Conditions that start with "WHERE "; every value stands in Params, in the order of its "?".
struct HygieneSelection {
    QString Text;
    QList<Variant> Params;
};

struct HygieneReportOptions {
    enum Sort { SortDriver = 0, SortClient = 1, SortItem = 2, SortArea = 3, SortDate = 4 };

    std::int32_t ReportKind = 0;  // 0 service history, 1 route sheet

    // The texts the filter boxes show; a filter counts as set when its text is not empty. The
    // driver's text is its value.
    QString DriverText;
    QString ClientText;
    QString ItemText;
    QString AreaText;
    QString BranchText;
    // The values kept for the other filters.
    QString ClientCode;
    QString ItemCode;
    QString AreaCode;
    std::int32_t BranchNumber = 0;

    bool DateSelect = false;
    QDate DateFrom;
    QDate DateTo;

    std::int32_t SortIndex = SortDriver;
    bool Summary = false;

    // Sets the kind; any kind but the service history puts the sort on "Client".
    void SetReportKind(std::int32_t kind);
    // What a pick list returned: an empty code leaves the filter as it was.
    void Pick(HygieneReportFilter filter, const QString& code, const QString& description);
    void Clear(HygieneReportFilter filter);
    // The route sheet's summary always lists by site, so choosing it puts the sort on "Client".
    void ChooseLayout(bool summary);
    // The sort list is usable only in the detailed layout.
    bool SortEnabled() const { return !Summary; }

    bool IsSet(HygieneReportFilter filter) const;
    // The chosen filters' conditions, then the report's fixed condition.
    HygieneSelection BuildSelectionConditions(const QString& fixedCondition) const;
    QString SortColumn() const;
    // The area column lives on the site rows, so the area filter or sort needs them joined.
    bool NeedsSiteJoin() const { return IsSet(HygieneReportFilter::Area) || SortIndex == SortArea; }
};

// "FROM" the service history "h", joined to its site rows "c" when asked, and a closing blank.
QString HygieneFromClause(bool joinSites);

// The fixed conditions of the two reports.
QString ServiceHistoryReportCondition();
QString RouteSheetReportCondition();

// The description of the site's area, read through the site's service history: empty text when the
// site has no area or no service-history row.
QString SiteAreaDescription(const QString& siteId);

} // namespace qb
