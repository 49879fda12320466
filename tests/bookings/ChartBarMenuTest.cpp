/*
 * Checks the rules behind the context menu of a chart bar without opening a window. A test fills a
 * BarMenuInput, usually starting from termed(), passes it to BarMenuStateFor and inspects which
 * entries come back visible, enabled or ticked. The input is plain data, so one test can change a
 * field and ask again to see what that field decides. Further tests cover the right to edit a
 * row's item, the list for adding a booking to a contract, and the service charge, which depends
 * on the shared tax table.
 */
#include "bookings/ChartBarMenu.h"

#include "core/modGeneral/TaxArithmetic.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The common starting point: entry 4 goes with status code A, there is a customer, both rights are
// granted and nothing is invoiced. StatusEntry and BookingStatus describe the same status, so a
// test that needs them to agree changes both.
BarMenuInput termed()
{
    BarMenuInput in;
    in.StatusEntry = 4;
    in.BusinessType = 2;
    in.HasCustomer = true;
    in.MayUpdate = in.MayUnupdate = true;
    in.BookingStatus = u"A"_s;
    return in;
}

TEST(ChartBarMenu, UpdateAndUnupdateByStatusInvoicesAndRights)
{
    struct Case {
        const char* what;
        void (*change)(BarMenuInput&);
        bool update, unupdate;
    };
    // Update needs a side not yet filed, and un-update a side that is. In the row named supplier
    // to post, the customer's invoice exists but subhire 3 has none, so both entries show. With
    // both sides filed, entry 9 blocks the customer's un-update and SupplierPaid the supplier's,
    // which leaves neither.
    const Case cases[] = {
        {"termed, not invoiced", [](BarMenuInput&) {}, true, false},
        {"termed, invoiced", [](BarMenuInput& i) { i.InvoiceNum = u"INV1"_s; }, false, true},
        {"paid bookings never unupdate", [](BarMenuInput& i) { i.InvoiceNum = u"INV1"_s; i.StatusEntry = 9; }, false, false},
        {"part paid neither", [](BarMenuInput& i) { i.InvoiceNum = u"INV1"_s; i.StatusEntry = 8; }, false, false},
        {"confirmed is not posted", [](BarMenuInput& i) { i.StatusEntry = 2; }, false, false},
        {"non revenue posts for vehicle hire", [](BarMenuInput& i) { i.StatusEntry = 5; i.BusinessType = 8; }, true, false},
        {"non revenue does not for equipment", [](BarMenuInput& i) { i.StatusEntry = 5; }, false, false},
        {"no update right", [](BarMenuInput& i) { i.MayUpdate = false; }, false, false},
        {"no unupdate right", [](BarMenuInput& i) { i.InvoiceNum = u"INV1"_s; i.MayUnupdate = false; }, false, false},
        {"contract line without its shares", [](BarMenuInput& i) { i.GroupNumber = 7; }, false, false},
        {"contract line carrying its costs", [](BarMenuInput& i) { i.GroupNumber = 7; i.CostToReservation = true; }, true, false},
        {"supplier to post", [](BarMenuInput& i) { i.InvoiceNum = u"INV1"_s; i.SubhireNum = 3; }, true, true},
        {"supplier paid blocks its unupdate",
         [](BarMenuInput& i) { i.StatusEntry = 9; i.InvoiceNum = u"INV1"_s; i.SubhireNum = 3; i.SubhireInvoiceNum = u"S1"_s; i.SupplierPaid = true; },
         false, false},
        {"no customer hides update", [](BarMenuInput& i) { i.HasCustomer = false; }, false, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh input, so one row's change cannot leak into the next.
        BarMenuInput in = termed();
        c.change(in);
        const BarMenuState m = BarMenuStateFor(in);
        EXPECT_EQ(m.Visible[MenuUpdate], c.update) << c.what;
        EXPECT_EQ(m.Visible[MenuUnupdate], c.unupdate) << c.what;
    }
    BarMenuInput in = termed();
    in.InvoiceNum = u"INV1"_s;
    in.SubhireNum = 3;
    in.SubhireInvoiceNum = u"S1"_s;
    const BarMenuState m = BarMenuStateFor(in);
    // In the submenus, 1 is the customer's document, 2 the supplier's and 0 both together.
    EXPECT_TRUE(m.Unupdate.Visible[0] && m.Unupdate.Enabled[0] && m.Unupdate.Enabled[1] && m.Unupdate.Enabled[2]);
    in.SupplierPaid = true;
    const BarMenuState paid = BarMenuStateFor(in);
    // A paid supplier closes 2, and with it 0, which needs both sides; the customer's document can
    // still be undone.
    EXPECT_TRUE(paid.Unupdate.Enabled[1]);
    EXPECT_FALSE(paid.Unupdate.Enabled[2]);
    EXPECT_FALSE(paid.Unupdate.Enabled[0]);
}

// A supplier document the package filed without a number leaves the bar no number: it is filed
// all the same, so its un-update is offered and a second update is not.
TEST(ChartBarMenu, ASupplierDocumentFiledWithoutANumberIsFiled)
{
    BarMenuInput in = termed();
    in.SubhireNum = 3;
    in.SubhireInvoiced = true;
    // The customer's side is open and the supplier's filed, so both menus appear, each offering a
    // different side.
    BarMenuState m = BarMenuStateFor(in);
    ASSERT_TRUE(m.Visible[MenuUpdate]);
    EXPECT_TRUE(m.Update.Enabled[1]);
    EXPECT_FALSE(m.Update.Enabled[2]);
    EXPECT_FALSE(m.Update.Enabled[0]);
    ASSERT_TRUE(m.Visible[MenuUnupdate]);
    EXPECT_TRUE(m.Unupdate.Visible[2] && m.Unupdate.Enabled[2]);
    EXPECT_FALSE(m.Unupdate.Enabled[1]);

    // Once the customer's invoice exists too, nothing is left to update and the three un-update
    // choices open.
    in.InvoiceNum = u"INV1"_s;
    m = BarMenuStateFor(in);
    EXPECT_FALSE(m.Visible[MenuUpdate]);
    EXPECT_TRUE(m.Unupdate.Enabled[0] && m.Unupdate.Enabled[1] && m.Unupdate.Enabled[2]);
    in.SupplierPaid = true;
    EXPECT_FALSE(BarMenuStateFor(in).Unupdate.Enabled[2]);
}

TEST(ChartBarMenu, TicksEntriesAndStatusEntries)
{
    BarMenuInput in = termed();
    in.BusinessType = 32;
    // Bit n opens the status with table entry n: bit 0 enables StatusCancelled and bit 11
    // StatusResPaid, while StatusConfirmed has no bit here and stays disabled.
    in.BookingStatuses = (1 << 0) | (1 << 11);
    BarMenuState m = BarMenuStateFor(in);
    EXPECT_TRUE(m.StatusTicked[StatusTermed]);
    EXPECT_TRUE(m.Visible[MenuGiveNotice]);
    EXPECT_TRUE(m.StatusEnabled[StatusCancelled]);
    EXPECT_TRUE(m.StatusEnabled[StatusResPaid]);
    EXPECT_FALSE(m.StatusEnabled[StatusConfirmed]);
    EXPECT_TRUE(m.Visible[MenuStatus]);

    in.StatusEntry = 3;
    m = BarMenuStateFor(in);
    EXPECT_TRUE(m.Visible[MenuChangeOver] && m.Visible[MenuDamages] && m.Visible[MenuCheckList]);
    EXPECT_EQ(m.CheckListCaption, u"Print Snag List"_s);
    // Type 8 loses the damages entry, though change over stays; OwnVehicle brings damages back.
    in.BusinessType = 8;
    m = BarMenuStateFor(in);
    EXPECT_TRUE(m.Visible[MenuChangeOver]);
    EXPECT_FALSE(m.Visible[MenuDamages]);
    in.OwnVehicle = true;
    EXPECT_TRUE(BarMenuStateFor(in).Visible[MenuDamages]);
    EXPECT_FALSE(BarMenuStateFor(in).Visible[MenuMove]);
}

TEST(ChartBarMenu, ContractEntriesAndCustomer)
{
    BarMenuInput in = termed();
    in.StatusEntry = 1;
    in.BookingStatus = u"P"_s;
    BarMenuState m = BarMenuStateFor(in);
    EXPECT_TRUE(m.Visible[MenuContract]);
    EXPECT_TRUE(m.GroupAdd);
    EXPECT_FALSE(m.GroupDetails);
    // No bit is set in BookingStatuses here, so no status could be chosen and the whole entry is
    // hidden.
    EXPECT_FALSE(m.Visible[MenuStatus]);
    EXPECT_FALSE(m.Visible[MenuRestaurant]);
    EXPECT_TRUE(m.ReservationStatement);

    // A contract number swaps adding to a contract for its details, and the statement moves from
    // the reservation to the group. The contract has its own status and bits, separate from the
    // booking's: L ticks StatusOnRent, and bit 4 opens StatusTermed.
    in.GroupNumber = 152;
    in.GroupStatus = u"L"_s;
    in.GroupStatuses = 1 << 4;
    m = BarMenuStateFor(in);
    EXPECT_TRUE(m.GroupDetails);
    EXPECT_FALSE(m.GroupAdd);
    EXPECT_TRUE(m.GroupStatusTicked[StatusOnRent]);
    EXPECT_TRUE(m.GroupStatusEnabled[StatusTermed]);
    EXPECT_TRUE(m.ConsolidatedInvoice && m.GroupStatement);
    EXPECT_FALSE(m.ReservationStatement);

    // Without a customer the entries that need one disappear, even on a contract line, but the
    // details can still be viewed.
    in.HasCustomer = false;
    m = BarMenuStateFor(in);
    for (const int hidden : {MenuDocuments, MenuUpdate, MenuRestaurant, MenuContract})
        EXPECT_FALSE(m.Visible[static_cast<std::size_t>(hidden)]) << hidden;
    EXPECT_TRUE(m.Visible[MenuViewDetails]);
}

TEST(ChartBarMenu, WhoMayEditARowsItem)
{
    struct Case {
        const char* user;
        bool counterStaff, manager, companyBranch, may;
    };
    // Default User may edit whatever the flags say. For others the manager flag is weighed before
    // counterStaff: a manager may edit if companyBranch is set, even when also counter staff.
    // Without the manager flag, counter staff may not edit and the rest may.
    const Case cases[] = {
        {"Default User", true, true, false, true},  {"Anna", false, true, false, false},
        {"Anna", false, true, true, true},          {"Anna", false, false, false, true},
        {"Anna", true, false, true, false},         {"Anna", true, true, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MayEditChartItem(QString::fromLatin1(c.user), c.counterStaff, c.manager, c.companyBranch), c.may)
            << c.user << c.counterStaff << c.manager << c.companyBranch;
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST(ChartBarMenu, AddToContractListEndsWithNewContract)
{
    const std::vector<AddToContractEntry> alone = AddToContractEntries({});
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].Caption, u"New Contract"_s);
    EXPECT_EQ(alone[0].Tag, 0);
    // The contracts keep the order given, not that of their numbers. 40000 is above 32767, so the
    // tag has to be wider than 16 bits, and an empty name still leaves the dash in the caption.
    const std::vector<AddToContractEntry> three =
        AddToContractEntries({{12, u"Site A"_s}, {40000, u"Site B"_s}, {7, QString()}});
    // Three contracts, a separator and the closing entry make five; with no contracts the
    // separator is dropped as well.
    ASSERT_EQ(three.size(), 5u);
    EXPECT_EQ(three[0].Caption, u"12 - Site A"_s);
    EXPECT_EQ(three[1].Tag, 40000);
    EXPECT_EQ(three[2].Caption, u"7 - "_s);
    EXPECT_TRUE(three[3].Separator);
    EXPECT_EQ(three[4].Caption, u"New Contract"_s);
    EXPECT_FALSE(three[4].Separator);
}

TEST(ChartBarMenu, ServiceChargeOfABookingWithTax)
{
    // The tax table is shared by the whole program, so this test sets the rates it relies on
    // instead of trusting what ran before.
    for (TaxType& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    TaxTypes()[1].TaxPercentage = u"15"_s;
    // 10 % of 200.00: 20.00 without tax, 23.00 with 15 %.
    const ServiceChargeShare s = BookingServiceCharge(Currency::fromInt(200), Currency::fromInt(10), 1);
    EXPECT_EQ(s.Incl, Currency::fromInt(23));
    EXPECT_EQ(s.Excl, Currency::fromInt(20));
    // Code 0 was set to 0 % above, so the amounts with and without tax are equal.
    const ServiceChargeShare none = BookingServiceCharge(Currency::fromInt(200), Currency::fromInt(10), 0);
    EXPECT_EQ(none.Incl, none.Excl);
}

} // namespace
} // namespace qb
