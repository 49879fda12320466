#pragma once
// One item of the touch button grid: the look of its button. Changing the look tells the grid
// that shows the item, which redraws the button when it is on the page shown.

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class IButtonEvents;

class clsButton {
public:
    clsButton() = default;
    ~clsButton() { m_parent = nullptr; }
    clsButton(const clsButton&) = delete;
    clsButton& operator=(const clsButton&) = delete;

    QString Caption() const { return m_caption; }
    void setCaption(const QString& v);
    QString Tooltip() const { return m_tooltip; }
    void setTooltip(const QString& v);
    std::int32_t BackColor() const { return m_backColor; }
    void setBackColor(std::int32_t v);
    std::int32_t ForeColor() const { return m_foreColor; }
    void setForeColor(std::int32_t v);
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& v);
    std::int16_t Fontsize() const { return m_fontsize; }
    void setFontsize(std::int16_t v);
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool v);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool v);
    bool Visible() const { return m_visible; }
    void setVisible(bool v);
    // Kept by the grid; writing it tells nobody.
    std::int16_t Index() const { return m_index; }
    void setIndex(std::int16_t v) { m_index = v; }
    // The grid that shows the item, or none; writing it tells nobody.
    void setParentControl(IButtonEvents* grid) { m_parent = grid; }

private:
    void changed();

    QString m_caption;
    QString m_tooltip;
    std::int32_t m_backColor = static_cast<std::int32_t>(0x8000000Fu);
    std::int32_t m_foreColor = static_cast<std::int32_t>(0x80000012u);
    QString m_fontName = QStringLiteral("MS Sans Serif");
    std::int16_t m_fontsize = 8;
    bool m_fontBold = false;
    bool m_enabled = true;
    bool m_visible = true;
    std::int16_t m_index = 0;
    IButtonEvents* m_parent = nullptr;
};

using ButtonPtr = std::shared_ptr<clsButton>;

} // namespace qb
