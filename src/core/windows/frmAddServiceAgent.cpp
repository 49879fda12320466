#include "core/windows/frmAddServiceAgent.h"

#include "controls/WindowSize.h"
#include "core/CodeDialogRules.h"
#include "hygiene/clsServiceAgent.h"
#include "core/modGeneral/Validation.h"
#include "core/windows/CodeDialogWidgets.h"
#include "controls/ControlHelpers.h"
#include "core/windows/frmMDIMain.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

frmAddServiceAgent::frmAddServiceAgent(std::shared_ptr<clsServiceAgent> record, QWidget* parent)
    : QDialog(parent), ServiceAgent(std::move(record))
{
    setObjectName(u"frmAddServiceAgent"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtAgentCode = textBox(this, "txtAgentCode", 6);
    chkActive = check(this, "chkActive", u"Active"_s);
    txtAgentName = textBox(this, "txtAgentName", 200);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    grid->addWidget(txtAgentCode, 0, 1);
    grid->addWidget(chkActive, 0, 2);
    grid->addWidget(label(this, "lblName", u"Name"_s), 1, 0);
    grid->addWidget(txtAgentName, 1, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 3);
    setTabOrder(txtAgentCode, chkActive);
    setTabOrder(chkActive, txtAgentName);
    setTabOrder(txtAgentName, btnAccept);
    setTabOrder(btnAccept, btnCancel);

    txtAgentCode->onKeyPress = [](std::int16_t& key) { key = CodeKeyFilter(key); };
    txtAgentName->onKeyPress = [](std::int16_t& key) { key = BlockApostrophe(key); };
    txtAgentCode->onGotFocus = [this] { SelectAllText(*txtAgentCode); };
    txtAgentName->onGotFocus = [this] { SelectAllText(*txtAgentName); };
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    m_add = ServiceAgent->IsNew();
    setWindowTitle(m_add ? u"Add Service Agent"_s : u"Edit Service Agent"_s);
    if (!m_add)
        ServiceAgent->BeginEdit();
    txtAgentCode->setEnabled(m_add);
    txtAgentCode->setText(ServiceAgent->AgentCode());
    txtAgentName->setText(ServiceAgent->AgentName());
    chkActive->setChecked(ServiceAgent->IsActive());
    SetFirstSize(*this);
}

void frmAddServiceAgent::btnAccept_Click()
{
    const QString code = txtAgentCode->text();
    const QString name = txtAgentName->text();
    std::optional<EntryRefusal> refusal;
    try {
        refusal = CheckCodeEntry({u"Code is required in field."_s, u"Name is a required field."_s}, code, name, m_add,
                                 &clsServiceAgent::AgentCodeExists);
        if (!refusal) {
            if (auto tooLong = ColumnTooSmall(code, 6))
                refusal = EntryRefusal{EntryField::Code, *tooLong};
            else if (auto longName = ColumnTooSmall(name, 200))
                refusal = EntryRefusal{EntryField::Second, *longName};
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (refusal) {
        ui::prompts().msgBox(refusal->message, ui::vbExclamation, u"Quellbay"_s);
        (refusal->field == EntryField::Code ? txtAgentCode : txtAgentName)->setFocus();
        return;
    }

    if (!saveCodeRecord(*ServiceAgent, m_add, [&] { return clsServiceAgent::AgentCodeExists(code); },
                        [&] {
                            ServiceAgent->setAgentCode(code);
                            ServiceAgent->setAgentName(name);
                            ServiceAgent->setIsActive(chkActive->isChecked());
                            ServiceAgent->Save();
                        },
                        txtAgentCode))
        return;
    accept();
}

void frmAddServiceAgent::btnCancel_Click()
{
    if (!m_add)
        ServiceAgent->CancelEdit();
    QDialog::reject();
}

void frmAddServiceAgent::reject() { btnCancel_Click(); }

} // namespace qb
