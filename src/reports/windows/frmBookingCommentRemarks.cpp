/*
 * Collects a day range and from/to pairs of codes and opens the matching comments and remarks as a
 * document. The constructor builds and connects the controls; Form_Load must follow before the
 * window is shown, because it sets the frame titles, the starting values and the final size. The
 * "..." buttons copy a picked code into their box. Accept packs the fields as they stand into a
 * CommentsRemarksChoice and leaves the selection to the report.
 */
#include "reports/windows/frmBookingCommentRemarks.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/NamedControls.h"
#include "controls/Twips.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/CommentsRemarksReport.h"

#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

template <class W> W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(px(left), px(top), px(width), px(height));
    return widget;
}

bool propertyManagement() { return BusinessType() == 32; }

} // namespace

// Accept, Cancel and Clear get no position here, since their row depends on whether the landlord
// frame shows; Form_Load places them.
frmBookingCommentRemarks::frmBookingCommentRemarks(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmBookingCommentRemarks"_s);
    setWindowTitle(u"Comments and Remarks"_s);
    setModal(true);
    place(make(fraDate, u"fraDate"_s, this, u"Date"_s), 120, 60, 5400, 1200);
    QLabel* l = nullptr;
    place(namedLabel(l, u"lblDateStart"_s, u"From :"_s, fraDate), 120, 345, 700, 285);
    place(make(dtpDateStart, u"dtpDateStart"_s, fraDate), 900, 300, 2200, 345);
    // l is reused for the next label, so the buddy must be set before namedLabel points l
    // elsewhere.
    l->setBuddy(dtpDateStart);
    place(namedLabel(l, u"lblDateEnd"_s, u"To :"_s, fraDate), 120, 765, 700, 285);
    place(make(dtpDateEnd, u"dtpDateEnd"_s, fraDate), 900, 720, 2200, 345);
    l->setBuddy(dtpDateEnd);
    for (QDateEdit* d : {dtpDateStart, dtpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    dtpDateEnd->installEventFilter(this);

    // Builds a frame with a From row (i = 0) and a To row (i = 1), filling the caller's members
    // through the references. Rows are 420 apart, so the To box sits at 300 + 420 = 720, and
    // object names end in the index, as in txtItem1.
    const auto rangeFrame = [&](QGroupBox*& frame, const QString& name, QLineEdit* (&boxes)[2], QPushButton* (&buttons)[2],
                                const QString& boxName, const QString& buttonName, const QString& labelName, int top) {
        place(make(frame, name, this), 120, top, 5400, 1200);
        for (int i = 0; i < 2; ++i) {
            QLabel* caption = nullptr;
            place(namedLabel(caption, labelName + (i == 0 ? u"From"_s : u"To"_s), i == 0 ? u"From :"_s : u"To :"_s, frame), 120,
                  345 + i * 420, 700, 285);
            place(make(boxes[i], boxName + QString::number(i), frame), 900, 300 + i * 420, 1800, 345);
            caption->setBuddy(boxes[i]);
            buttons[i] = place(controls::plainButton(frame, buttonName + QString::number(i), u"..."_s), 2760, 300 + i * 420, 400, 345);
        }
    };
    rangeFrame(fraItem, u"fraItem"_s, txtItem, cmdItem, u"txtItem"_s, u"cmdItem"_s, u"lblItem"_s, 1320);
    rangeFrame(fraCustomer, u"fraCustomer"_s, txtCustomer, cmdCustomer, u"txtCustomer"_s, u"cmdCustomer"_s, u"lblCustomer"_s, 2580);
    rangeFrame(fraLandlord, u"fraLandlord"_s, txtLandlord, cmdLandlord, u"txtLandlord"_s, u"cmdLandlord"_s, u"lblLandlord"_s, 3840);
    fraLandlord->setTitle(u"Landlord"_s);
    for (int i = 0; i < 2; ++i) {
        connect(cmdItem[i], &QPushButton::clicked, this, [this, i] { cmdItem_Click(i); });
        connect(cmdCustomer[i], &QPushButton::clicked, this, [this, i] { cmdCustomer_Click(i); });
        connect(cmdLandlord[i], &QPushButton::clicked, this, [this, i] { cmdLandlord_Click(i); });
    }
    cmdAccept = controls::plainButton(this, u"cmdAccept"_s, u"Accept"_s);
    cmdCancel = controls::plainButton(this, u"cmdCancel"_s, u"Cancel"_s);
    cmdClear = controls::plainButton(this, u"cmdClear"_s, u"Clear all fields"_s);
    cmdAccept->setDefault(true);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
}

void frmBookingCommentRemarks::Form_Load()
{
    setWindowIcon(MainWindowIcon());
    if (const clsCaptions* c = Captions().get()) {
        fraCustomer->setTitle(c->CustomerCaption());
        fraItem->setTitle(c->ItemCaption());
    }
    cmdClear_Click();
    const bool landlords = propertyManagement();
    fraLandlord->setVisible(landlords);
    fraLandlord->setEnabled(landlords);
    // The buttons start 120 below the last visible frame: 3840 + 1200 + 120 = 5160 with landlords,
    // 2580 + 1200 + 120 = 3900 without. The window height becomes 5700 or 4440.
    const int top = landlords ? 5160 : 3900;
    place(cmdClear, 120, top, 1800, 375);
    place(cmdAccept, 3000, top, 1215, 375);
    place(cmdCancel, 4305, top, 1215, 375);
    setFixedSize(px(5640), px(top + 540));
}

bool frmBookingCommentRemarks::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed here and still goes on to the base class.
    if (watched == dtpDateEnd && event->type() == QEvent::FocusOut)
        dtpDateEnd_Validate();
    return QDialog::eventFilter(watched, event);
}

// Raises an end date that lies before the start: From 10 March and To 5 March gives To 10 March.
// Equal dates stay, as one day is a valid range.
void frmBookingCommentRemarks::dtpDateEnd_Validate()
{
    if (dtpDateEnd->date() < dtpDateStart->date())
        dtpDateEnd->setDate(dtpDateStart->date());
}

void frmBookingCommentRemarks::cmdItem_Click(int index)
{
    frmSelectAgent picker(this);
    picker.ItemType = u"ListItems"_s;
    showModal(picker);
    // An empty Code means nothing was picked, so the box keeps its text. Index 0 is the From box
    // and 1 the To box.
    if (!picker.Code.isEmpty())
        txtItem[index]->setText(picker.Code);
}

void frmBookingCommentRemarks::cmdCustomer_Click(int index)
{
    // With no target set the button does nothing. The browser is a local object read straight
    // after the call, so the target must not return before the user has finished with it.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.EnableIsInactive = BusinessType() == 4;
    show(browser);
    if (!browser.Number.isEmpty())
        txtCustomer[index]->setText(browser.Number);
}

void frmBookingCommentRemarks::cmdLandlord_Click(int index)
{
    frmSuppliersKestra list(this);
    list.Search = true;
    ShowSupplierList(list);
    if (!list.Number.isEmpty())
        txtLandlord[index]->setText(list.Number);
}

// Form_Load also uses this for the starting state. The landlord boxes are left alone outside
// property management, where their frame is hidden and disabled.
void frmBookingCommentRemarks::cmdClear_Click()
{
    dtpDateStart->setDate(clock::today());
    dtpDateEnd->setDate(clock::today());
    for (int i = 0; i < 2; ++i) {
        txtItem[i]->clear();
        txtCustomer[i]->clear();
        if (propertyManagement())
            txtLandlord[i]->clear();
    }
}

void frmBookingCommentRemarks::cmdAccept_Click()
{
    CommentsRemarksChoice choice;
    choice.Start = DateTime::fromDate(dtpDateStart->date());
    choice.End = DateTime::fromDate(dtpDateEnd->date());
    choice.Items = {txtItem[0]->text(), txtItem[1]->text()};
    choice.Customers = {txtCustomer[0]->text(), txtCustomer[1]->text()};
    choice.Landlords = {txtLandlord[0]->text(), txtLandlord[1]->text()};
    // Override cursors stack, so this one needs one matching restore on the normal path and one on
    // the failing path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    cmdAccept->setEnabled(false);
    try {
        OpenDocument(WriteTempReport(CommentsRemarksReport(choice)));
    } catch (const std::exception& e) {
        // An Error supplies a number and a description for the message; another exception has just
        // its what() text. Cursor and button are restored first because the message box waits for
        // the user.
        const auto* error = dynamic_cast<const Error*>(&e);
        QApplication::restoreOverrideCursor();
        cmdAccept->setEnabled(true);
        ui::prompts().msgBox(error ? u"Error "_s + QString::number(error->number()) + u"  -  "_s + error->description()
                                   : QString::fromLocal8Bit(e.what()),
                             ui::vbCritical);
        return;
    }
    QApplication::restoreOverrideCursor();
    cmdAccept->setEnabled(true);
}

void frmBookingCommentRemarks::cmdCancel_Click() { reject(); }

} // namespace qb
