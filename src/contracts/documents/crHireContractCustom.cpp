/*
 * Produces the hire contract on a custom layout by running its own generation sequence instead of
 * the frame's. While the inherited FillBookingLines writes the booking lines, it calls
 * FillLineExtras for each one, which adds a row to a parallel serial-number set and sets the
 * recovery and exchange-rate objects of the report. Both sets are bound to the lines sub-layout.
 * During formatting, a handler finds each line's serial number by item code.
 */
#include "contracts/documents/crHireContractCustom.h"

#include "bookings/clsReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Counts from one, so ObjectNames subtracts one and reads index 7 of the section list.
constexpr int ExchangeNoteSection = 8;

// A null or empty value becomes empty text rather than a zero.
QString plainNumber(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : SqlNumber(v.toCurrency()); }

} // namespace

// The handler captures this object and searches m_serialNumbers when a line is formatted, not when
// it is attached, so the set may still be missing at this point.
crHireContractCustom::crHireContractCustom() : crHireContract(u":/layouts/documents/crHireContractCustom.json"_s)
{
    // The lines sub-layout shows the serial number of the second table beside its line.
    OpenSubreport(u"crGroupReservations"_s).onFormat(u"DetailSection1"_s, [this](report::FormatEvent& e) {
        e.section.object(u"SerialNumber"_s).SetText(SerialNumberOf(e.value(u"ItemCode"_s).toString()));
    });
}

std::vector<docfield::Field> crHireContractCustom::SerialNumberFields()
{
    return {{"ItemCode", db::DataType::VarChar, 15}, {"SerialNumber", db::DataType::VarChar, 50}};
}

QStringList crHireContractCustom::SectionNames() const
{
    return crHireContract::SectionNames() << u"crGroupReservations:DetailSection1"_s;
}

QStringList crHireContractCustom::ObjectNames() const
{
    QStringList names = crHireContract::ObjectNames();
    names << u"PageHeaderSection1.Text24"_s << u"PageHeaderSection1.Box8"_s
          << u"crGroupReservations:DetailSection1.SerialNumber"_s;
    const auto& sections = layout().sections;
    // A layout with fewer than eight sections gets a placeholder name, which avoids indexing past
    // the end of the list.
    if (sections.size() >= ExchangeNoteSection) {
        const QString eighth = sections[ExchangeNoteSection - 1].name;
        names << eighth + u".Text25"_s << eighth + u".Box9"_s;
    } else {
        names << u"(eighth section).Text25"_s;
    }
    return names;
}

// Must name the same limit as this class's ContractMessageSize, since the number is written into
// the text.
QString crHireContractCustom::ContractMessageWarning() const
{
    return u"Parameters for contract message will be trimmed to 10 000 characters"_s;
}

void crHireContractCustom::GenerateReport(clsGroupReservation& contract)
{
    // The order matters. The contract must be kept before its lines are read, and both line sets
    // must exist before FillBookingLines, because FillLineExtras adds to the serial-number set for
    // each printed line. The header set is likewise created, filled and then bound.
    KeepContract(contract);
    DefineBookingLineFields();
    DefineSerialNumberFields();
    FillBookingLines();
    OpenSubreport(u"crGroupReservations"_s).Database().Tables(1).SetDataSource(m_bookingLines);
    BindSerialNumbers();
    BindAdditionalCosts();
    LoadCompanyLogo();
    DefineHeaderFields();
    FillHeaderRecord();
    Database().SetDataSource(m_header);
}

void crHireContractCustom::DefineSerialNumberFields() { m_serialNumbers = docfield::NewRecordset(SerialNumberFields()); }

void crHireContractCustom::BindSerialNumbers()
{
    // The second table belongs to the serial numbers; GenerateReport gives the first to the
    // booking lines.
    OpenSubreport(u"crGroupReservations"_s).Database().Tables(2).SetDataSource(m_serialNumbers);
}

QString crHireContractCustom::SerialNumberOf(const QString& itemCode) const
{
    // Formatting may ask before any contract has been generated, so a missing or empty set gives
    // empty text.
    if (!m_serialNumbers || m_serialNumbers->recordCount() <= 0)
        return QString();
    db::Recordset& rs = *m_serialNumbers;
    // Each call rewinds the shared set and moves its cursor. The first exact match wins, so lines
    // that repeat an item code all show the serial number of its first row.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.value(u"ItemCode"_s).toString() == itemCode)
            return rs.value(u"SerialNumber"_s).toString();
    return QString();
}

// Does not test the currencies itself; FillLineExtras calls it only when both are set.
QString crHireContractCustom::ExchangeRateNote()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    return u"Contract totals based on rate of exchange at time of Contract Issued and subject to change based on "
           u"rate of exchange at time of final invoice. Rate of Exchange as at "_s +
        DateToText(p->ExchangeRateDate(), false) + u" is "_s + SqlNumber(p->ExchangeRate()) + u" - "_s +
        p->OwnCurrency() + u" to "_s + p->ForeignCurrency() + u"."_s;
}

void crHireContractCustom::FillLineExtras(clsReservation& line)
{
    const db::RecordsetPtr recovery =
        OpenCompanyRecordset(u"SELECT MonthsCompleted, TotalMonths FROM RecoveryContracts WHERE ContractNumber = "_s +
                                 SqlNumber(line.ContractID()),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    report::Section& header = section(u"PageHeaderSection1"_s);
    report::ReportObject& progress = header.object(u"Text24"_s);
    report::ReportObject& progressBox = header.object(u"Box8"_s);

    // This row goes into a separate set, so it can be added and completed while the caller's
    // booking row is still open.
    m_serialNumbers->addNew();
    m_serialNumbers->setValue(u"SerialNumber"_s, line.Item()->Registration());
    m_serialNumbers->setValue(u"ItemCode"_s, line.ItemCode());
    m_serialNumbers->update();

    if (recovery->eof()) {
        progress.SetText(QString());
        progress.visible = false;
        progressBox.visible = false;
    } else {
        progress.SetText(plainNumber(recovery->value(u"MonthsCompleted"_s)) + u" of "_s +
                         plainNumber(recovery->value(u"TotalMonths"_s)) + u" Months Recovered"_s);
    }
    recovery->close();

    const std::shared_ptr<clsParameters>& p = Parameters();
    report::Section& note = section(ExchangeNoteSection);
    // One missing currency is enough to hide both the note and its box, since a rate needs two.
    if (p->OwnCurrency().isEmpty() || p->ForeignCurrency().isEmpty()) {
        note.object(u"Text25"_s).visible = false;
        note.object(u"Box9"_s).visible = false;
    } else {
        note.object(u"Text25"_s).SetText(ExchangeRateNote());
    }
}

} // namespace qb
