/*
 * Asks whether to print a new return note or an earlier one, and sends the chosen note to the
 * printer. The caller sets GroupToReturnNote and PrinterName before the user accepts. The radio
 * buttons set Reprint, which decides on Accept whether a note is looked up by number and date or
 * made new; its content then fills a report that goes to the printer. Leaving by Cancel or Escape
 * sets CancelTrans, so the caller can tell that apart from an accepted choice.
 */
#include "contracts/windows/frmReturnNote.h"

#include "contracts/ReturnNote.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/drReturnNote.h"
#include "controls/ControlHelpers.h"
#include "controls/WindowSize.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Regional.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

frmReturnNote::frmReturnNote(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmReturnNote"_s);
    setWindowTitle(u"Select Print Option"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    frameSelection = new QGroupBox(this);
    frameSelection->setObjectName(u"frameSelection"_s);
    radNewReturn = new QRadioButton(u"New Return"_s, frameSelection);
    radNewReturn->setObjectName(u"radNewReturn"_s);
    radReprint = new QRadioButton(u"Reprint"_s, frameSelection);
    radReprint->setObjectName(u"radReprint"_s);
    radNewReturn->setChecked(true);
    auto* choice = new QHBoxLayout(frameSelection);
    choice->addWidget(radNewReturn);
    choice->addWidget(radReprint);

    frameReprint = new QGroupBox(u"Search Number"_s, this);
    frameReprint->setObjectName(u"frameReprint"_s);
    txtReturnNumber = textBox(frameReprint, "txtReturnNumber", 10);
    auto* numberRow = new QHBoxLayout(frameReprint);
    numberRow->addWidget(label(frameReprint, "lblSearchNumber", u"Return Number :"_s));
    numberRow->addWidget(txtReturnNumber, 1);

    frameDatePick = new QGroupBox(u"Select Date"_s, this);
    frameDatePick->setObjectName(u"frameDatePick"_s);
    dpDatePick = new QDateEdit(frameDatePick);
    dpDatePick->setObjectName(u"dpDatePick"_s);
    dpDatePick->setCalendarPopup(true);
    auto* dateRow = new QHBoxLayout(frameDatePick);
    dateRow->addWidget(label(frameDatePick, "lblDatePick", u"Select Date :"_s));
    dateRow->addWidget(dpDatePick, 1);

    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    // With a fixed size constraint the window keeps to its layout's size hint, so it grows and
    // shrinks as the two reprint boxes are shown and hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(frameSelection);
    layout->addWidget(frameReprint);
    layout->addWidget(frameDatePick);
    layout->addLayout(buttons);

    txtReturnNumber->setText(u"0"_s);
    dpDatePick->setDate(clock::today());
    frameReprint->hide();
    frameDatePick->hide();

    connect(radNewReturn, &QRadioButton::clicked, this, [this] { radNewReturn_Click(); });
    connect(radReprint, &QRadioButton::clicked, this, [this] { radReprint_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    // Keeps the box holding a whole number: text that does not parse, the empty box included,
    // turns into 0. That setText fires this handler once more, but 0 parses, so it stops there.
    // The 0 is left selected so that the next digit typed replaces it.
    connect(txtReturnNumber, &QLineEdit::textChanged, this, [this](const QString& text) {
        bool ok = false;
        text.toLongLong(&ok);
        if (!ok) {
            txtReturnNumber->setText(u"0"_s);
            SelectAllText(*txtReturnNumber);
        }
    });
    txtReturnNumber->onGotFocus = [this] { SelectAllText(*txtReturnNumber); };
    // Picking a date turns the search to the date.
    connect(dpDatePick, &QDateEdit::dateChanged, this, [this] { txtReturnNumber->setText(u"0"_s); });
    SetFirstSize(*this);
}

// Setting the button here keeps it in step with Reprint when the method is called from code.
// setChecked does not emit clicked, so the handler does not call itself.
void frmReturnNote::radNewReturn_Click()
{
    Reprint = false;
    radNewReturn->setChecked(true);
    frameReprint->hide();
    frameDatePick->hide();
}

void frmReturnNote::radReprint_Click()
{
    Reprint = true;
    radReprint->setChecked(true);
    frameReprint->show();
    frameDatePick->show();
}

// Returns early, with the window still open, when there is no contract, the number is too large,
// the lookup fails or the note has no rows, so the user can try again or cancel.
void frmReturnNote::btnAccept_Click()
{
    if (!GroupToReturnNote)
        return;
    // A number past the range of note numbers finds no note.
    const qlonglong typed = txtReturnNumber->text().toLongLong();
    // The test comes before the cast to 32 bits, which would turn 2147483648 into some other
    // number. It matters only for a reprint, as a new note ignores the box.
    if (Reprint && typed > std::numeric_limits<std::int32_t>::max()) {
        ui::prompts().msgBox(u"No Items were returned."_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    ReturnNoteContent note;
    try {
        note = Reprint ? FindReturnNote(*GroupToReturnNote, static_cast<std::int32_t>(typed),
                                        DateTime::fromDate(dpDatePick->date()))
                       : MakeNewReturnNote(*GroupToReturnNote);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (note.Rows.empty()) {
        ui::prompts().msgBox(u"No Items were returned."_s, ui::vbExclamation, u"Quellbay"_s);
        return;
    }
    // Printing has its own try because the note already exists by now: a printer error is
    // reported, yet the window still closes as accepted.
    try {
        drReturnNote report;
        report.FillNote(*GroupToReturnNote, note);
        PrintReportOnPrinter(report, PrinterName);
    } catch (const std::exception& e) {
        // The note is numbered and marked: a reprint by its number prints it again.
        reportError(e);
    }
    hide();
}

void frmReturnNote::btnCancel_Click()
{
    CancelTrans = true;
    hide();
}

// Qt sends Escape and the title bar's close button here, so both count as a cancel.
void frmReturnNote::reject() { btnCancel_Click(); }

} // namespace qb
