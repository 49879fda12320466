/*
 * Asks for the instruction text of one row in a run and gives it back to the caller. Ask does the
 * whole round: it builds a dialog, sets the two counts, calls Form_Load to show them, names the
 * row, shows the window modally and turns the outcome into a text or nullopt. The button handlers
 * leave their result in Instructions and CancelTrans, which are read after the window closes.
 */
#include "hygiene/windows/frmHygieneInstructions.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "platform/system/Globals.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const globals::ResetRegistrar reset([] { modalHook<frmHygieneInstructions>() = nullptr; });
}

frmHygieneInstructions::frmHygieneInstructions(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmHygieneInstructions"_s);
    setWindowTitle(u"Hygiene Instructions"_s);
    setWindowIcon(MainWindowIcon());

    auto* frameInstruction = new QGroupBox(this);
    frameInstruction->setObjectName(u"frameInstruction"_s);
    lblInstructionsH = codedialog::label(frameInstruction, "lblInstructionsH", u"Hygiene Service Instructions"_s);
    QFont heading = lblInstructionsH->font();
    heading.setBold(true);
    lblInstructionsH->setFont(heading);
    lblItemDescription = codedialog::label(frameInstruction, "lblItemDescription", QString());
    lblItemDescription->setWordWrap(true);
    // Filler text; Form_Load replaces it with the real counts.
    lblCount = codedialog::label(frameInstruction, "lblCount", u"1 of 10"_s);
    lblCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblInstructions = codedialog::label(frameInstruction, "lblInstructions", u"Instructions / Notes"_s);
    txtInstructions = new QPlainTextEdit(frameInstruction);
    txtInstructions->setObjectName(u"txtInstructions"_s);
    txtInstructions->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of putting a tab character into the text.
    txtInstructions->setTabChangesFocus(true);
    btnAccept = codedialog::button(this, "btnAccept", u"Accept"_s);
    btnCancelTrans = codedialog::button(this, "btnCancelTrans", u"Cancel"_s);
    // Neither button takes Enter: it starts a new line in the text.
    for (QPushButton* b : {btnAccept, btnCancelTrans}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(lblInstructionsH, 1);
    top->addWidget(lblCount);
    auto* frame = new QVBoxLayout(frameInstruction);
    frame->addLayout(top);
    frame->addWidget(lblItemDescription);
    frame->addWidget(lblInstructions);
    frame->addWidget(txtInstructions, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancelTrans);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frameInstruction, 1);
    layout->addLayout(buttons);
    // Tab goes from the text to Cancel first and then to Accept, the reverse of their order on
    // screen.
    setTabOrder(txtInstructions, btnCancelTrans);
    setTabOrder(btnCancelTrans, btnAccept);

    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancelTrans, &QPushButton::clicked, this, [this] { btnCancelTrans_Click(); });
    txtInstructions->setFocus();
    SetFirstSize(*this);
}

// Each call uses a new dialog, so the text box starts empty and nothing typed for the row before
// shows up. An accepted empty text comes back as an empty string, which differs from the nullopt
// of a cancel.
std::optional<QString> frmHygieneInstructions::Ask(QWidget* parent, std::int16_t position, std::int16_t total,
                                                   const QString& itemLine)
{
    frmHygieneInstructions dialog(parent);
    dialog.InstructionCount = position;
    dialog.InstructionTotal = total;
    // The counts have to be set before this call, because the position text is composed once:
    // position 2 of total 5 shows "2 of 5".
    dialog.Form_Load();
    dialog.lblItemDescription->setText(itemLine);
    showModal(dialog);
    if (dialog.CancelTrans)
        return std::nullopt;
    return dialog.Instructions;
}

void frmHygieneInstructions::Form_Load()
{
    lblCount->setText(QString::number(InstructionCount) + u" of "_s + QString::number(InstructionTotal));
    // Clears the result of an earlier showing, so a window loaded again does not report an old
    // cancel. The text box is left as it is.
    CancelTrans = false;
    txtInstructions->setFocus();
}

void frmHygieneInstructions::btnAccept_Click()
{
    // The text is copied before the window closes, since callers read Instructions and not the
    // box. It is taken as typed, without trimming.
    Instructions = txtInstructions->toPlainText();
    QDialog::accept();
}

void frmHygieneInstructions::btnCancelTrans_Click()
{
    // Set before closing, because Ask decides by this flag and not by the dialog's result code.
    // Instructions is left unchanged.
    CancelTrans = true;
    // The base version is named on purpose: a plain reject() would call the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// Escape and the close box reach a dialog through reject(), so they set CancelTrans just as the
// Cancel button does.
void frmHygieneInstructions::reject() { btnCancelTrans_Click(); }

} // namespace qb
