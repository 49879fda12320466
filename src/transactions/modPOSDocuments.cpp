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
#include "platform/db/SqliteFunctions.h"

#include <QSet>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The saved documents a series reads its highest number from: by document type, each with the
// payment types read (any, only these, or all but these; a missing payment type only under any).
struct SeriesRead {
    enum Payments { Any, Only, AllBut };
    std::int32_t type;
    Payments payments;
    std::vector<std::int32_t> values;
};

const std::vector<SeriesRead>& seriesReads(const QString& series)
{
    using R = SeriesRead;
    static const std::vector<std::pair<QString, std::vector<SeriesRead>>> reads = {
        {u"REC"_s, {{0, R::AllBut, {1, 2, 3}}, {1, R::Any, {}}, {2, R::Any, {}}, {3, R::Any, {}}, {8, R::Any, {}}}},
        {u"NAS"_s, {{0, R::Only, {1}}}},
        {u"GIN"_s, {{0, R::Only, {2, 3}}}},
        {u"REF"_s, {{7, R::Only, {7, 2, 3}}, {21, R::Only, {7, 2, 3}}}},
        {u"PAO"_s, {{7, R::Only, {0}}}},
        {u"SDN"_s, {{7, R::Only, {8}}}},
        {u"PR"_s, {{9, R::Any, {}}}},
        {u"PRD"_s, {{11, R::Only, {0}}}},
        {u"PRN"_s, {{18, R::Any, {}}, {19, R::Any, {}}}},
        {u"DEP"_s, {{4, R::Any, {}}, {5, R::Any, {}}, {6, R::Any, {}}}},
        {u"DNS"_s, {{27, R::Any, {}}}},
    };
    static const std::vector<SeriesRead> nothing;
    for (const auto& [prefix, read] : reads) {
        if (series == prefix)
            return read;
    }
    return nothing;
}

Variant firstValue(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant value = rs->eof() ? Variant::null() : rs->field(0).value();
    rs->close();
    return value;
}

// The highest number of one document type and payment type (Null: no payment type), read from
// the end of its range of TransactionHeader.BySeries.
Variant highestNumber(std::int32_t type, const Variant& payment)
{
    const QString from = u"SELECT MAX(DocumentNum) FROM "_s + heldTable(u"TransactionHeader"_s) +
                         u" WHERE TransactionType = ? AND PaymentType"_s;
    if (payment.isNull())
        return firstValue(from + u" IS NULL"_s, {Variant(type)});
    return firstValue(from + u" = ?"_s, {Variant(type), payment});
}

// The payment types stored with a document type, each found by one step of
// TransactionHeader.BySeries from the one before.
QList<Variant> storedPaymentTypes(std::int32_t type)
{
    const QString first = u"SELECT MIN(PaymentType) FROM "_s + heldTable(u"TransactionHeader"_s) +
                          u" WHERE TransactionType = ?"_s;
    QList<Variant> found;
    for (Variant p = firstValue(first, {Variant(type)}); !p.isNull();
         p = firstValue(first + u" AND PaymentType > ?"_s, {Variant(type), p}))
        found.append(p);
    return found;
}

bool isOneOf(const Variant& payment, const std::vector<std::int32_t>& values)
{
    if (!payment.isNumberType())
        return false;
    const double p = payment.toDouble();
    return std::any_of(values.begin(), values.end(), [p](std::int32_t v) { return p == v; });
}

// MAX(DocumentNum) over the series' documents. Read as one MAX over the series' condition it is
// a scan of every document; read per type and payment type each is one index step.
Variant highestOfSeries(const QString& series)
{
    Variant highest = Variant::null();
    const auto consider = [&highest](const Variant& number) {
        if (!number.isNull() &&
            (highest.isNull() || db::compareJetText(number.toString(), highest.toString()) > 0))
            highest = number;
    };
    for (const SeriesRead& read : seriesReads(series)) {
        if (read.payments == SeriesRead::Only) {
            for (const std::int32_t p : read.values)
                consider(highestNumber(read.type, Variant(p)));
            continue;
        }
        for (const Variant& p : storedPaymentTypes(read.type)) {
            if (read.payments == SeriesRead::Any || !isOneOf(p, read.values))
                consider(highestNumber(read.type, p));
        }
        // A missing payment type passes no comparison: it is read only when any payment type is.
        if (read.payments == SeriesRead::Any)
            consider(highestNumber(read.type, Variant::null()));
    }
    return highest;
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
    const Variant highest = highestOfSeries(series);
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
