/*
 * Shows a frameless progress window and runs the sync steps for the linked package, one after
 * another, on the GUI thread. RunUpdatingWindow places the window and shows it modally; the first
 * paint queues Form_Activate, which walks the list from Steps and then applies the weekly
 * open-item rule. The customer and supplier steps work over one shared failure list, shown at the
 * end if it holds anything. An Error thrown by a step is kept in m_failure, so it is reported only
 * after the window has gone.
 */
#include "accounting/windows/frmUpdating.h"

#include "accounting/CodeListSync.h"
#include "accounting/clsCustomerPastel.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "controls/ModalHook.h"
#include "controls/Twips.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "statements/CustomerSupplierSync.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

frmUpdating::frmUpdating(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmUpdating"_s);
    setWindowTitle(u"Quellbay"_s);
    setModal(true);
    // No title bar: the user can neither move nor close it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    QFont status(u"MS Sans Serif"_s);
    status.setPointSizeF(8.25);
    status.setBold(true);
    QFont upload(u"MS Sans Serif"_s);
    upload.setPointSizeF(9.75);
    upload.setBold(true);
    // Wide enough for the longest caption in the font this machine puts in its place.
    const QFontMetrics metrics(status);
    // The minimum is the design width less 120 twips a side; a wider caption stretches it, with
    // one average character to spare.
    int captionWidth = px(InnerWidth - 240);
    for (const char* caption : {"Updating Customer Categories 3 of 15", "Updating Customer Open Item 15 of 15",
                                "Updating Invoive Categories 2 of 15", "Updating Default Open Item 14 of 15"})
        captionWidth = std::max(captionWidth, metrics.horizontalAdvance(QString::fromLatin1(caption)) +
                                                  metrics.averageCharWidth());
    setFixedSize(captionWidth + px(240), px(InnerHeight));

    // Created before the labels, so it lies beneath them in Qt's stacking order.
    auto* shape = new QFrame(this);
    shape->setObjectName(u"Shape1"_s);
    shape->setFrameShape(QFrame::Box);
    shape->setGeometry(0, 0, width(), height());

    lblUpload = new QLabel(u"Updating Pastel...."_s, this);
    lblUpload->setObjectName(u"lblUpload"_s);
    lblUpload->setFont(upload);
    lblUpload->setGeometry(px(120), px(60), captionWidth, px(330));

    lblStatus = new QLabel(this);
    lblStatus->setObjectName(u"lblStatus"_s);
    lblStatus->setFont(status);
    lblStatus->setGeometry(px(120), px(450), captionWidth, px(330));
}

void frmUpdating::Form_Load()
{
    lblUpload->setText(XeroInterface() ? u"Updating Xero..."_s
                                       : EvolutionInterface() ? u"Updating Evolution..."_s : u"Updating Pastel..."_s);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Centred, then raised by 1700 twips. On a low screen this goes negative: with height 200, a
    // window of 60 and a raise of 113 pixels it is 100 - 30 - 113 = -43, which the move below
    // holds at 0, the screen's top edge.
    const int top = area.height() / 2 - height() / 2 - px(1700);
    move(area.left() + area.width() / 2 - width() / 2, area.top() + std::max(0, top));
}

void frmUpdating::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The run begins once the window is on the screen, as its activation comes.
    if (m_started)
        return;
    // Set before the run is queued, because the repaints during the steps come back here and would
    // queue it again.
    m_started = true;
    // A zero timer lets this paint finish first; the steps block, and must not run inside a paint
    // event.
    QTimer::singleShot(0, this, [this] {
        try {
            Form_Activate();
        } catch (const Error& e) {
            // Kept rather than passed on, since an exception must not travel through Qt's event
            // loop.
            m_failure = e;
        }
        // Reached after a failure too, and with the same result, so the caller has to look at
        // Failure() to tell the two apart.
        done(Accepted);
    });
}

void frmUpdating::closeEvent(QCloseEvent* event)
{
    // Together with the empty reject(), this keeps Alt+F4 and Escape from ending a run halfway.
    event->ignore();
}

