#pragma once
// The large push button of the touch-screen windows: a check box in push-button style that fills
// the control and is never left checked, so that each press shows clearly and raises one Click.
// The command buttons of the touch windows, the buttons of the touch grid and the keypad's keys
// are instances of it.

#include <QPixmap>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

class QPushButton;

namespace qb {

class ctlTSButton : public QWidget {
    Q_OBJECT
public:
    // Takes the stored properties' defaults, as a control made without a stored layout does.
    explicit ctlTSButton(QWidget* parent = nullptr);

    std::int32_t BackColor() const { return m_backColor; }
    void setBackColor(std::int32_t colour);
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool Enabled() const;
    void setEnabled(bool enabled);
    bool FontBold() const;
    void setFontBold(bool bold);
    QString FontName() const;
    void setFontName(const QString& name);
    // The font's size rounded to a whole number of points, halves to even.
    std::int16_t Fontsize() const;
    void setFontsize(float points);
    std::int32_t ForeColor() const { return m_foreColor; }
    void setForeColor(std::int32_t colour);
    QPixmap Picture() const { return m_picture; }
    // A null pixmap removes the picture.
    void setPicture(const QPixmap& picture);

    // The stored properties, matched by name without regard to case; a missing one takes its
    // default. Enabled is not stored.
    void ReadProperties(const QVariantMap& stored);
    QVariantMap WriteProperties() const;

    // The inner check box changed its state.
    void chkTSButton_Click();

    QPushButton* chkTSButton = nullptr;

Q_SIGNALS:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLook();
    void applyCaption();

    std::int32_t m_backColor = 0;
    std::int32_t m_foreColor = 0;
    QString m_caption;
    QPixmap m_picture;
};

} // namespace qb
