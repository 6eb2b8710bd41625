#pragma once

#include "kq_common_qsswidget.h"

#include <QColor>
#include <QFont>
#include <QUrl>

class QAction;
class QTextEdit;

// The message input of a chat window. The editor and sending come with its own Parts; until then it
// holds the text the user types, which the window's close check reads.
class KQ_IM_WInputWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WInputWidget(QWidget* parent = nullptr);
    ~KQ_IM_WInputWidget() override;

    void takeFocus();
    // The window mode (IM or SMS) changed.
    void refreshMode();
    bool hasText() const;
    void clearText();
    QTextEdit* editor() const { return m_editor; }

signals:
    void sigSendFailed();

public slots:
    void slotSendFile(QUrl file);
    void slotSetFont(QFont font);
    void slotSetColor(QColor color);
    void slotInputExpress(QString image, QString code);
    void slotFastReply(QAction* action);
    void slotFastReply(QString text);
    void slotResizeViewHeight(int height);

private:
    QTextEdit* m_editor;
};
