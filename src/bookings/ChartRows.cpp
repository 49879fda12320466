#include "bookings/ChartRows.h"

#include "bookings/ChartBars.h"
#include "bookings/ChartFields.h"
#include "bookings/ChartRowReader.h"
#include "bookings/ChartTextTable.h"

#include "core/clsCaptions.h"
#include "core/clsReminderParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

using chartfields::amount;
using chartfields::flag;
using chartfields::num;
using chartfields::str;

// Booking lines join their items without regard to case, as codes compare in the database.
QString joinKey(const QString& code) { return code.toCaseFolded(); }

// The lines that run today (arrival on or before today, departure on or after it), by date
// alone: a line arriving later today runs today too.
QString runningToday(const QDate& today)
{
    return u"ArrivalDate < "_s + SqlDate(DateTime::fromDate(today.addDays(1))) + u" AND DepartureDate >= "_s +
           SqlDate(DateTime::fromDate(today));
}

} // namespace

QString FixedText(const QString& text, int length)
{
    // One allocation: every item row makes two of these.
    if (length <= 0)
        return QString();
    QString out(length, QLatin1Char(' '));
    const qsizetype kept = std::min<qsizetype>(text.size(), length);
    std::copy_n(text.constData(), kept, out.data());
    return out;
}

std::int32_t RowsShownAfterLoad(std::int32_t itemRowCount, std::int32_t rowsShown, const QString& numberOfRows)
{
    if (itemRowCount < rowsShown)
        return itemRowCount;
    const Variant setting(numberOfRows);
    const std::int32_t wanted = setting.isNumeric() ? setting.toInt32() : 12;
    return std::min(wanted, itemRowCount);
}

void ChartRows::Clear()
{
    m_rows.clear();
    m_rowOf.clear();
    m_rowOfMade = false;
    m_rowOfText.clear();
    m_codeNotText = false;
}

std::int32_t ChartRows::RowOf(const QString& code) const
{
    if (!m_rowOfMade) {
        m_rowOf.reserve(static_cast<qsizetype>(m_rows.size()));
        for (std::size_t i = m_rows.size(); i-- > 0;)   // the first row wins
            m_rowOf.insert(m_rows[i].Code, static_cast<std::int32_t>(i));
        m_rowOfMade = true;
    }
    return m_rowOf.value(code, -1);
}

std::int32_t ChartRows::RowOf(const ChartText& code) const
{
    // A text made after the rows' index is no row's code.
    return code.id() < m_rowOfText.size() ? m_rowOfText[code.id()] : -1;
}

void ChartRows::indexText(const ChartText& code, std::int32_t row)
{
    const std::uint32_t id = code.id();
    if (id >= m_rowOfText.size())
        m_rowOfText.resize(id + 1, -1);
    if (m_rowOfText[id] < 0)   // the first row wins
        m_rowOfText[id] = row;
}

void ChartRows::Load(std::int16_t filter, const ChartRowsContext& context)
{
    Clear();
    if (!context.LoadGrid)
        return;

    // Only today's lines matter to the Available and On Rent filters: those that block an item,
    // and how many lines of an item are on rent today.
    QSet<QString> blocked;
    QHash<QString, int> onRent;
    if (filter == AvailableItems || filter == OnRentItems) {
        const db::RecordsetPtr lines = readOnly(u"SELECT ItemCode, Status FROM Bookings WHERE "_s + runningToday(context.Today));
        for (; !lines->eof(); lines->moveNext()) {
            const QString code = joinKey(str(*lines, 0));
            const QString status = lines->field(1).text();
            if (status != u"C"_s && status != u"O"_s)
                blocked.insert(code);
            if (status == u"L"_s)
                ++onRent[code];
        }
        lines->close();
    }

    QString sql = u"SELECT Code, Description, PlantNumber, Branch, MonthlyBilledItem, PricePerQty, Price1, "
                  u"TransferBranch, MaintenanceDue, SubHireItem FROM Item WHERE "_s;
    if (context.UserBranch != AllBranchesId)
        sql += u"Branch = "_s + QString::number(context.UserBranch) + u" AND "_s;
    sql += u"ShowOnGrid = True ORDER BY Code"_s;

    const db::RecordsetPtr rs = readOnly(sql);
    if (!m_codes)
        m_codes = std::make_shared<RepeatedTexts<ChartText>>();
    for (; !rs->eof(); rs->moveNext()) {
        // By position: Code, Description, PlantNumber, Branch, MonthlyBilledItem, PricePerQty,
        // Price1, TransferBranch, MaintenanceDue, SubHireItem; all ten in one call where the
        // driver can (a few calls per value came to a good part of the rows' own work).
        const ChartRowReader<10> in(*rs);
        ChartItemRow row;
        QByteArrayView bytes;
        m_codeNotText = m_codeNotText || !in.utf8(0, bytes);
        const ChartText code = m_codes->Get(in, 0, [](const QString& text) { return ChartText(text); });
        row.Code = code.str();
        int copies = 1;
        switch (filter) {
        case AvailableItems:
            copies = blocked.contains(joinKey(row.Code)) ? 0 : 1;
            break;
        case OnRentItems:
            copies = onRent.value(joinKey(row.Code), 0);
            break;
        case InTransferItems:
            copies = in.num(7) != 0 ? 1 : 0;
            break;
        case MaintenanceItems:
            copies = in.flag(8) ? 1 : 0;
            break;
        default:
            break;
        }
        if (copies == 0)
            continue;
        row.Description = FixedText(in.str(1), 40);
        row.PlantNumber = FixedText(in.str(2), 15);
        row.Branch = in.flag(9) ? context.SubhireBranch : in.num(3);
        row.MonthlyBilledItem = in.flag(4);
        row.PricePerQty = in.amount(5);
        row.Price1 = in.amount(6);
        if (m_rows.size() < 32767)
            indexText(code, static_cast<std::int32_t>(m_rows.size()));
        for (int i = 1; i < copies && m_rows.size() < 32767; ++i)
            m_rows.push_back(row);
        if (m_rows.size() < 32767)
            m_rows.push_back(std::move(row));
    }
    rs->close();

    MarkItemReminders(context);
    markMonthlyCustomersOnHire(context.Today);
}

