/*
 * Draws the next free code for a record numbered under a customer. The highest stored number is
 * read from the company database, raised by one and tried against a test given by the caller, so
 * that persons and other numbered records can share the same search. When the search finds nothing
 * the result is empty, and an ErrorLog row can be written separately.
 */
#include "customers/PersonCodes.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsPerson.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int FurtherTries = 999;

DrawnCode codeFor(const QString& customerCode, long long number)
{
    // Padding never shortens: 7 gives "007", while 1000 stays "1000".
    const QString digits = QString::number(number).rightJustified(3, u'0');
    return {customerCode + u'/' + digits, digits};
}

} // namespace

std::optional<DrawnCode> NextFreeCode(const QString& customerCode, const QString& highestNumber,
                                      const std::function<bool(const QString& id)>& taken)
{
    const Variant highest(highestNumber);
    // The floor is taken before adding one, so "012" gives 13 and "12.7" gives 13 as well.
    long long number = highest.isNumeric() ? static_cast<long long>(std::floor(highest.toDouble())) + 1 : 1;
    // The "<=" allows for the first candidate besides the further tries, 1000 in all.
    for (int attempt = 0; attempt <= FurtherTries; ++attempt, ++number) {
        DrawnCode code = codeFor(customerCode, number);
        if (!taken(code.Id))
            return code;
    }
    return std::nullopt;
}

QString HighestStoredNumber(const QString& statement, const QString& customerCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(statement, {Variant(customerCode.trimmed())},
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString number = u"0"_s;
    // With no row, or a null code, the "0" stands, and NextFreeCode then starts at 1.
    if (!rs->eof() && !rs->field(0).value().isNull())
        number = rs->field(0).value().toString();
    rs->close();
    return number;
}

QString HighestPersonNumber(const QString& customerCode)
{
    return HighestStoredNumber(u"SELECT TOP 1 PersonCode FROM Persons WHERE CustCode = ? ORDER BY PersonCode DESC"_s,
                               customerCode);
}

std::optional<DrawnCode> NextFreePersonCode(const QString& customerCode)
{
    return NextFreeCode(customerCode, HighestPersonNumber(customerCode), &clsPerson::PersonsExits);
}

void LogNoFreeCode(const QString& customerCode, const QString& description, const QString& form)
{
    // The three parameters fill ReferenceNumber, Description and ErrorDescription in that order;
    // the date is put into the statement text by SqlDate.
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                          SqlDate(DateTime::fromDate(clock::today())) +
                          u", 88, ?, 'Cust Code', ?, 'btnAccept', ?, 'N')"_s,
                      {Variant(customerCode), Variant(description), Variant(form)});
}

void LogNoFreePersonCode(const QString& customerCode)
{
    LogNoFreeCode(customerCode, u"Unable to create Unique ID"_s, u"frmAddPerson"_s);
}

} // namespace qb
