#include "contracts/windows/frmAddContract/ContractWindowInstall.h"

#include "contracts/windows/frmAddContract/frmAddContract.h"
#include "contracts/windows/frmContractManager.h"
#include "contracts/windows/frmSetupCheckList.h"
#include "controls/ModalHook.h"

namespace qb {

namespace {

// The list keeps this one instance from its load to its unload.
class ContractWindow : public IContractWindow {
public:
    explicit ContractWindow(QWidget* parent) : m_window(parent) {}
    void NewContract() override { m_window.NewContract(); }
    void EditContract(std::int32_t contractId) override { m_window.EditContract(contractId); }
    void ShowModal() override { showModal(m_window); }
    bool IsDirty() const override { return m_window.IsDirty(); }

private:
    frmAddContract m_window;
};

} // namespace

void InstallLongTermContractWindow()
{
    ContractWindowOpener() = [](QWidget* parent) -> std::unique_ptr<IContractWindow> {
        return std::make_unique<ContractWindow>(parent);
    };
    // The questions the contracts' check lists answer.
    InstallSetupCheckListWindow();
}

} // namespace qb
