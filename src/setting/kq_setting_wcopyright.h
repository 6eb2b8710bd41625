#pragma once

#include "kq_common_qsswindow.h"
#include "kq_common_windowdrag.h"

class QLabel;
class QTextEdit;
class KQ_Common_WTitleBar;

// "服务条款": the terms of service from the local HTML file of the current language, "KQ"
// standing for the application's name. Read-only (keys do nothing); the title bar's close
// button hides it, the settings controller replaces it by a new window on the next request.
class KQ_Setting_WCopyRight : public KQ_Common_QssWindow
{
    Q_OBJECT
public:
    explicit KQ_Setting_WCopyRight(QWidget* parent = nullptr);
    ~KQ_Setting_WCopyRight() override;

    // The terms as shown: the file's text, "KQ" replaced by the application name unless that is
    // "Ferlo"; empty when the file cannot be read.
    static QString termsText(const QString& path, const QString& appName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initUi();

    KQ_Common_WindowDrag m_drag;
    KQ_Common_WTitleBar* m_titleBar;
    QWidget* m_space;
    QLabel* m_titleLabel;
    QLabel* m_divideLine;
    QTextEdit* m_noteEdit;
};
