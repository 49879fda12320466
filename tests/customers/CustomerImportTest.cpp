/*
 * Tests the import of customers from an accounting package into CustomerMaster. In the fixture the
 * package is a plain list of accounts: one fake lists the codes, the other gives the details of a
 * code, and the import joins the two. Results are read back from the table, the failure list and
 * the report page, whose opening is caught instead of shown. The last test runs the real package
 * library over record files in a scratch folder, to see that values of one customer do not carry
 * over to the next.
 */
#include "customers/CopyCustomersFromPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/Collections.h"
#include "ledgerlink/Customer.h"
#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// One customer as the package holds it. Numbered texts are kept from 0 here, while the package
// interface counts them from 1. By default an account is open-item and not blocked.
struct Account {
    QString Number, Description, Telephone, Fax, CellPhone, Email, TaxRefNo;
    std::array<QString, 5> Address, DeliveryAddress, UserField;
    std::int16_t Category = 0;
    std::int32_t CurrencyCode = 0, CreditLimit = 0;
    bool Blocked = false, OpenItem = true;
};

// The package in the package's code order, and what was asked of it.
struct Package {
    std::vector<Account> accounts;
    QStringList calls;
    // Ignores letter case and returns null for an unknown code. The pointer goes into the vector,
    // so it is good only until another account is added.
    const Account* find(const QString& code) const
    {
        for (const Account& a : accounts)
            if (a.Number.compare(code, Qt::CaseInsensitive) == 0)
                return &a;
        return nullptr;
    }
};

// Carries nothing but its code. Names and addresses that turn up in the table can therefore only
// come from the package customer loaded by that code.
class ListedCustomer : public ICustomer {
public:
    explicit ListedCustomer(QString id) : m_id(std::move(id)) {}
    void NewCustomer() override {}
    void Refresh() override {}
    void Save() override {}
    QString Id() const override { return m_id; }
    void setId(const QString& v) override { m_id = v; }
    QString Description() const override { return {}; }
    void setDescription(const QString&) override {}
    std::int16_t Category() const override { return 0; }
    void setCategory(std::int16_t) override {}
    QString Address(std::int16_t) const override { return {}; }
    void setAddress(std::int16_t, const QString&) override {}
    QString DeliveryAddress(std::int16_t) const override { return {}; }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString Telephone() const override { return {}; }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return {}; }
    void setFax(const QString&) override {}
    QString Mobile() const override { return {}; }
    void setMobile(const QString&) override {}
    QString Email() const override { return {}; }
    void setEmail(const QString&) override {}
    QString TaxCode() const override { return {}; }
    void setTaxCode(const QString&) override {}
    QString UserDefined(std::int16_t) const override { return {}; }
    void setUserDefined(std::int16_t, const QString&) override {}
    Currency CurrentBalance() const override { return {}; }
    Currency BalancePerPeriod(const DateTime&) const override { return {}; }

private:
    QString m_id;
};

