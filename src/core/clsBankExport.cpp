#include "core/clsBankExport.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QFile>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Gap = u"  "_s;

QString fixedWidth(const QString& value, int width) { return value.left(width).leftJustified(width, u' '); }

QString zeroPadded(qint64 value, int width)
{
    const QString digits = QString::number(value < 0 ? -value : value).rightJustified(width, u'0');
    return value < 0 ? u"-"_s + digits : digits;
}

// A stored text shown as a number of at least `width` digits; a text that is no number stays.
QString asPaddedNumber(const QString& text, int width)
{
    const QString t = text.trimmed();
    if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return t.rightJustified(width, u'0');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > 9e15)
        return text;
    return zeroPadded(static_cast<qint64>(std::nearbyint(v)), width);
}

QByteArray singleByte(const QString& line)
{
    QByteArray out = (line + u"\r\n"_s).toLatin1();
    return out;
}

void appendTo(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.exists())
        throw Error(err::FileNotFound, u"File not found"_s, u"clsBankExport"_s);
    if (!file.open(QIODevice::Append) || file.write(bytes) != bytes.size())
        throw Error(err::PermissionDenied, u"Path/File access error"_s, u"clsBankExport"_s);
}

} // namespace

clsBankExport::clsBankExport() : m_party(0) {}

void clsBankExport::ClearProps()
{
    m_transactionCode.clear();
    setAccountName(QString());
    m_accountNumber = u"0"_s;
    m_accountType = 0;
    m_amount = Currency();
    m_branchNumber = 0;
    m_paymentMethod = 0;
    setUserReference(QString());
    m_code.clear();
    m_party = 1;
    m_electronicPayment = false;
}

// The party's rows: the code matched as itself, wildcards in it taken literally.
QString clsBankExport::selection() const
{
    return u" FROM BankDetails WHERE SupplierCustomerCode LIKE '"_s + SqlLikeKey(m_code) +
           u"' AND SupplierOrCustomer = "_s + SqlNumber(std::int32_t{m_party});
}

void clsBankExport::PopulateProps()
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT *"_s + selection(), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ClearProps();
    if (rs->eof()) {
        rs->close();
        m_recordExists = false;
        return;
    }
    m_transactionCode = asPaddedNumber(NzTyped(rs->value(u"TransactionCode"_s), u"STRING"_s).toString(), 7);
    setAccountName(NzTyped(rs->value(u"AccountName"_s), u"STRING"_s).toString());
    m_accountNumber = asPaddedNumber(NzTyped(rs->value(u"AccountNumber"_s), u"STRING"_s).toString(), 19);
    m_accountType = NzTyped(rs->value(u"AccountType"_s), u"INTEGER"_s).toInt16();
    m_branchNumber = NzTyped(rs->value(u"BranchNumber"_s), u"LONG"_s).toInt32();
    m_paymentMethod = NzTyped(rs->value(u"PaymentMethod"_s), u"INTEGER"_s).toInt16();
    setUserReference(NzTyped(rs->value(u"UserReference"_s), u"STRING"_s).toString());
    m_code = NzTyped(rs->value(u"SupplierCustomerCode"_s), u"STRING"_s).toString();
    m_party = NzTyped(rs->value(u"SupplierOrCustomer"_s), u"INTEGER"_s).toInt16();
    m_electronicPayment = NzTyped(rs->value(u"ElectronicPayment"_s), u"BOOLEAN"_s).toBool();
    rs->close();
    m_recordExists = true;
}

