/*
 * Builds the reminder setup dialog from a table of six like blocks, where a tick box switches a
 * reminder and a text box holds its lead time. The constructor creates the controls and also loads
 * them, copying the settings record into a plain state object and from there into the boxes. A
 * lead time is checked when its box is left and again on Accept; m_refused links the two checks so
 * that one bad text is reported once. Accept gathers a new state, writes it to the record and
 * saves it. Cancel and the close box merely hide the window, leaving the record untouched.
 */
#include "workorders/windows/frmSetupReminders.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/clsParameters.h"
#include "core/clsReminderParameter.h"
#include "core/modGeneral/Validation.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSetupReminders>() = nullptr; });

// The fixed part of a block: texts, text limit and the name pieces from which the constructor
// forms the controls' object names. EnabledBySwitch is given those object names, so a renamed
// control may be switched differently.
struct BlockDesign {
    const char* name;        // the part of the control names after "chkWarnFor", "frame" ...
    const char* box;         // the lead-time box's name
    int maxLength;
    const char* heading;     // design texts; the company's texts are set at load
    const char* priorTo;
    const char* priorToName;
};

// The rows must stand in the order of ReminderBlock, because blockAt turns a row's index straight
// into the enum value. The two UDF rows have empty texts here since the constructor fills them
// with the company's captions.
const BlockDesign kBlocks[ReminderBlockCount] = {
    {"License", "txtDaysWarningForLicense", 3, "       Notify me when License is overdue", "days prior to overdue date",
     "lblPriorToLicenseH"},
    {"Service", "txtDistanceForService", 5, "       Notify me when a vehicle's service is due ",
     "km prior to service being due", "lblPriorToService"},
    {"Inspection", "txtDaysWarningForInspection", 3, "      Notify me when a Deposit Payment is Due",
     "days prior to Deposit Payment Due", "lblPriorToInspection"},
    {"ContractEnd", "txtDaysWarningForContractEnd", 3, "       Notify me when a contract is about to end ",
     "days prior to contract end", "lblPriorToContractEndH"},
    {"UDFReminder1", "txtDaysWarningForUDFReminder1", 3, "", "", "lblPriorToUDFReminder1H"},
    {"UDFReminder2", "txtDaysWarningForUDFReminder2", 3, "", "", "lblPriorToUDFReminder2H"},
};

QString latin(const char* text) { return QString::fromLatin1(text); }

ReminderBlock blockAt(int i) { return static_cast<ReminderBlock>(i); }

// Gives an empty caption while no parameters are loaded, so the window can still be built. The
// constructor asks for index 0 and 1.
QString reminderCaption(std::int16_t index)
{
    return Parameters() ? TrimBlanks(Parameters()->ItemUDFReminderDesc(index)) : QString();
}

} // namespace

