#pragma once
// The progress window of the central synchronisation at sign-in: placed above the centre of the
// screen, it runs the synchronisation at its first activation, showing each step's caption, and
// hides itself when the run is over. It has no buttons and cannot be closed by the user.

#include <QDialog>

class QFrame;
class QLabel;

namespace qb {

class frmUpdatingSync : public QDialog {
    Q_OBJECT
public:
    static constexpr int InnerWidth = 4080;    // twips
    static constexpr int InnerHeight = 885;

    explicit frmUpdatingSync(QWidget* parent = nullptr);

    void Form_Load();
    // The whole run, once; then the window hides, which ends its modal showing.
    void Form_Activate();

    QFrame* Shape1 = nullptr;
    QLabel* lblUpload = nullptr;
    QLabel* lblStatus = nullptr;

public Q_SLOTS:
    void reject() override {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_ran = false;
};

} // namespace qb
