/*
 * Edits the captions of the user-defined fields on five tabs, one for each group. The constructor
 * builds all the boxes, SetCaptions words the tabs and labels and hides what the business type
 * doesn't use, and LoadCaptions then fills the boxes from the company parameters. Every change of
 * text runs UpdateAcceptButton, which allows Accept only while the required boxes hold something.
 * SaveCaptions writes the boxes back, those on hidden tabs included, so loading has to fill them
 * too.
 */
#include "core/windows/frmSetupUDF.h"

#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// These values index the tabs and the frames array, and the name and caption tables in the
// constructor follow the same order. A change here has to be made in all of them.
enum Tab { CustomerTab, InventoryTab, RatesTab, RemindersTab, SupplierTab };

const globals::ResetRegistrar reset([] { modalHook<frmSetupUDF>() = nullptr; });

QString number(int n) { return QString::number(n); }

bool blank(const TextBox* box) { return box->text().trimmed().isEmpty(); }

// Throws instead of handing back a null pointer, so that loading and saving can use the parameters
// without testing them.
clsParameters& parameters()
{
    if (!Parameters())
        throw std::logic_error("the company parameters are not loaded");
    return *Parameters();
}

} // namespace

frmSetupUDF::frmSetupUDF(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupUDF"_s);
    setWindowTitle(u"User Defined Fields Setup"_s);
    setModal(true);

    ssTab1 = new QTabWidget(this);
    ssTab1->setObjectName(u"ssTab1"_s);
    // Every tab's caption whole: the window opens wide enough for the row of tabs.
    ssTab1->setUsesScrollButtons(false);
    ssTab1->setElideMode(Qt::ElideNone);
    const char* frameNames[] = {"frameCustomer", "frameInventory", "frameRates", "frameReminders", "frameSupplier"};
    const QString tabCaptions[] = {u"Customer"_s, u"Inventory"_s, u"Rates"_s, u"Reminders"_s, u"Supplier"_s};
    for (int tab = 0; tab < 5; ++tab) {
        auto* page = new QWidget;
        auto* pageLayout = new QVBoxLayout(page);
        frames[tab] = new QFrame(page);
        frames[tab]->setObjectName(QString::fromLatin1(frameNames[tab]));
        pageLayout->addWidget(frames[tab]);
        pageLayout->addStretch();
        // A layout made with the frame as its parent installs itself there, which is how the group
        // lambda below finds it again through layout().
        new QGridLayout(frames[tab]);
        ssTab1->addTab(page, tabCaptions[tab]);
    }

    // Builds one label and one box per field in a tab's grid. The arrays are passed as auto
    // because the reminders have two elements and the other groups five; a group's two arrays must
    // be equally long, as the loop runs over the boxes only.
    const auto group = [this](int tab, const char* boxName, const char* labelName, auto& boxes, auto& labels,
                              bool trimmed) {
        auto* grid = static_cast<QGridLayout*>(frames[tab]->layout());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            labels[i] = new QLabel(frames[tab]);
            labels[i]->setObjectName(QString::fromLatin1(labelName) + u"("_s + number(int(i)) + u")"_s);
            boxes[i] = new TextBox(frames[tab]);
            boxes[i]->setObjectName(QString::fromLatin1(boxName) + u"("_s + number(int(i)) + u")"_s);
            boxes[i]->setMaxLength(50);
            grid->addWidget(labels[i], int(i), 0);
            grid->addWidget(boxes[i], int(i), 1);
            TextBox* box = boxes[i];
            connect(box, &QLineEdit::textChanged, this, &frmSetupUDF::UpdateAcceptButton);
            // These boxes select their whole text on focus and lose outer spaces when they are
            // left. The validation never refuses the text, since its bool argument is not touched.
            // The reminder boxes get neither.
            if (trimmed) {
                box->onGotFocus = [box] { SelectAllText(*box); };
                box->onValidate = [box](bool&) { box->setText(box->text().trimmed()); };
            }
        }
    };
    group(CustomerTab, "txtUDF", "lblCustomerUDF", txtUDF, lblCustomerUDF, true);
    group(InventoryTab, "txtItemUDF", "lblItemUDF", txtItemUDF, lblItemUDF, true);
    group(RatesTab, "txtRatesUDF", "lblRatesUDF", txtRatesUDF, lblRatesUDF, true);
    group(RemindersTab, "txtReminderItem", "lblReminderItemUDF", txtReminderItem, lblReminderItemUDF, false);
    group(SupplierTab, "txtSupplierUDF", "lblSupplierUDF", txtSupplierUDF, lblSupplierUDF, true);

    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ssTab1);
    layout->addLayout(buttons);

    // Connected after the pages are added, because adding the first tab already changes the
    // current index and would call the handler during the build.
    connect(ssTab1, &QTabWidget::currentChanged, this, &frmSetupUDF::ssTab1_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmSetupUDF::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetupUDF::btnCancel_Click);

    // Loading.
    SetCaptions();
    ssTab1->setCurrentIndex(CustomerTab);
    for (QFrame* frame : frames)
        frame->setFrameShape(QFrame::NoFrame);
    LoadCaptions();
    SetFirstSize(*this);
}

