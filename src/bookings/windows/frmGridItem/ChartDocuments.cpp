// The bar menu's Documents submenu: the booking's documents in the layout of the business type and
// the workstation's layout setting, the contract's invoices, word-processor documents, the
// customer's statement and the Forms Designer documents.
#include "bookings/windows/frmGridItem/frmGridItem.h"

#include "bookings/BookingDocumentChoice.h"
#include "bookings/ChartSettings.h"
#include "bookings/DRAccessPermit.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/VehicleDocuments.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/MenuArray.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The enumerators double as the entry indexes of the Documents menu and as positions in the
// caption array of createDocumentMenus. A new entry therefore has to be added here and in the
// captions in the same order. SupplierStatements must stay last, because the loop that creates the
// entries ends with it.
enum DocumentEntry {
    GeneralReservation, Confirmation, DeliveryNote, RentalAgreement, Invoice, ConsolidatedInvoice, Proforma,
    WordDocuments, CustomerStatement, FormsDesigner, AccessPermit, DepartStatement, SupplierStatements
};

// Serves both as the placeholder caption of entry 0 and as the marker by which the click handler
// recognises that no real document stands there.
const QString NoWordDocuments = u"No Documents Specified"_s;

// Reads a value of the ItemGrid section. The reader is created for each call, so nothing is held
// between two documents.
QString gridSetting(const QString& key)
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    return ini.ReadValue(u"ItemGrid"_s, key);
}

// The descriptions (and paths) of a document list in the settings folder; none when the file is
// missing.
std::vector<std::pair<QString, QString>> documentList(const QString& file, bool withPath = false)
{
    std::vector<std::pair<QString, QString>> rows;
    const QString path = GetSettingsFolder() + u"/"_s + file;
    // The file is optional. Returning before the recordset is opened gives callers an empty list,
    // and they then leave their placeholder entry as it is.
    if (!DoesFileExist(path))
        return rows;
    db::Recordset rs;
    rs.openFile(path, db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs.eof(); rs.moveNext()) {
        // The Path column is read only on request, so a list used just for captions need not have
        // it. A null path becomes an empty string, which the Forms Designer click reports as no
        // path.
        const Variant p = withPath ? rs.value(u"Path"_s) : Variant();
        rows.emplace_back(rs.value(u"Description"_s).toString(), p.isNull() ? QString() : p.toString());
    }
    rs.close();
    return rows;
}

} // namespace

