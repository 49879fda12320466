/*
 * Checks the rules that decide how the job card window opens and what it shows. A status, a
 * quotation flag, a work order type and a multiple flag go into ModeFor, which returns one state
 * with the mode, captions, visible buttons and the lines to load. The other tests cover the
 * opening check for a shift, the window caption, the split of a discount into two boxes, the
 * service interval units and when the discount may be edited. The calls are static and keep no
 * state between them, so the tests can run in any order.
 */
#include "workorders/JobCardMode.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The first four fields are the input of ModeFor and the rest is the expected state. Rows are
// filled by position, so a new field must be added at the same place in each row.
struct ModeRow {
    const char* status;
    bool quote;
    const char* woType;
    bool multiple;
    JobCardModeKind mode;
    const char* caption;
    bool updateJobCardVisible;
    const char* updateJobCardCaption;  // checked when visible
    bool inOut;
    bool acceptVisible;
    bool entryEnabled;
    JobCardLinesShown lines;
};

TEST(JobCardMode, TableOfStatusesGivesModeCaptionsAndLines)
{
    using K = JobCardModeKind;
    using L = JobCardLinesShown;
    // A new card takes its mode from the quotation flag first, then from the type. Later statuses
    // go by the status itself, so "Quotation" gives the quotation mode even with the flag off.
    // View-only rows hide the accept button but still carry its caption, and "Cancelled" falls
    // back to K::None with entry left enabled.
    const ModeRow rows[] = {
        {"New", true, "External", true, K::NewQuotation, "<F2> - Save Quotation", false, "", false, true, true, L::None},
        {"New", false, "External", false, K::NewJobCard, "<F2> - Save Job Card", false, "", true, true, true, L::None},
        {"New", false, "External", true, K::NewJobCard, "<F2> - Save Job Card", true, "Update Multiple Job Card", true,
         true, true, L::None},
        {"New", false, "Supplier", false, K::NewSupplierJobCard, "<F2> - Save Supplier Job Card", true,
         "Update Supplier Job Card", true, true, true, L::None},
        {"Quotation", false, "External", true, K::Quotation, "<F2> - Save Quotation", false, "", false, true, true,
         L::QuotationLines},
        {"Quotation Accepted", false, "External", false, K::AcceptedQuotation, "<F2> - Save Job Card", false, "", true,
         true, true, L::Conversion},
        {"Workshop", false, "Internal", true, K::JobCard, "<F2> - Save Job Card", true, "Update Multiple Job Card", true,
         true, true, L::JobCardLines},
        {"Workshop", false, "Supplier", false, K::SupplierJobCard, "<F2> - Save Job Card", true,
         "Update Supplier Job Card", true, true, true, L::JobCardLines},
        {"Completed", false, "External", true, K::InvoiceUpdate, "<F2> - Update Invoice", false, "", false, true, true,
         L::JobCardLines},
        {"Completed", false, "Supplier", true, K::SupplierPaymentUpdate, "<F2> - Update Supplier Payment", false, "",
         false, true, true, L::JobCardLines},
        {"Invoiced", false, "External", true, K::ViewOnly, "<F2> - Accept", false, "", false, false, false,
         L::JobCardLines},
        {"Cash - Outstanding", false, "External", false, K::ViewOnly, "<F2> - Accept", false, "", false, false, false,
         L::JobCardLines},
        {"Cancelled", true, "Supplier", true, K::None, "<F2> - Accept", false, "", false, true, true, L::None},
    };
    for (const ModeRow& r : rows) {
        // Names the row in a failure message, since all rows run through the same checks.
        SCOPED_TRACE(std::string(r.status) + " / " + r.woType);
        const JobCardModeState s =
            JobCardMode::ModeFor(QString::fromUtf8(r.status), r.quote, QString::fromUtf8(r.woType), r.multiple);
        EXPECT_EQ(s.mode, r.mode);
        EXPECT_EQ(s.acceptCaption, QString::fromUtf8(r.caption));
        EXPECT_EQ(s.updateJobCardVisible, r.updateJobCardVisible);
        // A hidden button's caption is not compared, so the empty text in those rows is no
        // expectation.
        if (r.updateJobCardVisible) {
            EXPECT_EQ(s.updateJobCardCaption, QString::fromUtf8(r.updateJobCardCaption));
        }
        EXPECT_EQ(s.inOutVisible, r.inOut);
        EXPECT_EQ(s.acceptVisible, r.acceptVisible);
        // There is no column of its own for this: the accept button must be enabled exactly when
        // it is visible.
        EXPECT_EQ(s.acceptEnabled, r.acceptVisible);
        EXPECT_EQ(s.entryEnabled, r.entryEnabled);
        EXPECT_EQ(s.lines, r.lines);
    }
}

