// The landlord statement's line builders: the tenant's income, the journals on the booking's
// item, and the sub-hire's costs and maintenance.

#include "reports/DRSupplierStatement/DRSupplierStatement.h"

#include "accounting/PastelRecordset.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Indent = u"     "_s;


// What a line shows of an amount: rounded to the currency format's two digits.
Currency shown(Currency amount) { return amount.roundedAwayFromZero(2); }

// A cost without a rate counts as not municipal, so it is never deducted from the income.
bool municipal(const clsAddCost& cost) { return cost.Rate() && cost.Rate()->MunicipalItem(); }

// The package's tax table of the journals' tax types, read once per builder call. Without a
// package there is no column stem and no table: the journals carry no tax part.
class JournalTaxTable {
public:
    JournalTaxTable()
    {
        // The stem comes from the shared field names when they are set, else from a default set
        // built on the spot.
        m_stem = PastelFields() ? PastelFields()->TaxParamTaxPerc() : clsPastelFields().TaxParamTaxPerc();
        if (m_stem.isEmpty())
            return;
        QString sql = u"SELECT "_s;
        // Selects ten columns, the stem followed by 01 to 10. taxPart builds its column name with
        // the same two-digit padding, so the two must change together.
        for (int t = 1; t <= 10; ++t)
            sql += m_stem + QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')) + (t < 10 ? u", "_s : u" "_s);
        // The recordset exists only once a stem is known, so an empty m_rs is how taxPart and the
        // destructor recognise that there is no tax table.
        m_rs.emplace();
        m_rs->setPastelInterface(UsePastelInterface());
        m_rs->OpenRS(sql + u"FROM TaxParameters"_s);
    }
    ~JournalTaxTable()
    {
        if (m_rs)
            m_rs->CloseRS();
    }
    // The destructor closes the recordset, so a copy would close it a second time.
    JournalTaxTable(const JournalTaxTable&) = delete;
    JournalTaxTable& operator=(const JournalTaxTable&) = delete;

    // The tax part of a journal amount of the tax type: its amount times 100 over the type's
    // stored rate, as the package keeps it; nothing for type 00, a zero rate or no package.
    Currency taxPart(Currency amount, std::int32_t taxType) const
    {
        if (!m_rs || taxType == 0)
            return Currency();
        const Variant stored = m_rs->GetFields(m_stem + QStringLiteral("%1").arg(taxType, 2, 10, QLatin1Char('0')));
        // A rate that is not a number is thrown out of journalHalves to its caller instead of
        // being taken as no tax.
        if (!stored.isNumeric())
            throw Error::typeMismatch(u"DRSupplierStatement"_s);
        const double rate = stored.toDouble();
        // Guards the division below; a type with a zero rate has no tax part.
        if (rate == 0)
            return Currency();
        return Currency::fromDouble(amount.toDouble() * 100.0 / rate);
    }

private:
    QString m_stem;
    std::optional<PastelRecordset> m_rs;
};

} // namespace

// Handles one booking in three forms. The yearly form only adds to the totals, the short form
// writes one income line, and the detailed form goes on to list the item, its costs and a
// reference line. Each form takes the municipal items off the income exactly once: the first two
// through deductMunicipalItems, the detailed one inside its own cost loop.
void DRSupplierStatement::AddTenantIncome()
{
    resumeNext([this] {
        clsItem item;
        item.LoadFromId(m_booking->ItemCode());
        m_itemDescription = item.Description();
        m_statements->setValue(u"Item"_s, m_itemDescription);
    });
    if (YearlyReport) {
        SumTenantReceipts();
        deductMunicipalItems();
        return;
    }
    QString description = monthText() + u" - Income received from Tenant: "_s;
    // If the customer lookup fails, the income line is still written, just without the name.
    resumeNext([&] { description += GetCustomerDescription(m_booking->ClientCode()); });
    // Must run before the line and before any deduction: it sets m_receipts, which the line shows,
    // and raises the income that the municipal items are taken from.
    SumTenantReceipts();
    resumeNext([&] { addLine(description, m_receipts, Currency()); });
    if (!DetailedList) {
        deductMunicipalItems();
        return;
    }
    resumeNext([this] { addLine(Indent + m_itemDescription, m_booking->ItemPrice(), Currency()); });
    for (const auto& cost : m_booking->AddCosts()) {
        // Every cost is a step of its own, so one that fails does not stop those after it. The
        // return inside only skips the current cost.
        resumeNext([&] {
            if (cost->Amount() == Currency())
                return;
            QString text = Indent + cost->Description();
            if (municipal(*cost)) {
                text += u" (Municipal Item)"_s;
                // The same deduction as in deductMunicipalItems, made before the line is written,
                // so it stands even if the line fails. Calling that method as well would deduct
                // twice.
                if (m_totals.income != Currency())
                    m_totals.income -= cost->Excl();
            }
            addLine(text, cost->Amount(), cost->Tax());
        });
    }
    resumeNext([this] {
        // The reference line carries text only; the empty strings leave both amount columns blank.
        addLine(Indent + u"(Reservation Num: "_s + QString::number(m_booking->BookingNumber()) + u", Subhire Num: "_s +
                    QString::number(m_booking->SubhireNum()) + u")"_s,
                QString(), QString());
    });
}

