/*
 * Holds the customer browser's state and turns it into list loads, grid layouts and results. The
 * chosen option picks, through CustomerSearchModes, both the column searched and the order of the
 * cells. A refill remembers the option it loaded with, and ReadSelectedCustomer decodes a row by
 * that remembered layout rather than by the current option. A change of option therefore needs a
 * refill before the list is extended.
 */
#include "customers/CustomerBrowserState.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Headings of the nine search columns in their standard order, as an option lays them out.
const std::array<const char16_t*, CustomerSearchColumnCount> ColumnHeadings{
    u"Number", u"Description", u"ID Number", u"Telephone", u"Mobile Phone", u"External Ref", u"Physical Address",
    u"Postal Addess", u"Email"};

// The widths of columns 0 to 8 under each option, in twips.
const std::array<std::array<int, CustomerSearchColumnCount>, CustomerSearchColumnCount> OptionWidths{{
    {900, 2000, 1300, 1200, 1200, 1300, 1600, 1600, 1600},
    {2000, 900, 1300, 1200, 1200, 1300, 1600, 1600, 1600},
    {1600, 900, 2000, 1200, 1200, 1300, 1500, 1500, 1500},
    {1600, 900, 2000, 1300, 1200, 1200, 1500, 1500, 1500},
    {1500, 900, 2000, 1300, 1200, 1300, 1500, 1500, 1500},
    {1500, 900, 2000, 1300, 1200, 1200, 1500, 1500, 1500},
    {1600, 900, 2000, 1300, 1200, 1200, 1300, 1600, 1600},
    {1600, 900, 2000, 1300, 1200, 1200, 1300, 1600, 1600},
    {1600, 900, 2000, 1300, 1200, 1200, 1300, 1600, 1600},
}};

// Indexed by option, not by standard column position.
constexpr std::array<int, CustomerSearchColumnCount> MaxLengths{6, 40, 20, 20, 20, 20, 20, 20, 30};

// Stands before the table lookups: NoOption (-1) must never be cast to an index.
bool valid(int option) { return option >= 0 && option < CustomerSearchColumnCount; }

// The option must have passed valid(); nothing is checked here.
const CustomerSearchModeInfo& modeOf(int option) { return CustomerSearchModes()[static_cast<std::size_t>(option)]; }

// The customer's value of a search column (standard position).
const QString& valueOf(const CustomerFieldValues& c, int column)
{
    switch (column) {
    case 0: return c.code;
    case 1: return c.description;
    case 2: return c.searchNumber;
    case 3: return c.telephone;
    case 4: return c.cellPhone;
    case 5: return c.externalReference;
    case 6: return c.physical;
    case 7: return c.postal;
    default: return c.email;
    }
}

} // namespace

QStringList CustomerBrowserState::Headings(int option)
{
    // With no option there is no cell order to follow, so the nine columns come in their standard
    // order with headings of their own.
    if (!valid(option))
        return {u"Number"_s, u"Description"_s, u"SearchNumber"_s, u"Telephone"_s, u"Mobile Phone"_s,
                u"External Ref"_s, u"Physical Add"_s, u"Postal Add"_s, u"Email"_s, QString(), u"I"_s};
    QStringList headings;
    for (int column : modeOf(option).cells)
        headings << QString::fromUtf16(ColumnHeadings[static_cast<std::size_t>(column)]);
    // The category column has no heading text and the flag column has "I", which brings the nine
    // up to the grid's 11.
    headings << QString() << u"I"_s;
    return headings;
}

std::array<int, CustomerGridColumns> CustomerBrowserState::Widths(int option)
{
    // Without a valid option the widths of option 0 stand in.
    const auto& nine = OptionWidths[static_cast<std::size_t>(valid(option) ? option : 0)];
    std::array<int, CustomerGridColumns> widths{};
    std::copy(nine.begin(), nine.end(), widths.begin());
    widths[9] = 2;
    widths[10] = 200;
    return widths;
}

int CustomerBrowserState::FilterMaxLength(int option)
{
    return valid(option) ? MaxLengths[static_cast<std::size_t>(option)] : 0;
}

void CustomerBrowserState::ChooseOption(int option) { m_option = valid(option) ? option : NoOption; }

