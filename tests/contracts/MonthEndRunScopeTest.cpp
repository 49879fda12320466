#include "contracts/MonthEnd/MonthEndRunScope.h"

#include "contracts/InvoiceLines.h"

#include "MonthEndDatabase.h"
#include "contracts/MonthEnd/MonthEndContinuation.h"
#include "contracts/MonthEnd/MonthEndFirstDay.h"
#include "contracts/MonthEnd/MonthEndPrices.h"
#include "items/ItemReadScope.h"
#include "items/ItemWindowRules.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::cur;
using test::day;

// A write behind the program's back: a held read does not see it, a database read does.
void describeBehindTheBack(const QString& code, const QString& description)
{
    ExecuteCompanySql(u"UPDATE Item SET Description = "_s + SqlString(description) + u" WHERE Code = "_s +
                      SqlString(code));
}

QString descriptionOf(const QString& code)
{
    clsItem item;
    item.LoadFromId(code);
    return item.Description();
}

class MonthEndRunScopeTest : public test::MonthEndDatabase {
protected:
    void SetUp() override
    {
        MonthEndDatabase::SetUp();
        sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('DEL', 'Delivery', 50, 1)"_s);
        sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('CLN', 'Cleaning', 20, 1)"_s);
        sql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty, IsRecurring) VALUES ('TRL1', 'DEL', 2, True)"_s);
    }
};

TEST_F(MonthEndRunScopeTest, InsideAScopeAnItemIsReadOnceAndItsOwnSaveIsSeen)
{
    {
        const ItemReadScope scope;
        EXPECT_EQ(descriptionOf(u"TRL1"_s), u"Item TRL1"_s);
        describeBehindTheBack(u"TRL1"_s, u"Changed elsewhere"_s);
        // Held: the second load sent no statement (it would have read the change).
        EXPECT_EQ(descriptionOf(u"TRL1"_s), u"Item TRL1"_s);

        // The item's own save, under the code in another case, is seen by every later load.
        clsItem item;
        item.LoadFromId(u"trl1"_s);
        item.setDescription(u"Saved trailer"_s);
        item.Save(u"TRL1"_s);
        EXPECT_EQ(descriptionOf(u"TRL1"_s), u"Saved trailer"_s);
        describeBehindTheBack(u"TRL1"_s, u"Changed after the save"_s);
        EXPECT_EQ(descriptionOf(u"trl1"_s), u"Changed after the save"_s);

        // A code held as having no row does not hide the item saved under it.
        clsItem missing;
        missing.LoadFromId(u"NEW1"_s);
        EXPECT_EQ(missing.Description(), QString());
        clsItem made;
        made.setDescription(u"New trailer"_s);
        made.Save(u"NEW1"_s);
        EXPECT_EQ(descriptionOf(u"NEW1"_s), u"New trailer"_s);
    }
    // Outside a scope every read goes to the database.
    describeBehindTheBack(u"ZGR01"_s, u"First"_s);
    EXPECT_EQ(descriptionOf(u"ZGR01"_s), u"First"_s);
    describeBehindTheBack(u"ZGR01"_s, u"Second"_s);
    EXPECT_EQ(descriptionOf(u"ZGR01"_s), u"Second"_s);
}

TEST_F(MonthEndRunScopeTest, WhatACallerChangesOnAHeldCopyNeverReachesTheNextOne)
{
    sql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, NextServiceKM) VALUES ('TRL1', 10, 100)"_s);
    const ItemReadScope scope;

    clsItem first;
    first.LoadFromId(u"TRL1"_s);
    first.setDescription(u"Caller's own"_s);
    first.setPrice(2, cur(1));
    clsItem second;
    second.LoadFromId(u"TRL1"_s);
    EXPECT_EQ(second.Description(), u"Item TRL1"_s);
    EXPECT_EQ(second.Price(2), cur(450));

    clsItemDetailsVehicle a;
    a.setCode(u"TRL1"_s);
    a.setCurrentKM(cur(99));
    clsItemDetailsVehicle b;
    b.setCode(u"TRL1"_s);
    EXPECT_FALSE(b.isNew());
    EXPECT_EQ(b.CurrentKM(), cur(10));

    std::vector<RecurringFixedCharge> charges = RecurringFixedCharges(u"TRL1"_s);
    ASSERT_EQ(charges.size(), 1u);
    charges[0].charge->setDescription(u"Caller's own"_s);
    const std::vector<RecurringFixedCharge> again = RecurringFixedCharges(u"TRL1"_s);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].charge->Description(), u"Delivery"_s);
    EXPECT_EQ(again[0].qty, cur(2));
    EXPECT_EQ(again[0].rate, cur(50));
}

