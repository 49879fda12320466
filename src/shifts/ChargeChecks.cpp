/*
 * Compares the company's charges with the items of the accounting package in two separate checks:
 * whether each charge is linked to an item the package holds, and whether lines still to be cashed
 * up use a blocked item. Each check has a form that answers at the first hit and a form that goes
 * on to build a report page. The link report also writes: it fills in empty links and marks
 * charges for sending. Both blocked-item forms run through walkBlockedLines and differ in the
 * shifts and the visitor they pass. The warehouse fault flag is set while the link page is built
 * and read afterwards.
 */
#include "shifts/ChargeChecks.h"

#include "contracts/MonthEnd/MonthEndCommon.h"
#include "core/RecordFields.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "items/collRates.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QHash>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Charges whose code starts with ZGR take no part in either link check; the blocked-item walk does
// not leave them out.
bool isDepositContainer(const clsRate& rate) { return rate.Code().startsWith(u"ZGR"_s); }

void markForSending(clsRate& rate)
{
    rate.setNotLinkedToPastel(true);
    // A link already entered is kept. Only an empty one falls back to the charge's own code, so
    // charge AB1 without a link is saved with link AB1.
    if (rate.PastelCode().isEmpty())
        rate.setPastelCode(rate.Code());
    rate.Save(QString());
}

void errorLog72(std::int32_t transId, const QString& description, const QString& errorDescription)
{
    WriteErrorLog({72, transId, u"Trans ID "_s, description, QString(), errorDescription});
}

} // namespace

ChargeChecks::ChargeChecks(CashUpPackage& package, CashUpInterface link, CheckProgress progress)
    : m_package(package), m_link(link), m_progress(std::move(progress))
{
}

// The progress callback is optional. A walk first passes the count for its rows, then 0 for each
// row done.
void ChargeChecks::step(std::int16_t count) const
{
    if (m_progress)
        m_progress(count);
}

bool ChargeChecks::HasInvalidChargeCodes()
{
    collRates rates;
    rates.FindAll(QString(), QString());
    step(ProgressCount(rates.Count()));
    for (const auto& rate : rates) {
        // The empty link is tested before the lookup, so the package is never asked for an item
        // without a code.
        if (!isDepositContainer(*rate) &&
            (rate->PastelCode().isEmpty() || !m_package.FindInventoryItem(rate->PastelCode()).Found))
            return true;
        step(0);
    }
    return false;
}

CheckReportPage ChargeChecks::InvalidChargeCodesPage()
{
    // Reset on each run, or the message of an earlier run's fault would appear again.
    m_warehouseFault = false;
    // Both updates run before the rates are read, so the loop sees cleared marks and filled-in
    // links, and the marks left afterwards come from this run.
    ExecuteCompanySql(u"UPDATE Rates SET NotLinkedToPastel = False WHERE NotLinkedToPastel = True"_s);
    // A charge whose own code is empty still has no link after this, so the loop has to test for
    // an empty link again.
    ExecuteCompanySql(u"UPDATE Rates SET PastelCode = Code WHERE PastelCode = ''"_s);
    collRates rates;
    rates.FindAll(QString(), QString());

    const QString name = CashUpInterfaceName(m_link);
    CheckReportPage page(u"Items With An Invalid "_s + name + u" Code"_s,
                         {u"Code"_s, u"Description"_s, u"Link Code"_s, u"Status"_s}, CheckReportPage::TableFull);
    page.addHeaderCell(u"<td><font color='darkblue'><u><b>"_s + name + u"</b></u></font></td>"_s);
    step(ProgressCount(rates.Count()));
    const bool evolution = m_link == CashUpInterface::Evolution;
    for (const auto& rate : rates) {
        if (isDepositContainer(*rate)) {
            // Skipped charges still advance the progress, because the count passed above includes
            // them.
            step(0);
            continue;
        }
        const auto row = [&](const QString& status) {
            page.addRow({rate->Code(), rate->Description(), rate->PastelCode(), status});
        };
        CashUpPackage::InventoryItem item;
        if (!rate->PastelCode().isEmpty()) {
            try {
                item = m_package.FindInventoryItem(rate->PastelCode());
            } catch (const std::exception&) {
                // The exception is caught per charge, so one failed lookup does not end the report
                // for the charges after it.
                rate->setNotLinkedToPastel(true);
                rate->Save(QString());
                row(u"Error"_s);
            }
        }
        if (evolution) {
            try {
                m_package.SelectDefaultStore(rate->PastelCode());
            } catch (const std::exception&) {
                m_warehouseFault = true;
                // These cells are built by hand because addRow escapes its values and would show
                // the font tags as text. The charge's own texts are therefore escaped here.
                page.addCells({u"<td><font color='red'>"_s + rate->Code().toHtmlEscaped() + u"</td>"_s,
                               u"<td><font color='red'>"_s + rate->Description().toHtmlEscaped() +
                                   u" - Error - Inventory Warehouse Linking /Group Setup</td>"_s,
                               CheckReportPage::cell(rate->PastelCode()), u"<td>Error</td>"_s});
                rate->setNotLinkedToPastel(true);
                rate->Save(QString());
                ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, "
                                  u"Description, InternalError, ErrorDescription, FTP) VALUES ("_s +
                                  SqlDate(DateTime::fromDate(clock::today())) + u", "_s +
                                  SqlNumber(WarehouseFaultNumber) + u", "_s + SqlString(rate->Code()) +
                                  u", 'Charge ', 'Report Invalid Linked Inventory Codes', '91', "
                                  u"'Inventory Warehouse Linking /Group Setup', 'N')"_s);
            }
            if (item.Group.isEmpty()) {
                row(u"Update"_s);
                markForSending(*rate);
            }
        }
        if (!item.Found) {
            row(u"New"_s);
            markForSending(*rate);
        }
        step(0);
    }
    return page;
}

