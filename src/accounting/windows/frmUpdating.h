#pragma once
// The progress window after each sign-in with a package linked: copies the package's code lists
// in, sends new and changed customers and suppliers out, refreshes the customers' open-item flags
// once a week and shows what the package refused. It takes no input.

#include "accounting/SyncFailureList.h"
#include "platform/types/Error.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace qb {

// One step of the run: its caption and what it does.
struct UpdatingStep {
    QString caption;
    std::function<void()> run;
};

class frmUpdating : public QDialog {
    Q_OBJECT
public:
    static constexpr int InnerWidth = 4080;    // twips
    static constexpr int InnerHeight = 885;

    explicit frmUpdating(QWidget* parent = nullptr);

    void Form_Load();
    // Runs every step, the weekly rule and the failure page, then hides the window. A failing
    // step ends the run, hides the window and reaches the caller.
    void Form_Activate();

    // The steps for the linked package, in order.
    std::vector<UpdatingStep> Steps();
    // The open-item refresh on the first sign-in of a Thursday; another day clears its flag.
    void ApplyWeeklyOpenItemRule();

    SyncFailureList& Failures() { return m_failures; }
    // The captions shown in this run, in order.
    const QStringList& StepsShown() const { return m_shown; }

    // What ended the run shown modally, when a step failed.
    const std::optional<Error>& Failure() const { return m_failure; }

    QLabel* lblUpload = nullptr;
    QLabel* lblStatus = nullptr;

public Q_SLOTS:
    void reject() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showStep(const QString& caption);

    SyncFailureList m_failures;
    QStringList m_shown;
    bool m_started = false;
    std::optional<Error> m_failure;
};

// Loads the window, shows it and runs it, and unloads it. A failing step is shown to the user.
void RunUpdatingWindow();

} // namespace qb