// Builds the three menus once, hooks the Word and Forms Designer lists in as submenus, then
// narrows the entries in steps: first by installed window, then by business type, and last by the
// invoice layout in FillDocumentMenus. The bar menu mnuButtonContext must already exist, with its
// entry 4, as the Documents menu is attached there.
void frmGridItem::createDocumentMenus()
{
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContextDocuments"_s, u"Documents"_s, this));
    // m_menus holds pointers, so this reference stays valid when the later push_back calls make
    // the vector move its elements.
    MenuArray& documents = *m_menus.back();
    // One caption for each DocumentEntry, in the same order: captions[4] belongs to Invoice and
    // captions[5] to ConsolidatedInvoice, although both read Invoice at this point.
    const char* captions[] = {"General Reservation Form", "Confirmation Of Reservation", "Delivery Note <Ctrl+D>",
                              "Rental Agreement <Ctrl+R>", "Invoice <Ctrl+I>", "Invoice",
                              "Proforma Invoice / Contract  Statement", "MS Word Documents", "Customer Statement",
                              "Forms Designer Documents", "Access Permit", "Reservation Statement",
                              "Supplier Monthly Report"};
    for (int i = 0; i <= SupplierStatements; ++i)
        documents.setEntry(i, QString::fromLatin1(captions[i]));
    // The index passed in is the DocumentEntry value. WordDocuments and FormsDesigner have no
    // case, because they open submenus whose own handlers do the work.
    documents.setHandler([this](int i) {
        switch (i) {
        case GeneralReservation: mnuButtonContextDocumentsGeneralReservation_Click(); break;
        case Confirmation: mnuButtonContextDocumentsConfirmationOfReservation_Click(); break;
        case DeliveryNote: mnuButtonContextDocumentsDeliveryNote_Click(); break;
        case RentalAgreement: mnuButtonContextDocumentsRentalAgreement_Click(); break;
        case Invoice: mnuButtonContextDocumentsInvoice_Click(); break;
        case ConsolidatedInvoice: mnuButtonContextDocumentsConsolidatedInvoice_Click(); break;
        case Proforma: mnuButtonContextDocumentsDepartGroupStatement_Click(); break;
        case CustomerStatement: mnuButtonContextDocumentsCustomerStatememts_Click(); break;
        case AccessPermit: mnuButtonContextDocumentsAccessPermit_Click(); break;
        case DepartStatement: mnuButtonContextDocumentsDepartStatement_Click(); break;
        case SupplierStatements: mnuButtonContextDocumentsSupplierStatements_Click(); break;
        default: break;
        }
    });
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContextDocumentsWordDocumentsDocument"_s,
                                                  u"MS Word Documents"_s, this));
    MenuArray& words = *m_menus.back();
    // Entry 0 exists from the start and is reused by the fill methods, which only add or drop
    // entries from 1 up.
    words.setEntry(0, NoWordDocuments);
    words.setHandler([this](int i) { mnuButtonContextDocumentsWordDocumentsDocument_Click(i); });
    documents.action(WordDocuments)->setMenu(words.menu());
    m_menus.push_back(std::make_unique<MenuArray>(u"mnuButtonContextDocumentsFormsDesigner"_s,
                                                  u"Forms Designer Documents"_s, this));
    MenuArray& designer = *m_menus.back();
    designer.setEntry(0, u"Forms Designer Documents"_s);
    designer.setHandler([this](int i) { mnuButtonContextDocumentsFormsDesigner_Click(i); });
    documents.action(FormsDesigner)->setMenu(designer.menu());
    // Entry 4 of the bar menu becomes the parent of the whole Documents submenu.
    Menu(u"mnuButtonContext"_s).action(4)->setMenu(documents.menu());
    // Without their layouts the booking form, confirmation and contract invoices are not offered.
    const ChartWindows& w = chartWindows();
    documents.setVisible(GeneralReservation, static_cast<bool>(w.generalBookingForm));
    documents.setVisible(Confirmation, static_cast<bool>(w.confirmation));
    documents.setVisible(ConsolidatedInvoice, static_cast<bool>(w.contractInvoice));
    documents.setVisible(Proforma, static_cast<bool>(w.contractInvoice));
    documents.setVisible(CustomerStatement, static_cast<bool>(w.customerStatement));
    documents.setVisible(WordDocuments, static_cast<bool>(w.wordDocument));
    documents.setVisible(DepartStatement, static_cast<bool>(w.departureStatement));
    // The business-type profiles; the Ctrl keys run the hidden entries' commands all the same.
    if (BusinessType() == business::DudivuraHire || BusinessType() == business::EquipmentHire) {
        // Both hire types use quote wording. For equipment hire these two entries are hidden again
        // below, so the captions show only for the other type.
        documents.setCaption(Invoice, u"Invoice <Ctrl+I>"_s);
        documents.setCaption(RentalAgreement, u"Quote <Ctrl+Q>"_s);
    }
    // These lists come after the tests for installed windows because they must win over them: an
    // entry named here is hidden even when its window is available.
    if (BusinessType() == business::DudivuraHire) {
        for (const int i : {GeneralReservation, Confirmation, ConsolidatedInvoice, Proforma, WordDocuments,
                            CustomerStatement, AccessPermit})
            documents.setVisible(i, false);
    } else if (BusinessType() == business::EquipmentHire) {
        for (const int i : {Invoice, RentalAgreement, DeliveryNote, GeneralReservation, Confirmation, AccessPermit})
            documents.setVisible(i, false);
    }
    // Comes last, since the fill also decides whether the Forms Designer entry is visible, which
    // the steps above leave open.
    FillDocumentMenus();
}

void frmGridItem::FillDocumentMenus() { FillFormsDesignerMenu(); }

