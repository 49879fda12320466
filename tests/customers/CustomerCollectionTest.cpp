/*
 * Tests the customer collection against its own CustomerMaster table and, for its Pastel twin,
 * against a faked accounting package. The fixture opens a fresh company database, empties the
 * customer table and installs factories that hand out the two fakes. Both fakes write to the
 * fixture's one log, so a test can tell whether the package was asked and in what order. The link
 * switches are global: the twin picks its source when it is created, while a customer's balance
 * looks at the link at the time of the call.
 */
#include "customers/collCustomers.h"
#include "customers/collCustomersPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/OwnCollection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The package's customers as a fake: records what it was told; an index naming no customer gives none.
class FakePackageCustomers : public ledgerlink::Customers {
public:
    // The log belongs to the fixture and only its pointer is kept, so the fake must not outlive
    // the running test.
    explicit FakePackageCustomers(QStringList* log) : m_log(log) {}
    void SetDataPath(const QString& path) override { *m_log << u"path "_s + path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>& info) override
    {
        *m_log << u"xero "_s + (info ? info->XeroTenantID : u"none"_s);
    }
    void Add(std::shared_ptr<ICustomer> c) override { m_items.add(std::move(c)); }
    void Clear() override { m_items.clear(); }
    std::shared_ptr<ICustomer> GetCustomer(const QString& code) const override { return m_items.find(code); }
    void LoadAllCustomers() override
    {
        *m_log << u"load"_s;
        // No test puts PKG1 in the own table, so meeting this code proves that the list came from
        // the package.
        ListedCustomer::Fields f;
        f.Id = u"PKG1"_s;
        m_items.add(std::make_shared<ListedCustomer>(f));
    }
    void LoadNewCustomers() override { *m_log << u"load new"_s; }
    void Remove(const Variant& index) override { m_items.remove(index); }
    void SortById(bool descending) override { *m_log << u"by id "_s + (descending ? u"desc"_s : u"asc"_s); }
    void SortByDescription(bool descending) override
    {
        *m_log << u"by description "_s + (descending ? u"desc"_s : u"asc"_s);
    }
    std::int32_t Count() const override { return m_items.count(); }
    std::shared_ptr<ICustomer> Item(const Variant& index) const override
    {
        // Positions count from 1. With PKG1 as the one customer held, 1 gives it and 2 gives null,
        // where the own collection raises an error.
        const std::int32_t i = index.toInt32();
        return i >= 1 && i <= m_items.count() ? m_items.item(index) : nullptr;
    }
    std::vector<std::shared_ptr<ICustomer>> NewEnum() const override { return m_items.items(); }

private:
    QStringList* m_log;
    OwnCollectionItems<ICustomer> m_items;
};

// The package's customer of one code, with its balances.
class FakePackageCustomer : public ledgerlink::Customer {
public:
    explicit FakePackageCustomer(QStringList* log) : m_log(log) {}
    void SetDataPath(const QString& path) override { *m_log << u"customer path "_s + path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>& info) override
    {
        *m_log << u"customer xero "_s + (info ? info->XeroTenantID : u"none"_s);
    }
    // The code decides both balances below. This call is not logged, so the expected logs hold
    // just the path and Xero lines.
    void LoadFromID(const QString& code) override { m_code = code; }
    QString Number() const override { return m_code; }
    QString Description() const override { return QString(); }
    QString Address(std::int16_t) const override { return QString(); }
    // The own table holds no such amount, so a balance of 150 can only have come from here.
    Currency CurrentBalance() const override { return m_code == u"C02"_s ? Currency::fromInt(150) : Currency(); }
    Currency BalancePerPeriod(const DateTime& date) const override
    {
        // The month serves as the amount: 30 April gives 4, which shows that the asked date
        // reached the package.
        return m_code == u"C02"_s ? Currency::fromInt(date.date().month()) : Currency();
    }

private:
    QStringList* m_log;
    QString m_code;
};

