#include "XeroStoreFixture.h"

#include "ledgerlink/xero/clsInventoryXero.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

class XeroInventoryTest : public XeroSaveFixture {
protected:
    void SetUp() override
    {
        XeroSaveFixture::SetUp();
        m_item.SetXeroInfo(m_info);
    }

    void addItem(const QString& code, bool sold, const QString& salesDescription)
    {
        m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name, Deleted, IsSold, IsPurchased, "
                         "SalesDescription, PurchaseDescription, SalesUnitPrice, SalesAccountCode, SalesTaxCode, "
                         "PurchaseUnitPrice) VALUES ('T-1', ?, 'Marquee 6 m', False, ?, True, ?, '', 120.5, '200', "
                         "'OUTPUT', 80)"_s,
                         {Variant(code), Variant(sold), Variant(salesDescription)});
    }
    db::RecordsetPtr itemRow() { return m_store->openRecordset(u"SELECT * FROM InventoryItems"_s); }
    QList<std::int32_t> tasks()
    {
        QList<std::int32_t> types;
        const auto rs = m_store->openRecordset(u"SELECT TaskType, itemID FROM XeroTasks ORDER BY taskID"_s);
        for (; !rs->eof(); rs->moveNext())
            types << rs->value(u"TaskType"_s).toInt32() << rs->value(u"itemID"_s).toInt32();
        return types;
    }
    static std::int32_t errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    }
    lib::clsInventoryXero m_item;
};

TEST_F(XeroInventoryTest, EmptySideDescriptionsLoadAsTheNameAndAreSavedSo)
{
    addItem(u"MQ6"_s, true, QString());
    m_item.LoadFromCode(u"MQ6"_s);
    EXPECT_EQ(m_item.Code(), u"MQ6"_s);
    EXPECT_EQ(m_item.XeroSalesDesc, u"Marquee 6 m"_s);
    EXPECT_EQ(m_item.XeroPurchaseDesc, u"Marquee 6 m"_s);
    EXPECT_EQ(m_item.XeroSalesPrice, Currency::fromDouble(120.5));
    EXPECT_FALSE(m_item.Blocked);
    m_item.Save();
    const auto row = itemRow();
    EXPECT_EQ(row->value(u"SalesDescription"_s).toString(), u"Marquee 6 m"_s);
    EXPECT_EQ(row->value(u"PurchaseDescription"_s).toString(), u"Marquee 6 m"_s);
    EXPECT_TRUE(row->value(u"updatePending"_s).toBool());
}

TEST_F(XeroInventoryTest, ASideNotAllowedKeepsItsStoredValues)
{
    addItem(u"MQ6"_s, true, u"Marquee hire"_s);
    m_item.LoadFromCode(u"MQ6"_s);
    m_item.XeroAllowSales = false;
    m_item.XeroSalesDesc = u"changed"_s;
    m_item.XeroSalesPrice = Currency::fromInt(1);
    m_item.XeroSalesAccount = u"999"_s;
    m_item.XeroCostPrice = Currency::fromInt(75);
    m_item.Save();
    const auto row = itemRow();
    EXPECT_FALSE(row->value(u"IsSold"_s).toBool());
    EXPECT_EQ(row->value(u"SalesDescription"_s).toString(), u"Marquee hire"_s);
    EXPECT_DOUBLE_EQ(row->value(u"SalesUnitPrice"_s).toDouble(), 120.5);
    EXPECT_EQ(row->value(u"SalesAccountCode"_s).toString(), u"200"_s);
    EXPECT_EQ(row->value(u"SalesTaxCode"_s).toString(), u"OUTPUT"_s);
    EXPECT_DOUBLE_EQ(row->value(u"PurchaseUnitPrice"_s).toDouble(), 75) << "the purchase side is still written";
}

TEST_F(XeroInventoryTest, NewItemSavedTwiceInsertsThenUpdates)
{
    m_item.setUserDefText(0, u"kept"_s);
    m_item.LoadFromCode(u"NOPE"_s);
    m_item.NewInventory();
    EXPECT_TRUE(m_item.AllowTax);
    EXPECT_EQ(m_item.UserDefText(0), QString());
    m_item.setCode(u"CH1 "_s);
    m_item.setDesc(u"Chair"_s);
    m_item.Save();
    EXPECT_TRUE(m_item.XeroImportPending());
    EXPECT_FALSE(m_item.XeroUpdatePending());
    {
        const auto row = itemRow();
        EXPECT_EQ(row->value(u"Code"_s).toString(), u"CH1 "_s);
        EXPECT_EQ(row->value(u"TenantID"_s).toString(), u"T-1"_s);
        EXPECT_TRUE(row->value(u"IsSold"_s).toBool());
        EXPECT_TRUE(row->value(u"IsPurchased"_s).toBool());
        EXPECT_EQ(row->value(u"SalesDescription"_s).toString(), u"Chair"_s);
        EXPECT_EQ(row->value(u"PurchaseDescription"_s).toString(), u"Chair"_s);
        EXPECT_TRUE(row->value(u"importPending"_s).toBool());
    }
    m_item.Save();
    EXPECT_TRUE(m_item.XeroUpdatePending());
    EXPECT_EQ(count(u"InventoryItems"_s), 1);
    EXPECT_EQ(tasks(), (QList<std::int32_t>{EnumXeroTaskType_ImportInventoryItem, 1,
                                           EnumXeroTaskType_UpdateInventoryItem, 1}));
    EXPECT_EQ(m_starts, 2);
}

TEST_F(XeroInventoryTest, ErrorsOfTheMembers)
{
    lib::clsInventoryXero fresh;
    EXPECT_FALSE(fresh.AllowTax);
    EXPECT_EQ(errorOf([&] { fresh.LoadFromCode(u"MQ6"_s); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { m_item.LoadFromCode(u"NOPE"_s); }), 0);
    EXPECT_EQ(m_item.Code(), QString());
    EXPECT_EQ(errorOf([&] { m_item.Save(); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { m_item.UserDefText(3); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { m_item.setUserDefNum(-1, Currency()); }), err::SubscriptOutOfRange);
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
}

TEST_F(XeroInventoryTest, AFailedTaskLeavesNoItem)
{
    m_store->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON XeroTasks BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    m_item.NewInventory();
    m_item.setCode(u"CH1"_s);
    EXPECT_THROW(m_item.Save(), std::exception);
    EXPECT_EQ(count(u"InventoryItems"_s), 0);
    EXPECT_FALSE(m_item.XeroImportPending());
    EXPECT_EQ(m_starts, 0);

    m_store->executeNative(u"DROP TRIGGER refuse"_s);
    m_store->executeNative(u"CREATE TRIGGER drop_item BEFORE INSERT ON InventoryItems BEGIN SELECT RAISE(IGNORE); END"_s);
    EXPECT_EQ(errorOf([&] { m_item.Save(); }), 23401);
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    EXPECT_EQ(m_starts, 0);
}

} // namespace qb::ledgerlink::test
