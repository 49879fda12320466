/*
 * Asks for a period and an item range and hands them to ScreenDumpSheet, which does the export.
 * The two ends of each range are tied together: editing one end runs a change handler that passes
 * both values to a shared rule function and writes back the other end if the rule changed it.
 * Dates are written back with signals blocked, while item codes are written back with signals on
 * and rely on the comparison to stop. The window closes after Accept, whatever the outcome of the
 * export.
 */
#include "reports/windows/frmExcelScreenDump.h"

#include "controls/NamedControls.h"
#include "controls/Pictures.h"
#include "controls/frmSelectAgent.h"
#include "core/clsCaptions.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "reports/ScreenDumpSheet.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

// The wait cursor for as long as the export runs, put back however it ends.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // Qt stacks override cursors, so this removes the one set by the constructor. Copying is
    // deleted below because a copy would restore a second time without having set anything.
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// Takes the period to start with from the caller and needs no separate load step: captions, icons,
// default codes and connections are all set here.
frmExcelScreenDump::frmExcelScreenDump(const QDate& chartStart, const QDate& chartEnd, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"frmExcelScreenDump"_s);
    setWindowTitle(u"Screen Dump To Excel"_s);

    make(frameDate, u"frameDate"_s, this, u"Specify Date"_s);
    auto* dates = new QGridLayout(frameDate);
    make(dpDateStart, u"dpDateStart"_s, frameDate);
    make(dpDateEnd, u"dpDateEnd"_s, frameDate);
    for (QDateEdit* d : {dpDateStart, dpDateEnd}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(regional().shortDateFormat);
    }
    dates->addWidget(namedLabel(lblDateStart, u"lblDateStart"_s, u"Start Date"_s, frameDate), 0, 0);
    dates->addWidget(dpDateStart, 0, 1);
    dates->addWidget(namedLabel(lblEndDate, u"lblEndDate"_s, u"End Date"_s, frameDate), 1, 0);
    dates->addWidget(dpDateEnd, 1, 1);
    lblDateStart->setBuddy(dpDateStart);
    lblEndDate->setBuddy(dpDateEnd);

    // Without a captions object the frame reads just "Select ".
    const QString item = Captions() ? Captions()->ItemCaption() : QString();
    make(frameItemSelect, u"frameItemSelect"_s, this, u"Select "_s + item);
    auto* items = new QGridLayout(frameItemSelect);
    // The range starts wide, from A to ZZZZZZZZ, so the user need only narrow it. The texts are
    // set before the handlers are connected and trigger no adjustment.
    make(txtItemStart, u"txtItemStart"_s, frameItemSelect, u"A"_s);
    make(txtItemEnd, u"txtItemEnd"_s, frameItemSelect, u"ZZZZZZZZ"_s);
    make(btnItemStart, u"btnItemStart"_s, frameItemSelect);
    make(btnItemEnd, u"btnItemEnd"_s, frameItemSelect);
    for (QToolButton* b : {btnItemStart, btnItemEnd}) {
        b->setIcon(Picture(u"Search"_s));
        b->setToolTip(u"Search"_s);
    }
    items->addWidget(namedLabel(lblItemStart, u"lblItemStart"_s, u"Start"_s, frameItemSelect), 0, 0);
    items->addWidget(txtItemStart, 0, 1);
    items->addWidget(btnItemStart, 0, 2);
    items->addWidget(namedLabel(lblItemEnd, u"lblItemEnd"_s, u"End"_s, frameItemSelect), 1, 0);
    items->addWidget(txtItemEnd, 1, 1);
    items->addWidget(btnItemEnd, 1, 2);
    lblItemStart->setBuddy(txtItemStart);
    lblItemEnd->setBuddy(txtItemEnd);

    make(btnAccept, u"btnAccept"_s, this, u"Accept"_s);
    make(btnCancel, u"btnCancel"_s, this, u"Cancel"_s);
    btnAccept->setDefault(true);
    // In a dialog, a push button with auto-default becomes the default when it has the focus;
    // switching it off here keeps Enter from pressing Cancel that way.
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frameDate);
    all->addWidget(frameItemSelect);
    all->addLayout(buttons);

    {
        // The opening dates go in before the change handlers are connected further down, so the
        // two dates from the caller are not adjusted to each other.
        const QSignalBlocker a(dpDateStart);
        const QSignalBlocker b(dpDateEnd);
        dpDateStart->setDate(chartStart);
        dpDateEnd->setDate(chartEnd);
    }
    connect(dpDateStart, &QDateEdit::dateChanged, this, [this] { dpDateStart_Change(); });
    connect(dpDateEnd, &QDateEdit::dateChanged, this, [this] { dpDateEnd_Change(); });
    connect(txtItemStart, &QLineEdit::textChanged, this, [this] { txtItemStart_Change(); });
    connect(txtItemEnd, &QLineEdit::textChanged, this, [this] { txtItemEnd_Change(); });
    connect(btnItemStart, &QToolButton::clicked, this, [this] { btnItemStart_Click(); });
    connect(btnItemEnd, &QToolButton::clicked, this, [this] { btnItemEnd_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
}

// Runs the export on the values now in the controls and reports a failure in a message box.
void frmExcelScreenDump::btnAccept_Click()
{
    try {
        // Declared inside the try block so that unwinding destroys it before a catch block starts;
        // the message box then appears with the normal cursor.
        const WaitCursor wait;
        ScreenDumpSheet::ExportToExcel(dpDateStart->date(), dpDateEnd->date(), txtItemStart->text(),
                                       txtItemEnd->text());
    } catch (const Error& e) {
        ui::prompts().msgBox(u"Could not complete export to Microsoft Excel. "_s + QString::number(e.number()) +
                                 u" - "_s + e.description(),
                             ui::vbCritical);
    } catch (const std::exception& e) {
        // A standard exception carries no error number, so 0 stands in its place and the message
        // keeps the same form as the one above.
        ui::prompts().msgBox(u"Could not complete export to Microsoft Excel. 0 - "_s + QString::fromUtf8(e.what()),
                             ui::vbCritical);
    }
    // Both catch blocks fall through to here, so the dialog also ends as accepted after a failed
    // export.
    accept();
}

void frmExcelScreenDump::btnCancel_Click() { reject(); }

// Shared by both search buttons. An empty code leaves the box as it was. Setting a new one fires
// textChanged, so the other end of the range is checked just as if the code had been typed.
void frmExcelScreenDump::pick(QLineEdit* box)
{
    const QString code = PickAgentCode(this, u"Item"_s);
    if (!code.isEmpty())
        box->setText(code);
}

void frmExcelScreenDump::btnItemStart_Click() { pick(txtItemStart); }

void frmExcelScreenDump::btnItemEnd_Click() { pick(txtItemEnd); }

void frmExcelScreenDump::txtItemStart_Change()
{
    // The rule function takes the other end by reference and may change it, so it works on a copy
    // that is compared with the box afterwards.
    QString end = txtItemEnd->text();
    ScreenDumpItemStartChanged(txtItemStart->text(), end);
    // Setting the text runs txtItemEnd_Change, which in turn may adjust the start. Writing only a
    // differing value ends this exchange once both boxes agree with the rules.
    if (end != txtItemEnd->text())
        txtItemEnd->setText(end);
}

void frmExcelScreenDump::txtItemEnd_Change()
{
    QString start = txtItemStart->text();
    ScreenDumpItemEndChanged(start, txtItemEnd->text());
    if (start != txtItemStart->text())
        txtItemStart->setText(start);
}

void frmExcelScreenDump::dpDateStart_Change()
{
    QDate end = dpDateEnd->date();
    ScreenDumpStartChanged(dpDateStart->date(), end);
    if (end != dpDateEnd->date()) {
        // Blocked so that moving the end date does not run dpDateEnd_Change, which could move the
        // start date the user has just chosen.
        const QSignalBlocker b(dpDateEnd);
        dpDateEnd->setDate(end);
    }
}

// The mirror image of dpDateStart_Change: here the end date is the user's choice and the start
// date is the one that may move.
void frmExcelScreenDump::dpDateEnd_Change()
{
    QDate start = dpDateStart->date();
    ScreenDumpEndChanged(start, dpDateEnd->date());
    if (start != dpDateStart->date()) {
        const QSignalBlocker b(dpDateStart);
        dpDateStart->setDate(start);
    }
}

} // namespace qb
