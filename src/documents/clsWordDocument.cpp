/*
 * Makes a .docx from a listed template and fills its bookmarks from a booking. setDescription must
 * come first: it finds the template, unpacks it into a temporary folder and zips those parts into
 * a new document. setReservation then loads the records behind m_sources, rewrites the unpacked
 * parts and zips them again over the same path. The unpacked folder, m_sources and the document
 * path are the state shared between these steps. A template that cannot be used is recorded for
 * ErrorRaised, while failures during filling are thrown to the caller.
 */
#include "documents/clsWordDocument.h"

#include "documents/WordTemplatePart.h"

#include "accounting/clsSupplier.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/cUnzip.h"
#include "core/cZip.h"
#include "core/clsBankExport.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/system/Folders.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Source = u"Quellbay - Word Automation"_s;
constexpr std::int32_t DocumentNotFound = 1008;
constexpr std::int32_t NotAWordDocument = 1009;

// A name in the temporary folder that no file has yet.
QString newDocumentPath(const QString& templatePath)
{
    // Letter.dotx becomes Letter.docx or, if that exists, Letter (2).docx, then Letter (3).docx.
    const QString base = QFileInfo(templatePath).completeBaseName();
    const QDir folder(temporaryFolder());
    QString path = folder.filePath(base + u".docx"_s);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(base + u" ("_s + QString::number(n) + u").docx"_s);
    return path;
}

} // namespace

// m_sources borrows plain pointers to the records owned here. They stay valid because each record
// is reloaded in place and not replaced; code that assigns a new object must update m_sources as
// well. The e-mail function captures this object, which is one reason it cannot be copied.
clsWordDocument::clsWordDocument()
    : m_item(std::make_unique<clsItem>()), m_customer(std::make_unique<clsCustomer>()),
      m_subhire(std::make_unique<clsSubhire>()), m_supplier(std::make_unique<clsSupplier>()),
      m_bank(std::make_unique<clsBankExport>())
{
    m_sources.customer = m_customer.get();
    m_sources.bank = m_bank.get();
    m_sources.item = m_item.get();
    m_sources.subhire = m_subhire.get();
    m_sources.supplier = m_supplier.get();
    m_sources.workstationEmail = [this] { return GetWorkstationEmail(); };
}

clsWordDocument::~clsWordDocument()
{
    ReleaseWord();
}

// Holds one error at a time, so a later failure replaces an earlier one.
void clsWordDocument::recordError(std::int32_t number, const QString& description)
{
    m_error = WordDocumentError{number, Source, description};
}

// The comparison is exact, including case, and the first matching row wins. Without a match the
// path is empty.
QString clsWordDocument::FindTemplatePath(const QString& description) const
{
    db::Recordset rs;
    rs.openFile(GetSettingsFolder() + u"/Word Documents.xml"_s, db::CursorType::Static, db::LockType::ReadOnly);
    QString path;
    for (; !rs.eof(); rs.moveNext()) {
        if (NzTyped(rs.value(u"Description"_s), u"STRING"_s).toString() == description) {
            path = NzTyped(rs.value(u"Path"_s), u"STRING"_s).toString();
            break;
        }
    }
    rs.close();
    return path;
}

void clsWordDocument::setDescription(const QString& description)
{
    const QString path = FindTemplatePath(description);
    if (DoesFileExist(path))
        OpenWordTemplate(path);
    else
        recordError(DocumentNotFound, u"Microsoft Word document not found"_s);
}

// Works on a folder of its own and hands it to m_parts once the template has proved usable. A
// template refused before that point leaves an earlier document and its parts in place; a failure
// to write the new document clears both.
void clsWordDocument::OpenWordTemplate(const QString& path)
{
    const QString notWord = path + u" is not a Word document that can be filled (a .docx or .dotx file)"_s;
    auto parts = std::make_unique<QTemporaryDir>(temporaryFolder() + u"/WordTemplate-XXXXXX"_s);
    if (!parts->isValid()) {
        recordError(75, u"Path/File access error"_s);
        return;
    }
    try {
        cUnzip unzip;
        unzip.setZipFile(path);
        unzip.UnzipFolder = parts->path();
        unzip.setUseFolderNames(true);
        unzip.setOverwriteExisting(true);
        unzip.setMessageLevel(2);
        // Unzip answers true on failure. An archive that unpacks well but has no main document
        // part is some other kind of zip file, so it is refused too.
        if (unzip.Unzip() || !QFileInfo::exists(parts->filePath(u"word/document.xml"_s))) {
            recordError(NotAWordDocument, notWord);
            return;
        }
    } catch (const Error&) {
        recordError(NotAWordDocument, notWord);
        return;
    }
    // A document made from a template is a document, not another template.
    QFile types(parts->filePath(u"[Content_Types].xml"_s));
    if (types.open(QIODevice::ReadOnly)) {
        // The text is held in memory and the file closed first, because opening it again for
        // writing empties it.
        QByteArray text = types.readAll();
        types.close();
        text.replace("wordprocessingml.template.main+xml", "wordprocessingml.document.main+xml");
        if (types.open(QIODevice::WriteOnly | QIODevice::Truncate))
            types.write(text);
    }
    m_parts = std::move(parts);
    m_documentPath = newDocumentPath(path);
    try {
        // Writes the document unfilled, so that it can already be displayed before a booking is
        // set.
        writeDocument();
    } catch (const Error& e) {
        m_parts.reset();
        m_documentPath.clear();
        recordError(e.number(), e.description());
    }
}

