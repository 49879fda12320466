#pragma once
// The splash window shown while the booking chart fills itself for the first time: the
// company's splash picture (or the built-in one with the business type's title), a progress bar
// with its percentage and "LOADING...". Its one-shot timer starts the chart's first fill once the
// window is on the screen.

#include <QDialog>

#include <cstdint>
#include <functional>

class QFrame;
class QLabel;
class QTimer;

namespace qb {

class frmLoading : public QDialog {
    Q_OBJECT
public:
    // Loads the window: picture and title, colours, the bar empty.
    explicit frmLoading(QWidget* parent = nullptr);

    // Progress 0 to 100; a value above 100 changes nothing.
    void setStatus(std::int16_t percent);
    void Form_Activate();
    void tmrWaitOne_Timer();

    QTimer* tmrWaitOne = nullptr;

    // The filled part's width for a percentage of the full width, in twips, halves to the even
    // neighbour.
    static std::int16_t FillWidth(std::int16_t percent, std::int16_t fullWidth);
    std::int16_t FullWidth() const { return m_fullWidth; }
    std::int16_t FilledWidth() const { return m_filledWidth; }
    // A splash picture from the settings file is shown in place of the built-in one.
    bool ShowsSplashPicture() const { return m_splash; }

protected:
    bool event(QEvent* event) override;

private:
    QLabel* picLoading = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblLoading = nullptr;
    QFrame* frameLoading = nullptr;
    QFrame* shpBorder = nullptr;
    QFrame* shpBackFill = nullptr;
    QFrame* shpFill = nullptr;
    QLabel* lblPercentage = nullptr;
    std::int16_t m_fullWidth = 0;
    std::int16_t m_filledWidth = 0;
    bool m_splash = false;
};

// The booking chart's first fill, started by the loading window's timer; the chart installs it
// (creating itself first when it does not exist). Empty until then.
std::function<void()>& LoadingFirstFill();

} // namespace qb
