#pragma once

#include <QString>

#include "kq_common_qssdialog.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class KQ_COMMON_LineEdit;
class KQ_Common_WTitleBar;

// Asks for one line of text: a remark name, a group name or summary, a number.
class KQ_Common_WInputTextDlg : public KQ_Common_QssDialog
{
    Q_OBJECT

public:
    KQ_Common_WInputTextDlg(int borderWidth, QString title, QString placeholder, QWidget* parent = nullptr);
    ~KQ_Common_WInputTextDlg() override;

    // The answer, read after exec(): the field's text, without control characters and
    // bidirectional controls (they are dropped as they are typed, pasted or set).
    QString text();
    void setText(QString text);
    void setPlaceholderText(QString text);
    // Selects the field's whole text, also once the dialog shows: typing replaces it.
    void selectAll();
    void setMaxLength(int length);

signals:
    void sigContentText(QString text);

public slots:
    virtual void slotOkButton();

protected:
    virtual void initUi();
    virtual void retranslateUi();
    virtual void initConnections();
    void showEvent(QShowEvent* event) override;

    int m_borderWidth;
    QString m_title;
    QString m_placeholder;
    KQ_Common_WTitleBar* m_titleBar;
    QLabel* m_titleLabel;
    KQ_COMMON_LineEdit* m_mainEdit;
    QLabel* m_divideLine;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QVBoxLayout* m_outerLayout;
    QVBoxLayout* m_bodyLayout;
    QHBoxLayout* m_buttonLayout;
    bool m_selectAllOnShow = false;
};
