#include "core/modGeneral/CustomerCurrency.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// One column of the customer's CustomerMaster row; nothing when the code is empty or no row
// matches it.
std::optional<Variant> customerColumn(const QString& customerCode, const QString& column)
{
    if (customerCode.isEmpty())
        return std::nullopt;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + column + u" FROM CustomerMaster WHERE Number LIKE '"_s +
                                                         SqlLikeKey(customerCode) + u"'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<Variant> value;
    if (!rs->eof())
        value = rs->value(column);
    rs->close();
    return value;
}

QString asText(const Variant& value)
{
    return NzTyped(value, u"STRING"_s).toString();
}

db::RecordsetPtr openRate(const QString& currency, const DateTime& date)
{
    return OpenCompanyRecordset(u"SELECT BuyRate FROM ExchangeRate WHERE FCCode = "_s + SqlString(currency) +
                                    u" AND RateDate = "_s + SqlDate(date),
                                db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

} // namespace

double GetCustomerExchangeRate(const QString& customerCode, const DateTime& date, const QString& documentNumber)
{
    const std::optional<Variant> fc = customerColumn(customerCode, u"FCCode"_s);
    if (!fc)
        return 0;
    const QString currency = asText(*fc);
    if (currency.isEmpty())
        return 0;
    const db::RecordsetPtr rs = openRate(currency, date);
    if (rs->eof()) {
        rs->close();
        ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                          u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) + u", 77, "_s + SqlString(documentNumber) +
                          u", 'Inv/CN Num', 'Currency Not Updated For Selected Date', '', 'Import Shift', 'N')"_s);
        ui::prompts().msgBox(u"Refer to the Error Log regarding this error - Error 77"_s, ui::vbCritical,
                             u"Currency Not Updated For Selected Date!"_s);
        return 0;
    }
    const double rate = rs->value(u"BuyRate"_s).toDouble();
    rs->close();
    return rate;
}

bool CustomerHasForeignCurrency(const QString& customerCode)
{
    const std::optional<Variant> fc = customerColumn(customerCode, u"FCCode"_s);
    return fc && !asText(*fc).isEmpty();
}

bool GetCustomerCurrencyCode(const QString& customerCode)
{
    const std::optional<Variant> code = customerColumn(customerCode, u"CurrencyCode"_s);
    return code && NzTyped(*code, u"LONG"_s).toInt32() != 0;
}

bool CustomerExchangeRateExists(const QString& customerCode, const DateTime& date)
{
    const std::optional<Variant> fc = customerColumn(customerCode, u"FCCode"_s);
    if (!fc)
        return false;
    const QString currency = asText(*fc);
    if (currency.isEmpty())
        return true;
    const db::RecordsetPtr rs = openRate(currency, date);
    const bool exists = !rs->eof();
    rs->close();
    return exists;
}

QString GetCustomerExemptRef(const QString& customerCode)
{
    const std::optional<Variant> ref = customerColumn(customerCode, u"ExemptRef"_s);
    return ref ? asText(*ref) : QString();
}

} // namespace qb
