/*
 * Builds the cost summary of a property booking as rows of five text cells, from top to bottom in
 * the order they are shown. Two running totals, with and without tax, start from the costs and the
 * rent, are moved by the journals, and are then printed as the total due; a third sum collects
 * credit notes and receipts for the current balance. The deposit sections only report and change
 * no total. ContractDepositOfBooking loads the contract's deposit in the form the summary takes.
 */
#include "contracts/PropertySummary.h"

#include "contracts/clsContractDeposit.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString money(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString grouped(Currency value) { return vbFormat(Variant(value), u"##,##0.00"_s); }
QString dateText(const DateTime& d) { return Variant(d).toString(); }

// A text that is not a number ends the build, as a bad price would.
Currency amountOf(const QString& text)
{
    // Blank text counts as zero; other text that is no number raises error 13, which leaves the
    // summary half built.
    const Variant v(text.trimmed().isEmpty() ? u"0"_s : text);
    if (!v.isNumeric())
        throw Error(13, u"Type mismatch"_s);
    return v.toCurrency();
}

// Colours are held as 0xBBGGRR, so blue sits in the high byte and red in the low one.
constexpr std::int32_t Blue = 0xFF0000;
constexpr std::int32_t Red = 251;

} // namespace

void PropertySummary(const PropertySummaryInput& in, std::vector<PropertySummaryRow>& rows)
{
    rows.clear();
    // The returned reference points into the vector and may dangle after the next add, so each
    // caller must finish with its row before adding another.
    auto add = [&rows](std::array<QString, 5> cells = {}) -> PropertySummaryRow& {
        rows.push_back({cells});
        return rows.back();
    };

    // A bad price throws here, after the clear and before the first add, so the caller is left
    // with no rows.
    const Currency priceIncl = amountOf(in.priceIncl);
    Currency totalIncl = in.costsTotalInc + priceIncl;
    // Without a property the rent counts as untaxed rather than as all tax.
    Currency totalExcl = in.costsTotalExcl + priceIncl;
    // A rent of 115.00 at 15 percent adds 100.00 to the total without tax.
    if (in.hasItem && in.allowTax)
        totalExcl = in.costsTotalExcl +
                    Currency::fromDouble(priceIncl.toDouble() * 100.0 / (in.taxPercentage + 100.0));

    if (!in.seasons)
        add({in.itemDescription, in.duration, in.taxCaption, in.priceExcl, in.priceIncl});

    for (const PropertySummaryCost& c : in.costs) {
        if (c.remark)
            add({c.description});
        else
            add({c.code + u" - "_s + c.description, Variant(c.qty).toString(), money(c.tax), money(c.excl),
                 money(c.amount)});
    }

    if (in.packageLinked) {
        bool heading = false;
        for (const StorageJournal& j : in.journals) {
            // The heading is written with the first journal, so a booking without journals gets no
            // empty section.
            if (!heading) {
                add();
                add({u"Journals:"_s});
                heading = true;
            }
            // The row is added blank and filled after the split, so a split that throws leaves
            // this blank row as the last one.
            add();
            const PriceSplit split = JournalTaxSplit(j.amount, j.taxType, in.rates);
            PropertySummaryRow& row = rows.back();
            row.cells = {u"RAZ"_s + vbFormat(Variant(j.reference), u"00000"_s) +
                             (j.debit ? u" (Debit) - "_s : u" (Credit) - "_s) + j.description.trimmed(),
                         QString(), split.tax == Currency() ? u"0.00"_s : grouped(split.tax), grouped(split.excl),
                         grouped(j.amount)};
            // The totals move by the amounts as shown.
            const Currency incl = amountOf(QString(row.cells[4]).remove(u','));
            // The shown texts carry thousands separators, which are taken out before they are read
            // back: "1,150.00" becomes 1150.00. Working from the text keeps the totals equal to
            // the sum of the printed lines.
            const Currency excl = amountOf(QString(row.cells[3]).remove(u','));
            // A debit raises what the tenant owes and a credit lowers it.
            totalIncl += j.debit ? incl : -incl;
            totalExcl += j.debit ? excl : -excl;
        }
    }

    add();
    // The tax is the difference of the two totals and is not summed on its own: 1150.00 less
    // 1000.00 shows 150.00.
    add({u"TOTAL DUE"_s, QString(), money(totalIncl - totalExcl), money(totalExcl), money(totalIncl)}).highlighted =
        true;

    Currency received;
    if (in.packageLinked) {
        add();
        for (const CreditNoteEntry& note : in.creditNotes) {
            add({u"Credit Note "_s + note.DocumentNum + u" ("_s + dateText(note.Date) + u")"_s, QString(), QString(),
                 QString(), money(note.Amount)});
            // Credit notes count towards the balance below, but leave the total due above as it
            // is.
            received += note.Amount;
        }
    }

    // The balance appears only when there are receipts; with credit notes alone no such row is
    // written.
    if (!in.receipts.empty()) {
        add();
        for (const PropertySummaryReceipt& r : in.receipts) {
            add({r.documentNumber + u" - "_s + r.transaction, QString(), QString(), QString(), r.amount}).boldFirst =
                true;
            received += amountOf(r.amount);
        }
        add();
        // A total of 1150.00 with a credit note of 50.00 and receipts of 200.00 leaves 900.00. The
        // two middle cells are fixed texts.
        PropertySummaryRow& due = add({u"CURRENT DUE :"_s, QString(), u"0.00"_s, u"0.00"_s, money(totalIncl - received)});
        due.colour = Red;
        due.bold = true;
    }

    const PropertySummaryDeposit& d = in.deposit;
    if (d.raised) {
        add();
        PropertySummaryRow& heading = add({u"Deposits Report"_s});
        heading.colour = Blue;
        heading.bold = true;
        add({u"Deposit Raised - "_s + dateText(d.dateRaised), QString(), QString(), QString(), d.amount});
    }
    // Applied is tested first and wins when both flags are set. Neither branch asks whether the
    // deposit was raised, so the heading appears only if that flag is set as well.
    if (d.applied) {
        add({u"Deposit Applied - "_s + dateText(d.dateCompleted), QString(), QString(), QString(), d.amount});
    } else if (d.refunded) {
        add({u"Deposit Refunded - "_s + dateText(d.dateCompleted), QString(), QString(), QString(), d.refund});
        add({u"Deposit Forteiture - "_s + dateText(d.dateCompleted), QString(), QString(), QString(), d.forfeit});
    }

    if (in.contractDeposit) {
        const PropertyContractDeposit& c = *in.contractDeposit;
        if (c.raised) {
            add();
            PropertySummaryRow& heading = add({u"Contract Deposits Report"_s});
            heading.colour = Blue;
            heading.bold = true;
            add({u"Deposit Raised - "_s + dateText(c.dateRaised), QString(), QString(), QString(), money(c.amount)});
        }
        if (c.applied) {
            add({u"Deposit Applied - "_s + dateText(c.dateCompleted), QString(), QString(), QString(), money(c.amount)});
        } else if (c.refunded) {
            // The contract's refund is worked out here, for example 500.00 paid less 100.00
            // forfeited gives 400.00, while the booking's own arrives as finished text.
            add({u"Deposit Refunded - "_s + dateText(c.dateCompleted), QString(), QString(), QString(),
                 money(c.paid - c.forfeit)});
            add({u"Deposit Forteiture - "_s + dateText(c.dateCompleted), QString(), QString(), QString(),
                 money(c.forfeit)});
        }
    }
}

std::optional<PropertyContractDeposit> ContractDepositOfBooking(std::int32_t contractId)
{
    clsContractDeposit deposit;
    deposit.LoadFromContractID(contractId);
    // An Id of 0 after loading means that the contract has no deposit row.
    if (deposit.Id() == 0)
        return std::nullopt;
    // The values fill the struct by position, so their order must follow its fields; several
    // neighbours share a type, and a swap would still compile.
    return PropertyContractDeposit{deposit.Raised(),     deposit.Applied(),       deposit.Refunded(),
                                   deposit.DateRaised(), deposit.DateCompleted(), deposit.Amount(),
                                   deposit.AmountPaid(), deposit.ForfeitAmount()};
}

} // namespace qb
