/*
 * Carries charges and cost codes from the company database into the accounting package and checks
 * the links between them. Ticked charges go through CreateInventoryItems or UpdateInventoryItems,
 * which share inventoryRun: it supplies the package item, turns a charge's error into a failure
 * line and reports progress. A saved item clears the charge's not-linked mark, while
 * CheckChargeLinks sets those marks anew by loading the items. TransferCostCodes is a run of its
 * own. What evolution() answers decides the lifetime of item objects, the form of store codes, the
 * tax types and the handling of warehouse errors.
 */
#include "accounting/ChargesToPackage.h"

#include "accounting/PastelRecordset.h"
#include "accounting/clsCustomerPastel.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/ErrorLog.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modGeneral/Validation.h"
#include "platform/types/Error.h"

#include <QLocale>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

// The 67 in this text is the number WriteWarehouseError puts in the log, so the two must change
// together.
const char* const WarehouseErrorMessage =
    "Error 67 Recorded in Error Log - Inventory Warehouse Linking /Group Setup. ";

namespace {

bool evolution() { return EvolutionInterface(); }
QString packageWord() { return evolution() ? u"Evolution"_s : u"Pastel"_s; }

// Null and empty values both become an empty text.
QString textOf(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

QString errorText(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}
// 0 stands for an exception that carries no number of its own.
std::int32_t errorNumber(const std::exception& e)
{
    if (const auto* error = dynamic_cast<const Error*>(&e))
        return error->number();
    return 0;
}

// The Pastel Partner files compare with "=" and drop "%"; everywhere else the LIKE pattern must
// match the code itself and nothing wider.
bool readsPastelFiles()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    // One failing condition is enough to leave the file route, and with no current user the answer
    // is false. packageHas and likeKey both go by this answer, so the pattern fits the source it
    // is sent to.
    return UsePastelInterface() && !EvolutionInterface() && !XeroInterface() && user && user->UsePastel() &&
           PervasiveEngineAvailable();
}
QString likeKey(const QString& code) { return readsPastelFiles() ? SqlQuote(code) : SqlLikeKey(code); }

// The Evolution and Xero sources rewrite "LC" and the table's name wherever they stand, quoted
// values too: one letter of each occurrence in brackets still matches that letter.
QString shielded(QString pattern, const QString& word)
{
    // "ALC1" with the word "LC" becomes "A[L]C1". The closing bracket goes in first, since the
    // opening one would shift the position. The search goes on three places further, behind the
    // new bracket, so the same occurrence is not found again.
    for (qsizetype at = pattern.indexOf(word); at >= 0; at = pattern.indexOf(word, at + 3)) {
        pattern.insert(at + 1, u']');
        pattern.insert(at, u'[');
    }
    return pattern;
}

// Whether the package table holds a row whose code column is the code itself. A Pastel Partner
// file's filter drops every "%", so a code holding one names no record there.
bool packageHas(const QString& column, const QString& table, const QString& code)
{
    // Without a column name there is nothing to ask, and the code counts as missing.
    if (column.isEmpty())
        return false;
    const bool pastelFiles = readsPastelFiles();
    if (pastelFiles && code.contains(u'%'))
        return false;
    QString pattern = likeKey(code);
    if (!pastelFiles && (EvolutionInterface() || XeroInterface()))
        pattern = shielded(shielded(pattern, u"LC"_s), table);
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + column + u" FROM "_s + table + u" WHERE "_s + column + u" LIKE '"_s + pattern + u"'"_s);
    const bool found = !rs.Eof();
    rs.CloseRS();
    return found;
}

const clsPastelFields& fields()
{
    // Fills the shared object on first need, so the existence checks work even when nothing has
    // set it before.
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    return *PastelFields();
}