// Lists the package's codes and records the set-up and load calls in order, which the Xero test
// compares.
class FakeCustomers : public ledgerlink::Customers {
public:
    explicit FakeCustomers(Package& p) : m_p(p) {}
    void SetDataPath(const QString& path) override { m_p.calls << u"SetDataPath "_s + path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override { m_p.calls << u"SetXeroInfo"_s; }
    void Add(std::shared_ptr<ICustomer>) override {}
    void Clear() override { m_listed.clear(); }
    std::shared_ptr<ICustomer> GetCustomer(const QString&) const override { return nullptr; }
    void LoadAllCustomers() override
    {
        m_p.calls << u"LoadAllCustomers"_s;
        // Emptied first, so loading a second time does not list each customer twice.
        m_listed.clear();
        for (const Account& a : m_p.accounts)
            m_listed.push_back(std::make_shared<ListedCustomer>(a.Number));
    }
    void LoadNewCustomers() override {}
    void Remove(const Variant&) override {}
    void SortById(bool) override {}
    void SortByDescription(bool) override {}
    std::int32_t Count() const override { return static_cast<std::int32_t>(m_listed.size()); }
    std::shared_ptr<ICustomer> Item(const Variant& i) const override
    {
        // Positions count from 1; one outside the list throws from at() and so fails the test.
        return m_listed.at(static_cast<std::size_t>(i.toInt32() - 1));
    }
    std::vector<std::shared_ptr<ICustomer>> NewEnum() const override { return m_listed; }

private:
    Package& m_p;
    std::vector<std::shared_ptr<ICustomer>> m_listed;
};

// Gives the details of one account at a time, as the import asks for them by code.
class FakeCustomer : public ledgerlink::Customer {
public:
    explicit FakeCustomer(const Package& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadFromID(const QString& code) override
    {
        const Account* a = m_p.find(code);
        // Takes a copy, or a blank account for an unknown code, so nothing of the customer loaded
        // before remains.
        m_a = a ? *a : Account();
    }
    QString Number() const override { return m_a.Number; }
    QString Description() const override { return m_a.Description; }
    // The index runs from 1 to 5. at() throws for 0 or 6, so asking for a line that does not exist
    // is not hidden.
    QString Address(std::int16_t i) const override { return m_a.Address.at(static_cast<std::size_t>(i - 1)); }
    QString DeliveryAddress(std::int16_t i) const override
    {
        return m_a.DeliveryAddress.at(static_cast<std::size_t>(i - 1));
    }
    QString UserField(std::int16_t i) const override { return m_a.UserField.at(static_cast<std::size_t>(i - 1)); }
    QString Telephone() const override { return m_a.Telephone; }
    QString Fax() const override { return m_a.Fax; }
    QString CellPhone() const override { return m_a.CellPhone; }
    QString Email() const override { return m_a.Email; }
    QString TaxRefNo() const override { return m_a.TaxRefNo; }
    std::int16_t Category() const override { return m_a.Category; }
    std::int32_t CurrencyCode() const override { return m_a.CurrencyCode; }
    std::int32_t CreditLimit() const override { return m_a.CreditLimit; }
    bool Blocked() const override { return m_a.Blocked; }
    bool OpenItem() const override { return m_a.OpenItem; }

private:
    const Package& m_p;
    Account m_a;
};

class CustomerImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        Parameters() = std::make_shared<clsParameters>();
        ledgerlink::Factory f;
        // Both makers and the document opener below refer to this fixture, so TearDown has to take
        // them out before it is destroyed.
        f.customers = [this] { return std::make_unique<FakeCustomers>(m_package); };
        f.customer = [this] { return std::make_unique<FakeCustomer>(m_package); };
        ledgerlink::setFactory(std::move(f));
        // Catches the page the import would open and keeps its path, so a test can see whether
        // anything was shown.
        setDocumentOpener([this](const QString& path) { m_shown << path; });
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        setDocumentOpener({});
        Parameters().reset();
        // The tests turn these global switches on themselves; here they go back to off whether the
        // test passed or not.
        EvolutionInterface() = false;
        XeroInterface() = false;
        CompanyConnection().reset();
        PastelPath().clear();
    }

    // Returns a reference into the vector. The next call may move the accounts, so finish with one
    // account before adding another.
    Account& account(const QString& number, const QString& name = u"Acme Tools"_s)
    {
        Account a;
        a.Number = number;
        a.Description = name;
        m_package.accounts.push_back(a);
        return m_package.accounts.back();
    }

    static QString value(const QString& number, const QString& column)
    {
        // A column name cannot be a bound parameter and is joined into the text; the number is
        // bound, so B'2 needs no quoting.
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM CustomerMaster WHERE Number = ?"_s,
                                                         {Variant(number)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        if (rs->eof())
            return u"<none>"_s;
        const Variant v = rs->field(0).value();
        return v.isNull() ? QString() : v.toString();
    }
    // Counts the rows returned, so it is given plain SELECT statements and not SELECT COUNT(*),
    // which would give 1.
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        int n = 0;
        for (; !rs->eof(); rs->moveNext())
            ++n;
        return n;
    }
    static QString page()
    {
        QFile f(TempReportPath());
        // Tells a page that was written empty from one that could not be opened.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : u"<missing>"_s;
    }

