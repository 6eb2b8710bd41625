#pragma once

#include "kq_common_qsswidget.h"

class QLabel;
class QPushButton;

// The title strip of the normal video window: "you are in a video call with ..." and a close
// button; a left-button drag on it moves the window.
class KQ_IM_WTitleVideo : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WTitleVideo(QWidget* parent = nullptr);
    ~KQ_IM_WTitleVideo() override;

    void setTitle(QString name);
    // The peer holds the call: the strip says so in place of the title until the call resumes.
    void setHeld(bool held);
    QLabel* titleLabel() const { return m_titleLabel; }

signals:
    void sigVideoMove(QPoint offset);
    void sigCloseVideo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_titleLabel;
    QPushButton* m_closeBtn;
    QString m_name;
    bool m_held = false;
    // (0, 0): no drag under way.
    int m_dragX = 0;
    int m_dragY = 0;
};
