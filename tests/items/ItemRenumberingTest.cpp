/*
 * Renumbers an item in a database where every listed column holds the old code, then looks at
 * where the old and new codes are found. RewriteItemCode changes the tables and the picture folder
 * together and reports a failure in its outcome, while RenameImageFolder throws. The fixture also
 * seeds a neighbouring item, whose rows must stay untouched. The last test covers the page that
 * lists branches not in sync.
 */
#include "items/ItemRenumbering.h"

#include "core/WorkstationSettings.h"
#include "items/ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// Every column that names an item by its code.
const std::pair<const char*, const char*> kCodeColumns[] = {
    {"Item", "Code"},
    {"Rates", "Code"},
    {"Item", "KitItemMaster"},
    {"ItemDetailsVehicle", "Code"},
    {"ExternalItem", "ItemCode"},
    {"HygieneServiceHistory", "ItemCode"},
    {"ItemFixedAdditionalCosts", "ItemCode"},
    {"ItemHistory", "ItemCode"},
    {"TransferHistory", "ItemCode"},
    {"WorkOrderHeader", "ItemCodeTo"},
    {"WorkOrderHeader", "ItemId"},
    {"TransactionLines", "Rate"},
    {"TransactionDeleteLog", "ItemDeleted"},
    {"Bookings", "ItemCode"},
    {"QuotationLines", "RateCode"},
    {"KitItemLines", "ItemCode"},
    {"ContractItems", "ItemCode"},
    {"InspectionsActual", "ItemCode"},
    {"InspectionsScheduled", "ItemCode"},
    {"SeasonalPrices", "Item"},
    {"Subhires", "OwnItem"},
    {"LCHVMain", "ItemCode"},
    {"LCHVTransactions", "ItemCode"},
};

const QString Old = u"01001005"_s;
const QString Other = u"01001006"_s;

// Seeds one row per listed column for the old code and, apart from the kit master column, one for
// its neighbour. An entry from holding() is therefore 0 or 1 before a renumbering, and a row
// missed or changed by mistake shows up as a changed count.
class ItemRenumberingTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // The clock is pinned so that the time written to the history can be compared to the
        // minute.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(14, 5)));
        // Item and WorkOrderHeader stand in the list twice and are simply emptied twice.
        for (const auto& [table, column] : kCodeColumns)
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"DELETE FROM ItemRenumberHistory"_s);
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, PastelCode, LinkCode) "
            u"VALUES ('01001005', 'Drill', 1, 1, 'Serial', 'P5', '')"_s);
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type) "
            u"VALUES ('01001006', 'Other', 1, 1, 'Serial')"_s);
        // The kit part gives Item.KitItemMaster its one row with the old code. No row names the
        // neighbour there, so that entry is 0 for it.
        sql(u"INSERT INTO Item (Code, Description, KitItemMaster) VALUES ('KIT1', 'Kit part', '01001005')"_s);
        sql(u"INSERT INTO Rates (Code, Description, Item, PastelCode) VALUES ('01001005', 'Drill', True, 'P5')"_s);
        sql(u"INSERT INTO Rates (Code, Description, Item) VALUES ('01001006', 'Other', True)"_s);
        for (const auto& [table, column] : kCodeColumns) {
            const QString t = QString::fromLatin1(table);
            // These two already have their rows from the statements above, with the descriptions
            // and types that the tests need.
            if (t == u"Item"_s || t == u"Rates"_s)
                continue;
            for (const QString& code : {Old, Other})
                sql(u"INSERT INTO "_s + t + u" ("_s + QString::fromLatin1(column) + u") VALUES ('"_s + code + u"')"_s);
        }
    }

    // Rows holding the code, column by column.
    static QStringList holding(const QString& code)
    {
        // Entries look like "Item.Code=1" and follow the order of the list, so two results can be
        // compared whole and the part before the equals sign names the column. The count helper
        // puts its text straight after FROM, which is why a WHERE clause can be passed along.
        QStringList out;
        for (const auto& [table, column] : kCodeColumns)
            out << QString::fromLatin1(table) + u'.' + QString::fromLatin1(column) + u'=' +
                       QString::number(count(QString::fromLatin1(table) + u" WHERE "_s + QString::fromLatin1(column) +
                                             u" = '"_s + code + u"'"_s));
        return out;
    }

    // A serial item moving to category 2 and subcategory 7. ChangePastelCode is not set here, so a
    // test that wants the Pastel code replaced has to set it.
    static RenumberRequest request(const QString& newCode)
    {
        RenumberRequest r;
        r.OldCode = Old;
        r.NewCode = newCode;
        r.Category = 2;
        r.SubCategory = 7;
        // Empty second and third parts still leave their separators, which gives "Ladders, ,".
        r.Description = RenumberedDescription(u"Ladders"_s, QString(), QString());
        r.ItemType = u"Serial"_s;
        return r;
    }
};

