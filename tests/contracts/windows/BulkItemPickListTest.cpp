/*
 * Stores one non-serial item, has FillBulkItemList fill the pick list for it, and compares the
 * title, the headings and the cells with the expected texts. It uses no fixture, so the test opens
 * its own database and parameters first.
 */
#include "contracts/windows/BulkItemPickList.h"

#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(BulkItemPickListTest, TheListShowsTotalOnRentAndOnHandQuantities)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    Parameters() = std::make_shared<clsParameters>();
    // The three quantities differ, 10 in stock less 3 on rent leaving 7, so two exchanged columns
    // would be noticed. The item's branch equals the 2 passed to the fill below.
    ExecuteCompanySql(u"INSERT INTO Item (Code, PlantNumber, Description, Barcode, InStock, OnRent, Available, Type, "
                      u"Branch, MonthlyBilledItem, Disposed, SubhireItem, IsKitItem, IsLinkCode) VALUES "
                      u"('PROPS', 'P1', 'Props', 'B1', 10, 3, 7, 'Non-Serial', 2, False, False, False, False, False)"_s);
    clsGroupReservation contract;
    frmSelectItemListView list;
    FillBulkItemList(list, contract, 2);
    EXPECT_EQ(list.windowTitle(), u"Available Non-Serial Items (Non-Serial)"_s);
    EXPECT_TRUE(list.MultiSelect());
    ASSERT_EQ(list.ListItems()->ColumnHeaderCount(), 7);
    QStringList headers;
    for (int k = 0; k < 7; ++k)
        headers << list.ListItems()->headerItem()->text(k);
    EXPECT_EQ(headers, (QStringList{u"Code"_s, u"Plant No"_s, u"Description"_s, u"Total Qty"_s, u"Qty On Rent"_s,
                                    u"Qty On Hand"_s, u"Barcode"_s}));
    ASSERT_EQ(list.ListItems()->ListItemCount(), 1);
    QStringList cells;
    // Rows count from 1 in this list, while SubItems counts from 0 and includes the code itself.
    for (int k = 0; k < 7; ++k)
        cells << list.ListItems()->ListItems(1)->SubItems(k);
    EXPECT_EQ(cells, (QStringList{u"PROPS"_s, u"P1"_s, u"Props"_s, u"10"_s, u"3"_s, u"7"_s, u"B1"_s}));
}

} // namespace
} // namespace qb
