/*
 * Supplies the lists of a manual journal window, checks its entry, and posts it as a debit line
 * and a credit line through a poster the caller passes in. The tax types go through the shared
 * TaxTypes table: RebuildJournalTaxTable fills it, JournalTaxTypeEntries turns it into list texts,
 * and PostManualJournal cuts the code back out of the chosen text. PostManualJournal does not
 * repeat CheckJournalEntry, so the caller runs the check first. The program's own journal row is
 * saved after both lines have been accepted.
 */
#include "accounting/ManualJournal.h"

#include "accounting/PastelRecordset.h"
#include "accounting/clsJournalProcessing.h"
#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/collKestraTax.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr std::int32_t PropertyManagement = 32;

std::int16_t entryTypeNumber(const QString& text)
{
    // The number leads the list text, so "3 - General" gives 3; a text that does not start with a
    // number gives 0.
    return static_cast<std::int16_t>(TextBeforeBlank(text).toInt());
}

QStringList itemsOf(const QString& sql)
{
    // "None" leads the list even when the query finds nothing; PostManualJournal reads it as no
    // item.
    QStringList items{u"None"_s};
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        items << fields::readText(rs->field(0).value());
    rs->close();
    return items;
}

// Slot 0 and the slots the table had room for: the journal keeps 100 of them.
void resetSlotZero(std::array<TaxType, TaxTypeCount>& table)
{
    // Both table builders set this slot, so the list offers "0 - Tax Type 0 (0%)" after a rebuild
    // whatever else was found.
    table[0].TaxCode = u"0"_s;
    table[0].TaxDescription = u"Tax Type 0"_s;
    table[0].TaxPercentage = u"0"_s;
}

// For these versions the description columns are numbered TaxDesc01, TaxDesc02 and so on, for the
// others TaxDesc1, TaxDesc2. The difference ends at type 10, and the rate columns have two digits
// in every version.
bool twoDigitDescriptions(std::int32_t version)
{
    switch (version) {
    case 8:
    case 9:
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return true;
    default:
        return false;
    }
}

void pastelTaxTable(std::array<TaxType, TaxTypeCount>& table)
{
    // The column names are created on first need and kept for later callers.
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    PastelRecordset descriptions;
    PastelRecordset rates;
    descriptions.setPastelInterface(UsePastelInterface());
    rates.setPastelInterface(UsePastelInterface());
    descriptions.OpenRS(u"SELECT * FROM TaxDescription"_s);
    rates.OpenRS(u"SELECT * FROM TaxParameters"_s);
    resetSlotZero(table);
    const QString percentColumn = PastelFields()->TaxParamTaxPerc();
    const bool twoDigits = twoDigitDescriptions(PastelCompanyVersion());
    // A company without its record reads as rates of 0 and types without a description.
    const bool haveRates = !rates.Eof();
    const bool haveTexts = !descriptions.Eof();
    for (int n = 1; n < TaxTypeCount; ++n) {
        TaxType& slot = table[static_cast<std::size_t>(n)];
        const QString two = QString::number(n).rightJustified(2, u'0');
        const double stored = haveRates ? rates.GetFields(percentColumn + two).toDouble() : 0.0;
        // Rates are stored in hundredths of a percent: 1500 becomes "15.00".
        slot.TaxPercentage = QString::number(stored / 100.0, 'f', 2);
        slot.TaxCode = QString::number(n);
        const QString field = u"TaxDesc"_s + (twoDigits ? two : QString::number(n));
        // The text is trimmed, so a description of blanks counts as empty and
        // JournalTaxTypeEntries leaves the type out.
        slot.TaxDescription =
            haveTexts ? NzTyped(descriptions.GetFields(field), u"STRING"_s).toString().trimmed() : QString();
    }
    descriptions.CloseRS();
    rates.CloseRS();
}

void ownTaxTable(std::array<TaxType, TaxTypeCount>& table)
{
    collKestraTax codes;
    codes.LoadAll();
    resetSlotZero(table);
    // With no codes at all, the slots from 1 on keep what the caller's table held. With at least
    // one code, each of those slots is reset below, so types without a code drop out of the list.
    if (codes.Count() == 0)
        return;
    for (int n = 1; n < TaxTypeCount; ++n) {
        TaxType& slot = table[static_cast<std::size_t>(n)];
        slot.TaxCode = QString::number(n);
        slot.TaxDescription.clear();
        slot.TaxPercentage = u"0"_s;
        // The first code with this number wins; a number outside 1 to TaxTypeCount - 1 finds no
        // slot.
        for (const collKestraTax::Member& code : codes)
            if (code->TaxCode() == n) {
                slot.TaxDescription = code->TaxDescription();
                slot.TaxPercentage = TaxPercentageText(code->TaxPercentage());
                break;
            }
    }
}

} // namespace

