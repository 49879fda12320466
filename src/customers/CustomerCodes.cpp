/*
 * Makes codes for new customers by finding the highest code with a prefix, stepping it on and
 * testing candidates until one is free. AssignNewCustomerCode is the entry point and chooses
 * between the company database and the central one by whether a sync path is set. Both ways share
 * CreateCode, which differs by Where in its queries and in what CandidateIsFree does. For the
 * central way mcnnCentral must be open before CreateNewSyncCustCode runs. Description, IdNumber
 * and IdNumberValid are read from the members, so they must be filled first.
 */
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

// The series arithmetic below relies on this: letters take up whatever the number part leaves of
// the six places.
constexpr qsizetype CodeLength = 6;

const QString ErrorLogMessage = u"Details on this error available from the Error Log"_s;
const QString NoUniqueCode = u"Unable to create Unique Customer Code"_s;

// Accepts only 0 to 9, so that toInt can read what passes; empty text does not count as a number.
bool isNumeric(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Pads with zeros on the left: 7 in width 3 gives 007. A longer number is not cut.
QString digits(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

// Leaves a row in the company's ErrorLog, also when the failure was in the central database.
void logCodeError(const QString& reference, const QString& description, const QString& internalError)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "_s
                      u"InternalError, ErrorDescription, FTP) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", 88, "_s + SqlString(reference) +
                      u", 'Customer Code', "_s + SqlString(description) + u", "_s + SqlString(internalError) +
                      u", 'frmAddCustomer', 'N')"_s);
}

// Empty when the user's branch is not in the table; with no current user, branch 0 is looked up.
QString branchAdjective()
{
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    for (const BranchEntry& entry : BranchTable())
        if (entry.Id == branch)
            return entry.BranchAdjective;
    return QString();
}

int tenTo(int power)
{
    int value = 1;
    for (int i = 0; i < power; ++i)
        value *= 10;
    return value;
}

// number and maximum go back to the loop in CreateCode, which works out from them how long it may
// go on.
struct SeriesStep {
    QString code;
    int number = 0;
    int maximum = 0;
    bool restarted = false;   // moved on to a series of fewer digits
};

// The code after one whose number part `tail` has `width` digits, in the series of that width:
// the number counted up, and at the series' end the next letter series (the letter before the
// digits stepped on, or a letter added before fewer digits when it is Z or there is none).
SeriesStep nextInSeries(const QString& code, const QString& tail, int width)
{
    const QString upper = code.toUpper();
    const int prefixLength = static_cast<int>(CodeLength) - width;
    SeriesStep step;
    step.maximum = tenTo(width) - 1;
    step.number = tail.toInt() + 1;
    // AB0007 in width 4 has prefix length 2 and becomes AB0008.
    if (step.number <= step.maximum) {
        step.code = upper.left(prefixLength) + digits(step.number, width);
        return step;
    }
    step.number = 1;
    const int letter = prefixLength - 1;
    // Width 4 is left out because its two letters are the customer's prefix and must not be
    // stepped on. ABA999 keeps AB and has A001 moved on by NextCodeLetter.
    if (width < 4 && upper.mid(letter, 1) != u"Z"_s) {
        step.code = upper.left(letter) + NextCodeLetter(upper.mid(letter, 1) + digits(1, width));
        return step;
    }
    // The number part gives up one digit to a new letter A: AB9999 becomes ABA001, and ABZ999
    // becomes ABZA01. A one-digit series has no digit left to give up, so it moves to XA0001.
    step.restarted = true;
    step.maximum = tenTo(width - 1) - 1;
    step.code = width == 1 ? u"XA0001"_s : upper.left(prefixLength) + u'A' + digits(1, width - 1);
    return step;
}