void ChargeChecks::ReportInvalidChargeCodes()
{
    // The page has to be built first, since building it sets the fault flag tested below. The
    // message then comes before the report opens.
    const CheckReportPage page = InvalidChargeCodesPage();
    const QString path = WriteTempReport(page.lines());
    if (m_warehouseFault)
        ui::prompts().msgBox(u"Error "_s + QString::number(WarehouseFaultNumber) +
                                 u" Recorded in Error Log - Inventory Warehouse Linking /Group Setup. "_s,
                             ui::vbOKOnly);
    OpenDocument(path);
}

bool ChargeChecks::blocked(const QString& itemCode)
{
    // A line without a link counts as not blocked; missing links are the concern of
    // HasInvalidChargeCodes.
    return !itemCode.isEmpty() && m_package.FindInventoryItem(itemCode).Blocked;
}

// True means no line failed, whether the walk reached the end or the visitor stopped it. A caller
// that stops early must therefore remember the hit itself.
bool ChargeChecks::walkBlockedLines(const std::vector<CashUpShiftChoice::Row>& shifts,
                                    const std::function<bool(const Line&)>& visit)
{
    QHash<QString, bool> known;   // each linked item asked once per run
    for (const CashUpShiftChoice::Row& shift : shifts) {
        // The lines of the documents neither deleted nor cashed up, with their charges, one read.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT TL.ID, TL.TransID, TL.Rate, R.PastelCode, R.Description FROM (TransactionLines AS TL "
            u"INNER JOIN TransactionHeader AS TH ON TL.TransID = TH.ID) LEFT JOIN Rates AS R ON TL.Rate = R.Code "
            u"WHERE TH.ShiftNumber = ? AND TH.SupervisorDelete = False AND TH.SupervisorCashupStatus = False "
            u"ORDER BY TH.CustCode, TH.ID, TL.ID"_s,
            {Variant(shift.ShiftNumber)}, db::CursorType::Static, db::LockType::ReadOnly);
        step(ProgressCount(rs->recordCount()));
        for (; !rs->eof(); rs->moveNext()) {
            Line line;
            // Read outside the try block because the handler needs the line's ID for its own
            // query; a failure here goes on to the caller.
            line.Id = fields::readInt32(rs->field(u"ID"_s).value());
            try {
                line.TransId = fields::readInt32(rs->field(u"TransID"_s).value());
                line.Rate = fields::readText(rs->field(u"Rate"_s).value());
                line.PastelCode = fields::readText(rs->field(u"PastelCode"_s).value());
                line.Description = fields::readText(rs->field(u"Description"_s).value());
                // The answer is kept by link code across all the shifts of the walk: 500 lines
                // sharing one code cost one call to the package.
                auto cached = known.find(line.PastelCode);
                if (cached == known.end())
                    cached = known.insert(line.PastelCode, blocked(line.PastelCode));
                if (*cached && !visit(line)) {
                    rs->close();
                    return true;
                }
            } catch (const std::exception&) {
                // The rate code is read afresh because the failure may have come before it was
                // read from the joined row. If the line no longer exists, its ID is logged
                // instead. TransId is still 0 when reading that field was what failed.
                rs->close();
                const db::RecordsetPtr again =
                    OpenCompanyRecordset(u"SELECT Rate FROM TransactionLines WHERE Id = "_s + SqlNumber(line.Id),
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                if (again->eof())
                    errorLog72(line.TransId, u"Pastel Code fault TL Id"_s, QString::number(line.Id));
                else
                    errorLog72(line.TransId, u"Pastel Code fault Rate Code"_s,
                               fields::readText(again->field(0).value()));
                again->close();
                ui::prompts().msgBox(u"Detail of error 72 in Error Log at Help - Error Log"_s, ui::vbCritical,
                                     u"Quellbay"_s);
                // The first line that fails ends the whole walk, so the remaining shifts are not
                // read.
                return false;
            }
            step(0);
        }
        rs->close();
    }
    return true;
}

bool ChargeChecks::HasBlockedChargeItems(const CashUpShiftChoice& shifts)
{
    bool found = false;
    const bool checked = walkBlockedLines(shifts.Checked(), [&](const Line& line) {
        errorLog72(line.TransId, u"Blocked Pastel Codes"_s, line.PastelCode);
        found = true;
        // Stops the walk, so at most one blocked line is logged per call.
        return false;
    });
    // The walk also returns true when the visitor stopped it, so its result alone cannot tell a
    // blocked line from none.
    return found || !checked;
}

std::optional<CheckReportPage> ChargeChecks::BlockedChargeItemsPage(const CashUpShiftChoice& shifts)
{
    CheckReportPage page(u"Charges used with Inventory Item blocked in Pastel"_s,
                         {u"Charge Code"_s, u"Pastel Code"_s, u"Description"_s, u"ID"_s});
    const bool checked = walkBlockedLines(shifts.AllClosed(), [&](const Line& line) {
        // The ID column holds the document's ID, not the line's.
        page.addRow({line.Rate, line.PastelCode, line.Description, QString::number(line.TransId)});
        return true;
    });
    // Rows gathered before the failure are dropped with the page, so a partial list is not taken
    // for a full one.
    if (!checked)
        return std::nullopt;
    return page;
}

void ChargeChecks::ReportBlockedChargeItems(const CashUpShiftChoice& shifts)
{
    // Without a page nothing opens here, as the walk has already told the user. A page without
    // rows is still shown.
    if (const auto page = BlockedChargeItemsPage(shifts))
        page->show();
}

} // namespace qb
