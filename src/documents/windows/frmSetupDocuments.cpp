/*
 * Lets the user edit the texts, layouts, file paths and document lists used for printed documents,
 * on seven tabs. The constructor builds the controls, Form_Load fits them to the business type and
 * fills them, and Accept gathers them into one DocumentSettings, checks it and writes it.
 * Form_Load has to run before the window is shown, as ShowSetupDocuments does. The invoice layout
 * choice also steers the window: it changes the preview, the logo path and whether the Forms
 * Designer tab is present. The invoice layout, pre-print choice and work order layout keep their
 * stored values when no option is checked.
 */
#include "documents/windows/frmSetupDocuments.h"

#include "bookings/ChartSettings.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TabbedDialog.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/SignedInObjects.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "documents/windows/DocumentListGrid.h"
#include "documents/windows/SetupWidgets.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Registers a reset that clears this window type's modal hook, so a hook that was set does not
// outlive a reset of the globals.
const globals::ResetRegistrar reset([] { modalHook<frmSetupDocuments>() = nullptr; });

// The values index frameTabs and are also the tab numbers in ssTab1, so their order must match the
// name and caption arrays in the constructor.
enum Tab { Invoices, Letters, FormsDesigner, WordDocuments, DocumentsNotes, PropertyImages, WorkOrders };


// A sketch of a printed page: the header band, a logo box on the logo layouts, the lines.
QPixmap pagePreview(int picture, bool vehicle)
{
    QPixmap page(150, 200);
    page.fill(Qt::white);
    QPainter p(&page);
    p.setPen(Qt::darkGray);
    // An outline reaches one pixel past its width and height, so 149 by 199 ends exactly on the
    // last pixels of the 150 by 200 page.
    p.drawRect(0, 0, 149, 199);
    // Picture 1 is the plain page. Vehicle frames have a logo on pictures 2 to 6, others on 2 and
    // 3 only; any other number is drawn plain as well.
    const bool logo = picture > 1 && (vehicle ? picture < 7 : picture == 2 || picture == 3);
    if (logo)
        p.fillRect(10, 10, 40, 25, Qt::darkBlue);
    // The caption counts from the first logo picture, so picture 3 reads "Layout 2".
    p.drawText(QRect(55, 10, 85, 25), Qt::AlignCenter, logo ? u"Layout %1"_s.arg(picture - 1) : u"Invoice"_s);
    for (int y = 50; y < 180; y += 12)
        p.drawLine(10, y, 140, y);
    return page;
}

QPlainTextEdit* multiLine(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    // Tab moves on to the next control instead of being typed into the text.
    box->setTabChangesFocus(true);
    return box;
}

QPushButton* searchButton(QWidget* parent, const char* name)
{
    return setupwidgets::searchButton(parent, QString::fromLatin1(name));
}

// The terms and conditions take no apostrophe.
class ApostropheFilter : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key press, which happens when BlockApostrophe answers 0 for its
    // character. Keys that give no text, such as the arrows, go through to the box.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        return text.size() == 1 && BlockApostrophe(static_cast<std::int16_t>(text.at(0).unicode())) == 0;
    }
};

} // namespace