// Takes the municipal costs off the income without writing lines, for the forms that don't list
// costs. It lowers the running total by Excl, and only while that total is not zero. With receipts
// of 1000 counted and a municipal cost whose Excl is 100, the income becomes 900.
void DRSupplierStatement::deductMunicipalItems()
{
    for (const auto& cost : m_booking->AddCosts())
        resumeNext([&] {
            if (cost->Amount() != Currency() && municipal(*cost) && m_totals.income != Currency())
                m_totals.income -= cost->Excl();
        });
}

// Adds up the receipts matched to the booking, a Null amount counting as zero. A failure is
// swallowed here: if the read breaks off, m_receipts keeps what was summed so far, but neither the
// item subtotal nor the statement's income is raised.
void DRSupplierStatement::SumTenantReceipts()
{
    m_receipts = Currency();
    try {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Amount FROM BookingReceiptMatch WHERE ResNum = "_s +
                                     SqlNumber(m_booking->BookingNumber()),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            m_receipts += NzTyped(rs->value(u"Amount"_s), NzType::Currency).toCurrency();
        rs->close();
        if (YearlyReport)
            m_item.income += m_receipts;
        // Both forms count the receipts above the municipal charges, so that a yearly statement
        // shows the same income and amount due as the detailed one.
        if (m_receipts > SumMunicipalItems())
            m_totals.income += m_receipts;
    } catch (const std::exception&) {
    }
}

// Sums Amount, as the threshold for counting receipts, whereas the later deduction uses Excl. The
// two figures are not interchangeable.
Currency DRSupplierStatement::SumMunicipalItems() const
{
    Currency sum;
    for (const auto& cost : m_booking->AddCosts())
        if (cost->Amount() != Currency() && municipal(*cost))
            sum += cost->Amount();
    return sum;
}

// Reads the two halves in the order given, which is also the order of their lines, and moves the
// total by each half's direction. Each condition must end with an opening quote, because the query
// text closes it after the item code. Nothing is caught here, so an error reaches the caller.
void DRSupplierStatement::journalHalves(const JournalHalf& first, const JournalHalf& second, Currency& total)
{
    // One tax table serves both halves, and its destructor closes it even when a row throws.
    const JournalTaxTable taxes;
    for (const JournalHalf* half : {&first, &second}) {
        // The departure day as a date literal of its own, read the same on every workstation, and
        // the whole of it.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            QString::fromUtf16(half->select) + QString::fromUtf16(half->condition) + SqlQuote(m_booking->ItemCode()) +
                u"' AND [Date] >= #"_s + DateToText(DateTime::fromDate(m_booking->ArrivalDate().date()), false) +
                u"# AND [Date] < #"_s + DateToText(DateTime::fromDate(m_booking->DepartureDate().date().addDays(1)), false) +
                u"#"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // A half without journals writes no line and leaves the totals as they are.
        if (rs->eof()) {
            rs->close();
            continue;
        }
        Currency amount, vat;
        // The item subtotals are kept by debit and credit, not by direction: a debit lowers income
        // but raises expenses, yet both go to the debit fields.
        Currency& itemAmount = half->debit ? m_item.debits : m_item.credits;
        Currency& itemVat = half->debit ? m_item.debitsVat : m_item.creditsVat;
        const QString taxColumn = QString::fromUtf16(half->taxColumn);
        for (; !rs->eof(); rs->moveNext()) {
            const Variant value = rs->value(u"Amount"_s);
            // Unlike a receipt, a journal without an amount is an error, not a zero. The running
            // total has not yet taken this half, but the item subtotals already hold the rows read
            // before it.
            if (value.isNull())
                throw Error(94, u"Invalid use of Null"_s, u"DRSupplierStatement"_s);
            const Currency row = value.toCurrency();
            amount += row;
            itemAmount += row;
            const Currency part = taxes.taxPart(row, NzTyped(rs->value(taxColumn), NzType::Integer).toInt32());
            vat += part;
            itemVat += part;
        }
        rs->close();
        if (!YearlyReport)
            addLine(QString::fromUtf16(half->description), amount, vat);
        // Amount and tax part move the total together: a debit of 100 with a tax part of 15 and
        // direction -1 lowers it by 115.
        total += (amount + vat) * static_cast<std::int64_t>(half->direction);
    }
}

