/*
 * Checks the layout of the setup window as plain data, with no window or database open.
 * PastelSetupLayoutFor takes the window kind, the business type and the company's words, and
 * answers with tabs, captions, visibility and an ordered list of moves, which the tests look up by
 * control name. A table of cases covers tabs and frames, and separate tests cover the captions,
 * the order of the moves and the tabs touched by an interface switch.
 */
#include "accounting/PastelSetupLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Given in the member order of LayoutWords. The singular and plural of the customer differ, so a
// caption built from the wrong one fails its test.
LayoutWords words()
{
    return {u"Customer"_s, u"Customers"_s, u"Supplier"_s, u"Item"_s, u"Update"_s, u"Checked Out"_s};
}

struct LayoutCase {
    SetupWindowKind window;
    std::int32_t businessType;
    // Zero-based tab indexes in ascending order, compared as a whole, so an extra tab fails as
    // surely as a lacking one.
    std::vector<int> tabs;
    // Equals the length of tabs in every case below, which keeps the tabs in a single row.
    int tabsPerRow;
    // How far the interface frame moves down; 0 means it stays where the form has it.
    std::int32_t interfaceDown;
    bool negativeReceipts;
    bool businessCompany;
    bool ownedProperty;     // frameOwnedProperty as the form shows it unless the layout hides it
    bool supplierPayment;
    bool shortPOSFrames;
};

constexpr auto P = SetupWindowKind::Pastel;
constexpr auto K = SetupWindowKind::Kestra;

// The business type alone does not settle the layout. Type 2 shows tab 3 in the Pastel window but
// not in the Kestra one, and type 8 moves the interface frame by 1000 only in the Kestra window.
const LayoutCase kCases[] = {
    // window, type, tabs, per row, down, neg. receipts, business co., owned prop., supp. payment, short POS
    {P, 256, {0, 1, 2, 4, 5}, 5, 0, false, false, false, false, true},
    {P, 2, {0, 1, 2, 3, 4, 5, 6}, 7, 0, true, false, false, true, false},
    {P, 8, {0, 1, 2}, 3, 0, false, false, true, true, false},
    {P, 2048, {0, 1, 2}, 3, 1000, false, false, false, false, false},
    {K, 32, {0, 1, 2, 3, 4, 5, 6}, 7, 0, true, true, true, true, false},
    {K, 2, {0, 1, 2, 4, 5, 6}, 6, 0, false, false, false, false, true},
    {K, 4, {0, 1, 2, 4, 5}, 5, 0, false, false, false, false, true},
    {K, 8, {0, 1, 2}, 3, 1000, false, false, false, false, false},
    {K, 64, {0, 1, 2}, 3, 0, false, false, true, true, false},
};

TEST(PastelSetupLayout, TabsRowsAndFramesByWindowAndBusinessType)
{
    for (const LayoutCase& c : kCases) {
        // Names the case in a failure message, since all cases share the same expectations.
        SCOPED_TRACE(std::string(c.window == P ? "Pastel " : "Kestra ") + std::to_string(c.businessType));
        const PastelSetupLayout l = PastelSetupLayoutFor(c.window, c.businessType, words());
        EXPECT_EQ(l.visibleTabs(), c.tabs);
        EXPECT_EQ(l.tabsPerRow, c.tabsPerRow);
        EXPECT_EQ(l.downBy(u"frameInterfacePastel"_s), c.interfaceDown);
        // The box and the shape of its description must show or hide together.
        EXPECT_EQ(l.visible(u"txtETAccountNegReceiptsNum"_s), c.negativeReceipts);
        EXPECT_EQ(l.visible(u"shpETAccountNegReceiptsDesc"_s), c.negativeReceipts);
        EXPECT_EQ(l.visible(u"chkUseBusinessCompany"_s), c.businessCompany);
        EXPECT_EQ(l.visible(u"txtPastelPath(1)"_s), c.businessCompany);
        EXPECT_EQ(l.visible(u"frameOwnedProperty"_s), c.ownedProperty);
        EXPECT_EQ(l.visible(u"frameSupplierPayment"_s), c.supplierPayment);
        // The moves are compared whole, so the control, the kind, the empty reference control and
        // the height of 3505 must all match.
        const LayoutMove shortFrame{u"framePOSEntryTypes"_s, LayoutMove::Kind::Height, QString(), 3505};
        const bool hasShortFrame = std::find(l.moves.begin(), l.moves.end(), shortFrame) != l.moves.end();
        EXPECT_EQ(hasShortFrame, c.shortPOSFrames);
    }
}