// Builds the controls and wires their clicks, but loads no stored settings into them. The business
// type is already needed here, because it decides which invoice layout options exist.
frmSetupDocuments::frmSetupDocuments(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupDocuments"_s);
    setWindowTitle(u"Documents Setup"_s);

    ssTab1 = new TabbedDialog(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    auto* pages = new QStackedWidget(this);
    const char* frameNames[] = {"frameTabInvoices", "frameTabLetters", "frameTabFd", "frameTabWord",
                                "frameTabInvoiceNotes", "frameTabPropertyImages", "frameTabWorkOrders"};
    const char* captions[] = {"Invoices", "Letters", "Forms Designer", "Word Documents", "Documents Notes",
                              "Property Images", "Work Orders"};
    // Tab and page are added in the same pass, so a tab's number is also its page's index in the
    // stack.
    for (int i = 0; i < 7; ++i) {
        ssTab1->AddTab(QString::fromLatin1(captions[i]));
        frameTabs[i] = new QWidget(pages);
        frameTabs[i]->setObjectName(QString::fromLatin1(frameNames[i]));
        pages->addWidget(frameTabs[i]);
    }
    ssTab1->setTabsPerRow(7);

    // Invoices
    {
        QWidget* f = frameTabs[Invoices];
        auto* mx = new QGroupBox(u"Matrices Line Discount"_s, f);
        chkDisplayMXDiscount = codedialog::check(mx, "chkDisplayMXDiscount",
                                                 u"Display on Invoice, Hire Contract and Hire Statement (Note on Settings Below)"_s);
        auto* note = codedialog::label(mx, "lblMXNote",
                                       u"Note - Invoice: Only Active for Pre-Print/Custom set to None.\n"
                                       u"Hire Contract: \"Use Custom Hire Contract Layout\" Unselected."_s);
        auto* mxLayout = new QVBoxLayout(mx);
        mxLayout->addWidget(chkDisplayMXDiscount);
        mxLayout->addWidget(note);
        chkDisplayTCOnInvoice = codedialog::check(f, "chkDisplayTCOnInvoice", u"Display Terms and Conditions on Invoice"_s);
        chkCustomHireContract = codedialog::check(f, "chkCustomHireContract", u"Use Custom Hire Contract Layout"_s);
        auto* pre = new QGroupBox(u"Pre-Print/Custom"_s, f);
        framePreprint = pre;
        framePreprint->setObjectName(u"framePreprint"_s);
        // The pre-print options and the layout options below sit in groups of their own, so a
        // choice in one does not clear the other.
        auto* preGroup = new QButtonGroup(this);
        auto* preLayout = new QVBoxLayout(pre);
        const char* preCaptions[] = {"None", "Layout 1 (Pre-Print)", "Layout 2 (Custom)"};
        for (int i = 0; i < 3; ++i) {
            optionPrePrint[i] = new QRadioButton(QString::fromLatin1(preCaptions[i]), pre);
            optionPrePrint[i]->setObjectName(u"optionPrePrint_"_s + QString::number(i));
            preGroup->addButton(optionPrePrint[i]);
            preLayout->addWidget(optionPrePrint[i]);
        }
        auto* preview = new QGroupBox(f);
        preview->setObjectName(u"framePreview"_s);
        imgPreview = new QLabel(preview);
        imgPreview->setObjectName(u"imgPreview"_s);
        txtBrowse = codedialog::textBox(preview, "txtBrowse");
        txtBrowse->setLocked(true);
        btnBrowse = searchButton(preview, "btnBrowse");
        lblPaperSize = codedialog::label(preview, "lblPaperSize", u"Paper Size : A4 - 210 mm x 297 mm"_s);
        auto* browse = new QHBoxLayout;
        browse->addWidget(txtBrowse, 1);
        browse->addWidget(btnBrowse);
        auto* previewLayout = new QVBoxLayout(preview);
        previewLayout->addWidget(imgPreview, 0, Qt::AlignCenter);
        previewLayout->addLayout(browse);
        previewLayout->addWidget(lblPaperSize);

        // Empty for a business type without layout options. Then layoutOptions stays empty and
        // ShowModuleLayout hides the frame.
        m_frame = LayoutFrameFor(BusinessType());
        auto* layoutBox = new QGroupBox(u"Layout"_s, f);
        frameLayout = layoutBox;
        auto* options = new QVBoxLayout(layoutBox);
        auto* layoutGroup = new QButtonGroup(this);
        if (m_frame) {
            frameLayout->setObjectName(m_frame->Frame);
            for (int i = 0; i < m_frame->Captions.size(); ++i) {
                auto* o = new QRadioButton(m_frame->Captions[i], layoutBox);
                o->setObjectName(m_frame->Options + u"_"_s + QString::number(i));
                layoutGroup->addButton(o);
                options->addWidget(o);
                layoutOptions.push_back(o);
                // The clicked signal comes from the user and not from setChecked, so code that
                // checks an option must call LayoutOption_Click itself, as ShowModuleLayout does.
                connect(o, &QRadioButton::clicked, this, [this, i] { LayoutOption_Click(static_cast<std::int16_t>(i)); });
            }
            // The option is hidden and disabled but still created, because an option's position in
            // layoutOptions is the layout number that Accept stores. Leaving it out would shift
            // the ones after it.
            if (!m_frame->PlentorChoosable) {
                layoutOptions[static_cast<std::size_t>(m_frame->Plentor)]->setEnabled(false);
                layoutOptions[static_cast<std::size_t>(m_frame->Plentor)]->setVisible(false);
            }
            options->addStretch();
        }
        auto* left = new QVBoxLayout;
        left->addWidget(mx);
        left->addWidget(chkDisplayTCOnInvoice);
        left->addWidget(chkCustomHireContract);
        left->addWidget(pre);
        left->addStretch();
        auto* row = new QHBoxLayout(f);
        row->addLayout(left, 2);
        row->addWidget(layoutBox, 1);
        row->addWidget(preview, 1);
        connect(btnBrowse, &QPushButton::clicked, this, [this] { btnBrowse_Click(); });
    }
    // Letters
    {
        QWidget* f = frameTabs[Letters];
        // Three captions on this tab start empty; ShowModuleLayout writes them with the word used
        // for a reservation.
        lblProvisionalHeader = codedialog::label(f, "lblProvisionalHeader", QString());
        txtProvisionalHeader = codedialog::textBox(f, "txtProvisionalHeader", 50);
        lblProvisional = codedialog::label(f, "lblProvisional", u"Message to be displayed on the General Booking Form"_s);
        txtProvMess = multiLine(f, "txtProvMess");
        lblConfirmationHeader = codedialog::label(f, "lblConfirmationHeader", QString());
        txtConfirmationHeader = codedialog::textBox(f, "txtConfirmationHeader", 50);
        lblConfirmed = codedialog::label(f, "lblConfirmed", QString());
        txtConfMess = multiLine(f, "txtConfMess");
        chkLetterHead = codedialog::check(f, "chkLetterHead", u"Use Own Letterhead"_s);
        auto* l = new QVBoxLayout(f);
        // The list type is spelled out because the controls have different classes, from which no
        // common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{lblProvisionalHeader, txtProvisionalHeader, lblProvisional, txtProvMess,
                                                          lblConfirmationHeader, txtConfirmationHeader, lblConfirmed, txtConfMess,
                                                          chkLetterHead})
            l->addWidget(w);
    }
    // Forms Designer
    {
        QWidget* f = frameTabs[FormsDesigner];
        fgFDDocuments = new DocumentListGrid(DocumentList::Layouts,
                                             u"fgFDDocuments txtSelectedFDDocDesc txtSelectedFDDocPath btnSearchFDDocPath "
                                             u"btnAddFDDoc btnRemoveFDDoc"_s,
                                             2625, f);
        auto* paths = new QGridLayout;
        // Each path takes two grid rows, the label above its box and button: r = 2 uses rows 4 and
        // 5. The controls come back through the reference parameters.
        const auto pathRow = [&](int r, const char* lbl, const char* caption, const char* box, const char* button,
                                 QLabel*& label, TextBox*& text, QPushButton*& btn) {
            label = codedialog::label(f, lbl, QString::fromLatin1(caption));
            text = codedialog::textBox(f, box);
            text->setLocked(true);
            btn = searchButton(f, button);
            paths->addWidget(label, r * 2, 0, 1, 2);
            paths->addWidget(text, r * 2 + 1, 0);
            paths->addWidget(btn, r * 2 + 1, 1);
            // The click comes long after pathRow has returned, so the lambda holds a copy of the
            // pointer and not the reference parameter.
            TextBox* target = text;
            connect(btn, &QPushButton::clicked, this, [this, target] { LayoutFile_Click(target); });
        };
        // A local is enough for this label: its caption is fixed and it is not hidden, whereas
        // ShowModuleLayout changes the other two.
        QLabel* lblTaxInvoice = nullptr;
        pathRow(0, "lblTaxInvoice", "Tax Invoice :", "txtTaxInvoicePath", "btnTaxInvoice", lblTaxInvoice, txtTaxInvoicePath,
                btnTaxInvoice);
        pathRow(1, "lblRentalAgreement", "Rental Agreement :", "txtRentalAgreementPath", "btnRentalAgreement",
                lblRentalAgreement, txtRentalAgreementPath, btnRentalAgreement);
        pathRow(2, "lblDeliveryNote", "Delivery Note :", "txtDeliveryNotePath", "btnDeliveryNote", lblDeliveryNote,
                txtDeliveryNotePath, btnDeliveryNote);
        // Row 6 is the first one after the three pairs and takes the spare height, which keeps the
        // paths together at the top.
        paths->setRowStretch(6, 1);
        auto* l = new QHBoxLayout(f);
        l->addWidget(fgFDDocuments, 0, Qt::AlignTop);
        l->addLayout(paths, 1);
    }
    // Word Documents
    {
        QWidget* f = frameTabs[WordDocuments];
        fgWordDocuments = new DocumentListGrid(DocumentList::Templates,
                                               u"fgWordDocuments txtSelectedWordDocDesc txtSelectedWordDocPath "
                                               u"btnSearchWordDocPath btnAddWordDoc btnRemoveWordDoc"_s,
                                               3345, f);
        auto* l = new QHBoxLayout(f);
        l->addWidget(fgWordDocuments, 0, Qt::AlignTop | Qt::AlignLeft);
    }
    // Documents Notes
    {
        QWidget* f = frameTabs[DocumentsNotes];
        auto* g = new QGridLayout(f);
        // The caption goes into row r and the box into r + 1, which is why the calls step through
        // rows 0, 2 and 4.
        const auto note = [&](int r, int c, const char* caption, const char* name) {
            g->addWidget(new QLabel(QString::fromLatin1(caption), f), r, c);
            QPlainTextEdit* box = multiLine(f, name);
            g->addWidget(box, r + 1, c);
            return box;
        };
        txtCustomInvoiceNote = note(0, 0, "Note To Be Displayed On Custom Invoice", "txtCustomInvoiceNote");
        txtProvisionalInvoiceNote = note(0, 1, "Note To Be Displayed On Provisional Invoice", "txtProvisionalInvoiceNote");
        txtCustomerInvoiceNote = note(2, 0, "Note To Be Displayed On Customer Invoice", "txtCustomerInvoiceNote");
        // The note for quotations is kept in the setting LandlordStatementNote; the caption and
        // the stored name differ.
        txtLandlordStatementNote = note(2, 1, "Note To Be Displayed On Quotations", "txtLandlordStatementNote");
        txtTermsandConditions = note(4, 0, "Terms and Conditions", "txtTermsandConditions");
        // Installing a filter does not hand over ownership, so the box is made its parent and
        // deletes it.
        txtTermsandConditions->installEventFilter(new ApostropheFilter(txtTermsandConditions));
        lblHygieneHTMLReport = codedialog::label(f, "lblHygieneHTMLReport", u"Hygiene Route Sheet (HTML) Disclaimer"_s);
        txtHygieneDisclaimer = multiLine(f, "txtHygieneDisclaimer");
        g->addWidget(lblHygieneHTMLReport, 4, 1);
        g->addWidget(txtHygieneDisclaimer, 5, 1);
        chkHygieneDriverSignature = codedialog::check(f, "chkHygieneDriverSignature", u"Add Driver Signature To Route Sheet"_s);
        g->addWidget(chkHygieneDriverSignature, 6, 1);
        auto* route = new QHBoxLayout;
        route->addWidget(new QLabel(u"Hygiene Route Sheet Custom Bottom Image Path:"_s, f));
        txtRouteSheetCustomPath = codedialog::textBox(f, "txtRouteSheetCustomPath");
        btnSearchRouteSheetCustom = searchButton(f, "btnSearchRouteSheetCustom");
        route->addWidget(txtRouteSheetCustomPath, 1);
        route->addWidget(btnSearchRouteSheetCustom);
        g->addLayout(route, 7, 0, 1, 2);
        auto* monthly = new QGroupBox(u"Monthly Consolidated Invoice Notes"_s, f);
        auto* m = new QGridLayout(monthly);
        for (int i = 0; i < 4; ++i) {
            // Two fields to a row, each taking a label column and a box column: i = 3 lands in row
            // 1 with its label in column 2 and its box in column 3.
            m->addWidget(new QLabel(u"User Defined Field "_s + QString::number(i + 1), monthly), i / 2, (i % 2) * 2);
            txtUDFMonthlyInvNote[i] = new TextBox(monthly);
            txtUDFMonthlyInvNote[i]->setObjectName(u"txtUDFMonthlyInvNote"_s + QString::number(i + 1));
            m->addWidget(txtUDFMonthlyInvNote[i], i / 2, (i % 2) * 2 + 1);
        }
        g->addWidget(monthly, 8, 0, 1, 2);
        connect(btnSearchRouteSheetCustom, &QPushButton::clicked, this, [this] { btnSearchRouteSheetCustom_Click(); });
    }
    // Property Images
    {
        QWidget* f = frameTabs[PropertyImages];
        fgItemPicsOutside = new DocumentListGrid(DocumentList::PicturesOutside,
                                                 u"fgItemPicsOutside txtSelectedItemPicOutDesc txtSelectedItemPicOutPath "
                                                 u"btnSearchItemPicOutPath btnAddItemPicOut btnRemoveItemPicOut"_s,
                                                 1665, f);
        fgItemPicsInside = new DocumentListGrid(DocumentList::PicturesInside,
                                                u"fgItemPicsInside txtSelectedItemPicInDesc txtSelectedItemPicInPath "
                                                u"btnSearchItemPicInPath btnAddItemPicIn btnRemoveItemPicIn"_s,
                                                1665, f);
        auto* l = new QVBoxLayout(f);
        l->addWidget(new QLabel(u"Property Maintenance Images Outside View :"_s, f));
        l->addWidget(fgItemPicsOutside, 0, Qt::AlignLeft);
        l->addWidget(new QLabel(u"Property Maintenance Images Inside View :"_s, f));
        l->addWidget(fgItemPicsInside, 0, Qt::AlignLeft);
        l->addStretch();
    }
    // Work Orders
    {
        QWidget* f = frameTabs[WorkOrders];
        auto* box = new QGroupBox(u"Layout"_s, f);
        auto* group = new QButtonGroup(this);
        auto* l = new QVBoxLayout(box);
        const char* woCaptions[] = {"Standard Layout", "Detailed Layout 1", "Detailed Layout 2", "Detailed Layout 3"};
        for (int i = 0; i < 4; ++i) {
            optionWorkOrder[i] = new QRadioButton(QString::fromLatin1(woCaptions[i]), box);
            optionWorkOrder[i]->setObjectName(u"optionWorkOrder_"_s + QString::number(i));
            // The user can pick just the first layout. ShowWorkOrderLayout can still check the
            // second, since a disabled button can be checked by code.
            optionWorkOrder[i]->setEnabled(i == 0);
            group->addButton(optionWorkOrder[i]);
            l->addWidget(optionWorkOrder[i]);
            connect(optionWorkOrder[i], &QRadioButton::clicked, this,
                    [this, i] { optionWorkOrder_Click(static_cast<std::int16_t>(i)); });
        }
        l->addStretch();
        imgPreviewWorkOrders = new QLabel(f);
        imgPreviewWorkOrders->setObjectName(u"imgPreviewWorkOrders"_s);
        auto* row = new QHBoxLayout(f);
        row->addWidget(box);
        row->addWidget(imgPreviewWorkOrders, 1, Qt::AlignCenter);
    }

    // Creates both buttons through its reference arguments, so it must come before they are
    // connected below.
    QHBoxLayout* buttons = setupwidgets::acceptCancel(this, btnAccept, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ssTab1);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    // Keeps the page stack in step with the tabs. The page is taken from the control's current tab
    // and not from the argument passed in.
    ssTab1->onClick = [this, pages](int) {
        pages->setCurrentIndex(ssTab1->Tab());
        ssTab1_Click();
    };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// The grids are set up before LoadDocumentSettings fills them, and the layout is applied first
