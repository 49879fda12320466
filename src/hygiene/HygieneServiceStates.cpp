/*
 * Tells the state of a service history row from its columns and supplies the matching SQL
 * conditions. ReadServiceRow copies the current record into a plain row, and ServiceStateOf then
 * decides from that row alone, without the database. The condition texts express some of the same
 * tests in SQL, so a change to one side has to be made on the other too.
 */
#include "hygiene/HygieneServiceStates.h"

#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null, empty and 0 all count as not set, unlike userRecorded, which accepts 0.
bool numberSet(const Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return false;
    return value.toDouble() != 0.0;
}

// A slip is captured once a user is recorded, the built-in user 0 as well as any other.
bool userRecorded(const Variant& value) { return !value.isNull() && !value.isEmpty(); }

} // namespace

QString EmptyServiceDateLiteral() { return u"#00:00:00#"_s; }

// The first matching test wins, so their order is part of the rule. A dated row that is on service
// is OnService or Captured even if it has a cancel reason, and a row with both an updating user
// and a cancel reason is Completed.
HygieneServiceState ServiceStateOf(const HygieneServiceRow& row)
{
    if (row.ServiceDate.isZero()) {
        if (row.OnService)
            return HygieneServiceState::Other;
        return row.IsNextService ? HygieneServiceState::NextService : HygieneServiceState::Due;
    }
    if (row.IsNextService)
        return HygieneServiceState::Other;
    if (row.OnService)
        return userRecorded(row.CapturedUserID) ? HygieneServiceState::Captured : HygieneServiceState::OnService;
    if (row.ServiceType.compare(u"Deliver"_s, Qt::CaseInsensitive) == 0)
        return HygieneServiceState::Delivered;
    if (numberSet(row.UpdatedUserID))
        return HygieneServiceState::Completed;
    if (!row.CancelReason.isEmpty())
        return HygieneServiceState::Cancelled;
    return HygieneServiceState::Other;
}

HygieneServiceRow ReadServiceRow(const db::Recordset& rs)
{
    HygieneServiceRow row;
    const Variant date = rs.value(u"ServiceDate"_s);
    row.ServiceDate = date.isNull() ? EmptyServiceDate : date.toDate();
    const Variant next = rs.value(u"IsNextService"_s);
    row.IsNextService = !next.isNull() && next.toBool();
    const Variant on = rs.value(u"OnService"_s);
    row.OnService = !on.isNull() && on.toBool();
    // Both user columns stay Variants because Null and 0 differ for the captured user; turning
    // them into numbers would lose that.
    row.CapturedUserID = rs.value(u"CapturedUserID"_s);
    row.UpdatedUserID = rs.value(u"UpdatedUserID"_s);
    const Variant reason = rs.value(u"CancelReason"_s);
    row.CancelReason = reason.isNull() ? QString() : reason.toString();
    const Variant type = rs.value(u"ServiceType"_s);
    row.ServiceType = type.isNull() ? QString() : type.toString();
    return row;
}

QString DueServiceCondition()
{
    return u"(ServiceDate = "_s + EmptyServiceDateLiteral() + u" AND IsNextService = False)"_s;
}

QString NextServiceCondition()
{
    return u"(ServiceDate = "_s + EmptyServiceDateLiteral() + u" AND IsNextService = True)"_s;
}

QString OnServiceCondition(bool notCaptured)
{
    return notCaptured ? u"(OnService = True AND CapturedUserID IS NULL)"_s : u"(OnService = True)"_s;
}

QString AwaitingCompletionCondition() { return u"(OnService = True AND CapturedUserID IS NOT NULL)"_s; }

QString ServiceBranchCondition(std::int32_t branchId) { return u"(BranchID = "_s + SqlNumber(branchId) + u")"_s; }

// "SI7" passes, while "SI", "si7" and "SI7A" do not. The range test admits only 0 to 9, where
// QChar::isDigit would also take digits of other scripts.
bool IsServiceInstructionNumber(const QString& text)
{
    if (text.size() < 3 || !text.startsWith(u"SI"_s))
        return false;
    for (qsizetype i = 2; i < text.size(); ++i)
        if (text.at(i) < u'0' || text.at(i) > u'9')
            return false;
    return true;
}

} // namespace qb
