/*
 * Builds the projected income of one day, with a row for each selected booking that yields
 * figures. GenerateReport selects bookings by day, status and branch, and AddBooking turns each
 * into a row of m_income with amounts from DailyIncomeFigures. Contracts, items and category texts
 * are kept in maps for the length of the run, so bookings that share them cause one load. m_income
 * is only a working pointer, dropped once the rows are bound.
 */
#include "reports/crContractDailyIncome.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/RentalDays.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct Field {
    const char* name;
    db::DataType type;
    std::int32_t size;
};

// The names must match those AddBooking passes to set. The 33 characters of ItemCat hold two
// digits, a space and 30 characters of description.
constexpr Field kFields[] = {
    {"ItemCat", db::DataType::Char, 33},      {"ItemCatDesc", db::DataType::Char, 30},
    {"ItemSubCat", db::DataType::Char, 3},    {"GroupNum", db::DataType::Integer, 0},
    {"ContractID", db::DataType::Integer, 0}, {"HireNum", db::DataType::Integer, 0},
    {"PlantNum", db::DataType::Char, 15},     {"ItemCode", db::DataType::VarChar, 8},
    {"Description", db::DataType::VarChar, 70}, {"Type", db::DataType::VarChar, 15},
    {"FileRate", db::DataType::Currency, 0},  {"ContRate", db::DataType::Currency, 0},
    {"HD", db::DataType::Currency, 0},        {"Qty", db::DataType::Currency, 0},
    {"DiscPerc", db::DataType::Currency, 0},  {"Income", db::DataType::Currency, 0},
};

QString name(const char* n) { return QString::fromLatin1(n); }

} // namespace

crContractDailyIncome::crContractDailyIncome(DailyIncomeMoment moment)
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/crContractDailyIncome.json"_s)), m_moment(moment)
{
}

QStringList crContractDailyIncome::FieldNames()
{
    QStringList names;
    for (const Field& f : kFields)
        names << name(f.name);
    return names;
}

void crContractDailyIncome::CreateIncomeRecordset()
{
    // A new recordset for each run, so rows bound by an earlier run are not added to.
    m_income = std::make_shared<db::Recordset>();
    for (const Field& f : kFields)
        m_income->appendField(name(f.name), f.type, f.size);
    m_income->open();
}

void crContractDailyIncome::GenerateReport()
{
    // The company's holidays read once for the run, not once per line.
    const PublicHolidayScope holidays;
    CreateIncomeRecordset();
    report::Section& first = Sections(1);
    first.object(u"txtHeading"_s).SetText(u"Contract Daily Projected Income - "_s + GetBranchName(BranchID));
    first.object(u"txtDate"_s).SetText(u"Date and Time Report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    DailyIncomeFigures figures(m_moment, DateReport, clock::today());
    figures.ReadDayRows();
    first.object(u"txtPeriod"_s).SetText(u"Report for - "_s + DateToText(figures.reportDate(), false));

    // The period text and the query both take the day from figures and not from DateReport, so
    // they agree with the day the amounts are worked out for.
    const QString day = u"#"_s + DateToText(figures.reportDate(), false) + u"#"_s;
    // Both ends are inclusive: a booking that arrives or leaves on the day itself is selected, and
    // LineFigures then decides whether it gets a row.
    QString sql = u"SELECT * FROM Bookings WHERE ArrivalDate <= "_s + day + u" AND DepartureDate >= "_s + day;
    // A run over all branches uses fixed status letters. A single branch takes its codes from the
    // status table by position, so reordering that table would change what is selected.
    if (BranchID == AllBranchesId) {
        sql += u" AND Status IN ('L', 'R', 'A')"_s;
    } else {
        const StatusEntries& s = StatusTable();
        sql += u" AND Status IN ("_s + SqlString(s[3].Code) + u", "_s + SqlString(s[11].Code) + u", "_s +
               SqlString(s[4].Code) + u") AND BranchID = "_s + SqlNumber(BranchID);
    }
    sql += u" AND ItemCode NOT LIKE 'ZGR%'"_s;
    const db::RecordsetPtr bookings = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !bookings->eof(); bookings->moveNext()) {
        clsReservation booking;
        booking.LoadFromRS(*bookings);
        AddBooking(booking, figures);
    }
    bookings->close();
    // Emptied so that the next run loads contracts and items again and sees changes made in
    // between.
    m_contracts.clear();
    m_items.clear();
    m_categories.clear();

    if (m_income->recordCount() > 0) {
        m_income->moveFirst();
        Database().SetDataSource(m_income);
        m_display = true;
    } else {
        ui::prompts().msgBox(u"No results found"_s, ui::vbInformation | ui::vbOKOnly, u"No Results"_s);
        m_display = false;
    }
    // Bound rows live on through the report's data source.
    m_income.reset();
}

void crContractDailyIncome::AddBooking(clsReservation& booking, const DailyIncomeFigures& figures)
{
    if (booking.ItemCode().startsWith(u"ZGR"_s))
        return;
    // A number not met before gets an empty contract, which is loaded only then. References into a
    // std::map stay valid when more entries are added.
    auto [known, added] = m_contracts.try_emplace(booking.GroupNumber());
    if (added)
        known->second.LoadFromId(booking.GroupNumber());
    const clsGroupReservation& contract = known->second;
    // The first booking of an item loads it and, through this reference, leaves it in the map;
    // later ones are handed the same object. This comes before LineFigures, which works on the
    // booking.
    std::shared_ptr<clsItem>& shared = m_items[booking.ItemCode()];
    if (shared)
        booking.setItemObject(shared);
    else
        shared = booking.Item();
    const std::optional<DailyIncomeRow> row = figures.LineFigures(booking, contract);
    // Decided before addNew, so a booking without figures leaves no half-filled row.
    if (!row)
        return;
    const clsItem& item = *booking.Item();
    // Rounded before it is used, so the printed FileRate is the same number that DiscPerc is
    // worked out from.
    const Currency fileRate = figures.GetFileRate(booking, contract).roundedAwayFromZero(2);
    const Currency contRate = booking.PricePerItem();
    const std::int32_t category = item.ItemCategoryCode();
    const auto set = [this](const char* field, const Variant& v) { m_income->setValue(name(field), v); };
    // Type reads DAY when the price per item is not zero, otherwise HOUR when the price per hour
    // is not zero, and is empty when both are zero. A line with both prices therefore prints DAY.
    m_income->addNew();
    auto [described, first] = m_categories.try_emplace(category);
    // Category 7 gives a heading that starts with "07 " and the subcategory "007".
    if (first)
        described->second = {vbFormat(Variant(category), u"00"_s) + u" "_s + GetItemCategoryDescription(category),
                             vbFormat(Variant(category), u"000"_s)};
    set("ItemCat", described->second.heading);
    set("ItemCatDesc", QString());
    set("ItemSubCat", described->second.subCategory);
    set("GroupNum", booking.GroupNumber());
    set("ContractID", booking.ContractID());
    set("HireNum", booking.BookingNumber());
    set("PlantNum", item.PlantNumber());
    set("ItemCode", booking.ItemCode());
    set("Description", item.Description());
    set("Type", contRate != Currency() ? u"DAY"_s : booking.PricePerHour() != Currency() ? u"HOUR"_s : QString());
    set("FileRate", fileRate);
    set("ContRate", contRate);
    set("HD", row->HD);
    set("Qty", row->Qty);
    set("DiscPerc", DailyIncomeFigures::DiscPerc(fileRate, contRate));
    set("Income", row->Income);
    m_income->update();
}

} // namespace qb