// because it may hide the Forms Designer tab.
void frmSetupDocuments::Form_Load()
{
    ShowModuleLayout();
    setWindowIcon(MainWindowIcon());
    for (DocumentListGrid* list : Lists())
        list->SetUpListGrids();
    LoadDocumentSettings();
    if (!ShowsPropertyImages(BusinessType()))
        HideSetupTab(PropertyImages);
    // Done last, after tabs may have been hidden, so the window opens on the invoices. The direct
    // call to ssTab1_Click brings the pages into line with that tab.
    ssTab1->setTab(Invoices);
    ssTab1_Click();
}

void frmSetupDocuments::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

// Runs each time the window is shown, so after Form_Load on the first showing. It only sets
// visibility: the hidden hygiene controls are still filled on loading and still collected on
// Accept.
void frmSetupDocuments::Form_Activate()
{
    const bool hygiene = ShowsHygieneControls(LoadedParameters().ThisDatabaseManages());
    lblHygieneHTMLReport->setVisible(hygiene);
    txtHygieneDisclaimer->setVisible(hygiene);
    chkHygieneDriverSignature->setVisible(hygiene);
}

// Fits the window to the business type: captions first, then the stored layout and pre-print
// choice. A type without a layout frame stops halfway, leaving the rental caption, delivery note
// controls and Forms Designer tab as built.
void frmSetupDocuments::ShowModuleLayout()
{
    // Without a captions object the word is empty. With "Booking", say, the first header would
    // read "Header for General Booking Form".
    const QString word = Captions() ? Captions()->ReservationCaption() : QString();
    lblProvisionalHeader->setText(u"Header for General "_s + word + u" Form"_s);
    lblConfirmationHeader->setText(u"Header for Confirmation of "_s + word);
    lblConfirmed->setText(u"Message to be displayed on Confirmation of "_s + word);
    frameLayout->setVisible(m_frame.has_value());
    if (!m_frame)
        return;
    lblRentalAgreement->setText(RentalAgreementCaption(BusinessType()));
    const bool delivery = ShowsDeliveryNotePath(BusinessType());
    for (QWidget* w : std::initializer_list<QWidget*>{lblDeliveryNote, txtDeliveryNotePath, btnDeliveryNote})
        w->setVisible(delivery);
    // Translates the stored layout into an option position, which must lie within layoutOptions
    // because it is used as an index unchecked.
    const std::int16_t option = LayoutOptionFor(*m_frame, InvoiceLayout());
    layoutOptions[static_cast<std::size_t>(option)]->setChecked(true);
    // Checking the button sends no clicked signal, so the preview and the tabs are brought up to
    // date here.
    LayoutOption_Click(option);
    if (UsesPreprintChoice(BusinessType())) {
        // A stored value outside 0 to 2, such as -1 or 3, falls back to 0, "None", instead of
        // indexing outside the three options.
        const std::int16_t pre = InvoicePreprint() >= 0 && InvoicePreprint() < 3 ? InvoicePreprint() : std::int16_t{0};
        optionPrePrint[static_cast<std::size_t>(pre)]->setChecked(true);
    }
}