void ChartRows::MarkItemReminders(const ChartRowsContext& context)
{
    if (m_rows.empty())
        return;
    const clsReminderParameter* r = context.Reminders;
    const db::RecordsetPtr rs = readOnly(
        u"SELECT I.Code, I.OnHireMaintenance, I.UDFReminder1, I.UDFReminder2, V.IsRecurringMaintenance, "
        u"V.CurrentKM, V.FirstMaintenance, V.NextServiceKM FROM Item AS I LEFT JOIN ItemDetailsVehicle AS V "
        u"ON I.Code = V.Code WHERE I.SubHireItem = False AND I.ShowOnGrid = True ORDER BY I.Code"_s);
    // The reminder dates are read only when their warning is on.
    const auto dueWithin = [&context, &rs](int col, bool warn, std::int16_t days) {
        if (!warn)
            return false;
        const Variant date = rs->field(col).value();
        return date.isDate() && context.Today.daysTo(date.toDate().date()) <= days;
    };
    // By position: Code, OnHireMaintenance, UDFReminder1, UDFReminder2, IsRecurringMaintenance,
    // CurrentKM, FirstMaintenance, NextServiceKM.
    for (; !rs->eof(); rs->moveNext()) {
        const ChartRowReader<2> in(*rs);
        // By the code's bytes where every row's code was read so: no QString made per item.
        QByteArrayView bytes;
        std::int32_t index = -1;
        if (!m_codeNotText && in.utf8(0, bytes)) {
            const ChartText* code = m_codes->Lookup(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
            index = code ? RowOf(*code) : -1;
        } else {
            index = RowOf(in.text(0));
        }
        if (index < 0)
            continue;
        ChartItemRow& row = m_rows[static_cast<std::size_t>(index)];
        row.OnSiteMaintenance = context.CompanyOnSiteMaintenance && in.flag(1);
        row.Reminder1Due = r && dueWithin(2, r->WarnForUDFReminder1(), r->DaysWarningForUDFReminder1());
        row.Reminder2Due = r && dueWithin(3, r->WarnForUDFReminder2(), r->DaysWarningForUDFReminder2());
        row.ServiceDue = false;
        if (r && context.BusinessType == business::EquipmentHire && r->WarnForService() && flag(*rs, 4)) {
            const Currency current = NzTyped(rs->field(5).value(), u"CURRENCY"_s).toCurrency();
            const Currency first = NzTyped(rs->field(6).value(), u"CURRENCY"_s).toCurrency();
            const Currency next = NzTyped(rs->field(7).value(), u"CURRENCY"_s).toCurrency();
            const Currency warning = Currency::fromInt(r->ServiceDistance());
            if (current > Currency()) {
                const Currency target = current < first ? first : next;
                row.ServiceDue = target > Currency() && target - current <= warning;
            }
        }
    }
    rs->close();
}

void ChartRows::markMonthlyCustomersOnHire(const QDate& today)
{
    if (m_rows.empty())
        return;
    // Without monthly-billed customers the join finds nothing: spare its scan of the bookings.
    const db::RecordsetPtr any = readOnly(u"SELECT TOP 1 Number FROM CustomerMonthlyBillingDetails"_s);
    const bool none = any->eof();
    any->close();
    if (none)
        return;
    // Customer codes are keys: they join with "=", not with a pattern.
    const db::RecordsetPtr rs = readOnly(
        u"SELECT ItemCode FROM Bookings INNER JOIN CustomerMonthlyBillingDetails "
        u"ON Bookings.ClientCode = CustomerMonthlyBillingDetails.Number WHERE "_s + runningToday(today) +
        u" AND Status <> 'C'"_s);
    QSet<QString> onHire;
    for (; !rs->eof(); rs->moveNext())
        onHire.insert(joinKey(NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString()));
    rs->close();
    for (ChartItemRow& row : m_rows)
        if (onHire.contains(joinKey(row.Code)))
            row.MonthlyCustomerOnHire = true;
}

void ChartRows::MarkInspectionsDue(const clsReminderParameter& reminders, const QDate& today)
{
    if (!reminders.WarnForInspection() || m_rows.empty())
        return;
    const QDate limit = today.addDays(reminders.DaysWarningForInspection());
    const db::RecordsetPtr rs = readOnly(u"SELECT ItemCode, ScheduledDate, InspectionId FROM InspectionsScheduled "
                                         u"WHERE ScheduledDate <= "_s + SqlDate(DateTime::fromDate(limit)) +
                                         u" ORDER BY ItemCode ASC, ScheduledDate DESC"_s);
    // The first record of an item is its latest inspection up to the limit.
    QHash<QString, bool> open;
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = joinKey(NzTyped(rs->value(u"ItemCode"_s), u"STRING"_s).toString());
        if (!open.contains(code))
            open.insert(code, NzTyped(rs->value(u"InspectionId"_s), u"LONG"_s).toInt32() == 0);
    }
    rs->close();
    for (ChartItemRow& row : m_rows)
        if (open.value(joinKey(row.Code), false))
            row.InspectionDue = true;
}

} // namespace qb