// Owns the log that the fakes write to and puts the global link state in place before each test
// creates its collections.
class CustomerCollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The fresh database may bring customers of its own; the tests count rows exactly and need
        // the table empty.
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        ledgerlink::Factory f;
        // Both makers capture this fixture, which is why TearDown has to replace the factory
        // before the fixture goes away.
        f.customers = [this] { return std::make_unique<FakePackageCustomers>(&log); };
        f.customer = [this] { return std::make_unique<FakePackageCustomer>(&log); };
        ledgerlink::setFactory(f);
        // A workstation linked to Xero.
        TPInterfaceType() = 1;
        PastelPath() = u"/data/pastel/ACME"_s;
        XeroInterface() = true;
        ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
        ActiveXeroInfo()->XeroTenantID = u"tenant-7"_s;
    }
    void TearDown() override
    {
        // These switches are global, so a link left on would change what later tests in the same
        // process read.
        TPInterfaceType() = 0;
        XeroInterface() = false;
        ActiveXeroInfo().reset();
        PastelPath().clear();
        ledgerlink::setFactory({});
    }
    static void addRow(const QString& code, const QString& name, const QString& category = {})
    {
        // Adds an inactive customer with the same fixed texts each time, so only the code, name
        // and category differ. An empty category is stored as NULL, not as empty text.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category, Address1, DAddress2, "
                          u"Telephone, Fax, CellPhone, Email, ExemptRef, UserDefined5, IsInactive) "
                          u"VALUES (?, ?, ?, 'Main Road', 'Yard 2', '021 1', '021 2', '082', 'a@b.c', 'EX9', 'U5', True)"_s,
                          QList<Variant>{Variant(code), Variant(name), category.isEmpty() ? Variant::null() : Variant(category)});
    }
    static QStringList ids(const collCustomers& c)
    {
        // Walks positions 1 to Count through Item, so comparing the result checks the order as
        // well as the content.
        QStringList out;
        for (std::int32_t i = 1; i <= c.Count(); ++i)
            out << c.Item(Variant(i))->Id();
        return out;
    }

    QStringList log;
};

TEST_F(CustomerCollectionTest, ReadsTheOwnTableEvenOnALinkedWorkstation)
{
    // The rows go in as C02, C01, C03, so the sorted list expected after loading cannot be the
    // insertion order by luck.
    addRow(u"C02"_s, u"acme"_s, u"3"_s);
    addRow(u"C01"_s, u"Zeta"_s);
    addRow(u"C03"_s, u"Beta"_s, u"none"_s);
    collCustomers c;
    // Creating the collection reads nothing yet; the rows arrive with LoadAllCustomers.
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.GetCustomer(u"C01"_s), nullptr);

    c.LoadAllCustomers();
    // The link is on in this fixture, yet an empty log shows that loading asked the package for
    // nothing.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(ids(c), (QStringList{u"C01"_s, u"C02"_s, u"C03"_s}));
    const auto acme = c.GetCustomer(u"C02"_s);
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->Description(), u"acme"_s);
    EXPECT_EQ(acme->Category(), 3);
    // The column holds the text "none", which is no number and reads as category 0, while "3"
    // above reads as 3.
    EXPECT_EQ(c.GetCustomer(u"C03"_s)->Category(), 0);
    EXPECT_EQ(acme->Address(1), u"Main Road"_s);
    EXPECT_EQ(acme->DeliveryAddress(2), u"Yard 2"_s);
    EXPECT_EQ(acme->Telephone(), u"021 1"_s);
    EXPECT_EQ(acme->Fax(), u"021 2"_s);
    EXPECT_EQ(acme->Mobile(), u"082"_s);
    EXPECT_EQ(acme->Email(), u"a@b.c"_s);
    EXPECT_EQ(acme->TaxCode(), u"EX9"_s);
    EXPECT_EQ(acme->UserDefined(5), u"U5"_s);
    // User fields count from 1, so 0 is refused with an error and does not give an empty text.
    EXPECT_THROW(acme->UserDefined(0), Error);
    EXPECT_EQ(c.GetCustomer(u"C09"_s), nullptr);
    // Item takes a code as well as a position.
    EXPECT_EQ(c.Item(Variant(u"C03"_s))->Description(), u"Beta"_s);

    c.SortByDescription();
    // The names are acme, Beta and Zeta. A case-sensitive sort would put acme last and give C03,
    // C01, C02.
    EXPECT_EQ(ids(c), (QStringList{u"C02"_s, u"C03"_s, u"C01"_s}));  // letter case ignored
    c.SortById();
    EXPECT_EQ(ids(c), (QStringList{u"C01"_s, u"C02"_s, u"C03"_s}));

    // Three ways to miss: below the first position, one past the three customers, and a code
    // nobody has. Each must raise the same error, unlike GetCustomer, which gives null for an
    // unknown code.
    for (const Variant& index : {Variant(std::int32_t{0}), Variant(std::int32_t{4}), Variant(u"C09"_s)}) {
        try {
            c.Item(index);
            ADD_FAILURE() << "no error for " << index.toString().toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
        }
    }
}

// The collection loads from the own table, but its customers fetch their balances through the
// factory's package customer while the link is on.
TEST_F(CustomerCollectionTest, BalancesComeFromThePackageCustomerWhileLinked)
{
    addRow(u"C02"_s, u"acme"_s);
    collCustomers c;
    c.LoadAllCustomers();
    const auto acme = c.GetCustomer(u"C02"_s);
    ASSERT_NE(acme, nullptr);
    EXPECT_EQ(acme->CurrentBalance(), Currency::fromInt(150));
    // The path comes before the Xero context. The log holds these two lines alone, so loading the
    // collection and finding the customer had not touched the package.
    EXPECT_EQ(log, (QStringList{u"customer path /data/pastel/ACME"_s, u"customer xero tenant-7"_s}));
    EXPECT_EQ(acme->BalancePerPeriod(DateTime::fromDate(QDate(2024, 4, 30))), Currency::fromInt(4));

    // Off the link: the own documents' balance, and none by period.
    TPInterfaceType() = 0;
    // Emptied so that the check at the end sees only calls made after the link was switched off.
    // The same customer object is used on purpose: it must notice the change without being loaded
    // again.
    log.clear();
    EXPECT_EQ(acme->CurrentBalance(), Currency());
    EXPECT_EQ(acme->BalancePerPeriod(DateTime::fromDate(QDate(2024, 4, 30))), Currency());
    EXPECT_TRUE(log.isEmpty());
}