void clsBankExport::SaveProps()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT SupplierCustomerCode"_s + selection(),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool exists = !rs->eof();
    rs->close();
    const QString where = selection().mid(QStringLiteral(" FROM BankDetails").size());
    const QString values[][2] = {
        {u"AccountName"_s, SqlString(m_accountName)},
        {u"AccountNumber"_s, SqlString(m_accountNumber)},
        {u"AccountType"_s, SqlNumber(std::int32_t{m_accountType})},
        {u"BranchNumber"_s, SqlNumber(m_branchNumber)},
        {u"PaymentMethod"_s, SqlNumber(std::int32_t{m_paymentMethod})},
        {u"TransactionCode"_s, SqlString(m_transactionCode)},
        {u"UserReference"_s, SqlString(m_userReference)},
        {u"SupplierCustomerCode"_s, SqlString(m_code)},
        {u"SupplierOrCustomer"_s, SqlNumber(std::int32_t{m_party})},
        {u"ElectronicPayment"_s, SqlBoolean(m_electronicPayment)},
    };
    QStringList columns, literals, assignments;
    for (const auto& [column, literal] : values) {
        columns << column;
        literals << literal;
        assignments << column + u" = "_s + literal;
    }
    if (exists)
        ExecuteCompanySql(u"UPDATE BankDetails SET "_s + assignments.join(u", "_s) + where);
    else
        ExecuteCompanySql(u"INSERT INTO BankDetails ("_s + columns.join(u", "_s) + u") VALUES ("_s +
                          literals.join(u", "_s) + u")"_s);
}

void clsBankExport::setAccountName(const QString& value) { m_accountName = fixedWidth(value, 20); }

void clsBankExport::setUserReference(const QString& value) { m_userReference = fixedWidth(value, 15); }

void clsBankExport::setAmount(Currency value)
{
    m_amount = Currency::fromInt(value.roundedAwayFromZero(2).scaled() / 100);
}

std::int32_t clsBankExport::AccountTypeCode(std::int16_t accountType)
{
    switch (accountType) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 6;
    default: return 0;
    }
}

QString clsBankExport::FormatTransactionCode(QString& code)
{
    while (code.size() < 7)
        code.prepend(u'0');
    return code;
}

bool clsBankExport::ValidHeader()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return p && !p->CompanyName().isEmpty() && p->CompanyCode().size() >= 4;
}

bool clsBankExport::TransactionCodeExists(const QString& code)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionCode FROM BankDetails WHERE TransactionCode LIKE '"_s + SqlLikeKey(code) + u"'"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

bool clsBankExport::TransactionCodeExists(const QString& code, const QString& ownCode, std::int16_t ownParty)
{
    // A row with no code or party belongs to nobody, so it counts as another's.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionCode FROM BankDetails WHERE TransactionCode = ? AND (SupplierCustomerCode IS NULL OR "
        u"SupplierOrCustomer IS NULL OR SupplierCustomerCode <> ? OR SupplierOrCustomer <> ?)"_s,
        {Variant(code), Variant(ownCode), Variant(std::int32_t{ownParty})}, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

void clsBankExport::ClearElectronicPayment(const QString& code, std::int16_t party)
{
    ExecuteCompanySql(u"UPDATE BankDetails SET ElectronicPayment = False WHERE SupplierCustomerCode = ? AND "
                      u"SupplierOrCustomer = ?"_s,
                      {Variant(code), Variant(std::int32_t{party})});
}

QByteArray clsBankExport::HeaderLine()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const QDate today = clock::today();
    const QString line = fixedWidth(p ? p->CompanyName() : QString(), 40) + Gap + (p ? p->CompanyCode() : QString()) +
                         Gap + QString(15, QChar(0)) + Gap + u"-"_s + Gap + u"32"_s + Gap + u"0"_s + Gap +
                         u"LIVE"_s + Gap + QString::number(today.year()).rightJustified(4, u'0') + Gap +
                         QString::number(today.month()).rightJustified(2, u'0') + Gap +
                         QString::number(today.day()).rightJustified(2, u'0') + Gap + u"01"_s;
    return singleByte(line);
}

QByteArray clsBankExport::PaymentLine() const
{
    QString code = m_transactionCode;
    const QString line = FormatTransactionCode(code) + Gap + QString::number(m_paymentMethod) + Gap +
                         QString::number(AccountTypeCode(m_accountType)) + Gap + zeroPadded(m_branchNumber, 6) + Gap +
                         asPaddedNumber(m_accountNumber, 19) + Gap + fixedWidth(m_accountName, 20) + Gap +
                         zeroPadded(m_amount.scaled() / Currency::Scale, 11) + Gap +
                         fixedWidth(m_userReference, 15) + Gap + u"N"_s;
    return singleByte(line);
}

void clsBankExport::StandardBankExportLines(const QString& fileName) const { appendTo(fileName, PaymentLine()); }

void clsBankExport::StandardBankExportHeader(const QString& fileName) const { appendTo(fileName, HeaderLine()); }

} // namespace qb