QStringList JournalAccountTypeLetters()
{
    // The position is the account type: PostManualJournal looks the letter up by e.accountType, so
    // the order must not change.
    return {u"G"_s, u"C"_s, u"S"_s};
}

// The first empty field wins, and its Field value tells which one it was. Index 0 is the debit
// side and 1 the credit side. This tests presence alone, not whether an account exists or the
// amount is a number.
std::optional<JournalEntryProblem> CheckJournalEntry(const ManualJournalEntry& e)
{
    using Field = JournalEntryProblem::Field;
    if (e.entryType.trimmed().isEmpty())
        return JournalEntryProblem{u"Entry Type for journal is a required field."_s, Field::EntryType};
    if (e.account[0].trimmed().isEmpty())
        return JournalEntryProblem{u"Debit Account is a required field."_s, Field::DebitAccount};
    if (e.account[1].trimmed().isEmpty())
        return JournalEntryProblem{u"Credit Account is a required field."_s, Field::CreditAccount};
    if (e.description.trimmed().isEmpty())
        return JournalEntryProblem{u"Description is a required field."_s, Field::Description};
    if (e.amount.trimmed().isEmpty())
        return JournalEntryProblem{u"Amount is a required field."_s, Field::Amount};
    return std::nullopt;
}

bool JournalItemListEnabled(int accountType, std::int32_t businessType)
{
    return (accountType == journal_account::Customer || accountType == journal_account::Supplier) &&
           businessType == PropertyManagement;
}

QString TextBeforeBlank(const QString& text)
{
    // "1000/000 Sales" gives "1000/000", and a text without a blank comes back whole. Codes cut
    // out this way must therefore contain no blank.
    const qsizetype blank = text.indexOf(u' ');
    return blank < 0 ? text : text.left(blank);
}

// Turns a list letter into the line's kind, and "C" has a different meaning on each side. Apply it
// once: a second pass would turn "S" into "C" and then into "D".
QString JournalLineKind(const QString& letter)
{
    if (letter == u"C"_s)
        return u"D"_s;
    if (letter == u"S"_s)
        return u"C"_s;
    return letter;
}

QString JournalLineAccount(const QString& letter, const QString& account)
{
    // Takes the list letter, not the result of JournalLineKind. For "G" the slashes go, so
    // "1000/000" becomes "1000000"; other accounts pass unchanged.
    return letter == u"G"_s ? QString(account).remove(u'/') : account;
}

QString JournalLineReference(std::int32_t number)
{
    // 42 gives "RAZ00042"; a number of more than five digits is not cut, so 123456 gives
    // "RAZ123456".
    return u"RAZ"_s + QString::number(number).rightJustified(5, u'0');
}

QStringList CustomerItemsOnHire(const QString& customerCode, const QDate& date)
{
    const DateTime day = DateTime::fromDate(date);
    // Both ends are inclusive, so a booking that arrives or departs on the date counts. An item
    // with two such bookings is listed twice.
    return itemsOf(u"SELECT ItemCode FROM Bookings WHERE ClientCode LIKE '"_s + SqlLikeKey(customerCode) +
                   u"' AND ArrivalDate <= #"_s + DateToText(day, false) + u"# AND DepartureDate >= #"_s +
                   DateToText(day, false) + u"#"_s);
}

QStringList SupplierItems(const QString& supplierCode)
{
    return itemsOf(u"SELECT Code FROM Item WHERE SupplierCode LIKE '"_s + SqlLikeKey(supplierCode) + u"'"_s);
}

void RebuildJournalTaxTable()
{
    // Built aside and put in place whole: a table that cannot be read leaves the old one.
    std::array<TaxType, TaxTypeCount> table = TaxTypes();
    // A package path selects the package's tables; without one the program's own tax codes are
    // used.
    if (!PastelPath().isEmpty())
        pastelTaxTable(table);
    else
        ownTaxTable(table);
    TaxTypes() = table;
}

QStringList JournalTaxTypeEntries()
{
    QStringList entries;
    for (const TaxType& t : TaxTypes())
        if (!t.TaxDescription.isEmpty())
            entries << t.TaxCode + u" - "_s + t.TaxDescription + u" ("_s + t.TaxPercentage + u"%)"_s;
    // An entry reads like "1 - Standard (15.00%)". The code must stay first and be followed by a
    // blank, because PostManualJournal recovers it with TextBeforeBlank.
    return entries;
}

