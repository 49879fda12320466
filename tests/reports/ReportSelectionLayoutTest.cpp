/*
 * Pins down what the report selection form shows for each report type, without opening a form.
 * LayoutForReportType turns a type number and the words of the business into frames, captions,
 * labels and lists, and the tests compare these with a table and then with the exceptions. Further
 * tests cover the message for a missing range, the printer list and the splitting of a branch
 * description. The words come from tenantWords(), which differs from the standard ones, so a text
 * with a fixed word stands out from one that uses the business word.
 */
#include "reports/ReportSelectionLayout.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// With these words a caption such as "Supplier Monthly Statement" proves that its word is fixed,
// since the business word for a supplier is Landlord here.
ReportWords tenantWords()
{
    ReportWords w;
    w.Customer = u"Tenant"_s;
    w.CustomerPlural = u"Tenants"_s;
    w.Supplier = u"Landlord"_s;
    w.Item = u"Unit"_s;
    w.Category = u"Group"_s;
    w.CategoryPlural = u"Groups"_s;
    w.Subhire = u"Sublet"_s;
    return w;
}

// D date, M month, P person, B branch, R range, S sort, A account, O output printer.
QString frames(const ReportSelectionLayout& l)
{
    QString out;
    // The numeric value of the frame picks the letter, so the string must follow the order of the
    // ReportFrame enumerators. A new or moved enumerator needs the same change here.
    for (ReportFrame f : l.Frames)
        out += u"DMPBRSAO"_s.at(static_cast<int>(f));
    return out;
}

