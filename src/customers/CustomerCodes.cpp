#include "customers/CustomerCodes.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/CodeLetters.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Validation.h"
#include "customers/clsCustomer.h"
#include "platform/db/DbError.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr qsizetype CodeLength = 6;

const QString ErrorLogMessage = u"Details on this error available from the Error Log"_s;
const QString NoUniqueCode = u"Unable to create Unique Customer Code"_s;

bool isNumeric(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

void logCodeError(const QString& reference, const QString& description, const QString& internalError)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", 88, "_s + SqlString(reference) +
                      u", 'Customer Code', "_s + SqlString(description) + u", "_s + SqlString(internalError) +
                      u", 'frmAddCustomer', 'N')"_s);
}

QString branchAdjective()
{
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    for (const BranchEntry& entry : BranchTable())
        if (entry.Id == branch)
            return entry.BranchAdjective;
    return QString();
}

// The code after the highest one found, from the numeric tail of H; empty when no tail is numeric.
QString nextAfterHighest(const QString& h)
{
    const QString upper = h.toUpper();
    if (isNumeric(h.mid(2, 4))) {
        const int n = h.mid(2, 4).toInt() + 1;
        return n == 10000 ? upper.left(2) + u"A001"_s : upper.left(2) + digits(n, 4);
    }
    if (isNumeric(h.mid(3, 3))) {
        const int n = h.mid(3, 3).toInt() + 1;
        if (n < 1000)
            return upper.left(3) + digits(n, 3);
        return upper[2] != u'Z' ? upper.left(2) + NextCodeLetter(upper.mid(2, 1) + u"001"_s) : upper.left(3) + u"A01"_s;
    }
    if (isNumeric(h.mid(4, 2))) {
        const int n = h.mid(4, 2).toInt() + 1;
        if (n < 100)
            return upper.left(4) + digits(n, 2);
        return upper[3] != u'Z' ? upper.left(3) + NextCodeLetter(upper.mid(3, 1) + u"01"_s) : upper.left(4) + u"A1"_s;
    }
    if (isNumeric(h.mid(5, 1))) {
        const int n = h.mid(5, 1).toInt() + 1;
        if (n < 10)
            return upper.left(5) + digits(n, 1);
        return upper[4] != u'Z' ? upper.left(4) + NextCodeLetter(upper.mid(4, 1) + u"1"_s) : u"XA0001"_s;
    }
    return QString();
}

} // namespace

QString CustomerCodes::FindPersonCustomerByIdNumber(const QString& idNumber)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT CustCode FROM Persons WHERE IdNumber = "_s +
                                                         SqlString(idNumber),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString code = rs->eof() ? QString() : NzTyped(rs->value(u"CustCode"_s), u"STRING"_s).toString();
    rs->close();
    return code;
}

bool CustomerCodes::OfferNearestUnusedCode(const std::function<void()>& selectCode)
{
    if (!m_customer.Number().isEmpty() || Number.isEmpty() || !m_customer.CustomerExist(Number))
        return true;
    if (selectCode)
        selectCode();
    if (ui::prompts().msgBox(u"A similar account code already exists. Do want to use the nearest unused code ?"_s,
                             ui::vbExclamation | ui::vbYesNo) == ui::vbYes)
        Number = m_customer.AutoCustomerNumber(Number);
    return false;
}

bool CustomerCodes::AssignNewCustomerCode(const QString& step)
{
    clsParameters& parameters = *Parameters();
    if (SqlServerMode() == 1 && !parameters.SyncDataBasePath().isEmpty()) {
        parameters.setSyncDataBasePath(QString());
        parameters.Save();
        parameters.Refresh();
    }
    if (parameters.SyncDataBasePath().isEmpty()) {
        Number = CreateNewCustCode();
    } else {
        mstrCentralPath = parameters.SyncDataBasePath();
        if (!QFileInfo::exists(mstrCentralPath)) {
            CentralFailure(step);
            return false;
        }
        try {
            mcnnCentral = db::openFileDatabase(mstrCentralPath, databasePassword());
        } catch (const Error&) {
            mcnnCentral.reset();
        }
        if (!mcnnCentral || !mcnnCentral->isOpen()) {
            CentralFailure(step);
            return false;
        }
        // Any failure of the central database other than a code already reserved stops here: a
        // code it could not reserve must never be handed out as free.
        QString code;
        bool failed = false;
        try {
            code = CreateNewSyncCustCode();
        } catch (const Error&) {
            failed = true;
        }
        closeAndRelease(mcnnCentral);
        if (failed) {
            CentralFailure(step);
            return false;
        }
        Number = code;
        if (!Number.isEmpty() && m_customer.CustomerExist(Number)) {
            ui::prompts().msgBox(ErrorLogMessage);
            logCodeError(Number, u"Customer Code Exits in local database"_s, u"CreateNewCustCode"_s);
            return false;
        }
    }
    if (Number.isEmpty()) {
        ui::prompts().msgBox(u"Unable to create Customer Code!"_s);
        return false;
    }
    return true;
}

void CustomerCodes::CentralFailure(const QString& step)
{
    ui::prompts().msgBox(u"Please contact the IT service desk. \rCustomer Synchronisation database not open or "_s
                         u"incorrect Path selected."_s,
                         ui::vbCritical, u"Customer Synchronisation database error"_s);
    logCodeError(Number, u"Customer Synchronisation database error"_s, step);
}

QString CustomerCodes::CreateNewCustCode() { return CreateCode(Where::Local); }