TEST_F(MonthEndRunScopeTest, DetailsAndFixedChargesAreReadOnceUntilTheirOwnWritesForgetThem)
{
    sql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, NextServiceKM) VALUES ('TRL1', 10, 100)"_s);
    const ItemReadScope scope;
    const auto km = [] {
        clsItemDetailsVehicle d;
        d.setCode(u"TRL1"_s);
        return d.CurrentKM();
    };
    const auto chargeCodes = [] {
        QStringList out;
        for (const RecurringFixedCharge& c : RecurringFixedCharges(u"TRL1"_s))
            out << c.rateCode;
        return out;
    };
    EXPECT_EQ(km(), cur(10));
    EXPECT_EQ(chargeCodes(), QStringList{u"DEL"_s});
    sql(u"UPDATE ItemDetailsVehicle SET CurrentKM = 20"_s);
    sql(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty, IsRecurring) VALUES ('TRL1', 'CLN', 1, True)"_s);
    EXPECT_EQ(km(), cur(10));
    EXPECT_EQ(chargeCodes(), QStringList{u"DEL"_s});

    clsItemDetailsVehicle d;
    d.setCode(u"TRL1"_s);
    d.setCurrentKM(cur(30));
    d.Save(u"TRL1"_s);
    EXPECT_EQ(km(), cur(30));
    // Forgotten for the rest of the scope: a later change is read too.
    sql(u"UPDATE ItemDetailsVehicle SET CurrentKM = 40"_s);
    EXPECT_EQ(km(), cur(40));
    EXPECT_EQ(chargeCodes(), (QStringList{u"DEL"_s, u"CLN"_s}));

    // The item window's save of the fixed charges forgets them for another item too.
    EXPECT_TRUE(RecurringFixedCharges(u"BLK1"_s).empty());
    SaveItemFixedCosts(u"BLK1"_s, {{u"CLN"_s, u"Cleaning"_s, u"3"_s, true}});
    ASSERT_EQ(RecurringFixedCharges(u"BLK1"_s).size(), 1u);
}

// The continuation of two contracts on one trailer in one run: the second reads the reading the
// first wrote, not the one held before it, and each new contract takes the fixed charge once.
TEST_F(MonthEndRunScopeTest, ARunOverTwoContractsOfOneTrailerAdvancesItsReadingTwice)
{
    sql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, NextServiceKM, RecurringMaintenanceValue, "
        u"IsRecurringMaintenance) VALUES ('TRL1', 10, 12, 30, True)"_s);
    std::vector<std::int32_t> contracts;
    for (int k = 0; k < 2; ++k) {
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(2000 + 10 * k, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
        line(2001 + 10 * k, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), 1, 100);
        contracts.push_back(c);
    }
    MonthEndState state;
    state.PeriodDate = state.PeriodEndDate = day(2024, 3, 31);
    {
        const MonthEndRunScope run;
        EXPECT_TRUE(ContinueReservation(state, *booking(2000)));
        EXPECT_TRUE(ContinueReservation(state, *booking(2010)));
    }
    EXPECT_EQ(rows(u"SELECT CurrentKM, NextServiceKM, Item.MaintenanceDue FROM ItemDetailsVehicle, Item "_s
                   u"WHERE Item.Code = 'TRL1' AND ItemDetailsVehicle.Code = 'TRL1'"_s),
              QStringList{u"12:42:True"_s});
    const QString old = SqlNumber(contracts[0]) + u", "_s + SqlNumber(contracts[1]);
    EXPECT_EQ(rows(u"SELECT Rate, Qty FROM GroupAdditionalCosts WHERE GroupNum NOT IN ("_s + old + u")"_s),
              (QStringList{u"DEL:2"_s, u"DEL:2"_s}));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE GroupNum IN ("_s + old + u")"_s).toInt32(), 0);
}

TEST_F(MonthEndRunScopeTest, AnInvoiceLinesChargeAndCostCodeAreReadOnceUntilTheItemIsWritten)
{
    sql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('TRL1', 'Trailer hire', 300, 1)"_s);
    sql(u"UPDATE Item SET PastelCostCode = 'CC1' WHERE Code = 'TRL1'"_s);
    const auto changeBehindTheBack = [](const QString& description, const QString& costCode) {
        sql(u"UPDATE Rates SET Description = "_s + SqlString(description) + u" WHERE Code = 'TRL1'"_s);
        sql(u"UPDATE Item SET PastelCostCode = "_s + SqlString(costCode) + u" WHERE Code = 'TRL1'"_s);
    };
    {
        const ItemReadScope scope;
        const std::shared_ptr<clsRate> first = InvoiceLineCharge(u"TRL1"_s);
        EXPECT_EQ(first->Description(), u"Trailer hire"_s);
        EXPECT_EQ(InvoiceLineCostCode(u"TRL1"_s), u"CC1"_s);
        changeBehindTheBack(u"Changed elsewhere"_s, u"CC2"_s);
        // Held, under the code in any case; each caller its own record.
        first->setDescription(u"Caller's own"_s);
        EXPECT_EQ(InvoiceLineCharge(u"trl1"_s)->Description(), u"Trailer hire"_s);
        EXPECT_EQ(InvoiceLineCostCode(u"TRL1"_s), u"CC1"_s);
        // A code without a charge is held as that too.
        EXPECT_EQ(InvoiceLineCharge(u"NONE"_s)->Code(), QString());

        // The item's own save forgets both.
        clsItem item;
        item.LoadFromId(u"TRL1"_s);
        item.Save(u"TRL1"_s);
        changeBehindTheBack(u"After the save"_s, u"CC3"_s);
        EXPECT_EQ(InvoiceLineCharge(u"TRL1"_s)->Description(), u"After the save"_s);
        EXPECT_EQ(InvoiceLineCostCode(u"TRL1"_s), u"CC3"_s);
    }
    changeBehindTheBack(u"Outside"_s, u"CC4"_s);
    EXPECT_EQ(InvoiceLineCharge(u"TRL1"_s)->Description(), u"Outside"_s);
    EXPECT_EQ(InvoiceLineCostCode(u"TRL1"_s), u"CC4"_s);
}

} // namespace
} // namespace qb