void CustomerBrowserState::configureList()
{
    // Copied before each fill, because the callers set the public properties on this object and
    // m_list keeps its own set.
    m_list.Mode = valid(m_option) ? modeOf(m_option).mode : CustomerSearchMode::None;
    m_list.NewContract = NewContract;
    m_list.IsCashContract = IsCashContract;
    m_list.Payment = Payment;
    m_list.CorporateOnly = CorporateOnly;
    m_list.EnableIsInactive = EnableIsInactive;
}

void CustomerBrowserState::RefillCustomerList(const QString& filter, CustomerListSink& sink)
{
    configureList();
    // The keys of the previous list must go first, as ExtendCustomerList continues from them.
    m_list.ClearLastKeys();
    // Remembered apart from m_option, so that rows already listed can still be read after
    // ClearOption.
    m_loadedOption = m_option;
    m_list.FillCustomerList(30, filter.trimmed(), sink);
}

void CustomerBrowserState::ExtendCustomerList(int topRow, int rows, CustomerListSink& sink)
{
    // Row indexes start at 0, so rows - 1 is the last one. With topRow 5 and 36 rows the last
    // index is 35 = 5 + 30, and nothing is loaded.
    if (rows - 1 >= topRow + 30 || !valid(m_option))
        return;
    configureList();
    // The rows still lacking: topRow 5 with 31 rows gives 5, which brings the list to 36. The
    // count is capped at 32767 because it is passed on as a 16-bit number.
    const int count = topRow + 31 - rows;
    m_list.FillCustomerList(static_cast<std::int16_t>(std::min(count, 32767)), m_list.Keys.field(modeOf(m_option).column),
                            sink);
}

void CustomerBrowserState::ReadSelectedCustomer(const QStringList& cells)
{
    // A short row changes nothing, so the earlier results stand.
    if (cells.size() < CustomerGridColumns)
        return;
    if (valid(m_loadedOption)) {
        const auto& order = modeOf(m_loadedOption).cells;
        // Looks up where the load option put a standard column: if order begins 1, 0, the Number
        // (column 0) is read from cells[1].
        const auto cell = [&](int column) {
            for (std::size_t i = 0; i < order.size(); ++i)
                if (order[i] == column)
                    return cells[static_cast<qsizetype>(i)];
            return QString();
        };
        Number = cell(0);
        Description = cell(1);
        SearchNumber = cell(2);
        Telephone = cell(3);
        email = cell(8);
    }
    // The last two cells have the same place under every option, so they are read even when the
    // rows were loaded without one.
    Category = cells[9];
    // An empty flag cell leaves IsInactive as it was.
    if (!cells[10].isEmpty())
        IsInactive = cells[10].compare(u"True"_s, Qt::CaseInsensitive) == 0;
}

void CustomerBrowserState::CloseWithoutChoice()
{
    Description.clear();
    SearchNumber.clear();
    Number.clear();
    Telephone.clear();
    email.clear();
    Category.clear();
    IsInactive = true;
}

QString CustomerBrowserState::CentralSyncRefusal(Action action, bool syncMaster, bool syncSlave, bool forceCodeAdjective)
{
    // Refused only when the company takes part in the sync, as master or slave, without the forced
    // adjective.
    if (!(syncMaster || syncSlave) || forceCodeAdjective)
        return {};
    const QString what = action == Action::AddNew ? u"Add"_s : action == Action::Edit ? u"Edit"_s : u"Select"_s;
    return u"Central Database Sync: "_s + what +
           u" Not Allowed. Force Customer Code Adjective Not Selected at Setup Company."_s;
}

QString CustomerBrowserState::FilterAfterAddNew(const CustomerFieldValues& customer, const QString& current) const
{
    // The filter takes the value of the column being searched, so that the list can be refilled
    // around the new customer.
    return valid(m_option) ? valueOf(customer, modeOf(m_option).column) : current;
}

std::optional<CustomerBrowserState::EditFilter> CustomerBrowserState::FilterAfterEdit(const CustomerFieldValues& customer) const
{
    if (!valid(m_option))
        return std::nullopt;
    const QString& value = valueOf(customer, modeOf(m_option).column);
    // Options 0 and 1 keep even an empty value. From option 2 on, an empty field would give
    // nothing to search for, so the code is used and the caller is told to switch to Number.
    if (m_option > 1 && value.isEmpty())
        return EditFilter{customer.code, true};
    return EditFilter{value, false};
}

} // namespace qb