    Package m_package;
    QStringList m_shown;
};

// One import meets a code that is too long, a new customer and an existing one, since the rules
// for a row depend on which it is.
TEST_F(CustomerImportTest, EachCustomerIsWrittenByTheColumnRules)
{
    account(QString(21, u'L'));  // too long a code: no row, no failure, no step
    // A name of 41 characters is one more than the column takes. It is cut to 40, whereas other
    // texts that are too long are listed and left out.
    Account& a = account(u"A1"_s, QString(41, u'n'));
    a.Blocked = true;
    a.OpenItem = false;
    a.Category = 4;
    a.CreditLimit = 5000;
    a.CurrencyCode = 2;
    a.TaxRefNo = u" REF "_s;
    a.Email = QString(50, u'e');
    a.Address[0] = u"Street"_s;
    a.DeliveryAddress[0] = u"Yard"_s;
    a.UserField[0] = u"U1"_s;
    a.CellPhone = u"082"_s;
    Account& b = account(u"B'2"_s);
    // Blocked in the package but stored below as active, so the test can see whose value stands
    // for an existing row.
    b.Blocked = true;
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsInactive, SearchNumber) VALUES "
                      "('B''2', 'Old', False, 'KEEP')"_s);

    CustomerImport import;
    QList<std::int32_t> steps;
    import.StepProgress = [&](std::int32_t n) { steps << n; };
    EXPECT_EQ(import.CopyCustomersFromPastel(), QString());
    // The first step gives the number of accounts listed, 3, and each -1 is one customer written.
    // The account with the 21-character code counts in the 3 but brings no -1.
    EXPECT_EQ(steps, (QList<std::int32_t>{3, -1, -1}));
    EXPECT_EQ(count(u"SELECT Number FROM CustomerMaster"_s), 2);

    EXPECT_EQ(value(u"A1"_s, u"Description"_s), QString(40, u'n'));
    EXPECT_EQ(value(u"A1"_s, u"IsInactive"_s), u"True"_s);  // a new row takes the package's block
    EXPECT_EQ(value(u"A1"_s, u"OpenItem"_s), u"False"_s);
    EXPECT_EQ(value(u"A1"_s, u"Category"_s), u"4"_s);
    EXPECT_EQ(value(u"A1"_s, u"CreditLimit"_s), u"5000"_s);
    EXPECT_EQ(value(u"A1"_s, u"CurrencyCode"_s), u"2"_s);
    // The package has a reference, " REF ", so an empty column shows that it was deliberately left
    // out.
    EXPECT_EQ(value(u"A1"_s, u"ExemptRef"_s), QString());  // the switch is off with Pastel Partner
    // An address of exactly 50 characters still fits; the next test but one uses 51.
    EXPECT_EQ(value(u"A1"_s, u"Email"_s), QString(50, u'e'));
    EXPECT_EQ(value(u"A1"_s, u"Address1"_s) + value(u"A1"_s, u"DAddress1"_s) + value(u"A1"_s, u"UserDefined1"_s),
              u"StreetYardU1"_s);
    EXPECT_EQ(value(u"A1"_s, u"CellPhone"_s), u"082"_s);
    EXPECT_EQ(value(u"A1"_s, u"ToPastel"_s) + value(u"A1"_s, u"UpdatePastel"_s), u"TrueTrue"_s);
    // An existing row keeps its own block and the columns the import does not write.
    EXPECT_EQ(value(u"B'2"_s, u"IsInactive"_s), u"False"_s);
    EXPECT_EQ(value(u"B'2"_s, u"SearchNumber"_s), u"KEEP"_s);
    EXPECT_EQ(value(u"B'2"_s, u"Description"_s), u"Acme Tools"_s);
    // No failures: the page is left empty and nothing is shown.
    EXPECT_TRUE(m_shown.isEmpty());
    // The page is written even without failures, so it reads as empty and not as "<missing>".
    EXPECT_EQ(page(), QString());
}