// Can be run again at any time: it resets the submenu, rebuilds it from the list file and then
// goes on to the Word list.
void frmGridItem::FillFormsDesignerMenu()
{
    MenuArray& designer = Menu(u"mnuButtonContextDocumentsFormsDesigner"_s);
    // Entry 0 is hidden rather than removed, because it is the one that is reused for the first
    // document.
    designer.setVisible(0, false);
    designer.unloadFrom(1);
    const std::int32_t type = BusinessType();
    const std::int16_t layout = InvoiceLayout();
    // The layout number that selects custom documents differs by business type. Layout 3 counts
    // for equipment hire, property and contract management, but vehicle hire needs 9, so vehicle
    // hire with layout 3 leaves the entry hidden.
    const bool custom = (type == business::EquipmentHire && layout == 3) || (type == business::VehicleHire && layout == 9) ||
                        ((type == business::PropertyManagement || type == business::ContractManagement) && layout == 3);
    Menu(u"mnuButtonContextDocuments"_s).setVisible(FormsDesigner, custom);
    if (custom) {
        // Shown before the list is read. With no rows, entry 0 keeps its caption, and a click on
        // it ends in the message that no path is selected.
        designer.setVisible(0, true);
        const auto rows = documentList(u"Forms Designer Documents.xml"_s);
        for (std::size_t i = 0; i < rows.size(); ++i)
            designer.setEntry(static_cast<int>(i), rows[i].first);
    }
    // Outside the condition, so the Word list is filled whichever layout is set.
    FillWordDocumentsMenu();
}

void frmGridItem::FillWordDocumentsMenu()
{
    MenuArray& words = Menu(u"mnuButtonContextDocumentsWordDocumentsDocument"_s);
    words.unloadFrom(1);
    // Puts the placeholder back before reading, so that a list that has become empty or lost its
    // file does not leave an old description in entry 0.
    words.setCaption(0, NoWordDocuments);
    const auto rows = documentList(u"Word Documents.xml"_s);
    // The first row overwrites the placeholder: three rows fill entries 0 to 2, and no rows leave
    // the placeholder in place.
    for (std::size_t i = 0; i < rows.size(); ++i)
        words.setEntry(static_cast<int>(i), rows[i].first);
}

// The menu stores only captions, so the list is read again, this time with paths, and the clicked
// caption is matched exactly against the descriptions. The first match wins.
void frmGridItem::mnuButtonContextDocumentsFormsDesigner_Click(int index)
{
    const QString caption = Menu(u"mnuButtonContextDocumentsFormsDesigner"_s).caption(index);
    QString path;
    for (const auto& [description, file] : documentList(u"Forms Designer Documents.xml"_s, true)) {
        if (description == caption) {
            path = file;
            break;
        }
    }
    // Reached when no description matches, when the list file is gone and when the matching row
    // has a null or empty path.
    if (path.isEmpty()) {
        ui::prompts().msgBox(u"No document path selected."_s, ui::vbOKOnly | ui::vbExclamation, u"No Path"_s);
        return;
    }
    ShowCustomLayout(caption, path);
}

// Common end of the custom layouts, from the Forms Designer list as well as from the ItemGrid
// settings. The viewer gets only the booking number, not the booking object, and without an
// installed viewer nothing happens.
void frmGridItem::ShowCustomLayout(const QString& caption, const QString& path)
{
    if (const auto& viewer = chartWindows().reportViewer)
        viewer(caption, path, m_currentReservation->BookingNumber());
}

namespace {

// The custom layout of a title: its caption and settings key; empty when the title has none.
std::pair<QString, QString> customLayoutOf(const QString& title, bool vehicle)
{
    // Titles are compared without regard to case. The tax invoice is the one title that has a
    // custom layout for vehicle and other business alike.
    if (title.compare(u"TAX INVOICE"_s, Qt::CaseInsensitive) == 0)
        return {u"Tax Invoice"_s, u"TaxInvoicePath"_s};
    if (vehicle && title.compare(u"RENTAL AGREEMENT"_s, Qt::CaseInsensitive) == 0)
        return {u"Rental Agreement"_s, u"RentalAgreementPath"_s};
    if (vehicle && title.compare(u"DELIVERY NOTE"_s, Qt::CaseInsensitive) == 0)
        return {u"DeliveryNote"_s, u"DeliveryNotePath"_s};
    // A quote uses the same settings key as the vehicle rental agreement; only the caption
    // differs. So QUOTE with vehicle false gives Quote and RentalAgreementPath, while with vehicle
    // true it gives an empty pair.
    if (!vehicle && title.compare(u"QUOTE"_s, Qt::CaseInsensitive) == 0)
        return {u"Quote"_s, u"RentalAgreementPath"_s};
    return {};
}

} // namespace