// Covers a second collection sharing a customer, and a later load that must not overwrite edits in
// memory.
TEST_F(CustomerCollectionTest, AddRemoveAndLoadNewKeepWhatIsHeld)
{
    addRow(u"C01"_s, u"One"_s);
    collCustomers chosen;
    collCustomers all;
    all.LoadAllCustomers();
    const auto one = all.Item(Variant(std::int32_t{1}));
    chosen.Add(one);
    // Compares the pointers: Add keeps the same object, not a copy, so a change made through one
    // collection shows in the other.
    EXPECT_EQ(chosen.GetCustomer(u"C01"_s), one);

    // Changed in memory and not saved, so the table still says "One". A load that read C01 again
    // would bring that name back.
    one->setDescription(u"Changed here"_s);
    addRow(u"C02"_s, u"Two"_s);
    all.LoadNewCustomers();
    EXPECT_EQ(ids(all), (QStringList{u"C01"_s, u"C02"_s}));
    EXPECT_EQ(all.GetCustomer(u"C01"_s)->Description(), u"Changed here"_s);

    all.Remove(Variant(u"C01"_s));
    EXPECT_EQ(ids(all), QStringList{u"C02"_s});
    all.Clear();
    EXPECT_EQ(all.Count(), 0);
}

// Save must write the changed texts without disturbing columns that the customer object does not
// hold or could not read.
TEST_F(CustomerCollectionTest, SaveWritesTheTextsAndKeepsTheOtherColumns)
{
    // The category "x" is no number, so the loaded customer has no category to write back. Save
    // must leave the text alone instead of replacing it with 0.
    addRow(u"C01"_s, u"One"_s, u"x"_s);
    collCustomers c;
    c.LoadAllCustomers();
    const auto one = c.GetCustomer(u"C01"_s);
    one->setEmail(u"new@b.c"_s);
    one->setAddress(5, u"Line 5"_s);
    one->Save();

    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Email, Address5, Category, IsInactive, Address1 FROM CustomerMaster"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(0).value().toString().trimmed(), u"new@b.c"_s);
    EXPECT_EQ(rs->field(1).value().toString().trimmed(), u"Line 5"_s);
    EXPECT_EQ(rs->field(2).value().toString().trimmed(), u"x"_s);  // an unset category is not rewritten
    // addRow stored the row as inactive, so this shows that saving did not reset the flag.
    EXPECT_TRUE(rs->field(3).value().toBool());
    EXPECT_EQ(rs->field(4).value().toString().trimmed(), u"Main Road"_s);
    rs->close();

    one->setCategory(4);
    one->Save();
    // Category 4 was saved, then set to 0 in memory only. Getting 4 back proves both that Save
    // wrote it and that Refresh reads the row again.
    one->setCategory(0);
    one->Refresh();
    EXPECT_EQ(one->Category(), 4);
}

TEST_F(CustomerCollectionTest, PastelTwinReadsThePackageWithTheXeroContextSetFirst)
{
    // This own row must stay unseen while linked: the twin then counts one customer, PKG1, and not
    // C01.
    addRow(u"C01"_s, u"Own"_s);
    collCustomersPastel linked;
    linked.LoadAllCustomers();
    linked.SortByDescription();
    linked.SortById();
    // The package needs its path and Xero context before the load. The last two lines also show
    // that both sorts run ascending when no direction is given.
    EXPECT_EQ(log, (QStringList{u"path /data/pastel/ACME"_s, u"xero tenant-7"_s, u"load"_s,
                                u"by description asc"_s, u"by id asc"_s}));
    EXPECT_EQ(linked.Count(), 1);
    EXPECT_EQ(linked.Item(Variant(std::int32_t{1}))->Id(), u"PKG1"_s);
    EXPECT_EQ(linked.Item(Variant(std::int32_t{2})), nullptr);  // the package's answer, passed on

    // Switching the link off affects the collection created next, which reads C01 from the own
    // table; the one created earlier goes on answering from the package.
    TPInterfaceType() = 0;
    collCustomersPastel own;
    own.LoadAllCustomers();
    EXPECT_EQ(own.Item(Variant(std::int32_t{1}))->Id(), u"C01"_s);
    // The choice made at creation stands.
    EXPECT_EQ(linked.GetCustomer(u"PKG1"_s)->Id(), u"PKG1"_s);
}

} // namespace
} // namespace qb
