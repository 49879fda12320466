/*
 * Checks how the customer and supplier lists load, page, sort, find and refuse accounts, over
 * record files, SQL tables and a contacts store. For the record files a test builds blank-padded
 * records, has company() write them to a scratch folder and points a list at it with SetDataPath
 * before loading. The registry values EvoInt and XeroInt steer the link, so the fixtures here that
 * depend on them set both before a test creates its lists. The later tests repeat the checks
 * through the interface lists, which hand out ISupplier and ICustomer, and then against the two
 * other stores.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "evolution/EvoAccountCompany.h"
#include "xero/XeroStoreFixture.h"

#include "ledgerlink/Collections.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Switches both other links off, which leaves the record files as the source. Both values are
// written each time, so that a value set by another fixture, such as XeroInt 1, cannot steer these
// tests.
void pastelLink()
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"0"_s);
}

// A company of version 9 (8 with `eight`) whose file holds the records, written in one transaction.
QString company(const QString& name, const QString& file, std::uint16_t length, const std::vector<RecordBytes>& records,
                bool eight = false)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder c(folder, eight ? 8 : 9);
    // The file that marks the version differs: accgaap.dat goes with version 9 and acctrnsn.dat
    // with version 8. It is only touched, as its presence is what counts here.
    Touch(folder, eight ? "acctrnsn.dat" : "accgaap.dat");
    std::vector<std::vector<std::uint8_t>> rows;
    // Each record must already be `length` bytes long, for example 1096 for customers, because the
    // rows are handed on as raw bytes.
    for (const RecordBytes& r : records)
        rows.push_back(r.bytes());
    lib::RecordTransaction writes;
    InsertRecords(c.file(file), length, rows);
    EXPECT_EQ(writes.commit(), lib::btr::Success);
    return folder;
}

// The code starts at byte 2 and the name at byte 8, so a code has room for six characters. The two
// bytes before it stay blank.
RecordBytes customer(const QString& code, const char* name = "Customer")
{
    RecordBytes r(1096, ' ');
    r.text(2, code.toLatin1().constData()).text(8, name);
    return r;
}

// Unlike a customer, a supplier has its code at byte 0, again six bytes wide, with the name right
// after it. The version-8 test passes 1333 for the shorter record.
RecordBytes supplier(const QString& code, std::uint16_t length = 1337)
{
    RecordBytes r(length, ' ');
    r.text(0, code.toLatin1().constData()).text(6, "Supplier");
    return r;
}

// Gives the codes in the list's present order, so one comparison checks both the members and their
// sequence. It takes either list, as both offer NewEnum and members with Number.
std::vector<QString> codes(const auto& collection)
{
    std::vector<QString> out;
    for (const auto& m : collection.NewEnum())
        out.push_back(m->Number());
    return out;
}

class AccountCollections : public ::testing::Test {
protected:
    void SetUp() override { pastelLink(); }
};

// A merged text is stored as its setter stores the address's trimmed text, whether it stands
// trimmed already or has blanks, a tab or a non-breaking space about it.
TEST_F(AccountCollections, DefaultAddressTextsAreStoredTrimmedAndPadded)
{
    const QString folder = company(u"trimmedaddress"_s, u"accmasd.dat"_s, 1096, {customer(u"A1"_s)});
    RecordBytes a(288, ' ');
    // The four 16-byte fields at 14, 30, 46 and 62 each take one case: a leading blank, a trailing
    // tab, a leading non-breaking space (0xA0 in Latin-1) and a text that needs no trimming.
    a.text(0, "A1").text(14, " Ann").text(30, "012\t").byte(46, 0xA0).text(47, "083").text(62, "Fax 1");
    InsertRecords(folder + u"\\accdeliv.dat"_s, 288, {a.bytes()});

    lib::Customers customers;
    customers.SetDataPath(folder);
    customers.LoadAllCustomers();
    const auto c = customers.Item(Variant(u"A1"_s));
    ASSERT_TRUE(c);
    c->setDescription(u"Saved"_s);
    // Saving the customer also writes the address texts merged in at loading, so the raw address
    // record shows how they were stored.
    c->Save();

    lib::clsBtrvAPI file;
    file.OpenConnection(folder + u"\\accdeliv.dat"_s, QString());
    file.GetFirst(0);
    const ByteArray& row = file.Record();
    const auto field = [&](std::size_t at, std::size_t width) {
        // The record's bytes are counted from 1 and the offsets here from 0, so the field at 14
        // begins at index 15.
        return QByteArray(reinterpret_cast<const char*>(row.at(1 + static_cast<std::int32_t>(at))), static_cast<qsizetype>(width));
    };
    EXPECT_EQ(field(14, 16), QByteArray("Ann             "));
    EXPECT_EQ(field(30, 16), QByteArray("012             "));
    EXPECT_EQ(field(46, 16), QByteArray("083             "));
    EXPECT_EQ(field(62, 16), QByteArray("Fax 1           "));
    EXPECT_EQ(field(78, 30), QByteArray(30, ' '));
    file.CloseConnection();
}

TEST_F(AccountCollections, AllCustomersInSeveralBatchesWithTheirDefaultAddresses)
{
    // 117 customers: replies of 58, 58 and 1.
    std::vector<RecordBytes> records{customer(u"A1"_s), customer(u"B1"_s), customer(u"C1"_s)};
    // Three named customers and D000 to D113 make 117, one more than two full batches, so the last
    // account arrives in a reply of its own.
    for (int i = 0; i < 114; ++i)
        records.push_back(customer(u"D%1"_s.arg(i, 3, 10, QChar(u'0'))));
    const QString folder = company(u"customers117"_s, u"accmasd.dat"_s, 1096, records);
    const auto address = [](const char* number, const char* contact) {
        RecordBytes r(288, ' ');
        r.text(0, number).text(14, contact).text(78, "Line one");
        return r;
    };
    std::vector<std::vector<std::uint8_t>> rows;
    // The two files deliberately do not match: A0 has an address but no customer, and B1 is a
    // customer without an address. The merge must pass over the first and still give C1 its own
    // address after the gap.
    for (const RecordBytes& r : {address("A0", "Nobody"), address("A1", "Ann"), address("C1", "Carol")})
        rows.push_back(r.bytes());
    InsertRecords(folder + u"\\accdeliv.dat"_s, 288, rows);

    lib::Customers customers;
    EXPECT_EQ(customers.SetDataPath(folder), 0);
    // A second full load must replace the members; if it added to them, the count would be 234 or
    // a key would collide.
    for (int run = 0; run < 2; ++run) {
        customers.LoadAllCustomers();
        ASSERT_EQ(customers.Count(), 117) << "every run gives the same";
    }
    // The stored code is A1, so finding it by a1 shows that keys are compared without regard to
    // case.
    EXPECT_EQ(customers.Item(Variant(u"a1"_s))->Contact(), u"Ann"_s);
    EXPECT_EQ(customers.Item(Variant(u"A1"_s))->DeliveryAddress(1), u"Line one"_s);
    EXPECT_EQ(customers.Item(Variant(u"B1"_s))->Contact(), QString()) << "keeps its own";
    EXPECT_EQ(customers.Item(Variant(u"C1"_s))->Contact(), u"Carol"_s);
    // A number is a position counted from 1: A1, B1 and C1 take 1 to 3, D000 is 4 and so D113 is
    // 117.
    EXPECT_EQ(customers.Item(Variant(std::int32_t{117}))->Number(), u"D113"_s);

    // The new load adds nothing after a full one, and one account once it is there.
    customers.LoadNewCustomers();
    EXPECT_EQ(customers.Count(), 117);
    // E1 sorts after D113, the last code loaded, so the next load finds it behind the old end and
    // appends it.
    InsertRecords(folder + u"\\accmasd.dat"_s, 1096, {customer(u"E1"_s).bytes()});
    customers.LoadNewCustomers();
    EXPECT_EQ(customers.Count(), 118);
    EXPECT_EQ(codes(customers).back(), u"E1"_s);

    // A folder this test puts no customer file in leaves the list empty instead of raising an
    // error.
    lib::Customers none;
    none.SetDataPath(qb::test::scratchFolder() + u"/nocustomers"_s);
    none.LoadAllCustomers();
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(AccountCollections, SupplierPagesFiltersAndTheirEnd)
{
    std::vector<RecordBytes> records;
    // The letter changes every ten, so i = 57 gives F7 and the codes run from A0 to M9 in key
    // order.
    for (int i = 0; i < 130; ++i)
        records.push_back(supplier(QChar(u'A' + i / 10) + u"%1"_s.arg(i % 10)));
    const QString folder = company(u"suppliers130"_s, u"accmasc.dat"_s, 1337, records);
    lib::Suppliers suppliers;
    suppliers.SetDataPath(folder);
    // The second argument says whether a run starts (true) or goes on (false). Going on needs the
    // place a started run has left behind, so without one the call raises an error.
    EXPECT_EQ(errorOf([&] { suppliers.LoadSuppliersPaged(50, false, QString(), 0); }), err::ObjectNotSet)
        << "no run begun";
    std::vector<std::int32_t> pages;
    // Each page replaces the one before, so the counts are page sizes and not running totals: 130
    // gives 50, 50, 30 and then an empty page that marks the end.
    suppliers.LoadSuppliersPaged(50, true, QString(), 0);
    pages.push_back(suppliers.Count());
    for (int i = 0; i < 3; ++i) {
        suppliers.LoadSuppliersPaged(50, false, QString(), 0);
        pages.push_back(suppliers.Count());
    }
    EXPECT_EQ(pages, (std::vector<std::int32_t>{50, 50, 30, 0}));
    EXPECT_EQ(codes(suppliers), std::vector<QString>{});
    suppliers.LoadSuppliersPaged(50, true, QString(), 0);
    EXPECT_EQ(codes(suppliers).front(), u"A0"_s) << "a start begins again";

    // The filter sets where the run starts, cut to the key's width.
    suppliers.LoadSuppliersPaged(5, true, u"M"_s, 0);
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"M0"_s, u"M1"_s, u"M2"_s, u"M3"_s, u"M4"_s}));
    // Cut to six characters the filter is M5XXXX, which sorts after M5 padded with blanks and
    // before M6, so the run starts at M6.
    suppliers.LoadSuppliersPaged(2, true, u"M5XXXXXXXX"_s, 0);
    EXPECT_EQ(codes(suppliers).front(), u"M6"_s);
    suppliers.LoadSuppliersPaged(0, true, QString(), 0);
    EXPECT_EQ(suppliers.Count(), 0);

    // A full load brings all 130 whatever page run went before it.
    suppliers.LoadAllSuppliers();
    EXPECT_EQ(suppliers.Count(), 130);
}

TEST_F(AccountCollections, KeysSortsAndMisses)
{
    // The records go in out of order and in mixed case, in a version-8 company with its shorter
    // supplier record.
    const QString folder = company(u"threesuppliers"_s, u"accmasc.dat"_s, 1333,
                                   {supplier(u"b1"_s, 1333), supplier(u"A1"_s, 1333), supplier(u"c1"_s, 1333)}, true);
    lib::Suppliers suppliers;
    suppliers.SetDataPath(folder);
    suppliers.LoadAllSuppliers();
    suppliers.LoadNewSuppliers();
    EXPECT_EQ(suppliers.Count(), 3) << "the version-8 code at 0";

    suppliers.Sort(lib::sbCode, false);
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"A1"_s, u"b1"_s, u"c1"_s}));
    suppliers.Sort(lib::sbCode, true);
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"c1"_s, u"b1"_s, u"A1"_s}));
    // The two lookups differ on a miss: FindId returns null, while Item raises an error, and a
    // different one for an unknown code than for a position past the end.
    EXPECT_EQ(suppliers.FindId(u"a1"_s)->Number(), u"A1"_s);
    EXPECT_EQ(suppliers.FindId(u"ZZ"_s), nullptr);
    EXPECT_EQ(errorOf([&] { suppliers.Item(Variant(u"ZZ"_s)); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { suppliers.Item(Variant(std::int32_t{4})); }), err::SubscriptOutOfRange);
    // Adding a member under a code the list already holds is refused, and the count stays at 3.
    EXPECT_EQ(errorOf([&] { suppliers.Add(suppliers.Item(Variant(std::int32_t{1}))); }), err::DuplicateKey);
    EXPECT_EQ(suppliers.Count(), 3);
    EXPECT_EQ(errorOf([&] { suppliers.Remove(Variant(u"ZZ"_s)); }), err::InvalidProcedureCall);
    // B1 removes the member stored as b1, and the rest keep the descending order of the last sort.
    suppliers.Remove(Variant(u"B1"_s));
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"c1"_s, u"A1"_s}));

    lib::Customers customers;
    // The customer list answers an unknown code with null, where the supplier list raises an
    // error; callers of the two must check differently.
    EXPECT_EQ(customers.Item(Variant(u"ZZ"_s)), nullptr);
    lib::Customers empty;
    empty.Sort(lib::sbDescription, false);
    EXPECT_EQ(empty.Count(), 0);
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// A supplier that implements the interface but is not the library's own class. Only its Id has a
// value; the setters do nothing, as it exists to be refused by Add.
class OtherSupplier : public ISupplier {
public:
    void NewSupplier() override {}
    void Refresh() override {}
    void Save() override {}
    QString Id() const override { return u"X1"_s; }
    void setId(const QString&) override {}
    QString Description() const override { return QString(); }
    void setDescription(const QString&) override {}
    QString Address(std::int16_t) const override { return QString(); }
    void setAddress(std::int16_t, const QString&) override {}
    QString DeliveryAddress(std::int16_t) const override { return QString(); }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString Telephone() const override { return QString(); }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return QString(); }
    void setFax(const QString&) override {}
    QString Mobile() const override { return QString(); }
    void setMobile(const QString&) override {}
    QString Email() const override { return QString(); }
    void setEmail(const QString&) override {}
    QString UserDefined(std::int16_t) const override { return QString(); }
    void setUserDefined(std::int16_t, const QString&) override {}
};

// The customer counterpart of OtherSupplier: it has an Id and otherwise empty or zero values, so a
// refusal can only come from its class.
class OtherCustomer : public ICustomer {
public:
    void NewCustomer() override {}
    void Refresh() override {}
    void Save() override {}
    QString Id() const override { return u"X1"_s; }
    void setId(const QString&) override {}
    QString Description() const override { return QString(); }
    void setDescription(const QString&) override {}
    std::int16_t Category() const override { return 0; }
    void setCategory(std::int16_t) override {}
    QString Address(std::int16_t) const override { return QString(); }
    void setAddress(std::int16_t, const QString&) override {}
    QString DeliveryAddress(std::int16_t) const override { return QString(); }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString Telephone() const override { return QString(); }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return QString(); }
    void setFax(const QString&) override {}
    QString Mobile() const override { return QString(); }
    void setMobile(const QString&) override {}
    QString Email() const override { return QString(); }
    void setEmail(const QString&) override {}
    QString TaxCode() const override { return QString(); }
    void setTaxCode(const QString&) override {}
    QString UserDefined(std::int16_t) const override { return QString(); }
    void setUserDefined(std::int16_t, const QString&) override {}
    Currency CurrentBalance() const override { return Currency(); }
    Currency BalancePerPeriod(const DateTime&) const override { return Currency(); }
};

TEST_F(AccountCollections, TheListInterfacesOfTheProgram)
{
    const QString folder = company(u"interfacesuppliers"_s, u"accmasc.dat"_s, 1337, {supplier(u"S1"_s)});
    lib::CollSuppliers suppliers;
    suppliers.SetDataPath(folder);
    suppliers.LoadAllSuppliers();
    ASSERT_EQ(suppliers.Count(), 1);
    // The interface list keeps the same split on a miss: GetSupplier gives null and Item raises an
    // error.
    EXPECT_EQ(suppliers.GetSupplier(u"s1"_s)->Description(), u"Supplier"_s);
    EXPECT_EQ(suppliers.GetSupplier(u"ZZ"_s), nullptr);
    EXPECT_EQ(errorOf([&] { suppliers.Item(Variant(u"ZZ"_s)); }), err::InvalidProcedureCall);

    auto made = std::make_shared<lib::Supplier>();
    made->SetDataPath(folder);
    made->NewSupplier();
    made->setNumber(u"S2"_s);
    // This pointer leads to the interface but shares ownership with `made`, so the supplier lives
    // as long as either is held. Add has to get from the interface back to the library's own
    // supplier.
    suppliers.Add(std::shared_ptr<ISupplier>(made, &made->AsISupplier()));
    EXPECT_EQ(suppliers.Item(Variant(std::int32_t{2}))->Id(), u"S2"_s);
    EXPECT_EQ(errorOf([&] { suppliers.Add(std::make_shared<OtherSupplier>()); }), err::TypeMismatch);
    // True sorts descending, which brings the added S2 in front of the loaded S1.
    suppliers.SortById(true);
    EXPECT_EQ(suppliers.NewEnum().front()->Id(), u"S2"_s);

    lib::CollCustomers customers;
    EXPECT_EQ(customers.Item(Variant(u"ZZ"_s)), nullptr);
}

TEST_F(AccountCollections, TheCustomerListTakesTheLibrarysOwnCustomers)
{
    const QString folder = company(u"interfacecustomers"_s, u"accmasd.dat"_s, 1096, {customer(u"C1"_s)});
    lib::CollCustomers customers;
    customers.SetDataPath(folder);
    customers.LoadAllCustomers();
    ASSERT_EQ(customers.Count(), 1);

    auto made = std::make_shared<lib::Customer>();
    made->SetDataPath(folder);
    made->NewCustomer();
    made->setNumber(u"C2"_s);
    // A weak pointer watches the customer without keeping it alive. Once `made` is reset and the
    // pointer passed to Add is gone, only the list's own hold can keep it from expiring.
    std::weak_ptr<lib::Customer> held = made;
    customers.Add(std::shared_ptr<ICustomer>(made, &made->AsICustomer()));
    made.reset();
    ASSERT_FALSE(held.expired()) << "the list keeps the customer alive";
    EXPECT_EQ(customers.GetCustomer(u"c2"_s)->Id(), u"C2"_s);
    EXPECT_EQ(customers.Count(), 2);

    EXPECT_EQ(errorOf([&] { customers.Add(std::make_shared<OtherCustomer>()); }), err::TypeMismatch);
    // Null is refused with the same error as a foreign class, and neither refusal nor the
    // duplicate after it changes the count of 2.
    EXPECT_EQ(errorOf([&] { customers.Add(nullptr); }), err::TypeMismatch);
    EXPECT_EQ(errorOf([&] { customers.Add(customers.GetCustomer(u"C1"_s)); }), err::DuplicateKey);
    EXPECT_EQ(customers.Count(), 2);
}

// Runs the lists against the SQL tables Vendor and Client, which the tests fill themselves through
// sql().
class EvoCollections : public EvoAccountCompany {};

TEST_F(EvoCollections, FullLoadsPagesAndTheBranchContext)
{
    // The three rows cover the branch cases used below: AB1 belongs to branch 4, AB2 to 0, which
    // counts as global, and CD1 to branch 5.
    sql(u"INSERT INTO Vendor (DCLink, Account, Name, Vendor_iBranchID, Fax2) VALUES (1, 'AB1', 'Able', 4, '011 1')"_s);
    sql(u"INSERT INTO Vendor (DCLink, Account, Name, Vendor_iBranchID) VALUES (2, 'AB2', 'O''Brien', 0)"_s);
    sql(u"INSERT INTO Vendor (DCLink, Account, Name, Vendor_iBranchID) VALUES (3, 'CD1', 'Cole', 5)"_s);
    lib::Suppliers suppliers;
    for (int run = 0; run < 2; ++run) {
        suppliers.LoadAllSuppliers();
        EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"AB1"_s, u"AB2"_s, u"CD1"_s}));
    }
    // Here the filter limits the result instead of only setting the start: CD1 is left out
    // although the page has room for ten. The last argument picks the field, 0 for the code and 1
    // for the name.
    suppliers.LoadSuppliersPaged(10, true, u"AB"_s, 0);
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"AB1"_s, u"AB2"_s}));
    EXPECT_EQ(suppliers.Item(Variant(u"AB1"_s))->Fax(), u"011 1"_s) << "a light member";
    suppliers.LoadSuppliersPaged(1, true, QString(), 0);
    suppliers.LoadSuppliersPaged(1, false, QString(), 0);
    EXPECT_EQ(codes(suppliers), std::vector<QString>{u"AB2"_s}) << "resumes after the last code";

    // A quote in the filter is a character of the name, never statement text.
    suppliers.LoadSuppliersPaged(10, true, u"O'B"_s, 1);
    EXPECT_EQ(codes(suppliers), std::vector<QString>{u"AB2"_s});
    suppliers.LoadSuppliersPaged(10, true, u"x' OR '1'='1"_s, 1);
    EXPECT_EQ(suppliers.Count(), 0);

    // Branch 4 alone leaves AB1. Global with branch 5 leaves AB2 and CD1, of which the filter AB
    // then lets only AB2 through.
    suppliers.SetEvoBranchContext(lib::EnumEvoBranchFilter::BranchOnly, 4);
    suppliers.LoadAllSuppliers();
    EXPECT_EQ(codes(suppliers), std::vector<QString>{u"AB1"_s});
    suppliers.SetEvoBranchContext(lib::EnumEvoBranchFilter::GlobalAndBranchOnly, 5);
    suppliers.LoadSuppliersPaged(10, true, u"AB"_s, 0);
    EXPECT_EQ(codes(suppliers), std::vector<QString>{u"AB2"_s});
    // Loading new accounts keeps the page and adds what follows its last code, so CD1 joins AB2.
    // AB1 stays out, being of branch 4.
    suppliers.LoadNewSuppliers();
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"AB2"_s, u"CD1"_s}));

    sql(u"INSERT INTO Client (DCLink, Account, Name, On_Hold, iClassID) VALUES (7, 'C1', 'Cust', 1, 3)"_s);
    lib::Customers customers;
    // The minimal load must still carry the hold flag and the class: On_Hold 1 reads as Blocked
    // and iClassID 3 as CategoryEvo.
    customers.LoadAllMinimalEVO();
    ASSERT_EQ(customers.Count(), 1);
    EXPECT_TRUE(customers.Item(Variant(u"C1"_s))->Blocked());
    EXPECT_EQ(customers.Item(Variant(u"C1"_s))->CategoryEvo(), 3);
}

class XeroCollections : public XeroStoreFixture {
protected:
    void SetUp() override
    {
        // The base has to run first, because the contacts are inserted through its m_store.
        XeroStoreFixture::SetUp();
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
        SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"1"_s);
        // Ten contacts, three of them deleted.
        for (int i = 0; i < 10; ++i) {
            // i % 3 == 1 holds for 1, 4 and 7, so X1, X4 and X7 are deleted and seven contacts
            // remain.
            m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, ContactStatus, Deleted, "
                             "importPending, updatePending) VALUES ('T-1', ?, ?, 1, ?, False, False)"_s,
                             {Variant(u"X%1"_s.arg(i)), Variant(u"Name %1"_s.arg(i)), Variant(i % 3 == 1)});
        }
    }
};

TEST_F(XeroCollections, DeletedContactsAreLeftOutAndNoContextLoadsNothing)
{
    lib::Customers customers;
    // Until SetXeroInfo has been called, a load ends with an empty list and raises no error.
    customers.LoadAllCustomers();
    EXPECT_EQ(customers.Count(), 0) << "no context";
    customers.SetXeroInfo(m_info);
    customers.LoadAllCustomers();
    EXPECT_EQ(codes(customers), (std::vector<QString>{u"X0"_s, u"X2"_s, u"X3"_s, u"X5"_s, u"X6"_s, u"X8"_s, u"X9"_s}));
    EXPECT_EQ(customers.Item(Variant(u"X3"_s))->Description(), u"Name 3"_s);

    lib::Suppliers suppliers;
    suppliers.SetXeroInfo(m_info);
    // A page is counted in rows read, before deleted ones are dropped: X0 to X2 yields X0 and X2,
    // and the next three rows, X3 to X5, yield X3 and X5. A page shorter than asked for is
    // therefore not yet the end.
    suppliers.LoadSuppliersPaged(3, true, QString(), 0);
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"X0"_s, u"X2"_s})) << "deleted rows count to the page";
    suppliers.LoadSuppliersPaged(3, false, QString(), 0);
    EXPECT_EQ(codes(suppliers), (std::vector<QString>{u"X3"_s, u"X5"_s}));
}

} // namespace
} // namespace qb::ledgerlink::test
