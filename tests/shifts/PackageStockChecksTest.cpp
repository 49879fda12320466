#include "shifts/PackageStockChecks.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/modDatabase.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The package's customers by code, blocked or not; records every code loaded.
class PackageCustomer : public ledgerlink::Customer {
public:
    static inline QHash<QString, bool> held;   // code -> blocked
    static inline QStringList loads;
    static inline QString dataPath;

    void SetDataPath(const QString& path) override { dataPath = path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadFromID(const QString& code) override
    {
        loads << code;
        m_number = held.contains(code) ? code : QString();
    }
    QString Number() const override { return m_number; }
    QString Description() const override { return QString(); }
    QString Address(std::int16_t) const override { return QString(); }
    bool Blocked() const override { return held.value(m_number); }

private:
    QString m_number;
};

class PackageStockChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PastelPath() = u"/pastel/Trust"_s;
        PackageCustomer::held = {{u"C1"_s, false}, {u"C2"_s, true}};
        PackageCustomer::loads.clear();
        ledgerlink::Factory f;
        f.customer = [] { return std::make_unique<PackageCustomer>(); };
        ledgerlink::setFactory(f);
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        XeroInterface() = EvolutionInterface() = false;
        PastelPath().clear();
    }
    PackageStockChecks package;
};

TEST_F(PackageStockChecksTest, ACustomerIsBlockedWhenThePackageBlocksItOrHoldsNoneOfTheCode)
{
    struct Case {
        const char* code;
        bool exists;
        bool blocked;
        bool asked;
    };
    for (const Case& c : {Case{"C1", true, false, true}, Case{"C2", true, true, true}, Case{"C9", false, true, true},
                          Case{"", false, true, false},
                          // Pastel Partner holds no code this long, and refuses to load one.
                          Case{"CUSTOMER7", false, true, false}}) {
        SCOPED_TRACE(c.code);
        PackageCustomer::loads.clear();
        EXPECT_EQ(package.CustomerBlocked(QString::fromUtf8(c.code)), c.blocked);
        EXPECT_EQ(package.CustomerExists(QString::fromUtf8(c.code)), c.exists);
        EXPECT_EQ(PackageCustomer::loads.size(), c.asked ? 2 : 0);
    }
    EXPECT_EQ(PackageCustomer::dataPath, u"/pastel/Trust"_s);

    XeroInterface() = true;
    EXPECT_FALSE(package.CustomerBlocked(u"C2"_s));
    // A Xero contact exists under exactly its code.
    EXPECT_TRUE(package.CustomerExists(u"C1"_s));
    EXPECT_FALSE(package.CustomerExists(u"c1"_s));
    EXPECT_FALSE(package.CustomerExists(u"C9"_s));
}

TEST_F(PackageStockChecksTest, AnItemQuestionThePackageCannotAnswerRaisesInsteadOfAnsweringNotFound)
{
    // No accounting link loaded: no stock item can be made.
    EXPECT_THROW(package.FindInventoryItem(u"LADDER"_s), Error);
    EXPECT_THROW(package.IsPackageItemPhysical(u"LADDER"_s), Error);
    // Questions that need no package are answered.
    EXPECT_FALSE(package.FindInventoryItem(QString()).Found);
    EXPECT_FALSE(package.IsPackageItemPhysical(QString()));
    EXPECT_EQ(package.PackageQtyOnHand(QString(), u"MAIN"_s), 0);
    XeroInterface() = true;
    EXPECT_EQ(package.PackageQtyOnHandAllStores(u"LADDER"_s), Currency());
    EXPECT_TRUE(package.PackageCostCodes().empty());
}

} // namespace
} // namespace qb::test