frmSetupReminders::frmSetupReminders(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSetupReminders"_s);
    setWindowTitle(u"Reminder Setup"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < ReminderBlockCount; ++i) {
        const BlockDesign& d = kBlocks[i];
        const QString name = latin(d.name);
        // The block's controls are made direct children of this frame; EnableBlock finds them by
        // that parentage, so a control nested deeper would not be switched.
        auto* frame = new QFrame(this);
        frame->setObjectName(u"frame"_s + name);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* grid = new QGridLayout(frame);
        chkWarnFor[i] = new QCheckBox(frame);
        chkWarnFor[i]->setObjectName(u"chkWarnFor"_s + name);
        lblWarnFor[i] = new QLabel(latin(d.heading), frame);
        lblWarnFor[i]->setObjectName(u"lblWarnFor"_s + name + u"H"_s);
        // The check box stands in the heading's leading blanks: one row, box first.
        auto* top = new QHBoxLayout;
        top->setSpacing(0);
        top->addWidget(chkWarnFor[i]);
        top->addWidget(lblWarnFor[i], 1);
        grid->addLayout(top, 0, 0, 1, 4);
        lblRemindMe[i] = new QLabel(u"Remind me"_s, frame);
        lblRemindMe[i]->setObjectName(u"lblRemindMe"_s + name + u"H"_s);
        txtLeadTime[i] = new TextBox(frame);
        txtLeadTime[i]->setObjectName(latin(d.box));
        txtLeadTime[i]->setMaxLength(d.maxLength);
        txtLeadTime[i]->setText(u"0"_s);
        txtLeadTime[i]->setMaximumWidth(txtLeadTime[i]->fontMetrics().horizontalAdvance(u"0"_s) * 9);
        lblPriorTo[i] = new QLabel(latin(d.priorTo), frame);
        lblPriorTo[i]->setObjectName(latin(d.priorToName));
        grid->addWidget(lblRemindMe[i], 1, 1);
        grid->addWidget(txtLeadTime[i], 1, 2);
        grid->addWidget(lblPriorTo[i], 1, 3);
        grid->setColumnMinimumWidth(0, 20);
        grid->setColumnStretch(3, 1);
        frames[i] = frame;
        layout->addWidget(frame);

        // Box and block are copied for the handlers below, which run long after the loop variable
        // is gone.
        TextBox* box = txtLeadTime[i];
        const ReminderBlock block = blockAt(i);
        box->onGotFocus = [box] { SelectAllText(*box); };
        box->onValidate = [this, block](bool& cancel) { cancel = !CheckLeadTime(block); };
        // textEdited is sent for the user's typing and not for setText, so only a real change by
        // the user lifts the remembered refusal here.
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            if (m_refused == box)
                m_refused = nullptr;
        });
        // clicked is not sent by setChecked, which is why the loading loop below calls EnableBlock
        // itself.
        connect(chkWarnFor[i], &QCheckBox::clicked, this, [this, block] { chkWarnFor_Click(block); });
    }
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnCancel = new QPushButton(u"Cancel"_s, this);
    btnCancel->setObjectName(u"btnCancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    connect(btnAccept, &QPushButton::clicked, this, &frmSetupReminders::btnAccept_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetupReminders::btnCancel_Click);

    // Loading.
    m_settings = std::make_unique<clsReminderParameter>();
    const int service = static_cast<int>(ReminderBlock::Service);
    lblPriorTo[service]->setText(u"Rental Days "_s + u"prior to service being due"_s);
    // Counts on UDFReminder2 following UDFReminder1 directly in the enum: n = 0 fills the first
    // block and n = 1 the second, from the captions with the same indexes.
    for (std::int16_t n = 0; n < 2; ++n) {
        const int i = static_cast<int>(ReminderBlock::UDFReminder1) + n;
        const QString caption = reminderCaption(n);
        lblWarnFor[i]->setText(u"       Notify me when a "_s + caption + u" is to take place "_s);
        lblPriorTo[i]->setText(u"days prior to "_s + caption);
    }
    // The contract-end block is not offered; the blocks below it close up.
    frames[static_cast<int>(ReminderBlock::ContractEnd)]->setVisible(false);
    const ReminderSettingsState state = ReminderSettingsState::FromRecord(*m_settings);
    // The hidden contract-end block is filled as well, because Accept collects all the blocks and
    // so writes its loaded values back instead of blanks.
    for (int i = 0; i < ReminderBlockCount; ++i) {
        chkWarnFor[i]->setChecked(state.Blocks[i].Ticked);
        // Must come after setChecked, since EnableBlock reads the tick from the box itself.
        EnableBlock(blockAt(i));
        txtLeadTime[i]->setText(state.Blocks[i].LeadTime);
    }
    adjustSize();
}

// Defined here, where clsReminderParameter is a complete type; the header only declares it, and
// the unique_ptr needs the full class to delete it.
frmSetupReminders::~frmSetupReminders() = default;