TEST_F(ItemRenumberingTest, EveryTableFollowsTheNewCodeAndTheFolderIsRenamed)
{
    QTemporaryDir images;
    // The request carries no path: the images folder is taken from this workstation setting.
    WriteWorkstationValue(u"ImagesPath"_s, images.path());
    QDir(images.path()).mkdir(Old);
    // Kept as a snapshot because not every entry is 1 for the neighbour.
    const QStringList others = holding(Other);
    const RenumberOutcome out = RewriteItemCode(request(u"02007001"_s));
    ASSERT_TRUE(out.Completed) << out.ErrorDescription.toStdString();
    // The bulk-quantity tables follow only a non-serial item's link.
    const QStringList bulk{u"LCHVMain.ItemCode"_s, u"LCHVTransactions.ItemCode"_s};
    // For the entry "LCHVMain.ItemCode=1" the part before the sign is in the bulk list, so the old
    // code must still be there. Every other entry must have dropped to 0. Testing for "=1" with
    // its sign keeps a count of 11 from passing as 1.
    for (const QString& entry : holding(Old))
        EXPECT_TRUE(entry.endsWith(bulk.contains(entry.section(u'=', 0, 0)) ? u"=1"_s : u"=0"_s)) << entry.toStdString();
    for (const QString& entry : holding(u"02007001"_s))
        EXPECT_TRUE(entry.endsWith(bulk.contains(entry.section(u'=', 0, 0)) ? u"=0"_s : u"=1"_s)) << entry.toStdString();
    EXPECT_EQ(holding(Other), others);
    // The Pastel code stays P5, while the description and both category numbers come from the
    // request.
    EXPECT_EQ(rows(u"SELECT Description, ItemCategoryCode, ItemSubCategoryCode, PastelCode FROM Item WHERE Code = "
                   u"'02007001'"_s),
              QStringList{u"Ladders, ,:2:7:P5"_s});
    // The work order keeps a description of its own, and it is rewritten along with the code.
    EXPECT_EQ(value(u"SELECT ItemDescription FROM WorkOrderHeader WHERE ItemId = '02007001'"_s).toString(),
              u"Ladders, ,"_s);
    EXPECT_EQ(rows(u"SELECT ExistingCode, NewCode FROM ItemRenumberHistory"_s), QStringList{u"01001005:02007001"_s});
    EXPECT_EQ(value(u"SELECT TimeStmp FROM ItemRenumberHistory"_s).toDate(),
              DateTime::fromDate(QDate(2026, 3, 2), QTime(14, 5)));
    EXPECT_FALSE(QDir(images.path() + u"/"_s + Old).exists());
    EXPECT_TRUE(QDir(images.path() + u"/02007001"_s).exists());
}

TEST_F(ItemRenumberingTest, APictureFolderMovesOnlyToOneSafeFolderName)
{
    QTemporaryDir images;
    QDir(images.path()).mkdir(Old);
    // These names must be turned down quietly, since an exception would fail the test. The first
    // would move the folder out of the images folder altogether.
    for (const QString& bad : {u"../02007001"_s, u"a/b"_s, u".."_s, QString()})
        RenameImageFolder(images.path(), Old, bad);
    EXPECT_TRUE(QDir(images.path() + u"/"_s + Old).exists());
    QDir(images.path()).mkdir(u"02007001"_s);
    // A folder that already has the new name is an error: the two are not merged.
    EXPECT_THROW(RenameImageFolder(images.path(), Old, u"02007001"_s), Error);
    // Nothing to rename: no images folder, or no folder of the old code.
    RenameImageFolder(QString(), Old, u"X"_s);
    RenameImageFolder(images.path(), u"NOPE"_s, u"X"_s);
    EXPECT_FALSE(QDir(images.path() + u"/X"_s).exists());
}

TEST_F(ItemRenumberingTest, AFailingStepChangesNothingAndLeavesTheFolder)
{
    QTemporaryDir images;
    WriteWorkstationValue(u"ImagesPath"_s, images.path());
    QDir(images.path()).mkdir(Old);
    // Comparing every column later shows that the steps before the failing one were rolled back as
    // well.
    const QStringList before = holding(Old);
    // The last step fails (as a locked table would): every step before it must be undone.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER fail_subhires BEFORE UPDATE ON Subhires BEGIN SELECT RAISE(ABORT, 'table locked'); END"_s);
    const RenumberOutcome out = RewriteItemCode(request(u"02007001"_s));
    EXPECT_FALSE(out.Completed);
    // The failure comes back as a number and a text in the outcome and is not thrown.
    EXPECT_NE(out.ErrorNumber, 0);
    EXPECT_TRUE(out.ErrorDescription.contains(u"table locked"_s)) << out.ErrorDescription.toStdString();
    EXPECT_EQ(holding(Old), before);
    EXPECT_EQ(count(u"ItemRenumberHistory"_s), 0);
    EXPECT_EQ(count(u"Item WHERE Code = '02007001'"_s), 0);
    // The folder is outside the database, so no rollback would bring it back. It must still have
    // its old name after a failed run.
    EXPECT_TRUE(QDir(images.path() + u"/"_s + Old).exists());
}