std::vector<UpdatingStep> frmUpdating::Steps()
{
    // Wraps a member function as a step. Each step gets a fresh sync object over the same
    // m_failures, and holds this window's pointer, so the list must not outlive the window.
    const auto sync = [this](void (CustomerSupplierSync::*step)()) {
        return [this, step] {
            CustomerSupplierSync s(m_failures);
            (s.*step)();
        };
    };
    if (XeroInterface())
        return {{u"Updating Tax Details 1 of 5"_s, CodeListSync::UpdateTaxDetails},
                {u"Creating Customers 2 of 5"_s, sync(&CustomerSupplierSync::CopyCustomers)},
                {u"Updating Customers 3 of 5"_s, sync(&CustomerSupplierSync::UpdateCustomers)},
                {u"Creating Suppliers 4 of 5"_s, sync(&CustomerSupplierSync::CopySupplier)},
                {u"Updating Suppliers 5 of 5"_s, sync(&CustomerSupplierSync::UpdateSuppliers)}};
    const bool evo = EvolutionInterface();
    const bool partner = UsePastelInterface() && !evo;
    // The step stays in the list and shows its caption even when it does nothing, which keeps the
    // numbering unbroken.
    const auto onlyPartner = [partner](void (*step)()) { return [partner, step] { if (partner) step(); }; };
    std::vector<UpdatingStep> steps{
        {u"Updating Agents 1 of 15"_s, CodeListSync::UpdateAgents},
        {u"Updating Invoive Categories 2 of 15"_s, onlyPartner(CodeListSync::UpdateInventoryCategories)},
        {u"Updating Customer Categories 3 of 15"_s, CodeListSync::UpdateCustomerCategories},
        {u"Updating Account Parameters 4 of 15"_s, onlyPartner(CodeListSync::UpdateAccountParameters)},
        {u"Updating Tax Details 5 of 15"_s, CodeListSync::UpdateTaxDetails},
        {u"Creating Customers 6 of 15"_s, sync(&CustomerSupplierSync::CopyCustomers)},
        {u"Updating Customers 7 of 15"_s, sync(&CustomerSupplierSync::UpdateCustomers)},
        {u"Creating Suppliers 8 of 15"_s, sync(&CustomerSupplierSync::CopySupplier)},
        {u"Updating Suppliers 9 of 15"_s, sync(&CustomerSupplierSync::UpdateSuppliers)},
        {u"Updating CB Entry Types 10 of 15"_s, CodeListSync::UpdateCashbookEntryTypes},
        {u"Updating Cost Codes 11 of 15"_s, CodeListSync::UpdateCostCodes},
        {u"Updating Foreign Currency 12 of 15"_s, CodeListSync::UpdateForeignCurrency},
        {evo ? u"Updating Warehouses 13 of 15"_s : u"Updating Multi-Stores 13 of 15"_s, CodeListSync::UpdateStores}};
    // Evolution ends at thirteen steps. The others get this fourteenth, and the fifteenth caption
    // comes from ApplyWeeklyOpenItemRule when it refreshes.
    if (!evo)
        steps.push_back({u"Updating Default Open Item 14 of 15"_s, CodeListSync::UpdateDefaultOpenItem});
    return steps;
}

void frmUpdating::showStep(const QString& caption)
{
    m_shown << caption;
    lblStatus->setText(caption);
    // Draws at once; a plain update would wait for the event loop, which the coming step blocks.
    lblStatus->repaint();
}

void frmUpdating::ApplyWeeklyOpenItemRule()
{
    if (!GetDefaultOpenItem())
        return;
    // The first Thursday sign-in refreshes and sets the flag, a second one that day returns early,
    // and a sign-in on Friday clears the flag for the next week.
    if (clock::today().dayOfWeek() == Qt::Thursday) {
        if (GetUpdateOpenItem())
            return;
        showStep(u"Updating Customer Open Item 15 of 15"_s);
        clsCustomerPastel::UpdateCustomerOpenItem();
        // Written after the refresh, so a refresh that throws leaves the flag clear and the next
        // sign-in that day tries again.
        ExecuteCompanySql(u"UPDATE OpenItemSchedule SET UpdateOpenItem = True WHERE OIId = 1"_s);
    } else if (GetUpdateOpenItem()) {
        ExecuteCompanySql(u"UPDATE OpenItemSchedule SET UpdateOpenItem = False WHERE OIId = 1"_s);
    }
}

void frmUpdating::Form_Activate()
{
    // The window goes whatever happens, so a failing step never leaves it over the program.
    struct HideAtEnd {
        QWidget* w;
        ~HideAtEnd() { w->hide(); }
    } hide{this};
    if (TPInterfaceType() != 1)
        return;
    m_failures.ClearFailures();
    m_shown.clear();
    for (const UpdatingStep& step : Steps()) {
        showStep(step.caption);
        step.run();
    }
    if (!EvolutionInterface() && !XeroInterface())
        ApplyWeeklyOpenItemRule();
    // The list opens while the progress window is still up, as hiding waits for the end of this
    // scope.
    if (m_failures.FailureCount() > 0)
        m_failures.ShowFailureList(u"Failure List"_s);
}

void RunUpdatingWindow()
{
    frmUpdating window(MainWindow());
    window.Form_Load();
    showModal(window);
    // A failing step ends the run, not the sign-in: the user is told and the start goes on.
    if (const std::optional<Error>& e = window.Failure())
        ui::prompts().msgBox(u"Error "_s + QString::number(e->number()) + u" - "_s + e->description(),
                             ui::vbCritical | ui::vbOKOnly, QString());
}

} // namespace qb
