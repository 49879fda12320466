/*
 * Keeps customers as plain rows of text, searches one column of them by pattern, and writes listed
 * rows to a workbook. Load takes the copy that Search reads, so later changes to the customers
 * show only after another Load. WriteWorkbook does not use the loaded rows and works from the
 * lists it is given.
 */
#include "reports/CustomerSearch.h"

#include "core/KesResInterfaces.h"
#include "customers/collCustomers.h"
#include "platform/sheet/ExcelWorkbook.h"
#include "platform/types/Variant.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {

void CustomerSearch::Load(const collCustomers& customers)
{
    // Cleared first, so that loading again replaces the rows instead of doubling them.
    m_rows.clear();
    const std::int32_t count = customers.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::shared_ptr<ICustomer> c = customers.Item(Variant(i));
        if (!c)
            continue;
        CustomerSearchRow row{c->Id(), c->Description(), c->Telephone(), c->Mobile(), c->Email(), QString(), {}};
        // UserDefined counts from 1, the array from 0.
        for (std::int16_t u = 1; u <= 5; ++u)
            row.UserDef[static_cast<std::size_t>(u - 1)] = c->UserDefined(u);
        m_rows.push_back(row);
    }
}

namespace {

// The reference points into the row, so it lasts no longer than the row does.
const QString& valueOf(const CustomerSearchRow& r, CustomerSearchColumn column)
{
    switch (column) {
    case CustomerSearchColumn::Code: return r.Code;
    case CustomerSearchColumn::Description: return r.Description;
    case CustomerSearchColumn::Tel: return r.Tel;
    case CustomerSearchColumn::Cell: return r.Cell;
    case CustomerSearchColumn::Email: return r.Email;
    case CustomerSearchColumn::Blocked: return r.Blocked;
    default: break;
    }
    // The user-defined columns come last in the enum: UserDef3 is 8 and UserDef1 is 6, which gives
    // index 2. They have to stay consecutive for this to hold.
    return r.UserDef[static_cast<std::size_t>(static_cast<int>(column) - static_cast<int>(CustomerSearchColumn::UserDef1))];
}

} // namespace

QList<CustomerSearchRow> CustomerSearch::Search(CustomerSearchColumn column, const QString& text) const
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return m_rows;
    // Everything but the wildcards is matched literally, apostrophes included.
    QString pattern = u"^"_s;
    // "sm*th" becomes ^sm.*th. With no anchor at the end it finds Smithson as well as Smith.
    for (const QChar ch : wanted)
        pattern += ch == u'%' || ch == u'*' ? u".*"_s : QRegularExpression::escape(QString(ch));
    // The dot option lets a wildcard run across line breaks within a value.
    const QRegularExpression match(pattern, QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    QList<CustomerSearchRow> found;
    for (const CustomerSearchRow& r : m_rows)
        if (match.match(valueOf(r, column).trimmed()).hasMatch())
            found.push_back(r);
    return found;
}

bool CustomerSearch::WriteWorkbook(const QList<QStringList>& listed, const QString& path, QString* error)
{
    sheet::ExcelWorkbook book;
    const std::pair<const char16_t*, double> header[] = {
        {u"Number", 15}, {u"Description", 40}, {u"Tel", 20}, {u"Cell", 20}, {u"Email", 40}};
    for (int c = 0; c < 5; ++c) {
        book.writeText(0, c, QString::fromUtf16(header[c].first));
        book.setColumnWidth(c, header[c].second);
    }
    book.setBold({0, 0, 0, 4});
    int row = 1;
    // value(c) gives an empty text past the end of a list, so a row with fewer than five values
    // leaves blank cells.
    for (const QStringList& values : listed) {
        // Text cells throughout: codes keep leading zeros and "=" starts no formula.
        for (int c = 0; c < 5; ++c)
            book.writeText(row, c, values.value(c).trimmed());
        ++row;
    }
    return book.save(path, error);
}

} // namespace qb