// The code after the highest one found, from the numeric tail of H; empty when no tail is numeric.
QString nextAfterHighest(const QString& h)
{
    // The widest tail goes first; otherwise AB0009 would be taken for a one-digit series that has
    // reached its end. A short code is brought to full length on the way: AB12 has the tail 12 in
    // width 4 and gives AB0013.
    for (const int width : {4, 3, 2, 1}) {
        const QString tail = h.mid(CodeLength - width, width);
        if (isNumeric(tail))
            return nextInSeries(h, tail, width).code;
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
    // The question is only for a new customer whose typed code is taken; a saved customer's own
    // code would be found as existing.
    if (!m_customer.Number().isEmpty() || Number.isEmpty() || !m_customer.CustomerExist(Number))
        return true;
    if (selectCode)
        selectCode();
    // Even after Yes the answer is False, so the replaced code is not accepted until the user has
    // seen it and entered it again.
    if (ui::prompts().msgBox(u"A similar account code already exists. Do want to use the nearest unused code ?"_s,
                             ui::vbExclamation | ui::vbYesNo) == ui::vbYes)
        Number = m_customer.AutoCustomerNumber(Number);
    return false;
}

bool CustomerCodes::AssignNewCustomerCode(const QString& step)
{
    clsParameters& parameters = *Parameters();
    // In this mode a stored sync path is erased for good and the parameters are read again, so the
    // test below takes the local way.
    if (SqlServerMode() == 1 && !parameters.SyncDataBasePath().isEmpty()) {
        parameters.setSyncDataBasePath(QString());
        parameters.Save();
        parameters.Refresh();
    }
    if (parameters.SyncDataBasePath().isEmpty()) {
        Number = CreateNewCustCode();
    } else {
        mstrCentralPath = parameters.SyncDataBasePath();
        // Tested before opening, so that a missing file ends in the same message and log row as a
        // connection that fails.
        if (!FileFound(mstrCentralPath)) {
            CentralFailure(step);
            return false;
        }
        mcnnCentral = OpenCentralConnection();
        if (!mcnnCentral || !mcnnCentral->isOpen()) {
            CentralFailure(step);
            return false;
        }
        // Any failure of the central database other than a code already reserved stops here: a
        // code it could not reserve must never be handed out as free.
        QString code;
        // The failure is only noted here, so that the connection is closed on both ways out before
        // a message box holds things up.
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
        // CandidateIsFree has already asked the company database, so this catches a code that was
        // taken there in the meantime.
        if (!Number.isEmpty() && m_customer.CustomerExist(Number)) {
            ui::prompts().msgBox(ErrorLogMessage);
            logCodeError(Number, u"Customer Code Exits in local database"_s, u"CreateNewCustCode"_s);
            return false;
        }
    }
    // CreateCode has by then shown its own message with the reason; this one follows it.
    if (Number.isEmpty()) {
        ui::prompts().msgBox(u"Unable to create Customer Code!"_s);
        return false;
    }
    return true;
}

void CustomerCodes::CentralFailure(const QString& step)
{
    // Number has not been replaced when this runs, so the log row carries the code box's content
    // from before the attempt.
    ui::prompts().msgBox(u"Please contact the IT service desk. \rCustomer Synchronisation database not open or "_s
                         u"incorrect Path selected."_s,
                         ui::vbCritical, u"Customer Synchronisation database error"_s);
    logCodeError(Number, u"Customer Synchronisation database error"_s, step);
}

QString CustomerCodes::CreateNewCustCode() { return CreateCode(Where::Local); }

QString CustomerCodes::CreateNewSyncCustCode() { return CreateCode(Where::Central); }

// Turns a failed opening into null, which AssignNewCustomerCode treats like a connection that is
// not open.
db::ConnectionPtr CustomerCodes::OpenCentralConnection()
{
    try {
        return db::openFileDatabase(mstrCentralPath, databasePassword());
    } catch (const Error&) {
        return nullptr;
    }
}

// mcnnCentral must not be null here; errors go through to CandidateIsFree, which tells duplicates
// from the rest.
void CustomerCodes::ExecuteCentralSql(const QString& sql, const QList<Variant>& parameters)
{
    mcnnCentral->execute(sql, parameters);
}

bool CustomerCodes::FileFound(const QString& path) { return QFileInfo::exists(path); }

namespace {

// The order is that of text, where letters follow digits: ABA001 ranks above AB9999. That is why
// the series with fewer digits, started later, is also the one found.
QString highestCodeQuery(const QString& prefix)
{
    return u"SELECT TOP 1 Number FROM CustomerMaster WHERE Number LIKE '"_s + SqlLikeKey(prefix) +
           u"%' ORDER BY Number DESC"_s;
}

QString firstNumber(const db::RecordsetPtr& rs)
{
    const QString code = rs->eof() ? QString() : NzTyped(rs->value(u"Number"_s), u"STRING"_s).toString();
    rs->close();
    return code;
}

} // namespace

QString CustomerCodes::HighestCentralCode(const QString& prefix)
{
    return firstNumber(
        mcnnCentral->openRecordset(highestCodeQuery(prefix), db::CursorType::Static, db::LockType::ReadOnly));
}

QString CustomerCodes::HighestLocalCode(const QString& prefix)
{
    return firstNumber(
        OpenCompanyRecordset(highestCodeQuery(prefix), db::CursorType::ForwardOnly, db::LockType::ReadOnly));
}

QString CustomerCodes::HighestCode(Where where, const QString& prefix)
{
    return where == Where::Central ? HighestCentralCode(prefix) : HighestLocalCode(prefix);
}

// Testing a central candidate also reserves it, so a True must be used and not asked for a second
// time.
bool CustomerCodes::CandidateIsFree(Where where, const QString& candidate)
{
    if (m_customer.CustomerExist(candidate))
        return false;
    // Nothing is reserved locally; the code is only taken once the customer is saved.
    if (where == Where::Local)
        return true;
    // The INSERT itself is the test. Asking first and inserting afterwards would let two sites
    // find the same code free.
    try {
        ExecuteCentralSql(u"INSERT INTO CustomerMaster (Number, Description, FromPath, New, IsValidID, IdNumber) "_s
                          u"VALUES (?, ?, ?, True, ?, ?)"_s,
                          {Variant(candidate), Variant(Description), Variant(CompanyDatabasePath()),
                           Variant(IdNumberValid), Variant(IdNumber)});
        return true;
    } catch (const Error& e) {
        // A duplicate means another site has the code, and the next candidate is tried. Other
        // errors must not look like a taken code, or the loop would run on against a broken
        // database.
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
    // Without an adjective, Smith gives SM; with the adjective JB it gives JBS.
    const QString prefix = (adjective.isEmpty() ? text.left(2) : adjective + text.left(1)).toUpper();
    const QString threeLetters = text.left(3).toUpper();

    QString highest = HighestCode(where, prefix);
    // The two-letter prefix can find another name's letter series. For Smith, a highest code
    // SM0042 is used as it is, but SMZ004 belongs to other letters, so the highest code under SMI
    // is looked up instead.
    if (where == Where::Local && adjective.isEmpty()) {
        const bool thirdIsDigit = highest.size() >= 3 && highest[2].isDigit();
        if (!thirdIsDigit && highest.left(3).toUpper() != threeLetters)
            highest = HighestCode(where, threeLetters);
    }
    // A code without digits, such as SMITH, cannot be counted on. It is treated as if none were
    // found, which starts the series at its beginning.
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
    // The loop below steps on before it tests, so the first candidate has to be tested here.
    if (CandidateIsFree(where, candidate))
        return candidate;

    int counter = 0;
    int number = 0;
    int maximum = 0;
    bool free = false;
    do {
        int width = 0;
        // Looks for the widest number at the end again each turn, since a step may have changed
        // the width.
        for (const int w : {4, 3, 2}) {
            if (candidate.size() >= w && isNumeric(candidate.right(w))) {
                width = w;
                break;
            }
        }
        // No usable number at the end: the search moves to the XA series, starting from the turns
        // made so far.
        if (width == 0) {
            number = counter + 1;
            maximum = 9999;
            candidate = u"XA"_s + digits(number, 4);
        } else {
            const SeriesStep step = nextInSeries(candidate, candidate.right(width), width);
            candidate = step.code;
            number = step.number;
            maximum = step.maximum;
            // A new series is counted from its own start, not with the turns spent in the old one.
            if (step.restarted)
                counter = 0;
        }
        free = CandidateIsFree(where, candidate);
        // The limit is worked out anew each turn from the latest number and maximum, so a series
        // cannot be searched without end. After a step to SM0044 it is 9999 - 44 + 1 = 9956.
        ++counter;
    } while (counter < maximum - number + 1 && !free);

    if (free)
        return candidate;
    // The log row names the last candidate tried.
    ui::prompts().msgBox(ErrorLogMessage);
    logCodeError(candidate, NoUniqueCode, generator);
    return QString();
}

} // namespace qb
