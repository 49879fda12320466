/*
 * Tests the import that copies the accounting package's suppliers into the own SupplierMaster
 * table, with the package replaced by a fake. A test fills m_accounts; the import asks the factory
 * for a supplier list, gives it its data path and, with Xero on, its context, and then loads and
 * walks it, while m_calls records the order of these calls. Results are read from the tables by
 * SQL. Clearing the suppliers and removing stale links are static steps that a caller runs around
 * the import, in that order.
 */
#include "statements/CopySuppliersFromPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

struct Account {
    QString Number, Description, Telephone;
    std::array<QString, 5> Address, UserField;
};

class ListedSupplier : public ISupplier {
public:
    explicit ListedSupplier(Account a) : m_a(std::move(a)) {}
    void NewSupplier() override {}
    void Refresh() override {}
    void Save() override {}
    QString Id() const override { return m_a.Number; }
    void setId(const QString&) override {}
    QString Description() const override { return m_a.Description; }
    void setDescription(const QString&) override {}
    // Lines are numbered from 1, the array from 0; a number outside 1 to 5 makes at() throw.
    QString Address(std::int16_t n) const override { return m_a.Address.at(static_cast<std::size_t>(n - 1)); }
    void setAddress(std::int16_t, const QString&) override {}
    // The blanks around this and the other fixed texts are there to show whether the import trims.
    QString DeliveryAddress(std::int16_t) const override { return u" Yard "_s; }
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    QString Telephone() const override { return m_a.Telephone; }
    void setTelephone(const QString&) override {}
    QString Fax() const override { return {}; }
    void setFax(const QString&) override {}
    QString Mobile() const override { return u" 082 "_s; }
    void setMobile(const QString&) override {}
    QString Email() const override { return u" a@b.test "_s; }
    void setEmail(const QString&) override {}
    QString UserDefined(std::int16_t n) const override { return m_a.UserField.at(static_cast<std::size_t>(n - 1)); }
    void setUserDefined(std::int16_t, const QString&) override {}

private:
    Account m_a;
};

class FakeSuppliers : public ledgerlink::Suppliers {
public:
    // Both arguments are kept by reference and belong to the fixture, so the calls can still be
    // read after the import is done.
    FakeSuppliers(const std::vector<Account>& accounts, QStringList& calls) : m_accounts(accounts), m_calls(calls) {}
    void SetDataPath(const QString&) override { m_calls << u"SetDataPath"_s; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override { m_calls << u"SetXeroInfo"_s; }
    void Add(std::shared_ptr<ISupplier>) override {}
    void Clear() override {}
    std::shared_ptr<ISupplier> GetSupplier(const QString&) const override { return nullptr; }
    void LoadAllSuppliers() override
    {
        m_calls << u"LoadAllSuppliers"_s;
        for (const Account& a : m_accounts)
            m_listed.push_back(std::make_shared<ListedSupplier>(a));
    }
    void LoadNewSuppliers() override {}
    void Remove(const Variant&) override {}
    void SortById(bool) override {}
    void SortByDescription(bool) override {}
    std::int32_t Count() const override { return static_cast<std::int32_t>(m_listed.size()); }
    std::shared_ptr<ISupplier> Item(const Variant& i) const override
    {
        return m_listed.at(static_cast<std::size_t>(i.toInt32() - 1));
    }
    std::vector<std::shared_ptr<ISupplier>> NewEnum() const override { return m_listed; }

private:
    const std::vector<Account>& m_accounts;
    QStringList& m_calls;
    std::vector<std::shared_ptr<ISupplier>> m_listed;
};

class SupplierImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        ledgerlink::Factory f;
        f.suppliers = [this] { return std::make_unique<FakeSuppliers>(m_accounts, m_calls); };
        ledgerlink::setFactory(std::move(f));
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        XeroInterface() = false;
        CompanyConnection().reset();
    }
    static QString row(const QString& number)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Description, Telephone, Cellphone, Email, Address1, DeliveryAddress5, UserDefined2, ToPastel, "
            "UpdatePastel, CreationDate FROM SupplierMaster WHERE Number = ?"_s,
            {Variant(number)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A missing row and a null column get different texts, so a test can tell a supplier that
        // was not written from one with a null column.
        if (rs->eof())
            return u"<none>"_s;
        QStringList v;
        for (int i = 0; i < rs->fieldCount(); ++i)
            v << (rs->field(i).value().isNull() ? u"null"_s : rs->field(i).value().toString());
        return v.join(u'|');
    }
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        int n = 0;
        for (; !rs->eof(); rs->moveNext())
            ++n;
        return n;
    }

    std::vector<Account> m_accounts;
    QStringList m_calls;
};