// The members a charge gives its item after its description and store, in the order the library
// expects them: it works out dependent values as each is set.
void fillItem(ledgerlink::Inventory& item, const clsRate& charge, const InventoryRunInputs& inputs, bool create)
{
    const std::int32_t tax = PackageTaxTypeOf(charge.AllowTax(), charge.TaxCode(), evolution());
    // Padded with zeros to at least three digits: category 7 becomes "007", and 1234 stays as it
    // is.
    item.setCategory(u"%1"_s.arg(static_cast<int>(charge.InventoryCategoryCode()), 3, 10, QChar(u'0')));
    // An existing item gets its barcode here, a new one only after the Physical setting, so the
    // two tests cannot be merged into one.
    if (!create)
        item.setBarcode(charge.barcode());
    // A new item is given its cost in any case; an existing one keeps the package's cost unless
    // the user asked for the update.
    if (create || inputs.UpdateCostPrice)
        item.setLastPurchAmount(charge.CostPrice().toDouble());
    item.setSellExcl(0, charge.RateExcl().toDouble());
    item.setPhysical(inputs.Physical);
    if (create)
        item.setBarcode(charge.barcode());
    item.setGroup(GroupCodeOf(inputs.GroupText));
    item.setAllowTax(charge.AllowTax());
    item.setPurchTaxType(tax);
    item.setSalesTaxType(tax);
}

void clearNotLinked(clsRate& charge)
{
    // A charge without the mark is not saved, which spares a write. Callers come here only after
    // the item's own Save has succeeded.
    if (!charge.NotLinkedToPastel())
        return;
    charge.setNotLinkedToPastel(false);
    charge.Save(QString());
}

// ChargeListSql does not leave the ZGR codes out of the category list, so this test is what keeps
// a ticked one from the package.
bool passedOver(const ChargeRunRow& row) { return !row.Ticked || row.Code.startsWith(u"ZGR"_s); }

void step(const ChargeRunStep& s, std::int32_t n)
{
    if (s)
        s(n);
}

std::unique_ptr<ledgerlink::Inventory> openedItem()
{
    // The company folder is set before the item is handed out, so no caller can load or save
    // without it.
    std::unique_ptr<ledgerlink::Inventory> item = NewPackageInventory();
    item->SetDataPath(PastelPath());
    return item;
}

// An item run over the ticked charges: Pastel Partner keeps one item object for the run,
// Evolution takes a fresh one per charge. A charge's fault is its failure line and the run goes
// on; `work` returns false to end the run there. The failures are shown when any charge failed.
template <class Work>
bool inventoryRun(const std::vector<ChargeRunRow>& rows, ChargeFailures& failures, const ChargeRunStep& progress,
                  Work&& work)
{
    const bool evo = evolution();
    // Made outside the try block: if the shared item cannot be opened, the error ends the run
    // before the first charge. With a fresh item per charge the same error becomes a failure line
    // for each charge that asks for one.
    std::unique_ptr<ledgerlink::Inventory> runItem = evo ? nullptr : openedItem();
    clsRate charge;
    // The caller's object may still hold the failures of an earlier run.
    failures.ClearFailures();
    step(progress, static_cast<std::int32_t>(rows.size()));
    for (const ChargeRunRow& row : rows) {
        if (!passedOver(row)) {
            try {
                std::unique_ptr<ledgerlink::Inventory> own;
                // The item is opened only when the work asks for it, so a row refused beforehand
                // costs no package object. A fresh item lives until the end of its row.
                const auto item = [&]() -> ledgerlink::Inventory& {
                    if (!evo)
                        return *runItem;
                    own = openedItem();
                    return *own;
                };
                // Stopping here skips the failure page and the remaining progress steps; failures
                // gathered so far stay in the caller's object.
                if (!work(row, charge, item))
                    return false;
            } catch (const std::exception& e) {
                failures.AddFailure(row.Code, errorText(e));
            }
        }
        // Rows passed over are counted off too, because the total given at the start was that of
        // all rows.
        step(progress, -1);
    }
    if (failures.Count() > 0)
        failures.ShowFailureReport(evo);
    return true;
}

} // namespace

QString ChargeListSql(const ChargeListChoice& choice)
{
    QString filter;
    switch (choice.Option) {
    case ChargeListOption::NotLinked: filter = u"Code NOT LIKE 'ZGR%' AND NotLinkedToPastel = True"_s; break;
    case ChargeListOption::POSItems: filter = u"Code NOT LIKE 'ZGR%' AND POSItem = True"_s; break;
    case ChargeListOption::InventoryCategory: filter = u"InventoryCategoryCode = "_s + QString::number(choice.Category); break;
    case ChargeListOption::All: filter = u"Code NOT LIKE 'ZGR%'"_s; break;
    }
    static const char* const columns[] = {"Code", "Description", "Rate"};
    QString sql = u"SELECT * FROM Rates WHERE "_s + filter;
    // An index outside 0 to 2 leaves the order to the database. The column name comes from the
    // fixed list above, whose order the index must follow.
    if (choice.SortIndex >= 0 && choice.SortIndex <= 2)
        sql += u" ORDER BY "_s + QLatin1String(columns[choice.SortIndex]);
    return sql;
}

