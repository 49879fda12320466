#include "documents/ContractInvoiceRun.h"

#include "contracts/ContractDocumentFactory.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/crGroupInvoiceReprint.h"
#include "contracts/documents/crHireContract.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "documents/ConsolidatedInvoiceFrame.h"
#include "documents/DocumentExport.h"
#include "items/ItemReadScope.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"STRING"_s).toString();
}

std::int32_t whole(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"LONG"_s).toInt32();
}

QString reason(const std::exception& e)
{
    const auto* error = dynamic_cast<const Error*>(&e);
    const QString what = error ? error->description() : QString::fromUtf8(e.what());
    return what.isEmpty() ? u"General Export Error"_s : what;
}

constexpr std::size_t PerStatement = 200;

// The keys as lists of SQL values, a few hundred to a list, for the run's "IN (...)" reads.
template <typename Key, typename Write>
std::vector<QString> InLists(const std::vector<Key>& keys, const Write& write)
{
    std::vector<QString> lists;
    for (std::size_t first = 0; first < keys.size(); first += PerStatement) {
        QStringList list;
        for (std::size_t i = first; i < std::min(keys.size(), first + PerStatement); ++i)
            list << write(keys[i]);
        lists.push_back(list.join(u", "_s));
    }
    return lists;
}

template <typename Take>
void EachRow(const QString& sql, const Take& take)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        take(*rs);
    rs->close();
}

QString numberText(std::int32_t value) { return SqlNumber(value); }
QString codeText(const QString& value) { return SqlString(value); }

QString CodeKey(const Variant& v) { return NzTyped(v, u"STRING"_s).toString().toCaseFolded(); }

// The contracts as LoadFromId loads them, their Groups rows read for the whole run in a few
// statements; a number without a row keeps a new contract, as LoadFromId leaves it.
std::map<std::int32_t, std::unique_ptr<clsGroupReservation>> Contracts(const std::vector<std::int32_t>& numbers)
{
    std::map<std::int32_t, std::unique_ptr<clsGroupReservation>> contracts;
    for (const std::int32_t number : numbers)
        contracts.emplace(number, std::make_unique<clsGroupReservation>());
    for (const QString& list : InLists(numbers, numberText))
        EachRow(u"SELECT * FROM Groups WHERE Number IN ("_s + list + u")"_s, [&](db::Recordset& row) {
            contracts.at(NzTyped(row.value(u"Number"_s), u"LONG"_s).toInt32())->LoadFromRow(row);
        });
    return contracts;
}

// The lines of the contracts, each list in booking-number order, read in a few statements for the
// whole run rather than one per contract.
std::map<std::int32_t, std::shared_ptr<collReservations>> ContractLines(const std::vector<std::int32_t>& numbers)
{
    std::map<std::int32_t, std::shared_ptr<collReservations>> lines;
    for (const std::int32_t number : numbers)
        lines.emplace(number, std::make_shared<collReservations>());
    for (const QString& list : InLists(numbers, numberText))
        EachRow(u"SELECT * FROM Bookings WHERE GroupNumber IN ("_s + list + u") ORDER BY GroupNumber, BookingNumber"_s,
                [&](db::Recordset& row) {
                    auto line = std::make_shared<clsReservation>();
                    line->LoadFromRS(row);
                    lines.at(line->GroupNumber())->Add(std::move(line));
                });
    return lines;
}

// The customers of the codes, each read once for the run as clsCustomer::LoadFromId reads it,
// by code without regard to case (as the file compares codes). A code without a CustomerMaster
// row is left out: its document loads the new customer itself. Of several side rows of a code
// the first is taken, as the customer's own load takes it.
QHash<QString, std::shared_ptr<const clsCustomer>> Customers(const std::vector<QString>& codes)
{
    QHash<QString, std::shared_ptr<const clsCustomer>> customers;
    for (const QString& list : InLists(codes, codeText)) {
        QSet<QString> monthly;
        QHash<QString, QString> taxRef;
        QHash<QString, std::pair<bool, QString>> details;
        EachRow(u"SELECT Number FROM CustomerMonthlyBillingDetails WHERE Number IN ("_s + list + u")"_s,
                [&](db::Recordset& row) { monthly.insert(CodeKey(row.field(0).value())); });
        EachRow(u"SELECT Number, RefNum FROM CustomerTaxRef WHERE Number IN ("_s + list + u")"_s, [&](db::Recordset& row) {
            if (const QString code = CodeKey(row.field(0).value()); !taxRef.contains(code))
                taxRef.insert(code, fields::readText(row.field(1).value()));
        });
        EachRow(u"SELECT CustCode, AccessSuspended, PaymentReferenceNumber FROM CustomerDetails WHERE CustCode IN ("_s +
                    list + u")"_s,
                [&](db::Recordset& row) {
                    if (const QString code = CodeKey(row.field(0).value()); !details.contains(code))
                        details.insert(code, {NzTyped(row.field(1).value(), u"BOOLEAN"_s).toBool(),
                                              NzTyped(row.field(2).value(), u"STRING"_s).toString()});
                });
        std::optional<clsCustomerKestra::RowColumns> columns;
        EachRow(u"SELECT * FROM CustomerMaster WHERE Number IN ("_s + list + u")"_s, [&](db::Recordset& row) {
            if (!columns)
                columns = clsCustomerKestra::ColumnsOf(row);
            const QString code = CodeKey(row.value(u"Number"_s));
            const std::pair<bool, QString> detail = details.value(code);
            auto customer = std::make_shared<clsCustomer>();
            customer->LoadFromRows(row, *columns, monthly.contains(code), taxRef.value(code), detail.first,
                                   detail.second);
            customers.insert(code, std::move(customer));
        });
    }
    return customers;
}

