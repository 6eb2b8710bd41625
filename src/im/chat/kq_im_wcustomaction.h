#pragma once

#include "kq_common_qsswidget.h"

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class KQ_COMMON_LineEdit;

// One row of the fast replies: a preset reply (type 0), the row that adds a reply (type 2) or one
// of the user's own replies (type 3, with a delete button while the mouse is over it).
class KQ_IM_WCustomAction : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    enum Type { Preset = 0, Add = 2, Own = 3 };

    KQ_IM_WCustomAction(QString text, int type, QWidget* parent = nullptr);
    KQ_IM_WCustomAction(int type, QWidget* parent = nullptr);
    ~KQ_IM_WCustomAction() override;

    QString text() const { return m_text; }
    int type() const { return m_type; }
    QLabel* textLabel() const { return m_textLb; }
    QPushButton* deleteButton() const { return m_deletBtn; }
    QPushButton* iconButton() const { return m_icon; }
    // The add row's field; null in the other rows.
    KQ_COMMON_LineEdit* editor() const { return m_Editor; }

signals:
    void sigDeleteAction(QString text);
    void sigAddAction(QString text);
    void sigItemPressed(QString text);

public slots:
    void slotDeleteAction();
    // The add row's field takes the focus and becomes editable.
    void slotEnabelEditor();
    void slotEditFinished();
    void slotAddAction();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUi();
    void elideText();

    QPushButton* m_icon = nullptr;
    QLabel* m_vSplit = nullptr;
    QLabel* m_hSplit = nullptr;
    QLabel* m_textLb = nullptr;
    QPushButton* m_deletBtn = nullptr;
    KQ_COMMON_LineEdit* m_Editor = nullptr;
    QString m_text;
    int m_type = 0;
    bool m_deletable = false;
};
