/*
 * Tests the one supplier object that stands in front of two stores: the own SupplierMaster row, or
 * a supplier of the linked accounting package. Which store is used is settled when the object is
 * created, here by the UsePastelInterface flag. Setting the number loads the supplier, the setters
 * change it, and Save writes it under the code it is given. The package is a map in memory shared
 * by the PackageSupplier objects, so it keeps what one object saved after that object is gone.
 */
#include "statements/clsSupplierKesToPas.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A package holding suppliers by code: name and telephone are enough to tell them apart.
struct PackageSuppliers {
    std::map<QString, std::pair<QString, QString>> byCode;
    // Counts writes, so that a test can show that the package was left alone.
    int saves = 0;
};

class PackageSupplier : public ledgerlink::Supplier {
public:
    explicit PackageSupplier(PackageSuppliers& p) : m_p(p) {}
    void SetDataPath(const QString&) override {}
    // An unknown code is no error: the fields are emptied, the number among them. The code asked
    // for is lost with it, so the number has to be set again before a save.
    void LoadFromID(const QString& code) override
    {
        const auto found = m_p.byCode.find(code);
        m_number = found == m_p.byCode.end() ? QString() : code;
        m_name = found == m_p.byCode.end() ? QString() : found->second.first;
        m_phone = found == m_p.byCode.end() ? QString() : found->second.second;
    }
    void NewSupplier() override
    {
        m_number.clear();
        m_name.clear();
        m_phone.clear();
    }
    void Save() override
    {
        ++m_p.saves;
        // Files the supplier under its present number, replacing an entry with that code or adding
        // a new one.
        m_p.byCode[m_number] = {m_name, m_phone};
    }
    QString Number() const override { return m_number; }
    void setNumber(const QString& v) override { m_number = v; }
    QString Description() const override { return m_name; }
    void setDescription(const QString& v) override { m_name = v; }
    QString DeliveryAddress(std::int16_t) const override { return QString(); }
    void setAddress(std::int16_t, const QString&) override {}
    void setDeliveryAddress(std::int16_t, const QString&) override {}
    void setUserField(std::int16_t, const QString&) override {}
    QString Telephone() const override { return m_phone; }
    void setTelephone(const QString& v) override { m_phone = v; }
    QString Fax() const override { return QString(); }
    void setFax(const QString&) override {}
    void setCellPhone(const QString&) override {}
    void setEmail(const QString&) override {}

private:
    PackageSuppliers& m_p;
    QString m_number, m_name, m_phone;
};

class SupplierFacade : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone, ToPastel) "
                          "VALUES ('OWN1', 'Own Supplies', '021 1', True)"_s);
        ledgerlink::Factory f;
        // The function holds this fixture, so TearDown must take the factory away before the
        // fixture is destroyed.
        f.supplier = [this] { return std::make_unique<PackageSupplier>(m_package); };
        ledgerlink::setFactory(std::move(f));
        m_package.byCode[u"PKG1"_s] = {u"Package Supplies"_s, u"011 2"_s};
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        UsePastelInterface() = false;
        TPInterfaceType() = 0;
        Captions().reset();
        CompanyConnection().reset();
    }

    PackageSuppliers m_package;
};

TEST_F(SupplierFacade, MyobAndTheOwnLedgerWorkOnTheOwnSupplier)
{
    for (const std::int32_t kind : {0, 2}) {
        TPInterfaceType() = kind;
        UsePastelInterface() = false;
        clsSupplierKesToPas s;
        EXPECT_FALSE(s.UsesPackage());
        s.setNumber(u"OWN1"_s);
        EXPECT_EQ(s.Description(), u"Own Supplies"_s);
        EXPECT_TRUE(s.ToPastel());
        // Both rounds write the same telephone; it is read back by a new object further down, so
        // the value comes from the table and not from memory.
        s.setTelephone(u"021 9"_s);
        s.Save(u"OWN1"_s);
    }
    clsSupplierKesToPas back;
    back.LoadFromId(u"OWN1"_s);
    EXPECT_EQ(back.Telephone(), u"021 9"_s);
    EXPECT_EQ(m_package.saves, 0);
}

TEST_F(SupplierFacade, APackageSupplierEmptiesOnAnUnknownNumberSoThatSaveCreatesIt)
{
    UsePastelInterface() = true;
    clsSupplierKesToPas s;
    EXPECT_TRUE(s.UsesPackage());
    s.setNumber(u"PKG1"_s);
    EXPECT_EQ(s.Description(), u"Package Supplies"_s);
    EXPECT_FALSE(s.ToPastel()) << "a package supplier keeps no marks";

    // OWN1 exists in the own table but not in the package, so empty fields prove that the lookup
    // does not fall back on the own table.
    s.setNumber(u"OWN1"_s);
    EXPECT_EQ(s.Number(), QString());
    EXPECT_EQ(s.Description(), QString());
    EXPECT_EQ(s.Telephone(), QString());
    s.setDescription(u"Own Supplies"_s);
    s.Details().setLinkedCust(u"C1"_s);
    // The number was emptied by the failed lookup; the code passed here is the one the new package
    // supplier is filed under. The linked customer goes to the own SupplierDetails table, as the
    // query below checks.
    s.Save(u"OWN1"_s);
    EXPECT_EQ(m_package.byCode.at(u"OWN1"_s).first, u"Own Supplies"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT LinkedCust FROM SupplierDetails WHERE Code = 'OWN1'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(0).value().toString(), u"C1"_s);
    rs->close();

    // The choice was made at creation.
    UsePastelInterface() = false;
    s.setNumber(u"PKG1"_s);
    EXPECT_EQ(s.Description(), u"Package Supplies"_s);
}

} // namespace
} // namespace qb