void frmGridItem::showCustomLayoutOf(const QString& title, bool vehicle)
{
    const auto [caption, key] = customLayoutOf(title, vehicle);
    // A title without a custom layout is dropped silently, for example DELIVERY NOTE when vehicle
    // is false.
    if (!key.isEmpty())
        ShowCustomLayout(caption, gridSetting(key));
}

void frmGridItem::ShowVehicleDocument(const QString& title)
{
    const std::int16_t setting = InvoiceLayout();
    // Layouts 0 to 7 are built in and filled here from the current booking. Layout 8 goes to an
    // installed window and 9 to the paths in the settings; any other number shows nothing.
    if (setting >= 0 && setting <= 7) {
        const std::unique_ptr<report::DataReport> layout = VehicleDocumentLayout(setting);
        // The same setting picks the layout and steers the filling, so the two calls must get the
        // same number. The layout has to be filled before it is shown.
        FillBookingDocument(*layout, title, *m_currentReservation, setting);
        layout->Show();
    } else if (setting == 8) {
        if (const auto& custom = chartWindows().vehicleCustomDocument)
            custom(m_currentReservation->BookingNumber(), title);
    } else if (setting == 9) {
        showCustomLayoutOf(title, true);
    }
}

void frmGridItem::ShowRoomDocument(const QString& title)
{
    // Layout 3 takes the path from the settings; every other number goes to the room invoice
    // window, which receives the title to print.
    if (InvoiceLayout() == 3)
        showCustomLayoutOf(title, false);
    else if (const auto& room = chartWindows().roomInvoice)
        room(*m_currentReservation, title);
}

void frmGridItem::ShowStandardDocument(const QString& title)
{
    // Layout 0 shows the standard invoice whatever the title is, layout 1 uses the custom path for
    // the title, and other numbers show nothing.
    if (InvoiceLayout() == 0)
        ShowStandardInvoice();
    else if (InvoiceLayout() == 1)
        showCustomLayoutOf(title, false);
}

void frmGridItem::ShowPropertyDocument(const QString& title)
{
    // Follows the same rule as the room documents, with the property invoice window in place of
    // the room one.
    if (InvoiceLayout() == 3)
        showCustomLayoutOf(title, false);
    else if (const auto& property = chartWindows().propertyInvoice)
        property(*m_currentReservation, title);
}

void frmGridItem::ShowStandardInvoice()
{
    if (const auto& invoice = chartWindows().standardInvoice)
        invoice(*m_currentReservation);
}

// Common path of the delivery note, rental agreement and invoice commands. ChooseBookingDocument
// turns business type and document into a routine and a title, and the routine then applies the
// invoice layout setting.
void frmGridItem::runBookingDocument(BookingDocument document)
{
    // The keys reach here with no booking chosen too.
    if (m_currentReservation->BookingNumber() == 0)
        return;
    const DocumentChoice choice = ChooseBookingDocument(BusinessType(), document);
    switch (choice.Routine) {
    case DocumentRoutine::Standard: ShowStandardDocument(choice.Title); break;
    case DocumentRoutine::Room: ShowRoomDocument(choice.Title); break;
    case DocumentRoutine::Vehicle: ShowVehicleDocument(choice.Title); break;
    case DocumentRoutine::Property: ShowPropertyDocument(choice.Title); break;
    case DocumentRoutine::StandardInvoice: ShowStandardInvoice(); break;
    // None ends the command without a message.
    case DocumentRoutine::None: break;
    }
}

void frmGridItem::mnuButtonContextDocumentsDeliveryNote_Click() { runBookingDocument(BookingDocument::DeliveryNote); }

void frmGridItem::mnuButtonContextDocumentsRentalAgreement_Click()
{
    runBookingDocument(BookingDocument::RentalAgreement);
}

void frmGridItem::mnuButtonContextDocumentsInvoice_Click() { runBookingDocument(BookingDocument::Invoice); }

void frmGridItem::mnuButtonContextDocumentsGeneralReservation_Click()
{
    // Does its own check for a chosen booking, because it does not go through runBookingDocument.
    if (m_currentReservation->BookingNumber() != 0 && chartWindows().generalBookingForm)
        chartWindows().generalBookingForm(*m_currentReservation);
}

void frmGridItem::mnuButtonContextDocumentsConfirmationOfReservation_Click()
{
    if (chartWindows().confirmation)
        chartWindows().confirmation(*m_currentReservation);
}