// Applies what LayoutChoiceShows answers for the option: the preview picture, the logo path
// controls, the paper size line and the Forms Designer tab. It runs for a user's click and for the
// stored layout on loading.
void frmSetupDocuments::LayoutOption_Click(std::int16_t index)
{
    if (!m_frame)
        return;
    const LayoutChoiceView v = LayoutChoiceShows(*m_frame, index);
    imgPreview->setPixmap(pagePreview(v.Picture, m_frame->VehiclePictures));
    txtBrowse->setVisible(v.LogoPath);
    btnBrowse->setVisible(v.LogoPath);
    lblPaperSize->setVisible(v.PaperSize);
    showFormsDesignerTab(v.FormsDesignerTab);
}

// Acts only on a change, since a tab already in the wanted state must not be hidden twice or widen
// the row again.
void frmSetupDocuments::showFormsDesignerTab(bool show)
{
    if (!show) {
        if (ssTab1->TabVisible(FormsDesigner))
            HideSetupTab(FormsDesigner);
        return;
    }
    if (ssTab1->TabVisible(FormsDesigner))
        return;
    ssTab1->setTabVisible(FormsDesigner, true);
    // The returning tab gets one more place in the row and is brought to the front, so choosing
    // such a layout leads straight to its file paths.
    ssTab1->setTabsPerRow(ssTab1->TabsPerRow() + 1);
    ssTab1->setTab(FormsDesigner);
}