// Puts the company's own words on tabs and labels and hides what the business type has no use for.
// It needs the tabs, labels and boxes built, and it runs before LoadCaptions, which asks whether
// the Reminders tab is visible.
void frmSetupUDF::SetCaptions()
{
    // Stands in while no captions are loaded, so the code below needs no second path.
    const clsCaptions empty;
    const clsCaptions& words = Captions() ? *Captions() : empty;
    ssTab1->setTabText(CustomerTab, words.CustomerCaptionPlural());
    ssTab1->setTabText(InventoryTab, words.ItemCaptionPlural());
    ssTab1->setTabText(RatesTab, words.RateCaptionPlural());
    ssTab1->setTabText(SupplierTab, words.SupplierCaptionPlural());
    for (int n = 1; n <= 5; ++n) {
        // Fields are numbered from 1 on screen and from 0 in the arrays: field 3 is element 2.
        const std::size_t i = std::size_t(n - 1);
        lblCustomerUDF[i]->setText(words.CustomerCaption() + u" User Defined Field "_s + number(n));
        lblItemUDF[i]->setText(words.ItemCaption() + u" User Defined Field "_s + number(n));
        lblRatesUDF[i]->setText(words.RateCaption() + u" User Defined Field "_s + number(n));
        lblSupplierUDF[i]->setText(words.SupplierCaption() + u" User Defined Field "_s + number(n));
    }
    lblReminderItemUDF[0]->setText(words.ItemCaption() + u" Reminder Field 1"_s);
    lblReminderItemUDF[1]->setText(words.ItemCaption() + u" Reminder Field 2"_s);

    switch (BusinessType()) {
    case business::SelfStorage:
        // Self storage shows one reminder field. The hidden second box still counts in
        // UpdateAcceptButton, so LoadCaptions gives it a text as well.
        lblReminderItemUDF[1]->setVisible(false);
        txtReminderItem[1]->setVisible(false);
        break;
    case business::EquipmentHire:
    case business::VehicleHire:
    case business::PropertyManagement:
        break;
    case business::ContractManagement:
        HideTab(RemindersTab);
        HideTab(SupplierTab);
        break;
    default:
        HideTab(RemindersTab);
        break;
    }
}

// A hidden tab keeps its index, so the Tab values stay valid for the tabs after it. Removing the
// tab would shift them.
void frmSetupUDF::HideTab(int index)
{
    if (ssTab1->isTabVisible(index))
        ssTab1->setTabVisible(index, false);
}

