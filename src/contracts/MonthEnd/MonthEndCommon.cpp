#include "contracts/MonthEnd/MonthEndCommon.h"

#include "contracts/MonthEnd/MonthEndRunScope.h"

#include "bookings/clsReservation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

void MonthEndState::SortIncrementFailures()
{
    std::stable_sort(BookingFailures.begin(), BookingFailures.end(),
                     [](const FailureEntry& a, const FailureEntry& b) { return a.Number < b.Number; });
}

MonthEndStepError::MonthEndStepError(const Error& cause, ErrorLogEntry entry)
    : Error(cause.number(), cause.description(), cause.source()), m_log(std::move(entry))
{
}

bool IsContainerLine(const clsReservation& line) { return line.ItemCode().startsWith(u"ZGR"_s); }

Currency Cents(Currency value) { return value.roundedAwayFromZero(2); }

QString ShortDate(const DateTime& date) { return date.date().toString(regional().shortDateFormat); }

std::int32_t DrawFreeNumber(const std::function<std::int32_t()>& draw, const std::function<bool(std::int32_t)>& taken,
                            const QString& what)
{
    for (int tries = 0; tries < 100; ++tries) {
        const std::int32_t number = draw();
        if (!taken(number))
            return number;
    }
    throw Error(err::InvalidProcedureCall, u"No free "_s + what + u" number after 100 tries"_s, u"frmMonthEnd"_s);
}

bool RunContractGuarded(const ContractFailureReport& report, const std::function<void()>& body)
{
    std::optional<ErrorLogEntry> log;
    QString description;
    std::int32_t number = 0;
    // Entries the failed contract added stand for writes that were rolled back.
    const std::size_t entriesBefore = report.state ? report.state->BookingFailures.size() : 0;
    try {
        // A run that holds its own scope reads these once for all its contracts.
        const MonthEndRunScope lookups;
        db::TransactionGuard guard(CompanyConnection());
        body();
        guard.commit();
        return true;
    } catch (const MonthEndStepError& e) {
        log = e.log();
        description = e.description();
        number = e.number();
    } catch (const Error& e) {
        log = report.generalLog;
        if (log) {
            log->InternalError = QString::number(e.number());
            log->ErrorDescription = e.description();
        }
        description = e.description();
        number = e.number();
    } catch (const std::exception& e) {
        log = report.generalLog;
        description = QString::fromUtf8(e.what());
        number = err::InvalidProcedureCall;
        if (log) {
            log->InternalError = QString::number(number);
            log->ErrorDescription = description;
        }
    }
    // Inside a caller's transaction nothing could be kept apart from the contract's writes: the
    // caller, whose transaction now fails, reports it.
    if (CompanyConnection()->transactionDepth() > 0)
        throw Error(number, description, u"frmMonthEnd"_s);
    // Rolled back by now: what follows is kept, and the message waits under no lock.
    if (report.state) {
        report.state->BookingFailures.resize(entriesBefore);
        report.state->BookingFailures.push_back({report.contractNumber, description});
    }
    try {
        if (log)
            WriteErrorLog(*log);
    } catch (const Error&) {
        // The failure entry and the message still tell the user.
    }
    ui::prompts().msgBox(u"Error "_s + QString::number(number) + u" - "_s + description, ui::vbOKOnly);
    return false;
}

} // namespace qb
