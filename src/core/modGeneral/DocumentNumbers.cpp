/*
 * Issues running numbers from a counter table and computes follow-on codes. The three named
 * counters all go through NextDocumentNumber, which reads, steps and writes the counter's row in
 * one transaction. The branch lookup and the code stepping reserve nothing: one reads the highest
 * number stored, the other works on the text alone.
 */
#include "core/modGeneral/DocumentNumbers.h"

#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::int32_t NextDocumentNumber(const QString& documentKey)
{
    // Read, step and write under the write lock: a second workstation waits for the first and
    // then gets the next number, and a missing counter row is added only once.
    db::TransactionGuard transaction(CompanyConnection());
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT DocumentKey, CurrentNumber FROM "_s + u"DocumentNumberMaster WHERE DocumentKey = '"_s +
                                 SqlQuote(documentKey) + u"'"_s,
                             db::CursorType::Static, db::LockType::Optimistic, adCmdText);
    std::int32_t current = 0;
    if (rs->eof()) {
        rs->addNew();
        rs->setValue(u"DocumentKey"_s, Variant(documentKey));
    } else {
        // A null counter raises "Invalid use of Null": starting it again would repeat numbers.
        current = rs->value(u"CurrentNumber"_s).toInt32();
    }
    // Tested before the addition, because stepping past the largest 32-bit value would overflow a
    // signed integer.
    if (current == std::numeric_limits<std::int32_t>::max()) {
        rs->close();
        throw Error::overflow();
    }
    const std::int32_t next = current + 1;
    rs->setValue(u"CurrentNumber"_s, Variant(next));
    rs->update();
    rs->close();
    // The number counts as taken only from here on; an exception above leaves the scope without
    // this commit.
    transaction.commit();
    return next;
}

std::int32_t NextBookingNumber()
{
    return NextDocumentNumber(u"BookingNumber"_s);
}

std::int32_t NextGroupNumber()
{
    return NextDocumentNumber(u"GroupNumber"_s);
}

std::int32_t NextLCHVMainId()
{
    return NextDocumentNumber(u"LCHVMainID"_s);
}

std::int32_t LastBranchGroupNumber()
{
    // Without a signed-in user the query runs for branch 0.
    const std::int32_t branchId = CurrentUser() ? CurrentUser()->BranchID() : 0;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT TOP 1 Number FROM Groups WHERE BranchID = "_s + SqlNumber(branchId) +
                                 u" ORDER By Number DESC"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t last = 0;
    if (!rs->eof())
        last = rs->value(u"Number"_s).toInt32();
    rs->close();
    return last;
}

QString NextAlphaNumericCode(const QString& code)
{
    QString next = code.toUpper();
    // Works from right to left: a wrapped character carries to the one before it, any other step
    // ends the loop. AZ9 passes through AZ0 and AA0 to BA0, and the step below makes that BA1.
    for (qsizetype i = next.size() - 1; i >= 0; --i) {
        const QChar c = next.at(i);
        if (c == u'9') {
            next[i] = u'0';
            continue;
        }
        if (c == u'Z') {
            next[i] = u'A';
            continue;
        }
        next[i] = QChar(static_cast<char16_t>(c.unicode() + 1));
        break;
    }

    // A number part after the last non-digit never restarts at zero.
    qsizetype lastNonDigit = next.size() - 1;
    while (lastNonDigit >= 0 && isDigit(next.at(lastNonDigit)))
        --lastNonDigit;
    // Skipped for a code of digits only, so 999 becomes 000, and for one that ends in a non-digit.
    if (lastNonDigit >= 0 && lastNonDigit < next.size() - 1) {
        bool allZero = true;
        for (qsizetype i = lastNonDigit + 1; i < next.size(); ++i)
            allZero = allZero && next.at(i) == u'0';
        if (allZero)
            next[next.size() - 1] = u'1';
    }
    return next;
}

} // namespace qb
