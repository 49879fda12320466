/*
 * Builds and runs the window that edits the e-mail settings for quotations, plus a small upload
 * notice. Form_Load must run before the window is shown: it creates the record that
 * btnAccept_Click later fills from the controls and stores. The caller gets that record through
 * EmailSettingsObject, which stays null unless the start is confirmed. Two flags, m_loading and
 * m_reselecting, keep the layout box's handler quiet while code moves the selection.
 */
#include "documents/windows/frmSetupEmailQuote.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/WindowSize.h"
#include "core/clsINIFiler.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "documents/windows/SetupWidgets.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSetupEmailQuote>() = nullptr; });

// Opens the INI file anew on each call, so a path changed while the window is open is noticed.
QString taxInvoiceLayout()
{
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    return ini.ReadValue(u"ItemGrid"_s, u"TaxInvoicePath"_s);
}

// A case-sensitive substring match, so a printer name with other text around the word counts too.
bool hasPdfPrinter()
{
    const QStringList printers = InstalledPrinterNames();
    return std::any_of(printers.begin(), printers.end(), [](const QString& p) { return p.contains(u"Bullzip"_s); });
}

} // namespace

frmSetupEmailQuote::frmSetupEmailQuote(QWidget* parent) : EmailSettingsDialog(u"Boxstead"_s, parent)
{
    setObjectName(u"frmSetupEmailQuote"_s);

    auto* header = new QFrame(this);
    header->setFrameShape(QFrame::StyledPanel);
    lblCust = codedialog::label(header, "lblCust", u"Customer:"_s);
    lblEmail = codedialog::label(header, "lblEmail", u"Email:"_s);
    for (QLabel* l : {lblCust, lblEmail}) {
        QFont bold = l->font();
        bold.setBold(true);
        l->setFont(bold);
    }
    auto* head = new QHBoxLayout(header);
    head->addWidget(lblCust);
    head->addStretch();
    head->addWidget(lblEmail);

    auto* tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    tabs->addTab(page, u"Global Settings"_s);
    buildShared(page);
    cboInvLayout = codedialog::dropDown(frameMessage, "cboInvLayout", {u"Plain Layout"_s});
    cboInvLayout->setCurrentIndex(-1);
    messageGrid->addWidget(codedialog::label(frameMessage, "lblInvLayout", u"Invoice Layout:"_s), 4, 0);
    messageGrid->addWidget(cboInvLayout, 4, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(frameMessage);
    left->addLayout(exportRows(page));
    left->addStretch();
    auto* columns = new QHBoxLayout(page);
    columns->addLayout(left, 1);
    columns->addWidget(frameAttach, 1);

    QHBoxLayout* buttons = setupwidgets::acceptCancel(this, btnAccept, btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    // Connected only after the box was filled and set to -1, so building the window does not run
    // the handler.
    connect(cboInvLayout, &QComboBox::currentIndexChanged, this, [this] { cboInvLayout_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

void frmSetupEmailQuote::CustEmail(const QString& email) { lblEmail->setText(u"Email: "_s + email); }

void frmSetupEmailQuote::Cust(const QString& customer) { lblCust->setText(u"Customer: "_s + customer); }

// Drops any earlier result first, so a cancelled window leaves EmailSettingsObject null. m_loading
// spans the filling of the controls, since changing the box can emit currentIndexChanged.
void frmSetupEmailQuote::Form_Load()
{
    m_loading = true;
    SendMail = false;
    EmailSettingsObject.reset();
    m_settings = std::make_shared<clsEmailGlobalSettingsQ>();
    m_settings->LoadSettings();
    setWindowIcon(MainWindowIcon());
    if (hasPdfPrinter() && !taxInvoiceLayout().isEmpty()) {
        cboInvLayout->addItem(u"Forms Designer"_s);
        cboInvLayout->setCurrentIndex(-1);
    }
    showShared(*m_settings);
    chkGenerateReport->setChecked(m_settings->GenerateReport);
    m_loading = false;
}

// Index 0 is the plain layout, 1 the entry Form_Load may add, -1 no choice. That entry is added
// only when a layout path is set, so the message appears if the path was emptied after loading.
void frmSetupEmailQuote::cboInvLayout_Click()
{
    if (m_loading || m_reselecting || cboInvLayout->currentIndex() != 1 || !taxInvoiceLayout().isEmpty())
        return;
    ui::prompts().msgBox(u"Forms Designer cannot be used because no Layout File has been selected. Please select a valid "
                         u"Plentor invoice layout file under Setup -> Documents"_s,
                         ui::vbExclamation, m_title);
    // setCurrentIndex emits its signal before returning, which enters this handler again; the flag
    // makes that inner call return at once.
    m_reselecting = true;
    cboInvLayout->setCurrentIndex(0);
    m_reselecting = false;
}

// SaveSettings runs before confirmStart, so the settings are kept even when the start is declined.
// On confirmation EmailSettingsObject shares the very record held in m_settings.
void frmSetupEmailQuote::btnAccept_Click()
{
    clsEmailGlobalSettingsQ& s = *m_settings;
    if (!collectShared(s))
        return;
    s.GenerateReport = chkGenerateReport->isChecked();
    s.SaveSettings();
    if (confirmStart())
        EmailSettingsObject = m_settings;
}

frmEmailLoading::frmEmailLoading(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmEmailLoading"_s);
    setWindowTitle(u"Email Load"_s);
    auto* shape = new QFrame(this);
    shape->setFrameShape(QFrame::Box);
    lblStatus = codedialog::label(shape, "lblStatus", QString());
    lblUpload = codedialog::label(shape, "lblUpload", u"Uploading Booking...."_s);
    auto* inner = new QVBoxLayout(shape);
    inner->addWidget(lblStatus);
    inner->addWidget(lblUpload, 0, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shape);
}

void frmEmailLoading::Form_Load()
{
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centred, then raised by 1500 / 15 = 100 pixels: on a 1920 x 1080 screen at 0,0 a 300 x
        // 80 window goes to 810,400. The size must be final by now, hence adjustSize above.
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2 - 1500 / 15);
    }
    show();
}

} // namespace qb
