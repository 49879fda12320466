/*
 * Takes the vehicle details record through both of its saves against the fixture's fresh database:
 * an insert when its code had no row, and an update when it had one. Setting the code is what
 * loads the record and settles which of the two comes next, so it has to come before the other
 * setters and before Save.
 */
#include "items/clsItemDetailsVehicle.h"

#include "ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using ItemDetailsVehicleTest = test::ItemsDatabase;

DateTime today() { return DateTime::fromDate(clock::today()); }

TEST_F(ItemDetailsVehicleTest, ACodeWithoutARowGivesNewDetailsThatTheNextSaveInserts)
{
    clsItemDetailsVehicle details;
    details.setCode(u"V1"_s);
    EXPECT_TRUE(details.isNew());
    EXPECT_EQ(details.License(), today());
    EXPECT_EQ(details.DateSold(), today());
    EXPECT_EQ(details.FirstMaintenanceDate(), today());

    details.setTyre(u"O'Neill 15\""_s);
    details.setUnit(u"Days"_s);
    details.setWeight(Currency::fromDouble(1250.75));
    details.setIsRecurringMaintenance(true);
    details.setDateSold(DateTime::fromDate(QDate(2023, 11, 2)));
    details.Save(u"V1"_s);
    EXPECT_FALSE(details.isNew());

    clsItemDetailsVehicle loaded;
    // The lower-case code still finds the row saved as V1, so the lookup ignores case.
    loaded.setCode(u"v1"_s);
    EXPECT_FALSE(loaded.isNew());
    EXPECT_EQ(loaded.Tyre(), u"O'Neill 15\""_s);
    EXPECT_EQ(loaded.Unit(), u"Days"_s);
    EXPECT_EQ(loaded.Weight(), Currency::fromDouble(1250.75));
    EXPECT_TRUE(loaded.IsRecurringMaintenance());
    EXPECT_EQ(loaded.DateSold(), DateTime::fromDate(QDate(2023, 11, 2)));
    // Read natively, since this is the stored number behind True, which is -1 and not 1.
    EXPECT_EQ(stored(u"SELECT IsRecurringMaintenance FROM ItemDetailsVehicle"_s).toInt32(), -1);
}

TEST_F(ItemDetailsVehicleTest, StoredDetailsUpdateTheirRowAndANullDateLoadsAsToday)
{
    sql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, License) VALUES ('V2', 100, Null)"_s);
    clsItemDetailsVehicle details;
    details.setCode(u"V2"_s);
    EXPECT_EQ(details.License(), today());
    details.setCurrentKM(Currency::fromInt(250));
    details.Save(QString());   // keeps its own code
    EXPECT_EQ(details.Code(), u"V2"_s);
    EXPECT_EQ(rows(u"SELECT Code, CurrentKM FROM ItemDetailsVehicle"_s), QStringList{u"V2:250"_s});
    // The Null was loaded as today, and the update writes the loaded value back, so the column no
    // longer holds Null.
    EXPECT_EQ(value(u"SELECT License FROM ItemDetailsVehicle"_s).toDate(), today());

    // A code that has no row is not updated silently.
    EXPECT_THROW(details.Save(u"V9"_s), Error);
    EXPECT_EQ(count(u"ItemDetailsVehicle"_s), 1);
}

} // namespace
} // namespace qb
