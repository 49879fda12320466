/*
 * Builds the contract's departure statement by filling in-memory recordsets and binding them to a
 * report layout and its sub-reports. GenerateReport runs the steps in a fixed order: the booking
 * lines yield the serial numbers, the payments yield the total for the header, and the header row
 * is bound last. Sub-reports without rows are hidden along with their section, except the booking
 * lines, which are adjusted section by section. Format handlers registered at construction later
 * read the serial numbers, the off-hire flag and the logo that generation left in the members.
 */
#include "statements/crDepartGroupStatement.h"

#include "bookings/AddCostCollections.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "platform/report/Layout.h"
#include "statements/StatementBookingRows.h"
#include "statements/StatementHeaderRows.h"
#include "statements/StatementPaymentRows.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Positions within the booking-lines sub-report, counted from 1 as Sections() takes them.
constexpr int LineSection = 2;
constexpr int OffHireSection = 3;

bool filled(const Variant& v) { return !v.isNull() && !v.isEmpty(); }

} // namespace

const char* const crDepartGroupStatement::LogoObject = "Picture1";
const char* const crDepartGroupStatement::PaymentsSubreport = "crGroupPayments";

crDepartGroupStatement::crDepartGroupStatement() : crDepartGroupStatement(u":/layouts/crDepartGroupStatement.json"_s, false) {}

// The handlers are registered once and capture this, so they use the member values present when a
// section is formatted, not those at construction.
crDepartGroupStatement::crDepartGroupStatement(const QString& layoutResource, bool discountColumns)
    : report::CrystalReport(report::Layout::fromFile(layoutResource)), m_discountColumns(discountColumns)
{
    ReportTitle = QString::fromLatin1(StatementHeaderRows::ProformaHeading);
    onFormat(u"PageHeaderSection1"_s, [this](report::FormatEvent&) { PageHeaderSection1_Format(); });
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    // A line's heading row, with the serial number kept under its key; off-hire rows below it.
    lines.onFormat(lines.Sections(LineSection).name, [this](report::FormatEvent& e) {
        e.section.visible = filled(e.value(u"BookingNumber"_s));
        // A key without a serial number gives an empty text, which also clears what the previous
        // line put into the same object.
        e.section.object(u"SerialNumber"_s).SetText(m_serialByKey.value(e.value(u"ItemCode"_s).toString()));
    });
    lines.onFormat(lines.Sections(OffHireSection).name, [this](report::FormatEvent& e) {
        // Without off-hire rows the section was already switched off by PopulateReservations, and
        // the handler must not turn it on again.
        if (m_offHireShown)
            e.section.visible = filled(e.value(u"RDDate"_s));
    });
}

QStringList crDepartGroupStatement::SectionNames() const
{
    return {u"PageHeaderSection1"_s, u"crGroupReservations:GroupHeaderSection1"_s, u"crGroupReservations:DetailSection1"_s};
}

QStringList crDepartGroupStatement::ObjectNames() const
{
    QStringList names{u"PageHeaderSection1."_s + QString::fromLatin1(LogoObject),
                      u"PageHeaderSection1.Text25"_s,
                      u"PageHeaderSection1.Box8"_s,
                      u"crGroupReservations"_s,
                      u"crGroupAdditionalCosts"_s,
                      u"crInHouseRestaurant"_s,
                      u"crInHouseStore"_s,
                      u"crInHouseCreditNote"_s,
                      QString::fromLatin1(PaymentsSubreport),
                      u"crGroupReservations:GroupHeaderSection1.Text8"_s,
                      u"crGroupReservations:GroupHeaderSection1.SerialNumber"_s};
    const auto& sections = layout().sections;
    // Sections() counts from 1 but this vector from 0, so section 10 is element 9. With fewer than
    // ten sections a placeholder name is listed instead of reading past the end.
    const QString tenth = sections.size() >= CurrencyNoteSection ? sections[CurrencyNoteSection - 1].name : u"(tenth)"_s;
    return names << tenth + u".Text27"_s << tenth + u".Box9"_s;
}

void crDepartGroupStatement::GenerateReport(clsGroupReservation& contract)
{
    // Only the address is kept; the steps below all work on the contract through it, so it must be
    // set first.
    m_contract = &contract;
    // Drops the in-house reader of an earlier generation, which was built for that contract's
    // number.
    m_inHouse.reset();
    // Has to precede BindSerialNumbers, which reads the serial-number set filled here.
    ShowReservations();
    BindSerialNumbers();
    ShowAdditionalCosts();
    ShowRestaurant();
    ShowStore();
    ShowCreditNotes();
    ShowPayments();
    LoadLogo();
    // The header reads the payments total.
    CreateHeaderRecordset();
    PopulateHeader();
    Database().SetDataSource(m_header);
}

