#include "accounting/PackagePostingLookups.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingLink/XeroModels.h"
#include "core/AccountingWorkstation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/collPastelPaymentTypes.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Error.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb::postinglookups {

namespace {

const QString Source = u"PackagePostingLog"_s;

Currency magnitude(Currency amount) { return amount < Currency() ? -amount : amount; }

struct ShiftDocument {
    bool found = false;
    std::int32_t type = 0;
    std::int32_t payment = 0;
    std::int32_t cashBook = 0;
    QString customer;
    QString document;
    Currency price;
    Currency price2;
    Currency splitTotal;
    bool split = false;
    QString supplier;
    std::int32_t table = 0;
    std::int32_t booking = 0;
    std::int32_t contract = 0;
    QDate paid;
    QString shift;
    std::int32_t group = 0;
    QString invoice;
    QDate created;
};

ShiftDocument shiftDocument(std::int32_t id)
{
    ShiftDocument d;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionType, PaymentType, CustCode, DocumentNum, Price1, SplitReceiptTotal, IsSplitPayment, "_s
        u"CBEntryType, BookingNum, ContractNum, PaymentDate, SuppCode, TableNum, ShiftNumber, GroupNum, InvoiceNum, "_s
        u"CreationTimeStamp, Price2 FROM TransactionHeader "_s
        u"WHERE ID = ?"_s,
        {Variant(id)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof()) {
        d.found = true;
        d.type = fields::readInt32(rs->field(0).value());
        d.payment = fields::readInt32(rs->field(1).value());
        d.customer = fields::readText(rs->field(2).value());
        d.document = fields::readText(rs->field(3).value());
        d.price = fields::readMoney(rs->field(4).value());
        d.splitTotal = fields::readMoney(rs->field(5).value());
        d.split = fields::readBool(rs->field(6).value());
        d.cashBook = fields::readInt32(rs->field(7).value());
        d.booking = fields::readInt32(rs->field(8).value());
        d.contract = fields::readInt32(rs->field(9).value());
        if (!rs->field(10).value().isNull())
            d.paid = rs->field(10).value().toDate().date();
        d.supplier = fields::readText(rs->field(11).value());
        d.table = fields::readInt32(rs->field(12).value());
        d.shift = fields::readText(rs->field(13).value());
        d.group = fields::readInt32(rs->field(14).value());
        d.invoice = fields::readText(rs->field(15).value()).trimmed();
        if (!rs->field(16).value().isNull())
            d.created = rs->field(16).value().toDate().date();
        d.price2 = fields::readMoney(rs->field(17).value());
    }
    rs->close();
    return d;
}

Currency firstMoney(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Currency value = rs->eof() ? Currency() : fields::readMoney(rs->field(0).value());
    rs->close();
    return value;
}

// The customer's account in Evolution: its link code where it has one.
QString evolutionAccount(const QString& customer)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Number, EvoLinkCode FROM CustomerMaster WHERE Number = ?"_s,
                             {Variant(customer)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString code = customer;
    if (!rs->eof()) {
        const QString link = fields::readText(rs->field(1).value());
        code = link.isEmpty() ? fields::readText(rs->field(0).value()) : link;
    }
    rs->close();
    return code;
}

db::RecordsetPtr evolutionRows(const QString& sql)
{
    const db::RecordsetPtr rs = ledgerlink::NewEvoCompanyQuery()->ExecuteQueryRS(sql, 1);
    // A company that does not answer cannot say whether the posting went in.
    if (!rs)
        throw Error(ledgerlink::IntegrationError,
                    u"The Evolution company could not be asked for the posting of an interrupted cash-up."_s, Source);
    return rs;
}

// The customer lines of the reference, of the account when one is given, carrying the amount (and
// dated the day, when one is given).
int evolutionReceiptLines(const QString& account, const QString& reference, Currency amount, QDate day = {})
{
    QString sql = u"SELECT PostAR.Amount, PostAR.Tax, PostAR.TxDate FROM PostAR INNER JOIN Client ON "_s
                  u"PostAR.AccountLink = Client.DCLink WHERE PostAR.Reference = "_s +
                  SqlString(reference);
    if (!account.isEmpty())
        sql += u" AND Client.Account = "_s + SqlString(account);
    const db::RecordsetPtr rs = evolutionRows(sql);
    const Currency wanted = magnitude(amount);
    int lines = 0;
    for (; !rs->eof(); rs->moveNext()) {
        Currency line = fields::readMoney(rs->field(0).value()) + fields::readMoney(rs->field(1).value());
        if (line < Currency())
            line = -line;
        const Variant date = rs->field(2).value();
        if (line == wanted && (!day.isValid() || (!date.isNull() && date.toDate().date() == day)))
            ++lines;
    }
    rs->close();
    return lines;
}

Currency moneyOf(const Variant& v) { return v.isNull() ? Currency() : Currency::fromDouble(v.toDouble()); }

// The customer lines of the account under the reference whose description starts so (or is
// that, when whole) and that carry the amount: the journal's lines and the cash book's, as the
// poster files one or the other.
int evolutionCustomerLines(const QString& account, const QString& reference, const QString& description,
                           bool whole, Currency amount)
{
    const Currency wanted = magnitude(amount);
    // The amounts first, the description last.
    const auto count = [&](const QString& sql, int amounts) {
        const db::RecordsetPtr rs = evolutionRows(sql);
        int lines = 0;
        for (; !rs->eof(); rs->moveNext()) {
            Currency line;
            for (int i = 0; i < amounts; ++i)
                line = line + moneyOf(rs->field(i).value());
            if (line < Currency())
                line = -line;
            const QString text = fields::readText(rs->field(amounts).value()).trimmed();
            if (line == wanted && (whole ? text.compare(description, Qt::CaseInsensitive) == 0
                                         : text.startsWith(description, Qt::CaseInsensitive)))
                ++lines;
        }
        rs->close();
        return lines;
    };
    return count(u"SELECT PostAR.Amount, PostAR.Tax, PostAR.Description FROM PostAR INNER JOIN Client ON "_s
                 u"PostAR.AccountLink = Client.DCLink WHERE Client.Account = "_s +
                     SqlString(account) + u" AND PostAR.Reference = "_s + SqlString(reference),
                 2) +
           count(u"SELECT _btblCbBatchLines.fDebit, _btblCbBatchLines.fCredit, _btblCbBatchLines.fTaxAmount, "_s
                 u"_btblCbBatchLines.cDescription FROM _btblCbBatchLines INNER JOIN Client ON "_s
                 u"_btblCbBatchLines.iAccountID = Client.DCLink WHERE _btblCbBatchLines.iModule = 1 AND "_s
                 u"Client.Account = "_s +
                     SqlString(account) + u" AND _btblCbBatchLines.cReference = "_s + SqlString(reference),
                 3);
}

// How many other documents of ours of the kinds, marked posted, that the filter matches go to
// the Evolution account: each of them has one of the lines that look alike.
int claimedLines(std::int32_t id, const QString& kinds, const QString& where, const QList<Variant>& params,
                 const QString& account)
{
    QList<Variant> all{Variant(id)};
    all += params;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CustCode FROM TransactionHeader WHERE ID <> ? AND TransactionType IN ("_s + kinds +
            u") AND SupervisorCashupStatus = True AND "_s + where,
        all, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QStringList customers;
    for (; !rs->eof(); rs->moveNext())
        customers << fields::readText(rs->field(0).value());
    rs->close();
    int claimed = 0;
    for (const QString& customer : customers)
        if (evolutionAccount(customer).compare(account, Qt::CaseInsensitive) == 0)
            ++claimed;
    return claimed;
}

// A payment reversal: two cash-book lines under the shift's number, the customer's and then the
// cash sales', each described by the customer's account, which every reversal of that customer in
// the shift shares; the amount and the reversals already marked tell its own. How many of its two
// lines the company holds.
int evolutionReversalLines(std::int32_t id, const ShiftDocument& d)
{
    const QString account = evolutionAccount(d.customer);
    const QString description = u"Payment Reversal : "_s + account;
    // The description is the start of another customer's ("R1" of "R10"): only whole ones count.
    const int customerLines = evolutionCustomerLines(account, d.shift, description, true, d.price);
    if (customerLines == 0)
        return 0;
    const int claimed =
        claimedLines(id, u"9"_s, u"ShiftNumber = ? AND Price1 = ?"_s, {Variant(d.shift), Variant(d.price)}, account);
    if (customerLines <= claimed)
        return 0;
    const QString cashSales = PastelParameters() ? PastelParameters()->CashSalesAcc() : QString();
    const int cashSalesLines =
        cashSales.isEmpty() ? 0 : evolutionCustomerLines(cashSales, d.shift, description, true, d.price);
    return cashSalesLines > claimed ? 2 : 1;
}

Held evolutionReversal(std::int32_t id, const ShiftDocument& d)
{
    if (d.customer.isEmpty() || d.shift.isEmpty())
        return Held::Unknown;
    // Cut between its lines, its poster files the missing one.
    return evolutionReversalLines(id, d) == 2 ? Held::Yes : Held::No;
}

// A negative receipt or a contract's refund: one customer line under the document's number,
// described as the customer's refund, for the split total of a split one (whose later parts file
// nothing).
Held evolutionRefund(std::int32_t id, const ShiftDocument& d)
{
    Currency amount = d.price;
    if (d.type == 10 && d.split) {
        if (d.splitTotal >= Currency())
            return Held::No;
        amount = d.splitTotal;
    }
    if (d.customer.isEmpty() || d.document.isEmpty())
        return Held::Unknown;
    const QString account = evolutionAccount(d.customer);
    const int lines = evolutionCustomerLines(account, d.document, account + u" Refund: "_s, false, amount);
    if (lines == 0)
        return Held::No;
    // A split one's line is its split total's; its later parts have none.
    const int claimed = claimedLines(
        id, u"10, 18, 19"_s,
        u"DocumentNum = ? AND ((IsSplitPayment = False AND Price1 = ?) OR (IsSplitPayment = True AND "_s
        u"TransactionType = 10 AND SplitReceiptTotal = ?))"_s,
        {Variant(d.document), Variant(amount), Variant(amount)}, account);
    return lines > claimed ? Held::Yes : Held::No;
}

// The receipts of the shift (account and contract payments, unallocated funds) as the journal
// posters file them: one customer line under the receipt's number, for what the receipt leaves
// after any part of it turned into unallocated funds.
Held evolutionReceipt(std::int32_t id, const ShiftDocument& d)
{
    Currency amount = d.price;
    if (d.type == 1) {
        const Currency unallocated =
            firstMoney(u"SELECT SUM(0 - Price1) FROM TransactionHeader WHERE DocumentNum = ? AND TransactionType = 8 "_s
                       u"AND Price1 < 0"_s,
                       {Variant(d.document)});
        if (unallocated > Currency() && d.price - unallocated == Currency())
            return Held::No;   // wholly unallocated: nothing of its own
        if (unallocated > Currency())
            amount = d.price - unallocated;
        if (d.split && d.splitTotal > Currency())
            amount = d.splitTotal - (unallocated > Currency() ? unallocated : Currency());
    } else if (d.split && d.splitTotal > Currency())
        amount = d.splitTotal;
    // A later part of a split receipt files no line of its own, and unallocated funds going out
    // file none at all.
    if ((d.split && d.splitTotal <= Currency()) || (d.type == 8 && d.price <= Currency()))
        return Held::No;
    if (d.document.isEmpty())
        return Held::Unknown;
    // A contract payment's account is its booking's, group's or contract's: the receipt's number
    // and amount tell it.
    const QString account = d.type == 1 || d.customer.isEmpty() ? QString() : evolutionAccount(d.customer);
    const int lines = evolutionReceiptLines(account, d.document, amount);
    if (lines == 0)
        return Held::No;
    // A line of the same number and amount that an earlier document of ours was marked for is
    // that document's.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM TransactionHeader WHERE ID <> ? AND DocumentNum = ? AND Price1 = ? AND "_s
        u"TransactionType IN (1, 2, 8) AND SupervisorCashupStatus = True"_s,
        {Variant(id), Variant(d.document), Variant(d.price)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const int claimed = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return lines > claimed ? Held::Yes : Held::No;
}

QString companyText(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString text = rs->eof() ? QString() : fields::readText(rs->field(0).value()).trimmed();
    rs->close();
    return text;
}

std::vector<std::int32_t> companyIds(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<std::int32_t> ids;
    for (; !rs->eof(); rs->moveNext())
        ids.push_back(fields::readInt32(rs->field(0).value()));
    rs->close();
    return ids;
}

// Of a document cut short, how many of its lines the company holds.
struct LinesFiled {
    bool known = false;
    int filed = 0;   // how many of its lines, from the first, the company holds
    int lines = 0;
};

// Whose deposit a document of a booking or contract moves, and the booking group's deposit
// reference its lines carry.
struct DepositOwner {
    QString customer;
    QString reference;
};

DepositOwner depositOwner(const ShiftDocument& d)
{
    DepositOwner owner;
    std::int32_t group = 0;
    if (d.booking > 0) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT GroupNumber, ClientCode FROM Bookings WHERE BookingNumber = ?"_s,
                                 {Variant(d.booking)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof()) {
            group = fields::readInt32(rs->field(0).value());
            owner.customer = fields::readText(rs->field(1).value()).trimmed();
        }
        rs->close();
    }
    if (d.contract > 0)
        owner.customer =
            companyText(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s, {Variant(d.contract)});
    owner.reference = u"ND"_s + QString::number(group).rightJustified(6, u'0');
    return owner;
}

// A deposit applied: one customer line of the booking's or contract's customer under the
// booking group's deposit reference, dated the day it was applied.
Held evolutionDepositApplied(std::int32_t id, const ShiftDocument& d)
{
    if (d.price == Currency())
        return Held::No;
    const DepositOwner owner = depositOwner(d);
    if (owner.customer.isEmpty() || !d.paid.isValid())
        return Held::Unknown;
    const int lines = evolutionReceiptLines(owner.customer, owner.reference, d.price, d.paid);
    if (lines == 0)
        return Held::No;
    // Every application of one booking or contract shares the line's account and reference: one
    // that an earlier document of ours was marked for is that document's.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM TransactionHeader WHERE ID <> ? AND TransactionType = 5 AND BookingNum = ? AND "_s
        u"ContractNum = ? AND Price1 = ? AND SupervisorCashupStatus = True"_s,
        {Variant(id), Variant(d.booking), Variant(d.contract), Variant(d.price)}, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const int claimed = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return lines > claimed ? Held::Yes : Held::No;
}

// A payout: its credit note or supplier document, then its cash line, the last thing it files. The
// line tells the whole payout; without it the document may be there or not.
Held evolutionPayout(std::int32_t id, const ShiftDocument& d)
{
    int lines = 0;
    if (!d.customer.isEmpty()) {
        if (d.payment != 0 || d.document.isEmpty())
            return Held::Unknown;
        lines = evolutionReceiptLines(evolutionAccount(d.customer), d.document, d.price);
    } else {
        if (d.payment == 8 || d.table != 0 || d.supplier.isEmpty())
            return Held::Unknown;
        const db::RecordsetPtr rs = evolutionRows(
            u"SELECT PostAP.Amount, PostAP.Tax FROM PostAP INNER JOIN Vendor ON PostAP.AccountLink = Vendor.DCLink "_s
            u"WHERE PostAP.Reference = "_s +
            SqlString(QString::number(id)) + u" AND Vendor.Account = "_s + SqlString(evolutionAccount(d.supplier)));
        const Currency wanted = magnitude(d.price);
        for (; !rs->eof(); rs->moveNext()) {
            Currency line = fields::readMoney(rs->field(0).value()) + fields::readMoney(rs->field(1).value());
            if (magnitude(line) == wanted)
                ++lines;
        }
        rs->close();
        return lines > 0 ? Held::Yes : Held::Unknown;
    }
    // A customer's payouts of one number and amount share the line: one an earlier payout of ours
    // was marked for is that payout's.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT COUNT(*) FROM TransactionHeader WHERE ID <> ? AND TransactionType = 7 AND DocumentNum = ? AND "_s
        u"Price1 = ? AND CustCode = ? AND SupervisorCashupStatus = True"_s,
        {Variant(id), Variant(d.document), Variant(d.price), Variant(d.customer)}, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    const int claimed = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return lines > claimed ? Held::Yes : Held::Unknown;
}

// The lines of a deposit paid, in the order it files them under the payment's number (the deposit
// reference when it has none): by journal the cash-on-hand account's and then the deposit control
// account's, the one the other's contra; through the cash book, when the payment type's mapping is
// a bank entry, one line of the control account in the batch of that bank.
struct PaidLine {
    bool cashBook = false;
    QString account;
    QString bank;   // of a cash-book line: its batch's account
    Currency net;   // of a journal line its debit less its credit; of a cash-book line its amount

    bool operator==(const PaidLine& o) const
    {
        return cashBook == o.cashBook && account.compare(o.account, Qt::CaseInsensitive) == 0 &&
               bank.compare(o.bank, Qt::CaseInsensitive) == 0 && net == o.net;
    }
};

struct DepositPaid {
    bool known = false;
    QString reference;
    QString description;
    QString control;
    std::vector<PaidLine> lines;
};

DepositPaid depositPaid(const ShiftDocument& d)
{
    DepositPaid paid;
    const DepositOwner owner = depositOwner(d);
    paid.reference = d.document.trimmed().isEmpty() ? owner.reference : d.document.trimmed();
    paid.control = companyText(u"SELECT ControlAcc FROM DepositParameterEvo"_s, {}).left(7).trimmed();
    // Without a customer the poster raises before its first line.
    if (owner.customer.isEmpty())
        return paid;
    const QString account = evolutionAccount(owner.customer);
    paid.description =
        companyText(u"SELECT Description FROM CustomerMaster WHERE Number = ?"_s, {Variant(owner.customer)}) +
        u" ("_s + account + u")"_s;
    // The setting as the poster reads it, from the company's parameters.
    clsPastelParameter pastel;
    pastel.Load();
    if (pastel.UseCBDepPayments()) {
        collPastelPaymentTypes types;
        types.Load();
        const auto mapping = std::find_if(types.begin(), types.end(), [&](const clsPastelPaymentType& t) {
            return t.PaymentMethod() == d.payment;
        });
        // Without a mapping the poster raises before its line; one mapped since then cannot say
        // how the deposit went in.
        if (mapping == types.end())
            return paid;
        if (mapping->TypeOfThirdPartyEntry() == 1) {
            paid.lines.push_back({true, paid.control, mapping->ThirdPartyAccountNumber().trimmed(), d.price});
            paid.known = true;
            return paid;
        }
    }
    // An account not set up is refused at its line: the lines before it may be there.
    const QString cash = PastelParameters() ? PastelParameters()->CashOnHandAcc().trimmed() : QString();
    paid.lines.push_back({false, cash, QString(), d.price});
    paid.lines.push_back({false, paid.control, QString(), -d.price});
    paid.known = true;
    return paid;
}

bool sameDescription(const QString& kept, const QString& ours)
{
    return kept.trimmed().compare(ours.trimmed(), Qt::CaseInsensitive) == 0;
}

// How many lines alike the company holds under the deposit's reference.
int paidLinesHeld(const DepositPaid& paid, const PaidLine& line)
{
    int held = 0;
    if (line.cashBook) {
        const db::RecordsetPtr rs = evolutionRows(
            u"SELECT l.fDebit, l.fCredit, l.cDescription, k.Account FROM _btblCbBatchLines l INNER JOIN Accounts a "_s
            u"ON a.AccountLink = l.iAccountID LEFT JOIN _btblCbBatches b ON b.idBatches = l.iBatchesID LEFT JOIN "_s
            u"Accounts k ON k.AccountLink = b.iGLBankAccId WHERE l.iModule = 0 AND a.Account = "_s +
            SqlString(line.account) + u" AND l.cReference = "_s + SqlString(paid.reference));
        // A deposit into the bank, whichever side the cash book keeps it on.
        for (; !rs->eof(); rs->moveNext())
            if (magnitude(moneyOf(rs->field(0).value()) + moneyOf(rs->field(1).value())) == magnitude(line.net) &&
                sameDescription(fields::readText(rs->field(2).value()), paid.description) &&
                sameDescription(fields::readText(rs->field(3).value()), line.bank))
                ++held;
        rs->close();
        return held;
    }
    const db::RecordsetPtr rs = evolutionRows(
        u"SELECT l.fDebit, l.fCredit, l.cDescription FROM _btblJrBatchLines l INNER JOIN Accounts a ON "_s
        u"a.AccountLink = l.iAccountID WHERE a.Account = "_s +
        SqlString(line.account) + u" AND l.cReference = "_s + SqlString(paid.reference));
    // The side tells the deposit's control line from a refund's under the deposit reference.
    for (; !rs->eof(); rs->moveNext())
        if (moneyOf(rs->field(0).value()) - moneyOf(rs->field(1).value()) == line.net &&
            sameDescription(fields::readText(rs->field(2).value()), paid.description))
            ++held;
    rs->close();
    return held;
}

LinesFiled depositPaidFiled(std::int32_t id, const ShiftDocument& d)
{
    LinesFiled result;
    const DepositPaid paid = depositPaid(d);
    if (!paid.known)
        return result;
    // Deposits paid alike under one number share their lines: those an earlier deposit of ours
    // was marked for are its own.
    const bool numbered = !d.document.trimmed().isEmpty();
    QList<Variant> params{Variant(id), Variant(d.price)};
    if (numbered)
        params << Variant(d.document);
    const std::vector<std::int32_t> others = companyIds(
        u"SELECT ID FROM TransactionHeader WHERE ID <> ? AND TransactionType = 3 AND Price1 = ? AND "_s
        u"SupervisorCashupStatus = True AND "_s +
            (numbered ? u"DocumentNum = ?"_s : u"(DocumentNum IS NULL OR DocumentNum = '')"_s),
        params);
    std::vector<PaidLine> claimed;
    for (const std::int32_t other : others) {
        const DepositPaid o = depositPaid(shiftDocument(other));
        if (o.known && o.reference.compare(paid.reference, Qt::CaseInsensitive) == 0 &&
            sameDescription(o.description, paid.description))
            claimed.insert(claimed.end(), o.lines.begin(), o.lines.end());
    }
    result.known = true;
    result.lines = static_cast<int>(paid.lines.size());
    for (const PaidLine& line : paid.lines) {
        if (paidLinesHeld(paid, line) <= std::count(claimed.begin(), claimed.end(), line))
            break;
        ++result.filed;
    }
    return result;
}

// A deposit paid: whole when its last line is there; a part of it is mended by its poster, which
// files only the lines that are not.
Held evolutionDepositPaid(std::int32_t id, const ShiftDocument& d)
{
    const LinesFiled filed = depositPaidFiled(id, d);
    if (!filed.known)
        return Held::Unknown;
    return filed.filed == filed.lines ? Held::Yes : Held::No;
}

// The journal batch lines of the general-ledger account under the reference carrying the amount
// and the description.
int evolutionJournalLines(const QString& account, const QString& reference, Currency amount,
                          const QString& description)
{
    const db::RecordsetPtr rs = evolutionRows(
        u"SELECT _btblJrBatchLines.fDebit, _btblJrBatchLines.fCredit, _btblJrBatchLines.cDescription FROM "_s
        u"_btblJrBatchLines INNER JOIN Accounts ON Accounts.AccountLink = _btblJrBatchLines.iAccountID WHERE "_s
        u"Accounts.Account = "_s +
        SqlString(account) + u" AND _btblJrBatchLines.cReference = "_s + SqlString(reference));
    const Currency wanted = magnitude(amount);
    int lines = 0;
    for (; !rs->eof(); rs->moveNext())
        if (magnitude(moneyOf(rs->field(0).value()) + moneyOf(rs->field(1).value())) == wanted &&
            fields::readText(rs->field(2).value()).trimmed().compare(description, Qt::CaseInsensitive) == 0)
            ++lines;
    rs->close();
    return lines;
}

// The lines of a deposit refund, in the order it files them: the deposit control account's
// (unless the whole deposit was forfeited), the refund-due account's, then the forfeited part on
// the customer's account.
enum class RefundLine { Control, Due, Forfeit };

struct RefundPart {
    RefundLine line;
    Currency amount;
};

std::vector<RefundPart> refundParts(const ShiftDocument& d)
{
    const Currency refund = -d.price;
    const Currency forfeit = d.price2;
    std::vector<RefundPart> parts;
    if (!(refund == Currency() && forfeit > Currency())) {
        Currency control = refund;
        // A refund with nothing forfeited gives back no more than was paid.
        if (refund > Currency() && forfeit == Currency()) {
            const Currency paid =
                d.booking != 0
                    ? firstMoney(u"SELECT AmountPaid FROM Deposits WHERE ResNum = ?"_s, {Variant(d.booking)})
                    : Currency();
            control = std::min(refund + forfeit, paid);
        }
        parts.push_back({RefundLine::Control, control});
    }
    if (refund > Currency())
        parts.push_back({RefundLine::Due, refund});
    if (forfeit > Currency())
        parts.push_back({RefundLine::Forfeit, forfeit});
    return parts;
}

// The forfeited part's description: the booked item's, or the contract's deposit.
QString forfeitDescription(const ShiftDocument& d)
{
    if (d.booking > 0) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Item.Description FROM Bookings LEFT JOIN Item ON Item.Code = Bookings.ItemCode WHERE "_s
            u"Bookings.BookingNumber = ?"_s,
            {Variant(d.booking)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool booked = !rs->eof();
        const QString description = booked ? fields::readText(rs->field(0).value()).trimmed() : QString();
        rs->close();
        if (booked)
            return description;
    }
    return u"Deposit On Contract "_s + QString::number(d.contract);
}

LinesFiled depositRefundFiled(std::int32_t id, const ShiftDocument& d)
{
    LinesFiled result;
    const DepositOwner owner = depositOwner(d);
    const db::RecordsetPtr parameters = OpenCompanyRecordset(u"SELECT ControlAcc, DueAcc FROM DepositParameterEvo"_s,
                                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    QString control;
    QString due;
    if (!parameters->eof()) {
        control = fields::readText(parameters->field(0).value()).left(7).trimmed();
        due = fields::readText(parameters->field(1).value()).trimmed();
    }
    parameters->close();
    if (owner.customer.isEmpty() || control.isEmpty())
        return result;
    const QString description =
        companyText(u"SELECT Description FROM CustomerMaster WHERE Number = ?"_s, {Variant(owner.customer)}) +
        u" ("_s + owner.customer + u")"_s;
    // Refunds of one customer and reference share lines alike: those an earlier refund of ours
    // was marked for are its own.
    const std::vector<std::int32_t> others = companyIds(
        u"SELECT ID FROM TransactionHeader WHERE ID <> ? AND TransactionType = 6 AND SupervisorCashupStatus = True"_s,
        {Variant(id)});
    std::vector<RefundPart> claimedParts;
    for (const std::int32_t other : others) {
        const ShiftDocument o = shiftDocument(other);
        const DepositOwner oo = depositOwner(o);
        if (oo.customer.compare(owner.customer, Qt::CaseInsensitive) == 0 && oo.reference == owner.reference)
            for (const RefundPart& part : refundParts(o))
                claimedParts.push_back(part);
    }
    const std::vector<RefundPart> parts = refundParts(d);
    result.known = true;
    result.lines = static_cast<int>(parts.size());
    for (const RefundPart& part : parts) {
        int held = 0;
        switch (part.line) {
        case RefundLine::Control:
            held = evolutionJournalLines(control, owner.reference, part.amount, description);
            break;
        case RefundLine::Due:
            held = due.isEmpty() ? 0 : evolutionJournalLines(due, owner.reference, part.amount, description);
            break;
        case RefundLine::Forfeit:
            // Described apart from an application of the deposit under the same reference.
            held = evolutionCustomerLines(owner.customer, owner.reference, forfeitDescription(d), true, part.amount);
            break;
        }
        const auto claimed = std::count_if(claimedParts.begin(), claimedParts.end(), [&](const RefundPart& c) {
            return c.line == part.line && magnitude(c.amount) == magnitude(part.amount);
        });
        if (held <= claimed)
            break;
        ++result.filed;
    }
    return result;
}

// A deposit refunded: whole when its last line is there; a part of it is mended by its poster,
// which files only the lines that are not.
Held evolutionDepositRefund(std::int32_t id, const ShiftDocument& d)
{
    const LinesFiled filed = depositRefundFiled(id, d);
    if (!filed.known)
        return Held::Unknown;
    return filed.lines > 0 && filed.filed == filed.lines ? Held::Yes : Held::No;
}

// What the Evolution document of one of the shift's invoices or credit notes carries: the
// customer's account, the number it was offered (Evolution keeps one document of a number), or
// else its order number and its day.
struct DocumentKey {
    QString account;
    QString offered;
    QString order;
    QDate day;
};

// The customer a document of the booking, contract or group goes to, as its poster takes it.
QString documentOwner(const ShiftDocument& d)
{
    if (d.booking != 0)
        return companyText(u"SELECT ClientCode FROM Bookings WHERE BookingNumber = ?"_s, {Variant(d.booking)});
    if (d.group != 0)
        return companyText(u"SELECT ClientCode FROM Groups WHERE Number = ?"_s, {Variant(d.group)});
    if (d.contract != 0)
        return companyText(u"SELECT CustomerCode FROM Contracts WHERE Id = ?"_s, {Variant(d.contract)});
    return d.customer.trimmed();
}

DocumentKey documentKey(std::int32_t id, const ShiftDocument& d)
{
    DocumentKey k;
    const bool customerOrder = PastelParameters() && PastelParameters()->CustInvOrderNumField() != 0;
    const auto bookingOrder = [&] {
        return customerOrder
                   ? companyText(u"SELECT OrderNum FROM Bookings WHERE BookingNumber = ?"_s, {Variant(d.booking)})
                   : QString::number(d.booking);
    };
    switch (d.type) {
    case 12:
        k.account = evolutionAccount(documentOwner(d));
        k.order = bookingOrder();
        k.day = d.created;
        break;
    case 13: {
        k.account = evolutionAccount(d.customer);
        k.order = bookingOrder();
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT ShiftEnd FROM TransactionShift WHERE ShiftNumber = ?"_s,
                                 {Variant(d.shift)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (!rs->eof() && !rs->field(0).value().isNull())
            k.day = rs->field(0).value().toDate().date();
        rs->close();
        break;
    }
    case 14:
        k.account = evolutionAccount(documentOwner(d));
        k.offered = d.invoice;
        k.order = customerOrder ? companyText(u"SELECT OrderNum FROM Groups WHERE Number = ?"_s, {Variant(d.group)})
                                : QString::number(d.group);
        k.day = d.paid;
        break;
    case 15: {
        k.account = evolutionAccount(d.customer);
        k.offered = d.invoice;
        // A corporate customer's credit note names the contract as its invoices do.
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT IsCorporateCustomer FROM CustomerMaster WHERE Number = ?"_s,
                                 {Variant(d.customer)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool corporate = !rs->eof() && fields::readBool(rs->field(0).value());
        rs->close();
        const QString adjective = corporate && Parameters() ? Parameters()->InvoiceAdjective() : QString();
        k.order = corporate ? adjective + u"%1"_s.arg(d.group, 6, 10, QChar(u'0')) : QString::number(d.group);
        k.day = d.paid;
        break;
    }
    case 17:
        k.account = evolutionAccount(d.customer);
        k.offered = d.invoice;
        k.order = QString::number(d.booking);
        k.day = d.paid;
        break;
    case 21:
        k.account = evolutionAccount(documentOwner(d));
        k.offered = d.invoice;
        k.order = QString::number(id);
        k.day = d.paid;
        break;
    case 16: {
        // Ordered under the contract's number, 0 for a booking's.
        k.account = evolutionAccount(documentOwner(d));
        k.offered = d.invoice;
        const QString group = companyText(u"SELECT Number FROM Groups WHERE Number = ?"_s, {Variant(d.group)});
        k.order = group.isEmpty() ? u"0"_s : group;
        k.day = d.paid;
        break;
    }
    default:
        break;
    }
    return k;
}

// The transaction a document's notes name ("TNo: 41"), 0 when they name none: the remarks,
// when the company keeps them, tell whose document it is.
std::int32_t notedTransaction(std::int32_t document)
{
    const db::RecordsetPtr rs = evolutionRows(u"SELECT cLineNotes FROM _btblInvoiceLines WHERE iInvoiceID = "_s +
                                              SqlNumber(document) + u" ORDER BY iLineNo"_s);
    static const QRegularExpression noted(u"TNo: (\\d+)"_s);
    std::int32_t id = 0;
    for (; id == 0 && !rs->eof(); rs->moveNext())
        if (const QRegularExpressionMatch m = noted.match(fields::readText(rs->field(0).value())); m.hasMatch())
            id = m.captured(1).toInt();
    rs->close();
    return id;
}

// One of the shift's invoices or credit notes: by the number it was offered when it was offered
// one; otherwise by its order number and day, the documents alike that other documents of ours
// were marked for being theirs.
Held evolutionDocument(std::int32_t id, const ShiftDocument& d, QString* number)
{
    const DocumentKey key = documentKey(id, d);
    if (key.account.isEmpty())
        return Held::Unknown;
    const db::RecordsetPtr rs = evolutionRows(
        u"SELECT InvNum.AutoIndex, InvNum.InvNumber, InvNum.ExtOrderNum, InvNum.InvoiceNumber, InvNum.InvDate FROM "_s
        u"InvNum INNER JOIN Client ON InvNum.AccountID = Client.DCLink WHERE Client.Account = "_s +
        SqlString(key.account) +
        (key.offered.isEmpty() ? u" AND (InvNum.ExtOrderNum = "_s + SqlString(key.order) +
                                     u" OR InvNum.InvoiceNumber = "_s + SqlString(key.order) + u")"_s
                               : u" AND InvNum.InvNumber = "_s + SqlString(key.offered)) +
        u" ORDER BY InvNum.AutoIndex"_s);
    const auto found = [&](const QString& filed) {
        if (number)
            *number = filed;
        return Held::Yes;
    };
    QString numbered;
    std::vector<std::pair<std::int32_t, QString>> alike;
    for (; !rs->eof(); rs->moveNext()) {
        const auto text = [&](int i) { return fields::readText(rs->field(i).value()).trimmed(); };
        if (!key.offered.isEmpty()) {
            if (numbered.isEmpty() && text(1).compare(key.offered, Qt::CaseInsensitive) == 0)
                numbered = text(1);
            continue;
        }
        const Variant day = rs->field(4).value();
        if ((text(2) == key.order || text(3) == key.order) && !day.isNull() && day.toDate().date() == key.day)
            alike.emplace_back(fields::readInt32(rs->field(0).value()), text(1));
    }
    rs->close();
    if (!key.offered.isEmpty())
        return numbered.isEmpty() ? Held::No : found(numbered);
    if (key.order.isEmpty() || !key.day.isValid())
        return Held::Unknown;
    std::vector<std::int32_t> named;
    QStringList unnamed;
    for (const auto& [document, filed] : alike) {
        const std::int32_t noted = notedTransaction(document);
        if (noted == id)
            return found(filed);
        if (noted != 0)
            named.push_back(noted);
        else
            unnamed << filed;
    }
    if (unnamed.isEmpty())
        return Held::No;
    // The documents of ours marked for a document alike that names none: those of the same
    // booking, group and contract, and under the customer's order number those of every booking
    // and group that carries it.
    QString sameOrigin = u"(BookingNum = ? AND GroupNum = ? AND ContractNum = ?)"_s;
    QList<Variant> params{Variant(id), Variant(d.booking), Variant(d.group), Variant(d.contract)};
    if (PastelParameters() && PastelParameters()->CustInvOrderNumField() != 0 &&
        (d.type == 12 || d.type == 13 || d.type == 14)) {
        sameOrigin += u" OR BookingNum IN (SELECT BookingNumber FROM Bookings WHERE OrderNum = ?) OR GroupNum IN "_s
                      u"(SELECT Number FROM Groups WHERE OrderNum = ?)"_s;
        params << Variant(key.order) << Variant(key.order);
    }
    const std::vector<std::int32_t> candidates = companyIds(
        u"SELECT ID FROM TransactionHeader WHERE ID <> ? AND TransactionType IN (12, 13, 14, 15, 16, 17, 21) AND "_s
        u"SupervisorCashupStatus = True AND ("_s +
            sameOrigin + u")"_s,
        params);
    int claimed = 0;
    for (const std::int32_t other : candidates) {
        if (std::find(named.begin(), named.end(), other) != named.end())
            continue;
        const ShiftDocument o = shiftDocument(other);
        const DocumentKey k = documentKey(other, o);
        if (k.account.compare(key.account, Qt::CaseInsensitive) == 0 && k.order == key.order && k.day == key.day)
            ++claimed;
    }
    // The documents alike go in the order ours were filed: this one's is the one after theirs.
    return unnamed.size() > claimed ? found(unnamed[claimed]) : Held::No;
}

// A refundable-charges invoice: its invoice, then the charge's line on the customer's account
// under the contract's number, the last thing it files. The line tells the whole; without it, the
// invoice is looked up for the charge's line to go in alone.
Held evolutionRefundableInvoice(std::int32_t id, const ShiftDocument& d, QString* number)
{
    if (d.price2 != Currency()) {
        if (d.customer.isEmpty())
            return Held::Unknown;
        const QString account = evolutionAccount(d.customer);
        const QString group = QString::number(d.group);
        const int lines = evolutionCustomerLines(
            account, group, u"Refund Charge on ("_s + group + u") to ("_s + account + u")"_s, true, d.price2);
        const int claimed = claimedLines(id, u"16"_s, u"GroupNum = ? AND Price2 = ?"_s,
                                         {Variant(d.group), Variant(d.price2)}, account);
        return lines > claimed ? Held::Yes : Held::No;
    }
    // With no charge to give back, the invoice is all it files.
    return d.price == Currency() ? Held::No : evolutionDocument(id, d, number);
}

// Internal maintenance of a work order invoiced to the customer: one customer line under the work
// order's reference, described by our customer code and the invoice.
Held evolutionMaintenance(std::int32_t id, const ShiftDocument& d)
{
    // Without a customer the line is refused before anything is filed.
    if (d.payment != 7 || d.customer.trimmed().isEmpty())
        return Held::No;
    const QString account = evolutionAccount(d.customer);
    const QString reference = u"WO"_s + QString::number(d.table).rightJustified(6, u'0');
    const int lines = evolutionCustomerLines(account, reference,
                                             d.customer.trimmed() + u" Maintenance: "_s + d.invoice, true, d.price);
    if (lines == 0)
        return Held::No;
    const int claimed = claimedLines(id, u"22"_s,
                                     u"PaymentType = 7 AND TableNum = ? AND InvoiceNum = ? AND Price1 = ? AND "_s
                                     u"CustCode = ?"_s,
                                     {Variant(d.table), Variant(d.invoice), Variant(d.price), Variant(d.customer)},
                                     account);
    return lines > claimed ? Held::Yes : Held::No;
}

// Evolution's kind of document a supplier's debit note is filed as: a return to the supplier.
constexpr std::int32_t ReturnToSupplier = 4;

// A supplier's debit note in the company: its number, day, what its lines come to, and the
// document of ours its notes name ("Transaction DN1"), empty when the company left the remarks out.
struct DebitNote {
    QString number;
    QDate day;
    Currency amount;
    QString named;
};

std::vector<DebitNote> debitNotes(const QString& supplier)
{
    std::vector<std::pair<std::int32_t, DebitNote>> found;
    {
        const db::RecordsetPtr rs = evolutionRows(
            u"SELECT i.AutoIndex, i.InvNumber, i.InvDate FROM InvNum i INNER JOIN Vendor v ON i.AccountID = "_s
            u"v.DCLink WHERE v.Account = "_s +
            SqlString(supplier) + u" AND i.DocType = "_s + SqlNumber(ReturnToSupplier) +
            u" ORDER BY i.AutoIndex"_s);
        for (; !rs->eof(); rs->moveNext()) {
            DebitNote note;
            note.number = fields::readText(rs->field(1).value()).trimmed();
            if (!rs->field(2).value().isNull())
                note.day = rs->field(2).value().toDate().date();
            found.emplace_back(fields::readInt32(rs->field(0).value()), note);
        }
        rs->close();
    }
    static const QRegularExpression named(u"\\bTransaction (\\S+)"_s);
    std::vector<DebitNote> notes;
    for (auto& [document, note] : found) {
        const db::RecordsetPtr rs =
            evolutionRows(u"SELECT fQuantity, fUnitPrice, fTaxAmount, cLineNotes FROM _btblInvoiceLines WHERE "_s
                          u"iInvoiceID = "_s +
                          SqlNumber(document) + u" ORDER BY iLineNo"_s);
        double total = 0;
        for (; !rs->eof(); rs->moveNext()) {
            const auto value = [&](int i) {
                const Variant v = rs->field(i).value();
                return v.isNull() ? 0.0 : v.toDouble();
            };
            total += value(0) * value(1) + value(2);
            if (const QRegularExpressionMatch m = named.match(fields::readText(rs->field(3).value())); m.hasMatch())
                note.named = m.captured(1);
        }
        rs->close();
        note.amount = magnitude(Currency::fromDouble(total));
        notes.push_back(note);
    }
    return notes;
}

// What the debit note's lines come to, and how many there are.
std::pair<Currency, int> debitNoteAmount(std::int32_t id)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT InclAmount FROM TransactionLines WHERE TransID = ?"_s,
                                                     {Variant(id)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    Currency total;
    int lines = 0;
    for (; !rs->eof(); rs->moveNext(), ++lines)
        total = total + fields::readMoney(rs->field(0).value());
    rs->close();
    return {magnitude(total), lines};
}

// The supplier's debit notes that could be this one without naming it: of its day, carrying its
// amount (the company keeps the line prices without tax, so within a cent a line).
std::vector<DebitNote> debitNotesAlike(std::int32_t id, const ShiftDocument& d)
{
    const auto [amount, lines] = debitNoteAmount(id);
    const Currency tolerance = Currency::fromDouble(0.01 * std::max(lines, 1));
    std::vector<DebitNote> alike;
    for (const DebitNote& note : debitNotes(d.supplier.trimmed()))
        if (note.named.isEmpty() && note.day == d.paid && magnitude(note.amount - amount) <= tolerance)
            alike.push_back(note);
    return alike;
}

// A supplier's debit note: a document Evolution numbers itself under no order number of ours. Its
// notes name our document's number when the company keeps remarks; without them, one more debit
// note of the supplier alike (its day and amount) than the posting counted before it went in is
// this one.
Held evolutionDebitNote(std::int32_t id, const ShiftDocument& d, QString* number,
                        const std::optional<std::int32_t>& alikeBefore)
{
    // Nothing is filed for a debit note without a supplier or without lines.
    if (d.supplier.trimmed().isEmpty() || debitNoteAmount(id).second == 0)
        return Held::No;
    const auto found = [&](const QString& filed) {
        if (number)
            *number = filed;
        return Held::Yes;
    };
    std::vector<QString> named;
    if (!d.document.trimmed().isEmpty())
        for (const DebitNote& note : debitNotes(d.supplier.trimmed()))
            if (note.named == d.document.trimmed())
                named.push_back(note.number);
    if (!named.empty()) {
        // Debit notes of ours of one number each own one that names it, in the order they were filed.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT COUNT(*) FROM TransactionHeader WHERE ID <> ? AND TransactionType = 27 AND SuppCode = ? AND "_s
            u"DocumentNum = ? AND SupervisorCashupStatus = True"_s,
            {Variant(id), Variant(d.supplier), Variant(d.document)}, db::CursorType::ForwardOnly,
            db::LockType::ReadOnly);
        const int claimed = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
        rs->close();
        return static_cast<int>(named.size()) > claimed ? found(named[static_cast<std::size_t>(claimed)]) : Held::No;
    }
    if (alikeBefore) {
        const std::vector<DebitNote> alike = debitNotesAlike(id, d);
        return static_cast<std::int32_t>(alike.size()) > *alikeBefore ? found(alike.back().number) : Held::No;
    }
    // Filed with its remarks, it would name our document.
    if (!Parameters() || !Parameters()->RemoveRemarks())
        return Held::No;
    return Held::Unknown;
}

db::RecordsetPtr xeroRows(const QString& sql)
{
    const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
    if (!info)
        throw Error(ledgerlink::IntegrationError,
                    u"The Xero store could not be asked for the posting of an interrupted cash-up."_s, Source);
    const std::unique_ptr<ledgerlink::XeroCacheQuery> query = ledgerlink::NewXeroCacheQuery();
    query->SetCredentials(info->XeroDBCredentialsInstance);
    const db::RecordsetPtr rs = query->Query(sql);
    if (!rs)
        throw Error(ledgerlink::IntegrationError,
                    u"The Xero store could not be asked for the posting of an interrupted cash-up."_s, Source);
    return rs;
}

QString xeroTenant()
{
    const std::shared_ptr<ledgerlink::XeroInfo> info = ActiveXeroInfo();
    return info ? info->XeroTenantID : QString();
}

} // namespace

Held EvolutionShiftDocument(std::int32_t transactionId, QString* number, const std::optional<std::int32_t>& alikeBefore)
{
    const ShiftDocument d = shiftDocument(transactionId);
    if (!d.found)
        return Held::No;
    const bool customer = !d.customer.isEmpty();
    const bool nothing = d.price == Currency();
    switch (d.type) {
    case 0:
        if (d.payment == 1)
            return Held::Unknown;   // the sale's invoice
        if (d.cashBook < 1 || d.document.isEmpty())
            return Held::No;   // settled by the shift's cash-sales document
        // A cash sale through the cash book: one line on the cash-sales account.
        return evolutionReceiptLines(PastelParameters() ? PastelParameters()->CashSalesAcc() : QString(), d.document,
                                     d.price) > 0
                   ? Held::Yes
                   : Held::No;
    case 1:
    case 2:
    case 8:
        return evolutionReceipt(transactionId, d);
    case 11: {
        if (!customer || d.payment != 0)
            return Held::No;
        if (d.document.isEmpty())
            return Held::Unknown;
        // The refund's one customer line under its number; refunds alike marked before own theirs.
        const QString account = evolutionAccount(d.customer);
        const int lines = evolutionCustomerLines(account, d.document, u"Payout: "_s + account, true, d.price);
        const int claimed = claimedLines(transactionId, u"11"_s, u"DocumentNum = ? AND Price1 = ?"_s,
                                         {Variant(d.document), Variant(d.price)}, account);
        return lines > claimed ? Held::Yes : Held::No;
    }
    case 12:
        return d.payment == 4 ? evolutionDocument(transactionId, d, number) : Held::No;
    case 13:
    case 15:
        return customer ? evolutionDocument(transactionId, d, number) : Held::No;
    case 14:
        return d.payment == 5 ? evolutionDocument(transactionId, d, number) : Held::No;
    case 18:
    case 19:
        return nothing ? Held::No : evolutionRefund(transactionId, d);
    case 22:
        return evolutionMaintenance(transactionId, d);
    case 3:
        return evolutionDepositPaid(transactionId, d);
    case 5:
        return evolutionDepositApplied(transactionId, d);
    case 7:
        return evolutionPayout(transactionId, d);
    case 9:
        return evolutionReversal(transactionId, d);
    case 10:
        return evolutionRefund(transactionId, d);
    case 6:
        return evolutionDepositRefund(transactionId, d);
    case 21:
        // Internal maintenance of a supplier is a payout of several lines.
        return d.supplier.isEmpty() ? evolutionDocument(transactionId, d, number) : Held::Unknown;
    case 17:
        return evolutionDocument(transactionId, d, number);
    case 16:
        return evolutionRefundableInvoice(transactionId, d, number);
    case 27:
        return evolutionDebitNote(transactionId, d, number, alikeBefore);
    default:
        return Held::No;
    }
}

QString EvolutionRefundableInvoiceNumber(std::int32_t transactionId)
{
    const ShiftDocument d = shiftDocument(transactionId);
    if (!d.found || d.type != 16 || d.price == Currency())
        return QString();
    QString number;
    const Held held = evolutionDocument(transactionId, d, &number);
    if (held == Held::Unknown)
        throw Error(ledgerlink::IntegrationError,
                    u"The posting of transaction "_s + QString::number(transactionId) +
                        u" to Evolution was cut short before its answer was recorded, and whether Evolution took "_s
                        u"its invoice cannot be told here. It is left unposted: check Evolution for it before the "_s
                        u"shift is cashed up."_s,
                    Source);
    return held == Held::Yes ? number : QString();
}

int EvolutionReversalLinesFiled(std::int32_t transactionId)
{
    const ShiftDocument d = shiftDocument(transactionId);
    if (!d.found || d.type != 9 || d.customer.isEmpty() || d.shift.isEmpty())
        return 0;
    return evolutionReversalLines(transactionId, d);
}

int EvolutionDepositPaidLinesFiled(std::int32_t transactionId)
{
    const ShiftDocument d = shiftDocument(transactionId);
    return d.found && d.type == 3 ? depositPaidFiled(transactionId, d).filed : 0;
}

std::optional<std::int32_t> EvolutionDocumentsAlike(std::int32_t transactionId)
{
    const ShiftDocument d = shiftDocument(transactionId);
    if (!d.found || d.type != 27 || d.supplier.trimmed().isEmpty())
        return std::nullopt;
    return static_cast<std::int32_t>(debitNotesAlike(transactionId, d).size());
}

QString EvolutionShiftDocumentToCheck(std::int32_t transactionId)
{
    const ShiftDocument d = shiftDocument(transactionId);
    const auto money = [](Currency c) { return QString::number(magnitude(c).toDouble(), 'f', 2); };
    const QString amount = money(d.price);
    switch (d.found ? d.type : -1) {
    case 3: {
        const DepositPaid paid = depositPaid(d);
        return u"the deposit's lines of "_s + amount + u" under reference "_s + paid.reference +
               u" on the deposit control account "_s + (paid.control.isEmpty() ? u"(not set up)"_s : paid.control) +
               u" and on the cash-on-hand or bank account"_s;
    }
    case 27:
        return u"a debit note of supplier "_s + d.supplier.trimmed() + u" dated "_s +
               d.paid.toString(u"d MMMM yyyy"_s) + u" for "_s + money(debitNoteAmount(transactionId).first) +
               u" (filed without remarks, it names no document of ours)"_s;
    default:
        return QString();
    }
}

int EvolutionDepositRefundLinesFiled(std::int32_t transactionId)
{
    const ShiftDocument d = shiftDocument(transactionId);
    return d.found && d.type == 6 ? depositRefundFiled(transactionId, d).filed : 0;
}

Held XeroShiftDocument(std::int32_t transactionId)
{
    using namespace ledgerlink;
    const ShiftDocument d = shiftDocument(transactionId);
    if (!d.found)
        return Held::No;
    // Each of the others is one cash-up transaction saved with its task, both or neither.
    switch (d.type) {
    case 1:
        // A contract payment's tasks are saved after its transaction: its poster finds the
        // transaction and saves each task that is not there.
        return Held::No;
    case 2:
        return XeroCashupTransaction(transactionId, {EnumXeroCashupTransactionType_UnallocatedFundsReceived})
                   ? Held::Yes
                   : Held::No;
    case 3:
        return XeroCashupTransaction(transactionId, {EnumXeroCashupTransactionType_DepositPaid}) ? Held::Yes
                                                                                                  : Held::No;
    case 5:
        return XeroCashupTransaction(transactionId, {EnumXeroCashupTransactionType_DepositApplied}) ? Held::Yes
                                                                                                     : Held::No;
    case 6:
        return XeroCashupTransaction(transactionId,
                                     {EnumXeroCashupTransactionType_DepositFullRefund,
                                      EnumXeroCashupTransactionType_DepositFullForfeit,
                                      EnumXeroCashupTransactionType_DepositPartialRefund})
                   ? Held::Yes
                   : Held::No;
    case 7:
        // The cash side comes last: once it is there the payout is whole. Without it the payout's
        // poster finds its document in the store itself.
        return XeroCashupTransaction(transactionId, {EnumXeroCashupTransactionType_CashCustomerPayout,
                                                     EnumXeroCashupTransactionType_CashSupplierPayout})
                   ? Held::Yes
                   : Held::No;
    case 9:
        // A reversal's receipt on the cash sales comes after what it withdrew from the customer.
        return XeroCashupTransaction(transactionId, {EnumXeroCashupTransactionType_UnallocatedFundsReceived})
                   ? Held::Yes
                   : Held::No;
    default:
        // Negative receipts go on from what they have not withdrawn, each step found in the
        // store by its poster; the others file nothing of their own here.
        return Held::No;
    }
}

bool EvolutionCustomerLine(const QString& account, const QString& reference, const QString& descriptionStart)
{
    const db::RecordsetPtr rs = evolutionRows(
        u"SELECT PostAR.Description FROM PostAR INNER JOIN Client ON PostAR.AccountLink = Client.DCLink WHERE "_s
        u"Client.Account = "_s +
        SqlString(account) + u" AND PostAR.Reference = "_s + SqlString(reference));
    bool found = false;
    for (; !found && !rs->eof(); rs->moveNext())
        found = fields::readText(rs->field(0).value()).startsWith(descriptionStart, Qt::CaseInsensitive);
    rs->close();
    return found;
}

bool XeroCashupTransaction(std::int32_t sourceId, std::initializer_list<std::int32_t> kinds)
{
    QStringList types;
    for (const std::int32_t kind : kinds)
        types << QString::number(kind);
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT cashupTransactionID FROM CashupTransactions WHERE SourceTransactionID = "_s + SqlNumber(sourceId) +
        u" AND TransactionType IN ("_s + types.join(u", "_s) + u") AND TenantID = "_s + SqlString(xeroTenant()));
    const bool found = !rs->eof();
    rs->close();
    return found;
}

std::int32_t XeroCashupTransactionId(std::int32_t sourceId, std::int32_t kind)
{
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT cashupTransactionID FROM CashupTransactions WHERE SourceTransactionID = "_s + SqlNumber(sourceId) +
        u" AND TransactionType = "_s + SqlNumber(kind) + u" AND TenantID = "_s + SqlString(xeroTenant()) +
        u" ORDER BY cashupTransactionID"_s);
    const std::int32_t id = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return id;
}

std::int32_t XeroCashupTransactionWithoutTask(std::int32_t sourceId, std::int32_t kind, double amount)
{
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT c.cashupTransactionID, c.DebitAmount FROM CashupTransactions c WHERE c.SourceTransactionID = "_s +
        SqlNumber(sourceId) + u" AND c.TransactionType = "_s + SqlNumber(kind) + u" AND c.TenantID = "_s +
        SqlString(xeroTenant()) +
        u" AND NOT EXISTS (SELECT 1 FROM XeroTasks t WHERE t.cashupTransactionID = c.cashupTransactionID) "_s
        u"ORDER BY c.cashupTransactionID"_s);
    std::int32_t id = 0;
    for (; id == 0 && !rs->eof(); rs->moveNext())
        if (Currency::fromDouble(rs->field(1).value().toDouble()) == Currency::fromDouble(amount))
            id = fields::readInt32(rs->field(0).value());
    rs->close();
    return id;
}

