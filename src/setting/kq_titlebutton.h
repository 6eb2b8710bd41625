#pragma once

#include <QPoint>
#include <QPushButton>
#include <QString>

// A checkable page button of the settings window: the style sheet paints it and its text, then
// its image is drawn at a fixed place, the checked image while it is checked.
class KQ_TitleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KQ_TitleButton(QWidget* parent = nullptr);
    ~KQ_TitleButton() override;

    // An empty checked path uses the normal image in both states.
    void setIcons(const QString& normal, const QString& checked, int x, int y);

    QString normalImage() const { return m_normal; }
    QString checkedImage() const { return m_checked; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_normal;
    QString m_checked;
    QPoint m_imagePos;
};