// Sorts the frame's direct children into kinds and lets EnabledBySwitch decide for each from its
// kind, its name and the tick. An empty answer means the control keeps its present state.
void frmSetupReminders::EnableBlock(ReminderBlock block)
{
    const int i = static_cast<int>(block);
    const bool ticked = chkWarnFor[i]->isChecked();
    for (QWidget* control : frames[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        BlockControlKind kind = BlockControlKind::Other;
        if (qobject_cast<QCheckBox*>(control))
            kind = BlockControlKind::CheckBox;
        else if (qobject_cast<QLineEdit*>(control))
            kind = BlockControlKind::TextBox;
        else if (qobject_cast<QLabel*>(control))
            kind = BlockControlKind::Label;
        if (const std::optional<bool> enabled = EnabledBySwitch(kind, control->objectName(), ticked))
            control->setEnabled(*enabled);
    }
}

void frmSetupReminders::chkWarnFor_Click(ReminderBlock block) { EnableBlock(block); }

// On success the accepted form of the text replaces what was typed, and a refusal remembered for
// this box is cleared. On failure the whole text is selected, so the next keystroke replaces it.
bool frmSetupReminders::CheckLeadTime(ReminderBlock block)
{
    TextBox* box = txtLeadTime[static_cast<int>(block)];
    if (const std::optional<QString> accepted = AcceptedLeadTime(box->text(), block)) {
        box->setText(*accepted);
        if (m_refused == box)
            m_refused = nullptr;
        return true;
    }
    box->setSelection(0, static_cast<int>(box->text().size()));
    // Remembered before the message opens, so the refusal is already on record for whatever runs
    // while the message is up.
    m_refused = box;
    ui::prompts().msgBox(u"Only numeric values can be entered into this field"_s, ui::vbExclamation | ui::vbOKOnly,
                         u"Invalid Input"_s);
    return false;
}

// Checks the blocks in order and stops at the first refused text. If the third box is bad, the
// first two values exist only in the local state and are dropped, so the record is never half
// written. Unticked blocks are checked too.
void frmSetupReminders::btnAccept_Click()
{
    ReminderSettingsState state;
    for (int i = 0; i < ReminderBlockCount; ++i) {
        TextBox* box = txtLeadTime[i];
        const ReminderBlock block = blockAt(i);
        // A box left with a refused text keeps the focus, and nothing is saved.
        if (!AcceptedLeadTime(box->text(), block)) {
            // A refusal already reported when the box was left, with no typing since, is not
            // reported again; the focus just returns to the box.
            if (m_refused != box)
                CheckLeadTime(block);
            box->setFocus(Qt::OtherFocusReason);
            return;
        }
        state.Blocks[i].Ticked = chkWarnFor[i]->isChecked();
        state.Blocks[i].LeadTime = *AcceptedLeadTime(box->text(), block);
    }
    try {
        // The record takes over the entries before Save, and a failed save leaves them in it;
        // another Accept builds the state afresh from the boxes and overwrites them.
        state.WriteTo(*m_settings);
        m_settings->Save();
    } catch (const Error& e) {
        // Nothing more is done: the window stays with what was entered, for another try.
        ui::prompts().msgBox(u"Error "_s + QString::number(e.number()) + u"  -  "_s + e.description(), ui::vbCritical);
        return;
    }
    hide();
}

void frmSetupReminders::btnCancel_Click() { hide(); }

void frmSetupReminders::Form_QueryUnload(bool& cancel, int unloadMode)
{
    if (unloadMode != 0)
        return;
    cancel = true;
    hide();
}

void frmSetupReminders::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    // A spontaneous close event comes from the window system, such as the close box, and counts as
    // mode 0; a close() called by the program counts as mode 1 and goes through to QDialog.
    Form_QueryUnload(cancel, event->spontaneous() ? 0 : 1);
    if (cancel) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The window lives only for this call, so the settings are read anew at each opening and entries
// abandoned with Cancel do not reappear.
void ShowSetupReminders()
{
    frmSetupReminders window(ProgramMainWindow());
    showModal(window);
}

} // namespace qb