void frmSetupDocuments::HideSetupTab(std::int16_t tab) { ssTab1->HideTab(tab); }

void frmSetupDocuments::ssTab1_Click()
{
    // The comparison leaves just the current tab's page visible and hides the other six.
    for (int i = 0; i < 7; ++i)
        frameTabs[i]->setVisible(i == ssTab1->Tab());
}

void frmSetupDocuments::optionWorkOrder_Click(std::int16_t index)
{
    // Option 0 shows the plain page and option 1 the first logo page. The two others have no
    // sketch and leave the current picture standing.
    if (index == 0 || index == 1)
        imgPreviewWorkOrders->setPixmap(pagePreview(index + 1, false));
}

// Fills the controls from one DocumentSettings and is the counterpart of collected: a setting
// added here must be added there too, or Accept would write its default. POSParameter must not be
// null, as it is dereferenced.
void frmSetupDocuments::LoadDocumentSettings()
{
    const DocumentSettings s = DocumentSettings::Read(LoadedParameters(), *POSParameter());
    txtBrowse->setText(s.InvoicePicturePath);
    txtTaxInvoicePath->setText(s.TaxInvoicePath);
    txtRentalAgreementPath->setText(s.RentalAgreementPath);
    txtDeliveryNotePath->setText(s.DeliveryNotePath);
    txtProvisionalHeader->setText(s.ProvisionalHeader);
    txtProvMess->setPlainText(s.ProvisionalMess);
    txtConfirmationHeader->setText(s.ConfirmedHeader);
    txtConfMess->setPlainText(s.ConfirmedMess);
    // Any non-zero value ticks the box, but collected gives back 1 or 0, so a stored -1 would be
    // written as 1.
    chkLetterHead->setChecked(s.UseOwnLetterHead != 0);
    txtCustomInvoiceNote->setPlainText(s.CustomInvoiceNote);
    txtProvisionalInvoiceNote->setPlainText(s.ProvisionalInvoiceNote);
    txtCustomerInvoiceNote->setPlainText(s.CustomerInvoiceNote);
    txtLandlordStatementNote->setPlainText(s.LandlordStatementNote);
    txtTermsandConditions->setPlainText(s.ContractMess);
    txtHygieneDisclaimer->setPlainText(s.HygieneRouteSheetDisclaimer);
    chkHygieneDriverSignature->setChecked(s.RouteSheetSignature);
    txtRouteSheetCustomPath->setText(s.RouteSheetCustomPath);
    for (int i = 0; i < 4; ++i)
        txtUDFMonthlyInvNote[i]->setText(s.UDFMonthlyInvNote[i]);
    chkCustomHireContract->setChecked(s.UseCustomHireContract);
    chkDisplayMXDiscount->setChecked(s.DisplayMXDiscount);
    chkDisplayTCOnInvoice->setChecked(s.DisplayTCOnInvoice);
    for (DocumentListGrid* list : Lists())
        list->LoadDocumentList();
    ShowWorkOrderLayout();
}