// The identity numbers of the customers' default persons as crHireContract::DefaultPersonIdNumber
// reads them, each code's first, kept by code without regard to case; a code without one is left
// out. Persons has no index on the customer, so each read is one pass over it.
QHash<QString, QString> DefaultPersonIdNumbers(const std::vector<QString>& codes)
{
    QHash<QString, QString> ids;
    for (const QString& list : InLists(codes, codeText))
        EachRow(u"SELECT CustCode, IdNumber FROM Persons WHERE IsDefaultPerson = True AND CustCode IN ("_s + list +
                    u")"_s,
                [&](db::Recordset& row) {
                    if (const QString code = CodeKey(row.field(0).value()); !ids.contains(code))
                        ids.insert(code, NzTyped(row.field(1).value(), u"STRING"_s).toString());
                });
    return ids;
}

// The dates of the contract invoices of the numbers as ConsolidatedInvoiceFrame::InvoiceDateOf
// reads them, each number's first, kept by number without regard to case; a number without an
// invoice is left out.
QHash<QString, QString> InvoiceDates(const std::vector<QString>& invoiceNumbers)
{
    QHash<QString, QString> dates;
    for (const QString& list : InLists(invoiceNumbers, codeText))
        EachRow(u"SELECT InvoiceNum, PaymentDate FROM TransactionHeader WHERE TransactionType = 14 AND InvoiceNum IN ("_s +
                    list + u")"_s,
                [&](db::Recordset& row) {
                    if (const QString number = CodeKey(row.field(0).value()); !dates.contains(number))
                        dates.insert(number, ConsolidatedInvoiceFrame::InvoiceDateText(row.field(1).value()));
                });
    return dates;
}

// The texts once each, compared without regard to case, in their first order.
std::vector<QString> Distinct(const std::vector<QString>& texts)
{
    std::vector<QString> once;
    QSet<QString> seen;
    for (const QString& text : texts)
        if (!seen.contains(text.toCaseFolded())) {
            seen.insert(text.toCaseFolded());
            once.push_back(text);
        }
    return once;
}

} // namespace

std::function<void(report::CrystalReport&, const QString&)>& BulkDocumentPrinter()
{
    static std::function<void(report::CrystalReport&, const QString&)> printer;
    return printer;
}

std::function<void(report::CrystalReport&, const QString&)>& BulkDocumentWriter()
{
    static std::function<void(report::CrystalReport&, const QString&)> writer;
    return writer;
}

std::function<bool()>& BulkStopQuestion()
{
    static std::function<bool()> question;
    return question;
}

bool PrintBulkDocument(report::CrystalReport& report, const QString& printer, const BulkDocumentChoices& choices,
                       const QString& printerOfQuestion)
{
    if (BulkDocumentPrinter()) {
        BulkDocumentPrinter()(report, printer);
    } else {
        std::int16_t copies = 1;
        PrintOutOnPrinter(report, printer, copies);
    }
    return AskToStop(choices, printerOfQuestion);
}

bool AskToStop(const BulkDocumentChoices& choices, const QString& printerOfQuestion)
{
    if (!AsksToStop(choices.From, choices.To, printerOfQuestion))
        return false;
    if (BulkStopQuestion())
        return BulkStopQuestion()();
    return ui::prompts().msgBox(u"Stop process?"_s, ui::vbYesNo | ui::vbQuestion, u"Quellbay"_s) == ui::vbYes;
}

void ExportBulkDocument(report::CrystalReport& report, const QString& folder, const QString& fileName,
                        BulkRunResult& result)
{
    const QString path = folder + fileName;
    try {
        // The name parts are made safe; this keeps any other way out of the folder closed too.
        if (QFileInfo(path).absolutePath() != QFileInfo(QDir(folder).absolutePath() + u"/x"_s).absolutePath())
            throw Error(75, u"Path/File access error"_s);
        if (BulkDocumentWriter())
            BulkDocumentWriter()(report, path);
        else
            ExportDesignerToPdf(report, path);
        ++result.Produced;
    } catch (const std::exception& e) {
        result.Failures << fileName + u": "_s + reason(e);
    }
}

