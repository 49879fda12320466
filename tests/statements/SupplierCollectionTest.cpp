/*
 * Tests the supplier collection with both of its sources: the program's own SupplierMaster table,
 * and an accounting package reached through a factory, here replaced by a fake that logs its
 * calls. The source is picked when a collection is made, from the interface kind in a global, and
 * stays with that collection; kind 1 asks the factory, 0 and 2 use the own tables. Kind, path,
 * Xero context and factory must therefore be set before the collection is constructed.
 */
#include "statements/collSuppliers.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/OwnCollection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "statements/OwnSuppliers.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SupplierCollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM SupplierMaster"_s);
        ExecuteCompanySql(u"DELETE FROM SupplierDetails"_s);
    }
    // These settings are global and outlive a test, so a kind of 1 left behind would make the next
    // test's collection look for the package. The factory goes too, because its function refers to
    // a log that was local to the test.
    void TearDown() override
    {
        TPInterfaceType() = 0;
        XeroInterface() = false;
        ActiveXeroInfo().reset();
        PastelPath().clear();
        ledgerlink::setFactory({});
    }
    static void addRow(const QString& code, const QString& name, const QString& phone = {})
    {
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone, Cellphone, Email, Address2) "
                          u"VALUES (?, ?, ?, '082', 'x@y.z', 'Main Road')"_s,
                          QList<Variant>{Variant(code), Variant(name), Variant(phone)});
    }
    // Positions run from 1 to Count(). Item takes a number as a position and a text as a supplier
    // code, hence the Variant.
    static QStringList ids(const collSuppliers& c)
    {
        QStringList out;
        for (std::int32_t i = 1; i <= c.Count(); ++i)
            out << c.Item(Variant(i))->Id();
        return out;
    }
};

TEST_F(SupplierCollectionTest, OwnTablesLoadLookUpAndSortAscending)
{
    // The codes go in out of order, so the first check shows that loading sorts by code. If letter
    // case counted, the lower-case acme would come after Zeta when sorted by description.
    addRow(u"S02"_s, u"acme"_s, u"021 1"_s);
    addRow(u"S01"_s, u"Zeta"_s);
    addRow(u"S03"_s, u"Beta"_s);
    collSuppliers c;
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.GetSupplier(u"S01"_s), nullptr);

    c.LoadAllSuppliers();
    EXPECT_EQ(ids(c), (QStringList{u"S01"_s, u"S02"_s, u"S03"_s}));
    const auto acme = c.GetSupplier(u"S02"_s);
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->Description(), u"acme"_s);
    EXPECT_EQ(acme->Telephone(), u"021 1"_s);
    EXPECT_EQ(acme->Mobile(), u"082"_s);
    EXPECT_EQ(acme->Email(), u"x@y.z"_s);
    EXPECT_EQ(acme->Address(2), u"Main Road"_s);
    EXPECT_EQ(c.GetSupplier(u"S09"_s), nullptr);
    EXPECT_EQ(c.Item(Variant(u"S03"_s))->Description(), u"Beta"_s);

    c.SortByDescription();
    EXPECT_EQ(ids(c), (QStringList{u"S02"_s, u"S03"_s, u"S01"_s}));  // letter case ignored
    c.SortById();
    EXPECT_EQ(ids(c), (QStringList{u"S01"_s, u"S02"_s, u"S03"_s}));

    c.Remove(Variant(u"S02"_s));
    // A number is the place after the earlier removal: S02 is gone, so place 1 is S01 and S03
    // remains.
    c.Remove(Variant(std::int32_t{1}));
    EXPECT_EQ(ids(c), QStringList{u"S03"_s});
    c.Clear();
    EXPECT_EQ(c.Count(), 0);
}

