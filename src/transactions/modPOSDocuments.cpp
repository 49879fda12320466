#include "transactions/modPOSDocuments.h"

#include "transactions/clsTransaction.h"
#include "transactions/HeldReads.h"
#include "transactions/dlTransactions.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The condition that selects a series' saved documents.
QString seriesCondition(const QString& series)
{
    static const std::pair<const char*, const char*> conditions[] = {
        {"REC", "(TransactionType = 0 AND PaymentType <> 2 AND PaymentType <> 3 AND PaymentType <> 1) OR "
                "TransactionType = 2 OR TransactionType = 1 OR TransactionType = 3 OR TransactionType = 8"},
        {"NAS", "TransactionType = 0 AND PaymentType = 1"},
        {"GIN", "TransactionType = 0 AND (PaymentType = 2 OR PaymentType = 3)"},
        {"REF", "(TransactionType = 7 OR TransactionType = 21) AND (PaymentType = 7 OR PaymentType = 2 OR "
                "PaymentType = 3)"},
        {"PAO", "TransactionType = 7 AND PaymentType = 0"},
        {"SDN", "TransactionType = 7 AND PaymentType = 8"},
        {"PR", "TransactionType = 9"},
        {"PRD", "TransactionType = 11 AND PaymentType = 0"},
        {"PRN", "TransactionType = 19 OR TransactionType = 18"},
        {"DEP", "TransactionType = 4 OR TransactionType = 5 OR TransactionType = 6"},
        {"DNS", "TransactionType = 27"},
    };
    for (const auto& [prefix, condition] : conditions) {
        if (series == QLatin1String(prefix))
            return QString::fromLatin1(condition);
    }
    return QString();
}

} // namespace

bool DocumentNumberHeld(const QString& number)
{
    // Each by its index: TransactionHeader.ByDocument, History.ByInvoice.
    return CompanyRowExists(u"SELECT Id FROM "_s + heldTable(u"TransactionHeader"_s) + u" WHERE DocumentNum = "_s +
                  SqlString(number)) ||
           CompanyRowExists(u"SELECT Inv_Id FROM "_s + heldTable(u"History"_s) + u" WHERE Inv_Id = "_s + SqlString(number));
}

QString FirstFreeDocumentNumber(const QString& number, const std::function<bool(const QString&)>& held)
{
    if (!CompanyConnection() || CompanyConnection()->transactionDepth() == 0)
        throw Error::invalidProcedureCall(u"FirstFreeDocumentNumber"_s);
    QString candidate = number;
    QSet<QString> tried;
    while (held(candidate)) {
        tried.insert(candidate.toUpper());
        candidate = NextAlphaNumericCode(candidate);
        if (tried.contains(candidate))
            throw Error(err::AdoFail,
                        u"Every number of the form of "_s + number +
                            u" is held by a document already, so no document was written."_s,
                        u"FirstFreeDocumentNumber"_s);
    }
    return candidate;
}

QString DocumentSeries(const clsTransaction& transaction)
{
    const std::int32_t type = transaction.TransactionType();
    const std::int32_t payment = transaction.PaymentType();
    switch (type) {
    case 0: case 1: case 2: case 3: case 22:
        if (payment == 1)
            return u"NAS"_s;
        if (payment == 2 || payment == 3)
            return u"GIN"_s;
        if (payment == 7)
            return u"REF"_s;
        return u"REC"_s;
    case 7:
        if (payment == 0 || payment == 6)
            return u"PAO"_s;
        if (payment == 2 || payment == 3)
            return u"REF"_s;
        if (payment == 8)
            return u"SDN"_s;
        return QString();
    case 8: return u"REC"_s;
    case 9: return u"PR"_s;
    case 11: return u"PRD"_s;
    case 18: case 19: return u"PRN"_s;
    case 21: return u"SDN"_s;
    case 27: return u"DNS"_s;
    default: return u"DEP"_s;
    }
}

QString NextDocumentNumber(const clsTransaction& transaction)
{
    const QString series = DocumentSeries(transaction);
    if (series.isEmpty())
        return QString();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT MAX(DocumentNum) FROM "_s + heldTable(u"TransactionHeader"_s) + u" WHERE "_s +
                                 seriesCondition(series),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant highest = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    // Open documents (a restaurant order) keep an empty number in the series' types: with nothing
    // numbered yet the highest is that empty text, and the series starts at its first number.
    if (highest.isNull() || highest.toString().isEmpty())
        return series + u"00000"_s;
    return highest.toString();
}

void AssignDocumentNumber(clsTransaction& transaction)
{
    if (!transaction.DocumentNum().isEmpty())
        return;
    if (!CompanyConnection() || CompanyConnection()->transactionDepth() == 0)
        throw Error::invalidProcedureCall(u"AssignDocumentNumber"_s);
    const QString next = NextAlphaNumericCode(NextDocumentNumber(transaction));
    // The series queries do not select every type routed to them, so the number may be held.
    transaction.setDocumentNum(next.isEmpty() ? next : FirstFreeDocumentNumber(next, DocumentNumberHeld));
}

void SaveNumberedTransaction(clsTransaction& transaction)
{
    dlTransactions().SaveTransaction(transaction, AssignDocumentNumber);
}

} // namespace qb
