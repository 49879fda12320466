/*
 * Spreads income invoiced at once for a reservation over the later, still unbooked periods of its
 * contract item. SplitIncomeForContract first fills the shared members (periods, entry type,
 * contra account, invoice date, ledger periods), on which the other methods rely, then passes the
 * item price and each suitable additional cost to splitAmount. That posts the sum of the later
 * shares on the invoice date and an opposite entry for each later period. Entries within the
 * ledger year go to the package as journals; those beyond it are appended to a text batch file.
 */
#include "contracts/clsSplitContractIncome.h"

#include "accounting/PackageLookups.h"
#include "accounting/clsBtrvApi.h"
#include "bookings/AddCostCollections.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/InvoiceLines.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "contracts/collPeriods.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/InventoryItem.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Visual Basic's run-time error number for a type mismatch, raised here when no ledger period fits
// a hire period.
constexpr std::int32_t TypeMismatch = 13;

QDate lastDayOfMonth(const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); }

// Takes the first character of the regional short date format that is not a letter: "dd.MM.yyyy"
// gives a point. A format without one falls back to a slash.
QChar dateSeparator()
{
    for (QChar c : regional().shortDateFormat)
        if (!c.isLetter())
            return c;
    return u'/';
}

} // namespace

Currency clsSplitContractIncome::Share(Currency amount, int laterPeriods)
{
    // Exact in whole cents: the amount's ten-thousandths over 100 times the shares.
    const std::int64_t numerator = amount.scaled();
    const std::int64_t denominator = std::int64_t{100} * (laterPeriods + 1);
    std::int64_t cents = numerator / denominator;
    const std::int64_t rest = numerator % denominator;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    // Rounds to the nearest cent, and a tie to the even one: halving 0.05 gives 0.02, halving 0.15
    // gives 0.08. Integer division cuts towards zero, so the correction moves away from zero,
    // downwards for a negative amount.
    if (twice > denominator || (twice == denominator && (cents % 2) != 0))
        cents += numerator < 0 ? -1 : 1;
    return Currency::fromScaled(cents * 100);
}

// Uses the first contract item with the reservation's item code. Returns copies of the dates,
// because the period pointers belong to the contract loaded here, which goes when the method
// returns.
std::vector<clsSplitContractIncome::Period> clsSplitContractIncome::LaterPeriods(const clsReservation& r)
{
    std::vector<Period> later;
    clsContract contract;
    contract.LoadFromId(r.ContractID());
    for (const auto& entry : contract.ContractItems()) {
        const auto& ci = entry;
        if (!ci->Item() || ci->Item()->Code() != r.ItemCode())
            continue;
        std::vector<const clsPeriod*> periods;
        if (ci->Periods())
            for (const auto& p : *ci->Periods())
                periods.push_back(p.get());
        // The loop below stops at the first booked period, which is right only in date order.
        std::stable_sort(periods.begin(), periods.end(),
                         [](const clsPeriod* a, const clsPeriod* b) { return a->StartDate() < b->StartDate(); });
        for (const clsPeriod* p : periods) {
            // Periods that start by the departure date belong to what this reservation already
            // covers.
            if (p->StartDate() <= r.DepartureDate())
                continue;
            // A booked period ends the run, even if free ones follow. After a departure on 31
            // March, with April and May free, June booked and July free, only April and May are
            // returned.
            if (p->Reservation())
                break;
            later.push_back({p->StartDate(), p->EndDate()});
        }
        break;
    }
    return later;
}

// Drops the fifth of eight characters: "1234/567" becomes "1234567". An account of any other
// length gives an empty string.
QString clsSplitContractIncome::ContraAccount(const QString& account)
{
    return account.size() == 8 ? account.left(4) + account.right(3) : QString();
}

// Entry type and cleaned description together name the file, so entries of one type with one
// description share a file. A description of only dots that would mean a folder is treated as
// empty.
QString clsSplitContractIncome::BatchFileName(std::int16_t entryType, const QString& description)
{
    // A package text names no folder: separators and what a file name cannot hold become blanks.
    QString safe;
    for (QChar c : description)
        safe += (c.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(c)) ? u' ' : c;
    safe = safe.trimmed();
    if (safe == u"."_s || safe == u".."_s)
        safe.clear();
    return u"Kestra Journal Batches For Entry Type "_s + QString::number(entryType) + u" - "_s + safe + u".txt"_s;
}