TEST_F(SupplierCollectionTest, OwnTablesRefuseAnIndexNamingNoSupplier)
{
    addRow(u"S01"_s, u"One"_s);
    collSuppliers c;
    c.LoadAllSuppliers();
    // With one supplier held, 0 lies before the first place, 2 behind the last, and S99 is a code
    // that is not there. Item and Remove refuse them alike and leave the collection as it was.
    for (const Variant& index : {Variant(std::int32_t{0}), Variant(std::int32_t{2}), Variant(u"S99"_s)}) {
        SCOPED_TRACE(index.toString().toStdString());
        try {
            c.Item(index);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
        }
        EXPECT_THROW(c.Remove(index), Error);
    }
    EXPECT_EQ(c.Count(), 1);
    EXPECT_THROW(c.Item(Variant()), Error);
}

TEST_F(SupplierCollectionTest, LoadNewAddsOnlySuppliersNotHeld)
{
    addRow(u"S01"_s, u"One"_s);
    collSuppliers c;
    c.LoadAllSuppliers();
    const auto first = c.GetSupplier(u"S01"_s);
    // The change is not saved, so a reload of S01 from its table would bring back One.
    // LoadNewSuppliers must leave the held object itself in place, and the pointer comparison
    // below checks this.
    first->setDescription(u"Changed here"_s);
    addRow(u"S02"_s, u"Two"_s);
    c.LoadNewSuppliers();
    EXPECT_EQ(ids(c), (QStringList{u"S01"_s, u"S02"_s}));
    EXPECT_EQ(c.GetSupplier(u"S01"_s), first);
    EXPECT_EQ(first->Description(), u"Changed here"_s);
}

TEST_F(SupplierCollectionTest, OwnSupplierSaveWritesTheTextsAndKeepsTheOtherColumns)
{
    addRow(u"S01"_s, u"One"_s);
    // ToPastel and LinkedCust are filled by SQL and not touched through the object, so they show
    // whether Save writes over columns that the test has not set.
    ExecuteCompanySql(u"UPDATE SupplierMaster SET ToPastel = True"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust, Type) VALUES ('S01', 'C7', 2)"_s);
    collSuppliers c;
    c.LoadAllSuppliers();
    const auto s = c.GetSupplier(u"S01"_s);
    s->setFax(u"021 9"_s);
    s->setUserDefined(5, u"U5"_s);
    s->Save();
    // Refresh has to discard this text and read the saved 021 9 back.
    s->setFax(u"unsaved"_s);
    s->Refresh();
    EXPECT_EQ(s->Fax(), u"021 9"_s);
    EXPECT_EQ(s->UserDefined(5), u"U5"_s);
    EXPECT_EQ(s->Address(2), u"Main Road"_s);
    EXPECT_THROW(s->Address(6), Error);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT SupplierMaster.ToPastel, SupplierDetails.LinkedCust FROM SupplierMaster, "
                             u"SupplierDetails WHERE SupplierMaster.Number = SupplierDetails.Code"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_TRUE(rs->field(0).value().toBool());
    EXPECT_EQ(rs->field(1).value().toString().trimmed(), u"C7"_s);
    rs->close();
}