TEST_F(SupplierImportTest, SuppliersOfSixCharactersAreWrittenTrimmedAndLongerOnesPassedOver)
{
    // The code holds an apostrophe, which would end the text early in SQL put together without
    // quoting.
    Account a{u"S'01"_s, u" Steel Co "_s, u" 021 "_s, {u" Box 1 "_s}, {QString(), u" udf "_s}};
    m_accounts.push_back(a);
    // Seven characters, one more than the six the import takes.
    m_accounts.push_back({u"LONG007"_s, u"Long"_s, {}, {}, {}});
    // S'01 is already stored, so the import has to update this row: the name and ToPastel change,
    // the creation date stays.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, CreationDate, ToPastel) VALUES "
                      "('S''01', 'Old', #1/2/2020#, False)"_s);
    SupplierImport import;
    QList<std::int32_t> steps;
    import.StepProgress = [&](std::int32_t n) { steps << n; };
    import.CopySuppliersFromPastel();
    // The first value is the number of suppliers loaded, and then -1 comes once for each of them.
    EXPECT_EQ(steps, (QList<std::int32_t>{2, -1, -1}));  // the long one still steps
    // Parts 0 to 8 leave out the creation date. The user field keeps its blanks while the other
    // texts are trimmed, and both marks end up True.
    EXPECT_EQ(row(u"S'01"_s).section(u'|', 0, 8),
              u"Steel Co|021|082|a@b.test|Box 1|Yard| udf |True|True"_s);
    EXPECT_NE(row(u"S'01"_s).section(u'|', 9), u"null"_s);  // the other columns kept
    EXPECT_EQ(row(u"LONG007"_s), u"<none>"_s);
    EXPECT_EQ(m_calls, (QStringList{u"SetDataPath"_s, u"LoadAllSuppliers"_s}));
}

TEST_F(SupplierImportTest, XeroHandsItsContextBeforeTheLoad)
{
    XeroInterface() = true;
    SupplierImport().CopySuppliersFromPastel();
    EXPECT_EQ(m_calls, (QStringList{u"SetDataPath"_s, u"SetXeroInfo"_s, u"LoadAllSuppliers"_s}));
}

TEST_F(SupplierImportTest, ClearRemovesEverySupplierAndTheImportTheStaleLinks)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number) VALUES ('OWN')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number) VALUES ('KEPT')"_s);
    // Four links, of which OWN and KEPT have a supplier for now and the other two have none. Clear
    // empties the suppliers but leaves the links.
    for (const char* code : {"OWN", "KEPT", "BACK", "GO'NE"})
        ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, Type) VALUES (?, 1)"_s, {Variant(QString::fromLatin1(code))});
    SupplierImport::Clear();
    EXPECT_EQ(count(u"SELECT * FROM SupplierMaster"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM SupplierDetails"_s), 4);

    // The package gives the code in lower case, and the link BACK must still count as matched.
    m_accounts.push_back({u"back"_s, u"Back"_s, {}, {}, {}});
    SupplierImport().CopySuppliersFromPastel();
    // Run before the import, with SupplierMaster empty, this would find no supplier for BACK
    // either and remove that link as well.
    SupplierImport::RemoveUnmatchedSupplierLinks();
    EXPECT_EQ(count(u"SELECT * FROM SupplierDetails"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM SupplierDetails WHERE Code = 'BACK'"_s), 1);
}

} // namespace
} // namespace qb::test
