#include "platform/system/Regional.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace qb {

namespace {
struct RegionalState {
    RegionalSettings settings = RegionalSettings::fromSystem();
    std::optional<DateTime> pinned;
};

RegionalState& state()
{
    static RegionalState s;
    return s;
}

// Qt's system formats use the same pattern letters that the settings keep.
QString cleanFormat(QString f)
{
    return f.isEmpty() ? QStringLiteral("dd/MM/yyyy") : f;
}
} // namespace

bool RegionalSettings::dayBeforeMonth() const
{
    qsizetype d = shortDateFormat.indexOf(QLatin1Char('d'));
    qsizetype m = shortDateFormat.indexOf(QLatin1Char('M'));
    return d >= 0 && (m < 0 || d < m);
}

bool RegionalSettings::yearFirst() const
{
    qsizetype y = shortDateFormat.indexOf(QLatin1Char('y'));
    qsizetype d = shortDateFormat.indexOf(QLatin1Char('d'));
    return y >= 0 && d >= 0 && y < d;
}

RegionalSettings RegionalSettings::fromSystem()
{
    RegionalSettings r;
    QLocale loc = QLocale::system();
    r.locale = loc;
    r.shortDateFormat = cleanFormat(loc.dateFormat(QLocale::ShortFormat));
    r.longDateFormat = loc.dateFormat(QLocale::LongFormat);
    r.timeFormat = loc.timeFormat(QLocale::LongFormat).remove(QStringLiteral(" t")).trimmed();
    if (!loc.decimalPoint().isEmpty())
        r.decimalSeparator = loc.decimalPoint().at(0);
    if (!loc.groupSeparator().isEmpty())
        r.thousandsSeparator = loc.groupSeparator().at(0);
    r.currencySymbol = loc.currencySymbol();
    return r;
}

const RegionalSettings& regional() { return state().settings; }
void setRegional(const RegionalSettings& settings) { state().settings = settings; }
void resetRegional() { state().settings = RegionalSettings::fromSystem(); }

namespace clock {
DateTime now()
{
    if (state().pinned)
        return *state().pinned;
    // The local time costs a look at the zone on every call (a file's status read); record loads
    // ask for it for every empty date, so the value of the current second is kept.
    struct Kept {
        qint64 second = -1;
        DateTime at;
    };
    thread_local Kept kept;
    const qint64 second = QDateTime::currentSecsSinceEpoch();
    if (second != kept.second) {
        const QDateTime n = QDateTime::fromSecsSinceEpoch(second);
        const QTime t = n.time();
        kept = {second, DateTime::fromDate(n.date(), QTime(t.hour(), t.minute(), t.second()))};
    }
    return kept.at;
}
DateTime preciseNow()
{
    if (state().pinned)
        return *state().pinned;
    return DateTime::fromQDateTime(QDateTime::currentDateTime());
}
QDate today() { return now().date(); }
void pin(const DateTime& at) { state().pinned = at; }
void unpin() { state().pinned.reset(); }
void pause(std::int64_t milliseconds)
{
    if (milliseconds <= 0)
        return;
    if (state().pinned) {
        state().pinned = state().pinned->addDays(static_cast<double>(milliseconds) / 86400000.0);
        return;
    }
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace clock

} // namespace qb