QString CustomerCodes::CreateNewSyncCustCode() { return CreateCode(Where::Central); }

QString CustomerCodes::HighestCode(Where where, const QString& prefix)
{
    const QString sql = u"SELECT TOP 1 Number FROM CustomerMaster WHERE Number LIKE '"_s + SqlLikeKey(prefix) +
                        u"%' ORDER BY Number DESC"_s;
    const db::RecordsetPtr rs =
        where == Where::Central ? mcnnCentral->openRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)
                                : OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString code = rs->eof() ? QString() : NzTyped(rs->value(u"Number"_s), u"STRING"_s).toString();
    rs->close();
    return code;
}

bool CustomerCodes::CandidateIsFree(Where where, const QString& candidate)
{
    if (m_customer.CustomerExist(candidate))
        return false;
    if (where == Where::Local)
        return true;
    try {
        mcnnCentral->execute(u"INSERT INTO CustomerMaster (Number, Description, FromPath, New, IsValidID, IdNumber) "_s
                             u"VALUES (?, ?, ?, True, ?, ?)"_s,
                             {Variant(candidate), Variant(Description), Variant(CompanyDatabasePath()),
                              Variant(IdNumberValid), Variant(IdNumber)});
        return true;
    } catch (const Error& e) {
        if (db::isDuplicateKey(e))
            return false;
        throw;
    }
}

QString CustomerCodes::CreateCode(Where where)
{
    const QString generator = where == Where::Central ? u"CreateNewSyncCustCode"_s : u"CreateNewCustCode"_s;
    const QString adjective = branchAdjective();
    if (where == Where::Local && Parameters()->ForceCustCodeAdjective() && adjective.isEmpty()) {
        ui::prompts().msgBox(u"The Customer Code Adjective At Branches Must Be Selected For The Branch."_s,
                             ui::vbExclamation);
        return QString();
    }
    const QString text = AlphaNumericOnly(Description);
    const QString prefix = (adjective.isEmpty() ? text.left(2) : adjective + text.left(1)).toUpper();
    const QString threeLetters = text.left(3).toUpper();

    QString highest = HighestCode(where, prefix);
    if (where == Where::Local && adjective.isEmpty()) {
        const bool thirdIsDigit = highest.size() >= 3 && highest[2].isDigit();
        if (!thirdIsDigit && highest.left(3).toUpper() != threeLetters)
            highest = HighestCode(where, threeLetters);
    }
    if (!std::any_of(highest.cbegin(), highest.cend(), [](QChar c) { return c.isDigit(); }))
        highest.clear();

    QString candidate;
    if (highest.isEmpty()) {
        // A longer prefix (an adjective of two or three characters) starts in the series that
        // keeps the code within six characters.
        const int width = prefix.size() <= 2 ? 4 : static_cast<int>(CodeLength - prefix.size());
        candidate = prefix + digits(1, width);
    } else {
        candidate = nextAfterHighest(highest);
        if (candidate.isEmpty()) {
            ui::prompts().msgBox(ErrorLogMessage);
            logCodeError(QString(), NoUniqueCode, generator);
            return QString();
        }
    }
    if (CandidateIsFree(where, candidate))
        return candidate;

    int counter = 0;
    int number = 0;
    int maximum = 0;
    bool free = false;
    do {
        const QString c = candidate;
        const qsizetype length = c.size();
        QString prefixPart;
        QString numberPart;
        if (length >= 4 && isNumeric(c.right(4))) {
            prefixPart = c.left(2).toUpper();
            number = c.right(4).toInt() + 1;
            maximum = 9999;
            if (number == 10000) {
                prefixPart += u'A';
                number = 1;
                numberPart = u"001"_s;
                maximum = 999;
                counter = 0;
            } else {
                numberPart = digits(number, 4);
            }
        } else if (length >= 3 && isNumeric(c.right(3))) {
            prefixPart = c.left(3).toUpper();
            number = c.right(3).toInt() + 1;
            maximum = 999;
            if (number == 1000) {
                number = 1;
                if (c[2] != u'Z') {
                    prefixPart = c.left(2).toUpper();
                    numberPart = NextCodeLetter(c.mid(2, 1) + u"001"_s);
                } else {
                    prefixPart += u'A';
                    numberPart = u"01"_s;
                    maximum = 99;
                    counter = 0;
                }
            } else {
                numberPart = digits(number, 3);
            }
        } else if (length >= 2 && isNumeric(c.right(2))) {
            prefixPart = c.left(4).toUpper();
            number = c.right(2).toInt() + 1;
            maximum = 99;
            if (number == 100) {
                number = 1;
                if (c[3] != u'Z') {
                    prefixPart = c.left(3).toUpper();
                    numberPart = NextCodeLetter(c.mid(3, 1) + u"01"_s);
                } else {
                    prefixPart += u'A';
                    numberPart = u"1"_s;
                    maximum = 9;
                    counter = 0;
                }
            } else {
                numberPart = digits(number, 2);
            }
        } else {
            prefixPart = u"XA"_s;
            number = counter + 1;
            numberPart = digits(number, 4);
            maximum = 9999;
        }
        candidate = prefixPart + numberPart;
        free = CandidateIsFree(where, candidate);
        ++counter;
    } while (counter < maximum - number + 1 && !free);

    if (free)
        return candidate;
    ui::prompts().msgBox(ErrorLogMessage);
    logCodeError(candidate, NoUniqueCode, generator);
    return QString();
}

} // namespace qb