// Guards the commits made along the way: no customer may be lost where one batch ends and the next
// begins, nor in the part-filled last one.
TEST_F(CustomerImportTest, ManyCustomersAreAllWrittenAcrossTheCommittedBatches)
{
    // Two whole batches and a part of a third.
    for (int i = 1; i <= 600; ++i)
        account(u"C"_s + QString::number(i).rightJustified(4, u'0'), u"Name "_s + QString::number(i));
    CustomerImport import;
    // Counts only the negative steps, so the opening step with the total of 600 is left out.
    int steps = 0;
    import.StepProgress = [&](std::int32_t n) { steps += n < 0 ? 1 : 0; };
    EXPECT_EQ(import.CopyCustomersFromPastel(), QString());
    EXPECT_EQ(steps, 600);
    EXPECT_EQ(count(u"SELECT Number FROM CustomerMaster"_s), 600);
    EXPECT_EQ(value(u"C0600"_s, u"Description"_s), u"Name 600"_s);
    // Nothing is left open: another write commits on its own.
    ExecuteCompanySql(u"DELETE FROM CustomerMaster WHERE Number = 'C0001'"_s);
    // One fewer than 600 shows that the delete took effect after the import had finished.
    EXPECT_EQ(count(u"SELECT Number FROM CustomerMaster"_s), 599);
}

// A text that does not fit is reported with its limit and leaves the stored value alone, while its
// neighbours are still written.
TEST_F(CustomerImportTest, TooLongValuesAreListedInOrderAndNotWritten)
{
    // Each group gets one value that is a single character too long: 31 for an address line, 17
    // for a user field and the fax, 51 for the email.
    Account& a = account(u"W1"_s, u"Wide Ltd"_s);
    for (std::size_t i = 0; i < 5; ++i)
        a.Address[i] = u"Line "_s + QString::number(i + 1);
    a.Address[1] = QString(31, u'a');
    a.UserField[3] = QString(17, u'u');
    a.Fax = QString(17, u'f');
    a.Telephone = u"021"_s;
    a.Email = QString(51, u'e');
    // The stored OLD and OLD2 make it visible whether a refused value leaves the column as it was
    // or empties it.
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Telephone, Address2) VALUES ('W1', 'OLD', 'OLD2')"_s);

    CustomerImport import;
    const QString shown = import.CopyCustomersFromPastel();
    // The import returns the path of the page, and that same page was opened once.
    ASSERT_EQ(m_shown, QStringList{shown});
    QStringList points;
    for (const CustomerImportFailure& f : import.Failures()) {
        EXPECT_EQ(f.CustCode, u"W1 - Wide Ltd"_s);
        // Joins the field, its limit and the length found, so "Address 30 31" reads as 31
        // characters where 30 fit. The address entry names the group and not the line.
        points << f.FailurePoint + u' ' + QString::number(f.MaxLen) + u' ' + QString::number(f.Val.size());
    }
    EXPECT_EQ(points, (QStringList{u"Address 30 31"_s, u"UDF 16 17"_s, u"Fax 16 17"_s, u"Email 50 51"_s}));
    EXPECT_EQ(value(u"W1"_s, u"Address2"_s), u"OLD2"_s);
    EXPECT_EQ(value(u"W1"_s, u"Address3"_s), u"Line 3"_s);
    EXPECT_EQ(value(u"W1"_s, u"UserDefined4"_s), QString());
    // The telephone number "021" fits, but the fax beside it does not. The numbers are written
    // together or not at all, so OLD stays.
    EXPECT_EQ(value(u"W1"_s, u"Telephone"_s), u"OLD"_s);  // one number too long keeps all three
    EXPECT_EQ(value(u"W1"_s, u"Email"_s), QString());
    const QString html = page();
    // The line ends may be either kind, depending on how the file was written.
    EXPECT_TRUE(html.contains(u"<html>\r\n<head><title>Import Failure List</title></head>"_s) ||
                html.contains(u"<html>\n<head><title>Import Failure List</title></head>"_s));
    // The page lists the failures in the order in which they were found.
    EXPECT_LT(html.indexOf(u">Address</font>"_s), html.indexOf(u">Fax</font>"_s));
    EXPECT_TRUE(html.contains(u"<td align = 'left'><font size = 1 face = 'Arial'>W1 - Wide Ltd</font></td>"_s));
}

