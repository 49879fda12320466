/*
 * Builds a modal options dialog for a billing run, in which framed check boxes are shown, hidden
 * and preset to suit the kind of contract. Each frame carries a design position as a property, and
 * that number only decides the stacking order when the layout is rebuilt. One of the ShowDialogFor
 * methods sets the frames up before the dialog is shown. Proceed then copies the boxes into
 * members, while Cancel, Escape and the window's close button share one path that only records the
 * cancellation. In both cases the dialog is hidden rather than destroyed, so its answers stay
 * readable afterwards.
 */
#include "contracts/windows/frmMonthEndDialog.h"

#include "contracts/windows/WindowParts.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Key of the dynamic property that holds a frame's top; setTop and makeFrame write it, FrameTop
// reads it.
constexpr const char* TopProperty = "topTwips";
// Only half of this is used, 405 twips, as the step by which the fixed and split-period setups
// shift a frame.
constexpr int FrameHeightTwips = 810;

} // namespace

frmMonthEndDialog::frmMonthEndDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMonthEndDialog"_s);
    setWindowTitle(u"Month End Options"_s);
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(MainWindowIcon());

    // Without a captions object the text is empty and the check box reads just "Continue ".
    const QString reservation = Captions() ? Captions()->ReservationCaption() : QString();
    framePrintDetailedPreImportList = makeFrame(
        "framePrintDetailedPreImportList", chkPrintDetailedPreImportList, "chkPrintDetailedPreImportList",
        u"Print Detailed Pre-Import List"_s, Label1, "Label1",
        u"Prints a more detailed version of the Pre-Import List report."_s, 315);
    frameContinueReservations = makeFrame(
        "frameContinueReservations", chkContinueReservations, "chkContinueReservations", u"Continue "_s + reservation,
        lblContinueReservationsDescription, "lblContinueReservationsDescription",
        u"All selected monthly contracts are extended to the end of the next month."_s, 1215);
    framePrintUpdatedInvoices = makeFrame(
        "framePrintUpdatedInvoices", chkPrintUpdatedInvoicesMonthly, "chkPrintUpdatedInvoicesMonthly",
        u"Print Updated Invoices"_s, lblPrintInvoicesDescription, "lblPrintInvoicesDescription",
        u"Prints a list of all the customer and supplier invoices that were updated after the month end has been "_s
        u"completed."_s,
        2115);
    framePrintPlantHourReadings = makeFrame(
        "framePrintPlantHourReadings", chkPrintHourReadings, "chkPrintHourReadings", u"Print Plant Hour Readings"_s,
        lblPrintHourReadings, "lblPrintHourReadings",
        u"Prints a list of all the Plant Readings before the month end has been completed."_s, 3015);
    // The constructor leaves the dialog in the same state as the monthly setup: this box ticked,
    // the others clear, the plant-hour frame hidden.
    chkContinueReservations->setChecked(true);
    framePrintPlantHourReadings->setHidden(true);
    // The plant-hour frame keeps its white background; the others take the window's own.
    framePrintPlantHourReadings->setAutoFillBackground(true);
    QPalette white = framePrintPlantHourReadings->palette();
    white.setColor(QPalette::Window, Qt::white);
    framePrintPlantHourReadings->setPalette(white);

    btnProceed = Named(new QPushButton(u"Proceed >>"_s, this), "btnProceed");
    btnCancel = Named(new QPushButton(u"Cancel"_s, this), "btnCancel");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    btnProceed->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    connect(btnProceed, &QPushButton::clicked, this, &frmMonthEndDialog::btnProceed_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmMonthEndDialog::btnCancel_Click);

    setTabOrder(chkPrintDetailedPreImportList, chkContinueReservations);
    setTabOrder(chkContinueReservations, chkPrintUpdatedInvoicesMonthly);
    setTabOrder(chkPrintUpdatedInvoicesMonthly, btnProceed);
    setTabOrder(btnProceed, btnCancel);
    setTabOrder(btnCancel, chkPrintHourReadings);

    arrangeFrames();
}

// Creates one option frame and hands its check box and label back through the reference
// parameters, so the caller's members are set by the call. The Qt parents own everything created
// here. The top is only stored; the frame gets its place when arrangeFrames runs.
QGroupBox* frmMonthEndDialog::makeFrame(const char* frameName, QCheckBox*& box, const char* boxName,
                                        const QString& caption, QLabel*& label, const char* labelName,
                                        const QString& text, std::int32_t top)
{
    auto* frame = Named(new QGroupBox(this), frameName);
    box = Named(new QCheckBox(caption, frame), boxName);
    label = Named(new QLabel(text, frame), labelName);
    label->setWordWrap(true);
    // 4935 twips of explanation, indented under the box as the design has it.
    label->setMinimumWidth(329);
    // A wrapped text asks no height of its own: reserve the lines it needs at that width.
    label->setMinimumHeight(label->heightForWidth(329));
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(20, 4, 10, 8);
    inner->addWidget(box);
    auto* indented = new QHBoxLayout;
    indented->setContentsMargins(18, 0, 0, 0);
    indented->addWidget(label, 1);
    inner->addLayout(indented);
    frame->setProperty(TopProperty, top);
    return frame;
}