TEST_F(ItemRenumberingTest, ANonSerialItemTakesItsLinkedItemAlong)
{
    // The item and its bulk partner point at each other through LinkCode, so both codes and both
    // links have to change together.
    sql(u"UPDATE Item SET Type = 'Non-Serial', LinkCode = 'LNK1' WHERE Code = '01001005'"_s);
    sql(u"INSERT INTO Item (Code, Description, Type, LinkCode) VALUES ('LNK1', 'Bulk', 'Bulk', '01001005')"_s);
    sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode) VALUES ('02007011', 'x', 2, 7)"_s);
    sql(u"INSERT INTO Bookings (ItemCode) VALUES ('LNK1')"_s);
    // The bulk table names both items in one row, so both columns of that row must follow.
    sql(u"UPDATE LCHVMain SET LinkCode = 'LNK1' WHERE ItemCode = '01001005'"_s);
    RenumberRequest r = request(u"02007012"_s);
    r.ItemType = u"Non-Serial"_s;
    r.ChangePastelCode = true;
    const RenumberOutcome out = RewriteItemCode(r);
    ASSERT_TRUE(out.Completed) << out.ErrorDescription.toStdString();
    EXPECT_EQ(out.OldLinkCode, u"LNK1"_s);
    // The partner does not keep LNK1: it gets a number of its own, 02007013, next to the item's
    // 02007012.
    EXPECT_EQ(out.NewLinkCode, u"02007013"_s);
    EXPECT_EQ(rows(u"SELECT LinkCode, PastelCode FROM Item WHERE Code = '02007012'"_s), QStringList{u"02007013:02007012"_s});
    // The links still cross after the change. The partner takes the item's new code as its Pastel
    // code, not its own, and moves to category 2 as well.
    EXPECT_EQ(rows(u"SELECT LinkCode, PastelCode, ItemCategoryCode FROM Item WHERE Code = '02007013'"_s),
              QStringList{u"02007012:02007012:2"_s});
    // The booking was made on LNK1, so the partner's references are followed too, not only the
    // item's.
    EXPECT_EQ(count(u"Bookings WHERE ItemCode = '02007013'"_s), 1);
    EXPECT_EQ(rows(u"SELECT ItemCode, LinkCode FROM LCHVMain WHERE LinkCode = '02007013'"_s),
              QStringList{u"02007012:02007013"_s});
    // The pair leaves a single history row.
    EXPECT_EQ(count(u"ItemRenumberHistory"_s), 1);
}

TEST_F(ItemRenumberingTest, BranchesPageListsByIdWithItsValuesEscaped)
{
    const QStringList page = BranchesNotInSyncPage({{3, u"Cape <Town>"_s}, {7, u"A & B"_s}},
                                                   DateTime::fromDate(QDate(2026, 3, 2), QTime(14, 5)));
    EXPECT_EQ(page[2], u"<h2 align = 'center'>Branches Not In Sync - Failure List</h2>"_s);
    EXPECT_TRUE(page[3].contains(u"PRINTED DATE: 02 MARCH 2026&nbsp;&nbsp;&nbsp;&nbsp;TIME: 14:05:00</font></h3>"_s))
        << page[3].toStdString();
    EXPECT_TRUE(page.contains(u"<td><font size = 2>Cape &lt;Town&gt;</font></td>"_s));
    EXPECT_TRUE(page.contains(u"<td><font size = 2>A &amp; B</font></td>"_s));
    EXPECT_LT(page.indexOf(u"<td width = 100><font size = 2>3</font></td>"_s),
              page.indexOf(u"<td width = 100><font size = 2>7</font></td>"_s));

    // Clears whatever the fresh database brings, so that the three rows below are the only ones.
    sql(u"DELETE FROM SyncManage"_s);
    sql(u"INSERT INTO SyncManage (BranchId, RentItem) VALUES (7, True)"_s);
    // Branch 5 is in the table but not waiting, so it must be left out. The rows go in as 7, 5, 3
    // so that a result in order of insertion would fail.
    sql(u"INSERT INTO SyncManage (BranchId, RentItem) VALUES (5, False)"_s);
    sql(u"INSERT INTO SyncManage (BranchId, RentItem) VALUES (3, True)"_s);
    const std::vector<BranchNotInSync> waiting = BranchesNotInSync();
    // Stops here on a wrong size, since the lines below index both entries.
    ASSERT_EQ(waiting.size(), 2u);
    EXPECT_EQ(waiting[0].BranchId, 3);
    EXPECT_EQ(waiting[1].BranchId, 7);
}

} // namespace
