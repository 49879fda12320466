#include "core/CompanySetupRules.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <cmath>

using namespace Qt::StringLiterals;
using namespace qb::ui;

namespace qb::company_setup {

namespace {

Message posMessage(const QString& text) { return Message{text, vbOKOnly, QString(), true}; }

bool isNumeric(const QString& text) { return Variant(text).isNumeric(); }

// The value of a numeric text as the program reads a whole number: a fraction rounded to the
// nearest, halves to the even one.
double wholeValue(const QString& text)
{
    return std::nearbyint(Variant(text).toDouble());
}

const QString NumericOnly = u"Only numeric values can be entered into this field"_s;
const QString InvalidInput = u"Invalid Input"_s;

} // namespace

std::optional<FailedCheck> FirstFailedCheckOf(const AcceptEntries& e)
{
    if (!isNumeric(e.exchangeRate))
        return FailedCheck{Message{u"Exchange Rate not Numeric!"_s, vbCritical, QString(), false},
                           AcceptField::ExchangeRate};
    if (e.custInvNum.size() != 8)
        return FailedCheck{posMessage(u"Next Invoice Number incorrect. Must be in format AANNNNNN."_s), AcceptField::CustInvNum};
    if (e.invoiceAdjective.size() != 2)
        return FailedCheck{posMessage(u"Invoice Adjective incorrect. Must be in format AA."_s), AcceptField::InvoiceAdjective};
    if (e.custCNNum.size() != 8)
        return FailedCheck{posMessage(u"Next Credit Note Number incorrect. Must be in format AANNNNNN."_s), AcceptField::CustCNNum};
    if (e.custInvNum.left(2) == e.invoiceAdjective)
        return FailedCheck{posMessage(u"Invoice Adjective can not be the same as the first 2 characters of the Invoice number"_s), AcceptField::InvoiceAdjective};
    const bool thirdIsDigit = e.suppInvNum.size() >= 3 && e.suppInvNum[2] >= u'0' && e.suppInvNum[2] <= u'9';
    if (e.suppInvNum.size() != 8 || !thirdIsDigit)
        return FailedCheck{posMessage(u"Next Supplier Invoice Number incorrect. Must be in format AANNNNNN."_s), AcceptField::SuppInvNum};
    if (e.suppInvNum.left(2) == e.custInvNum.left(2))
        return FailedCheck{posMessage(u"Supplier first 2 characters can not be the same as the first 2 characters of the Invoice number"_s), AcceptField::SuppInvNum};
    if (e.suppInvNum.left(2) == e.custCNNum.left(2))
        return FailedCheck{posMessage(
            u"Supplier first 2 characters can not be the same as the first 2 characters of the Credit Note number"_s), AcceptField::SuppInvNum};
    if (e.forcePlantToCostCode && e.databaseManager == SuitHire)
        return FailedCheck{posMessage(
            u"Force Plant no. to Cost Code can not be used when the Database is set to manage Suit Hire."_s), AcceptField::ForcePlantToCostCode};
    const bool branchChosen = !e.branchText.isEmpty() && e.branchText != NoBranchText;
    if (branchChosen && e.itemCategoryCode == u"0"_s)
        return FailedCheck{posMessage(u"Please Select the Sub-Hire Item Category to Activate Sub-Hires or Change Sub-Hire Branch "
                          u"to No Branch to Deactivate Sub-Hires."_s), AcceptField::ItemCategoryCode};
    if (!branchChosen && e.itemCategoryCode != u"0"_s)
        return FailedCheck{posMessage(u"Please Clear the Sub-Hire Item Category or Select a Sub-Hire Branch."_s), AcceptField::ItemCategoryCode};
    return std::nullopt;
}

std::optional<Message> FirstFailedCheck(const AcceptEntries& e)
{
    if (std::optional<FailedCheck> failed = FirstFailedCheckOf(e))
        return failed->message;
    return std::nullopt;
}

bool AsksGasCylinderQuestion(std::int32_t storedKind, int chosenPosition)
{
    return storedKind != GasCylinderHire && chosenPosition == GasCylinderHire;
}

Message GasCylinderQuestion()
{
    const QStringList lines = {
        u"You Have Selected to use Gas Cylinder Hire, Please take note of the following:"_s,
        u"     - Recurring Billing will not have any effect on the Contract Item Price."_s,
        u"     - When an Item is Returned, if it is not the end of the Month, the Customer will not be billed for that Item."_s,
        u"Are you sure you wish to Continue?"_s,
    };
    return Message{lines.join(u"\r\n"_s), vbYesNo | vbExclamation, QString(), false};
}

Message RestartMessage()
{
    return Message{u"The program has to be restarted before some changes will take effect."_s, vbInformation,
                   u"Setup Finished"_s, false};
}

std::optional<Message> FirstUnconvertibleEntry(const std::vector<NumericEntry>& entries)
{
    for (const NumericEntry& entry : entries) {
        if (!isNumeric(entry.text))
            return Message{entry.caption + u" not Numeric!"_s, vbCritical, QString(), false};
        try {
            const Variant value(entry.text);
            switch (entry.kind) {
            case NumberKind::Integer: value.toInt16(); break;
            case NumberKind::Long: value.toInt32(); break;
            case NumberKind::Money: value.toCurrency(); break;
            }
        } catch (const std::exception&) {
            return Message{entry.caption + u" is out of range!"_s, vbCritical, QString(), false};
        }
    }
    return std::nullopt;
}

std::int16_t ToInteger(const QString& text) { return Variant(text).toInt16(); }
std::int32_t ToLong(const QString& text) { return Variant(text).toInt32(); }

QStringList DatabaseManagerEntries()
{
    return {u"Kestra Default (All in One)"_s, u"Equipment Hire"_s, u"Plant Hire"_s,     u"Event Hire"_s,
            u"Suit Hire"_s,                   u"Container Hire"_s, u"Ablution Hire"_s, u"Gas Cylinder Hire"_s};
}

QStringList PhotoFileTypeEntries() { return {u"jpg"_s, u"bmp"_s, u"jpe"_s, u"jpeg"_s}; }

QStringList InterfaceEntries() { return {u"Kestra"_s, u"Pastel"_s, u"Evolution"_s, u"Xero"_s}; }

QStringList BillingIntervalEntries()
{
    return {u"On Month End"_s, u"On 25th Day"_s, u"On 28th Day"_s, u"No Month End"_s};
}

namespace {
constexpr std::int16_t BillingIntervals[] = {0, 25, 28, -1};
}

int BillingIntervalPosition(std::int32_t storedInterval)
{
    for (int i = 0; i < 4; ++i)
        if (BillingIntervals[i] == storedInterval)
            return i;
    return -1;
}

std::optional<std::int16_t> BillingIntervalAt(int position)
{
    if (position < 0 || position > 3)
        return std::nullopt;
    return BillingIntervals[position];
}

QString BranchListText(const QString& city, const QString& country)
{
    return country.isEmpty() ? city : city + u",  "_s + country;
}

std::pair<QString, QString> BranchListParts(const QString& listText)
{
    const QStringList parts = listText.split(u',');
    return {parts.value(0), parts.size() > 1 ? parts[1].trimmed() : QString()};
}

std::int32_t BranchIdFromListText(const QString& listText)
{
    const auto [city, country] = BranchListParts(listText);
    // A branch listed by its city alone has an empty country, which may be stored as Null.
    const QString countryTest = country.isEmpty()
                                    ? u"(Country LIKE '' OR Country IS NULL)"_s
                                    : u"Country LIKE '"_s + SqlLikeKey(country) + u"'"_s;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Colour FROM Branch WHERE City LIKE '"_s + SqlLikeKey(city) + u"' AND "_s + countryTest,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::int32_t id = 0;
    if (!rs->eof())
        id = NzTyped(rs->value(u"Colour"_s), u"LONG"_s).toInt32();
    rs->close();
    return id;
}

int CashCategoryPosition(const QStringList& entries, const QString& defaultCashCategory)
{
    for (int i = 0; i < entries.size(); ++i) {
        const qsizetype dash = entries[i].indexOf(u'-');
        if (dash < 1)
            continue;
        if (entries[i].left(dash - 1) == defaultCashCategory)
            return i;
    }
    return -1;
}

QString ExchangeRateCaption(const QString& ownCurrency, const QString& foreignCurrency)
{
    const QString blank = u"_____"_s;
    return u"1 "_s + (ownCurrency.isEmpty() ? blank : ownCurrency) + u" = ??? "_s +
           (foreignCurrency.isEmpty() ? blank : foreignCurrency);
}

QString ImagePathChangeMarker(const QString& openingPath, const QString& path, const QString& storedMarker)
{
    if (openingPath.isEmpty())
        return u"N"_s;
    if (path == openingPath)
        return u"Y"_s;
    return storedMarker == u"N"_s ? u"N"_s : u"U"_s;
}

Message ImagePathTooLongMessage()
{
    return Message{u"Limitation of 220 characters in total for Path. Web Image Path not saved."_s, vbExclamation,
                   InvalidInput, false};
}

QString TaxCodeEntry(const QString& taxCode, const QString& description, const QString& percentage)
{
    return taxCode + u" - "_s + description + u" ("_s + percentage + u"%)"_s;
}

std::optional<std::int16_t> TaxTypeOfEntry(const QString& entry)
{
    const QString head = entry.left(2);
    if (!isNumeric(head))
        return std::nullopt;
    return Variant(head).toInt16();
}

FieldVerdict NumberOfColumnsOnLeave(const QString& text)
{
    FieldVerdict v;
    QString value = text;
    if (value.trimmed().isEmpty()) {
        value = u"0"_s;
        v.newText = value;
    } else if (!isNumeric(value)) {
        v.accepted = false;
        v.selectAllFirst = true;
        v.message = Message{NumericOnly, vbExclamation, InvalidInput, false};
        return v;
    }
    const double whole = wholeValue(value);
    if (whole < 14) {
        v.accepted = false;
        v.message = Message{u"A minimum value of 14 can be entered into this field"_s, vbExclamation, InvalidInput, false};
    } else if (whole > 99) {
        v.accepted = false;
        v.message = Message{u"A maximum value of 99 can be entered into this field"_s, vbExclamation, InvalidInput, false};
    } else {
        v.newText = QString::number(static_cast<int>(whole));
    }
    return v;
}

namespace {

// A leave check that accepts a numeric text inside the range and refuses anything else with the
// one message, selecting the whole text first when it is not numeric.
FieldVerdict rangeOnLeave(const QString& text, double low, double high, const QString& message)
{
    FieldVerdict v;
    const bool numeric = isNumeric(text);
    if (numeric) {
        const double whole = wholeValue(text);
        if (whole >= low && whole <= high)
            return v;
    }
    v.accepted = false;
    v.selectAllFirst = !numeric;
    v.message = Message{message, vbInformation, QString(), false};
    return v;
}

} // namespace

FieldVerdict NumberOfRowsOnLeave(const QString& text)
{
    return rangeOnLeave(text, 1, 30, u"Only numeric values between 1 and 30 can be entered into this field."_s);
}

FieldVerdict TimerRefreshIntervalOnLeave(const QString& text)
{
    const QString message =
        u"Only numeric values between 30 and 9999 can be entered into this field.\r\nEnter 0 to disable auto refresh"_s;
    if (isNumeric(text) && wholeValue(text) == 0)
        return FieldVerdict{};
    return rangeOnLeave(text, 30, 9999, message);
}

FieldVerdict AutoQuoteDeleteIntervalOnLeave(const QString& text)
{
    return rangeOnLeave(text, 0, 9999,
                        u"Only non-negative numeric values can be entered into this field.\r\n"
                        u"Enter 0 to disable auto deletion"_s);
}

FieldVerdict PasswordLengthOnChange(const QString& text)
{
    FieldVerdict v;
    if (isNumeric(text)) {
        const double whole = wholeValue(text);
        if (whole >= 0 && whole <= 10)
            return v;
        v.message = Message{u"Max values of 10 can be entered in this field"_s, vbExclamation, u"Invalid Value"_s, false};
    }
    v.accepted = false;
    v.newText = u"0"_s;
    v.selectAllAfter = true;
    return v;
}

FieldVerdict PasswordExpireDaysOnChange(const QString& text)
{
    FieldVerdict v;
    if (isNumeric(text))
        return v;
    v.accepted = false;
    v.newText = u"0"_s;
    v.selectAllAfter = true;
    return v;
}

FieldVerdict SyncIntervalOnChange(const QString& text)
{
    FieldVerdict v;
    if (isNumeric(text) && wholeValue(text) >= 0)
        return v;
    v.accepted = false;
    v.selectAllFirst = true;
    v.message = Message{u"Only Non-negative Numeric Values.\r\nEnter 0 To Sync With Every Login.\r\n"
                        u"Enter 24 To Sync Once A Day."_s,
                        vbInformation, QString(), false};
    v.newText = u"1"_s;
    return v;
}

FieldVerdict AmountOnChange(const QString& text)
{
    FieldVerdict v;
    if (isNumeric(text))
        return v;
    v.accepted = false;
    v.message = Message{u"Numerical value required!"_s, vbCritical, u"Quellbay"_s, false};
    v.refocus = true;
    return v;
}

QString NumberOfRowsShown(const QString& stored) { return isNumeric(stored) ? stored : u"12"_s; }

Message InvoiceNumberUsedMessage()
{
    return Message{u"Unable to change Invoice Number."_s, vbExclamation, u"Quellbay"_s, false};
}

Message CreditNoteNumberUsedMessage()
{
    return Message{u"Unable to change Credit Note Number."_s, vbExclamation, u"Quellbay"_s, false};
}

Message SupplierInvoiceNumberUsedMessage()
{
    return Message{u"Unable to change Supplier Invoice Number."_s, vbExclamation, u"Quellbay"_s, false};
}

} // namespace qb::company_setup