BulkRunResult RunContractInvoices(const BulkDocumentChoices& choices, const BulkRunTarget& target)
{
    BulkRunResult result;
    const bool exporting = target.Output == BulkOutput::Export;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(choices.Invoices ? ContractInvoicesSql(choices)
                                              : ContractCreditNotesSql(choices, target.Output),
                             db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // Read once for the run: the logo's setting and each item the lines name (the run writes
    // neither).
    const QString picturePath = GetInvoicePicturePath();
    ItemReadScope items;
    if (choices.Invoices) {
        std::vector<std::int32_t> numbers;
        for (; !rs->eof(); rs->moveNext())
            numbers.push_back(whole(rs, u"gn"_s));
        rs->close();
        // Read for the whole run as well: the contracts' rows, their lines, their customers with
        // the customers' default persons, and the invoices' dates.
        const std::map<std::int32_t, std::unique_ptr<clsGroupReservation>> contracts = Contracts(numbers);
        const std::map<std::int32_t, std::shared_ptr<collReservations>> lines = ContractLines(numbers);
        std::vector<QString> codes, invoiceNumbers;
        for (const auto& [number, contract] : contracts) {
            codes.push_back(contract->ClientCode());
            invoiceNumbers.push_back(contract->InvoiceNum());
        }
        codes = Distinct(codes);
        const QHash<QString, std::shared_ptr<const clsCustomer>> customers = Customers(codes);
        const QHash<QString, QString> personIds = DefaultPersonIdNumbers(codes);
        const QHash<QString, QString> invoiceDates = InvoiceDates(Distinct(invoiceNumbers));
        // The costs of the contracts found (a number without a row has none, as AddCosts gives).
        std::vector<std::int32_t> found;
        for (const auto& [number, contract] : contracts)
            if (contract->Number() != 0)
                found.push_back(number);
        ChargesRead charges;
        const std::unordered_map<std::int32_t, std::shared_ptr<collGroupAddCosts>> costs =
            collGroupAddCosts::LoadForGroups(found, &charges);
        const QString designer = BulkContractInvoiceDesigner(target.Output);
        for (const std::int32_t number : numbers) {
            clsGroupReservation& contract = *contracts.at(number);
            contract.UseReservations(lines.at(number));
            if (const auto own = costs.find(number); own != costs.end())
                contract.UseAddCosts(own->second);
            ContractRunRows rows;
            rows.Customer = customers.value(contract.ClientCode().toCaseFolded());
            rows.DefaultPersonIdNumber =
                personIds.value(contract.ClientCode().toCaseFolded(), crHireContract::NoDefaultPersonIdNumber());
            rows.InvoiceNumber = contract.InvoiceNum();
            rows.InvoiceDate = invoiceDates.value(contract.InvoiceNum().toCaseFolded());
            std::unique_ptr<IContractDocument> document = ContractDocumentFactory::Make(designer);
            if (!document) {
                result.Failures << u"Contract "_s + QString::number(number) + u": the layout "_s + designer +
                                       u" is not installed"_s;
                continue;
            }
            if (designer == u"crConsInvoiceCustomGhana"_s)
                document->setDocType(0);
            document->setInvoicePicturePath(picturePath);
            document->setRunRows(rows);
            document->GenerateContractDocument(contract, false);
            if (exporting) {
                ExportBulkDocument(document->Report(), target.Folder,
                                   ContractInvoiceFileName(contract.ClientCode(), contract.InvoiceNum()), result);
            } else {
                ++result.Produced;
                if (PrintBulkDocument(document->Report(), target.ReportPrinter, choices, target.ReportPrinter)) {
                    result.Stopped = true;
                    break;
                }
            }
        }
        return result;
    }
    for (; !rs->eof(); rs->moveNext()) {
        clsGroupReservation contract;
        contract.LoadFromId(whole(rs, u"GroupNum"_s));
        crGroupInvoiceReprint note;
        note.UseInvoicePicturePath(picturePath);
        // The export dates the credit note by its payment alone, with the number as passed.
        const bool pboolUsePaymentDate = exporting;
        note.GenerateReport(contract, whole(rs, u"ID"_s), NzTyped(rs->value(u"PaymentDate"_s), u"DATE"_s).toDate(),
                            text(rs, u"InvoiceNum"_s), pboolUsePaymentDate);
        if (exporting) {
            ExportBulkDocument(note, target.Folder,
                               ContractCreditNoteFileName(contract.ClientCode(), contract.InvoiceNum(),
                                                          text(rs, u"DocumentNum"_s)),
                               result);
        } else {
            ++result.Produced;
            if (PrintBulkDocument(note, target.ReportPrinter, choices, target.ReportPrinter)) {
                result.Stopped = true;
                break;
            }
        }
    }
    rs->close();
    return result;
}

QString BulkRunSummary(const BulkRunResult& result)
{
    QString summary = u"Process Completed...."_s;
    if (!result.Failures.isEmpty())
        summary += u"\n\nNot printed or written:\n"_s + result.Failures.join(u'\n');
    return summary;
}

} // namespace qb