void crDepartGroupStatement::showSubreport(const QString& name, bool shown)
{
    // Searches all sections by object name, so the code does not depend on where the layout places
    // a sub-report. A name that is not found changes nothing.
    for (report::Section& s : layout().sections)
        if (report::ReportObject* o = s.findObject(name)) {
            o->visible = shown;
            s.visible = shown;
        }
}

void crDepartGroupStatement::ShowReservations()
{
    // Both sets must exist before PopulateReservations, because one call to the row builder fills
    // them together.
    CreateReservationsRecordset();
    CreateSerialNumberRecordset();
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    PopulateReservations(lines);
    lines.Database().Tables(1).SetDataSource(m_reservations);
}

void crDepartGroupStatement::BindSerialNumbers()
{
    // Emptied first so that serial numbers of an earlier generation cannot appear on this one's
    // lines.
    m_serialByKey.clear();
    // An empty set is skipped before moveFirst. Should a key occur twice, insert replaces the
    // value, so the last row wins.
    if (m_serialNumbers->recordCount() > 0)
        for (m_serialNumbers->moveFirst(); !m_serialNumbers->eof(); m_serialNumbers->moveNext())
            m_serialByKey.insert(m_serialNumbers->value(u"ItemCode"_s).toString(),
                                 m_serialNumbers->value(u"SerialNumber"_s).toString());
    // The sub-report has two tables: the booking lines are bound to the first, the serial numbers
    // to the second.
    OpenSubreport(u"crGroupReservations"_s).Database().Tables(2).SetDataSource(m_serialNumbers);
}

void crDepartGroupStatement::CreateReservationsRecordset() { m_reservations = StatementBookingRows::CreateReservationsRecordset(m_discountColumns); }

void crDepartGroupStatement::CreateSerialNumberRecordset() { m_serialNumbers = StatementBookingRows::CreateSerialNumberRecordset(); }

void crDepartGroupStatement::PopulateReservations(report::CrystalReport& lines)
{
    const BookingRowsOutcome outcome =
        StatementBookingRows::PopulateReservations(*m_contract, *m_reservations, *m_serialNumbers);
    // Kept in a member because the off-hire format handler needs it after this method has
    // returned.
    m_offHireShown = outcome.OffHireShown;
    report::Section& lineSection = lines.Sections(LineSection);
    report::ReportObject& heading = lineSection.object(u"Text8"_s);
    heading.visible = outcome.OffHireShown;
    // Cutting the section at the heading's top removes the space below the line row: with the
    // heading at 300 in a section 500 high, the height becomes 300.
    if (!outcome.OffHireShown) {
        // The line row alone, without the room of the off-hire heading.
        lineSection.height = heading.top;
        report::Section& offHire = lines.Sections(OffHireSection);
        offHire.height = 0;
        offHire.visible = false;
    }
    // Without a booking there is no recovery text or currency note to place, so the page header
    // and the note section stay as they are.
    if (!outcome.AnyBooking)
        return;
    report::Section& pageHeader = section(u"PageHeaderSection1"_s);
    pageHeader.object(u"Text25"_s).SetText(outcome.RecoveryText);
    // The text and its box are separate objects and are hidden as a pair; otherwise an empty frame
    // would print.
    if (!outcome.RecoveryShown) {
        pageHeader.object(u"Text25"_s).visible = false;
        pageHeader.object(u"Box8"_s).visible = false;
    }
    report::Section& noteSection = Sections(CurrencyNoteSection);
    if (outcome.CurrencyNoteShown) {
        noteSection.object(u"Text27"_s).SetText(outcome.CurrencyNote);
    } else {
        noteSection.object(u"Text27"_s).visible = false;
        noteSection.object(u"Box9"_s).visible = false;
    }
}

void crDepartGroupStatement::ShowAdditionalCosts()
{
    // Stays true until the row builder reports a row. A contract with cost lines of which none is
    // listed therefore also hides the sub-report, though its set exists.
    m_noAdditionalCosts = true;
    m_additionalCosts.reset();
    if (m_contract->AddCosts().Count() > 0) {
        CreateAdditionalCostsRecordset();
        PopulateAdditionalCosts();
        OpenSubreport(u"crGroupAdditionalCosts"_s).Database().SetDataSource(m_additionalCosts);
    }
    showSubreport(u"crGroupAdditionalCosts"_s, !m_noAdditionalCosts);
}

void crDepartGroupStatement::CreateAdditionalCostsRecordset()
{
    m_additionalCosts = StatementHeaderRows::CreateAdditionalCostsRecordset();
}

