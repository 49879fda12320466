/*
 * Prepares the shared state that accepting a bulk entry reads, then the objects it changes. SetUp
 * replaces the parameters and the current user and sets the tax rates to zero before it builds the
 * contract and the row, so a test starts from known values. Tests take an entry from issueOf,
 * alter it if needed, and pass it on with the row and the contract.
 */
#pragma once
// A company database with one bulk master item (01005001, 10 on rent, 10 available, 20 in stock,
// 2.50 a day), a daily contract for March 2024 charging every day, and a new bulk row.

#include "contracts/BulkAccept.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/ItemsDatabase.h"

namespace qb::test {

inline DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }

class BulkIssueDatabase : public ItemsDatabase {
protected:
    void SetUp() override
    {
        // The base must run first because the inserts below need its database.
        ItemsDatabase::SetUp();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // With no tax, the expected amounts are plain quantity, days and price.
        for (auto& t : TaxTypes())
            t.TaxPercentage = QStringLiteral("0");
        Parameters()->setIncrementSunday(true);
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        sql(QStringLiteral("INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"));
        CurrentUser() = std::make_shared<clsUser>();
        // Loads by id, so the user row has to be inserted before this.
        CurrentUser()->LoadFromId(7);
        sql(QStringLiteral("INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, "
                           "IsLinkCode, Price1, OnRent, Available, InStock) VALUES ('01005001', 'Scaffold frame', 1, "
                           "5, 'Non-Serial', False, 2.5, 10, 10, 20)"));
        contract = std::make_shared<clsGroupReservation>();
        contract->setClientCode(QStringLiteral("C1"));
        contract->setdateStart(march(1));
        contract->setdateEnd(march(31));
        row = collection.AddNew();
    }

    // The window's boxes for an issue on the 1st.
    static BulkAcceptEntry issueOf(const char* issued)
    {
        BulkAcceptEntry e;
        e.itemCode = QStringLiteral("01005001");
        e.clientCode = QStringLiteral("C1");
        e.groupNum = 40;
        // Nothing has come back yet, so the balance equals the quantity issued.
        e.issuedText = e.balanceText = QString::fromLatin1(issued);
        e.returnedText = e.inProcessText = e.returnText = QStringLiteral("0");
        e.transDate = e.transTime = march(1);
        return e;
    }

    std::shared_ptr<clsGroupReservation> contract;
    collLCHV collection;
    collLCHV::Member row;
};

} // namespace qb::test
