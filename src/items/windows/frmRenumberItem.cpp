/*
 * Moves one hire item to another category and sub-category by giving it a new item code. The user
 * picks the item, then the category, which leads straight on to the sub-category. btnAccept_Click
 * checks the move, has a new code made and passes both codes to RenumberItem, which gathers the
 * window's fields into a request for RewriteItemCode and shows the outcome. The picked item lives
 * in m_item, and without it Accept does nothing. The caption of btnCancel is state as well: it
 * decides whether a click clears the selection or closes the window.
 */
#include "items/windows/frmRenumberItem.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/Pictures.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/ItemCodes.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "items/ItemCodeGenerator.h"
#include "items/ItemRenumbering.h"
#include "items/clsItem.h"
#include "items/windows/ItemCategoryPickers.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Title = u"Quellbay"_s;
constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 65280;

// Without captions the word is empty, and the messages built from it simply lack it.
QString itemWord() { return Captions() ? Captions()->ItemCaption() : QString(); }

// VB colour numbers hold red in the lowest byte, then green, then blue, the reverse of a CSS
// colour. So 255 gives #ff0000, and 65280, which is 255 shifted left by 8, gives #00ff00.
QString cssColour(std::int32_t bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF).name();
}

} // namespace

frmRenumberItem::frmRenumberItem(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRenumberItem"_s);
    setWindowIcon(MainWindowIcon());
    setWindowTitle(u"Renumber Item"_s);
    // Locked, so the codes come from the pickers and not from typing.
    auto box = [this](const char* name) {
        auto* b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setLocked(true);
        return b;
    };
    auto label = [this](const char* name, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto search = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setIcon(Picture(u"Search"_s));
        return b;
    };
    txtExistingItemCode = box("txtExistingItemCode");
    lblItemDescription = label("lblItemDescription");
    btnSearchItems = search("btnSearchItems");
    txtItemCategoryCode = box("txtItemCategoryCode");
    lblItemCategoryH = label("lblItemCategoryH");
    // This one button serves both levels: after the category it opens the sub-category picker, so
    // the sub-category row has no button of its own.
    btnSearchItemCategory = search("btnSearchItemCategory");
    txtItemSubCategoryCode = box("txtItemSubCategoryCode");
    lblItemSubCategoryH = label("lblItemSubCategoryH");
    chkChangePastelCode = new QCheckBox(u"Change Pastel Code"_s, this);
    chkChangePastelCode->setObjectName(u"chkChangePastelCode"_s);
    lblNote = label("lblNote", u"Note: Please verify\nPricing\nand Item Category manually\nafter renumbering the item."_s);
    lblNote->setStyleSheet(u"background-color: yellow;"_s);
    lblUpdate = label("lblUpdate");
    QFont bold = lblUpdate->font();
    bold.setBold(true);
    lblUpdate->setFont(bold);
    lblUpdate->setWordWrap(true);
    // Needs lblUpdate to exist, since the colour is applied as its style sheet.
    setUpdateColour(Red);
    lblUpdate->hide();
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    // SelectSubCategory enables this once a sub-category is chosen; ClearSelection takes it away
    // again.
    btnAccept->setEnabled(false);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label("lblExistingItemH", u"Existing Item"_s), 0, 0);
    grid->addWidget(txtExistingItemCode, 0, 1);
    grid->addWidget(btnSearchItems, 0, 2);
    grid->addWidget(lblItemDescription, 1, 1, 1, 2);
    grid->addWidget(label("lblItemCategory", u"New Item Category"_s), 2, 0);
    grid->addWidget(txtItemCategoryCode, 2, 1);
    grid->addWidget(btnSearchItemCategory, 2, 2);
    grid->addWidget(lblItemCategoryH, 3, 1, 1, 2);
    grid->addWidget(label("lblItemSubCategory", u"New Item Sub Category"_s), 4, 0);
    grid->addWidget(txtItemSubCategoryCode, 4, 1);
    grid->addWidget(lblItemSubCategoryH, 5, 1, 1, 2);
    grid->addWidget(chkChangePastelCode, 6, 1);
    grid->addWidget(lblNote, 0, 3, 4, 1);
    grid->addWidget(lblUpdate, 7, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 8, 0, 1, 4);
    connect(btnSearchItems, &QPushButton::clicked, this, [this] { btnSearchItems_Click(); });
    connect(btnSearchItemCategory, &QPushButton::clicked, this, [this] { btnSearchItemCategory_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

frmRenumberItem::~frmRenumberItem() = default;

// Keeps the number beside the style sheet, so that UpdateBackColour can return it without parsing
// the style.
void frmRenumberItem::setUpdateColour(std::int32_t colour)
{
    m_updateColour = colour;
    lblUpdate->setStyleSheet(u"background-color: "_s + cssColour(colour) + u";"_s);
}

// Changes the text and visibility but not the colour, which is set apart. The repaint draws the
// label at once instead of waiting for the event loop, to which a running click handler has not
// yet returned.
void frmRenumberItem::setStatus(const QString& text)
{
    lblUpdate->setText(text);
    lblUpdate->show();
    lblUpdate->repaint();
}

void frmRenumberItem::hideStatus()
{
    lblUpdate->hide();
    lblUpdate->clear();
}

// The manufacturer and plant number are kept as well because RenumberItem builds the new
// description from them.
void frmRenumberItem::LoadExistingItem(const QString& code)
{
    m_item = std::make_shared<clsItem>();
    m_item->LoadFromId(code);
    m_manufacturer = m_item->Manufacturer();
    m_plantNumber = m_item->PlantNumber();
}

void frmRenumberItem::btnSearchItems_Click()
{
    hideStatus();
    // ClearSelection may have left this as Close. With a new selection under way the button has to
    // clear again, not close the window.
    btnCancel->setText(u"Cancel"_s);
    // The old item is dropped before the picker opens, so a cancelled search leaves nothing for
    // btnAccept_Click to renumber.
    m_item.reset();
    frmSelectAgent picker(this);
    picker.ItemType = u"ListItems"_s;
    showModal(picker);
    if (picker.Code.isEmpty())
        return;
    txtExistingItemCode->setText(picker.Code);
    lblItemDescription->setText(picker.Description);
    LoadExistingItem(picker.Code);
}

void frmRenumberItem::btnSearchItemCategory_Click()
{
    if (txtExistingItemCode->text().isEmpty()) {
        ui::prompts().msgBox(u"The Existing Item Code Must be Selected."_s, ui::vbInformation, Title);
        return;
    }
    hideStatus();
    if (const auto category = PickItemCategory(this)) {
        txtItemCategoryCode->setText(category->first);
        lblItemCategoryH->setText(category->second);
    }
    // Tests the box, not the pick: with a category already shown, cancelling the category picker
    // still leads on to the sub-category picker.
    if (!txtItemCategoryCode->text().isEmpty())
        SelectSubCategory();
}

void frmRenumberItem::SelectSubCategory()
{
    const std::int32_t category = Variant(txtItemCategoryCode->text()).toInt32();
    const std::optional<QString> sub = PickItemSubCategory(this, category);
    // No value means nothing was picked, and the boxes and Accept stay as they were.
    if (!sub)
        return;
    txtItemSubCategoryCode->setText(*sub);
    lblItemSubCategoryH->setText(GetSubCategoryDescription(category, Variant(*sub).toInt32()));
    btnAccept->setEnabled(!txtItemSubCategoryCode->text().isEmpty());
}

// Returns true when no branch is waiting. Otherwise the waiting branches are written to a
// temporary report that is opened for the user, and the caller gives the refusal message.
bool frmRenumberItem::CheckBranchesInSync()
{
    const std::vector<BranchNotInSync> waiting = BranchesNotInSync();
    if (waiting.empty())
        return true;
    OpenDocument(WriteTempReport(BranchesNotInSyncPage(waiting, clock::now())));
    return false;
}

// Checks come first and work last: each refusal returns before MakeItemCode is called and keeps
// the selection, so the user can pick another target.
void frmRenumberItem::btnAccept_Click()
{
    if (!m_item)
        return;
    const std::int32_t category = Variant(txtItemCategoryCode->text()).toInt32();
    const std::int32_t subCategory = Variant(txtItemSubCategoryCode->text()).toInt32();
    const QString prefix = ItemCodePrefix(category, subCategory);
    // The last code already in the target sub-category stands for the whole of it: its item type
    // is what the moved item is compared with.
    const QString highest =
        GetLastItemCodeInSubCategory(QString::number(category), QString::number(subCategory));
    const QString code = txtExistingItemCode->text();
    auto refuse = [this](const QString& status) { setStatus(status); };
    // Equality with the first five characters of the existing code means that the item would stay
    // where it is.
    if (prefix == code.left(5)) {
        ui::prompts().msgBox(u"Moving Item to Same Category and Sub-Category Not Allowed."_s, ui::vbExclamation, Title);
        refuse(u"Same Category/Sub-Category Not Allowed."_s);
        return;
    }
    const QString targetType = GetItemType(highest);
    const QString itemType = GetItemType(code);
    // A target that has a type refuses an item of a different type. With no target type, an item
    // that has one needs the user's Yes, and an item without one passes unasked. So target A takes
    // an item of type A and refuses type B, while an empty target asks about either.
    if (!targetType.isEmpty() && targetType != itemType) {
        ui::prompts().msgBox(u"Moving Non-Serial to Another Item Type Not Allowed."_s, ui::vbExclamation, Title);
        refuse(u"Moving Non-Serial to Item Category/Sub-Category Used For Another Item Type Not Allowed."_s);
        return;
    }
    if (targetType.isEmpty() && targetType != itemType &&
        ui::prompts().msgBox(u"Item Type Not in Line With Last Item Created For "_s +
                                 u"Item Category/Sub-Category Combination."_s + u"\r\n\r\n"_s +
                                 u"Do you wish to continue ?"_s,
                             ui::vbYesNo | ui::vbQuestion, Title) != ui::vbYes) {
        refuse(u"Item Category/Sub-Category Previously Used For Another Item Type."_s);
        return;
    }
    // The order of the conditions matters: only a synchronisation master goes on to look up the
    // branches, so elsewhere no report is opened.
    if (Parameters() && Parameters()->SyncMaster() && !CheckBranchesInSync()) {
        ui::prompts().msgBox(u"Database Sync: Sync Branches Not Up To Date. All Sync Branches Must First be Accessed "_s
                             u"by a User Set as a Sync User."_s,
                             ui::vbInformation, Title);
        refuse(u"Database Sync: Sync Branches Not Up To Date."_s);
        return;
    }
    setCursor(Qt::WaitCursor);
    const NewItemCode made = MakeItemCode(category, subCategory);
    // The wait cursor has to come off on this path too, as the window stays open.
    if (!made.made()) {
        ReportItemCodeFailure(made);
        setStatus(u"Unable to create Unique Item Code. Error 88, Error Log."_s);
        unsetCursor();
        return;
    }
    // RenumberItem reads the category boxes, the sub-category label, m_manufacturer, m_plantNumber
    // and m_item, so clearing must follow it. The selection is cleared whether or not the
    // renumbering succeeded; the status line is left standing to tell the result.
    RenumberItem(code, made.code);
    ClearSelection();
    m_item.reset();
    unsetCursor();
}

void frmRenumberItem::RenumberItem(const QString& oldCode, const QString& newCode)
{
    RenumberRequest request;
    request.OldCode = oldCode;
    request.NewCode = newCode;
    request.Category = Variant(txtItemCategoryCode->text()).toInt32();
    request.SubCategory = Variant(txtItemSubCategoryCode->text()).toInt32();
    // The label must still hold the chosen sub-category's description here, since its text goes
    // into the new item description.
    request.Description = RenumberedDescription(lblItemSubCategoryH->text(), m_manufacturer, m_plantNumber);
    request.ChangePastelCode = chkChangePastelCode->isChecked();
    request.ItemType = m_item ? m_item->ItemType() : QString();
    const RenumberOutcome out = RewriteItemCode(request);
    const QString word = itemWord();
    // Link code and folder failures are reported apart from Completed, so either can appear
    // alongside the completion message.
    if (out.LinkCodeFailure)
        ReportItemCodeFailure(*out.LinkCodeFailure);
    if (out.FolderError)
        ui::prompts().msgBox(u"Error encountered while attempting to rename the Image folder for this "_s +
                                 word.toLower() + u" :"_s + u"\r\n"_s + u"Error "_s +
                                 QString::number(out.FolderError->first) + u" - "_s + out.FolderError->second,
                             ui::vbCritical, word + u" Image Folder Rename Operation Failed"_s);
    if (out.Completed) {
        ui::prompts().msgBox(word + u" code renumbering complete."_s, ui::vbInformation, Title);
        setUpdateColour(Green);
        QString text = u"Renumbering Completed. New Item Code: "_s + newCode;
        // The link code is mentioned only when both the old and the new one are filled in.
        if (!out.OldLinkCode.isEmpty() && !out.NewLinkCode.isEmpty())
            text += u" New Item Link Code: "_s + out.NewLinkCode;
        setStatus(text);
    } else {
        const QString text = u"The following error occurred while renumbering the "_s + word.toLower() + u" :"_s +
                             u"\r\n"_s + u"Error "_s + QString::number(out.ErrorNumber) + u"  -  "_s +
                             out.ErrorDescription;
        ui::prompts().msgBox(text, ui::vbOKOnly, Title);
        setStatus(text);
    }
}

void frmRenumberItem::ClearSelection()
{
    for (TextBox* b : {txtExistingItemCode, txtItemCategoryCode, txtItemSubCategoryCode})
        b->clear();
    for (QLabel* l : {lblItemDescription, lblItemCategoryH, lblItemSubCategoryH})
        l->clear();
    m_manufacturer.clear();
    m_plantNumber.clear();
    btnAccept->setEnabled(false);
    // From here the next click on the button closes the window, unless btnSearchItems_Click sets
    // Cancel again first.
    btnCancel->setText(u"Close"_s);
}

// Works in two steps. Under Cancel a click empties the window, and ClearSelection turns the
// caption to Close; the next click then closes it. After a renumbering the caption is already
// Close, so one click is enough.
void frmRenumberItem::btnCancel_Click()
{
    m_item.reset();
    if (btnCancel->text() == u"Close"_s) {
        hide();
        accept();
        return;
    }
    lblUpdate->clear();
    setUpdateColour(Red);
    lblUpdate->hide();
    ClearSelection();
}

void OpenRenumberItem(QWidget* parent)
{
    // A new window each time, so no selection carries over from an earlier opening.
    frmRenumberItem window(parent);
    showModal(window);
}

} // namespace qb