TEST(JobCardMode, NoOpenShiftClosesWithCancelTrans)
{
    // The empty first text stands for no open shift. The window then closes, cancels its
    // transaction and shows a warning that quotes the user name; with a shift number present all
    // three stay off.
    const JobCardOpening closed = JobCardMode::Open(QString(), u"anna"_s);
    EXPECT_TRUE(closed.closes);
    EXPECT_TRUE(closed.cancelTrans);
    EXPECT_EQ(closed.warning,
              u"'anna' , no shift has been opened yet.\r\n\r\nPlease consult your supervisor for further information."_s);

    const JobCardOpening open = JobCardMode::Open(u"12"_s, u"anna"_s);
    EXPECT_FALSE(open.closes);
    EXPECT_FALSE(open.cancelTrans);
    EXPECT_TRUE(open.warning.isEmpty());
}

TEST(JobCardMode, CaptionOfWorkOrderSeven)
{
    EXPECT_EQ(JobCardMode::WindowCaption(u"External"_s, 7), u"External J O B  C A R D  Work Order # 7"_s);
}

TEST(JobCardMode, OverallDiscountSplitsIntoWholeAndFractionBoxes)
{
    const struct {
        const char* perc;
        const char* whole;
        const char* fraction;
    } rows[] = {{"2.05", "2", "05"}, {"12.5", "12", "50"}, {"0", "0", "00"}, {"10.005", "10", "01"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.perc);
        // The amount is brought to two decimals before the split: 10.005 becomes 10.01 and gives
        // "10" and "01". The fraction keeps two digits, because "5" for .05 would read as .5.
        const auto [whole, fraction] = JobCardMode::DiscountBoxes(*Currency::parse(QString::fromUtf8(r.perc)));
        EXPECT_EQ(whole, QString::fromUtf8(r.whole));
        EXPECT_EQ(fraction, QString::fromUtf8(r.fraction));
    }
}

TEST(JobCardMode, ServiceIntervalUnits)
{
    // An empty unit and "None" both give index 0, but an unknown unit gives no value, so it cannot
    // pass for "None". The match is case sensitive, which is why "miles" fails.
    EXPECT_EQ(JobCardMode::UnitIndex(u"Miles"_s), 4);
    EXPECT_EQ(JobCardMode::UnitIndex(QString()), 0);
    EXPECT_EQ(JobCardMode::UnitIndex(u"None"_s), 0);
    EXPECT_EQ(JobCardMode::UnitIndex(u"Furlongs"_s), std::nullopt);
    EXPECT_EQ(JobCardMode::UnitIndex(u"miles"_s), std::nullopt);

    // An item code is needed, and external work orders show no reading even with one.
    EXPECT_TRUE(JobCardMode::ShowsServiceReading(u"Supplier"_s, u"TRK1"_s));
    EXPECT_FALSE(JobCardMode::ShowsServiceReading(u"Internal"_s, QString()));
    EXPECT_FALSE(JobCardMode::ShowsServiceReading(u"External"_s, u"TRK1"_s));
}

TEST(JobCardMode, DiscountBoxesOnlyForCustomerWorkOrders)
{
    // Both conditions must hold: the flag is on and the type is "External".
    EXPECT_TRUE(JobCardMode::DiscountEnabled(true, u"External"_s));
    EXPECT_FALSE(JobCardMode::DiscountEnabled(true, u"Supplier"_s));
    EXPECT_FALSE(JobCardMode::DiscountEnabled(true, u"Internal"_s));
    EXPECT_FALSE(JobCardMode::DiscountEnabled(false, u"External"_s));
}

} // namespace
} // namespace qb