void crDepartGroupStatement::PopulateAdditionalCosts()
{
    if (StatementHeaderRows::PopulateAdditionalCosts(*m_additionalCosts, *m_contract))
        m_noAdditionalCosts = false;
}

// Creates the in-house reader on first use and shares it between the restaurant, store and
// credit-note steps, so one reader serves a whole generation. m_contract must already be set.
const StatementInHouseRows& crDepartGroupStatement::inHouse()
{
    if (!m_inHouse)
        m_inHouse.emplace(m_contract->Number());
    return *m_inHouse;
}

// The set is bound even when it has no rows; visibility is decided separately by the flag. The
// store and credit-note steps follow the same pattern.
void crDepartGroupStatement::ShowRestaurant()
{
    CreateRestaurantRecordset();
    m_noRestaurantRows = true;
    PopulateRestaurant();
    OpenSubreport(u"crInHouseRestaurant"_s).Database().SetDataSource(m_restaurant);
    showSubreport(u"crInHouseRestaurant"_s, !m_noRestaurantRows);
}

void crDepartGroupStatement::CreateRestaurantRecordset() { m_restaurant = StatementInHouseRows::CreateRestaurantRecordset(); }

void crDepartGroupStatement::PopulateRestaurant()
{
    if (inHouse().PopulateRestaurant(*m_restaurant))
        m_noRestaurantRows = false;
}

void crDepartGroupStatement::ShowStore()
{
    CreateStoreRecordset();
    m_noStoreRows = true;
    PopulateStore();
    OpenSubreport(u"crInHouseStore"_s).Database().SetDataSource(m_store);
    showSubreport(u"crInHouseStore"_s, !m_noStoreRows);
}

void crDepartGroupStatement::CreateStoreRecordset() { m_store = StatementInHouseRows::CreateStoreRecordset(); }

void crDepartGroupStatement::PopulateStore()
{
    if (inHouse().PopulateStore(*m_store))
        m_noStoreRows = false;
}

void crDepartGroupStatement::ShowCreditNotes()
{
    CreateCreditNoteRecordset();
    m_noCreditNoteRows = true;
    PopulateCreditNotes();
    OpenSubreport(u"crInHouseCreditNote"_s).Database().SetDataSource(m_creditNotes);
    showSubreport(u"crInHouseCreditNote"_s, !m_noCreditNoteRows);
}

void crDepartGroupStatement::CreateCreditNoteRecordset() { m_creditNotes = StatementInHouseRows::CreateCreditNoteRecordset(); }

void crDepartGroupStatement::PopulateCreditNotes()
{
    if (inHouse().PopulateCreditNotes(*m_creditNotes))
        m_noCreditNoteRows = false;
}

// Besides filling its sub-report this leaves m_paymentsTotal for the header, so it must run before
// PopulateHeader.
void crDepartGroupStatement::ShowPayments()
{
    CreatePaymentsRecordset();
    m_noPayments = true;
    PopulatePayments();
    const QString name = QString::fromLatin1(PaymentsSubreport);
    OpenSubreport(name).Database().SetDataSource(m_payments);
    showSubreport(name, !m_noPayments);
}

void crDepartGroupStatement::CreatePaymentsRecordset() { m_payments = StatementPaymentRows::CreatePaymentsRecordset(); }

void crDepartGroupStatement::PopulatePayments()
{
    const PaymentRowsOutcome outcome =
        StatementPaymentRows::PopulatePayments(m_contract->Number(), m_contract->ClientCode(), *m_payments);
    // Taken whether or not there is a payment, so the total of an earlier generation is not
    // carried over.
    m_paymentsTotal = outcome.Total;
    if (outcome.AnyPayment)
        m_noPayments = false;
}

void crDepartGroupStatement::LoadLogo()
{
    // Done once per generation; the format handler then only assigns the finished picture each
    // time the page header is formatted.
    m_logo = FitCompanyLogo(section(u"PageHeaderSection1"_s).object(QString::fromLatin1(LogoObject)));
}

void crDepartGroupStatement::PageHeaderSection1_Format()
{
    // Without a logo the picture object is left as it is.
    if (m_logo)
        section(u"PageHeaderSection1"_s).object(QString::fromLatin1(LogoObject)).picture = *m_logo;
}

void crDepartGroupStatement::CreateHeaderRecordset() { m_header = StatementHeaderRows::CreateHeaderRecordset(); }

void crDepartGroupStatement::PopulateHeader()
{
    StatementHeaderRows::PopulateHeader(*m_header, *m_contract, m_paymentsTotal);
}

} // namespace qb
