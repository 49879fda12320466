/*
 * Applies a percentage change to the first-break prices of customer special prices, or builds a
 * page showing the same change without saving it. Both paths go through one run object, which
 * loads the list, decides by scope and item which entries count and hands each of those to a
 * callback, so the page and the update pick entries by the same rules. The public functions fix
 * the scope on a copy of the inputs and then call the shared code. The update changes prices in
 * the loaded list and saves that list once, after the walk.
 */
#include "accounting/CustomerPriceUpdate.h"

#include "core/AccountingLink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {

// Looks at no more than two characters, so a one-digit number followed by a space works like a
// zero-padded one: "7 - Trade" gives "7 ", trimmed to 7. Text that is empty or starts with letters
// gives nothing rather than 0, because 0 is itself a category number.
std::optional<std::int32_t> CategoryOfListText(const QString& text)
{
    bool ok = false;
    const std::int32_t n = text.left(2).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// A category without customers gives an empty list, and a category run then takes no entry at all.
QStringList LoadCategoryCustomers(std::int32_t category)
{
    QStringList numbers;
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster WHERE Category = ?"_s,
                                                     {Variant(category)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        numbers << NzTyped(rs->value(u"Number"_s), NzType::String).toString();
    rs->close();
    return numbers;
}

// The percentage is a change, not a factor: 10 on a price of 50 gives 110 / 100 * 50 = 55, -10
// gives 45 and -100 gives 0. Rounding comes last, on the whole product.
Currency NewSpecialPrice(double price, double percentage) { return PriceCents((percentage + 100.0) / 100.0 * price); }

namespace {

// The special prices a run takes, by index into the loaded list.
class SpecialPriceRun {
public:
    // Keeps a reference to the inputs, so they must outlive the run. Customer numbers are read for
    // the category scope only, into a set, since takes() looks one up for each entry.
    explicit SpecialPriceRun(const CustomerPriceInputs& inputs) : m_inputs(inputs)
    {
        if (inputs.Scope == CustomerScope::Category)
            for (const QString& number : LoadCategoryCustomers(inputs.Category))
                m_customers.insert(number);
        m_list = ledgerlink::NewCustomerDiscounts();
        m_list->SetDataPath(inputs.DataPath);
        m_list->Load(QString());
    }

    ledgerlink::CustomerDiscounts& list() { return *m_list; }

    // The "~" test comes before the scope, so such an account is refused even when the
    // single-customer scope names it exactly. Codes must match character for character, case
    // included.
    bool takes(const ledgerlink::CustomerDiscount& d) const
    {
        const QString account = d.AccountCode();
        if (account.contains(u'~'))
            return false;
        switch (m_inputs.Scope) {
        case CustomerScope::AllCustomers:
            break;
        case CustomerScope::Category:
            if (!m_customers.contains(account))
                return false;
            break;
        case CustomerScope::SingleCustomer:
            if (account != m_inputs.CustomerCode)
                return false;
            break;
        }
        return !m_inputs.ItemCode || d.ItemCode() == *m_inputs.ItemCode;
    }

    // Announces the total to step first and then sends -1 after each entry, taken or not, so the
    // steps add up to the announced count. The callback gets a reference into the loaded list,
    // which is how the update's new prices reach Save().
    template <class F>
    void forEachTaken(const ProgressStep& step, F&& f)
    {
        const std::int32_t count = m_list->Count();
        if (step)
            step(count);
        for (std::int32_t i = 0; i < count; ++i) {
            ledgerlink::CustomerDiscount& d = m_list->Discount(i);
            if (takes(d))
                f(d);
            if (step)
                step(-1);
        }
    }

private:
    const CustomerPriceInputs& m_inputs;
    QSet<QString> m_customers;
    std::unique_ptr<ledgerlink::CustomerDiscounts> m_list;
};

// The result counts the entries taken, including those whose price comes out the same, as with 0
// percent.
std::int32_t update(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    SpecialPriceRun run(inputs);
    std::int32_t changed = 0;
    run.forEachTaken(step, [&](ledgerlink::CustomerDiscount& d) {
        d.setPrice(0, NewSpecialPrice(d.Price(0), inputs.Percentage).toDouble());
        ++changed;
    });
    // A list that loaded nothing (no special-price file) has nothing to save.
    if (run.list().Count() > 0)
        run.list().Save();
    return changed;
}

QStringList report(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    QStringList out;
    PreUpdatePageHead(out, u"CUSTOMER PRICE PRE-UPDATE REPORT"_s,
                      {{"CUSTOMER CODE", "12%", true}, {"ITEM CODE", "12%", true}, {"PRICE", "12%", false},
                       {"PRICE INCL", "12%", false}, {"PERCENTAGE", "12%", false}, {"VALUE", "12%", false},
                       {"NEW PRICE", "12%", false}});
    SpecialPriceRun run(inputs);
    const Currency percentage = PriceCents(inputs.Percentage);
    // VALUE and NEW PRICE are each worked out from the unrounded price and percentage and rounded
    // separately: 50 at 10 percent shows 5.00 and 55.00. The rounded percentage is for display
    // only.
    run.forEachTaken(step, [&](ledgerlink::CustomerDiscount& d) {
        const double price = d.Price(0);
        out << u"<tr>"_s << PageTextCell(d.AccountCode()) << PageTextCell(d.ItemCode())
            << PageAmountCell(PriceCents(price)) << PageAmountCell(PriceCents(d.InclPrice(0)))
            << PageAmountCell(percentage) << PageAmountCell(PriceCents(inputs.Percentage / 100.0 * price))
            << PageAmountCell(NewSpecialPrice(price, inputs.Percentage)) << u"</tr>"_s;
    });
    PreUpdatePageEnd(out);
    return out;
}

// Works on its own copy, so the caller's scope is left alone. The returned temporary lives until
// the calling statement ends, long enough for the run that refers to it.
CustomerPriceInputs scoped(CustomerPriceInputs inputs, CustomerScope scope)
{
    inputs.Scope = scope;
    return inputs;
}

} // namespace

std::int32_t UpdateAllCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    return update(scoped(inputs, CustomerScope::AllCustomers), step);
}

std::int32_t UpdateCategoryCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    return update(scoped(inputs, CustomerScope::Category), step);
}

std::int32_t UpdateSingleCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    return update(scoped(inputs, CustomerScope::SingleCustomer), step);
}

std::int32_t UpdateCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    switch (inputs.Scope) {
    case CustomerScope::Category:
        return UpdateCategoryCustomerPrices(inputs, step);
    case CustomerScope::SingleCustomer:
        return UpdateSingleCustomerPrices(inputs, step);
    case CustomerScope::AllCustomers:
        break;
    }
    return UpdateAllCustomerPrices(inputs, step);
}

QStringList ReportAllCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    return report(scoped(inputs, CustomerScope::AllCustomers), step);
}

QStringList ReportCategoryCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    return report(scoped(inputs, CustomerScope::Category), step);
}

QStringList ReportSingleCustomerPrices(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    return report(scoped(inputs, CustomerScope::SingleCustomer), step);
}

void ShowCustomerPricesReport(const CustomerPriceInputs& inputs, const ProgressStep& step)
{
    switch (inputs.Scope) {
    case CustomerScope::Category:
        ShowPreUpdatePage(ReportCategoryCustomerPrices(inputs, step));
        return;
    case CustomerScope::SingleCustomer:
        ShowPreUpdatePage(ReportSingleCustomerPrices(inputs, step));
        return;
    case CustomerScope::AllCustomers:
        break;
    }
    ShowPreUpdatePage(ReportAllCustomerPrices(inputs, step));
}

} // namespace qb