// Any layout other than 0 or 1 leaves the options unchecked, which collected relies on to keep
// that stored value.
void frmSetupDocuments::ShowWorkOrderLayout()
{
    const std::int16_t layout = POSParameter()->WorkOrderLayout();
    if (layout == 0 || layout == 1) {
        optionWorkOrder[static_cast<std::size_t>(layout)]->setChecked(true);
        optionWorkOrder_Click(layout);
    }
}

// Reads the controls into a fresh DocumentSettings without checking or storing anything; Accept
// does both. The invoice layout and pre-print choice are not part of it and reach Write as
// separate arguments.
DocumentSettings frmSetupDocuments::collected() const
{
    DocumentSettings s;
    s.ProvisionalHeader = txtProvisionalHeader->text();
    s.ProvisionalMess = txtProvMess->toPlainText();
    s.ConfirmedHeader = txtConfirmationHeader->text();
    s.ConfirmedMess = txtConfMess->toPlainText();
    s.UseOwnLetterHead = chkLetterHead->isChecked() ? 1 : 0;
    s.CustomInvoiceNote = txtCustomInvoiceNote->toPlainText();
    s.ProvisionalInvoiceNote = txtProvisionalInvoiceNote->toPlainText();
    s.CustomerInvoiceNote = txtCustomerInvoiceNote->toPlainText();
    s.LandlordStatementNote = txtLandlordStatementNote->toPlainText();
    s.ContractMess = txtTermsandConditions->toPlainText();
    s.HygieneRouteSheetDisclaimer = txtHygieneDisclaimer->toPlainText();
    s.RouteSheetSignature = chkHygieneDriverSignature->isChecked();
    s.RouteSheetCustomPath = txtRouteSheetCustomPath->text();
    for (int i = 0; i < 4; ++i)
        s.UDFMonthlyInvNote[i] = txtUDFMonthlyInvNote[i]->text();
    s.UseCustomHireContract = chkCustomHireContract->isChecked();
    s.DisplayMXDiscount = chkDisplayMXDiscount->isChecked();
    s.DisplayTCOnInvoice = chkDisplayTCOnInvoice->isChecked();
    // Starts from the stored layout, which a checked option then replaces. With 3 stored no option
    // is checked on loading, so 3 survives an Accept in which the user did not pick one.
    s.WorkOrderLayout = POSParameter()->WorkOrderLayout();
    for (int i = 0; i < 4; ++i)
        if (optionWorkOrder[i]->isChecked())
            s.WorkOrderLayout = static_cast<std::int16_t>(i);
    s.InvoicePicturePath = txtBrowse->text();
    s.TaxInvoicePath = txtTaxInvoicePath->text();
    s.RentalAgreementPath = txtRentalAgreementPath->text();
    s.DeliveryNotePath = txtDeliveryNotePath->text();
    return s;
}