// Takes the journals of account type 1 on the booking's item. Debits lower the income and credits
// raise it, and each half reads the tax type of its own side.
void DRSupplierStatement::AddIncomeJournals()
{
    journalHalves({u"SELECT Amount, DTaxType FROM JournalProcessing WHERE ", u"DAccountType = 1 AND DItemCode = '",
                   u"DTaxType", u"Journals (Debit)", true, -1},
                  {u"SELECT Amount, CTaxType FROM JournalProcessing WHERE ", u"CAccountType = 1 AND CItemCode = '",
                   u"CTaxType", u"Journals (Credit)", false, +1},
                  m_totals.income);
}

// The mirror image for account type 2: credits lower the expenses and debits raise them, with the
// credits listed first.
void DRSupplierStatement::AddExpenditureJournals()
{
    journalHalves({u"SELECT Amount, CTaxType FROM JournalProcessing WHERE ", u"CAccountType = 2 AND CItemCode = '",
                   u"CTaxType", u"Journals (Credit)", false, -1},
                  {u"SELECT Amount, DTaxType FROM JournalProcessing WHERE ", u"DAccountType = 2 AND DItemCode = '",
                   u"DTaxType", u"Journals (Debit)", true, +1},
                  m_totals.expenses);
}

// Runs once for each of two sections, and the sign of a cost decides where it lands: negative
// under expenditure, positive under other income, zero in neither. Maintenance costs are read only
// for the expenditure.
void DRSupplierStatement::AddSubhireCosts(std::int32_t subhireNumber, bool expenditure)
{
    for (const auto& cost : m_subhire->AddCosts()) {
        resumeNext([&] {
            const Currency amount = cost->Amount();
            if (expenditure && amount < Currency()) {
                // A cost entered as negative is charged to the landlord and shown positive.
                const Currency lineAmount = -amount;
                // The tax is turned round with the amount. A cost of -100 with tax of -15 shows as
                // 100 and 15 and raises the expenses by 115.
                const Currency lineVat = -cost->Tax();
                if (YearlyReport) {
                    // The yearly form writes no line here, so it adds up the rounded figures; its
                    // subtotal then equals the sum of what the single lines would show.
                    m_item.costs += shown(lineAmount);
                    m_item.costsVat += shown(lineVat);
                } else {
                    addLine(cost->Description(), lineAmount, lineVat);
                }
                // Comes after the line, so a cost whose line could not be written is not counted
                // either.
                m_totals.expenses += lineAmount + shown(lineVat);
            } else if (!expenditure && amount > Currency()) {
                if (YearlyReport) {
                    m_item.otherIncome += shown(amount);
                    m_item.otherIncomeVat += shown(cost->Tax());
                } else {
                    addLine(cost->Description(), amount, cost->Tax());
                }
                m_totals.otherIncome += amount + cost->Tax();
            }
        });
    }
    if (!expenditure)
        return;
    resumeNext([&] {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT Amount, Rate FROM MaintenanceCosts INNER JOIN Damages ON "_s
                                 u"MaintenanceCosts.DamageID = Damages.Number WHERE SubHireNum = "_s +
                                     SqlNumber(subhireNumber),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // The heading is written once, and only when there are maintenance rows to follow it.
        if (!rs->eof() && !YearlyReport)
            addLine(u"Maintenance Costs: "_s, QString(), QString());
        for (; !rs->eof(); rs->moveNext()) {
            resumeNext([&] {
                const db::RecordsetPtr rate = OpenCompanyRecordset(
                    u"SELECT Description FROM Rates WHERE Code = '"_s +
                        SqlQuote(NzTyped(rs->value(u"Rate"_s), NzType::String).toString()) + u"'"_s,
                    db::CursorType::ForwardOnly, db::LockType::ReadOnly);
                // A maintenance row counts only if its rate code is found in Rates. Without a
                // match it gets no line and is left out of the expenses too.
                if (!rate->eof()) {
                    const Currency amount = NzTyped(rs->value(u"Amount"_s), NzType::Currency).toCurrency();
                    if (YearlyReport)
                        m_item.costs += shown(amount);
                    else
                        addLine(NzTyped(rate->value(u"Description"_s), NzType::String).toString(), amount, Currency());
                    // Maintenance carries no tax, so the amount alone goes into the total.
                    m_totals.expenses += amount;
                }
                rate->close();
            });
        }
        rs->close();
    });
}

} // namespace qb
