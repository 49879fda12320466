#include "core/collPastelPaymentTypes.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PaymentTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    static QString row(const QString& description, const QString& columns)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT "_s + columns + u" FROM PastelPaymentTypes WHERE Description = '"_s + description + u"'"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i)
            cells << (rs->field(i).value().isNull() ? u"<null>"_s : rs->field(i).value().toString());
        rs->close();
        return cells.join(u'|');
    }

    QString m_path;
};

TEST_F(PaymentTypesTest, TheSeededRowsLoadWithThePastelPartnerColumns)
{
    collPastelPaymentTypes types;
    EXPECT_EQ(types.Count(), 0);
    types.Save();   // never loaded: nothing to write
    EvolutionInterface() = false;
    XeroInterface() = true;
    types.Load();
    ASSERT_EQ(types.Count(), 10);
    EXPECT_EQ(types.Item(1).Description(), u"Cash"_s);
    const clsPastelPaymentType& allocation = types.Item(8);
    EXPECT_EQ(allocation.PaymentMethod(), 12);
    EXPECT_EQ(allocation.TypeOfThirdPartyEntry(), 1);
    EXPECT_EQ(allocation.ThirdPartyAccountNumber(), u"02"_s);
    EXPECT_EQ(types.Item(10).ChargeCode(), u"ALCOU"_s);
    EXPECT_EQ(types.Item(1).ChargeCode(), QString());
    EXPECT_THROW(types.Item(11), Error);
    EXPECT_THROW(types.Item(0), Error);
    // A second load lists every row again.
    types.Load();
    EXPECT_EQ(types.Count(), 20);
}

TEST_F(PaymentTypesTest, EvolutionColumnsAreReadAndWrittenWhenForcedOrLinked)
{
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET TypeOfEntryEvo = 1, AccountNoEvo = ' BANK1 ' WHERE PaymentMethod = 7"_s);
    for (bool forcedLoad : {true, false}) {
        SCOPED_TRACE(forcedLoad);
        EvolutionInterface() = !forcedLoad;
        collPastelPaymentTypes types;
        if (forcedLoad) {
            types.setForceTPInterface(true);
            types.setTPInterfaceToForce(1);
        }
        types.Load();
        clsPastelPaymentType& cheque = types.Item(3);
        EXPECT_EQ(cheque.TypeOfThirdPartyEntry(), 1);
        EXPECT_EQ(cheque.ThirdPartyAccountNumber(), u"BANK1"_s);
        cheque.setChargeCode(u"O'Neil"_s);
        types.Save();
        EXPECT_EQ(row(u"Cheque"_s, u"TypeOfEntry, AccountNo, ChargeCode, TypeOfEntryEvo, AccountNoEvo, ChargeCodeEvo"_s),
                  u"0||<null>|1|BANK1|O'Neil"_s);
    }
}

TEST_F(PaymentTypesTest, ANullAccountIsSavedEmptyAndAGoneRowUpdatesNothing)
{
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET AccountNo = Null WHERE Description = 'Voucher'"_s);
    collPastelPaymentTypes types;
    types.setForceTPInterface(true);
    types.setTPInterfaceToForce(0);
    EvolutionInterface() = true;
    types.Load();
    EXPECT_EQ(types.Item(6).ThirdPartyAccountNumber(), QString());
    ExecuteCompanySql(u"DELETE FROM PastelPaymentTypes WHERE Description = 'Other'"_s);
    types.Item(7).setThirdPartyAccountNumber(u"GONE"_s);
    types.Save();
    EXPECT_EQ(row(u"Voucher"_s, u"AccountNo, AccountNoEvo"_s), u"|<null>"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM PastelPaymentTypes WHERE AccountNo = 'GONE'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->field(0).value().toInt32(), 0);
    rs->close();
}

} // namespace
} // namespace qb