// Empty when the business type has no layout options or none is checked; Accept then keeps the
// stored layout.
std::optional<std::int16_t> frmSetupDocuments::chosenLayout() const
{
    for (std::size_t i = 0; i < layoutOptions.size(); ++i)
        if (layoutOptions[i]->isChecked())
            return static_cast<std::int16_t>(i);
    return std::nullopt;
}

// Checks first and writes last: a duplicate in a list or a refusal from the settings ends Accept
// with the window open and nothing written by it.
void frmSetupDocuments::btnAccept_Click()
{
    // A duplicate description keeps the focus in its box; its message was shown when the focus
    // tried to leave.
    for (DocumentListGrid* list : Lists())
        if (list->HoldsDuplicate()) {
            list->txtDesc->setFocus();
            return;
        }
    const DocumentSettings s = collected();
    // An empty text means the settings are acceptable; otherwise the text is the message to show.
    if (const QString refusal = s.Refusal(); !refusal.isEmpty()) {
        ui::prompts().msgBox(refusal, ui::vbCritical, u"Quellbay"_s);
        return;
    }
    // Both start from the current values, so a choice that the business type does not offer is
    // written back unchanged.
    std::int16_t layout = InvoiceLayout();
    std::int16_t preprint = InvoicePreprint();
    if (const auto chosen = chosenLayout())
        layout = *chosen;
    if (UsesPreprintChoice(BusinessType()))
        for (int i = 0; i < 3; ++i)
            if (optionPrePrint[i]->isChecked())
                preprint = static_cast<std::int16_t>(i);
    try {
        s.Write(LoadedParameters(), *POSParameter(), layout, preprint);
        // These calls return references, and assigning sets the values in use. It happens after
        // Write, so a failed Write leaves them as they were; a failure while saving the lists
        // comes too late for that.
        InvoiceLayout() = layout;
        InvoicePreprint() = preprint;
        for (DocumentListGrid* list : Lists())
            list->SaveDocumentList();
    } catch (const Error& e) {
        // What was written before the failure stays; the window stays open to try again.
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
        return;
    }
    QDialog::accept();
}

