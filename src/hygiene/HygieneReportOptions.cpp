/*
 * Holds the report window's choices and turns them into pieces of SQL. Pick and Clear change the
 * filters, while SetReportKind and ChooseLayout may also move the sort. BuildSelectionConditions,
 * SortColumn and HygieneFromClause then give the parts of a statement, which rely on the aliases
 * "h" for history and "c" for sites. A caller must join the sites whenever a part names "c", which
 * NeedsSiteJoin tells.
 */
#include "hygiene/HygieneReportOptions.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "hygiene/HygieneServiceStates.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

void HygieneReportOptions::SetReportKind(std::int32_t kind)
{
    ReportKind = kind;
    // Going back to kind 0 leaves the sort where it was.
    if (kind != 0)
        SortIndex = SortClient;
}

void HygieneReportOptions::Pick(HygieneReportFilter filter, const QString& code, const QString& description)
{
    if (code.isEmpty())
        return;
    switch (filter) {
    // The driver has no separate code: the description is kept and later compared with
    // ServiceAgent, and the code serves just to show that something was picked.
    case HygieneReportFilter::Driver: DriverText = description; break;
    case HygieneReportFilter::Client: ClientText = description; ClientCode = code; break;
    case HygieneReportFilter::Item: ItemText = description; ItemCode = code; break;
    case HygieneReportFilter::Area: AreaText = description; AreaCode = code; break;
    case HygieneReportFilter::Branch:
        BranchText = description;
        BranchNumber = Variant(code).toInt32();
        break;
    }
}

void HygieneReportOptions::Clear(HygieneReportFilter filter)
{
    // Text and value are emptied together, so no old code stays behind a filter that shows
    // nothing.
    switch (filter) {
    case HygieneReportFilter::Driver: DriverText.clear(); break;
    case HygieneReportFilter::Client: ClientText.clear(); ClientCode.clear(); break;
    case HygieneReportFilter::Item: ItemText.clear(); ItemCode.clear(); break;
    case HygieneReportFilter::Area: AreaText.clear(); AreaCode.clear(); break;
    case HygieneReportFilter::Branch: BranchText.clear(); BranchNumber = 0; break;
    }
}

void HygieneReportOptions::ChooseLayout(bool summary)
{
    // The route sheet's summary selects DISTINCT h.SiteNumber and orders by SortColumn, so the
    // sort has to be the site number, the column that was selected.
    if (summary && ReportKind == 1)
        SortIndex = SortClient;
    Summary = summary;
}

bool HygieneReportOptions::IsSet(HygieneReportFilter filter) const
{
    switch (filter) {
    case HygieneReportFilter::Driver: return !DriverText.isEmpty();
    case HygieneReportFilter::Client: return !ClientText.isEmpty();
    case HygieneReportFilter::Item: return !ItemText.isEmpty();
    case HygieneReportFilter::Area: return !AreaText.isEmpty();
    case HygieneReportFilter::Branch: return !BranchText.isEmpty();
    }
    return false;
}

HygieneSelection HygieneReportOptions::BuildSelectionConditions(const QString& fixedCondition) const
{
    HygieneSelection out{u"WHERE "_s, {}};
    // Condition and value are added in one step, which keeps Params in the order of the "?" marks.
    const auto add = [&](const QString& condition, const Variant& value) {
        out.Text += condition + u" AND "_s;
        out.Params << value;
    };
    if (IsSet(HygieneReportFilter::Driver))
        add(u"h.ServiceAgent = ?"_s, Variant(DriverText));
    // The customer's own sites, never every site whose number begins with the customer's.
    if (IsSet(HygieneReportFilter::Client))
        add(u"h.SiteNumber IN (SELECT ID FROM CustDeliveryAddresses WHERE ClientCode = ?)"_s, Variant(ClientCode));
    if (IsSet(HygieneReportFilter::Item))
        add(u"h.ItemCode = ?"_s, Variant(ItemCode));
    if (IsSet(HygieneReportFilter::Area))
        add(u"c.AreaCode = ?"_s, Variant(AreaCode));
    if (IsSet(HygieneReportFilter::Branch))
        add(u"h.BranchID = ?"_s, Variant(BranchNumber));
    if (DateSelect) {
        // Whole days: a visit stamped late on the last day still counts.
        add(u"h.ServiceDate >= ?"_s, Variant(DateTime::fromDate(DateFrom)));
        // With DateTo on 31 March the bound is the start of 1 April: a visit at 17:40 on 31 March
        // counts, one at midnight on 1 April does not.
        add(u"h.ServiceDate < ?"_s, Variant(DateTime::fromDate(DateTo.addDays(1))));
    }
    out.Text += fixedCondition;
    return out;
}

QString HygieneReportOptions::SortColumn() const
{
    switch (SortIndex) {
    case SortClient: return u"h.SiteNumber"_s;
    case SortItem: return u"h.ItemCode"_s;
    case SortArea: return u"c.AreaCode"_s;
    case SortDate: return u"h.ServiceDate"_s;
    // Covers SortDriver and also any index outside the list.
    default: return u"h.ServiceAgent"_s;
    }
}

QString HygieneFromClause(bool joinSites)
{
    // The inner join leaves out history rows whose site has no address row. The blank at the end
    // matters, because callers append "WHERE " directly.
    return joinSites ? u"FROM CustDeliveryAddresses c INNER JOIN HygieneServiceHistory h ON c.ID = h.SiteNumber "_s
                     : u"FROM HygieneServiceHistory h "_s;
}

QString ServiceHistoryReportCondition()
{
    // These conditions hold no "?", so they can follow the filters without adding a value.
    return u"h.ServiceDate <> "_s + EmptyServiceDateLiteral() +
           u" AND h.DocumentNumber <> '' AND h.OnService = False AND h.InvoiceNum <> ''"_s;
}

QString RouteSheetReportCondition() { return u"h.OnService = True"_s; }

QString SiteAreaDescription(const QString& siteId)
{
    // The join meets the area once for each visit of the site; DISTINCT folds those repeats into
    // one row.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT DISTINCT a.Description, a.Code FROM (Areas a INNER JOIN CustDeliveryAddresses c ON a.Code = "
        "c.AreaCode) INNER JOIN HygieneServiceHistory h ON c.ID = h.SiteNumber WHERE h.SiteNumber = ?"_s,
        QList<Variant>{Variant(siteId)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString out;
    if (!rs->eof())
        out = NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return out;
}

} // namespace qb
