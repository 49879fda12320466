#pragma once
// The updater's three pages, made at start-up and kept until it ends; start-up fills them
// through this object.

#include "packrun/UpdaterRun.h"

#include <QString>

#include <memory>

class QPushButton;
class QWidget;

namespace qb::packrun {

class frmSfx;
class frmInstall;
class frmFinish;

class UpdaterWizard : public UpdaterPages {
public:
    UpdaterWizard();
    ~UpdaterWizard() override;

    frmSfx& welcome() { return *m_welcome; }
    frmInstall& install() { return *m_install; }
    frmFinish& finish() { return *m_finish; }

    void setWelcomeText(const QString& text) override;
    void setFinishText(const QString& text) override;
    void setSoftwareVersion(const QString& version) override;
    void setDatabaseVersion(const QString& version) override;
    void setPageCaption(const QString& caption) override;
    void showWelcome() override;
    // Every page hidden.
    void hideAll();

private:
    std::unique_ptr<frmSfx> m_welcome;
    std::unique_ptr<frmInstall> m_install;
    std::unique_ptr<frmFinish> m_finish;
};

// What the three pages share: the fixed size, centred, and the buttons' row.
namespace wizardpage {
constexpr int kTwipsPerPixel = 15;
inline int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
// A page's frame: fixed size, no minimise or maximise, centred on the screen.
void setUpPage(QWidget& page, const char* name);
// The button at position 0 (Back), 1 (Next or Update) or 2 (Cancel or Finish) of the row.
QPushButton* rowButton(QWidget& page, const char* name, const QString& caption, int position);
// The banner across the top of the install and finish pages, with its bold heading.
void addBanner(QWidget& page, const QString& heading);
} // namespace wizardpage

} // namespace qb::packrun