// Nothing has to be restored for the text boxes, ticks and layout options, because their contents
// are written only by Accept.
void frmSetupDocuments::btnCancel_Click() { QDialog::reject(); }

// Shared by the logo and the route sheet picture. The chosen path goes only into the box and is
// stored with the rest on Accept.
void frmSetupDocuments::choosePicture(TextBox* box, const QString& title)
{
    ui::FileDialogRequest request;
    request.title = title;
    request.initialFolder = u"/"_s;
    request.filter = setupwidgets::PictureFilter();
    request.filterIndex = 2;
    request.flags = ui::cdlOFNHideReadOnly;
    try {
        const QString path = ui::prompts().openFile(request);
        // An empty path means that no file was chosen, and the box keeps its text.
        if (!path.isEmpty())
            box->setText(path);
    } catch (const Error&) {
        // A dialog that fails leaves the box as it was.
    }
}

void frmSetupDocuments::btnBrowse_Click() { choosePicture(txtBrowse, u"Select Logo Picture Path"_s); }

void frmSetupDocuments::btnSearchRouteSheetCustom_Click()
{
    choosePicture(txtRouteSheetCustomPath, u"Select Route Sheet Bottom Picture Path"_s);
}

// Serves the three layout paths on the Forms Designer tab; the box passed in supplies the starting
// file name and receives the choice.
void frmSetupDocuments::LayoutFile_Click(TextBox* box)
{
    ui::FileDialogRequest request;
    request.filter = u"Kestra Custom Layout (*.kes) | *.kes"_s;
    request.flags = ui::cdlOFNFileMustExist;
    request.fileName = box->text().trimmed();
    // The folder name is joined on without a separator, so AppFolder has to end with one.
    request.initialFolder = AppFolder() + u"Forms/"_s;
    const QString path = ui::prompts().openFile(request);
    if (!path.isEmpty())
        box->setText(path);
}

// The window is filled before it is shown, so the user does not see empty controls. It lives on
// the stack and is destroyed when the modal call returns.
void ShowSetupDocuments(QWidget* parent)
{
    frmSetupDocuments w(parent);
    w.Form_Load();
    showModal(w);
}

} // namespace qb