bool XeroTaskSaved(const ledgerlink::XeroTaskModel& task)
{
    const auto text = [](const QString& column, const QString& value) {
        return value.isEmpty() ? u" AND ("_s + column + u" IS NULL OR "_s + column + u" = '')"_s
                               : u" AND "_s + column + u" = "_s + SqlString(value);
    };
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT taskID FROM XeroTasks WHERE TaskType = "_s + SqlNumber(task.TaskType) +
        u" AND KestraSourceOperationType = "_s + SqlNumber(std::int32_t{task.KestraSourceOperationType}) +
        u" AND KestraSourceOperationID = "_s + SqlNumber(task.KestraSourceOperationID) +
        u" AND KestraXeroOPAllocationID = "_s + SqlNumber(task.KestraXeroOPAllocationID) +
        u" AND KestraXeroBookingPaymentID = "_s + SqlNumber(task.KestraXeroBookingPaymentID) +
        text(u"KestraInvoiceNumber"_s, task.KestraInvoiceNumber) + text(u"XeroPaymentID"_s, task.XeroPaymentID) +
        text(u"XeroAllocationID"_s, task.XeroAllocationID) + u" AND TenantID = "_s + SqlString(task.xeroTenantID));
    const bool found = !rs->eof();
    rs->close();
    return found;
}

