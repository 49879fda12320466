/*
 * Each test starts with a freshly loaded user in the shared CurrentUser(), whose branch and
 * permission are set by hand after loading. Items are stored through clsItem rather than by SQL,
 * while results are read straight from the tables as colon-separated text.
 */
#pragma once
// Items of two branches to count, a signed-in user who may edit items, and readers of what a
// count wrote.

#include "ItemsDatabase.h"
#include "core/clsUser.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"

namespace qb::test {

class ItemCountFixture : public ItemsDatabase {
protected:
    static constexpr std::int32_t Branch = 255;
    static constexpr std::int32_t OtherBranch = 65280;

    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // The table has to be built before its first entry is read for the user's permission
        // below.
        BuildPermissionTable();
        sql(QStringLiteral("INSERT INTO Users (UserId, UserName, FirstName, LastName) VALUES (7, 'ann', 'Ann', 'Lee')"));
        CurrentUser() = std::make_shared<clsUser>();
        // Loading goes by id, so the row must have been inserted first.
        CurrentUser()->LoadFromId(7);
        CurrentUser()->setBranchID(Branch);
        CurrentUser()->setPermission(PermissionTable()[0].Bit);
    }

    // Left as {} it means an item with no stock at all.
    struct Stock {
        double inStock = 0, onRent = 0, available = 0;
    };
    // Available is stored as given and not worked out from the other two, so a test has to pass
    // figures that agree.
    static void addItem(const QString& code, const QString& type, Stock stock, std::int32_t branch = Branch,
                        std::int32_t category = 1, const QString& description = QString())
    {
        clsItem item;
        item.setDescription(description.isEmpty() ? QStringLiteral("Item ") + code : description);
        item.setItemType(type);
        item.setBranch(branch);
        item.setItemCategoryCode(category);
        item.setInStock(Currency::fromDouble(stock.inStock));
        item.setOnRent(Currency::fromDouble(stock.onRent));
        item.setAvailable(Currency::fromDouble(stock.available));
        item.setPlantNumber(QStringLiteral("P-") + code);
        item.Save(code);
    }
    // "ItemCount InStock Available CountDate" of an item.
    static QString itemState(const QString& code)
    {
        // An item that does not exist gives an empty string instead of failing.
        return rows(QStringLiteral("SELECT ItemCount, InStock, Available, CountDate FROM Item WHERE Code = ") +
                    SqlString(code))
            .value(0);
    }
    // Sorted by item, so a test does not depend on the order in which posting wrote the rows.
    static QStringList history()
    {
        return rows(QStringLiteral("SELECT ItemCode, TransDate, QTY, Origin, UserID, Branch, NewInStock FROM ItemHistory "
                                   "ORDER BY ItemCode"));
    }
};

} // namespace qb::test