// Writes at most four decimals without trailing zeros: 1250.5000 gives 1250.5. Zeros are cut only
// while there is a point, so 300.0000 becomes 300 and not 3. The regional separator goes in last,
// as the loop looks for a point.
QString clsSplitContractIncome::BatchAmount(Currency amount)
{
    QString text = QString::number(amount.toDouble(), 'f', 4);
    while (text.contains(u'.') && (text.endsWith(u'0') || text.endsWith(u'.'))) {
        const bool dot = text.endsWith(u'.');
        text.chop(1);
        if (dot)
            break;
    }
    text.replace(u'.', regional().decimalSeparator);
    return text;
}

clsSplitContractIncome::PackageItem clsSplitContractIncome::LoadPackageItem(const QString& code)
{
    std::unique_ptr<ledgerlink::Inventory> item = ledgerlink::CreateLedgerlinkObject<ledgerlink::Inventory>();
    if (!item)
        throw Error(429, u"ActiveX component can't create object: Inventory"_s, u"clsSplitContractIncome"_s);
    item->SetDataPath(PastelPath());
    item->LoadFromCode(code);
    item->setStoreCode(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    return {item->Code(), item->Desc(), item->Group()};
}

// Reads the whole group file into number and sales account pairs, both trimmed so that padding
// does not upset the comparison in incomeAccount. If the file's status is false after opening, the
// list is empty.
std::vector<clsSplitContractIncome::InventoryGroupAccount> clsSplitContractIncome::ReadInventoryGroups()
{
    std::vector<InventoryGroupAccount> groups;
    clsBtrvApi file;
    file.OpenConnection(QDir(PastelPath()).filePath(u"accgrp.dat"_s), QString());
    if (!file.Status())
        return groups;
    file.GetFirst(0);
    while (!file.Eof()) {
        std::unique_ptr<ledgerlink::InventoryGroup> group =
            ledgerlink::CreateLedgerlinkObject<ledgerlink::InventoryGroup>();
        if (!group)
            break;
        group->LoadFromByteArray(file.Record());
        groups.push_back({group->Number().trimmed(), group->SalesAcc().trimmed()});
        file.GetNext();
    }
    file.CloseConnection();
    return groups;
}

// The groups are read at the first call and kept for the object's later ones, an empty list
// included. An item whose group is not listed gets an empty account.
QString clsSplitContractIncome::incomeAccount(const PackageItem& item)
{
    if (!m_groups)
        m_groups = ReadInventoryGroups();
    for (const InventoryGroupAccount& g : *m_groups)
        if (g.Number == item.Group.trimmed())
            return g.SalesAcc;
    return QString();
}

// Posts the amount to the account against the contra account, under the reservation's invoice
// number. m_reservation, m_contra and m_entryType must be set beforehand. With nobody signed in
// the user number is 0.
void clsSplitContractIncome::postJournal(const DateTime& date, const QString& account, const QString& description,
                                         Currency amount)
{
    std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    journal->pDate = date;
    journal->pBatchId = 0;
    journal->pGDC = u"G"_s;
    journal->pAccountNumber = account;
    journal->pReference = m_reservation->InvoiceNum();
    journal->pDescription = description;
    journal->pAmount = amount;
    journal->pTaxType = 0;
    journal->pContraAccount = m_contra;
    // A line the package refuses is not posted; the split goes on.
    journal->ImportDocument(m_entryType,
                            static_cast<std::int16_t>(CurrentUser() ? CurrentUser()->PasCustUserId() : 0));
}

void clsSplitContractIncome::writeBatchLine(const Period& period, const QString& account, const QString& description,
                                            Currency share)
{
    // The ledger period, a year on, that holds the period.
    std::int16_t number = 0;
    const QDate start = period.StartDate.date();
    const QDate end = period.EndDate.date();
    for (std::int16_t i = 1; i <= m_ledgerPeriods; ++i) {
        const auto& [ledgerStart, ledgerEnd] = m_ledger[static_cast<std::size_t>(i - 1)];
        // Both ends must lie in the same shifted ledger period. With 12 periods, a third one of
        // March 2024 gives number 3 to a hire period in March 2025. Going to the month's end
        // matters in leap years: 28 February 2023 plus 12 months is 28 February 2024, and a hire
        // period ending on the 29th would otherwise not fit.
        if (start >= ledgerStart.addMonths(m_ledgerPeriods) &&
            end <= lastDayOfMonth(ledgerEnd.addMonths(m_ledgerPeriods))) {
            number = i;
            break;
        }
    }
    // Reached when the hire period straddles two ledger periods or lies outside the year that
    // follows.
    if (number == 0)
        throw Error(TypeMismatch, u"Type mismatch"_s, u"clsSplitContractIncome"_s);
    const QString quote = u"\""_s;
    auto quoted = [&](const QString& t) { return quote + t + quote; };
    const QChar sep = dateSeparator();
    const QString date = start.toString(u"dd"_s) + sep + start.toString(u"MM"_s) + sep + start.toString(u"yyyy"_s);
    // One comma-separated line holds both sides: the income account gets the negative share and
    // the contra account, near the end, the positive one.
    const QString line = QString::number(number) + u","_s + quoted(date) + u","_s + quoted(u"G"_s) + u","_s +
                         quoted(account) + u","_s + quoted(m_reservation->InvoiceNum()) + u","_s + quoted(description) +
                         u","_s + BatchAmount(-share) + u",0,0,"_s + quoted(u"A"_s) + u", "_s + quoted(u"     "_s) +
                         u","_s + quoted(m_contra) + u",1,1,0,0,0,"_s + BatchAmount(share) + u"\r\n"_s;
    const QString desc = GetEntryTypeDesc(m_entryType).toString();
    QFile file(QDir(PastelPath()).filePath(BatchFileName(m_entryType, desc)));
    // Append creates the file if there is none and otherwise adds at its end, so entries from
    // earlier splits stay.
    if (!file.open(QIODevice::Append))
        throw Error(75, u"Path/File access error: "_s + file.fileName(), u"clsSplitContractIncome"_s);
    file.write(line.toLatin1());
    file.close();
}

// 300.00 with two later periods gives shares of 100.00: 200.00 is posted on the invoice date, then
// -100.00 for each later period.
void clsSplitContractIncome::splitAmount(const QString& packageCode, Currency amount)
{
    const int n = static_cast<int>(m_periods.size());
    const Currency share = Share(amount, n);
    const PackageItem item = LoadPackageItem(packageCode);
    const QString account = incomeAccount(item);
    const QString description = u"Income Rec. For "_s + item.Code + u" - "_s + item.Desc;
    // The sum is built from the rounded share so that the later entries cancel it exactly. For
    // 100.00 over three it is 66.66, and the odd cent stays with the invoiced period, which keeps
    // 33.34.
    postJournal(m_invoiceDate, account, description, share * Currency::fromInt(n));
    for (const Period& p : m_periods) {
        // The start date alone decides: a period that begins before the ledger year's last day is
        // posted whole as a journal, even if it runs past it.
        if (p.StartDate.date() < m_yearEnd)
            postJournal(p.StartDate, account, description, -share);
        else
            writeBatchLine(p, account, description, share);
    }
}

// The reservation is only borrowed through a plain pointer for the helpers, so it must live
// throughout the call.
void clsSplitContractIncome::SplitIncomeForContract(clsReservation& r)
{
    m_reservation = &r;
    m_periods = LaterPeriods(r);
    // With no later period there is nothing to spread, and neither settings nor ledger are read.
    if (m_periods.empty())
        return;
    clsPastelParameter settings;
    settings.setForceTPInterface(true);
    settings.setTPInterfaceToForce(0);
    settings.Load();
    m_entryType = settings.ETSplitIncome();
    m_contra = ContraAccount(settings.IncomeReceivedInAdvanceAcc());
    m_invoiceDate = InvoiceDateByMethod(Parameters() ? Parameters()->CustInvDate() : 0, r.ArrivalDate(), r.DepartureDate());
    // The year's periods, as the package holds them now; only Pastel Partner's carry their dates.
    if (EvolutionInterface() || XeroInterface())
        throw Error(438, u"Object doesn't support this property or method: PeriodDateEnd"_s, u"clsSplitContractIncome"_s);
    std::unique_ptr<ledgerlink::LedgerParameters> ledger = ledgerlink::NewLedgerParameters();
    ledger->SetDataPath(PastelPath());
    ledger->Load();
    m_ledgerPeriods = ledger->NumberOfPeriods();
    // Emptied first, as a second reservation split by the same object would otherwise add its
    // ledger periods behind the earlier ones. The package counts periods from 1, the vector from
    // 0.
    m_ledger.clear();
    for (std::int16_t i = 1; i <= m_ledgerPeriods; ++i)
        m_ledger.emplace_back(ledger->PeriodDateStart(i), ledger->PeriodDateEnd(i));
    m_yearEnd = m_ledger.empty() ? QDate() : m_ledger.back().second;

    // The price decides whether there is anything to split; the amount split is the exclusive one.
    if (r.ItemPrice() != Currency())
        splitAmount(r.Item()->PastelCode(), r.ExclItemPrice());
    // Only costs of type 0 whose rate has a package code are split, since the income account is
    // found through that code.
    for (const auto& cost : r.AddCosts()) {
        if (cost->AddCostType() != 0 || !cost->Rate() || cost->Rate()->PastelCode().isEmpty())
            continue;
        splitAmount(cost->Rate()->PastelCode(), cost->Excl());
    }
}

} // namespace qb
