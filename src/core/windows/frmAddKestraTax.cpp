#include "core/windows/frmAddKestraTax.h"

#include "controls/WindowSize.h"
#include "core/CodeDialogRules.h"
#include "core/clsCaptions.h"
#include "core/clsKestraTax.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "core/windows/frmMDIMain.h"
#include "platform/types/Variant.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

constexpr std::int32_t EquipmentHire = 2;

void critical(const QString& text) { ui::prompts().msgBox(text, ui::vbCritical, u"Quellbay"_s); }

} // namespace

frmAddKestraTax::frmAddKestraTax(QWidget* parent) : QDialog(parent), m_record(std::make_shared<clsKestraTax>())
{
    setObjectName(u"frmAddKestraTax"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtTaxCode = textBox(this, "txtTaxCode", 6);
    txtTaxDescription = textBox(this, "txtTaxDescription", 40);
    txtTaxPercentage = textBox(this, "txtTaxPercentage");
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    // Enter presses neither button.
    btnAccept->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    btnAccept->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblTaxCode", u"Tax Code :"_s), 0, 0);
    grid->addWidget(txtTaxCode, 0, 1);
    grid->addWidget(label(this, "lblTaxDescription", u"Tax Description :"_s), 1, 0);
    grid->addWidget(txtTaxDescription, 1, 1);
    grid->addWidget(label(this, "lblTaxPercentage", u"Tax Percentage :"_s), 2, 0);
    grid->addWidget(txtTaxPercentage, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    setTabOrder(txtTaxCode, txtTaxDescription);
    setTabOrder(txtTaxDescription, txtTaxPercentage);
    setTabOrder(txtTaxPercentage, btnAccept);
    setTabOrder(btnAccept, btnCancel);

    txtTaxCode->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    for (TextBox* box : {txtTaxCode, txtTaxDescription, txtTaxPercentage})
        box->onGotFocus = [box] { SelectAllText(*box); };
    connect(txtTaxCode, &QLineEdit::textChanged, this, [this] { txtTaxCode_Change(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    sizeForBusinessType();
}

void frmAddKestraTax::sizeForBusinessType()
{
    if (BusinessType() == EquipmentHire)
        SetFirstSize(*this, 7100, 3540);
    else
        SetFirstSize(*this, 4800, 3405);
}

void frmAddKestraTax::FillControls()
{
    if (!m_record)
        return;
    txtTaxCode->setText(QString::number(m_record->TaxCode()));
    txtTaxDescription->setText(m_record->TaxDescription());
    // In the workstation's number format, the form Accept reads the box back in.
    txtTaxPercentage->setText(Variant(m_record->TaxPercentage()).toString());
}

std::shared_ptr<clsKestraTax> frmAddKestraTax::AddNew()
{
    m_record = std::make_shared<clsKestraTax>();
    m_edited.reset();
    FillControls();
    setWindowTitle(u"Add Kestra Tax"_s);
    txtTaxCode->setLocked(false);
    txtTaxCode->setFocusPolicy(Qt::StrongFocus);
    Present();
    return m_record;
}

std::shared_ptr<clsKestraTax> frmAddKestraTax::EditKestraTax(std::shared_ptr<clsKestraTax> record)
{
    // The dialog works on a copy, so that Cancel leaves the caller's record as it was.
    m_edited = std::move(record);
    m_record = std::make_shared<clsKestraTax>(*m_edited);
    FillControls();
    setWindowTitle(u"Edit Kestra Tax"_s);
    txtTaxCode->setLocked(true);
    txtTaxCode->setFocusPolicy(Qt::ClickFocus);
    Present();
    if (!m_record)
        return nullptr;
    *m_edited = *m_record;
    return m_edited;
}

void frmAddKestraTax::Present()
{
    m_firstActivation = true;
    showModal(*this);
}

void frmAddKestraTax::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_firstActivation) {
        m_firstActivation = false;
        (txtTaxCode->Locked() ? txtTaxDescription : txtTaxCode)->setFocus();
    }
}

QString frmAddKestraTax::TaxCode() const { return m_record ? QString::number(m_record->TaxCode()) : QString(); }

void frmAddKestraTax::setTaxCode(const QString& code)
{
    if (!m_record)
        m_record = std::make_shared<clsKestraTax>();
    try {
        m_record->setTaxCode(Variant(code).toInt16());
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    FillControls();
}

void frmAddKestraTax::txtTaxCode_Change()
{
    if (const std::optional<QString> refusal = TaxCodeTypingRefusal(txtTaxCode->text())) {
        critical(*refusal);
        txtTaxCode->setFocus();
        return;
    }
    btnAccept->setEnabled(true);
}

void frmAddKestraTax::btnAccept_Click()
{
    if (!m_record)
        return;
    const std::variant<std::int16_t, QString> accepted = AcceptedTaxCode(txtTaxCode->text());
    if (const QString* refusal = std::get_if<QString>(&accepted)) {
        critical(*refusal);
        txtTaxCode->setFocus();
        return;
    }
    const std::int16_t code = std::get<std::int16_t>(accepted);
    const bool add = !txtTaxCode->Locked();
    const auto taken = [code] { return clsKestraTax::TaxCodeExist(QString::number(code)); };
    try {
        if (add && taken()) {
            ui::prompts().msgBox(u"A Tax code with the specified code already exists."_s, ui::vbCritical);
            txtTaxCode->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    const Variant percentage(txtTaxPercentage->text());
    if (txtTaxPercentage->text().trimmed().isEmpty() || !percentage.isNumeric()) {
        critical(u"Numerical value required!"_s);
        txtTaxPercentage->setFocus();
        return;
    }

    const clsKestraTax before = *m_record;
    QString error;
    bool saved = false;
    bool stillFree = true;
    try {
        stillFree = SaveIfKeyFree(add, taken, [&] {
            m_record->setTaxDescription(txtTaxDescription->text());
            m_record->setTaxPercentage(percentage.toCurrency());
            saved = m_record->Save(code, &error);
            if (!saved)
                throw std::runtime_error(error.toStdString());
        });
    } catch (const std::exception& e) {
        *m_record = before;
        reportError(e);
        return;
    }
    if (!stillFree) {
        ui::prompts().msgBox(u"A Tax code with the specified code already exists."_s, ui::vbCritical);
        txtTaxCode->setFocus();
        return;
    }
    hide();
}

void frmAddKestraTax::btnCancel_Click()
{
    m_record.reset();
    hide();
}

void frmAddKestraTax::reject() { btnCancel_Click(); }

void frmAddKestraTax::closeEvent(QCloseEvent* event)
{
    // The close box cancels; the list window keeps the dialog loaded for its next use.
    event->ignore();
    btnCancel_Click();
}

} // namespace qb
