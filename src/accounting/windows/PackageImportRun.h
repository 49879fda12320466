#pragma once
// What the package import windows share: the heading, the progress bar and its label, and the
// run of one step with Close greyed, the buttons off and the hourglass shown; an error of the
// step is shown and the window stays usable.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qb {

class PackageImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit PackageImportDialog(QWidget* parent);

    // The bar's range for a count of 1 or more, else one step on; repaints as it goes.
    void StepProgress(std::int32_t count);

protected:
    // Asks the question; on Yes runs the step with the buttons off and the label at progress,
    // then sets the label to done. False on No or when the step failed.
    bool runStep(const QString& question, const QString& progress, const QString& done,
                 const std::vector<QPushButton*>& off, const std::function<void()>& work);
    void closeEvent(QCloseEvent* event) override;
    // The heading, the bar and its label in a column, the buttons and Close below: the layout of
    // the windows that only start and clear.
    void layOutStartAndClear(QPushButton* start, QPushButton* clear);

    QLabel* lblUpdate = nullptr;
    QLabel* lblProgress = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void accept() override;
    bool m_running = false;
};

} // namespace qb