std::vector<ChargeListRow> LoadChargeList(const ChargeListChoice& choice)
{
    std::vector<ChargeListRow> rows;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(ChargeListSql(choice), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // One object serves for all rows, filled anew from each record; the list keeps copies of the
    // texts and not the object.
    clsRate charge;
    for (; !rs->eof(); rs->moveNext()) {
        charge.LoadFromRS(*rs);
        rows.push_back({charge.Code(), charge.Description(), QString::number(charge.RateIncl().toDouble(), 'f', 2),
                        charge.PastelCode(), charge.Blocked()});
    }
    return rows;
}

// Finds the row to select after a reload. With 3 rows, a previous row of 1 stays 1, -1 becomes 0
// and 5 gives -1, meaning none; an empty list gives -1 too.
int KeptChargeRow(int previousRow, int rowCount)
{
    const int row = previousRow < 0 ? 0 : previousRow;
    return row < rowCount ? row : -1;
}

// Finds the text that shares the longest beginning with the search, ignoring case. For "ch2" the
// texts "CA1", "CH1" and "CH23" score 1, 2 and 3, so row 2 is the answer. If no text shares even
// the first letter, the result is -1.
int SearchChargeRow(const QStringList& columnTexts, const QString& search)
{
    if (search.isEmpty())
        return -1;
    const QString wanted = search.toUpper();
    int best = -1;
    qsizetype bestScore = 0;
    for (int i = 0; i < columnTexts.size(); ++i) {
        const QString text = columnTexts[i].toUpper();
        const qsizetype length = std::min(text.size(), wanted.size());
        qsizetype score = 0;
        while (score < length && text[score] == wanted[score])
            ++score;
        // Only a higher score replaces the best one, so the first of several equal rows wins.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

QStringList ChargeFailures::ReportLines(bool evolution, const DateTime& printed) const
{
    std::vector<FailureEntry> sorted = m_entries;
    // Sorts a copy, character by character, so "CH10" comes before "CH2". The stable sort keeps
    // several failures of one code in the order they arose.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FailureEntry& a, const FailureEntry& b) { return a.Code < b.Code; });
    // Fixes the month name to English, whatever the locale of the computer.
    const QLocale english(QLocale::English);
    QStringList lines{u"<html>"_s, u"<body>"_s,
                      u"<h2 align = 'center'>Charges to %1 Failure List</h2>"_s.arg(evolution ? u"Evolution"_s
                                                                                              : u"Pastel"_s),
                      u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
                          english.toString(printed.date(), u"dd MMMM yyyy"_s).toUpper() +
                          u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + TimeText(printed).toUpper() + u"</font></h4>"_s,
                      u"<table width = 60%  align = 'center'>"_s,
                      u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'>"
                      "<b>The following Items failed to import</b></font></td></tr>"_s};
    // Codes and messages are escaped, since a "<" or "&" in them would otherwise be read as HTML.
    for (const FailureEntry& entry : sorted)
        lines << u"<tr>"_s << u"<td width = 75><font size = 2>Code</font></td>"_s
              << u"<td width = 100><font size = 2>"_s + entry.Code.toHtmlEscaped() + u"</font></td>"_s
              << u"<td><font size = 2>"_s + entry.Message.toHtmlEscaped() + u"</font></td>"_s << u"</tr>"_s;
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

void ChargeFailures::ShowFailureReport(bool evolution) const
{
    OpenDocument(WriteTempReport(ReportLines(evolution, DateTime::fromQDateTime(QDateTime::currentDateTime()))));
}

// The part before the separator is the code: "001 Main" gives "001" for Pastel. Evolution uses "~"
// instead, so a code with a blank in it survives: "WH 1 ~ Main" gives "WH 1".
QString StoreCodeOf(const QString& storeText)
{
    return TextBefore(storeText, evolution() ? u"~"_s : u" "_s).trimmed();
}

QString GroupCodeOf(const QString& groupText) { return TextBefore(groupText, u" "_s); }

// A charge without tax has type 0. Pastel takes the tax code as it is; Evolution takes the number
// in the TaxIndex text of the table's row, so a code whose row holds " 4 " gives 4. A text that is
// no number gives 0.
std::int32_t PackageTaxTypeOf(bool allowTax, std::int16_t taxCode, bool evolution)
{
    if (!allowTax)
        return 0;
    if (!evolution)
        return taxCode;
    // Keeps the code within the table before it is used as an index.
    if (taxCode < 0 || taxCode >= TaxTypeCount)
        return 0;
    return TaxTypes()[static_cast<std::size_t>(taxCode)].TaxIndex.trimmed().toInt();
}

bool InventoryCodeExists(const QString& code)
{
    // Pastel Partner keeps codes in 15 blank-filled characters, and the file's fields read without
    // the blanks: the code is compared without trailing blanks, so it matches the stored one.
    QString key = code;
    // Only blanks at the end go: "AB  " is looked up as "AB", while a leading blank stays part of
    // the code.
    if (!evolution())
        while (key.endsWith(u' '))
            key.chop(1);
    return packageHas(fields().InvCode(), u"Inventory"_s, key);
}

bool CostCodeExists(const QString& code) { return packageHas(fields().CostCodeCode(), u"CostCodes"_s, code); }

std::unique_ptr<ledgerlink::Inventory> NewPackageInventory()
{
    return ledgerlink::NewPackageListObject<ledgerlink::Inventory>("Inventory");
}

void CreateInventoryItems(const std::vector<ChargeRunRow>& rows, const InventoryRunInputs& inputs,
                          ChargeFailures& failures, const ChargeRunStep& progress)
{
    inventoryRun(rows, failures, progress, [&](const ChargeRunRow& row, clsRate& charge, const auto& packageItem) {
        // An existing item is reported and left as it is; changing one is the work of
        // UpdateInventoryItems.
        if (InventoryCodeExists(row.InvCode.trimmed())) {
            failures.AddFailure(row.Code, u"Charge Exist in "_s + packageWord());
        } else if (row.InvCode.isEmpty()) {
            failures.AddFailure(row.Code, packageWord() + u" code missing at Edit Charges"_s);
        } else {
            // Cost, price, tax, barcode and category are read from the database now; the code and
            // description come from the row the caller passed.
            charge.LoadFromId(row.Code);
            ledgerlink::Inventory& item = packageItem();
            item.NewInventory();
            item.setCode(row.InvCode);
            item.setDesc(row.Description);
            item.setStoreCode(StoreCodeOf(inputs.StoreText));
            fillItem(item, charge, inputs, true);
            // A refused item leaves the charge marked as not linked.
            item.Save();
            clearNotLinked(charge);
        }
        return true;
    });
}

// The result is false only when a warehouse error ended the run. Items saved before that stay
// saved, and their charges stay linked.
bool UpdateInventoryItems(const std::vector<ChargeRunRow>& rows, const InventoryRunInputs& inputs,
                          ChargeFailures& failures, const ChargeRunStep& progress, const ChargeRunMessage& message)
{
    const bool evo = evolution();
    return inventoryRun(rows, failures, progress, [&](const ChargeRunRow& row, clsRate& charge, const auto& packageItem) {
        // This run never creates an item: a missing one becomes a failure line and the run goes on
        // with the next charge.
        if (!InventoryCodeExists(row.InvCode)) {
            failures.AddFailure(row.Code, u"Inventory item must first be created before adding additional "_s +
                                              (evo ? u"Warehouse"_s : u"Multi-Store"_s) + u" codes "_s);
            return true;
        }
        charge.LoadFromId(row.Code);
        ledgerlink::Inventory& item = packageItem();
        item.LoadFromCode(row.InvCode);
        item.setDesc(row.Description);
        // Only the store code has a handler of its own, so that a warehouse error can be told
        // apart from the other errors of the item.
        try {
            item.setStoreCode(StoreCodeOf(inputs.StoreText));
        } catch (const std::exception& e) {
            // Outside Evolution the error goes on to inventoryRun, which makes it an ordinary
            // failure line and continues.
            if (!evo)
                throw;
            // The package lacks the warehouse for the item: the run ends here.
            if (message)
                message(QString::fromLatin1(WarehouseErrorMessage));
            WriteWarehouseError(charge.PastelCode(), errorNumber(e));
            return false;
        }
        fillItem(item, charge, inputs, false);
        item.Save();
        clearNotLinked(charge);
        return true;
    });
}

void WriteWarehouseError(const QString& pastelCode, std::int32_t libraryError)
{
    ErrorLogEntry entry;
    entry.ErrorNumber = 67;
    entry.ReferenceNumber = pastelCode;
    entry.ReferenceType = u"Inventory Item - Import / Update Charges To Evolution"_s;
    entry.Description = u"Warehouse Not Found"_s;
    // The library's own number is kept as text beside the fixed 67; "0" means that the exception
    // carried none.
    entry.InternalError = QString::number(libraryError);
    entry.ErrorDescription = u"Inventory Warehouse Linking /Group Setup"_s;
    WriteErrorLog(entry);
}

namespace {

QString cell(const QString& text) { return u"<td>"_s + text.toHtmlEscaped() + u"</td>"_s; }

void reportRow(QStringList& lines, const clsRate& charge, const char* status)
{
    lines << u"<tr>"_s << cell(charge.Code()) << cell(charge.Description()) << cell(charge.PastelCode())
          << u"<td>%1</td>"_s.arg(QLatin1String(status)) << u"</tr>"_s;
}

void markNotLinked(clsRate& charge)
{
    // An empty link code is filled with the charge's own code, because CreateInventoryItems
    // refuses a row without one.
    charge.setNotLinkedToPastel(true);
    if (charge.PastelCode().isEmpty())
        charge.setPastelCode(charge.Code());
    charge.Save(QString());
}

QString heading(const QString& text) { return u"<td><font color='darkblue'><u><b>"_s + text + u"</b></u></font></td>"_s; }

} // namespace

LinkCheckResult CheckChargeLinks(const QString& storeText, const ChargeRunStep& progress, const ChargeRunMessage& message)
{
    const bool evo = evolution();
    const QString word = packageWord();
    // Old marks are cleared first, so those that stand at the end come from this check. Both
    // statements run before the charges are read, and the loaded charges already carry the
    // changes.
    ExecuteCompanySql(u"UPDATE Rates SET NotLinkedToPastel = False WHERE NotLinkedToPastel = True"_s);
    ExecuteCompanySql(u"UPDATE Rates SET PastelCode = Code WHERE PastelCode = ''"_s);
    // The charges are read into memory and the recordset is let go before the loop, because the
    // loop saves to the same table.
    std::vector<std::unique_ptr<clsRate>> charges;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Rates"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            charges.push_back(std::make_unique<clsRate>());
            charges.back()->LoadFromRS(*rs);
        }
    }
    std::unique_ptr<ledgerlink::Inventory> runItem = evo ? nullptr : openedItem();

    LinkCheckResult result;
    QStringList& lines = result.Lines;
    const QString title = u"Items With An Invalid "_s + word + u" Code"_s;
    lines << u"<html>"_s << u"<head><title>"_s + title + u"</title></head>"_s << u"<body>"_s << u"<center>"_s
          << u"<font size='5' color='darkblue'><b>"_s + title + u"</b></font><br>"_s
          << u"<font color='darkblue'><b>Time and date report was printed: "_s +
                 QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + u"</b></font><br>"_s
          << u"<table border='1' width = 100% cellpadding='2' cellspacing='0'>"_s << u"<tr>"_s << u"<td>&nbsp;</td>"_s
          << u"<td>&nbsp;</td>"_s << u"</tr>"_s << u"<tr>"_s << heading(u"Code"_s) << heading(u"Description"_s)
          << heading(u"Link Code"_s) << heading(u"Status"_s) << heading(word) << u"</tr>"_s;

    step(progress, static_cast<std::int32_t>(charges.size()));
    const QString store = evo ? StoreCodeOf(storeText) : QString();
    for (const std::unique_ptr<clsRate>& c : charges) {
        clsRate& charge = *c;
        if (!charge.Code().startsWith(u"ZGR"_s)) {
            try {
                std::unique_ptr<ledgerlink::Inventory> own = evo ? openedItem() : nullptr;
                ledgerlink::Inventory& item = evo ? *own : *runItem;
                // The shared item still holds the previous charge's values. Emptying the code lets
                // the test for an empty code below see that nothing was loaded.
                if (!evo)
                    item.setCode(QString());
                if (!charge.PastelCode().isEmpty()) {
                    // A failed load is marked and reported, but the tests below still run. A link
                    // code the package refuses can therefore give an "Error" row and then a "New"
                    // row.
                    try {
                        item.LoadFromCode(charge.PastelCode());
                    } catch (const std::exception&) {
                        charge.setNotLinkedToPastel(true);
                        charge.Save(QString());
                        reportRow(lines, charge, "Error");
                    }
                }
                if (evo) {
                    // Unlike in UpdateInventoryItems, a warehouse error does not end the run: it
                    // is counted, logged and marked, and the next charges are still checked.
                    try {
                        item.setStoreCode(store);
                    } catch (const std::exception& e) {
                        ++result.WarehouseErrors;
                        reportRow(lines, charge, "Error");
                        charge.setNotLinkedToPastel(true);
                        charge.Save(QString());
                        WriteWarehouseError(charge.PastelCode(), errorNumber(e));
                    }
                    // The tests do not exclude one another, so a charge can stand on the page more
                    // than once.
                    if (item.Group().isEmpty()) {
                        reportRow(lines, charge, "Update");
                        markNotLinked(charge);
                    }
                }
                // No code after the load means the package gave no item for this charge.
                if (item.Code().isEmpty()) {
                    reportRow(lines, charge, "New");
                    markNotLinked(charge);
                }
            } catch (const std::exception&) {
                // The charge could not be tested or saved: it stands as not linked on the page.
                reportRow(lines, charge, "Error");
            }
        }
        step(progress, -1);
    }
    runItem.reset();
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    const QString path = WriteTempReport(lines);
    // Shown once, however many warehouses failed, and after the page has been written, so the
    // result is on disk before the user has to answer.
    if (result.WarehouseErrors > 0 && message)
        message(QString::fromLatin1(WarehouseErrorMessage));
    OpenDocument(path);
    return result;
}

void TransferCostCodes(ChargeFailures& failures, const ChargeRunStep& progress)
{
    const bool evo = evolution();
    std::unique_ptr<ledgerlink::_CostCode> costCode = ledgerlink::NewCostCode();
    costCode->SetDataPath(PastelPath());
    // A static cursor, unlike the forward-only reads above, because the number of rows is needed
    // for the progress before the first one is read.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Description, PastelCostCode FROM Item WHERE PastelCostCode <> ''"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    failures.ClearFailures();
    step(progress, rs->recordCount());
    for (; !rs->eof(); rs->moveNext()) {
        // The failure lines show the code as it is stored; the package is asked for and given the
        // trimmed one.
        const QString written = textOf(rs->value(u"PastelCostCode"_s));
        const QString code = written.trimmed();
        try {
            // Two items with the same cost code are two rows here: the second finds the code the
            // first has just saved and is listed as existing.
            if (CostCodeExists(code)) {
                failures.AddFailure(written, u"Cost Code Exist in "_s + (evo ? u"Evolution"_s : u"Pastel"_s));
            } else {
                // One object serves the whole run, so its code, description and blocked flag are
                // set again for each row.
                costCode->setCode(code);
                costCode->setDescription(textOf(rs->value(u"Description"_s)));
                costCode->setBlocked(false);
                costCode->Save();
            }
        } catch (const std::exception& e) {
            failures.AddFailure(written, errorText(e));
        }
        step(progress, -1);
    }
    // The package object and the recordset are let go before the copy at the end, which runs even
    // when some codes failed.
    costCode.reset();
    rs->close();
    if (failures.Count() > 0)
        failures.ShowFailureReport(evo);
    clsCustomerPastel::ClearAndCopyCostCodes();
}

} // namespace qb
