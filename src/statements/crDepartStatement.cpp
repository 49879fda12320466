/*
 * Builds the departure statement of a single booking from in-memory recordsets. GenerateReport
 * prepares the sub-reports one after another, each as a set that is created, filled and handed to
 * bind, which also hides it when it has no rows. The receipts leave their total in
 * m_paymentsTotal, and the main row, written last, uses it for the balance. The booking pointer
 * and the in-house reader are shared by these steps and are renewed at the start of each
 * generation.
 */
#include "statements/crDepartStatement.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "statements/StatementFields.h"
#include "statements/StatementPaymentRows.h"

using namespace Qt::StringLiterals;

namespace qb {



namespace {

// The restaurant front end's account charges; of these only the service charge is listed.
constexpr std::int32_t AccountChargeType = 2;

} // namespace

// The departure heading is only the starting title; the caption for the booking's actual state
// goes into the main row's HeadingCaption.
crDepartStatement::crDepartStatement() : DocumentFrame(u":/layouts/crDepartStatement.json"_s)
{
    ReportTitle = QString::fromLatin1(DepartureHeading);
    onFormat(u"PageHeaderSection1"_s, [this](report::FormatEvent&) { PageHeaderSection1_Format(); });
}

QStringList crDepartStatement::SubreportNames()
{
    return {u"crReservations"_s, u"crAdditionalCosts"_s, u"crInHouseRestaurant"_s,
            u"crInHouseStore"_s, u"crInHouseCreditNote"_s, u"crReceipts"_s};
}

// Adds the sub-report names to the frame's own objects, so both are covered by whoever checks this
// list.
QStringList crDepartStatement::ObjectNames() const { return DocumentFrame::ObjectNames() + SubreportNames(); }

// The moment of departure itself counts as departed: for a departure at 10:00, 09:59 gives the
// provisional heading and 10:00 the departure heading.
QString crDepartStatement::HeadingCaption(const DateTime& departure, const DateTime& now)
{
    return QString::fromLatin1(now >= departure ? DepartureHeading : ProvisionalHeading);
}

void crDepartStatement::GenerateReport(clsReservation& pobjReservation)
{
    // All setup steps read the booking through this pointer, so it comes before them, and the
    // booking must stay alive throughout the generation.
    m_booking = &pobjReservation;
    // The reader is tied to one booking number; keeping it would list the previous booking's
    // restaurant, store and credit-note rows.
    m_inHouse.reset();
    m_main.reset();
    m_paymentsTotal = Currency();
    // The shift owners' rights are read into records of their own, so the signed-in user is
    // never swapped out, not even by a failing step.
    SetupReservationsSubreport();
    SetupAdditionalCostsSubreport();
    SetupRestaurantSubreport();
    SetupStoreSubreport();
    SetupCreditNotesSubreport();
    SetupReceiptsSubreport();
    PrepareLogo();
    // The main row reads the payments total the receipts left.
    CreateMainRecordset();
    BuildMainRecordset();
    Database().SetDataSource(m_main);
}

// Rows may be null, as for a booking without additional costs; the data source is then left alone
// and the sub-report is hidden. The empty flag is passed separately because a set can exist and
// still hold no rows.
void crDepartStatement::bind(const QString& subreport, const db::RecordsetPtr& rows, bool empty)
{
    if (rows)
        OpenSubreport(subreport).Database().SetDataSource(rows);
    // The holding section is hidden with the object, so that it leaves no blank space on the page.
    for (report::Section& s : layout().sections)
        if (report::ReportObject* o = s.findObject(subreport)) {
            o->visible = !empty;
            s.visible = !empty;
        }
}

// Built on first use for the current booking and then shared by the restaurant, store and
// credit-note steps. GenerateReport clears it, so the next booking gets its own.
const StatementInHouseRows& crDepartStatement::inHouse()
{
    if (!m_inHouse)
        m_inHouse.emplace(StatementInHouseRows::ForBooking(m_booking->BookingNumber()));
    return *m_inHouse;
}

void crDepartStatement::SetupReservationsSubreport()
{
    // Assumed empty until a row has been written; BuildReservationsRecordset can return early and
    // then leaves this true.
    m_noReservations = true;
    using db::DataType;
    m_reservations = docfield::NewRecordset({{"BookingNumber", DataType::Integer},
                                             {"CustomerCode", DataType::VarChar, docfield::RecordText},
                                             {"CustomerDescription", DataType::VarChar, 40, true},
                                             {"Duration", DataType::Integer},
                                             {"ItemCode", DataType::VarChar, docfield::RecordText},
                                             {"ItemDescription", DataType::VarChar, 70, true},
                                             {"TaxAmount", DataType::Currency},
                                             {"InclAmount", DataType::Currency},
                                             {"OrderNumber", DataType::VarChar, docfield::RecordText}});
    BuildReservationsRecordset();
    bind(u"crReservations"_s, m_reservations, m_noReservations);
}

void crDepartStatement::BuildReservationsRecordset()
{
    clsReservation& b = *m_booking;
    // A group line whose tariff stands on the group's account has no charge of its own here.
    if (b.GroupNumber() != 0 && !b.TariffToReservation())
        return;
    clsItem item;
    item.LoadFromId(b.ItemCode());
    const double rate = TaxRate(b.TaxCode());
    m_reservations->addNew();
    m_reservations->setValue(u"BookingNumber"_s, b.BookingNumber());
    statement::SetText(*m_reservations, u"CustomerCode"_s, b.ClientCode());
    statement::SetText(*m_reservations, u"CustomerDescription"_s, b.ClientDescription());
    m_reservations->setValue(u"Duration"_s, b.DurationCharged().toDouble());
    statement::SetText(*m_reservations, u"ItemCode"_s, b.ItemCode());
    statement::SetText(*m_reservations, u"ItemDescription"_s, QString(item.Description()));
    // The item price includes tax, so the tax part is price * rate / (rate + 100): a price of
    // 115.00 at 15 % contains 115 * 15 / 115 = 15.00. A rate of 0 gives no tax.
    m_reservations->setValue(u"TaxAmount"_s, Currency::fromDouble(b.ItemPrice().toDouble() * rate / (rate + 100.0)));
    m_reservations->setValue(u"InclAmount"_s, b.ItemPrice());
    statement::SetText(*m_reservations, u"OrderNumber"_s, b.OrderNum());
    m_reservations->update();
    // Cleared only after update(), so the sub-report is shown only once its row is complete.
    m_noReservations = false;
}

void crDepartStatement::SetupAdditionalCostsSubreport()
{
    m_noAdditionalCosts = true;
    // Left null when the booking has no costs, which bind accepts. It also drops the set of an
    // earlier generation.
    m_additionalCosts.reset();
    if (m_booking->AddCosts().Count() > 0) {
        using db::DataType;
        m_additionalCosts = docfield::NewRecordset({{"Code", DataType::VarChar, docfield::RecordText},
                                                    {"Description", DataType::VarChar, 40, true},
                                                    {"Qty", DataType::Integer},
                                                    {"TaxAmount", DataType::Currency},
                                                    {"InclAmount", DataType::Currency},
                                                    {"Type", DataType::Integer},
                                                    {"GroupNumber", DataType::Integer}});
        BuildAdditionalCostsRecordset();
    }
    bind(u"crAdditionalCosts"_s, m_additionalCosts, m_noAdditionalCosts);
}

void crDepartStatement::BuildAdditionalCostsRecordset()
{
    const QString serviceCharge = Parameters()->ServiceChargeCode();
    for (const auto& cost : m_booking->AddCosts()) {
        // A cost may come without a rate; it then gets an empty code instead of being read through
        // a null pointer.
        const QString code = cost->Rate() ? cost->Rate()->Code() : QString();
        // Both conditions are needed: a cost of type 2 is listed only under the service charge
        // code, while a cost of another type is listed whatever its code.
        if (cost->AddCostType() == AccountChargeType && code != serviceCharge)
            continue;
        m_additionalCosts->addNew();
        statement::SetText(*m_additionalCosts, u"Code"_s, code);
        statement::SetText(*m_additionalCosts, u"Description"_s, cost->Description());
        m_additionalCosts->setValue(u"Qty"_s, cost->Qty().toDouble());
        m_additionalCosts->setValue(u"TaxAmount"_s, cost->Tax());
        m_additionalCosts->setValue(u"InclAmount"_s, cost->Amount());
        m_additionalCosts->setValue(u"Type"_s, cost->AddCostType());
        // This column receives the booking number here, not the booking's group number.
        m_additionalCosts->setValue(u"GroupNumber"_s, m_booking->BookingNumber());
        m_additionalCosts->update();
        // Set inside the loop, past the filter: if every cost was skipped, the flag stays true and
        // the sub-report is hidden.
        m_noAdditionalCosts = false;
    }
}

void crDepartStatement::SetupRestaurantSubreport()
{
    // The set has to exist before the build step, which fills it through a dereferenced pointer.
    // The store and credit-note setups keep the same order.
    m_restaurant = StatementInHouseRows::CreateRestaurantRecordset();
    BuildRestaurantRecordset();
    bind(u"crInHouseRestaurant"_s, m_restaurant, m_noRestaurant);
}

void crDepartStatement::SetupStoreSubreport()
{
    m_store = StatementInHouseRows::CreateStoreRecordset();
    BuildStoreRecordset();
    bind(u"crInHouseStore"_s, m_store, m_noStore);
}

void crDepartStatement::SetupCreditNotesSubreport()
{
    m_creditNotes = StatementInHouseRows::CreateCreditNoteRecordset();
    BuildCreditNotesRecordset();
    bind(u"crInHouseCreditNote"_s, m_creditNotes, m_noCreditNotes);
}

// The row builder returns whether it added anything; the flag holds the opposite, as bind expects
// it.
void crDepartStatement::BuildRestaurantRecordset() { m_noRestaurant = !inHouse().PopulateRestaurant(*m_restaurant); }
void crDepartStatement::BuildStoreRecordset() { m_noStore = !inHouse().PopulateStore(*m_store); }
void crDepartStatement::BuildCreditNotesRecordset() { m_noCreditNotes = !inHouse().PopulateCreditNotes(*m_creditNotes); }

void crDepartStatement::SetupReceiptsSubreport()
{
    m_receipts = StatementPaymentRows::CreatePaymentsRecordset();
    m_noReceipts = true;
    // Zeroed before the receipts are read, so a failure in that step leaves no total from
    // elsewhere behind.
    m_paymentsTotal = Currency();
    const PaymentRowsOutcome outcome = StatementPaymentRows::PopulateBookingReceipts(m_booking->BookingNumber(), *m_receipts);
    // BuildMainRecordset uses this total for both Payments and Balance, so the receipts must be
    // set up before the main row.
    m_paymentsTotal = outcome.Total;
    m_noReceipts = !outcome.AnyPayment;
    bind(u"crReceipts"_s, m_receipts, m_noReceipts);
}

void crDepartStatement::CreateMainRecordset()
{
    using db::DataType;
    std::vector<docfield::Field> fields{{"Number", DataType::Integer},
                                        {"StartDate", DataType::VarChar, 20},
                                        {"EndDate", DataType::VarChar, 20}};
    // The company and customer columns must be part of the set before it is created, since
    // FillCompanyBlock and FillCorporateCustomerBlock write to them later.
    for (const auto& block : {CompanyBlockFields(), CorporateCustomerFields()})
        fields.insert(fields.end(), block.begin(), block.end());
    fields.insert(fields.end(), {{"InvoiceNumber", DataType::VarChar, docfield::RecordText},
                                 {"TaxTotal", DataType::Currency},
                                 {"ExclTotal", DataType::Currency},
                                 {"InclTotal", DataType::Currency},
                                 {"Payments", DataType::Currency},
                                 {"Credits", DataType::Currency},
                                 {"Balance", DataType::Currency},
                                 {"HeadingCaption", DataType::VarChar, 100}});
    m_main = docfield::NewRecordset(fields);
}

void crDepartStatement::BuildMainRecordset()
{
    clsReservation& b = *m_booking;
    clsCustomer customer;
    customer.LoadFromId(b.ClientCode());
    // Both totals are fetched once and reused, so the tax, the totals and the balance in the row
    // rest on the same figures.
    const Currency incl = b.GetInvoiceInclTotal(false, false);
    const Currency excl = b.GetInvoiceExclTotal(false);
    m_main->addNew();
    // The date columns are text, so the dates are converted through Variant before they are
    // stored.
    m_main->setValue(u"StartDate"_s, Variant(b.ArrivalDate()).toString());
    m_main->setValue(u"EndDate"_s, Variant(b.DepartureDate()).toString());
    FillCompanyBlock(*m_main);
    FillCorporateCustomerBlock(*m_main, customer);
    m_main->setValue(u"InvoiceNumber"_s, b.InvoiceNum());
    // Taken as the difference rather than computed from a rate, so the exclusive total plus tax
    // equals the inclusive total: 115.00 - 100.00 = 15.00.
    m_main->setValue(u"TaxTotal"_s, incl - excl);
    m_main->setValue(u"ExclTotal"_s, excl);
    m_main->setValue(u"InclTotal"_s, incl);
    m_main->setValue(u"Payments"_s, m_paymentsTotal);
    // With 115.00 charged and 40.00 received, 75.00 remains. Receipts above the total give a
    // negative balance: 115.00 - 120.00 = -5.00.
    m_main->setValue(u"Balance"_s, incl - m_paymentsTotal);
    // The clock is read when the row is built, so the caption reflects the time of generation and
    // does not change if the report is shown later.
    m_main->setValue(u"HeadingCaption"_s, HeadingCaption(b.DepartureDate(), clock::now()));
    m_main->update();
}

} // namespace qb
