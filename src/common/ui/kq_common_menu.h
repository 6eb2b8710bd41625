#pragma once

#include <QMenu>
#include <QString>

// Base of every context menu: titles are cut to a fixed pixel width with the full text as tool
// tip, and right clicks inside the open menu are ignored.
class KQ_Common_Menu : public QMenu
{
public:
    explicit KQ_Common_Menu(QWidget* parent = nullptr);
    // The title given here is shown uncut.
    KQ_Common_Menu(QString title, QWidget* parent = nullptr);
    ~KQ_Common_Menu() override;

    void setTitle(QString title);
    QString elideText(QString text, int pixelSize, int width);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool isRightClickInside(QMouseEvent* event) const;

    QString m_fullTitle;
    bool m_titleCut;
};

// Text eliding shared by menus and actions: "Microsoft YaHei" at the pixel size, cut at the right
// at the room menuTextRoom gives the width.
QString elideMenuText(const QString& text, int pixelSize, int width);
// The room of a menu text of the width measured for Chinese: that width in Chinese, two and a half
// times as much in the other languages, whose words are longer.
int menuTextRoom(int width);