// Runs the same account through three imports that differ only in the settings, so the change in
// the column comes from them.
TEST_F(CustomerImportTest, TheTaxReferenceSwitchAndEvolutionTakeThePackagesReference)
{
    account(u"T1"_s).TaxRefNo = u"  4001  "_s;
    // Leaves one settings row, so the import cannot pick up another.
    ExecuteCompanySql(u"DELETE * FROM PastelParameter"_s);
    ExecuteCompanySql(u"INSERT INTO PastelParameter (UsePastelTaxRefNo) VALUES (True)"_s);
    CustomerImport().CopyCustomersFromPastel();
    // The blanks around the reference are removed.
    EXPECT_EQ(value(u"T1"_s, u"ExemptRef"_s), u"4001"_s);
    ExecuteCompanySql(u"UPDATE PastelParameter SET UsePastelTaxRefNo = False"_s);
    CustomerImport().CopyCustomersFromPastel();
    // With the switch off the import empties the column; the 4001 written before does not stay.
    EXPECT_EQ(value(u"T1"_s, u"ExemptRef"_s), QString());
    EvolutionInterface() = true;
    // The switch is still off here, so Evolution alone brings the reference back.
    CustomerImport().CopyCustomersFromPastel();
    EXPECT_EQ(value(u"T1"_s, u"ExemptRef"_s), u"4001"_s);
}

// A package number too long for an own code gets a new one, and the package's number is kept as a
// link for the next import.
TEST_F(CustomerImportTest, EvolutionLongNumbersGetAnOwnCodeAndAreFoundAgainByTheirLink)
{
    EvolutionInterface() = true;
    account(u"ACM001"_s);
    account(u"ACME0001"_s, u"Acme Hire"_s);
    account(u"ACMEHIRE00000000001"_s, u"Acme Long"_s);
    CustomerImport import;
    import.CopyCustomersFromPastel();
    // A number short enough is used as it is, so no link is needed.
    EXPECT_EQ(value(u"ACM001"_s, u"EvoLinkCode"_s), QString());
    const auto numberOf = [](const QString& link) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Number, ExternalReference FROM CustomerMaster WHERE EvoLinkCode = ?"_s,
                                 {Variant(link)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof())
            return u"<none>"_s;
        const Variant ref = rs->field(1).value();
        return rs->field(0).value().toString() + u'|' + (ref.isNull() ? QString() : ref.toString());
    };
    const QString made = numberOf(u"ACME0001"_s);
    // The name's code series goes on from the package's ACM001.
    EXPECT_EQ(made, u"ACM002|ACME0001"_s);
    // Too long for the external reference: listed, not cut.
    EXPECT_TRUE(numberOf(u"ACMEHIRE00000000001"_s).endsWith(u'|'));
    // The number has 19 characters and the reference takes 15. This is the one failure, since
    // ACME0001 has 8 and fits.
    ASSERT_EQ(import.Failures().size(), 1u);
    EXPECT_EQ(import.Failures()[0].FailurePoint, u"External Reference"_s);
    EXPECT_EQ(import.Failures()[0].MaxLen, 15);

    import.CopyCustomersFromPastel();
    // The second import has to find the row by its link. Otherwise ACME0001 would get another new
    // code and the count below would exceed three.
    EXPECT_EQ(numberOf(u"ACME0001"_s), made);
    EXPECT_EQ(count(u"SELECT Number FROM CustomerMaster"_s), 3);
}

// The whole list of calls is compared, so the path and the Xero context must come before the load
// and nothing may be called twice.
TEST_F(CustomerImportTest, XeroHandsItsContextBeforeTheLoad)
{
    XeroInterface() = true;
    account(u"X1"_s);
    CustomerImport().CopyCustomersFromPastel();
    EXPECT_EQ(m_package.calls, (QStringList{u"SetDataPath /pastel/co1"_s, u"SetXeroInfo"_s, u"LoadAllCustomers"_s}));
    EXPECT_EQ(value(u"X1"_s, u"EvoLinkCode"_s), QString());
}

