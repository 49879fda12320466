#include "core/clsBankExport.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class BankExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        clock::pin(DateTime::fromDate(QDate(2026, 3, 7), QTime(9, 0)));
    }
    void TearDown() override { clock::unpin(); }

    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
    static void company(const QString& name, const QString& code)
    {
        ExecuteCompanySql(u"UPDATE Parameter SET CompanyName = "_s + SqlString(name) + u", CompanyCode = "_s +
                          SqlString(code));
        Parameters()->Refresh();
    }
    static void details(const QString& code, int party, const QString& transactionCode, const QString& name,
                        const QString& account, int type, int branch)
    {
        ExecuteCompanySql(u"INSERT INTO BankDetails (SupplierCustomerCode, SupplierOrCustomer, TransactionCode, "
                          u"AccountName, AccountNumber, AccountType, BranchNumber, PaymentMethod, UserReference, "
                          u"ElectronicPayment) VALUES ("_s +
                          SqlString(code) + u", "_s + QString::number(party) + u", "_s + SqlString(transactionCode) +
                          u", "_s + SqlString(name) + u", "_s + SqlString(account) + u", "_s + QString::number(type) +
                          u", "_s + QString::number(branch) + u", 0, 'RENT MARCH', False)"_s);
    }
};

TEST_F(BankExportTest, HeaderLineByteForByte)
{
    company(u"Quellbay Rentals"_s, u"QB01"_s);
    const QByteArray header = clsBankExport::HeaderLine();
    QByteArray expected = "Quellbay Rentals                          QB01  ";
    expected += QByteArray(15, '\0');
    expected += "  -  32  0  LIVE  2026  03  07  01\r\n";
    EXPECT_EQ(header, expected);
    EXPECT_EQ(header.size(), 97 + 2);

    // Cut at 40; the company code is never cut.
    company(QString(45, u'X'), u"QB0123"_s);
    EXPECT_TRUE(clsBankExport::HeaderLine().startsWith(QByteArray(40, 'X') + "  QB0123  "));

    const struct {
        const char16_t* name;
        const char16_t* code;
        bool valid;
    } cases[] = {{u"Quellbay", u"QB01", true}, {u"", u"QB01", false}, {u"Quellbay", u"QB0", false}};
    for (const auto& k : cases) {
        company(QString::fromUtf16(k.name), QString::fromUtf16(k.code));
        EXPECT_EQ(clsBankExport::ValidHeader(), k.valid) << QString::fromUtf16(k.code).toStdString();
    }
}

TEST_F(BankExportTest, PaymentLineFieldsAndWidths)
{
    clsBankExport b;
    b.setTransactionCode(u"123"_s);
    b.setPaymentMethod(0);
    b.setAccountType(4);
    b.setBranchNumber(1234);
    b.setAccountNumber(u"987654321"_s);
    b.setAccountName(u"Jane Tenant"_s);
    b.setAmount(cur(1234.5));
    b.setUserReference(u"RENT MARCH"_s);
    EXPECT_EQ(b.PaymentLine(), QByteArray("0000123  0  6  001234  0000000000987654321  Jane Tenant           "
                                          "00000123450  RENT MARCH       N\r\n"));
    EXPECT_EQ(b.PaymentLine().size(), 97 + 2);

    // Text fields cut to their widths; numbers never cut; a negative amount signed.
    b.setAccountName(QString(25, u'A'));
    b.setUserReference(u"A reference of more than fifteen"_s);
    b.setBranchNumber(1234567);
    b.setAmount(cur(-10));
    b.setTransactionCode(u"12345678"_s);
    EXPECT_EQ(b.PaymentLine(), QByteArray("12345678  0  6  1234567  0000000000987654321  AAAAAAAAAAAAAAAAAAAA  "
                                          "-00000001000  A reference of   N\r\n"));

    b.setAmount(cur(0.005));
    EXPECT_EQ(b.Amount(), Currency::fromInt(1));

    const std::pair<std::int16_t, std::int32_t> types[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {5, 0}, {-1, 0}};
    for (const auto& [stored, code] : types)
        EXPECT_EQ(clsBankExport::AccountTypeCode(stored), code) << stored;
}

TEST_F(BankExportTest, DetailsLoadSaveAndCodesTakenLiterally)
{
    details(u"O'Neil"_s, 0, u"123"_s, u"O'Neil Hire"_s, u"55"_s, 1, 250655);
    details(u"C_1"_s, 1, u"7777777"_s, u"Wide"_s, u"1"_s, 0, 1);

    clsBankExport b;
    b.setSupplierCustomerCode(u"O'Neil"_s);
    b.setSupplierOrCustomer(0);
    b.PopulateProps();
    ASSERT_TRUE(b.RecordExists());
    EXPECT_EQ(b.TransactionCode(), u"0000123"_s);
    EXPECT_EQ(b.AccountNumber(), u"0000000000000000055"_s);
    EXPECT_EQ(b.AccountName(), u"O'Neil Hire         "_s);
    EXPECT_EQ(b.BranchNumber(), 250655);
    EXPECT_EQ(b.SupplierOrCustomer(), 0);

    // "C_1" is a code, not a pattern: C11 has no details.
    b.setSupplierCustomerCode(u"C11"_s);
    b.setSupplierOrCustomer(1);
    b.PopulateProps();
    EXPECT_FALSE(b.RecordExists());
    EXPECT_EQ(b.SupplierCustomerCode(), QString());
    EXPECT_EQ(b.SupplierOrCustomer(), 1);
    EXPECT_EQ(b.AccountNumber(), u"0"_s);
    EXPECT_EQ(b.AccountName(), QString(20, u' '));

    // Saved over the row of its party, and added for a party without one.
    b.setSupplierCustomerCode(u"O'Neil"_s);
    b.setSupplierOrCustomer(0);
    b.PopulateProps();
    b.setAccountName(u"Renamed"_s);
    b.SaveProps();
    b.setSupplierCustomerCode(u"NEW1"_s);
    b.setSupplierOrCustomer(1);
    b.setTransactionCode(u"0000999"_s);
    b.SaveProps();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM BankDetails"_s), 3);
    clsBankExport again;
    again.setSupplierCustomerCode(u"O'Neil"_s);
    again.setSupplierOrCustomer(0);
    again.PopulateProps();
    EXPECT_EQ(again.AccountName(), u"Renamed             "_s);
    EXPECT_TRUE(clsBankExport::TransactionCodeExists(u"0000999"_s));
    EXPECT_FALSE(clsBankExport::TransactionCodeExists(u"000099_"_s));

    QString code = u"42"_s;
    EXPECT_EQ(clsBankExport::FormatTransactionCode(code), u"0000042"_s);
    EXPECT_EQ(code, u"0000042"_s);
}

TEST_F(BankExportTest, LinesAreAppendedToAnExistingFileOnly)
{
    company(u"Quellbay"_s, u"QB01"_s);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"pay.eft"_s);
    clsBankExport b;
    EXPECT_THROW(b.StandardBankExportHeader(path), Error);
    EXPECT_FALSE(QFile::exists(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    b.StandardBankExportHeader(path);
    b.StandardBankExportLines(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), clsBankExport::HeaderLine() + b.PaymentLine());
}

} // namespace
} // namespace qb
