#pragma once

#include <QString>

#include "kq_common_qssdialog.h"

class QLabel;
class QPushButton;
class KQ_Common_WTitleBar;

// The client's modal message and confirmation box: a close-only title bar, one text, a line,
// OK and Cancel. It sizes itself once, at construction, from the pixel width of its text.
class KQ_Common_TipsDialog : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Common_TipsDialog(int borderWidth, QString text, QWidget* parent = nullptr);
    ~KQ_Common_TipsDialog() override;

    void hideCancelButton();
    void hideCertainButton();
    void hideLineLabel();
    void setCertainText(QString text);
    void setCancelText(QString text);

    // Heights for a text of the given one-line pixel width: about 300 pixels per wrapped line.
    struct Sizing
    {
        int labelHeight;
        int dialogHeight;
        bool leftAligned;
    };
    static Sizing sizingForTextWidth(int textWidth);

signals:
    void sigCertain();

private:
    void initUi();
    void updateContent();
    void initConnections();

    int m_borderWidth;
    QString m_text;
    QPushButton* m_certainBtn;
    QPushButton* m_cancelBtn;
    QLabel* m_contentLab;
    QLabel* m_lineLab;
    KQ_Common_WTitleBar* m_titleBar;
};