TEST(PastelSetupLayout, CaptionsAreBuiltFromTheCompanysWords)
{
    const PastelSetupLayout l = PastelSetupLayoutFor(P, 2, words());
    EXPECT_EQ(l.tabCaptions[1], u"Customer"_s);
    EXPECT_EQ(l.tabCaptions[2], u"Supplier"_s);
    EXPECT_EQ(l.tabCaptions[0], QString());  // kept as the form has it
    EXPECT_EQ(l.captions.at(u"chkUsePastelTaxRefNo"_s), u"Use Pastel's Tax Reference Number For Customers"_s);
    // The words arrive as "Customer" and "Checked Out" and are put in lower case within this
    // sentence, while the item caption below keeps its capital.
    EXPECT_EQ(l.captions.at(u"chkUpdateCustomerInvoiceOnDeparture"_s), u"Update customer invoice on checked out."_s);
    EXPECT_EQ(l.captions.at(u"chkUseItemUDFAsInvoiceAddress"_s),
              u"Pass Item User Defined Fields to Pastel as Invoice addresses."_s);
    EXPECT_EQ(l.captions.at(u"frameSupplierPayment"_s), u"Supplier Payments Entry Type"_s);
    EXPECT_EQ(l.captions.at(u"lblETCustomerInterest"_s), u"Customer Interest Received"_s);
    EXPECT_EQ(l.captions.at(u"lblPastelPath(0)"_s), u"Pastel Path"_s);
    // Property management names the first folder the company's own beside the business company.
    EXPECT_EQ(PastelSetupLayoutFor(K, 32, words()).captions.at(u"lblPastelPath(0)"_s), u"Company Path"_s);

    // Equipment hire moves the remarks box 1300 twips below the tax reference frame's new top,
    // after that frame has moved.
    const auto& moves = l.moves;
    const auto taxRef = std::find_if(moves.begin(), moves.end(), [](const LayoutMove& m) {
        return m.control == u"frameUsePastelTaxRefNo"_s;
    });
    const auto remarks = std::find_if(moves.begin(), moves.end(), [](const LayoutMove& m) {
        return m.control == u"chkRemarks"_s;
    });
    ASSERT_NE(taxRef, moves.end());
    ASSERT_NE(remarks, moves.end());
    // BelowTopOf depends on where the other control stands, so the order in the list matters: the
    // frame has to reach its new top before the remarks box is placed from it.
    EXPECT_LT(taxRef, remarks);
    EXPECT_EQ(remarks->kind, LayoutMove::Kind::BelowTopOf);
    EXPECT_EQ(remarks->twips, 1300);
}

TEST(PastelSetupLayout, TheKestraWindowKeepsItsCommissionTabThroughAnInterfaceSwitch)
{
    // Tab 0 is in neither list; the Kestra list also leaves out tab 3, the commission tab.
    EXPECT_EQ(InterfaceSwitchTabs(P), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(InterfaceSwitchTabs(K), (std::vector<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(KestraCommissionCaptions(true).control, u"Commission Due To Business Control Account"_s);
    EXPECT_EQ(KestraCommissionCaptions(true).income, u"Commission Expense Account"_s);
    EXPECT_EQ(KestraCommissionCaptions(false).income, u"Commission Income Account"_s);
}

} // namespace
} // namespace qb