void frmSetupUDF::LoadCaptions()
{
    clsParameters& p = parameters();
    p.Refresh();
    const bool storage = BusinessType() == business::SelfStorage;
    for (std::int16_t i = 0; i < 5; ++i)
        txtUDF[std::size_t(i)]->setText(p.UDFDesc(i));
    if (storage) {
        // For self storage the second customer field is the ID number. An empty caption or the
        // standard User Defined Field 2 is replaced, another stored caption is kept, and the box
        // is locked in either case.
        if (txtUDF[1]->text() == u"User Defined Field 2"_s || txtUDF[1]->text().isEmpty())
            txtUDF[1]->setText(u"ID Number"_s);
        txtUDF[1]->setEnabled(false);
    }
    for (std::int16_t i = 0; i < 5; ++i) {
        txtItemUDF[std::size_t(i)]->setText(p.ItemUDFDesc(i));
        txtRatesUDF[std::size_t(i)]->setText(p.RatesUDFDesc(i));
    }
    for (std::int16_t i = 0; i < 2; ++i) {
        TextBox* box = txtReminderItem[std::size_t(i)];
        if (!storage) {
            box->setText(p.ItemUDFReminderDesc(i));
            continue;
        }
        // Replaces the label SetCaptions made with the item word in front.
        lblReminderItemUDF[0]->setText(u"Reminder Field 1"_s);
        if (box->text().isEmpty() && i == 0)
            box->setText(u"Notice Period"_s);
        else if (box->text().isEmpty() && i == 1)
            box->setText(u"Reminder Field 2"_s);
        else
            box->setText(p.ItemUDFReminderDesc(i));
    }
    for (std::int16_t i = 0; i < 5; ++i) {
        const QString stored = p.SupplierUDFDesc(i);
        // An empty supplier caption is shown as its numbered standard text, such as User Defined
        // Field 1 for element 0. This also keeps Accept available where the Supplier tab is hidden
        // and nobody could fill the box.
        txtSupplierUDF[std::size_t(i)]->setText(stored.isEmpty() ? u"User Defined Field "_s + number(i + 1) : stored);
    }
    // Setting a text equal to the one already there sends no change signal, so the button's state
    // is worked out once more here.
    UpdateAcceptButton();
}

void frmSetupUDF::UpdateAcceptButton()
{
    // The text signals are connected before the button is made, so a change can come in without
    // one.
    if (!btnAccept)
        return;
    bool filled = true;
    // These four groups count even when their tab is hidden. Spaces alone count as empty.
    for (std::size_t i = 0; i < 5; ++i)
        filled = filled && !blank(txtUDF[i]) && !blank(txtItemUDF[i]) && !blank(txtRatesUDF[i]) &&
                 !blank(txtSupplierUDF[i]);
    // The reminder boxes are required only where the user can reach their tab.
    if (ssTab1->isTabVisible(RemindersTab))
        filled = filled && !blank(txtReminderItem[0]) && !blank(txtReminderItem[1]);
    btnAccept->setEnabled(filled);
}

void frmSetupUDF::ssTab1_Click()
{
    // Hides all five frames and then shows the one on the current tab. The index is -1 when there
    // is no current tab, and nothing is shown then.
    for (QFrame* frame : frames)
        frame->setVisible(false);
    const int current = ssTab1->currentIndex();
    if (current >= 0 && current < 5)
        frames[std::size_t(current)]->setVisible(true);
}

void frmSetupUDF::SaveCaptions()
{
    clsParameters& p = parameters();
    // The parameters are refreshed before the captions are set, so the new texts are laid over the
    // refreshed values and Save comes last.
    p.Refresh();
    for (std::int16_t i = 0; i < 5; ++i) {
        p.setUDFDesc(i, txtUDF[std::size_t(i)]->text());
        p.setItemUDFDesc(i, txtItemUDF[std::size_t(i)]->text());
        p.setRatesUDFDesc(i, txtRatesUDF[std::size_t(i)]->text());
        p.setSupplierUDFDesc(i, txtSupplierUDF[std::size_t(i)]->text());
    }
    for (std::int16_t i = 0; i < 2; ++i)
        p.setItemUDFReminderDesc(i, txtReminderItem[std::size_t(i)]->text());
    p.Save();
}

void frmSetupUDF::btnAccept_Click()
{
    // A disabled button sends no click, so this stops a direct call while a caption is blank.
    if (!btnAccept->isEnabled())
        return;
    try {
        SaveCaptions();
    } catch (const Error& e) {
        // The row could not be written: nothing is stored and the window stays for another try.
        ui::prompts().msgBox(e.description(), ui::vbCritical, u"Quellbay"_s);
        return;
    }
    // Hiding a modal QDialog ends its event loop, so control goes back to the caller without
    // accept() or reject().
    hide();
}

void frmSetupUDF::btnCancel_Click() { hide(); }

void frmSetupUDF::closeEvent(QCloseEvent* event)
{
    // The close box hides the window as Cancel does; the caller unloads it.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    // A close() called by the program is not spontaneous and takes the dialog's normal way.
    QDialog::closeEvent(event);
}

void ShowSetupUDF()
{
    frmSetupUDF window;
    showModal(window);
}

} // namespace qb