QString XeroDocumentNumber(std::int16_t operationType, std::int32_t operationId)
{
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT InvoiceHeaders.documentNumber FROM XeroTasks INNER JOIN InvoiceHeaders ON "_s
        u"InvoiceHeaders.invoiceHeaderID = XeroTasks.invoiceHeaderID WHERE XeroTasks.KestraSourceOperationType = "_s +
        SqlNumber(std::int32_t{operationType}) + u" AND XeroTasks.KestraSourceOperationID = "_s +
        SqlNumber(operationId) + u" AND XeroTasks.TenantID = "_s + SqlString(xeroTenant()) +
        u" ORDER BY XeroTasks.taskID"_s);
    const QString number = rs->eof() ? QString() : fields::readText(rs->field(0).value());
    rs->close();
    return number;
}

XeroInvoice XeroShiftCashSaleInvoice(const QString& shiftNumber)
{
    XeroInvoice invoice;
    std::int32_t header = 0;
    {
        const db::RecordsetPtr rs = xeroRows(
            u"SELECT InvoiceHeaders.invoiceHeaderID, InvoiceHeaders.documentNumber "_s
            u"FROM InvoiceHeaders INNER JOIN XeroTasks ON XeroTasks.invoiceHeaderID = InvoiceHeaders.invoiceHeaderID "_s
            u"WHERE InvoiceHeaders.reference = "_s +
            SqlString(shiftNumber) + u" AND XeroTasks.KestraSourceOperationType = "_s +
            SqlNumber(std::int32_t{ledgerlink::EnumXeroTaskKestraSourceOperationType_CashSales}) +
            u" AND InvoiceHeaders.TenantID = "_s + SqlString(xeroTenant()) +
            u" ORDER BY InvoiceHeaders.invoiceHeaderID"_s);
        if (!rs->eof()) {
            header = fields::readInt32(rs->field(0).value());
            invoice.number = fields::readText(rs->field(1).value()).trimmed();
        }
        rs->close();
    }
    if (header == 0)
        return invoice;
    const db::RecordsetPtr rs =
        xeroRows(u"SELECT LineInclTotal FROM InvoiceLines WHERE invoiceHeaderID = "_s + SqlNumber(header));
    double total = 0;
    for (; !rs->eof(); rs->moveNext())
        if (!rs->field(0).value().isNull())
            total += rs->field(0).value().toDouble();
    rs->close();
    invoice.total = Currency::fromDouble(total);
    return invoice;
}

