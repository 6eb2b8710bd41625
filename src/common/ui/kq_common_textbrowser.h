#pragma once

#include <QPoint>
#include <QTextBrowser>

// The read-only rich-text view inside message rows: it reports the selection when the left button
// is released (plain text, or HTML when the selection holds an emoticon picture or complex
// script), and asks its list to scroll while a selection is dragged down past the visible area.
class KQ_Common_TextBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit KQ_Common_TextBrowser(QWidget* parent = nullptr);
    ~KQ_Common_TextBrowser() override;

    // Only the program's own resources (":/…", "qrc:") load: the browser shows other people's
    // text, which must never read a local file or the network.
    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void sigMoveScroller();
    void sigSelectText(QString text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_pressed;
    QPoint m_pressPos;
};