// Moves nothing on screen: arrangeFrames has to follow for a new top to count.
void frmMonthEndDialog::setTop(QGroupBox* frame, std::int32_t twips) { frame->setProperty(TopProperty, twips); }

std::int32_t frmMonthEndDialog::FrameTop(const QGroupBox* frame) const { return frame->property(TopProperty).toInt(); }

// The frames stand one under the other in the order of their tops; hidden ones take no room.
void frmMonthEndDialog::arrangeFrames()
{
    // A widget can hold only one layout, so the old one must go before the new one is installed.
    // Deleting a layout leaves its widgets alive as children of the dialog, ready to be added
    // again. On the constructor's call there is none yet, and deleting null does nothing.
    delete layout();
    std::vector<QGroupBox*> frames = {framePrintDetailedPreImportList, frameContinueReservations,
                                      framePrintUpdatedInvoices, framePrintPlantHourReadings};
    // Frames with equal tops keep the order of the list above.
    std::stable_sort(frames.begin(), frames.end(),
                     [this](const QGroupBox* a, const QGroupBox* b) { return FrameTop(a) < FrameTop(b); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(9, 9, 9, 9);
    for (QGroupBox* frame : frames)
        outer->addWidget(frame);
    // The stretch takes up the height that hidden frames leave free, keeping the visible ones at
    // the top and the buttons at the bottom.
    outer->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnProceed);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    SetFirstSize(*this, 6210, 4335);
}

// Sets tops and ticks to fixed values, so neither earlier shifts nor the user's last choices carry
// over.
void frmMonthEndDialog::ShowDialogForMonthlyContracts()
{
    framePrintDetailedPreImportList->setHidden(false);
    frameContinueReservations->setHidden(false);
    framePrintUpdatedInvoices->setHidden(false);
    framePrintPlantHourReadings->setHidden(true);
    setTop(framePrintDetailedPreImportList, 315);
    setTop(frameContinueReservations, 1215);
    setTop(framePrintUpdatedInvoices, 2115);
    chkPrintDetailedPreImportList->setChecked(false);
    chkContinueReservations->setChecked(true);
    chkPrintUpdatedInvoicesMonthly->setChecked(false);
    arrangeFrames();
}

// Leaves only the pre-import list option visible. The shifts start from the current tops: from the
// constructor's values, 315 becomes 720 and 2115 becomes 1710. No box is changed here, so the
// hidden ones still hand their present state to Proceed.
void frmMonthEndDialog::ShowDialogForFixedContracts()
{
    framePrintDetailedPreImportList->setHidden(false);
    setTop(framePrintDetailedPreImportList, FrameTop(framePrintDetailedPreImportList) + FrameHeightTwips / 2);
    frameContinueReservations->setHidden(true);
    framePrintUpdatedInvoices->setHidden(true);
    setTop(framePrintUpdatedInvoices, FrameTop(framePrintUpdatedInvoices) - FrameHeightTwips / 2);
    framePrintPlantHourReadings->setHidden(true);
    arrangeFrames();
}

// Leaves only the updated-invoices option visible. From the constructor's tops, the continue frame
// goes to 315 + 405 = 720 and the invoices frame to 2115 - 405 = 1710.
void frmMonthEndDialog::ShowDialogForSplitPeriodContracts()
{
    framePrintDetailedPreImportList->setEnabled(false);
    framePrintDetailedPreImportList->setHidden(true);
    frameContinueReservations->setEnabled(false);
    frameContinueReservations->setHidden(true);
    setTop(frameContinueReservations, FrameTop(framePrintDetailedPreImportList) + FrameHeightTwips / 2);
    framePrintUpdatedInvoices->setHidden(false);
    setTop(framePrintUpdatedInvoices, FrameTop(framePrintUpdatedInvoices) - FrameHeightTwips / 2);
    framePrintPlantHourReadings->setHidden(true);
    // Proceed reads hidden boxes too, so the two options not offered here are cleared to come back
    // as false.
    chkPrintDetailedPreImportList->setChecked(false);
    chkContinueReservations->setChecked(false);
    chkPrintUpdatedInvoicesMonthly->setChecked(true);
    arrangeFrames();
}

// The boxes are copied before done() ends the dialog, so the caller finds the answers in place.
// The plant-hour box is not read.
void frmMonthEndDialog::btnProceed_Click()
{
    m_cancel = false;
    m_printDetailed = chkPrintDetailedPreImportList->isChecked();
    m_continue = chkContinueReservations->isChecked();
    m_printInvoices = chkPrintUpdatedInvoicesMonthly->isChecked();
    done(QDialog::Accepted);
}

void frmMonthEndDialog::btnCancel_Click()
{
    // The option members keep what an earlier Proceed stored, so this flag has to be looked at
    // before them.
    m_cancel = true;
    // The base class is named on purpose: a plain reject() would reach the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// QDialog calls this for Escape, so that key sets the cancel flag as the button does.
void frmMonthEndDialog::reject() { btnCancel_Click(); }

void frmMonthEndDialog::closeEvent(QCloseEvent* event)
{
    // The window is hidden, not unloaded, so the run can still read it.
    event->ignore();
    btnCancel_Click();
}

} // namespace qb