std::int32_t XeroCashSalesReceipt(const QString& invoice, std::int32_t shiftNumber)
{
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT cashupTransactionID FROM CashupTransactions WHERE TransactionType = "_s +
        SqlNumber(std::int32_t{ledgerlink::EnumXeroCashupTransactionType_CashSales}) +
        u" AND SourceDocumentNumber = "_s + SqlString(invoice) + u" AND ShiftNumber = "_s + SqlNumber(shiftNumber) +
        u" AND TenantID = "_s + SqlString(xeroTenant()) + u" ORDER BY cashupTransactionID"_s);
    const std::int32_t id = rs->eof() ? 0 : fields::readInt32(rs->field(0).value());
    rs->close();
    return id;
}

bool XeroTaskOfTransaction(std::int32_t cashupTransactionId, std::int32_t taskType)
{
    const db::RecordsetPtr rs =
        xeroRows(u"SELECT taskID FROM XeroTasks WHERE cashupTransactionID = "_s + SqlNumber(cashupTransactionId) +
                 u" AND TaskType = "_s + SqlNumber(taskType) + u" AND TenantID = "_s + SqlString(xeroTenant()));
    const bool found = !rs->eof();
    rs->close();
    return found;
}

bool XeroTaskOfSource(std::int32_t sourceId, std::initializer_list<std::int32_t> taskTypes)
{
    QStringList types;
    for (const std::int32_t type : taskTypes)
        types << QString::number(type);
    const db::RecordsetPtr rs = xeroRows(
        u"SELECT taskID FROM XeroTasks WHERE KestraSourceOperationType = "_s +
        SqlNumber(std::int32_t{ledgerlink::EnumXeroTaskKestraSourceOperationType_KestraCashup}) +
        u" AND KestraSourceOperationID = "_s + SqlNumber(sourceId) + u" AND TaskType IN ("_s + types.join(u", "_s) +
        u") AND TenantID = "_s + SqlString(xeroTenant()));
    const bool found = !rs->eof();
    rs->close();
    return found;
}

} // namespace qb::postinglookups
