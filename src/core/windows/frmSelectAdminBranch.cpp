#include "core/windows/frmSelectAdminBranch.h"

#include "controls/WindowSize.h"
#include "core/SignInChoices.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "controls/ModalHook.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/ui/widgets/VbColour.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const globals::ResetRegistrar reset([] { modalHook<frmSelectAdminBranch>() = nullptr; });

} // namespace

frmSelectAdminBranch::frmSelectAdminBranch(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmSelectAdminBranch"_s);
    setWindowTitle(u"Select Administrator Branch"_s);
    setModal(true);
    if (const frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());

    cboBranches = new QComboBox(this);
    cboBranches->setObjectName(u"cboBranches"_s);
    cboBranches->setEditable(false);
    cboBranches->setMinimumWidth(240);
    shapeBranch = new QFrame(this);
    shapeBranch->setObjectName(u"shapeBranch"_s);
    shapeBranch->setFixedSize(24, 24);
    shapeBranch->setFrameShape(QFrame::Box);
    shapeBranch->setAutoFillBackground(true);
    btnAccept = new QPushButton(u"Accept"_s, this);
    btnAccept->setObjectName(u"btnAccept"_s);
    btnAccept->setDefault(true);

    auto* row = new QHBoxLayout;
    row->addWidget(cboBranches);
    row->addWidget(shapeBranch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(btnAccept, 0, Qt::AlignRight);

    connect(cboBranches, &QComboBox::currentIndexChanged, this, &frmSelectAdminBranch::cboBranches_Click);
    connect(btnAccept, &QPushButton::clicked, this, &frmSelectAdminBranch::btnAccept_Click);

    // Loading.
    // Filling selects nothing; the selection below is the first.
    {
        const QSignalBlocker quiet(cboBranches);
        for (const BranchEntry& entry : BranchTable())
            cboBranches->addItem(BranchEntryText(entry));
        cboBranches->setCurrentIndex(-1);
    }
    const std::shared_ptr<clsUser>& user = CurrentUser();
    m_manager = user && IsBranchManager(*user);
    if (m_manager) {
        user->setBranchID(user->ManagerBranch());
        btnAccept->setEnabled(true);
        int index = -1;
        const auto& table = BranchTable();
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (table[i].Id == user->BranchID()) {
                index = static_cast<int>(i);
                break;
            }
        }
        cboBranches->setCurrentIndex(index);
    } else if (cboBranches->count() > 0) {
        cboBranches->setCurrentIndex(0);
    }
    SetFirstSize(*this);
}

bool frmSelectAdminBranch::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (const frmMDIMain* main = MainWindow())
            setWindowIcon(main->windowIcon());
    }
    return QDialog::event(event);
}

void frmSelectAdminBranch::cboBranches_Click()
{
    const int index = cboBranches->currentIndex();
    const auto& table = BranchTable();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        return;
    const BranchEntry& entry = table[static_cast<std::size_t>(index)];
    m_fillColor = entry.Id;
    QPalette fill = shapeBranch->palette();
    fill.setColor(QPalette::Window, vbColourToQColor(entry.Id));
    shapeBranch->setPalette(fill);
    if (const std::shared_ptr<clsUser>& user = CurrentUser()) {
        user->setMultiStoreCode(BranchMultiStoreCode(entry.MultiStoreCode));
        user->setMultiStoreCode2(BranchMultiStoreCode(entry.MultiStoreCode2));
    }
    if (isVisible())
        btnAccept->setFocus();
}

void frmSelectAdminBranch::btnAccept_Click()
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    if (!user) {
        hide();
        return;
    }
    if (m_manager) {
        const int index = cboBranches->currentIndex();
        const std::optional<std::int32_t> chosen = index >= 0 ? std::optional<std::int32_t>(m_fillColor) : std::nullopt;
        if (const std::optional<BranchRefusal> refusal = ManagerBranchRefusal(*user, chosen)) {
            ui::prompts().msgBox(refusal->Message, refusal->Icon, u"Quellbay"_s);
            return;
        }
    }
    user->setBranchID(m_fillColor);
    user->Save();
    hide();
}

void ShowSelectAdminBranch()
{
    frmSelectAdminBranch window(MainWindow());
    showModal(window);
}

} // namespace qb
