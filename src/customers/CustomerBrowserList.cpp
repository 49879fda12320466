/*
 * Builds the paged customer query for the chosen search mode and passes the rows it reads to a
 * sink. FillCustomerList opens the statement, puts each row through passesPageTest and hands those
 * that pass to takeRow. After each row taken it updates Keys, the text form the caller passes back
 * as startValue, and m_resume, the stored value and Number of the same row. When startValue equals
 * the last key, the next call continues after that row, except in Number mode, which relies on the
 * key alone. A new search therefore needs ClearLastKeys first.
 */
#include "customers/CustomerBrowserList.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/SqliteFunctions.h"

#include <bitset>
#include <exception>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Fields of the statement after the nine search columns.
constexpr int CategoryField = 9;
constexpr int IsInactiveField = 10;
// Field 11, IsCorporateCustomer, is fetched but not kept in the row; the filter tests it inside
// the statement.
constexpr int FieldCount = 12;

// In each entry the first cell equals the mode's column and the others follow in ascending order.
// Telephone, column 3, gives 3, 0, 1, 2, 4 and so on, so its second cell shows Number.
const std::array<CustomerSearchModeInfo, CustomerSearchColumnCount> Modes{{
    {CustomerSearchMode::Number, u"radNumber", u"Number", 0, true, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {CustomerSearchMode::Description, u"radDescription", u"Description", 1, false, {1, 0, 2, 3, 4, 5, 6, 7, 8}},
    {CustomerSearchMode::SearchNumber, u"radSearchNumber", u"ID Number", 2, false, {2, 0, 1, 3, 4, 5, 6, 7, 8}},
    {CustomerSearchMode::Telephone, u"radTelephone", u"Telephone #", 3, false, {3, 0, 1, 2, 4, 5, 6, 7, 8}},
    {CustomerSearchMode::Mobile, u"radMobile", u"Mobile Phone #", 4, false, {4, 0, 1, 2, 3, 5, 6, 7, 8}},
    {CustomerSearchMode::ExternalRef, u"radExternalRef", u"External Ref", 5, false, {5, 0, 1, 2, 3, 4, 6, 7, 8}},
    {CustomerSearchMode::Physical, u"radPhysical", u"Physical Address", 6, false, {6, 0, 1, 2, 3, 4, 5, 7, 8}},
    {CustomerSearchMode::Postal, u"radPostal", u"Postal Address", 7, false, {7, 0, 1, 2, 3, 4, 5, 6, 8}},
    {CustomerSearchMode::Email, u"radEmail", u"Email Address", 8, false, {8, 0, 1, 2, 3, 4, 5, 6, 7}},
}};

QString text(const Variant& value) { return NzTyped(value, u"STRING"_s).toString(); }

// Number keeps any surrounding spaces, because the resume condition compares it with the stored
// column.
QString number(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

// Jet's False for a Null as well, as the row step tests it.
bool isTrue(const Variant& value) { return !value.isNull() && value.toBool(); }

int compare(const QString& a, const QString& b) { return db::compareJetText(a, b); }

} // namespace

const std::array<CustomerSearchModeInfo, CustomerSearchColumnCount>& CustomerSearchModes() { return Modes; }

const CustomerSearchModeInfo* CustomerSearchModeOf(CustomerSearchMode mode)
{
    for (const CustomerSearchModeInfo& m : Modes)
        if (m.mode == mode)
            return &m;
    return nullptr;
}

QString& CustomerLastKeys::field(int column)
{
    // The switch exists once, in the const overload; casting the constness away is legal because
    // this overload is only reached through a non-const object.
    return const_cast<QString&>(static_cast<const CustomerLastKeys&>(*this).field(column));
}

const QString& CustomerLastKeys::field(int column) const
{
    switch (column) {
    case 0: return LastNumber;
    case 1: return LastDescription;
    case 2: return LastSearchNumber;
    case 3: return LastTelephone;
    case 4: return LastCellPhone;
    case 5: return LastExternalReference;
    case 6: return LastDAddress1;
    case 7: return LastAddress1;
    default: return LastEmail;
    }
}

QStringList CustomerListRow(CustomerSearchMode mode, const CustomerListValues& row)
{
    const CustomerSearchModeInfo* info = CustomerSearchModeOf(mode);
    // Without a chosen mode the cells take the Number order.
    if (!info)
        info = CustomerSearchModeOf(CustomerSearchMode::Number);
    QStringList cells;
    cells.reserve(11);
    for (int column : info->cells) {
        const Variant& v = row.search[static_cast<std::size_t>(column)];
        cells << (column == 0 ? number(v) : text(v));
    }
    cells << text(row.category);
    cells << (NzTyped(row.isInactive, u"BOOLEAN"_s).toBool() ? u"True"_s : u"False"_s);
    return cells;
}

void CustomerBrowserList::ClearLastKeys()
{
    Keys = CustomerLastKeys();
    // Must go together with the keys: a leftover resume row would make an empty startValue equal
    // the emptied key and continue the old list instead of starting at the top.
    m_resume.reset();
}

bool CustomerBrowserList::continues(const QString& startValue) const
{
    const CustomerSearchModeInfo* info = CustomerSearchModeOf(Mode);
    // Number mode is left out because its strict page test already drops the last row taken when
    // the statement starts at that number again.
    return info && !info->strictlyAfter && m_resume && startValue == Keys.field(info->column);
}

QString CustomerBrowserList::corporateFilter() const
{
    // For a new contract CorporateOnly is ignored: cash takes private customers only, otherwise
    // Payment lifts the limit and its absence takes corporate customers only.
    if (NewContract) {
        if (IsCashContract)
            return u"IsCorporateCustomer = False"_s;
        return Payment ? QString() : u"IsCorporateCustomer = True"_s;
    }
    return CorporateOnly ? u"IsCorporateCustomer = True"_s : QString();
}

QString CustomerBrowserList::CustomerListStatement(const QString& startValue) const
{
    // FillCustomerList reads the fields by position, so this order must match
    // CustomerSearchColumns, CategoryField and IsInactiveField.
    QString sql = u"SELECT Number, Description, SearchNumber, Telephone, CellPhone, ExternalReference, DAddress1, "
                  u"Address1, email, Category, IsInactive, IsCorporateCustomer FROM CustomerMaster "_s;
    const CustomerSearchModeInfo* info = CustomerSearchModeOf(Mode);
    if (!info)
        return sql;
    const QString c = QString::fromUtf16(CustomerSearchColumns[static_cast<std::size_t>(info->column)]);
    // Customers sharing a value are kept apart by their number, so that a page can end between them.
    const QString order = info->strictlyAfter ? u"ORDER BY "_s + c : u"ORDER BY "_s + c + u", Number"_s;
    const QString filter = corporateFilter();
    QString condition;
    if (continues(startValue)) {
        const QString after = u"Number > "_s + SqlString(m_resume->number);
        // Nulls sort first, so after a Null row come the remaining Nulls with a higher Number and
        // then every row with a value. An SQL comparison with Null itself would match nothing.
        if (m_resume->value.isNull())
            condition = u"("_s + c + u" IS NOT NULL OR "_s + after + u")"_s;
        else {
            const QString v = SqlString(m_resume->value.toString());
            // After Smith with number 104 this asks for a value above Smith, or Smith again with a
            // Number above 104. The outer brackets keep the OR from escaping the corporate filter
            // joined to it by AND.
            condition = u"("_s + c + u" > "_s + v + u" OR ("_s + c + u" = "_s + v + u" AND "_s + after + u"))"_s;
        }
    } else if (!startValue.isEmpty()) {
        condition = c + u" >= "_s + SqlString(startValue);
    }
    if (condition.isEmpty())
        return sql + (filter.isEmpty() ? QString() : u"WHERE "_s + filter + u' ') + order;
    return sql + u"WHERE "_s + (filter.isEmpty() ? QString() : filter + u" AND "_s) + condition + u' ' + order;
}

bool CustomerBrowserList::passesPageTest(const CustomerListValues& row, bool nextPage) const
{
    const CustomerSearchModeInfo* info = CustomerSearchModeOf(Mode);
    if (!info)
        return false;
    const Variant& value = row.search[static_cast<std::size_t>(info->column)];
    if (nextPage) {
        // As the database orders the pair: a Null first, then the text, then the number.
        const Variant& last = m_resume->value;
        // When just one of the two is Null, the row comes later only if the last one was the Null.
        if (value.isNull() != last.isNull())
            return last.isNull();
        const int byValue = value.isNull() ? 0 : compare(value.toString(), last.toString());
        return byValue > 0 || (byValue == 0 && compare(number(row.search[0]), m_resume->number) > 0);
    }
    // Keys moves on with each row taken, so within a page this compares with the previous row
    // taken, not with startValue. Equal descriptions pass; an equal Number does not.
    const QString key = Keys.field(info->column).trimmed();
    if (key.isEmpty())
        return true;
    const int byKey = compare(info->column == 0 ? number(value).trimmed() : text(value), key);
    return info->strictlyAfter ? byKey > 0 : byKey >= 0;
}

void CustomerBrowserList::takeRow(const CustomerListValues& row, const QString& startValue, CustomerListSink& sink)
{
    const CustomerSearchModeInfo& info = *CustomerSearchModeOf(Mode);
    const Variant& value = row.search[static_cast<std::size_t>(info.column)];
    const bool exact = info.column == 0 ? number(value) == startValue : compare(text(value), startValue) == 0;
    // With EnableIsInactive set, only rows whose flag is stored as False are listed, and a Null
    // flag is left out. Without it every row taken is listed and the inactive ones are coloured.
    const bool listed = !EnableIsInactive || (!row.isInactive.isNull() && !row.isInactive.toBool());
    if (listed) {
        try {
            const int added = sink.AppendRow(CustomerListRow(Mode, row).join(u'\t'));
            if (exact)
                sink.SelectRow(added);
            if (!EnableIsInactive && isTrue(row.isInactive))
                for (int column = 0; column < CustomerSearchColumnCount; ++column)
                    sink.ColourCell(added, column, InactiveCustomerColour);
        } catch (const std::exception&) {
        }
    }
}

void CustomerBrowserList::FillCustomerList(std::int16_t count, const QString& startValue, CustomerListSink& sink)
{
    const bool nextPage = continues(startValue);
    db::RecordsetPtr rs;
    try {
        rs = OpenCompanyRecordset(CustomerListStatement(startValue), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    } catch (const std::exception&) {
        return;
    }
    // The count limits rows read, not rows listed: a row that fails the page test or is left out
    // as inactive uses up a turn too.
    for (int i = 1; i <= count; ++i) {
        try {
            if (rs->eof())
                break;
        } catch (const std::exception&) {
            break;
        }
        // Made afresh for each record, so a field that cannot be read stays empty instead of
        // showing the previous customer's value.
        CustomerListValues row;
        std::bitset<FieldCount> read;
        for (int f = 0; f < FieldCount; ++f) {
            try {
                const Variant v = rs->field(f).value();
                if (f < CustomerSearchColumnCount)
                    row.search[static_cast<std::size_t>(f)] = v;
                else if (f == CategoryField)
                    row.category = v;
                else if (f == IsInactiveField)
                    row.isInactive = v;
                read.set(static_cast<std::size_t>(f));
            } catch (const std::exception&) {
            }
        }
        // The page test must come first, as takeRow and the lines below dereference the mode's
        // entry without a check.
        if (Mode != CustomerSearchMode::None && passesPageTest(row, nextPage)) {
            takeRow(row, startValue, sink);
            // The last-key record follows every row taken, listed or not.
            for (int column = 0; column < CustomerSearchColumnCount; ++column)
                if (read.test(static_cast<std::size_t>(column)))
                    Keys.field(column) = column == 0 ? number(row.search[0]) : text(row.search[static_cast<std::size_t>(column)]);
            const CustomerSearchModeInfo& info = *CustomerSearchModeOf(Mode);
            // Keeps the value untrimmed and a Null as Null, which the text in Keys cannot tell
            // apart from an empty string.
            m_resume = Resume{row.search[static_cast<std::size_t>(info.column)], number(row.search[0])};
        }
        try {
            rs->moveNext();
        } catch (const std::exception&) {
            // Going on without having moved could read the same record again.
            break;
        }
    }
    try {
        rs->close();
    } catch (const std::exception&) {
    }
}

} // namespace qb