// Sends one line to the package at once. The returned text is the package's answer, which
// PostManualJournal takes as success when it is empty or "0".
QString PostManualJournalLine(const ManualJournalLine& line, std::int16_t entryType)
{
    const std::int16_t user = static_cast<std::int16_t>(CurrentUser() ? CurrentUser()->PasCustUserId() : 0);
    const std::unique_ptr<ledgerlink::Journal> journal = ledgerlink::NewJournal();
    journal->SetDataPath(PastelPath());
    journal->pBatchId = journal->GetNextBatchId(entryType, user);
    journal->pDate = DateTime::fromDate(line.date.date());
    journal->pGDC = line.kind;
    journal->pAccountNumber = line.account.trimmed();
    journal->pReference = line.reference.trimmed();
    journal->pDescription = line.description.trimmed();
    journal->pAmount = line.amount;
    journal->pTaxType = line.taxType;
    // No contra account is given, since the other side goes as a line of its own with the opposite
    // amount.
    journal->pContraAccount = QString();
    return journal->ImportDocument(entryType, user);
}

ManualJournalOutcome PostManualJournal(const ManualJournalEntry& e, const ManualJournalPoster& poster)
{
    const QStringList letters = JournalAccountTypeLetters();
    clsJournalProcessing j;
    j.setpDate(DateTime::fromDate(e.date));
    j.setpDescription(e.description.trimmed());
    j.setpAmount(Currency::parse(e.amount.trimmed()).value_or(Currency()));
    // A disabled item box counts as no item even if it still holds a text.
    const auto item = [&e](int side) {
        const QString text = e.itemCode[static_cast<std::size_t>(side)].trimmed();
        return e.itemEnabled[static_cast<std::size_t>(side)] && text != u"None"_s ? text : QString();
    };
    j.setpDAccountType(static_cast<std::int16_t>(e.accountType[0]));
    j.setpDAccountCode(TextBeforeBlank(e.account[0]));
    j.setpDTaxType(TextBeforeBlank(e.taxType[0]));
    j.setpDItemCode(item(0));
    j.setpCAccountType(static_cast<std::int16_t>(e.accountType[1]));
    j.setpCAccountCode(TextBeforeBlank(e.account[1]));
    j.setpCTaxType(TextBeforeBlank(e.taxType[1]));
    j.setpCItemCode(item(1));
    j.setpRemarks(e.remarks.trimmed());
    // The numbers are drawn and the row written under one write lock, so that two workstations
    // posting at once never take the same pair.
    db::TransactionGuard guard(CompanyConnection());
    // lineOf reads the drawn numbers, so this must run before either line is built.
    j.SetReferenceNumbers();

    const std::int16_t entryType = entryTypeNumber(e.entryType);
    const auto lineOf = [&](int side) {
        const bool debit = side == 0;
        const QString letter = letters.value(e.accountType[static_cast<std::size_t>(side)]);
        ManualJournalLine l;
        l.date = j.pDate();
        l.description = j.pDescription();
        l.kind = JournalLineKind(letter);
        l.account = JournalLineAccount(letter, debit ? j.pDAccountCode() : j.pCAccountCode());
        // The two sides cancel out: an amount of 250 posts as 250 on the debit line and -250 on
        // the credit line.
        l.amount = debit ? j.pAmount() : -j.pAmount();
        l.reference = JournalLineReference(debit ? j.pDAccountReference() : j.pCAccountReference());
        l.taxType = static_cast<std::int16_t>((debit ? j.pDTaxType() : j.pCTaxType()).toInt());
        return l;
    };

    ManualJournalOutcome outcome;
    const auto post = [&](const ManualJournalLine& l) {
        const QString result = poster(l, entryType);
        if (result.isEmpty() || result == u"0"_s)
            return true;
        // Any other answer is the package's own message and is kept for the user ahead of the
        // general one.
        outcome.messages << result;
        return false;
    };
    const ManualJournalLine debit = lineOf(0);
    // A refused debit stops here: the credit is not tried, and returning before the commit leaves
    // no journal row. The guard covers the company database, not the package's batch, which is why
    // a refused credit needs the longer message below.
    if (!post(debit)) {
        outcome.messages << u"The processing was not successful."_s;
        return outcome;
    }
    if (!post(lineOf(1))) {
        // The debit line is in the package's batch already; the user must not post it again.
        outcome.messages << u"The processing was not successful."_s + u"\r\n\r\nThe debit line "_s + debit.reference +
                                u" of "_s + QString::number(debit.amount.toDouble(), 'f', 2) +
                                u" stays in the package's journal batch: remove it there or post only the credit "
                                u"line, so that it is not posted twice."_s;
        return outcome;
    }
    // The row is saved after both lines are in, and saved is set after the commit, so true means
    // the row has been stored.
    j.Save();
    guard.commit();
    outcome.saved = true;
    return outcome;
}

} // namespace qb
