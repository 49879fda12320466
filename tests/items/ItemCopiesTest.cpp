/*
 * Copies an item a number of times and checks the rows each copy leaves in Item, Rates and
 * ItemDetailsVehicle. Copies take the codes that follow the source and pass over codes already in
 * use. A run reports how many copies it created and, if a code could not be made, the failure to
 * hand on for logging.
 */
#include "items/ItemCopies.h"

#include "items/ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class ItemCopiesTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        // The base set-up comes first; the clock and the emptied tables below then override what
        // it left behind.
        ItemsDatabase::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(9, 0)));
        for (const char* table : {"Item", "Rates", "ItemDetailsVehicle", "ErrorLog"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
    static void item(const QString& code, const QString& type, const QString& plant)
    {
        // The rate of 99 and the code OLD are there to be replaced: a copy that merely duplicated
        // the row would still show them.
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, PlantNumber, Branch, "
            u"PastelCode, IsLinkCode, TaxCode) VALUES ('"_s +
            code + u"', 'Mixer', 3, 12, '"_s + type + u"', '"_s + plant + u"', 44, 'OLD', False, 1)"_s);
        sql(u"INSERT INTO Rates (Code, Description, Item, Rate) VALUES ('"_s + code + u"', 'Mixer', True, 99)"_s);
    }
    static QStringList copies()
    {
        return rows(u"SELECT Code, PlantNumber, Branch, PastelCode FROM Item WHERE Code <> '03012997' ORDER BY Code"_s);
    }
};

TEST_F(ItemCopiesTest, CopiesNumberOnAcrossTheWrapWithTheirRowsWritten)
{
    item(u"03012997"_s, u"Serial"_s, u"PL010"_s);
    sql(u"INSERT INTO ItemDetailsVehicle (Code, Tyre, RecurringMaintenanceValue, IsRecurringMaintenance) "
        u"VALUES ('03012997', 'R16', 5000, True)"_s);
    // From 997 five copies take 998, 999, A01, A02 and A03. The plant number follows the sequence
    // of the new code, so PL010 leads to PL998 and not to PL011.
    const ItemCopyRun run = MakeItemCopies(u"03012997"_s, 5);
    EXPECT_EQ(run.Created, 5);
    EXPECT_FALSE(run.Failure);
    EXPECT_EQ(copies(), (QStringList{u"03012998:PL998:44:03012998"_s, u"03012999:PL999:44:03012999"_s,
                                     u"03012A01:PLA01:44:03012A01"_s, u"03012A02:PLA02:44:03012A02"_s,
                                     u"03012A03:PLA03:44:03012A03"_s}));
    EXPECT_EQ(rows(u"SELECT Rate, Item, PhysicalQty, PastelCode FROM Rates WHERE Code = '03012A01'"_s),
              QStringList{u"0:True:1:03012A01"_s});
    // The copy starts at 0 km with its next service at 5000, the source's maintenance value. Tyre
    // is carried over.
    EXPECT_EQ(rows(u"SELECT Tyre, CurrentKM, NextServiceKM, IsRecurringMaintenance, Unit FROM ItemDetailsVehicle "
                   u"WHERE Code = '03012999'"_s),
              QStringList{u"R16:0:5000:True:Days"_s});
}

TEST_F(ItemCopiesTest, NonSerialCopiesAndATakenChargeCode)
{
    item(u"03012997"_s, u"Non-Serial"_s, u"NS"_s);
    // 998 is only a charge code, still taken.
    sql(u"INSERT INTO Rates (Code, Description, Item) VALUES ('03012998', 'Charge', False)"_s);
    const ItemCopyRun run = MakeItemCopies(u"03012997"_s, 1);
    EXPECT_EQ(run.Created, 1);
    // Passing over 998 costs no copy: one was asked for and one was made, at 999. A non-serial
    // copy gets the words Non Serial as its plant number in place of the source's NS.
    EXPECT_EQ(copies(), QStringList{u"03012999:Non Serial:44:03012999"_s});
    EXPECT_EQ(MakeItemCopies(u"03012997"_s, 0).Created, 0);
}

TEST_F(ItemCopiesTest, AnUnreadableSequenceStopsTheRunWithItsErrorLogRow)
{
    item(u"03012A1X"_s, u"Serial"_s, u"PL"_s);
    // A1X has no successor, so the run ends before its first copy and returns the failure instead
    // of throwing.
    const ItemCopyRun run = MakeItemCopies(u"03012A1X"_s, 3);
    EXPECT_EQ(run.Created, 0);
    ASSERT_TRUE(run.Failure);
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s);
    ReportItemCodeFailure(*run.Failure);
    EXPECT_EQ(rows(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription, "
                   u"FTP FROM ErrorLog"_s),
              QStringList{u"88:03012A1X:Item Code:Unable to create Unique Item Code:SaveItem:frmAddItem:N"_s});
    // Only the source is left, so no half-made copy was stored.
    EXPECT_EQ(count(u"Item"_s), 1);
}

} // namespace