void frmGridItem::mnuButtonContextDocumentsConsolidatedInvoice_Click()
{
    const auto& show = chartWindows().contractInvoice;
    if (!show)
        return;
    clsGroupReservation contract;
    // The contract is loaded by the number of the current group, and its invoice number decides
    // whether there is anything to show.
    contract.LoadFromId(m_currentGroup->Number());
    if (contract.InvoiceNum().isEmpty()) {
        ui::prompts().msgBox(u"Invoice not generated. Use Proforma Invoice"_s, ui::vbOKOnly | ui::vbInformation);
        return;
    }
    // Parameters may be null. Each flag below tests p first and is then false, so the designer is
    // still chosen.
    const std::shared_ptr<clsParameters>& p = Parameters();
    // The last flag is true as soon as either currency is set: an own currency with an empty
    // foreign one is enough.
    const QString designer = ConsolidatedInvoiceDesigner(InvoicePreprint(), p && p->DisplayMXDiscount(),
                                                         p && p->UseGhanaVAT(),
                                                         p && (!p->OwnCurrency().isEmpty() || !p->ForeignCurrency().isEmpty()));
    show(designer, contract.Number(), false, u"Consolidated Invoice"_s);
}

void frmGridItem::mnuButtonContextDocumentsDepartGroupStatement_Click()
{
    const auto& show = chartWindows().contractInvoice;
    if (!show)
        return;
    const std::shared_ptr<clsParameters>& p = Parameters();
    // Used twice: it helps to choose the designer and is also handed to the invoice window, where
    // the consolidated invoice passes false. No invoice number is needed for a proforma, so the
    // contract is not loaded here.
    const bool ghana = p && p->UseGhanaVAT();
    show(ProformaInvoiceDesigner(p && p->DisplayMXDiscount(), ghana), m_currentGroup->Number(), ghana,
         u"Proforma Invoice"_s);
}

void frmGridItem::mnuButtonContextDocumentsWordDocumentsDocument_Click(int index)
{
    const QString caption = Menu(u"mnuButtonContextDocumentsWordDocumentsDocument"_s).caption(index);
    // Both tests are needed, because entry 0 holds a real document once the list has rows. Only
    // the placeholder caption makes the click do nothing.
    if (index == 0 && caption == NoWordDocuments)
        return;
    const auto& make = chartWindows().wordDocument;
    if (!make)
        return;
    // Each click makes a new document, owned by this method and released on every way out.
    const std::unique_ptr<IWordDocument> document = make();
    document->setDescription(caption);
    document->setReservation(*m_currentReservation);
    // Asked after the description and booking are set and before anything is shown or printed, so
    // a failed automation ends here with its number and text.
    if (const auto error = document->ErrorRaised()) {
        ui::prompts().msgBox(u"An error occurred during Microsoft Word automation.\r\nError "_s +
                                 QString::number(error->first) + u"  "_s + error->second + u"."_s,
                             ui::vbOKOnly | ui::vbCritical, u"Automation Error"_s);
        return;
    }
    // Yes opens the document for viewing or editing; the other answer prints it directly.
    if (ui::prompts().msgBox(u"Do you want to view or edit the document before printing ?"_s,
                             ui::vbYesNo | ui::vbQuestion, u"Manual Printing"_s) == ui::vbYes)
        document->DisplayDocument();
    else
        document->PrintDocument();
}

void frmGridItem::mnuButtonContextDocumentsCustomerStatememts_Click()
{
    if (const auto& statement = chartWindows().customerStatement) {
        const QDate arrival = m_currentReservation->ArrivalDate().toQDateTime().date();
        statement(m_currentReservation->ClientCode(), arrival.month() - 1, arrival.year());
    }
}

void frmGridItem::mnuButtonContextDocumentsAccessPermit_Click()
{
    DRAccessPermit permit;
    permit.setBookingNumber(m_currentReservation->BookingNumber());
    // The report is built from the booking number set just before, and must exist before it is
    // sent to the printer.
    permit.GenerateReport();
    PrintReportOnRolePrinter(permit, 4);
}

void frmGridItem::mnuButtonContextDocumentsDepartStatement_Click()
{
    if (const auto& statement = chartWindows().departureStatement)
        statement(m_currentReservation->BookingNumber());
}

} // namespace qb