TEST(ReportSelectionLayout, EachTypeShowsItsGroupsInOrderWithItsCaption)
{
    struct Case {
        int type;
        const char* frames;
        const char* caption;
        PeriodMode period;
        bool filter;
        const char* fromLabel;
        int sortEntries;
        const char* firstSort;
    };
    using P = PeriodMode;
    // The frame letters are in display order, so "MSR" and "MRS" are different layouts. Type 8 has
    // a sort frame but no sort entries, as that frame holds just the detailed switch.
    const Case cases[] = {
        {0, "DPSO", "Report Tenant Receipts", P::DateRange, false, "Select Customer :", 5, "Tenant"},
        {4, "MRAO", "Provisional Tenant Statement", P::MonthRange, false, "From Tenant :", 0, ""},
        {5, "MS", "Journal Processing", P::MonthRange, false, "Select Customer :", 10, "Id"},
        {6, "DRS", "Customer Unallocated Funds", P::DateRange, true, "From Tenant :", 2, "Receipt Number"},
        {7, "MPBS", "List Tenant Invoices", P::MonthRange, false, "Select Customer :", 4, "Reservation Number"},
        {8, "MRS", "Supplier Monthly Statement", P::MonthRange, false, "From Supplier :", 0, ""},
        {9, "MPBRO", "Provisional Tenant Custom Invoice", P::MonthRange, false, "From Tenant :", 0, ""},
        {10, "DS", "Contracts for specified period", P::DateRange, true, "Select Customer :", 7, "Contract No"},
        {11, "D", "Contract Escalations", P::DateRange, false, "Select Customer :", 0, ""},
        {12, "DRS", "Sublet Landlord vs Tenant", P::DateRange, false, "From Unit :", 3, "Tenant Code"},
        {13, "MSR", "Tenant Reconciliation Statement", P::SingleMonth, false, "Select Tenant : ", 2, "Tenant"},
        {14, "MRS", "Deposit Interests Per Month", P::SingleMonth, false, "From Tenant :", 3, "Contract No"},
        {15, "MRS", "Occupant Tag Listing", P::MonthRange, false, "From Unit :", 2, "Unit Code"},
        {16, "DR", "Occupant Listing", P::DateRange, true, "From Tenant :", 0, ""},
        {18, "DO", "Tenant List", P::DateRange, true, "Select Customer :", 0, ""},
        {19, "DRS", "Tenant Unit History", P::DateRange, false, "From Tenant :", 3, "Unit Code"},
        {20, "DS", "Housekeeping Report", P::SingleDate, false, "Select Customer :", 4, "Unit Code"},
        {21, "MSR", "Kestra Aging Report", P::SingleMonth, false, "Select Tenant : ", 2, "Tenant"},
        {22, "DP", "Takings Per User", P::DateRange, false, "Select Customer :", 0, ""},
        {23, "DRS", "Negative Receipts", P::DateRange, false, "From Tenant :", 8, "Transaction Id"},
        {24, "", "Maintenance Due", P::None, false, "Select Customer :", 0, ""},
        {25, "PO", "Contract / Transaction Reconciliation Report", P::None, false, "Select Customer :", 0, ""},
    };
    for (const Case& c : cases) {
        // Names the failing report type, as all rows of the table share the checks below.
        SCOPED_TRACE(c.type);
        const ReportSelectionLayout l = LayoutForReportType(static_cast<std::int16_t>(c.type), tenantWords());
        EXPECT_EQ(frames(l), QString::fromUtf8(c.frames));
        EXPECT_EQ(l.Caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(l.Period, c.period);
        EXPECT_EQ(l.FilterRow, c.filter);
        EXPECT_EQ(l.FromLabel, QString::fromUtf8(c.fromLabel));
        EXPECT_EQ(l.SortEntries.size(), c.sortEntries);
        // The list is shown exactly when it has entries, whether or not the sort frame itself is
        // there.
        EXPECT_EQ(l.SortList, c.sortEntries > 0);
        // first() must not be called on an empty list, and the types without a sort order have
        // one.
        if (c.sortEntries > 0) {
            EXPECT_EQ(l.SortEntries.first(), QString::fromUtf8(c.firstSort));
        }
    }
}

TEST(ReportSelectionLayout, TheOddTypesKeepTheirOwnControls)
{
    const ReportWords w = tenantWords();
    // Occupant listing and customer list: the filter row without dates.
    for (std::int16_t type : {16, 18}) {
        const auto l = LayoutForReportType(type, w);
        // The table above gives both types a date range, yet the date boxes stay hidden.
        EXPECT_FALSE(l.PeriodDates) << type;
        EXPECT_EQ(l.FilterEntries.first(), type == 16 ? u"Show All"_s : u"Show All Customers"_s);
    }
    EXPECT_EQ(LayoutForReportType(18, w).FilterEntries.at(1), u"Show Customers With Banking Details"_s);
    // Only the detailed switch in the supplier statement's sort group.
    const auto supplier = LayoutForReportType(8, w);
    EXPECT_TRUE(supplier.Detailed);
    EXPECT_FALSE(supplier.SortList);
    // The aging report's second list and the search label.
    const auto aging = LayoutForReportType(21, w);
    EXPECT_EQ(aging.SortLabel, u"Search By : "_s);
    EXPECT_EQ(aging.SecondSortEntries, (QStringList{u"Sort By Tenant"_s, u"Sort By Unit"_s, u"Sort By Total Due"_s}));
    EXPECT_TRUE(aging.ProgressBar);
    // Type 13 has the same frames, sort label and first entry as type 21, but not the second list.
    EXPECT_FALSE(LayoutForReportType(13, w).SecondSort);
    EXPECT_EQ(SearchRangeLabel(0, w), u"Select Tenant : "_s);
    // The word is fixed here: the business word for a category is Group, and the label still says
    // Category.
    EXPECT_EQ(SearchRangeLabel(1, w), u"Select Category : "_s);
    // Ranges filled by the pick buttons only, and the user box.
    EXPECT_TRUE(LayoutForReportType(14, w).RangeLocked);
    EXPECT_TRUE(LayoutForReportType(15, w).RangeLocked);
    // Type 16 also has a range frame, but its range can be typed in.
    EXPECT_FALSE(LayoutForReportType(16, w).RangeLocked);
    const auto takings = LayoutForReportType(22, w);
    EXPECT_EQ(takings.PersonLabel, u"Select User :"_s);
    EXPECT_TRUE(takings.PersonLocked);
    const auto invoices = LayoutForReportType(7, w);
    // Here the person box picks a category, so it carries the business word Group.
    EXPECT_EQ(invoices.PersonLabel, u"Select Group :"_s);
    EXPECT_EQ(invoices.BranchLabel, u"Select Branch :"_s);
    EXPECT_FALSE(LayoutForReportType(25, w).PersonHint);
    EXPECT_EQ(LayoutForReportType(10, w).FilterEntries.size(), 4);
}

TEST(ReportSelectionLayout, RequiredRangeMessagesUseTheBusinessWords)
{
    const ReportWords w = tenantWords();
    for (std::int16_t type : {4, 6, 9, 14, 16, 19, 23})
        EXPECT_EQ(RequiredRangeMessage(type, w), u"Please select a Tenant"_s) << type;
    // The supplier message keeps its fixed word and doesn't say Landlord.
    EXPECT_EQ(RequiredRangeMessage(8, w), u"Please select a Supplier"_s);
    EXPECT_EQ(RequiredRangeMessage(12, w), u"Please select a Unit"_s);
    EXPECT_EQ(RequiredRangeMessage(15, w), u"Please select a Unit"_s);
    // Types 13 and 21 do show a range but can run without one. The unknown type 99 also gets no
    // message.
    for (std::int16_t type : {0, 5, 7, 10, 11, 13, 18, 20, 21, 22, 24, 25, 99})
        EXPECT_FALSE(RequiredRangeMessage(type, w).has_value()) << type;
}

TEST(ReportSelectionLayout, PrinterListAndBranchPick)
{
    const auto normal = ReportPrinterEntries(u"Office"_s, u"PDF"_s, u"Demo"_s);
    EXPECT_EQ(normal.Entries, (QStringList{u"Screen Print"_s, u"Office"_s, u"PDF"_s}));
    // Entry 1 is the first printer named, because the screen comes before it. The third name
    // doesn't match and is not added to the list.
    EXPECT_EQ(normal.Selected, 1);
    const auto screen = ReportPrinterEntries(u"Office"_s, u"PDF"_s, u"Screen Print"_s);
    // When the third name is the screen entry itself, the two printers are left out and only the
    // screen can be picked.
    EXPECT_EQ(screen.Entries, QStringList{u"Screen Print"_s});
    EXPECT_EQ(screen.Selected, 0);

    // The cut is at the first hyphen. The blanks around it stay with the two halves, and the
    // second hyphen stays inside After.
    const auto split = SplitBranchDescription(u"Cape Town - South Africa - West"_s);
    EXPECT_EQ(split.Before, u"Cape Town "_s);
    EXPECT_EQ(split.After, u" South Africa - West"_s);
    // Without a hyphen the whole text is Before, and After is empty.
    EXPECT_EQ(SplitBranchDescription(u"Durban"_s).Before, u"Durban"_s);
    EXPECT_TRUE(SplitBranchDescription(u"Durban"_s).After.isEmpty());
}

} // namespace
} // namespace qb