// The package's suppliers as a fake: records what it was told, in order.
class FakePackageSuppliers : public ledgerlink::Suppliers {
public:
    // The log is borrowed and must outlive the fake, so it has to be declared before the
    // collection that holds the fake.
    explicit FakePackageSuppliers(QStringList* log) : m_log(log) {}
    void SetDataPath(const QString& path) override { *m_log << u"path "_s + path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>& info) override
    {
        *m_log << u"xero "_s + (info ? info->XeroTenantID : u"none"_s);
    }
    void Add(std::shared_ptr<ISupplier> s) override { m_items.add(std::move(s)); }
    void Clear() override { m_items.clear(); }
    std::shared_ptr<ISupplier> GetSupplier(const QString& code) const override { return m_items.find(code); }
    void LoadAllSuppliers() override
    {
        *m_log << u"load"_s;
        // One fixed supplier, absent from the own table, tells a load from the package apart from
        // a load of the table.
        ListedSupplier::Fields f;
        f.Id = u"PKG1"_s;
        f.Description = u"Package supplier"_s;
        m_items.add(std::make_shared<ListedSupplier>(f));
    }
    void LoadNewSuppliers() override { *m_log << u"load new"_s; }
    void Remove(const Variant& index) override { m_items.remove(index); }
    void SortById(bool descending) override { *m_log << u"by id "_s + (descending ? u"desc"_s : u"asc"_s); }
    void SortByDescription(bool descending) override
    {
        *m_log << u"by description "_s + (descending ? u"desc"_s : u"asc"_s);
    }
    std::int32_t Count() const override { return m_items.count(); }
    std::shared_ptr<ISupplier> Item(const Variant& index) const override
    {
        // Error 5 differs from the SubscriptOutOfRange that the own tables give, so a test can
        // tell whose error arrives.
        if (index.toInt32() > m_items.count())
            throw Error(5, u"Invalid index"_s);
        return m_items.item(index);
    }
    std::vector<std::shared_ptr<ISupplier>> NewEnum() const override { return m_items.items(); }

private:
    QStringList* m_log;
    OwnCollectionItems<ISupplier> m_items;
};

TEST_F(SupplierCollectionTest, LinkedWorkstationReadsThePackageWithTheXeroContextSetFirst)
{
    addRow(u"S01"_s, u"Own"_s);
    QStringList log;
    ledgerlink::Factory f;
    f.suppliers = [&log] { return std::make_unique<FakePackageSuppliers>(&log); };
    ledgerlink::setFactory(f);
    TPInterfaceType() = 1;
    // Set before the collection exists, since its construction already hands the path to the
    // package, as the log in the next test shows.
    PastelPath() = u"/data/pastel/ACME"_s;
    XeroInterface() = true;
    ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
    ActiveXeroInfo()->XeroTenantID = u"tenant-7"_s;

    collSuppliers c;
    c.LoadAllSuppliers();
    c.SortByDescription();
    c.SortById();
    EXPECT_EQ(log, (QStringList{u"path /data/pastel/ACME"_s, u"xero tenant-7"_s, u"load"_s,
                                u"by description asc"_s, u"by id asc"_s}));
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(c.Item(Variant(std::int32_t{1}))->Id(), u"PKG1"_s);
    EXPECT_EQ(c.GetSupplier(u"S01"_s), nullptr);
    // The package's own error for an index naming no supplier reaches the caller unchanged.
    try {
        c.Item(Variant(std::int32_t{2}));
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST_F(SupplierCollectionTest, TheSourceFollowsTheInterfaceKindWhenMade)
{
    addRow(u"S01"_s, u"Own"_s);
    QStringList log;
    ledgerlink::Factory f;
    f.suppliers = [&log] { return std::make_unique<FakePackageSuppliers>(&log); };
    ledgerlink::setFactory(f);

    TPInterfaceType() = 1;  // Pastel Partner: no Xero context
    collSuppliers linked;
    // Construction alone sends the path, empty here, and no Xero entry follows as XeroInterface is
    // off.
    EXPECT_EQ(log, QStringList{u"path "_s});

    for (std::int32_t kind : {0, 2}) {
        TPInterfaceType() = kind;
        collSuppliers own;
        own.LoadAllSuppliers();
        EXPECT_EQ(own.Count(), 1) << kind;
    }
    // The kind is 2 by now, but this collection was made under 1 and goes on reading the package.
    linked.LoadAllSuppliers();
    EXPECT_EQ(linked.Item(Variant(std::int32_t{1}))->Id(), u"PKG1"_s);

    // Without the accounting link installed, making the collection fails with the link's error.
    ledgerlink::setFactory({});
    TPInterfaceType() = 1;
    try {
        collSuppliers missing;
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), ledgerlink::ComponentMissing);
    }
}

} // namespace
} // namespace qb
