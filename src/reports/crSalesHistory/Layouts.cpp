/*
 * Places the columns of the sales history layout for the chosen report. layoutOf turns the report
 * and detail type into a row of kLayouts, and ApplyLayout spreads that row over the 28 objects in
 * kTargets, moving or hiding each one. The two tables are tied together only by position, so their
 * order has to be changed together.
 */
#include "reports/crSalesHistory/crSalesHistory.h"

#include "core/clsCaptions.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The 28 objects a layout places, by section position and name.
struct Target {
    // Position of the section counted from 1: 2 is the page header, 4 the detail, 5 the group
    // footer and 6 the report footer.
    int section;
    const char* name;
};
// The order is fixed by the index sums in ApplyLayout: 0 to 9 are headings, 10 to 19 the fields
// below them in the same column order, 20 to 23 the group sums and 24 to 27 the report sums.
constexpr Target kTargets[28] = {
    {2, "Text1"},  {2, "Text2"},  {2, "Text3"},  {2, "Text4"},  {2, "Text5"},  {2, "Text6"},  {2, "Text7"},
    {2, "Text8"},  {2, "Text9"},  {2, "Text10"}, {4, "InvoiceNum1"}, {4, "CustomerCode1"}, {4, "InvoiceDate1"},
    {4, "ExclTotal1"}, {4, "TaxTotal1"}, {4, "InclTotal1"}, {4, "Department1"}, {4, "ShiftNumber1"},
    {4, "TransId1"}, {4, "Qty1"}, {5, "SumofExclTotal1"}, {5, "SumofTaxTotal1"}, {5, "SumofInclTotal1"},
    {5, "SumofQty1"}, {6, "SumofExclTotal2"}, {6, "SumofTaxTotal2"}, {6, "SumofInclTotal2"}, {6, "SumofQty2"},
};

// Negative, so it cannot be mistaken for a real Left value.
constexpr int H = -1;   // hidden

// Per layout: the ten columns' Left (invoice number, customer code, date, excl, tax, incl,
// department, shift number, transaction id, quantity), then the group sums and the report sums
// (excl, tax, incl, quantity). A heading stands where its field does.
struct LayoutDef {
    const char* procedure;
    int columns[10];
    int groupSums[4];
    int reportSums[4];
    const char* dateHeading;   // nullptr: the customer word over the customer code instead
};
// The row order is what layoutOf computes: item sales first, then three point-of-sale layouts,
// then three per-item ones, each three in the order detailed, daily summary, monthly.
constexpr LayoutDef kLayouts[7] = {
    {"SetItemSalesLayout",
     {225, 1800, 3210, 4800, 6360, 7950, H, H, H, H}, {4800, 6360, 7950, H}, {H, H, H, H}, nullptr},
    {"SetPOSDailyDetailedLayout",
     {4770, H, 225, 6360, 7920, 9480, 1800, 3225, H, H}, {6360, 7920, 9480, H}, {6360, 7920, 9480, H}, "Date"},
    {"SetPOSDailySummaryLayout",
     {H, H, 225, 4800, 6360, 7950, 1800, H, H, H}, {4800, 6360, 7950, H}, {4800, 6360, 7950, H}, "Date"},
    {"SetPOSMonthlyLayout",
     {H, H, 225, 4800, 6360, 7950, 1800, H, H, H}, {4800, 6360, 7950, H}, {4800, 6360, 7950, H}, "Month"},
    {"SetPerItemDailyDetailedLayout",
     {H, H, 1185, 4800, 6360, 7950, H, H, 225, 2805}, {4800, 6360, 7950, 2805}, {H, H, H, H}, "Date"},
    {"SetPerItemDailySummaryLayout",
     {H, H, 225, 4800, 6360, 7950, H, H, H, 1845}, {H, H, H, H}, {4800, 6360, 7950, 1845}, "Date"},
    {"SetPerItemMonthlyLayout",
     {H, H, 225, 4800, 6360, 7950, H, H, H, 1845}, {H, H, H, H}, {4800, 6360, 7950, 1845}, "Month"},
};

int layoutOf(std::int32_t reportType, std::int32_t detailType)
{
    if (reportType == 0)
        return 0;
    // Type 2 with detail 1 gives 1 + (2 - 1) * 3 + 1 = 5, the per-item daily summary. The range
    // check keeps the result between 1 and 6, inside kLayouts.
    if ((reportType == 1 || reportType == 2) && detailType >= 0 && detailType <= 2)
        return 1 + (reportType - 1) * 3 + detailType;
    return -1;
}

} // namespace

// For a combination layoutOf does not know, nothing is moved or hidden and the objects stay as
// they are.
void crSalesHistory::SetReportLayout()
{
    const int layout = layoutOf(ReportType, ReportDetailType);
    if (layout >= 0)
        ApplyLayout(layout);
}

void crSalesHistory::ApplyLayout(int layout)
{
    const LayoutDef& def = kLayouts[layout];
    int lefts[28];
    // One Left serves heading and field: in the daily detailed point-of-sale layout the date's 225
    // goes to lefts[2] for Text3 and to lefts[12] for InvoiceDate1.
    for (int i = 0; i < 10; ++i)
        lefts[i] = lefts[10 + i] = def.columns[i];
    for (int i = 0; i < 4; ++i) {
        lefts[20 + i] = def.groupSums[i];
        lefts[24 + i] = def.reportSums[i];
    }
    for (int i = 0; i < 28; ++i) {
        report::ReportObject& obj = Sections(kTargets[i].section).ReportObjects(QString::fromLatin1(kTargets[i].name));
        if (lefts[i] == H)
            obj.visible = false;
        else
            obj.left = lefts[i];
    }
    report::Section& headings = Sections(2);
    // Layouts with a date heading all hide the customer code, so Text2 needs its text only in the
    // item sales layout. Without captions it is set to an empty text.
    if (def.dateHeading) {
        headings.ReportObjects(u"Text3"_s).SetText(QString::fromLatin1(def.dateHeading));
    } else {
        const clsCaptions* c = Captions().get();
        headings.ReportObjects(u"Text2"_s).SetText(c ? c->CustomerCaption() : QString());
    }
}

} // namespace qb