// Clearing and removing are separate steps: dependent rows stay after Clear, so those of customers
// who are imported again are not lost.
TEST_F(CustomerImportTest, ClearAndTheRemovalsLeaveOnlyWhatMatchesAnImportedCustomer)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number) VALUES ('GONE')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode) VALUES ('GONE')"_s);
    // Gives both codes one row in each dependent table; only K1 will be imported again.
    for (const char16_t* n : {u"GONE", u"K1"}) {
        ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES (?)"_s, {Variant(QString::fromUtf16(n))});
        ExecuteCompanySql(u"INSERT INTO CustomerTaxRef (Number, RefNum) VALUES (?, 'R')"_s, {Variant(QString::fromUtf16(n))});
        ExecuteCompanySql(u"INSERT INTO CorporateCustomer (ClientCode) VALUES (?)"_s, {Variant(QString::fromUtf16(n))});
    }
    CustomerImport::Clear();
    // The two counts are added, so 0 means that both tables are empty.
    EXPECT_EQ(count(u"SELECT * FROM CustomerMaster"_s) + count(u"SELECT * FROM CustomerDetails"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM CustomerTaxRef"_s), 2);  // until the next import

    // Lower case on purpose: the rows stored under K1 must still count as matching.
    account(u"k1"_s);
    CustomerImport().CopyCustomersFromPastel();
    // The removals compare with the customers now in the table, so they have to follow the import.
    // Run straight after Clear, they would find no match for K1 either.
    CustomerImport::RemoveUnmatchedBillingDetails();
    CustomerImport::RemoveUnmatchedTaxRefs();
    CustomerImport::RemoveUnmatchedCorporateCustomers();
    EXPECT_EQ(count(u"SELECT * FROM CustomerMonthlyBillingDetails WHERE Number = 'K1'"_s), 1);
    // Together with the line before, this shows that the K1 row is the one left and the GONE row
    // is removed.
    EXPECT_EQ(count(u"SELECT * FROM CustomerMonthlyBillingDetails"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM CustomerTaxRef"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM CorporateCustomer"_s), 1);
}

// The user first loads the rows and then copies those ticked; the ticks are a list that runs
// parallel to the rows.
TEST_F(CustomerImportTest, TheSelectiveImportCopiesOnlyTickedRows)
{
    account(QString(21, u'L'));
    account(u"S1"_s).Address[1] = QString(31, u'a');
    account(u"S2"_s).Blocked = true;
    CustomerImport import;
    const std::vector<PackageCustomerRow> rows = import.LoadCustomersFromPastel();
    // Of three accounts two are listed, since the 21-character code is dropped while loading. S1
    // is therefore row 0 and S2 row 1.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(import.LoadCustomersFromPastel().size(), 2u);  // loading twice lists each once
    EXPECT_EQ(rows[1].value(pcBlocked), u"True"_s);
    // The grid needs one heading for each column of a row.
    EXPECT_EQ(PackageCustomerHeaders().size(), pcColumnCount);

    import.CopySelectedCustomers(rows, {false, false});
    EXPECT_EQ(count(u"SELECT * FROM CustomerMaster"_s), 0);
    import.CopySelectedCustomers(rows, {true, false});
    EXPECT_EQ(count(u"SELECT * FROM CustomerMaster"_s), 1);
    EXPECT_EQ(value(u"S1"_s, u"Address2"_s), QString());
    // The address line of 31 characters is left out here as well, but this import does not add it
    // to the failures.
    EXPECT_TRUE(import.Failures().empty());
    EXPECT_EQ(value(u"S1"_s, u"FCCode"_s), QString());
}

// The search looks for the row that shares the longest beginning with the typed text and keeps the
// current row when none agrees.
TEST_F(CustomerImportTest, TheSearchSelectsTheFirstRowAgreeingFurthest)
{
    std::vector<PackageCustomerRow> rows;
    for (const auto& [code, name, udf] : {std::tuple{u"ABX", u"Beta", u"zz"}, std::tuple{u"ABC", u"00000012", u"q1"},
                                          std::tuple{u"ABC2", u"12 Acres", u"Q2"}, std::tuple{u"BCD", u"Delta", u""}}) {
        PackageCustomerRow r;
        // Fills every column with an empty text first, so the three assignments below have a place
        // to go and any column can be searched.
        for (int i = 0; i < pcColumnCount; ++i)
            r.values << QString();
        r.values[pcCode] = QString::fromUtf16(code);
        r.values[pcDescription] = QString::fromUtf16(name);
        r.values[pcUDF1] = QString::fromUtf16(udf);
        rows.push_back(r);
    }
    struct Case {
        int column;
        const char16_t* text;
        int current, expected;
    };
    // "ab" agrees equally with rows 0, 1 and 2, so the first wins; " abc " goes on to row 1, with
    // blanks and case ignored. "x" and an empty text leave the current row. In the names, "12"
    // finds 00000012 with its leading zeros skipped, while "12 a" agrees further with "12 Acres"
    // in row 2.
    for (const Case& c : {Case{pcCode, u"ab", -1, 0}, Case{pcCode, u" abc ", -1, 1}, Case{pcCode, u"x", 2, 2},
                          Case{pcCode, u"", 3, 3}, Case{pcDescription, u"12", -1, 1},
                          Case{pcDescription, u"12 a", -1, 2}, Case{pcUDF1, u"Q2", -1, 2},
                          Case{pcUDF1, u"q", -1, 1}}) {
        EXPECT_EQ(CustomerImport::SearchRow(rows, c.column, QString::fromUtf16(c.text), c.current), c.expected)
            << c.column << ' ' << QString::fromUtf16(c.text).toStdString();
    }
}


// The package's own list over a company folder, each customer taken as the list read it: its own
// record as read by its code, and only its default delivery address, nothing of the customer
// before it. (Read again by its code, D1 would take its one other address.)
TEST(CustomerImportFromFolder, EachRowTakesItsOwnRecordAndOnlyItsDefaultAddress)
{
    using namespace ledgerlink::test;
    // The lengths given when a file is created and when records are inserted must agree, so both
    // use these constants.
    constexpr std::uint16_t CustomerLength = 1096, DeliveryLength = 288;
    CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
    Parameters() = std::make_shared<clsParameters>();
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"XeroInt"_s, u"0"_s);
    ledgerlink::Factory f;
    // The library's own classes are used here instead of the fakes, because the test is about what
    // they keep between customers.
    f.customers = [] { return std::make_unique<ledgerlink::lib::CollCustomers>(); };
    f.customer = [] { return std::make_unique<ledgerlink::lib::Customer>(); };
    ledgerlink::setFactory(std::move(f));
    const QString folder = scratchFolder() + u"/ImportCo"_s;
    QDir().mkpath(folder);
    // The file only has to exist. Opening it for writing creates it, and the temporary object
    // closes it at once.
    QFile(folder + u"/accgaap.dat"_s).open(QIODevice::WriteOnly);  // a version-9 company
    // Key positions count from 1 and the text offsets below from 0: the key at 3 covers the code
    // written at 2, and the one at 9 the name written at 8.
    ASSERT_EQ(CreateDataFile(folder + u"\\accmasd.dat"_s, CustomerLength, {{{3, 6, Modifiable}}, {{9, 40, Duplicates | Modifiable}}}), 0);
    ASSERT_EQ(CreateDataFile(folder + u"\\accdeliv.dat"_s, DeliveryLength,
                             {{{1, 9, Modifiable}}, {{7, 3, Duplicates | Modifiable}}, {{1, 6, Duplicates | Modifiable}}}),
              0);
    PastelPath() = folder;

    // Each customer, named after its code, and its default delivery address, if any.
    struct Case {
        const char* code;
        const char* deliveryLine;  // of the default address; null for none
        const char* telephone;
    };
    // Customers with and without an address alternate, so a value left over from the one before
    // would show. E1 has an address but no telephone, which must not become the number of C1.
    const std::vector<Case> cases{
        {"A1", "Yard A", "021 1"},
        {"B1", nullptr, nullptr},       // none after one with an address
        {"C1", "Yard C", "021 3"},
        {"D1", nullptr, nullptr},       // only an address of another code than the default
        {"E1", "Yard E", nullptr},
    };
    std::vector<std::vector<std::uint8_t>> customers, addresses;
    for (const Case& c : cases) {
        const std::string name = std::string("Customer ") + c.code;
        // Records start filled with blanks, so a field that is not written reads as empty.
        customers.push_back(RecordBytes(CustomerLength, ' ').text(2, c.code).text(8, name.c_str()).bytes());
        if (c.deliveryLine) {
            RecordBytes a(DeliveryLength, ' ');
            // Positions 6 to 8 stay blank, which makes this the default address.
            a.text(0, c.code).text(78, c.deliveryLine).text(228, "a@b.co");
            if (c.telephone)
                a.text(30, c.telephone);
            addresses.push_back(a.bytes());
        }
    }
    // D1 gets an address with the code 001 and not a default one. Its "Depot D" and "999" must not
    // appear in the imported row.
    addresses.push_back(RecordBytes(DeliveryLength, ' ').text(0, "D1").text(6, "001").text(78, "Depot D").text(30, "999").bytes());
    InsertRecords(folder + u"\\accmasd.dat"_s, CustomerLength, customers);
    InsertRecords(folder + u"\\accdeliv.dat"_s, DeliveryLength, addresses);

    CustomerImport import;
    EXPECT_EQ(import.CopyCustomersFromPastel(), QString());
    const auto value = [](const QString& number, const QString& column) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM CustomerMaster WHERE Number = ?"_s,
                                                         {Variant(number)}, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        return rs->eof() ? u"<none>"_s : NzTyped(rs->field(0).value(), NzType::String).toString();
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        // For B1 this expects an empty text where a leftover would read "Yard A".
        EXPECT_EQ(value(code, u"DAddress1"_s), QString::fromLatin1(c.deliveryLine ? c.deliveryLine : "")) << c.code;
        EXPECT_EQ(value(code, u"Telephone"_s), QString::fromLatin1(c.telephone ? c.telephone : "")) << c.code;
        // The email address is stored with the delivery address, so a customer without a default
        // address has none.
        EXPECT_EQ(value(code, u"Email"_s), c.deliveryLine ? u"a@b.co"_s : QString()) << c.code;
        EXPECT_EQ(value(code, u"Fax"_s) + value(code, u"CellPhone"_s) + value(code, u"DAddress2"_s), QString()) << c.code;
        // The customer's own record, as the same customer read on its own gives it.
        const std::unique_ptr<ledgerlink::Customer> alone = ledgerlink::NewCustomer();
        // Reads the customer through an object that has seen no other, which gives the values to
        // compare with.
        alone->SetDataPath(folder);
        alone->LoadFromID(code);
        const PackageCustomerRow row = PackageCustomerRowOf(*alone, false);
        for (const auto& [column, field] :
             {std::pair{u"Description", pcDescription}, std::pair{u"Address1", pcAddress1},
              std::pair{u"UserDefined1", pcUDF1}, std::pair{u"Category", pcCategory},
              std::pair{u"CreditLimit", pcCreditLimit}}) {
            // A difference here would mean that reading the customers one after another changed a
            // value of this one.
            EXPECT_EQ(value(code, QString::fromUtf16(column)), row.value(field))
                << c.code << ' ' << QString::fromUtf16(column).toStdString();
        }
    }
    EXPECT_TRUE(import.Failures().empty());

    // This test has no fixture, so it puts the global state back itself.
    ledgerlink::setFactory({});
    Parameters().reset();
    CompanyConnection().reset();
    PastelPath().clear();
}

} // namespace
} // namespace qb::test
