/*
 * Gives each item test two open databases, the branch's own and the central one, without leftover
 * rows. A test fills either side through the static writers, calls a synchronisation step with the
 * state from capeTown, then compares what the sides hold. The writers take the side as a
 * connection, so one code can be laid down on both with different counts. Default stamp and state
 * belong together: 2 April falls after 1 April 09:00, so an item written without a stamp counts as
 * changed.
 */
#pragma once
// The synchronisation's two files with their items, charges, transfers and price tables emptied,
// and the rows these tests write: items with their counts, flags and stamps on either side.

#include "branches/SyncFixture.h"

namespace qb::test {

class SyncItemsDatabases : public SyncDatabases {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the loop below dereferences both connections.
        SyncDatabases::SetUp();
        for (db::Connection* side : {CompanyConnection().get(), central.get()})
            for (const char* table : {"Item", "Rates", "ItemDetailsVehicle", "ItemFixedAdditionalCosts", "TransferHistory",
                                      "ItemRenumberHistory", "SpecialScheduleItems", "SpecialRatePrices",
                                      "CustomerRatePrices", "CustomerCategoryRatePrices", "Bookings"})
                side->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        OpenSyncDatabase();
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without
        // the sync connection.
        ASSERT_NE(SyncConnection(), nullptr);
    }

    struct ItemRow {
        QString code;
        std::int32_t branch = CapeTown;
        double inStock = 0;
        double onRent = 0;
        bool toSync = false;
        DateTime stamp = DateTime::fromDate(QDate(2024, 4, 2), QTime(8, 0));
        QString description = QStringLiteral("Item");
        QString type = QStringLiteral("Serial");
        QString linkCode;
        bool isLink = false;
        double price = 10;
    };
    // Available is worked out as in stock less on rent, so 10 and 4 store 6. HomeBranch follows
    // Branch, and an empty link code is stored as null.
    static void item(db::Connection& side, const ItemRow& r)
    {
        side.execute(QStringLiteral("INSERT INTO Item (Code, Branch, HomeBranch, InStock, OnRent, Available, ToSyncMaster, "
                                    "ChangeTimeStamp, Description, Type, LinkCode, IsLinkCode, Price1, Disposed) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, False)"),
                     {Variant(r.code), Variant(r.branch), Variant(r.branch), Variant(r.inStock), Variant(r.onRent),
                      Variant(r.inStock - r.onRent), Variant(r.toSync), Variant(r.stamp), Variant(r.description),
                      Variant(r.type), r.linkCode.isEmpty() ? Variant() : Variant(r.linkCode), Variant(r.isLink),
                      Variant(r.price)});
    }
    static void vehicle(db::Connection& side, const QString& code, const QString& tyre)
    {
        side.execute(QStringLiteral("INSERT INTO ItemDetailsVehicle (Code, Tyre) VALUES (?, ?)"), {Variant(code), Variant(tyre)});
    }
    static void cost(db::Connection& side, const QString& code, const QString& rate, std::int32_t qty)
    {
        side.execute(QStringLiteral("INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty) VALUES (?, ?, ?)"),
                     {Variant(code), Variant(rate), Variant(qty)});
    }

    // A run's state for Cape Town, its previous synchronisation at 09:00 on 1 April.
    static SyncRunState capeTown(bool firstSync = false)
    {
        SyncRunState s;
        s.Branch = CapeTown;
        s.Linked = true;
        s.FirstSync = firstSync;
        s.LastSyncStamp = DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0));
        return s;
    }
};

} // namespace qb::test
