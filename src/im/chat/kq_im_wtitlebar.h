#pragma once

#include "kq_common_qsswidget.h"

#include <QStringList>

class QPushButton;

// The title bar of a chat window: merge/split, minimise, maximise/restore and close. It performs no
// window operation itself: its clicks become signals that the chat window acts on. The person
// header at its left comes with the header's own Part.
class KQ_IM_WTitleBar : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WTitleBar(QWidget* parent = nullptr);
    ~KQ_IM_WTitleBar() override;

    // normal: the window shows in its normal size (maximise button checked). No signal.
    void setMaxState(bool normal);
    bool isMaximised() const { return m_maximised; }
    bool isMergeChecked() const;

signals:
    void sigMerge();
    void sigMin();
    bool sigMax();
    bool sigNormal();
    void sigClose();
    void sigMove(QPoint moveDistance);
    void sigDoubleClicked();
    void sigTitleChange();

public slots:
    // The maximise button's click: switches between normal and maximised and says so.
    void slotMaxOrNormal();
    // The merge button from the merge setting.
    void slotSetMergeBtnState();
    // The merge button from the window's merged state.
    void slotSetMergeBtnState(bool merged);
    void slotSetModeChange();
    void slotMembersUpdated(QStringList joined, QStringList left);

private:
    QPushButton* m_mergeButton;
    QPushButton* m_minButton;
    QPushButton* m_maxButton;
    QPushButton* m_closeButton;
    bool m_maximised = false;
};