// Zips the unpacked parts into the document. It runs once when the template is opened and again
// after the bookmarks are filled. The old file is removed first, so the check at the end shows
// that this run wrote one.
void clsWordDocument::writeDocument()
{
    QFile::remove(m_documentPath);
    cZip zip;
    zip.ZipFile = m_documentPath;
    zip.setBasePath(m_parts->path());
    zip.setRecurseSubDirs(true);
    zip.setStoreDirectories(false);
    // The parts of a .docx refer to each other by path, such as word/document.xml, so names must
    // keep their folders.
    zip.setStoreFolderNames(true);
    // A .docx needs its _rels/.rels part, whose leading dot makes it a hidden file on Unix-like
    // systems. Leaving hidden files out would drop it there and the document would not open.
    zip.setIncludeSystemAndHiddenFiles(true);
    zip.setMessageLevel(1);
    zip.AddFileSpec(u"*"_s);
    // The archive writer works from its base folder; the program's own stays as it was.
    const QString current = QDir::currentPath();
    // The destructor puts the working folder back even when Zip throws.
    struct Back {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } back{current};
    zip.Zip();
    if (!QFileInfo::exists(m_documentPath))
        throw Error(75, m_documentPath + u" cannot be written"_s, Source);
}

// Keeps a pointer to the booking and not a copy, so the booking must live as long as this object
// may still use it.
void clsWordDocument::setReservation(clsReservation& booking)
{
    m_sources.booking = &booking;
    LoadBookingRecords();
}

// The order matters: the supplier's code comes from the subhire record, LoadContractTerms needs
// the item's code, and the bookmarks are filled last, when the records are ready.
void clsWordDocument::LoadBookingRecords()
{
    clsReservation& booking = *m_sources.booking;
    m_customer->LoadFromId(booking.ClientCode());
    m_bank->setSupplierOrCustomer(1);
    m_bank->setSupplierCustomerCode(booking.ClientCode());
    m_bank->PopulateProps();
    // A null or zero number means that the booking has no subhire, so there is no subhire or
    // supplier to load.
    if (NzTyped(Variant(booking.SubhireNum()), u"LONG"_s).toInt32() != 0) {
        m_subhire->LoadFromId(booking.SubhireNum());
        m_supplier->LoadFromId(m_subhire->SupplierCode());
    }
    m_item->LoadFromId(booking.ItemCode());
    LoadContractTerms();
    FillBookmarks();
}

void clsWordDocument::LoadContractTerms()
{
    // The left join keeps a contract that has no deposit; its deposit fields are then null. The
    // values below are read by position, so they must follow the order of the selected columns.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Contracts.DateStart, Contracts.DateEnd, ContractItems.InitialAmount, ContractDeposits.Amount, "
        u"ContractDeposits.DateDue FROM (Contracts INNER JOIN ContractItems ON ContractItems.ContractID = "
        u"Contracts.Id) LEFT JOIN ContractDeposits ON ContractDeposits.ContractID = Contracts.Id WHERE "
        u"Contracts.Id = ? AND ContractItems.ItemCode = ?"_s,
        {Variant(m_sources.booking->ContractID()), Variant(m_item->Code())}, db::CursorType::ForwardOnly,
        db::LockType::ReadOnly);
    if (!rs->eof()) {
        // The first row is used. A null amount becomes zero and a null due date an empty DateTime.
        m_sources.contractStart = rs->field(0).value().toDate();
        m_sources.contractEnd = rs->field(1).value().toDate();
        m_sources.contractInitialAmount = NzTyped(rs->field(2).value(), u"CURRENCY"_s).toCurrency();
        m_sources.contractDepositAmount = NzTyped(rs->field(3).value(), u"CURRENCY"_s).toCurrency();
        const Variant due = rs->field(4).value();
        m_sources.contractDepositDueDate = due.isNull() ? DateTime() : due.toDate();
    }
    rs->close();
}

QString clsWordDocument::GetWorkstationEmail() const
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    return ini.ReadValue(u"General"_s, u"DefaultEmail"_s);
}

// Does nothing until a template has been opened. Each part is filled in the unpacked folder, and
// the document is then zipped afresh, since changes to the parts do not reach the finished file by
// themselves.
void clsWordDocument::FillBookmarks()
{
    if (!m_parts)
        return;
    const auto textOf = [this](const QString& name) { return WordBookmarkText(name, m_sources); };
    QDir word(m_parts->filePath(u"word"_s));
    // The body is named outright, so its absence raises an error below. Headers and footers are
    // optional and are taken as found, such as header1.xml.
    const QStringList names =
        QStringList{u"document.xml"_s} + word.entryList({u"header*.xml"_s, u"footer*.xml"_s}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QFile part(word.filePath(name));
        if (!part.open(QIODevice::ReadOnly))
            throw Error(75, u"Path/File access error"_s, Source);
        const QString filled = FillWordPart(QString::fromUtf8(part.readAll()), name, textOf);
        part.close();
        // Truncating matters when the filled text is shorter than the old one, as remains of the
        // old part would otherwise follow it.
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Error(75, u"Path/File access error"_s, Source);
        part.write(filled.toUtf8());
    }
    writeDocument();
}

void clsWordDocument::DisplayDocument()
{
    if (m_documentPath.isEmpty())
        throw Error(91, u"Object variable or With block variable not set"_s, Source);
    OpenDocument(m_documentPath);
}

void clsWordDocument::PrintDocument()
{
    // The program that opens the document prints it with its own settings.
    DisplayDocument();
}

// Dropping the QTemporaryDir deletes the unpacked parts. The finished document lies outside that
// folder and stays on disk, so a program that has it open keeps its file.
void clsWordDocument::ReleaseWord()
{
    m_parts.reset();
    m_sources.booking = nullptr;
}

} // namespace qb
